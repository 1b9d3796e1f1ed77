// The identifiers of our leaderboards and achievements in the game-services account.
#pragma once

namespace mirvo::GPGSIds {

// A score and a level each have two boards, a plain one and one for rush. Sending a result under
// the wrong name of a pair would put it in the other mode's ranking.
constexpr const char* leaderboard_mirvo__high_score = "high_score";
constexpr const char* leaderboard_mirvo__high_level = "high_level";
constexpr const char* leaderboard_mirvo__high_score__rush = "high_score_rush";
constexpr const char* leaderboard_mirvo__high_level__rush = "high_level_rush";

// The score goals have no rush form, while the goals for levels 25 and 50 come once plain and once
// for rush.
constexpr const char* achievement_mirvo__score_100000 = "score_100000";
constexpr const char* achievement_mirvo__score_250000 = "score_250000";
constexpr const char* achievement_mirvo__score_1000000 = "score_1000000";
constexpr const char* achievement_mirvo__score_10000000 = "score_10000000";
constexpr const char* achievement_mirvo__lv_25 = "level_25";
constexpr const char* achievement_mirvo__lv_50 = "level_50";
constexpr const char* achievement_mirvo__lv_25__rush_mode = "level_25_rush";
constexpr const char* achievement_mirvo__lv_50__rush_mode = "level_50_rush";
constexpr const char* achievement_mirvo__x10_combos = "x10_combos";
constexpr const char* achievement_mirvo__combo_master = "combo_master";

}  // namespace mirvo::GPGSIds
