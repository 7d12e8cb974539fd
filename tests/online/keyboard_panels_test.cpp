// Every panel of the game opened and closed with the keyboard alone, through the automation
// script as the headless runner plays it, with a player signed in to the games service.
#include "platform/engine/keys.h"
#include "platform/headless/script_runner.h"
#include "platform/sqlite/local_games.h"
#include "scene/game_scene.h"
#include "tests/play/play_fixture.h"
#include "tests/storage/store_test_util.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ninesquare::testing {
namespace {

class KeyboardPanels : public PlayFixture {
protected:
    ~KeyboardPanels() override { scene.reset(); }
    // Runs tests/play/scripts/NAME.txt on a new start of the app; each screenshot notes the
    // panel on top and the focused control ("-" for none).
    std::string session(const std::string& name, bool signedIn = true) {
        std::ifstream in(std::string(NINESQUARE_PLAY_SCRIPTS) + "/" + name + ".txt");
        std::stringstream body;
        body << in.rdbuf();
        for (std::string line; std::getline(body, line);) {
            if (line.empty() || line[0] == '#') continue;
            const std::string command = line.substr(0, line.find(' '));
            EXPECT_TRUE(command == "key" || command == "wait" || command == "screenshot") << line;
        }
        scene.reset();
        const std::optional<std::string> player =
            signedIn ? std::optional<std::string>("Ada Lovelace") : std::nullopt;
        games = std::make_unique<LocalGames>(headlessGamesSetup(dir.file("prefs.db"), player, {2026, 12, 18}),
                                             [](const std::string& w) { ADD_FAILURE() << w; });
        gamesPlatform = games->service();
        start();
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = scene.get();
        host.keys = &keys;
        host.frame = [this] { scene->frame(1.0f / 60.0f); };
        host.screenshot = [this](const std::string& file, std::string*) {
            const GameObject* top = topPanel(*scene);
            const GameObject* focus = currentKeyFocus(*scene);
            std::string line = file + ": " + (top ? top->name() : "-") + " " + (focus ? focus->name() : "-");
            // What the panel shows of the keys' work: the selection's page, the tutorial's step.
            if (top != nullptr && top->name() == "zorlukSecPanel") line += " " + text("puzzle:1.number").text();
            if (top != nullptr && top->name() == "nasilOynanirPanel") line += " " + text("nasilOynanir_PageNo").text();
            if (file.find("language") != std::string::npos || file.rfind("settings", 0) == 0)
                line += " language " + std::to_string(g->SistemDili);
            if (top != nullptr && top->name() == "gizlilikPanel") {
                const float value = object("gizlilikScroolBar").getComponent<ScrollBar>()->value();
                line += " " + std::to_string(static_cast<int>(std::lround(value * 10.0f)));
            }
            seen.push_back(line);
            return true;
        };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(body.str()), name);
        EXPECT_EQ(runner.runToEnd(), 0) << err.str();
        return err.str();
    }
    storetest::TempDir dir;
    std::unique_ptr<LocalGames> games;
    const KeyBindings keys = gameKeyBindings();
    std::vector<std::string> seen;
};

TEST_F(KeyboardPanels, EveryPanelOpensAndClosesWithKeysAlone) {
    device.setDate({2026, 12, 18});
    EXPECT_EQ(session("keys-panels"), "") << "every key reached what it was sent to";
    EXPECT_EQ(session("keys-continue", false), "");
    // Each shot: the panel on top, the focused control, and what the panel shows.
    const std::vector<std::string> expected{
        // The puzzle selection: the page keys, the tabs above the puzzles, the first puzzle.
        "select-page2: zorlukSecPanel puzzle:1 26",
        "select-medium: zorlukSecPanel tab:2 1",
        "select-first: zorlukSecPanel puzzle:1 1",
        // The first game's settings and the languages over them, which start on the language in
        // use; Korean is chosen in their grid (down, right), and the focus comes back to the row
        // that opened them.
        "settings: ayarlarPanel ayarlarPanel.Close language 7",
        "language: dilPanel dilPanel:7 language 7",
        "language-grid: dilPanel dilPanel:11 language 7",
        "settings-again: ayarlarPanel ayarlarPanel.Language language 11",
        "board: - menuButton",
        // Escape opens the menu; each of its panels goes back to the entry that opened it.
        "menu: menuPanel menuPanel.close",
        "tutorial: nasilOynanirPanel nasilOynanirPanel:2 1/9",
        "tutorial-page3: nasilOynanirPanel nasilOynanirPanel:2 3/9",
        "menu-after-tutorial: menuPanel menuPanel.nasilOynanir",
        "statistics: istatistikPanel istatistikPanel.istatistik",
        "menu-after-statistics: menuPanel menuPanel.istatistik",
        "games: googlePlayGamesPanel googlePlayGamesPanel:1",
        "achievements: gamesAchievementsPanel gamesAchievementsPanel.close",
        "games-again: googlePlayGamesPanel googlePlayGamesPanel:1",
        "leaderboards: gamesLeaderboardsPanel gamesLeaderboardsPanel.close",
        "leaderboards-tab: gamesLeaderboardsPanel gamesLeaderboardsPanel.tab:1",
        // A dialog starts on its main button each time it comes on top.
        "games-last: googlePlayGamesPanel googlePlayGamesPanel:1",
        "menu-after-games: menuPanel menuPanel.googlePlaySiralama",
        // English again from the menu (up, left), then the menu again.
        "menu-language: dilPanel dilPanel:11 language 11",
        "menu-after-language: menuPanel menuPanel.dilsecimi language 7",
        "privacy: gizlilikPanel gizlilikPanel.gizlilikClose 10",
        "privacy-scrolled: gizlilikPanel gizlilikScroolBar 6",
        "privacy-terms: gizlilikPanel gizlilikPanel.gizlilikSartlar 10",
        "menu-after-privacy: menuPanel menuPanel.gizlilik",
        // The arrows took the focus to the board with the selection; it comes back there.
        "board-again: - RakamPanelleriAna",
        "replay: ayniOyunPanel ayniOyunPanel.ayniOyunTekrar",
        "board-last: - oyunTekrarButton",
        // The next start: the saved game's question takes Enter at once.
        "continue: panelOncekiOyun panelOncekiOyun.oncekiOyunEskiOyunaDevam",
        "board: - menuButton",
        "menu: menuPanel menuPanel.close",
        "message: mesajPanel mesajPanel.MesajPanelKapat",
        "menu-after-message: menuPanel menuPanel.googlePlaySiralama",
        "select: zorlukSecPanel puzzle:1 1",
        "select-close: zorlukSecPanel zorlukSecPanel:0 1",
        "board-last: - menuButton",
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace ninesquare::testing
