// Seeded random play on the real scene: thousands of presses of cells, the pad, note, delete,
// undo and check, switches of the checking mode and restarts of the app, with the board model's
// invariants and the saved game checked after every press.
#include "tests/play/play_fixture.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace ninesquare::testing {
namespace {

// A small fixed generator, so a seed gives the same run on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::uint32_t>(s_ >> 16);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t s_;
};

struct Seen {
    int digit;
    bool wrong;
    std::array<bool, 10> notes;
};

class RandomPlay : public PlayFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The cells by place and the pad count labels, looked up once per build of the scene.
    void cache() {
        undoButton = object("adimBackButton").getComponent<Selectable>();
        for (Cell c : allPlaces()) cells[static_cast<std::size_t>((c.y - 1) * 9 + c.x - 1)] = &cell(c.x, c.y);
        for (int d = 1; d <= 9; ++d)
            padCounts[static_cast<std::size_t>(d)] = &text("pad:" + std::to_string(d) + ".count");
    }
    GameObject& at(Cell c) const { return *cells[static_cast<std::size_t>((c.y - 1) * 9 + c.x - 1)]; }
    const ButtonRakam& r(Cell c) const { return GameOyna::record(at(c)); }
    bool note(Cell c, int k) const { return GameOyna::noteShown(at(c), k); }

    // What a player sees of each cell, by id.
    std::map<int, Seen> board() const {
        std::map<int, Seen> out;
        for (Cell c : allPlaces()) {
            const ButtonRakam& cr = r(c);
            Seen s{cr.buttonDeger, cr.buttonHataliRakammi, {}};
            for (int k = 1; k <= 9; ++k) s.notes[static_cast<std::size_t>(k)] = note(c, k);
            out[cr.buttonId] = s;
        }
        return out;
    }

    // The invariants of the board and the saved game while a game is in progress.
    void checkInvariants(int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        std::array<int, 10> held{};
        for (Cell c : allPlaces()) {
            const ButtonRakam& cr = r(c);
            ASSERT_EQ(cr.buttonX, c.x);
            ASSERT_EQ(cr.buttonY, c.y);
            ASSERT_EQ(cr.buttonId, ids.at({c.x, c.y})) << "ids never change";
            ASSERT_GE(cr.buttonDeger, 0);
            ASSERT_LE(cr.buttonDeger, 9);
            ++held[static_cast<std::size_t>(cr.buttonDeger)];
            // A wrong digit shown red carries its shape too, and nothing else does.
            const bool red = GameOyna::digitLabel(at(c))->color().toBytes() == g->colorGirilenRakamHataliText.toBytes();
            const GameObject* shape = GameOyna::digitLabel(at(c))->gameObject().child(0);
            ASSERT_NE(shape, nullptr);
            ASSERT_EQ(shape->activeInHierarchy(), red) << cellName(c);
            wrongShapesSeen += red;
            if (cr.buttonGorunuyormuEnBastan) {
                ASSERT_EQ(cr.buttonDeger, cr.buttonIlkDeger) << cellName(c);
                for (int k = 1; k <= 9; ++k) ASSERT_FALSE(note(c, k)) << cellName(c);
                continue;
            }
            ASSERT_EQ(cr.buttonHataliRakammi, cr.buttonDeger != 0 && cr.buttonDeger != cr.buttonIlkDeger) << cellName(c);
            ASSERT_EQ(PlayerPrefsManager::GetGirilenDeger(cr.buttonId), cr.buttonDeger) << cellName(c);
            for (int k = 1; k <= 9; ++k) {
                ASSERT_EQ(PlayerPrefsManager::GetGirilenNot(cr.buttonId, k), note(c, k) ? 1 : 0) << cellName(c) << " note " << k;
                if (cr.buttonDeger != 0) {
                    ASSERT_FALSE(note(c, k)) << "a filled cell shows no notes";
                }
            }
        }
        for (int d = 1; d <= 9; ++d) {
            ASSERT_EQ(g->kalanRakamlar[static_cast<std::size_t>(d)], 9 - held[static_cast<std::size_t>(d)]) << d;
            ASSERT_EQ(padCounts[static_cast<std::size_t>(d)]->text(), std::to_string(9 - held[static_cast<std::size_t>(d)]));
        }
        ASSERT_EQ(PlayerPrefsManager::GetSonCan(), g->canSayisi);
        GameObject* hearts[5] = {g->can1, g->can2, g->can3, g->can4, g->can5};
        for (int k = 1; k <= 5; ++k)
            ASSERT_EQ(GameOyna::imageOf(hearts[k - 1])->sprite(), k <= g->canSayisi ? g->canDolu : g->canBos) << k;
        ASSERT_LE(PlayerPrefsManager::GetSonAdim(), g->hamleGercekDeger);
        ASSERT_LE(static_cast<int>(g->oynananHamleler.size()), g->hamleGercekDeger);
        if (!g->oynananHamleler.empty()) {
            ASSERT_TRUE(undoButton->pressable());
        }
    }

    // A finished game leaves nothing to continue.
    void checkFinished() {
        EXPECT_FALSE(g->isGamePlaying);
        EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);
        EXPECT_EQ(PlayerPrefsManager::GetSonAdim(), 0);
        EXPECT_EQ(PlayerPrefsManager::GetSonCan(), 5);
        for (Cell c : allPlaces()) {
            EXPECT_EQ(storedDigit(c), 0);
            for (int k = 1; k <= 9; ++k) EXPECT_EQ(storedNote(c, k), 0);
        }
    }

    bool tap(const std::string& name) {
        const bool done = scene->press(object(name));
        frames(1);
        return done;
    }

    std::map<std::tuple<int, int>, int> ids;
    long wrongShapesSeen = 0;
    std::array<GameObject*, 81> cells{};
    std::array<const Text*, 10> padCounts{};
    Selectable* undoButton = nullptr;
};

TEST_P(RandomPlay, ThousandsOfPressesKeepTheBoardAndTheSavedGameConsistent) {
    const bool automatic = GetParam();
    startGame(1, 1, automatic);
    cache();
    for (Cell c : allPlaces()) ids[{c.x, c.y}] = r(c).buttonId;
    Rng rng(automatic ? 20261218u : 19700101u);
    int wins = 0, losses = 0, restarts = 0, switches = 0, undos = 0;

    constexpr int kSteps = 6000;
    for (int step = 0; step < kSteps; ++step) {
        // Careless and careful stretches: the careful player mostly picks unsolved cells and
        // their right digits, so games get won too.
        const bool careful = (step / 750) % 2 == 1;
        const int roll = careful && rng.below(5) != 0 ? rng.below(680) : rng.below(1000);
        if (roll < 330) {
            Cell c{rng.below(9) + 1, rng.below(9) + 1};
            if (careful && rng.below(5) != 0) {
                std::vector<Cell> open;
                for (Cell o : allPlaces())
                    if (r(o).buttonDeger != r(o).buttonIlkDeger) open.push_back(o);
                if (!open.empty()) c = open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
            }
            tap(cellName(c));
        } else if (roll < 680) {
            int d = rng.below(9) + 1;
            if (g->seciliButton != nullptr && rng.below(careful ? 50 : 2) != 0)
                d = GameOyna::record(*g->seciliButton).buttonIlkDeger;
            tap("pad:" + std::to_string(d));
        } else if (roll < 760) {
            tap("notButton");
        } else if (roll < 840) {
            tap("deleteButton");
        } else if (roll < 930) {
            undos += tap("adimBackButton");
        } else if (roll < 970) {
            tap("kontrolEtBtn");  // hidden (not pressable) in automatic checking
        } else if (roll < 985) {
            // The checking mode switched in the settings, in the middle of a game.
            tap("ayarlarButton");
            tap("ayarlarPanel.Hatalar");
            tap("ayarlarPanel.Close");
            ++switches;
        } else if (roll < 990 && g->isGameStarting) {
            // The app is closed and started again: the board comes back as the player left it.
            const auto before = board();
            const int lives = g->canSayisi;
            restart();
            cache();
            ++restarts;
            const auto after = board();
            for (const auto& [id, seen] : before) {
                const Seen& now = after.at(id);
                ASSERT_EQ(now.digit, seen.digit) << "step " << step << " cell " << id;
                ASSERT_EQ(now.wrong, seen.wrong) << "step " << step << " cell " << id;
                ASSERT_EQ(now.notes, seen.notes) << "step " << step << " cell " << id;
            }
            ASSERT_EQ(g->canSayisi, lives);
            resumePlay();
            if (::testing::Test::HasFatalFailure()) return;
        } else {
            frames(rng.below(120) + 1);
        }

        // Adverts: the player closes the between-games ones (collecting a lamp when one was
        // earned), and at the life offer watches now and then and otherwise ends the game.
        if (closeAdvert(rng.below(2) != 0 ? 5.0f : 0.0f)) {
            frames(1);
            if (shown("OdulResimliPanel")) tap("OdulResimliPanelOnaylaButton");
        }
        if (shown("ReklamIzleCanKazanPanel")) {
            if (rng.below(3) == 0 && pressable("ReklamIzleCanKazanButton")) {
                tap("ReklamIzleCanKazanButton");
                ASSERT_TRUE(closeAdvert(5.0f));
                frames(1);
                ASSERT_EQ(g->canSayisi, 1) << "the watched advert gives one life";
                ASSERT_TRUE(g->isGamePlaying);
            } else {
                tap("ReklamIzleCanKazanPanel.ReklamOdulluOyunBitirButtonBasildi");
            }
        }
        if (shown("ReklamIzleLambaKazanPanel")) tap("ReklamIzleLambaKazanPanel.ReklamLambaKazanIptalButtonBasildi");
        if (shown("panelOyunBittiPuanli")) {
            const bool won = text("tebriklerText").text() == "Congratulations!";
            wins += won;
            losses += !won;
            checkFinished();
            tap("panelOyunBittiPuanli:2");  // the same puzzle again
            if (shown("votePanel")) tap("votePanel:4");
            ASSERT_TRUE(g->isGamePlaying) << "step " << step;
        }
        ASSERT_FALSE(shown("OdulResimliPanel"));
        if (g->isGameStarting) {
            checkInvariants(step);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // The run reached every part of the game.
    EXPECT_GT(undos, 100);
    EXPECT_GT(switches, 20);
    EXPECT_GT(restarts, 5);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(wrongShapesSeen, 1000);
    std::printf("random play (%s): %d wins, %d losses, %d restarts, %d mode switches, %d undos\n",
                automatic ? "automatic" : "manual", wins, losses, restarts, switches, undos);
}

INSTANTIATE_TEST_SUITE_P(BothCheckingModes, RandomPlay, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Automatic" : "Manual"; });

}  // namespace
}  // namespace ninesquare::testing
