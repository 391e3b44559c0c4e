// How heroes are acquired, promoted and levelled.
#pragma once

#include <cstdint>
#include <optional>

#include "shared/user_data/HeroData.h"

namespace Shared {

struct UserGameData;

namespace CharacterCardLogic {

// Always paid in main-hero elements. False for the placeholder of a hero not owned.
bool IsCharacterAbleToLevelUp(const UserGameData& data, const HeroData& hero);

// Raises the grade as far as the points reach; at the highest grade they pile up.
void AcquirePromotionPoints(HeroData& hero, std::int64_t points);

}  // namespace CharacterCardLogic
}  // namespace Shared
