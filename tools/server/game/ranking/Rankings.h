// How the server runs the ranking seasons.
#pragma once

namespace Server {

// A player who has cleared this chapter when a season begins plays that season in the champions league.
inline constexpr int ChampionsLeagueChapter = 60;
// The bundle that welcomes a player who has played an earlier season into the new one.
inline constexpr const char* NewSeasonEnterRewardId = "Ranking_NewSeasonEnter";

}  // namespace Server
