// Accounts well into the game, for tests and screen previews: a development server makes them on request, each with
// rival players in a guild of their own.
#pragma once

#include "server/game/GameServer.h"

namespace Server {

VEXEL_ENUM(SampleAccountStage, MidGame, LateGame);

struct SampleAccount {
    std::int64_t AccountId = 0;
    std::string AccountName;
};

// Throws unless the server runs in development mode. The secret is the one the client would send; the rivals get
// secrets of their own, which nobody is told.
SampleAccount MakeSampleAccount(GameServer& server, SampleAccountStage stage, const std::string& accountName,
                                const std::string& accountSecret);

}  // namespace Server
