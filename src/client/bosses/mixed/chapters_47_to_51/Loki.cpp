// Loki of the mixed eras: the spear that hunts the hero, four runs across the arena through portals that leave fire
// pillars above and below his way, a vanishing strike beside the hero with a ring of slashes, and four corner portals
// that each launch a dark bouncer that turns at the walls and bursts into six.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

constexpr const char* PortalPath = "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/LokiPortal";

// The damage is worked out as the skill begins, so a change of the boss's attack power before the
// throw does not alter it.
void DoLokiHomingSpearThrowAction(BossSkill& skill) {
    ThrowHuntingSpear(skill, {.IsLokis = true, .Speed = 10, .MoveDuration = 1, .WaitDuration = 0.5f, .MoveCount = 8},
                      skill.Owner().SpecialAttackPower());
}

// A pair of pillars every 0.3 s of a run.
void EraMixLokiPortalDashAndAreaEffectAction(BossSkill& skill) {
    // At a dash speed of 15, an interval of 0.3 s puts neighbouring pairs 15 * 0.3 = 4.5 units
    // apart along the run; changing the speed alone also changes that spacing.
    static constexpr float DashDamageRatio = 1, AreaEffectCreateInterval = 0.3f;
    RunThroughPortals(skill, {.DashCount = 4,
                              .DashSpeed = 15,
                              .Damage = skill.Owner().SpecialAttackPower() * DashDamageRatio,
                              .Shed = LokiFirePillars,
                              .ShedInterval = AreaEffectCreateInterval});
}

// He is out of reach from the start until the strike, and never left so however the skill ends. The strike comes
// 0.3 s into the hiding clip, yet the skill lasts the whole of all four clips.
void EraMixLokiRandomPosAttackAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.3f, RandomPositionRange = 10, CircularAttackDamageRatio = 1,
                           CircularAttackKnobackPower = 0.1f, CircularTargetAreaRadius = 8,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 8;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    // The full length of the hiding clip is measured apart from its playing, because the loop
    // below shows only 0.3 s of it and the total length still needs the whole.
    const float hidden = skill.Measure("hide");
    const Span ready = skill.Play("die");
    skill.Loop("hide", WaitDuration);
    const Span attack = skill.Play("attack02");
    const float end = skill.Play("idle").End;
    // The 0.3 s played is taken out and the full clip put in. With clips of 1, 2, 1 and 1 s for
    // die, hide, attack02 and idle, the last ends at 3.3 s and the skill lasts 3.3 - 0.3 + 2 = 5
    // s.
    skill.SetLength(end - skill.Start() - WaitDuration + hidden);
    // The three switches go through the skill and not straight to the owner. Nothing else in this
    // function restores him if the skill stops before the hit, so keep them on the skill.
    skill.After(skill.Start(), [&skill](Cast&) {
        skill.SwitchOffCollider();
        skill.NoContactDamage();
        skill.Immune();
    });
    // The place is drawn in one callback and read in a later one, so both share it through a
    // pointer; a plain value captured here would still be the empty one when the strike comes.
    auto randomPos = std::make_shared<Vec2>();
    skill.After(ready.End + WaitDuration, [randomPos, warnFor = attack.Hit() - attack.Start](Cast& cast) {
        const Rect arena = cast.Arena();
        // The draw lies within 10 units of the hero and is then clamped on each axis, so one past
        // a wall ends on that wall: with XMax at 12, a hero at 8 and an offset of 9, 17 becomes
        // 12.
        const Vec2 drawn = cast.TargetPos() + cast.Dice().InsideUnitCircle() * RandomPositionRange;
        *randomPos = {std::clamp(drawn.X, arena.XMin(), arena.XMax()), std::clamp(drawn.Y, arena.YMin(), arena.YMax())};
        // Warning and strike use the same place and radius, so the circle shown is the circle hit.
        // It lasts from the start of attack02 to its hit.
        CreateCircularAttackRangeIndicator(cast.GetStage(), *randomPos, CircularTargetAreaRadius, warnFor);
        cast.Owner().GetNode().SetPosition(*randomPos);
    });
    skill.After(attack.Hit(), [randomPos](Cast& cast) {
        // The strike and its knock-back are centred on the stored place, not on the boss's
        // position at the hit.
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(*randomPos, CircularTargetAreaRadius),
                                      cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * CircularAttackDamageRatio,
                                       .KnockBackPivot = *randomPos,
                                       .KnockBackPower = CircularAttackKnobackPower});
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Slash, *randomPos, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        // These steps undo the three switches made at the start. The collider is looked up and
        // tested because the search may find none.
        cast.Owner().SetCheckHitOnCollisionArea(true);
        cast.Owner().UnsetImmuneToHit();
        if (auto* collider = cast.Owner().GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
    });
}

// The corners from the top left clockwise; each bouncer leaves its corner at the hero.
void EraMixLokiReflectionHomingSplitObjectAction(BossSkill& skill) {
    static constexpr float AttackDelay = 0.3f, EndDelay = 0.3f, REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    const Span attack = skill.Play("attack04");
    skill.ShowNext("idle", true);
    // With an attack clip of 1 s, the portals open from 0 to 0.3 s, shrink from 1.3 to 1.6 s, and
    // the skill ends at 1.6 s, just as they close.
    skill.SetLength(attack.Length() + AttackDelay + EndDelay);
    const Rect arena = skill.Present().Arena();
    const std::vector<Vec2> firePositions{{arena.XMin(), arena.YMax()},
                                          {arena.XMax(), arena.YMax()},
                                          {arena.XMax(), arena.YMin()},
                                          {arena.XMin(), arena.YMin()}};
    std::vector<Engine::Node*> portals;
    // Portals and corners are paired by index, so both lists must keep the same order and length.
    for (std::size_t k = 0; k < firePositions.size(); ++k) {
        Engine::Node& portal = skill.Hold(PortalPath);
        portal.GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
        portal.SetLocalScale({0, 0});
        // A scale tween may still be running when the skill ends, so each portal gets a guard that
        // kills its tweens.
        skill.Guard([&portal] { Tweens::Kill(portal); });
        portals.push_back(&portal);
    }
    // A portal is placed before it is activated, so it first shows at its own corner, and it grows
    // from the zero scale set above.
    skill.After(skill.Start(), [portals, firePositions](Cast&) {
        for (std::size_t k = 0; k < portals.size(); ++k) {
            portals[k]->SetPosition(firePositions[k]);
            portals[k]->SetActive(true);
            Tweens::Scale(*portals[k], 1, AttackDelay);
        }
    });
    // All four leave at the same moment, each aimed along its own line: from a corner at (-10, 10)
    // with the hero at (0, 0), the way is (10, -10) normalized. Their bursts can put 4 * 6 = 24
    // pieces in the arena, each with the full special attack damage.
    skill.After(attack.Hit(), [firePositions](Cast& cast) {
        for (const Vec2 from : firePositions)
            CreateReflectionHomingSplitObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 1,
                                           .StartPosition = from,
                                           .MovingDirection = (cast.TargetPos() - from).Normalized(),
                                           .MovingSpeed = 10,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                                           .LifeTime = 8,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/Dark_Radius1"},
                                  .Projectiles = {.BodyPath = "Stages/Projectiles/Dark_Radius0_5",
                                                  .Amount = 6,
                                                  .Radius = 0.5f,
                                                  .Speed = 15,
                                                  .Acceleration = 1,
                                                  .Damage = cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT,
                                                  .KnockBackPower = 0.1f,
                                                  .AliveDistance = 60,
                                                  .IsSpinBladeCollide = true}});
    });
    skill.After(attack.End + AttackDelay, [portals](Cast&) {
        for (Engine::Node* portal : portals)
            Tweens::Scale(*portal, 0, EndDelay);
    });
}

}  // namespace

// The four skill functions are local to this file, so other code reaches them only through this
// row.
extern const BossRow EraMixLokiBoss{
    .Name = "EraMix_Loki",
    .AIType = MonsterAIType::EraMix_Boss_LokiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"DoLokiHomingSpearThrowAction", DoLokiHomingSpearThrowAction},
               {"EraMixLokiReflectionHomingSplitObjectAction", EraMixLokiReflectionHomingSplitObjectAction},
               {"EraMixLokiPortalDashAndAreaEffectAction", EraMixLokiPortalDashAndAreaEffectAction},
               {"EraMixLokiRandomPosAttackAction", EraMixLokiRandomPosAttackAction}}};

}  // namespace Vexel
