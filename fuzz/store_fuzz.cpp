// Any bytes as the store file: opening always gives a working store, every accessor reads a
// value its key allows, and the store can be written and opened again.
#include "platform/sqlite/sqlite_store.h"
#include "storage/player_prefs_manager.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using ninesquare::PlayerPrefsManager;
using ninesquare::SqliteStore;
using ninesquare::StoreOpenResult;

namespace {

// The directory is made once, on the first call, and its path is reused for every later input. The
// process id in the name keeps fuzz processes running side by side from overwriting each other's
// file.
const std::string& folder() {
    static const std::string dir = [] {
        const std::string d = (fs::temp_directory_path() / ("ninesquare-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// Aborting makes the fuzzer record the input as a crash. Unlike assert, this check also stays
// active in builds that define NDEBUG.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_store: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    // The whole directory goes, not just prefs.db, because SQLite can leave journal files beside a
    // database and those would carry over into this input.
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    const std::string path = folder() + "/prefs.db";
    {
        // The inner scope closes the stream, so all bytes are flushed before SQLite opens the
        // path.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StoreOpenResult opened = SqliteStore::open(path);
    check(opened.store != nullptr, "no store");
    // The manager gets a raw pointer while `opened` keeps ownership, so it must be detached before
    // the store is destroyed below.
    PlayerPrefsManager::setStore(opened.store.get());
    // Every read is within its key's range, whatever the file held.
    const int tema = PlayerPrefsManager::GetTema();
    check(tema == 1 || tema == 2, "theme");
    check(PlayerPrefsManager::GetOynananZorluk() >= 1 && PlayerPrefsManager::GetOynananZorluk() <= 4, "difficulty");
    check(PlayerPrefsManager::GetOynananOyun() >= 1 && PlayerPrefsManager::GetOynananOyun() <= 100, "puzzle");
    check(PlayerPrefsManager::GetSonCan() >= 0 && PlayerPrefsManager::GetSonCan() <= 5, "lives");
    check(PlayerPrefsManager::GetLevel() >= 1, "level");
    const float t = PlayerPrefsManager::GetSonOyunZamani();
    check(t >= 0.0f && t <= 3600.0f, "time");
    for (int c = 11; c <= 99; ++c) {
        const int d = PlayerPrefsManager::GetGirilenDeger(c);
        check(d >= 0 && d <= 9, "digit");
    }
    (void)PlayerPrefsManager::GetGunlukOdul(1);
    PlayerPrefsManager::SetSonAdim(7);
    PlayerPrefsManager::commit();
    const bool onFile = opened.outcome != StoreOpenResult::Outcome::InMemory;
    PlayerPrefsManager::setStore(nullptr);
    // Closing the first store before the second open makes the read-back come from the file.
    opened.store.reset();
    if (onFile) {
        StoreOpenResult again = SqliteStore::open(path);
        check(again.outcome == StoreOpenResult::Outcome::Opened, "a store the game wrote opens again");
        // The default is 0, so a lost write cannot pass for the 7 set above.
        check(again.store->getInt("son_adim", 0) == 7, "the write survived");
    }
    return 0;
}
