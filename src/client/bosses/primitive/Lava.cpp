// The lava boss: two rings of lava balls that ignore the hero, and two fans of bouncing lava aimed at it. It never
// walks.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr float FiringDelay = 1.5f;
constexpr float ProjectileSizeUpDuration = 0.75f;

// Two attacks with an idle pause between them.
std::vector<Span> TwoAttacks(BossSkill& skill) {
    const Span first = skill.Play("attack");
    skill.Loop("idle", FiringDelay);
    return {first, skill.Play("attack")};
}

// Eight balls round the boss, the second ring turned 60 degrees on.
void LavaCircleFiringAction(BossSkill& skill) {
    static constexpr float FireRotateAngle = 60;
    static constexpr FanShape Ring{.Count = 8, .Sector = 360};
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/Lava_AttackObject",
                                   .Radius = 0.25f,
                                   .Speed = 5,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 20,
                                   .RemovableBySpinBlade = false};
    const float damage = skill.Owner().RangeAttackPower();
    const std::vector<Span> attacks = TwoAttacks(skill);
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        const Vec2 centre = Vec2{0, 1}.Rotated(FireRotateAngle * static_cast<float>(i));
        skill.After(attacks[i].Hit(), [centre, damage](Cast& cast) {
            for (const Vec2 direction : FloorFan(centre, Ring))
                GrowIn(Fire(cast, Ball, cast.Center(), direction, damage).GetNode(), ProjectileSizeUpDuration);
        });
    }
}

// Three bouncing balls 20 degrees apart at the hero, twice; only on a fenced arena, as they bounce off the fence.
void LavaSectorFiringAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Reflecting Ball{
        .Type = AreaEffectType::LavaReflectionObject, .Radius = 0.25f, .Speed = 5, .LifeTime = 5, .KnockBack = 0.1f};
    const float damage = skill.Owner().RangeAttackPower();
    for (const Span& attack : TwoAttacks(skill))
        skill.After(attack.Hit(), [damage](Cast& cast) {
            const std::optional<Rect>& fence = cast.GetStage().FenceRect();
            if (!fence)
                return;
            for (const Vec2 direction : FloorFan(cast.AimFromFeet(), Fan))
                GrowIn(Fire(cast, Ball, cast.Center(), direction, damage, *fence).GetNode(), ProjectileSizeUpDuration);
        });
}

}  // namespace

extern const BossRow LavaBoss{
    .Name = "Lava",
    .AIType = MonsterAIType::LavaAI,
    .CoolTime = 3,
    .Skills = {{"CircleFiringSkill", LavaCircleFiringAction}, {"SectorFiringSkill", LavaSectorFiringAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
