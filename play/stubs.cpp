// Stand-ins for the controller's operations that other concerns build: each is empty or does
// the least that start-up and the board need, and goes away when its concern lands.
#include "i18n/number_format.h"
#include "platform/log.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

namespace ninesquare {

// ---- rewards and adverts (ads/ builds these): no advertising SDK, no advert is ever ready ----
void GameOyna::ReklamBannerGoster() {}
void GameOyna::ReklamBannerGizle() {}
// No rewarded advert is ready: the offer of a life ends the game as failed at once, the offer
// of lamps shows nothing.
void GameOyna::odulluReklamGoster(GameObject*, const std::string& odul) {
    Log::write("hazırda reklam Yok.");
    if (odul == "CanKazan") sudokuBasarisiz(GameOverFaild_Str);
}
void GameOyna::ReklamGosterOdulluGecis() {}
bool GameOyna::odulluReklamHazirMi() const { return false; }

// ---- games service (online/ builds these): not signed in, nothing reported --------------------
bool GameOyna::ConnectToGoogleServices() { return false; }
void GameOyna::GooglePlayServiseGonder(bool) {}

}  // namespace ninesquare
