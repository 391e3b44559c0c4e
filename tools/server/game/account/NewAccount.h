// What a new player starts with.
#pragma once

#include "server/game/GameServer.h"
#include "shared/static_data/localization/LanguageType.h"

namespace Server {

UserGameData MakeNewAccountData(OperationContext& context, std::int64_t accountId, LanguageType language);

}  // namespace Server
