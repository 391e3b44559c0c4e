// The badges of the battle modes: each is the common badge widget with one of these free checks, which the
// navigation bar's challenge badge also combines.
#pragma once

#include "client/ui/common/RedDotSensorBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// Lit while the raid is open and, after the day's refill three seconds early, a standard entry is left.
RedDotStatus CheckRaidBadge(const ContentLocker& locker, Shared::UserGameData* data);
// Some cleared chapter still has a difficulty to clear.
bool CheckChapterChallengeGroupRedDotStatus(const Shared::UserGameData& data);
// A cleared defence's reward waits, or the next defence's chapter is cleared.
bool CheckSpaceDefenceGroupRedDotStatus(const Shared::UserGameData& data);
// The dungeon is open and the next dungeon's chapter is cleared.
bool CheckDungeonGroupRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data);
// The challenge page's button: it is open and one of its open modes is lit.
bool CheckChallengeNavigationRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data);

}  // namespace Vexel
