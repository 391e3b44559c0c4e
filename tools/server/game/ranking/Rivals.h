// The other players of a fresh local server: rival accounts, ranked by how far they have come, some of them in the
// champions league, and guilds of them with some room left, so that the rankings and the guild lists have something
// in them from the first visit.
#pragma once

#include "server/game/GameServer.h"

namespace Server {

inline constexpr int RivalGuildCount = 25;
inline constexpr int RivalPlayerCount = 40;
// The first rivals have come far enough to play in the champions league, more of them than one page of its ranking.
inline constexpr int ChampionsLeagueRivalCount = 18;

// Once per database, when the server seeds rivals at all; in the operation's transaction, so that a refused answer
// seeds again next time. Nobody can log in as a rival.
void SeedRivalsOnce(OperationContext& context);

}  // namespace Server
