// The statistics panel (see statistics.h).
#include "screens/statistics.h"

#include "i18n/language_resources.h"
#include "i18n/number_format.h"
#include "platform/log.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

#include <cmath>

namespace ninesquare {

using P = PlayerPrefsManager;

Istatistik* Istatistik::instance = nullptr;

void Istatistik::awake() {
    // A second panel leaves the registered one in place and returns before touching the pointer.
    if (instance != nullptr && instance != this) {
        scene().destroy(this);
        return;
    }
    instance = this;
}

void Istatistik::onDestroy() {
    // The comparison matters when a duplicate goes: it must not unregister the panel that is still
    // in use.
    if (instance == this) instance = nullptr;
}

// Returns a reference to the member, so callers work on the panel's own labels. Any number other
// than 2, 3 or 4 gives the easy column, not an error.
Istatistik::Column& Istatistik::column(int zorluk) {
    switch (zorluk) {
        case 2: return normal;
        case 3: return zor;
        case 4: return cokZor;
        default: return kolay;
    }
}

void Istatistik::PanelEnable() {
    if (instance == nullptr) return;
    // The texts go first because DiliAyarla reloads SistemDili, which the value step then passes
    // to formatN0.
    instance->DiliAyarla();
    instance->panelDegerleriniHesaplaVeGuncelle();
    Log::write("Panel Activated");
}

void Istatistik::DiliAyarla() {
    SistemDili = P::GetSistemDili();
    // 1..6 and 8..11 are their own languages; 7, 0 and every other code read English.
    const int code = SistemDili;
    auto show = [code](GameObject* o, TextKey key) { GameOyna::setText(o, std::string(LanguageResources::text(code, key))); };
    show(kolay.Title, TextKey::OyunModeKolay);
    show(normal.Title, TextKey::OyunModeOrta);
    show(zor.Title, TextKey::OyunModeZor);
    show(cokZor.Title, TextKey::OyunModeUzman);
    show(kolay.OynananOyun, TextKey::oynananOyun);
    show(kolay.KazanilanOyun, TextKey::kazanilanOyun);
    show(kolay.EnIyiZaman, TextKey::enIyiZaman);
    show(kolay.BasariYuzdesi, TextKey::basariYuzdesi);
    show(kolay.EnIyiPuan, TextKey::EnIyiPuan);
    show(kolay.EnIyiAdim, TextKey::EnIyiAdim);
    // The other columns copy the first one's captions.
    auto copy = [](GameObject* from, GameObject* to) {
        // Reads the caption back from the easy column's label, so those labels must be filled
        // before the loop below. A source without a Text leaves the target's caption as it was.
        if (const Text* t = GameOyna::textOf(from)) GameOyna::setText(to, t->text());
    };
    for (Column* c : {&normal, &zor, &cokZor}) {
        copy(kolay.OynananOyun, c->OynananOyun);
        copy(kolay.KazanilanOyun, c->KazanilanOyun);
        copy(kolay.EnIyiZaman, c->EnIyiZaman);
        copy(kolay.BasariYuzdesi, c->BasariYuzdesi);
        copy(kolay.EnIyiPuan, c->EnIyiPuan);
        copy(kolay.EnIyiAdim, c->EnIyiAdim);
    }
}

std::string Istatistik::basariYuzdesiMetni(int won, int played) {
    // Also keeps the division below from dividing by zero. For 3 won of 7 played, 300 / 7 gives
    // 42, shown as "42 %"; 5 won of 4 gives "125 %".
    if (won == 0 || played == 0) return "0";
    // Whole percent, truncated toward zero; wide enough that no stored count overflows.
    const long long percent = static_cast<long long>(won) * 100 / played;
    return std::to_string(percent) + " %";
}

void Istatistik::panelDegerleriniHesaplaVeGuncelle() {
    // The same number picks the column and the store key, so both must keep the order 1 to 4.
    for (int d = 1; d <= 4; ++d) {
        Column& c = column(d);
        const int played = P::GetOynananOyunSayisi(d);
        const int won = P::GetKazanilanOyunSayisi(d);
        GameOyna::setText(c.OynananOyunDeger, formatN0(played, SistemDili));
        GameOyna::setText(c.KazanilanOyunDeger, formatN0(won, SistemDili));
        GameOyna::setText(c.EnIyiPuanDeger, formatN0(P::GetEnIyiPuan(d), SistemDili));
        GameOyna::setText(c.EnIyiAdimDeger, formatN0(P::GetEnIyiAdim(d), SistemDili));

        // With either count at 0 the field keeps the value of an earlier difficulty or an earlier
        // opening; the label doesn't read it.
        if (won != 0 && played != 0) geciciInt = static_cast<int>(static_cast<long long>(won) * 100 / played);
        GameOyna::setText(c.BasariYuzdesiDeger, basariYuzdesiMetni(won, played));

        const float t = P::GetEnIyiZaman(d);
        const bool finite = std::isfinite(t);
        // A time of 125.7 gives 2 minutes and 5 seconds. Minutes don't roll over into hours: 3600
        // gives 60 and 0.
        minutes = finite ? std::floor(t / 60.0f) : 0.0f;
        seconds = finite ? std::floor(std::fmod(t, 60.0f)) : 0.0f;
        // The label is formatted from the raw time, so changing minutes or seconds above doesn't
        // alter what is shown.
        geciciStr = formatMinutesSeconds(t);
        GameOyna::setText(c.EnIyiZamanDeger, geciciStr);
    }
}

}  // namespace ninesquare
