// The games-service identifiers, read from the deployment settings.
#include "online/gpgs_ids.h"

#include "board/deployment_settings.h"

namespace ninesquare {

// Gives each achievement and leaderboard a named accessor that looks its identifier up under
// "games." plus the accessor's own name. The keys are plain literals the compiler cannot compare
// with the method names, so a rename has to change both. Results are references, and
// GooglePlayServiseGonder keeps their addresses for the length of a report.
const std::string& GPGSIds::achievement_easy_sudoku() { return DeploymentSettings::get("games.achievement_easy_sudoku"); }
const std::string& GPGSIds::achievement_medium_sudoku() { return DeploymentSettings::get("games.achievement_medium_sudoku"); }
const std::string& GPGSIds::achievement_hard_sudoku() { return DeploymentSettings::get("games.achievement_hard_sudoku"); }
const std::string& GPGSIds::achievement_expert_sudoku() { return DeploymentSettings::get("games.achievement_expert_sudoku"); }
// The four king identifiers go to incrementAchievement(), so the service must know them as
// achievements counted in steps; LocalGamesService refuses an increment for others.
const std::string& GPGSIds::achievement_easy_sudoku_king() { return DeploymentSettings::get("games.achievement_easy_sudoku_king"); }
const std::string& GPGSIds::achievement_medium_sudoku_king() { return DeploymentSettings::get("games.achievement_medium_sudoku_king"); }
const std::string& GPGSIds::achievement_hard_sudoku_king() { return DeploymentSettings::get("games.achievement_hard_sudoku_king"); }
const std::string& GPGSIds::achievement_expert_sudoku_king() { return DeploymentSettings::get("games.achievement_expert_sudoku_king"); }
const std::string& GPGSIds::achievement_level_3() { return DeploymentSettings::get("games.achievement_level_3"); }
const std::string& GPGSIds::achievement_level_10() { return DeploymentSettings::get("games.achievement_level_10"); }
const std::string& GPGSIds::achievement_level_50() { return DeploymentSettings::get("games.achievement_level_50"); }
// The numbers in these three names match the totals tested in GooglePlayServiseGonder; changing a
// goal means changing it there too.
const std::string& GPGSIds::achievement_score_100000() { return DeploymentSettings::get("games.achievement_score_100000"); }
const std::string& GPGSIds::achievement_score_250000() { return DeploymentSettings::get("games.achievement_score_250000"); }
const std::string& GPGSIds::achievement_score_1000000() { return DeploymentSettings::get("games.achievement_score_1000000"); }
const std::string& GPGSIds::achievement_lamp_collector() { return DeploymentSettings::get("games.achievement_lamp_collector"); }
// Both leaderboards are written after games and read back at sign-in, so one identifier has to
// serve both directions.
const std::string& GPGSIds::leaderboard_high_level() { return DeploymentSettings::get("games.leaderboard_high_level"); }
const std::string& GPGSIds::leaderboard_high_score() { return DeploymentSettings::get("games.leaderboard_high_score"); }

}  // namespace ninesquare
