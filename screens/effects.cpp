// The floating text and the small effect behaviours.
#include "screens/effects.h"

#include "play/game_oyna.h"

namespace ninesquare {

// The text is set before the object is shown and its animation starts, so the previous message is
// not what appears.
void GameOyna::TMTextGoster(const std::string& metin) {
    setText(gosterileceYazi_Text_TMP, metin);
    showPanel(gosterileceYazi_Text_GmObj, true);
    fire(gosterileceYazi_Text_GmObj, "TMbuyuVeYokOl");
}

void StartingCounter::sonrakiGameObjyiBaslat() {
    if (sonrakiGameObj == nullptr) return;
    sonrakiGameObj->setActive(true);
    GameOyna::fire(sonrakiGameObj, "TMbuyuVeYokOlStartYazisi");
}

// A null successor marks the last step. The three flags are set together with hiding the panel, so
// the game is released as its cover goes; without a GameOyna the panel still closes.
void StartingCounter::GameObjyiKapat() {
    if (sonrakiGameObj == nullptr) {
        // The panel's last step does not look at the other panels.
        if (GameOyna* g = GameOyna::helper) {
            g->isMenuActive = false;
            g->isGamePlaying = true;
            g->isGameStarting = true;
        }
        GameOyna::showPanel(gameStartingCounterPanel, false);
    }
    gameObject().setActive(false);
}

// The copy constructor copies raw pointers, so a cloned step would still drive the original's
// successor and panel. The map swaps them for their counterparts in the clone.
void StartingCounter::afterClone(const CloneMap& map) {
    if (sonrakiGameObj != nullptr) sonrakiGameObj = map.map(sonrakiGameObj);
    if (gameStartingCounterPanel != nullptr) gameStartingCounterPanel = map.map(gameStartingCounterPanel);
}

void TMEffectleri::sonrakiGameObj_TMbuyuVeYokOl() {
    if (sonrakiGameObj == nullptr) return;
    sonrakiGameObj->setActive(true);
    GameOyna::fire(sonrakiGameObj, "TMbuyuVeYokOl");
}

void TMEffectleri::sonrakiGameObj_EtkilendiBitti() {
    if (sonrakiGameObj != nullptr) GameOyna::fire(sonrakiGameObj, "etkilendiBitti");
}

void TMEffectleri::GameObjyiKapat() { gameObject().setActive(false); }

// As in StartingCounter, a cloned step must point at the clone's next step, not the original's.
void TMEffectleri::afterClone(const CloneMap& map) {
    if (sonrakiGameObj != nullptr) sonrakiGameObj = map.map(sonrakiGameObj);
}

void Destroy::start() {
    // Zero passes this test and goes through the scene's timer like a positive delay.
    if (autoDestroySecondAfter < 0.0f) return;
    scene().invoke(autoDestroySecondAfter, [this] { AutoDestroy(); }, this);
}

// Removes the whole object, with its other behaviours, not just this one.
void Destroy::AutoDestroy() { scene().destroy(&gameObject()); }

}  // namespace ninesquare
