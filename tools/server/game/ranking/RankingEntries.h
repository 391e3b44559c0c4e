// What the rankings show of a player, kept between reads for as long as the player's stored record is the same, so
// that a page of players whom nothing has changed costs no reading of their whole records. Used under the server's
// lock, as the operations are.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "server/game/GameServer.h"
#include "shared/user_data/PublicInfos.h"

namespace Server {

struct RankingEntry {
    // Without its rank, which the reading gives.
    PublicRankingMemberInfo Member;
    int ClearedHighestDungeonNumber = 0;
    DisguiseKitId ShownKit = DisguiseKitId::Invalid;
    Grade ShownGrade = Grade::D;
};

RankingEntry RankingEntryOf(const UserGameData& player);

class RankingEntries {
public:
    // The caller's own from the data the operation holds; anyone else's from the stored record. None for an account
    // without one.
    std::optional<RankingEntry> Find(OperationContext& context, std::int64_t accountId);

private:
    struct Kept {
        std::size_t Digest = 0;
        std::size_t Length = 0;
        RankingEntry Entry;
    };
    std::map<std::int64_t, Kept> _kept;
};

}  // namespace Server
