// Where the preference store file lives.
#include "platform/sqlite/store_location.h"

#include <cstdlib>

namespace ninesquare {

// Finds the store's path by trying its sources in a fixed order, where an unusable one yields to
// the next and an empty string means that none was left.
EnvLookup processEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string defaultPrefsPath(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/ninesquare/prefs.db";
    const char* home = env("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/ninesquare/prefs.db";
    return {};
}

std::string choosePrefsPath(const std::optional<std::string>& prefsFlag, const EnvLookup& env) {
    // A flag that is present wins even when its value is empty.
    if (prefsFlag) return *prefsFlag;
    const char* fromEnv = env("NINESQUARE_PREFS");
    if (fromEnv && fromEnv[0] != '\0') return fromEnv;
    return defaultPrefsPath(env);
}

}  // namespace ninesquare
