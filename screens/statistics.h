// The statistics panel: for each difficulty, games played and won, the success percentage,
// the best time, the best score and the fewest moves, all read from the store each time the
// panel opens.
#pragma once

#include "platform/engine/engine.h"

#include <array>
#include <string>

namespace ninesquare {

class Istatistik : public Behaviour {
public:
    // The single registered panel; a second one destroys itself. Cleared when it goes.
    static Istatistik* instance;

    // One column of the panel: its title and six rows, each a caption and a value label. The
    // scene names the objects prefix + suffix ("zor_EnIyiZamanDeger").
    struct Column {
        GameObject* Title = nullptr;
        GameObject* OynananOyun = nullptr;
        GameObject* OynananOyunDeger = nullptr;
        GameObject* KazanilanOyun = nullptr;
        GameObject* KazanilanOyunDeger = nullptr;
        GameObject* EnIyiZaman = nullptr;
        GameObject* EnIyiZamanDeger = nullptr;
        GameObject* BasariYuzdesi = nullptr;
        GameObject* BasariYuzdesiDeger = nullptr;
        GameObject* EnIyiPuan = nullptr;
        GameObject* EnIyiPuanDeger = nullptr;
        GameObject* EnIyiAdim = nullptr;
        GameObject* EnIyiAdimDeger = nullptr;
    };
    // Difficulty 1 easy, 2 medium, 3 hard, 4 expert.
    Column kolay, normal, zor, cokZor;
    Column& column(int zorluk);

    std::string geciciStr;   // the best time shown last
    int geciciInt = 0;       // the success percentage computed last
    int SistemDili = 0;      // the language code read from the store for the texts
    float minutes = 0.0f;    // of the best time computed last
    float seconds = 0.0f;

    // The menu's "Statistics" entry: the texts in the current language, then every value.
    static void PanelEnable();
    void DiliAyarla();
    void panelDegerleriniHesaplaVeGuncelle();

    // The success label of `won` games out of `played` counted plays: "42 %", or "0" when
    // either is 0. Not capped: more wins than counted plays reads above 100.
    static std::string basariYuzdesiMetni(int won, int played);

    void awake() override;
    void onDestroy() override;
    bool needsFrames() const override { return false; }
};

}  // namespace ninesquare
