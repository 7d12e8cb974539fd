// Where the preference store file lives: --prefs FILE, else NINESQUARE_PREFS, else the
// per-user data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ninesquare {

// Looks up an environment variable; nullptr when it is not set. Tests pass their own.
using EnvLookup = std::function<const char*(const char*)>;
// The process environment.
EnvLookup processEnvironment();

// "$XDG_DATA_HOME/ninesquare/prefs.db", else "$HOME/.local/share/ninesquare/prefs.db". An
// empty or relative XDG_DATA_HOME is ignored, as the XDG rules say. Returns "" when neither
// gives a place (SqliteStore::open("") then runs in memory and says so).
std::string defaultPrefsPath(const EnvLookup& env);

// The store file to use: the value of --prefs when the command line has one, else
// NINESQUARE_PREFS when it is set and not empty, else defaultPrefsPath. The folder is created
// when the store is opened.
std::string choosePrefsPath(const std::optional<std::string>& prefsFlag, const EnvLookup& env);

}  // namespace ninesquare
