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

    // Reads every setting through `lookup` (given an environment variable name, its value or
    // nullptr). Unset or empty values keep the default. Call once at start-up, before the
    // scene is built.
    static void load(const std::function<const char*(const char*)>& lookup);
    // load() from the process environment.
    static void loadFromEnvironment();

    // For tests and tools: set one value (unknown keys throw std::out_of_range), or go back to
    // the defaults.
    static void set(std::string_view key, std::string value);
    static void reset();
};

}  // namespace ninesquare
