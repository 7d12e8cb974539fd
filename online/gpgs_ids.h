// The identifiers the games service assigned to the game's achievements and leaderboards.
// They are deployment settings (board/deployment_settings.cpp: games.NAME, environment
// NINESQUARE_GPGS_NAME); the defaults are the local games service's own.
#pragma once

#include <string>

namespace ninesquare {

class GPGSIds {
public:
    static const std::string& achievement_easy_sudoku();
    static const std::string& achievement_medium_sudoku();
    static const std::string& achievement_hard_sudoku();
    static const std::string& achievement_expert_sudoku();
    static const std::string& achievement_easy_sudoku_king();
    static const std::string& achievement_medium_sudoku_king();
    static const std::string& achievement_hard_sudoku_king();
    static const std::string& achievement_expert_sudoku_king();
    static const std::string& achievement_level_3();
    static const std::string& achievement_level_10();
    static const std::string& achievement_level_50();
    static const std::string& achievement_score_100000();
    static const std::string& achievement_score_250000();
    static const std::string& achievement_score_1000000();
    static const std::string& achievement_lamp_collector();
    static const std::string& leaderboard_high_level();
    static const std::string& leaderboard_high_score();
};

}  // namespace ninesquare
