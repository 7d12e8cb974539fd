// Settings that belong to a deployment of the game rather than to its rules (store links and
// the like): one table row per setting with its environment variable and default.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

struct DeploymentSetting {
    const char* key;          // e.g. "store.appPage"
    const char* environment;  // the variable that overrides it at start-up
    const char* fallback;     // the value when nothing overrides it
    const char* meaning;
};

class DeploymentSettings {
public:
    // Every setting the game knows.
    static const std::vector<DeploymentSetting>& table();

    // The current value of a known key; an unknown key is a programming error and throws
    // std::out_of_range.
    static const std::string& get(std::string_view key);

    // The values come from the process environment at first use (unset or empty: the
    // default). load() reads them again through `lookup` (given a variable name, its value or
    // nullptr), for tests and for hosts that keep their settings elsewhere.
    static void load(const std::function<const char*(const char*)>& lookup);
    static void loadFromEnvironment();

    // For tests and tools: set one value (unknown keys throw std::out_of_range), or go back to
    // the defaults.
    static void set(std::string_view key, std::string value);
    static void reset();
};

}  // namespace ninesquare
