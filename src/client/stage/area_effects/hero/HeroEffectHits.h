// What hero effects do to the enemy side besides hitting it, and how the ones that fly into enemies tell that they
// touch them.
#pragma once

#include <string_view>
#include <vector>

#include "base/Vec2.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"

namespace Vexel {

class Character;
class IStageProjectile;
class Stage;

// Reserves the removal of every projectile of that side inside the circle that can be swept away; the others pass.
// `found` is cleared first and reused.
void RemoveRemovableProjectiles(Stage& stage, AllianceType side, const CircularTargetArea& area,
                                std::vector<IStageProjectile*>& found);

// Hits the owner's enemies in the circle that are not yet on `struck`, pushing each straight out from the circle's
// centre, and adds them to it; the caller clears it when they may be struck again.
struct PushingHit {
    float Damage = 0;
    float KnockBackPower = 0;
    std::string_view HitSound;
};
void HitOncePushingOut(Stage& stage, Character& owner, const CircularTargetArea& area, const PushingHit& hit,
                       CombatSystem::CharacterSet& struck);

// Breaks, for the attacker and with that damage, every breakable item of the stage (fence posts too) that the area
// reaches with an item's reach of 1.
inline constexpr float ITEM_REACH = 1;
void BreakItemsInside(Stage& stage, const SquareTargetArea& area, Character& attacker, float damage);
void BreakItemsInside(Stage& stage, const CircularTargetArea& area, Character& attacker, float damage);

// Whether the circle touches the character's hit box, the rectangle of its hit-box size about its position plus its
// hit-box offset: the box's nearest point lies within the radius, and a centre inside the box touches.
bool TouchesHitBox(Vec2 centre, float radius, const Character& target);

}  // namespace Vexel
