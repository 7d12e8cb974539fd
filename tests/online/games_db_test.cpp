// The local games service's own file: reports kept across runs, one transaction each, damaged
// files moved aside while the game plays on, the reports of whole scripted games as the file
// holds them, and a deployment that keeps the game offline.
#include "board/deployment_settings.h"
#include "i18n/number_format.h"
#include "online/gpgs_ids.h"
#include "platform/headless/script_runner.h"
#include "platform/sqlite/games_db.h"
#include "platform/sqlite/local_games.h"
#include "tests/play/play_fixture.h"
#include "tests/storage/store_test_util.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ninesquare::testing {
namespace {

using storetest::TempDir;

// One value of the file, read with a connection of its own (what a crash would leave).
std::string query(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    // Read-only, so asking about a missing file cannot create it; the open fails and the result is
    // empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Rows are joined by ";" and columns by "|", with NULL spelled out: two rows of 1
                // and NULL read "1|NULL;1|NULL".
                if (!out.empty()) out += ";";
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    out += (c ? "|" : "") + std::string(t ? t : "NULL");
                }
            }
        } else {
            // The error becomes the result, so a failed comparison shows why the query could not
            // run.
            out = std::string("error: ") + sqlite3_errmsg(db);
        }
        // Has to come before the close, because sqlite3_close refuses a connection that still has
        // a statement. A null statement is accepted here.
        sqlite3_finalize(stmt);
    }
    // SQLite can hand out a handle even when opening fails, so the close is outside the condition.
    sqlite3_close(db);
    return out;
}

online::LocalGamesOptions ada(long long now = 1766059200) {
    online::LocalGamesOptions o;
    o.player = [] { return std::optional<online::LocalPlayer>(online::LocalPlayer{"user:ada", "Ada Lovelace"}); };
    // The time is captured by value, since the function is called long after this one has
    // returned.
    o.now = [now] { return now; };
    return o;
}

TEST(GamesDbFile, EachReportIsOneTransactionAndTheFileKeepsThemForTheNextRun) {
    TempDir dir;
    const std::string file = dir.file("games.db");
    {
        // The ledger and the service live only in this block, so the file is closed before the
        // queries below read it and before it is opened again.
        GamesDbOpenResult opened = GamesDb::open(file, storetest::fixedClock());
        ASSERT_EQ(opened.outcome, GamesDbOpenResult::Outcome::Created);
        // The result holds the ledger by its general type; the transaction count belongs to
        // GamesDb alone.
        auto* db = dynamic_cast<GamesDb*>(opened.ledger.get());
        ASSERT_NE(db, nullptr);
        online::LocalGamesService s(ada(), *db);
        s.authenticate({});
        s.deliverPending();
        // Counted after the sign-in, so that anything the sign-in writes stays out of the sums
        // below.
        const int before = db->transactionCount();
        s.reportProgress(GPGSIds::achievement_level_3(), 66.5999984741211, {});
        EXPECT_EQ(db->transactionCount(), before + 1);
        // 30 is below the 66.6 already held. Progress does not go back, so there is nothing to
        // write.
        s.reportProgress(GPGSIds::achievement_level_3(), 30, {});
        EXPECT_EQ(db->transactionCount(), before + 1) << "nothing changed, nothing written";
        s.incrementAchievement(GPGSIds::achievement_easy_sudoku_king(), 1, {});
        s.reportScore(6961, GPGSIds::leaderboard_high_score(), {});
        // Three in all: the first progress report, the increment and the score. The report of 30
        // added none.
        EXPECT_EQ(db->transactionCount(), before + 3);
    }
    EXPECT_EQ(query(file, "SELECT value FROM scores"), "6961");
    EXPECT_EQ(query(file, "PRAGMA user_version"), std::to_string(GamesDb::kSchemaVersion));
    EXPECT_EQ(query(file, "PRAGMA application_id"), std::to_string(GamesDb::kApplicationId));
    // Write-ahead logging is recorded in the file itself, so a new connection sees it too.
    EXPECT_EQ(query(file, "PRAGMA journal_mode"), "wal");
    GamesDbOpenResult again = GamesDb::open(file, storetest::fixedClock());
    EXPECT_EQ(again.outcome, GamesDbOpenResult::Outcome::Opened);
    EXPECT_EQ(again.warning, "");
    online::LocalGamesService s(ada(), *again.ledger);
    s.authenticate({});
    s.deliverPending();
    // Without this flag the loop would pass silently if the achievement had not been kept at all.
    bool found = false;
    for (const auto& v : s.achievementViews()) {
        if (v.id != GPGSIds::achievement_level_3()) continue;
        found = true;
        EXPECT_DOUBLE_EQ(v.percent, 66.5999984741211);
    }
    EXPECT_TRUE(found);
    // ada() gives the same player id as in the first run, which is what ties the stored score to
    // this player.
    EXPECT_EQ(s.leaderboardView(GPGSIds::leaderboard_high_score(), 10).player->value, 6961);
}

// What cannot be used as the game's file is renamed and replaced by a fresh one. A newer schema
// and a folder stay where they are, and the game gets a ledger in memory instead. A warning is
// expected in both outcomes.
TEST(GamesDbFile, ADamagedFileIsMovedAsideAndAFreshOneStartedWhileSomethingElseIsLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        GamesDbOpenResult::Outcome outcome;
    };
    // A sound SQLite file that lacks the game's marks, so being readable is not enough to be
    // accepted.
    const auto otherProgram = [](const std::string& f) {
        sqlite3* db = nullptr;
        sqlite3_open(f.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // Makes a real games file first and then alters it, so that a case differs from a good file
    // only in its version or its extra table. The first connection is closed by its own block
    // before the second one opens.
    const auto ours = [](int version, const char* extra) {
        return [version, extra](const std::string& f) {
            { GamesDb::open(f, storetest::fixedClock()); }
            sqlite3* db = nullptr;
            sqlite3_open(f.c_str(), &db);
            sqlite3_exec(db, ("PRAGMA user_version=" + std::to_string(version)).c_str(), nullptr, nullptr, nullptr);
            sqlite3_exec(db, extra, nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        {"random bytes", [](const std::string& f) { storetest::writeBytes(f, "this is no database, only words\n"); },
         GamesDbOpenResult::Outcome::Replaced},
        {"zeros", [](const std::string& f) { storetest::writeBytes(f, std::string(8192, '\0')); },
         GamesDbOpenResult::Outcome::Replaced},
        {"another program's database", otherProgram, GamesDbOpenResult::Outcome::Replaced},
        {"our mark with a table of someone else", ours(1, "CREATE TABLE extra(x)"), GamesDbOpenResult::Outcome::Replaced},
        {"an older schema", ours(0, ""), GamesDbOpenResult::Outcome::Replaced},
        {"a newer schema: kept for the newer game", ours(2, ""), GamesDbOpenResult::Outcome::InMemory},
        {"a folder", [](const std::string& f) { std::filesystem::create_directory(f); }, GamesDbOpenResult::Outcome::InMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = dir.file("games.db");
        c.make(file);
        // A folder has no bytes to compare; the empty string marks that and skips the check for an
        // unchanged file further down.
        const std::string before = std::filesystem::is_regular_file(file) ? storetest::readBytes(file) : "";
        GamesDbOpenResult opened = GamesDb::open(file, storetest::fixedClock());
        EXPECT_EQ(opened.outcome, c.outcome);
        EXPECT_NE(opened.warning, "");
        ASSERT_NE(opened.ledger, nullptr);
        if (c.outcome == GamesDbOpenResult::Outcome::Replaced) {
            // The name carries the time of the clock passed to open, which is fixed here so the
            // whole path can be foretold.
            EXPECT_EQ(opened.asidePath, file + ".broken-" + storetest::kFixedStamp);
            EXPECT_EQ(storetest::readBytes(opened.asidePath), before) << "moved, not changed";
        } else if (!before.empty()) {
            EXPECT_EQ(storetest::readBytes(file), before) << "left as it was";
        }
        // The service works on what was opened, file or memory.
        online::LocalGamesService s(ada(), *opened.ledger);
        s.authenticate({});
        s.deliverPending();
        s.reportScore(42, GPGSIds::leaderboard_high_level(), {});
        EXPECT_EQ(s.leaderboardView(GPGSIds::leaderboard_high_level(), 10).player->value, 42);
        if (c.outcome == GamesDbOpenResult::Outcome::Replaced) {
            // Closes the file, so the query sees what is really stored. The service above works on
            // this ledger and must not be called after this.
            opened.ledger.reset();
            EXPECT_EQ(query(file, "SELECT value FROM scores"), "42");
        }
    }
}

// The three scripted sessions of a player (a won game, a game lost by lives, one lost by time)
// on a real games file.
class ScriptedGamesReported : public PlayFixture {
protected:
    // Plays one script from start-up to its end. The caller sets gamesPlatform first, because
    // start() signs in to it. It returns void because ASSERT_TRUE can be used only in such
    // functions.
    void session(const std::string& name) {
        const std::string path = std::string(NINESQUARE_PLAY_SCRIPTS) + "/" + name + ".txt";
        std::ifstream in(path);
        ASSERT_TRUE(in.good()) << path;
        std::stringstream body;
        body << in.rdbuf();
        scene.reset();
        start();
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = scene.get();
        // A fixed step of a sixtieth of a second, so a script's timing does not depend on the
        // speed of the machine.
        host.frame = [this] { scene->frame(1.0f / 60.0f); };
        // Claims success without making a picture, so a script that asks for one carries on.
        host.screenshot = [](const std::string&, std::string*) { return true; };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(body.str()), name);
        EXPECT_EQ(runner.runToEnd(), 0) << err.str();
    }
};

TEST_F(ScriptedGamesReported, TheFileHoldsWhatThreeWholeGamesEarned) {
    TempDir dir;
    const std::string prefs = dir.file("prefs.db");
    // The same date is given to the games setup below, so the game and its service agree on the
    // day.
    device.setDate({2026, 12, 18});
    // Each session is a run of the game with the service's file open; the file is read after it.
    std::unique_ptr<LocalGames> games;
    // The order matters: the service is installed before the scene starts, the scene goes before
    // the service it uses, and dropping the games last closes the file for reading. Any warning
    // from the service fails the test.
    const auto run = [&](const std::string& name) {
        games = std::make_unique<LocalGames>(headlessGamesSetup(prefs, std::string("Ada Lovelace"), {2026, 12, 18}),
                                             [](const std::string& w) { ADD_FAILURE() << w; });
        gamesPlatform = games->service();
        session(name);
        scene.reset();
        games.reset();
    };
    // Only the path of the store was given; the games file is placed beside it.
    const std::string file = dir.file("games.db");
    // A player known by name alone gets an id made from the name with this prefix.
    const std::string player = "name:Ada Lovelace";
    const auto achievement = [&](const std::string& id) {
        return query(file, "SELECT percent, steps, unlocked, unlocked_at FROM achievements WHERE player = '" + player +
                               "' AND id = '" + id + "'");
    };
    const auto score = [&](const std::string& id) {
        return query(file, "SELECT value FROM scores WHERE player = '" + player + "' AND board = '" + id + "'");
    };

    run("won");
    const int won = PlayerPrefsManager::GetToplamScore();
    // The figures below rest on level 2: 20.0 of the way to level 10 and 4.0 to level 50.
    ASSERT_EQ(PlayerPrefsManager::GetLevel(), 2);
    // Noon (UTC) of the run's date.
    EXPECT_EQ(achievement(GPGSIds::achievement_easy_sudoku()), "100.0|0|1|1797595200");
    // One step makes 2.0 percent, so the goal is fifty steps. It is not unlocked, so its time
    // stays 0.
    EXPECT_EQ(achievement(GPGSIds::achievement_easy_sudoku_king()), "2.0|1|0|0");
    EXPECT_EQ(achievement(GPGSIds::achievement_level_3()), "66.5999984741211|0|0|0");
    EXPECT_EQ(achievement(GPGSIds::achievement_level_10()), "20.0|0|0|0");
    EXPECT_EQ(achievement(GPGSIds::achievement_level_50()), "4.0|0|0|0");
    EXPECT_EQ(score(GPGSIds::leaderboard_high_level()), "2");
    EXPECT_EQ(score(GPGSIds::leaderboard_high_score()), std::to_string(won));
    EXPECT_EQ(query(file, "SELECT name FROM players"), "Ada Lovelace");

    run("lives");
    const int afterLives = PlayerPrefsManager::GetToplamScore();
    run("time");
    // The lost games change no achievement; the leaderboards keep the best values.
    EXPECT_EQ(achievement(GPGSIds::achievement_easy_sudoku_king()), "2.0|1|0|0");
    // The five checked after the won game; the lost ones must not add a row either.
    EXPECT_EQ(query(file, "SELECT count(*) FROM achievements"), "5");
    const int total = PlayerPrefsManager::GetToplamScore();
    // The stored total may fall after a loss while the board keeps its highest entry, so the
    // largest of the three totals is expected.
    EXPECT_EQ(score(GPGSIds::leaderboard_high_score()), std::to_string(std::max({won, afterLives, total})));
    EXPECT_EQ(score(GPGSIds::leaderboard_high_level()), "2");

    // A new start takes the total back from the leaderboard when the store's is lower.
    const int best = std::max({won, afterLives, total});
    // When the last total is itself the best there is nothing to raise, and this part is left out.
    if (total < best) {
        games = std::make_unique<LocalGames>(headlessGamesSetup(prefs, std::string("Ada Lovelace"), {2026, 12, 18}),
                                             [](const std::string& w) { ADD_FAILURE() << w; });
        gamesPlatform = games->service();
        start();
        frames(3);
        EXPECT_EQ(g->toplamPuan, best) << "raised to the leaderboard's value";
        // The local games object is destroyed before the fixture, so the scene has to let go of it
        // here.
        scene.reset();
    }
}

TEST_F(ScriptedGamesReported, WithSignInSwitchedOffTheGamePlaysOfflineAndWritesNoGamesFile) {
    TempDir dir;
    // The setting is shared by the whole process. It is read while the setup is made and put back
    // straight after, so the second setup below and other tests do not see it.
    DeploymentSettings::set("games.signIn", "off");
    const LocalGamesSetup setup = desktopGamesSetup(dir.file("prefs.db"), [] {
        return std::optional<OsUser>(OsUser{"ada", "Ada Lovelace"});
    });
    DeploymentSettings::reset();
    EXPECT_FALSE(setup.signIn);
    LocalGames games(setup, [](const std::string& w) { ADD_FAILURE() << w; });
    gamesPlatform = games.service();
    startGame(1, 1);
    frames(3);
    EXPECT_FALSE(g->isConnectedToGoogleServices);
    EXPECT_EQ(text("nameText").text(), "Guest");
    fillAllBut({});
    ASSERT_EQ(text("tebriklerText").text(), "Congratulations!");
    // Winning a game would have been reported, so by now a games file would exist if anything had
    // been written.
    EXPECT_FALSE(storetest::exists(dir.file("games.db")));
    press("panelOyunBittiPuanli:1");
    press("menuButton");
    frames(30);
    press("menuPanel.googlePlaySiralama");
    EXPECT_TRUE(shown("mesajPanel"));
    EXPECT_FALSE(shown("googlePlayGamesPanel"));
    scene.reset();

    // The same settings with sign-in on sign the system user in.
    const LocalGamesSetup on = desktopGamesSetup(dir.file("prefs.db"), [] {
        // System accounts may hold further comma-separated fields after the full name. Only the
        // part before the first comma is used, so "Ada Lovelace,,," gives "Ada Lovelace".
        return std::optional<OsUser>(OsUser{"ada", "Ada Lovelace,,,"});
    });
    EXPECT_TRUE(on.signIn);
    // Stops the test before the name is read from an empty optional.
    ASSERT_TRUE(on.player.has_value());
    EXPECT_EQ(on.player->name, "Ada Lovelace");
    EXPECT_EQ(on.file, dir.file("games.db"));
}

TEST_F(ScriptedGamesReported, ANewPlayerSeesTheirNameWinsAndFindsTheEasyAchievementAndTheirScore) {
    TempDir dir;
    LocalGames games(headlessGamesSetup(dir.file("prefs.db"), std::string("Ada Lovelace"), {2026, 12, 18}),
                     [](const std::string& w) { ADD_FAILURE() << w; });
    gamesPlatform = games.service();
    startGame(1, 1);
    frames(3);
    EXPECT_EQ(text("nameText").text(), "Ada Lovelace");
    fillAllBut({});
    ASSERT_EQ(text("tebriklerText").text(), "Congratulations!");
    press("panelOyunBittiPuanli:1");
    press("menuButton");
    frames(30);
    press("menuPanel.googlePlaySiralama");
    ASSERT_TRUE(shown("googlePlayGamesPanel"));
    press("googlePlayGamesPanel:1");
    ASSERT_TRUE(shown("gamesAchievementsPanel"));
    EXPECT_EQ(text("gamesAchievementsPanel.row:1.name").text(), "Easy Sudoku");
    EXPECT_EQ(text("gamesAchievementsPanel.row:1.status").text(), "Unlocked");
    EXPECT_EQ(text("gamesAchievementsPanel.row:1.date").text(), "2026-12-18");
    EXPECT_EQ(text("gamesAchievementsPanel.row:2.name").text(), "Medium Sudoku");
    EXPECT_EQ(text("gamesAchievementsPanel.row:2.status").text(), "0 %");
    EXPECT_EQ(text("gamesAchievementsPanel.row:5.status").text(), "1 / 50");
    // The stored 66.5999984741211 is cut to whole percent, not rounded up to 67.
    EXPECT_EQ(text("gamesAchievementsPanel.row:9.status").text(), "66 %");
    press("gamesAchievementsPanel.close");
    EXPECT_FALSE(shown("gamesAchievementsPanel"));
    EXPECT_TRUE(shown("googlePlayGamesPanel"));

    press("googlePlayGamesPanel:2");
    ASSERT_TRUE(shown("gamesLeaderboardsPanel"));
    EXPECT_EQ(text("gamesLeaderboardsPanel.row:1.name").text(), "Ada Lovelace");
    EXPECT_EQ(text("gamesLeaderboardsPanel.row:1.rank").text(), "1");
    EXPECT_EQ(text("gamesLeaderboardsPanel.row:1.value").text(), formatN0(g->toplamPuan));
    // The file knows a single player, so the board has one row and the rest stay hidden.
    EXPECT_FALSE(shown("gamesLeaderboardsPanel.row:2"));
    // The panel opens on the total; this tab changes to the level, which is shown as a plain
    // number without grouping.
    press("gamesLeaderboardsPanel.tab:1");
    EXPECT_EQ(text("gamesLeaderboardsPanel.row:1.value").text(), std::to_string(g->LvDeger));

    // In Turkish the screens read in Turkish; the player's name stays.
    press("gamesLeaderboardsPanel.close");
    // The games panel is still open here, so its texts have to change in place and not only when
    // it is next opened.
    g->DilSecimiYapidi(1);
    frames(1);
    EXPECT_EQ(text("googlePlayGamesPanel.achievementsText").text(), "Başarımlar");
    press("googlePlayGamesPanel:1");
    EXPECT_EQ(text("gamesAchievementsPanel.row:1.name").text(), "Kolay Sudoku");
    EXPECT_EQ(text("nameText").text(), "Ada Lovelace");
    // The scene still uses the local games object, which is destroyed when this test returns.
    scene.reset();
}

}  // namespace
}  // namespace ninesquare::testing
