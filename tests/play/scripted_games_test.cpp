// The automation scripts of three sessions (a won game, a game lost by lives, a game lost by
// time) run on one store as the headless runner runs them; the store then holds their records.
#include "platform/engine/keys.h"
#include "platform/headless/script_runner.h"
#include "tests/play/play_fixture.h"

#include <fstream>
#include <sstream>

namespace ninesquare::testing {
namespace {

class ScriptedGames : public PlayFixture {
protected:
    // Runs tests/play/scripts/NAME.txt on a new start of the app; returns the runner's notes.
    std::string session(const std::string& name) {
        const std::string path = std::string(NINESQUARE_PLAY_SCRIPTS) + "/" + name + ".txt";
        std::ifstream in(path);
        EXPECT_TRUE(in.good()) << path;
        std::stringstream text;
        text << in.rdbuf();
        scene.reset();
        start();
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = scene.get();
        host.keys = &keys;
        host.frame = [this] { scene->frame(1.0f / 60.0f); };
        host.screenshot = [this](const std::string& file, std::string*) {
            shots.push_back(file);
            return true;
        };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(text.str()), name);
        EXPECT_EQ(runner.runToEnd(), 0) << err.str();
        return err.str();
    }
    std::vector<std::string> shots;
    const KeyBindings keys = gameKeyBindings();
};

TEST_F(ScriptedGames, WonLostByLivesAndLostByTime) {
    device.setDate({2026, 12, 18});
    EXPECT_EQ(session("won"), "") << "every press of the won game reached its button";
    EXPECT_EQ(text("tebriklerText").text(), "Congratulations!");
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(1, 1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunCan(1, 1), 4) << "one wrong digit on the way";
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3) << "the daily reward";
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(), 2);
    const int won = PlayerPrefsManager::GetToplamScore();
    EXPECT_GT(won, 6500);

    EXPECT_EQ(session("lives"), "");
    EXPECT_EQ(text("puanPanelMetinText").text().rfind("Sudoku Failed.", 0), 0u);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(1, 2), 9) << "attempted at the fifth move";
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3) << "no second reward on the same date";
    const int lost = g->kazanilanPuan;

    EXPECT_EQ(session("time"), "");
    EXPECT_EQ(text("puanPanelMetinText").text(), "Time Over\nPlayed Time : 60:00");
    EXPECT_EQ(text("oyunSuresiPuaniDeger").text(), "- 3600");
    EXPECT_EQ(PlayerPrefsManager::GetToplamScore(), won + lost + g->kazanilanPuan);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(1), 3);
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f) << "nothing left to continue";
    EXPECT_EQ(shots.size(), 12u);
}

// The won game again with the keyboard alone: no press and no click, only keys, from the first
// screen of a fresh install to the score panel.
TEST_F(ScriptedGames, TheKeyboardAloneWinsAGameFromTheFirstScreenToTheScorePanel) {
    device.setDate({2026, 12, 18});
    {
        std::ifstream in(std::string(NINESQUARE_PLAY_SCRIPTS) + "/keys.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const std::string command = line.substr(0, line.find(' '));
            EXPECT_TRUE(command == "key" || command == "wait" || command == "screenshot") << line;
        }
    }
    EXPECT_EQ(session("keys"), "") << "every key reached what it was sent to";
    const GameObject* top = topPanel(*scene);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "panelOyunBittiPuanli");
    EXPECT_EQ(text("tebriklerText").text(), "Congratulations!");
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(1, 1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunCan(1, 1), 4) << "one wrong digit on the way";
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3) << "the daily reward, taken with Enter";
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(), 2);
    // Enter on the score panel presses its main button.
    const std::string main = currentKeyFocus(*scene) ? currentKeyFocus(*scene)->name() : "";
    EXPECT_EQ(main, "panelOyunBittiPuanli:2");
}

}  // namespace
}  // namespace ninesquare::testing
