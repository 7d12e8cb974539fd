// The game's achievements as the local games service registers them: identifier, texts, icon
// and, for the incremental ones, the steps that unlock them. The README's table lists them.
#pragma once

#include "i18n/text_keys.h"

#include <span>
#include <string>

namespace ninesquare::online {

struct AchievementDefinition {
    const std::string& (*id)();  // the GPGSIds accessor
    TextKey name;
    TextKey description;
    const char* icon;            // sprite of its row
    int totalSteps;              // 0: unlocked by progress reaching 100 %
};

// The fifteen achievements in the order the achievements screen lists them.
std::span<const AchievementDefinition> achievementCatalogue();
// The row of an identifier; -1 when the catalogue has none.
int catalogueIndexOf(const std::string& achievementId);

// The two leaderboards, level first (the order the leaderboards screen shows them).
struct LeaderboardDefinition {
    const std::string& (*id)();
    TextKey name;
};
std::span<const LeaderboardDefinition> leaderboardCatalogue();

}  // namespace ninesquare::online
