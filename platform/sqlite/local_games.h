// The local games service of one run of the game: who signs in (the deployment settings, the
// system user or the headless runner's --player), its file beside the preference store, and
// its clock. A front end makes one before its scene and hands service() to the scene.
#pragma once

#include "online/local_games_service.h"
#include "platform/device.h"
#include "platform/sqlite/games_db.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ninesquare {

struct LocalGamesSetup {
    bool signIn = false;                        // the deployment lets the player sign in
    std::optional<online::LocalPlayer> player;  // who signs in (no value: sign-in fails)
    std::function<long long()> now;             // seconds since 1970 (UTC)
    std::string file;                           // the service's file ("": kept in memory)
};

// The window: NINESQUARE_GAMES_SIGN_IN and NINESQUARE_GAMES_PLAYER_NAME (deployment settings),
// else the system user from `system`; the real clock.
LocalGamesSetup desktopGamesSetup(const std::string& prefsPath, const OsUserLookup& system);
// The headless runner: only `--player NAME` signs in (nobody otherwise, so a run never depends
// on who runs it); the sign-in setting can still switch it off. Its clock stands at noon (UTC)
// of the run's date.
LocalGamesSetup headlessGamesSetup(const std::string& prefsPath, const std::optional<std::string>& player, LocalDate date);

class LocalGames {
public:
    // Opens the service's file only when somebody can sign in; its warning (a damaged file
    // moved aside, a place that cannot be written) goes to `warn`.
    LocalGames(LocalGamesSetup setup, const std::function<void(const std::string&)>& warn);
    online::GamesService* service() const { return service_.get(); }
    online::GamesLedger& ledger() const { return *ledger_; }

private:
    std::unique_ptr<online::GamesLedger> ledger_;
    std::unique_ptr<online::LocalGamesService> service_;
};

}  // namespace ninesquare
