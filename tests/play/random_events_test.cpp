// A long seeded run of random events on the real scene, as a player (a careless one) acts:
// taps on every pressable object of whatever panel is up, taps anywhere, the keys, waits and
// restarts of the app from its store. After every event the game's invariants hold. The run
// prints its seed; a failure writes the events up to it as a script and names the event.
//
// NINESQUARE_RANDOM_SEED picks another seed; NINESQUARE_RANDOM_EVENTS another length.
#include "board/records.h"
#include "platform/headless/script_runner.h"
#include "tests/scene/scene_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef NINESQUARE_RANDOM_EVENTS
#define NINESQUARE_RANDOM_EVENTS 100000
#endif

namespace ninesquare::testing {
namespace {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 7) {}
    std::uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    int below(int n) { return static_cast<int>((next() >> 11) % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t s_;
};

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return std::strtoull(v, nullptr, 10);
}

// Whether a blocking panel drawn after `target` (and not one of its ancestors) lies over p: our
// own walk of the draw order, apart from the engine's hit test.
bool coveredAt(const GameObject& root, const GameObject& target, Vec2 p) {
    bool passed = false, covered = false;
    const std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (covered || !o.activeSelf()) return;
        if (passed && o.blocksInput() && o.worldRect().contains(p)) {
            covered = true;
            return;
        }
        for (std::size_t i = 0; i < o.childCount() && !covered; ++i) walk(*o.child(i));
        if (&o == &target) passed = true;
    };
    walk(root);
    return covered;
}

class RandomEvents : public SceneFixture {
protected:
    // Builds the scene on the store (a start of the app) and caches what the checks read.
    void boot() {
        scene.reset();
        g = nullptr;
        start();
        PlayerPrefsManager::commit();
        controls.clear();
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            for (const auto& c : o.components())
                if (dynamic_cast<Selectable*>(c.get()) != nullptr) controls.push_back(&o);
            for (std::size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i));
        };
        collect(scene->root());
        cells.clear();
        for (GameObject* c : scene->findWithTag("ButtonRakam")) cells.push_back(c);
        for (int d = 1; d <= 9; ++d) padCounts[static_cast<std::size_t>(d)] = &text("pad:" + std::to_string(d) + ".count");
        scorePanel = &object("panelOyunBittiPuanli");
    }

    // The checks after an event; "" when everything holds.
    std::string check(bool fullStore) {
        std::array<int, 10> held{};
        const bool inGame = g->isGameStarting;
        for (GameObject* c : cells) {
            const ButtonRakam& r = GameOyna::record(*c);
            if (r.buttonDeger < 0 || r.buttonDeger > 9) return "a cell holds " + std::to_string(r.buttonDeger);
            ++held[static_cast<std::size_t>(r.buttonDeger)];
            if (!inGame || r.buttonGorunuyormuEnBastan) continue;
            // The saved game is the board on screen.
            if (PlayerPrefsManager::GetGirilenDeger(r.buttonId) != r.buttonDeger)
                return "cell " + std::to_string(r.buttonId) + " shows " + std::to_string(r.buttonDeger) + ", the store holds " +
                       std::to_string(PlayerPrefsManager::GetGirilenDeger(r.buttonId));
            if (!fullStore) continue;
            for (int k = 1; k <= 9; ++k) {
                if ((PlayerPrefsManager::GetGirilenNot(r.buttonId, k) != 0) != GameOyna::noteShown(*c, k))
                    return "note " + std::to_string(k) + " of cell " + std::to_string(r.buttonId) + " differs from the store";
            }
        }
        if (!cells.empty()) {
            for (int d = 1; d <= 9; ++d) {
                const int left = 9 - held[static_cast<std::size_t>(d)];
                if (g->kalanRakamlar[static_cast<std::size_t>(d)] != left)
                    return "the pad counts " + std::to_string(g->kalanRakamlar[static_cast<std::size_t>(d)]) + " of digit " +
                           std::to_string(d) + ", the board leaves " + std::to_string(left);
                if (padCounts[static_cast<std::size_t>(d)]->text() != std::to_string(left))
                    return "the pad shows " + padCounts[static_cast<std::size_t>(d)]->text() + " for digit " + std::to_string(d);
            }
        }
        if (g->canSayisi < 0 || g->canSayisi > 5) return "lives " + std::to_string(g->canSayisi);
        if (inGame && PlayerPrefsManager::GetSonCan() != g->canSayisi)
            return "the store keeps " + std::to_string(PlayerPrefsManager::GetSonCan()) + " lives, the screen " +
                   std::to_string(g->canSayisi);
        if (store.pendingCount() != 0) return "writes left uncommitted after a whole action";
        return "";
    }

    // One event; appends its script line to `log`. "" or what went wrong.
    std::string event(Rng& rng, std::vector<std::string>& log) {
        const int roll = rng.below(1000);
        if (roll < 560) {
            // A tap on a control: most often one that is showing, sometimes any at all.
            GameObject* target = nullptr;
            for (int tries = 0; tries < 8 && target == nullptr; ++tries) {
                GameObject* o = controls[static_cast<std::size_t>(rng.below(static_cast<int>(controls.size())))];
                if (o->activeInHierarchy() || rng.below(10) == 0) target = o;
            }
            if (target == nullptr) return "";
            const Rect r = target->worldRect();
            const float x = r.x + r.w * 0.5f, y = r.y + r.h * 0.5f;
            log.push_back("click " + std::to_string(x) + " " + std::to_string(y) + "  # " + target->name());
            return tap(x, y);
        }
        if (roll < 700) {
            const float x = static_cast<float>(rng.below(1081)), y = static_cast<float>(rng.below(1921));
            log.push_back("click " + std::to_string(x) + " " + std::to_string(y));
            return tap(x, y);
        }
        if (roll < 880) {
            static const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "delete", "note",
                                               "undo", "up", "down", "left", "right", "back"};
            const char* k = keys[rng.below(17)];
            log.push_back(std::string("key ") + k);
            applyKey(*scene, keyBindings, *parseAppKey(k));
            PlayerPrefsManager::commit();
            frames(1);
            PlayerPrefsManager::commit();
            return "";
        }
        if (roll < 995) {
            const int n = rng.below(100) == 0 ? rng.below(1200) + 1 : rng.below(40) + 1;
            log.push_back("wait " + std::to_string(n / 60.0));
            for (int i = 0; i < n; ++i) {
                frames(1);
                PlayerPrefsManager::commit();
            }
            return "";
        }
        // The app is closed and started again on its store.
        log.push_back("# restart");
        std::map<int, int> before;
        const bool inGame = g->isGameStarting;
        for (GameObject* c : cells) before[GameOyna::record(*c).buttonId] = GameOyna::record(*c).buttonDeger;
        const int zorluk = g->suOynananZorluk, no = g->suOynananNo;
        boot();
        if (inGame && g->suOynananZorluk == zorluk && g->suOynananNo == no) {
            for (GameObject* c : cells) {
                const ButtonRakam& r = GameOyna::record(*c);
                if (before[r.buttonId] != r.buttonDeger) return "cell " + std::to_string(r.buttonId) + " changed over a restart";
            }
        }
        return "";
    }

    std::string tap(float x, float y) {
        GameObject* hit = scene->hitTest(x, y);
        if (hit != nullptr) {
            if (!hit->activeInHierarchy()) return "a tap reached the hidden " + hit->name();
            if (coveredAt(scene->root(), *hit, Vec2{x, y})) return "a tap reached " + hit->name() + " under a panel";
        }
        scene->click(x, y);
        PlayerPrefsManager::commit();
        frames(1);
        PlayerPrefsManager::commit();
        return "";
    }

    std::vector<GameObject*> controls;
    std::vector<GameObject*> cells;
    std::array<const Text*, 10> padCounts{};
    KeyBindings keyBindings;
    GameObject* scorePanel = nullptr;
};

TEST_F(RandomEvents, AMillionEventsKeepEveryInvariant) {
    const std::uint64_t seed = envNumber("NINESQUARE_RANDOM_SEED", 20261224);
    const std::uint64_t count = envNumber("NINESQUARE_RANDOM_EVENTS", NINESQUARE_RANDOM_EVENTS);
    std::printf("random events: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(count));
    // Today's daily reward is taken on a fresh store's date, so the prize panel comes rarely.
    boot();
    // The arrows as the game binds them: across (Y) and down (X) the board.
    keyBindings.moveSelection = [](int dx, int dy) {
        if (GameOyna::helper != nullptr) GameOyna::helper->SecimiTasi(dy, dx);
    };
    Rng rng(seed);
    std::vector<std::string> log;
    log.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, 2000000)));
    std::uint64_t games = 0;
    bool onScorePanel = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string problem = event(rng, log);
        if (problem.empty()) problem = check(i % 64 == 0);
        const bool scoreNow = scorePanel->activeInHierarchy();
        games += scoreNow && !onScorePanel ? 1 : 0;
        onScorePanel = scoreNow;
        if (!problem.empty()) {
            const std::string path = ::testing::TempDir() + "random-events-" + std::to_string(seed) + ".txt";
            std::ofstream out(path);
            for (const std::string& line : log) out << line << "\n";
            std::ostringstream tail;
            for (std::size_t k = log.size() > 20 ? log.size() - 20 : 0; k < log.size(); ++k) tail << "  " << log[k] << "\n";
            FAIL() << "seed " << seed << ", event " << i + 1 << ": " << problem << "\nthe " << log.size()
                   << " events up to it are in " << path << "; the last of them:\n"
                   << tail.str();
        }
    }
    std::printf("random events: %llu games ended\n", static_cast<unsigned long long>(games));
    EXPECT_GT(games, 0u) << "the run reached the end of a game";
}

}  // namespace
}  // namespace ninesquare::testing
