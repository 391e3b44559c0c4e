// The achievements and missions, the battle passes and the board games: what the daily, weekly and seasonal resets of
// the player's progress read together.
#pragma once

#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
