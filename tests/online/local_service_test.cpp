// The local games service on a ledger in memory: sign-in on the frame loop, achievements that
// only move forward, incremental steps, best values per player with shared ranks, and who signs
// in under which name.
#include "online/achievement_catalogue.h"
#include "online/gpgs_ids.h"
#include "online/local_games_service.h"
#include "platform/sqlite/games_db.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ninesquare::online {
namespace {

// Runs the local games service against a ledger in memory and a clock that stands still until a
// test moves it. Services made within one test share that ledger, so several players can be signed
// in side by side and compete on one leaderboard. A call queues its answer and deliverPending()
// runs the callback, so a test delivers before it looks at what a callback received. The last
// tests need no service: they check how the player's identity, the sign-in switch and the path of
// the games file are derived from plain strings.
class LocalService : public ::testing::Test {
protected:
    // A service on the shared ledger that signs `name` in (and delivers the answer).
    std::unique_ptr<LocalGamesService> signedIn(const std::string& name) {
        // Authenticating only queues the answer; without the delivery the service would still be
        // signed out and the reports that follow would fail.
        auto s = make(name);
        s->authenticate([](bool) {});
        s->deliverPending();
        return s;
    }
    // An empty name stands for a machine where no player can be named, which is a different case
    // from a sign-in that is switched off.
    std::unique_ptr<LocalGamesService> make(const std::string& name, bool enabled = true) {
        LocalGamesOptions o;
        o.signInEnabled = enabled;
        // The name is captured by value because the service keeps this function after make() has
        // returned and its argument is gone.
        o.player = [name]() -> std::optional<LocalPlayer> {
            if (name.empty()) return std::nullopt;
            return LocalPlayer{"name:" + name, name};
        };
        // Reads the fixture's clock at each call, so a change of `now` also reaches services that
        // were made earlier.
        o.now = [this] { return now; };
        return std::make_unique<LocalGamesService>(std::move(o), ledger);
    }
    // Asks the service for fresh views each time, so a view taken before a report does not follow
    // it. An unknown identifier fails the test but still returns an empty view, which lets the
    // caller's remaining checks run.
    AchievementView view(LocalGamesService& s, const std::string& id) {
        for (const AchievementView& v : s.achievementViews())
            if (v.id == id) return v;
        ADD_FAILURE() << "no achievement " << id;
        return {};
    }
    MemoryLedger ledger;
    long long now = 1700000000;
};

TEST_F(LocalService, SignInIsAnsweredOnTheFrameLoopNeverInsideTheCall) {
    auto s = make("Ada");
    std::optional<bool> answer;
    s->authenticate([&](bool ok) { answer = ok; });
    // Until the delivery nothing has changed for the caller: the callback has not run, the player
    // is still signed out and only hasPending() tells that an answer waits.
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(s->isAuthenticated());
    EXPECT_TRUE(s->hasPending());
    s->deliverPending();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(s->isAuthenticated());
    EXPECT_EQ(s->userName(), "Ada");

    // The same rule holds once signed in: the report's callback waits for the next delivery too.
    bool reported = false;
    s->reportProgress(GPGSIds::achievement_easy_sudoku(), 100, [&](bool) { reported = true; });
    EXPECT_FALSE(reported);
    s->deliverPending();
    EXPECT_TRUE(reported);
}

TEST_F(LocalService, SignInFailsWhenSwitchedOffOrWhenNobodyCanBeNamed) {
    // Two separate reasons to refuse: a known player with sign-in switched off, and sign-in
    // allowed with no player to name.
    std::vector<std::unique_ptr<LocalGamesService>> services;
    services.push_back(make("Ada", false));
    services.push_back(make(""));
    for (auto& s : services) {
        std::optional<bool> answer;
        s->authenticate([&](bool ok) { answer = ok; });
        s->deliverPending();
        EXPECT_EQ(answer, false);
        EXPECT_FALSE(s->isAuthenticated());
        EXPECT_EQ(s->userName(), "");
        // Starts as true so that a callback that never runs fails the check just as a wrong answer
        // would.
        bool ok = true;
        s->reportScore(10, GPGSIds::leaderboard_high_score(), [&](bool r) { ok = r; });
        s->deliverPending();
        EXPECT_FALSE(ok) << "reports fail while signed out";
        // A refused report must also leave no trace in the ledger, or the score would turn up for
        // a later player.
        EXPECT_TRUE(ledger.scores(GPGSIds::leaderboard_high_score()).empty());
    }
}

TEST_F(LocalService, AchievementsOnlyMoveForwardAndKeepTheMomentTheyUnlocked) {
    auto s = signedIn("Ada");
    const std::string level3 = GPGSIds::achievement_level_3();
    struct Step {
        double percent;
        double kept;
        bool unlocked;
    };
    // Each row builds on the one before. 20 is below the 33.3 already kept and changes nothing,
    // NaN is ignored, 150 is cut to 100 and unlocks, and the 10 after that neither lowers the
    // value nor locks it again.
    const Step steps[] = {{33.29999923706055, 33.29999923706055, false}, {20, 33.29999923706055, false},
                          {std::nan(""), 33.29999923706055, false},       {150, 100, true},
                          {10, 100, true}};
    for (const Step& st : steps) {
        // No delivery is needed before the view is read: the progress is stored within the call,
        // and only the answer waits for the frame loop.
        s->reportProgress(level3, st.percent, {});
        const AchievementView v = view(*s, level3);
        EXPECT_DOUBLE_EQ(v.percent, st.kept) << st.percent;
        EXPECT_EQ(v.unlocked, st.unlocked) << st.percent;
        // The clock moves after each row, so the fourth row, the one that unlocks, runs at the
        // start plus 3 * 60. The fifth runs 60 later and must not replace that time.
        now += 60;
    }
    EXPECT_EQ(view(*s, level3).unlockedAt, 1700000000 + 3 * 60) << "the time of the first 100 %";

    bool ok = true;
    s->reportProgress("ninesquare-local/achievement/nowhere", 100, [&](bool r) { ok = r; });
    s->deliverPending();
    EXPECT_FALSE(ok) << "an identifier the service does not know";
}

TEST_F(LocalService, IncrementalAchievementsUnlockAtTheirStepTotal) {
    auto s = signedIn("Ada");
    const std::string king = GPGSIds::achievement_expert_sudoku_king();
    // The numbers below rest on a total of 10, so a changed catalogue stops the test here instead
    // of failing further down with puzzling values.
    ASSERT_EQ(achievementCatalogue()[static_cast<std::size_t>(catalogueIndexOf(king))].totalSteps, 10);
    for (int i = 0; i < 9; ++i) s->incrementAchievement(king, 1, {});
    EXPECT_EQ(view(*s, king).steps, 9);
    EXPECT_FALSE(view(*s, king).unlocked);
    EXPECT_DOUBLE_EQ(view(*s, king).percent, 90.0);
    // 9 + 5 would be 14; the count stops at the total of 10 and the achievement unlocks.
    s->incrementAchievement(king, 5, {});
    EXPECT_EQ(view(*s, king).steps, 10) << "capped at the total";
    EXPECT_TRUE(view(*s, king).unlocked);

    // Progress in percent on an incremental one becomes whole steps; steps on a plain one fail.
    const std::string easyKing = GPGSIds::achievement_easy_sudoku_king();
    // The total here is 50 steps, so 50 % gives 25. 99.9 % would be 49.95 steps and is cut to 49,
    // not rounded to 50, so that the achievement cannot unlock before a full 100 %.
    s->reportProgress(easyKing, 50, {});
    EXPECT_EQ(view(*s, easyKing).steps, 25);
    s->reportProgress(easyKing, 99.9, {});
    EXPECT_EQ(view(*s, easyKing).steps, 49);
    EXPECT_FALSE(view(*s, easyKing).unlocked);
    bool ok = true;
    s->incrementAchievement(GPGSIds::achievement_easy_sudoku(), 1, [&](bool r) { ok = r; });
    s->incrementAchievement(easyKing, 0, [&](bool r) { ok = ok && r; });
    s->deliverPending();
    EXPECT_FALSE(ok);
}

TEST_F(LocalService, LeaderboardsKeepEachPlayersBestAndEqualValuesShareARank) {
    const std::string board = GPGSIds::leaderboard_high_score();
    auto ada = signedIn("Ada");
    ada->reportScore(5000, board, {});
    ada->reportScore(4000, board, {});  // lower: the best stays
    // Puts Bob's 5000 later than Ada's, which decides who is listed first among equal values.
    now += 10;
    auto bob = signedIn("Bob");
    bob->reportScore(5000, board, {});
    auto carl = signedIn("Carl");
    carl->reportScore(1234567, board, {});
    // Dora signs in but never reports, so the board has three rows for four players.
    auto dora = signedIn("Dora");

    // Carl leads with 1234567 at rank 1; Ada and Bob both hold 5000 and share rank 2, with Ada
    // first because she got there earlier.
    const LeaderboardView v = ada->leaderboardView(board, 10);
    ASSERT_EQ(v.top.size(), 3u);
    EXPECT_EQ(v.top[0].userName, "Carl");
    EXPECT_EQ(v.top[0].formattedValue, "1,234,567");
    EXPECT_EQ(v.top[1].userName, "Ada") << "reached 5000 first";
    EXPECT_EQ(v.top[1].rank, 2);
    EXPECT_EQ(v.top[2].userName, "Bob");
    EXPECT_EQ(v.top[2].rank, 2);
    EXPECT_EQ(v.top[1].value, 5000);
    ASSERT_TRUE(v.player.has_value());
    EXPECT_EQ(v.player->playerId, "name:Ada");

    // The player-centred single row: one's own entry; none for a player without one.
    LeaderboardScoreData got;
    // One row centred on the player is that player's own row, so Bob gets his entry although Carl
    // and Ada stand above him.
    bob->loadScores(board, LeaderboardStart::PlayerCentered, 1, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime,
                    [&](const LeaderboardScoreData& d) { got = d; });
    EXPECT_FALSE(got.valid) << "answered on the frame loop";
    bob->deliverPending();
    ASSERT_TRUE(got.valid && got.playerScore);
    EXPECT_EQ(got.playerScore->value, 5000);
    ASSERT_EQ(got.scores.size(), 1u);
    EXPECT_EQ(got.scores[0].userName, "Bob");
    // `got` still holds Bob's answer at this point, so the missing player entry shows that Dora's
    // own answer has replaced it. Having no entry is still a valid answer, unlike a failed load.
    dora->loadScores(board, LeaderboardStart::PlayerCentered, 1, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime,
                     [&](const LeaderboardScoreData& d) { got = d; });
    dora->deliverPending();
    EXPECT_TRUE(got.valid);
    EXPECT_FALSE(got.playerScore.has_value());

    bool ok = true;
    ada->reportScore(1, "ninesquare-local/leaderboard/nowhere", [&](bool r) { ok = r; });
    ada->deliverPending();
    EXPECT_FALSE(ok);
}

TEST(LocalPlayerChoice, TheSettingTheFullNameOrTheLoginName) {
    // `id` and `name` are either both set or both empty; empty means that no player can be chosen.
    // The prefix of the id tells its source: "user:" goes with the login name, "name:" with the
    // setting, so "  Grace  " is trimmed and becomes "name:Grace".
    struct Case {
        const char* what;
        const char* setting;
        std::optional<OsUser> user;
        std::optional<std::string> id, name;
    };
    const Case cases[] = {
        {"the full name before the first comma", "", OsUser{"ada", "Ada Lovelace,Room 1,,"}, "user:ada", "Ada Lovelace"},
        {"no full name: the login name", "", OsUser{"ada", ""}, "user:ada", "ada"},
        {"an empty full name before a comma", "", OsUser{"ada", ",Room 1"}, "user:ada", "ada"},
        {"control characters and blanks are cleaned", "", OsUser{"ada", "  Ada\tLove\x01lace  "}, "user:ada", "Ada Love lace"},
        {"the setting wins", "  Grace  ", OsUser{"ada", "Ada"}, "name:Grace", "Grace"},
        {"a long name is cut at 40 characters", "", OsUser{"x", std::string(60, 'n')}, "user:x", std::string(40, 'n')},
        {"nobody to ask", "", std::nullopt, std::nullopt, std::nullopt},
        {"a user without a login", "", OsUser{"", "Ada"}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lookup = [&]() { return c.user; };
        const std::optional<LocalPlayer> p = chooseLocalPlayer(c.setting, lookup);
        // Has to stop the test on a mismatch, since the lines below read the expected id and name
        // whenever a player was chosen.
        ASSERT_EQ(p.has_value(), c.id.has_value());
        if (!p) continue;
        EXPECT_EQ(p->id, *c.id);
        EXPECT_EQ(p->name, *c.name);
    }
    // The cleaning must leave the bytes of a UTF-8 name alone while it still cuts at the first
    // comma.
    EXPECT_EQ(displayNameOf(OsUser{"kim", "김민준,,,"}), "김민준");
    // The words for "off" are matched without regard to case, and an empty setting counts as on.
    for (const char* off : {"off", "OFF", "0", "no", "False"}) EXPECT_FALSE(signInAllowed(off)) << off;
    for (const char* on : {"on", "", "1", "yes"}) EXPECT_TRUE(signInAllowed(on)) << on;
}

TEST(GamesFile, LivesBesideTheStoreUnderItsOwnName) {
    // A store named prefs.db gets a games.db in the same directory. Other .db names keep their
    // stem, so run.db gives run.games.db, and a name without an extension gets ".games" appended.
    // An empty path stays empty.
    EXPECT_EQ(gamesPathBeside("/home/a/.local/share/ninesquare/prefs.db"), "/home/a/.local/share/ninesquare/games.db");
    EXPECT_EQ(gamesPathBeside("/tmp/run.db"), "/tmp/run.games.db");
    EXPECT_EQ(gamesPathBeside("/tmp/store"), "/tmp/store.games");
    EXPECT_EQ(gamesPathBeside(""), "");
}

}  // namespace
}  // namespace ninesquare::online
