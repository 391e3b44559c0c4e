// Accounts well into the game, for tests and screen previews: a development server makes them on request, each with
// rival players in a guild of their own.
#pragma once

#include "server/game/GameServer.h"

namespace Server {

VEXEL_ENUM(SampleAccountStage, MidGame, LateGame, EndGame);

struct SampleAccount {
    std::int64_t AccountId = 0;
    std::string AccountName;
};

// How far a sample account has come: the highest chapter it has cleared, of those the data holds, and the level of
// its heroes.
struct SampleAccountProgress {
    int ClearedHighestChapter = -1;
    int HeroLevel = 1;
};
SampleAccountProgress ProgressOfSampleAccount(SampleAccountStage stage);

// Throws unless the server runs in development mode. The secret is the one the client would send; the rivals get
// secrets of their own, which nobody is told.
SampleAccount MakeSampleAccount(GameServer& server, SampleAccountStage stage, const std::string& accountName,
                                const std::string& accountSecret);

}  // namespace Server
