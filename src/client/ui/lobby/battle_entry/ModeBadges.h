// The badges of the battle modes: each is the common badge widget with one of these free checks, which the
// navigation bar's challenge badge also combines.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct WatchDailyShopProductStaticData;
}

namespace Vexel {

// Lit while the raid is open and, after the day's refill three seconds early, a standard entry is left.
RedDotStatus CheckRaidBadge(const ContentLocker& locker, Shared::UserGameData* data);
// Some cleared chapter still has a difficulty to clear.
bool CheckChapterChallengeGroupRedDotStatus(const Shared::UserGameData& data);
// A cleared defence's reward waits, or the next defence's chapter is cleared.
bool CheckSpaceDefenceGroupRedDotStatus(const Shared::UserGameData& data);
// Enough energy cores to create a watch.
RedDotStatus CheckCreateWatchButtonRedDotStatus(const Shared::UserGameData* data);
// The watch shop's product of one slot is free today, or its next purchase costs energy cores the player has. The
// day's refill, three seconds early, is written into the data.
RedDotStatus CheckWatchDailyShopProductRedDotStatus(Shared::UserGameData* data,
                                                    const Shared::WatchDailyShopProductStaticData& product);
// No shop reset is due, and some product of the running exchange shop is affordable with the player's space coins
// and not sold out.
bool CheckSpaceCoinExchangeShopRedDotStatus(const Shared::UserGameData* data);
// A watch can be created, or a product of the watch shop lights; the day's refill is written into the data.
RedDotStatus CheckDungeonShopRedDotStatus(Shared::UserGameData* data);
// The dungeon is open, and its shop lights or the next dungeon's chapter is cleared.
bool CheckDungeonGroupRedDotStatus(const ContentLocker& locker, Shared::UserGameData& data);
// The challenge page's button: it is open and one of its open modes is lit.
bool CheckChallengeNavigationRedDotStatus(const ContentLocker& locker, Shared::UserGameData& data);

}  // namespace Vexel
