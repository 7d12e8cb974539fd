// How the keyboard goes over the game scene: the main button of each dialog (Enter presses it at
// once), where the focus starts on the puzzle selection and the languages, and the board as one
// stop (its arrows move the selection). Everything else takes the reading order of the screen.
// The consent form names no main button: its answer is the player's own choice, never a key
// pressed in passing.
#include "i18n/language_resources.h"
#include "platform/engine/keys.h"
#include "scene/scene_parts.h"

#include <string>

namespace ninesquare::scene_parts {

void markKeyRoles(Scene& s) {
    using K = KeyRole::Kind;
    struct Mark {
        const char* name;
        K kind;
    };
    const Mark marks[] = {
        {"RakamPanelleriAna", K::OneStop},
        {"puzzle:1", K::FirstFocus},
        {"panelOncekiOyun.oncekiOyunEskiOyunaDevam", K::MainButton},
        {"ayniOyunPanel.ayniOyunTekrar", K::MainButton},
        {"mesajPanel.MesajPanelKapat", K::MainButton},
        {"panelOyunBittiPuanli:2", K::MainButton},
        {"OdulResimliPanelOnaylaButton", K::MainButton},
        {"votePanel:3", K::MainButton},
        {"gizlilikPanel.gizlilikClose", K::MainButton},
        {"googlePlayGamesPanel:1", K::MainButton},
        {"GDPRPanel.GDPRContiuneButtonPressed", K::MainButton},
        {"nasilOynanirPanel:2", K::MainButton},
        {"ReklamIzleCanKazanButton", K::MainButton},
        {"ReklamIzleLambaKazanButton", K::MainButton},
    };
    for (const Mark& m : marks) {
        if (GameObject* o = s.find(m.name)) o->addComponent<KeyRole>(m.kind);
    }
    // The languages: the focus starts on the one in use (LanguageMarks keeps only its mark on).
    for (const Language& lang : LanguageResources::languages())
        if (GameObject* o = s.find("dilPanel:" + std::to_string(lang.code))) o->addComponent<KeyRole>(K::FirstFocus);
}

}  // namespace ninesquare::scene_parts
