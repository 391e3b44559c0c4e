/*
 * Gives hero effects their shared combat steps: sweeping away projectiles, striking with an
 * outward push, breaking items and testing contact with a hit box. The functions keep no state of
 * their own; the caller owns the projectile buffer and the set of struck characters and passes
 * them in again on each call.
 */
#include "client/stage/area_effects/hero/HeroEffectHits.h"

#include <algorithm>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

void RemoveRemovableProjectiles(Stage& stage, AllianceType side, const CircularTargetArea& area,
                                std::vector<IStageProjectile*>& found) {
    found.clear();
    stage.FindAliveProjectilesInArea(side, area, found);
    // Projectiles that are not ProjectileObject give a null cast and are skipped, as are those
    // that refuse removal.
    for (IStageProjectile* projectile : found)
        if (auto* shot = dynamic_cast<ProjectileObject*>(projectile); shot && shot->IsRemovableBySpinBladeObject())
            stage.ReserveToRemoveProjectile(*projectile);
}

void HitOncePushingOut(Stage& stage, Character& owner, const CircularTargetArea& area, const PushingHit& hit,
                       CombatSystem::CharacterSet& struck) {
    // Passing one set as both collector and exclusion is what makes a hit happen once: until the
    // caller clears it, a character on it is passed over.
    CombatSystem::HitOnTargetArea(stage, area, owner,
                                  {.Damage = hit.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = area.Center,
                                   .KnockBackPower = hit.KnockBackPower,
                                   .HittedCharacterCollector = &struck,
                                   .ExceptedCharacters = &struck,
                                   .HitSoundPrefabPath = std::string(hit.HitSound)});
}

void BreakItemsInside(Stage& stage, const SquareTargetArea& area, Character& attacker, float damage) {
    CombatSystem::BreakItemsWhere(stage, attacker, damage, [&](Vec2 at) { return area.Contains(at, ITEM_REACH); });
}

void BreakItemsInside(Stage& stage, const CircularTargetArea& area, Character& attacker, float damage) {
    CombatSystem::BreakItemsWhere(stage, attacker, damage, [&](Vec2 at) { return area.Contains(at, ITEM_REACH); });
}

bool TouchesHitBox(Vec2 centre, float radius, const Character& target) {
    const Vec2 boxCentre = target.Pos() + target.GetHitBoxOffset();
    const Vec2 half = target.GetHitBoxSize() / 2;
    // Clamping the centre to the box gives the box's nearest point. With a box centred at (3, 0),
    // size (2, 2), and a circle at (0, 0), that point is (2, 0), so a radius of 2 just touches.
    const Vec2 nearest{std::clamp(centre.X, boxCentre.X - half.X, boxCentre.X + half.X),
                       std::clamp(centre.Y, boxCentre.Y - half.Y, boxCentre.Y + half.Y)};
    return Distance(centre, nearest) <= radius;
}

}  // namespace Vexel
