// The small operations the whole controller uses: refilling the lives, sound and vibration.
#include "play/game_oyna.h"

#include <array>

namespace ninesquare {

void GameOyna::CanlariDoldur() {
    canSayisi = 5;
    const std::array<GameObject*, 5> hearts{can1, can2, can3, can4, can5};
    for (GameObject* heart : hearts) {
        if (Image* im = imageOf(heart)) im->setSprite(canDolu);
        fire(heart, "spawn");
    }
}

void GameOyna::SesCikar(const std::string& calinacakKlip) {
    if (soundIsOn == 1 && audioSource != nullptr) audioSource->playOneShot(calinacakKlip);
}

void GameOyna::TitreKisa() {
    if (vibrationIsOn == 1) scene().device().vibrateShort();
}

void GameOyna::TitreUzun() {
    if (vibrationIsOn == 1) scene().device().vibrate();
}

}  // namespace ninesquare
