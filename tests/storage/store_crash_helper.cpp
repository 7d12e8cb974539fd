// Writes the saved game again and again, one action a commit, until it is killed: the program
// the store's crash test kills. Every key of action N holds N (a float N + 0.5, a string "N").
//
// Usage: store_crash_helper STORE_FILE
// Prints "ready N" once the store is open (N = the last action in it), then "committed N"
// after each commit.
#include "platform/sqlite/sqlite_store.h"
#include "storage/player_prefs_manager.h"

#include <unistd.h>

#include <cstdio>
#include <string>

using ninesquare::PlayerPrefsManager;

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    ssize_t ignored = ::write(STDOUT_FILENO, text.data(), text.size());
    (void)ignored;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_crash_helper STORE_FILE\n");
        return 2;
    }
    auto opened = ninesquare::SqliteStore::open(argv[1]);
    if (opened.outcome == ninesquare::StoreOpenResult::Outcome::InMemory ||
        opened.outcome == ninesquare::StoreOpenResult::Outcome::Replaced) {
        std::fprintf(stderr, "%s\n", opened.warning.c_str());
        return 3;
    }
    PlayerPrefsManager::setStore(opened.store.get());
    int action = PlayerPrefsManager::GetSonAdim();
    say("ready " + std::to_string(action));
    for (int n = 0; n < 1000000; ++n) {
        ++action;
        for (int c = 1; c <= 81; ++c) {
            PlayerPrefsManager::SetGirilenDeger(c, action);
            for (int s = 1; s <= 9; ++s) PlayerPrefsManager::SetGirilenNot(c, s, action);
        }
        PlayerPrefsManager::SetSonOyunZamani(static_cast<float>(action) + 0.5f);
        PlayerPrefsManager::SetSonAdim(action);
        PlayerPrefsManager::SetSonCan(action);
        PlayerPrefsManager::SetGunlukOdul(1, std::to_string(action));
        if (!PlayerPrefsManager::commit()) {
            say("commit failed");
            return 4;
        }
        say("committed " + std::to_string(action));
    }
    return 0;
}
