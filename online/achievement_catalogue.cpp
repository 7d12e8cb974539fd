// The achievement and leaderboard catalogue of the local games service.
#include "online/achievement_catalogue.h"

#include "online/gpgs_ids.h"

#include <array>

namespace ninesquare::online {
namespace {

using K = TextKey;

// A row's position is the index catalogueIndexOf returns and also the order on screen, so moving
// or inserting a row changes both. The size must equal the number of rows: a sixteenth row does
// not compile, but a missing one leaves a last entry with a null id, which the lookup would call.
// Each id is the address of an accessor, not its string, so the table can be set up before any
// identifier string exists. The step counts 50, 30, 20 and 10 are repeated in the description
// texts of the language columns, as in "50 kolay bulmaca çöz.", and must be changed together.
const std::array<AchievementDefinition, 15> kAchievements{{
    {&GPGSIds::achievement_easy_sudoku, K::gsEasyName, K::gsEasyDesc, "star", 0},
    {&GPGSIds::achievement_medium_sudoku, K::gsMediumName, K::gsMediumDesc, "star", 0},
    {&GPGSIds::achievement_hard_sudoku, K::gsHardName, K::gsHardDesc, "star", 0},
    {&GPGSIds::achievement_expert_sudoku, K::gsExpertName, K::gsExpertDesc, "star", 0},
    {&GPGSIds::achievement_easy_sudoku_king, K::gsEasyKingName, K::gsEasyKingDesc, "trophy", 50},
    {&GPGSIds::achievement_medium_sudoku_king, K::gsMediumKingName, K::gsMediumKingDesc, "trophy", 30},
    {&GPGSIds::achievement_hard_sudoku_king, K::gsHardKingName, K::gsHardKingDesc, "trophy", 20},
    {&GPGSIds::achievement_expert_sudoku_king, K::gsExpertKingName, K::gsExpertKingDesc, "trophy", 10},
    {&GPGSIds::achievement_level_3, K::gsLevel3Name, K::gsLevel3Desc, "stats", 0},
    {&GPGSIds::achievement_level_10, K::gsLevel10Name, K::gsLevel10Desc, "stats", 0},
    {&GPGSIds::achievement_level_50, K::gsLevel50Name, K::gsLevel50Desc, "stats", 0},
    {&GPGSIds::achievement_score_100000, K::gsScore100kName, K::gsScore100kDesc, "check", 0},
    {&GPGSIds::achievement_score_250000, K::gsScore250kName, K::gsScore250kDesc, "check", 0},
    {&GPGSIds::achievement_score_1000000, K::gsScore1mName, K::gsScore1mDesc, "check", 0},
    {&GPGSIds::achievement_lamp_collector, K::gsLampCollectorName, K::gsLampCollectorDesc, "lamp", 0},
}};

// As with the achievements, the size has to match the rows, since a row left out would keep a null
// accessor, and the order here is the order shown. A board has only a title, with no icon or
// steps.
const std::array<LeaderboardDefinition, 2> kLeaderboards{{
    {&GPGSIds::leaderboard_high_level, K::gsBoardLevel},
    {&GPGSIds::leaderboard_high_score, K::gsBoardScore},
}};

}  // namespace

// The span points into the constant table and copies nothing, so it may be kept for the life of
// the program. Its positions agree with the results of catalogueIndexOf.
std::span<const AchievementDefinition> achievementCatalogue() { return kAchievements; }

// The comparison is exact, including upper and lower case, and the first matching row wins, so two
// accessors giving the same string would hide the later row. The result can be used directly as an
// index into achievementCatalogue(): the identifier from achievement_easy_sudoku_king gives 4,
// after the four "star" rows 0 to 3.
int catalogueIndexOf(const std::string& achievementId) {
    // The accessor is called anew for each row, so the lookup compares with what it returns at
    // that moment and caches nothing. At most fifteen comparisons are made, and the largest index
    // is 14, so the cast to int loses nothing.
    for (std::size_t i = 0; i < kAchievements.size(); ++i)
        if (kAchievements[i].id() == achievementId) return static_cast<int>(i);
    // Rows start at 0, so -1 cannot be mistaken for one. Callers must test for it before indexing,
    // because as an unsigned index it would become a huge value far outside the span.
    return -1;
}

// This too is a view of constant storage that stays valid throughout the program. Boards have no
// counterpart to catalogueIndexOf, so a caller with an identifier has to walk the span and compare
// each id().
std::span<const LeaderboardDefinition> leaderboardCatalogue() { return kLeaderboards; }

}  // namespace ninesquare::online
