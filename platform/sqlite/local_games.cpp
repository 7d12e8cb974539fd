// Who signs in to the local games service, and where it keeps its file.
#include "platform/sqlite/local_games.h"

#include "board/deployment_settings.h"

#include <chrono>

namespace ninesquare {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so a leap day falls at a year's end: 1970-01-01 becomes year
    // 1969, month index 10.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero; the -399 makes negative years round down, keeping yoe within
    // 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days before the month, counted from March: April has index 1, and (153 + 2) / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

LocalGamesSetup desktopGamesSetup(const std::string& prefsPath, const OsUserLookup& system) {
    LocalGamesSetup setup;
    setup.signIn = online::signInAllowed(DeploymentSettings::get("games.signIn"));
    if (setup.signIn) setup.player = online::chooseLocalPlayer(DeploymentSettings::get("games.playerName"), system);
    setup.now = [] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    };
    setup.file = gamesPathBeside(prefsPath);
    return setup;
}

LocalGamesSetup headlessGamesSetup(const std::string& prefsPath, const std::optional<std::string>& player, LocalDate date) {
    LocalGamesSetup setup;
    // has_value() also guards the dereference of player below.
    setup.signIn = player.has_value() && online::signInAllowed(DeploymentSettings::get("games.signIn"));
    if (setup.signIn) setup.player = online::chooseLocalPlayer(*player, {});
    // 1970-01-02 gives 86400 + 43200 = 129600.
    const long long noon = daysFromCivil(date.year, date.month, date.day) * 86400 + 12 * 3600;
    setup.now = [noon] { return noon; };
    setup.file = gamesPathBeside(prefsPath);
    return setup;
}

LocalGames::LocalGames(LocalGamesSetup setup, const std::function<void(const std::string&)>& warn) {
    if (setup.signIn && setup.player) {
        GamesDbOpenResult opened = GamesDb::open(setup.file);
        if (!opened.warning.empty() && warn) warn(opened.warning);
        // Must not be null, since the service is built from *ledger_ below.
        ledger_ = std::move(opened.ledger);
    } else {
        ledger_ = std::make_unique<online::MemoryLedger>();  // nobody signs in: nothing to keep
    }
    online::LocalGamesOptions options;
    // Stays true when sign-in is allowed but no player was found, keeping that case apart from
    // sign-in switched off.
    options.signInEnabled = setup.signIn;
    options.player = [player = setup.player] { return player; };
    options.now = setup.now;
    // ledger_ is declared before service_, so it is destroyed after the service that was given it.
    service_ = std::make_unique<online::LocalGamesService>(std::move(options), *ledger_);
}

}  // namespace ninesquare
