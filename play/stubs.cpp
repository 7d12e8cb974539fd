// Stand-ins for the controller's operations that other concerns build: each is empty or does
// the least that start-up and the board need, and goes away when its concern lands.
#include "i18n/number_format.h"
#include "platform/log.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

namespace ninesquare {

// ---- games service (online/ builds these): not signed in, nothing reported --------------------
bool GameOyna::ConnectToGoogleServices() { return false; }
void GameOyna::GooglePlayServiseGonder(bool) {}

}  // namespace ninesquare
