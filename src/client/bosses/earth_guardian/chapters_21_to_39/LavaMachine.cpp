// The lava machine stands where it is and fires from its launcher: two rings of eight slow lava balls that bounce
// about the arena for 12 s, a fan of five bodies that burst into crosses of lava drops, and three quick rings of
// sixteen small red balls, each turned a little further to fill the gaps of the last. The hard one throws a
// boomerang from its launcher in place of the quick rings.
#include "base/Errors.h"
#include "base/Format.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* FireBone = "attack";

void LavaMachineSlowReflectionProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr int ProjectileAmount = 8;
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr float ProjectileRotateToAttackCount = 5;
    static constexpr Reflecting LavaBall{.Type = AreaEffectType::LavaMachineReflectionObject,
                                         .Radius = 0.5f,
                                         .Speed = 5,
                                         .LifeTime = 12,
                                         .KnockBack = 0.1f};
    const float projectileDamage = skill.Present().RangeAttack();
    const Span attack = skill.LoopTimes("attack", AttackCount);
    for (int volley = 0; volley < AttackCount; ++volley)
        skill.At(attack.Hit(volley), [projectileDamage, volley](Cast& cast) {
            const float offset = ProjectileRotateToAttackCount * static_cast<float>(volley);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = offset}))
                GrowIn(Fire(cast, LavaBall, cast.Bone(FireBone), direction, projectileDamage).GetNode(),
                       ProjectileSizeUpDuration);
        });
}

// The fan is aimed from the machine's feet, though the bodies leave its launcher.
void LavaMachineSectorCrossSplitProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 5;
    static constexpr float SectorAngle = 90;
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr Splitting CrossBody{
        .Type = AreaEffectType::LavaCrossSplitObject,
        .Radius = 0.65f,
        .Speed = 10,
        .Bounces = false,
        .AliveDistance = 30,
        .Shards = {
            .Amount = 4, .Radius = 0.5f, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 15}};
    const float splitedProjectileDamage = skill.Present().RangeAttack();
    const float projectileDamage = skill.Present().RangeAttack();
    const Span attack = skill.LoopTimes("attack", 1);
    skill.At(attack.Hit(), [splitedProjectileDamage, projectileDamage](Cast& cast) {
        const Vec2 launcher = cast.Bone(FireBone);
        for (const Vec2 direction : FloorFan(cast.AimFromFeet(), {.Count = ProjectileAmount, .Sector = SectorAngle}))
            GrowIn(Fire(cast, CrossBody, launcher, direction, projectileDamage, splitedProjectileDamage).GetNode(),
                   ProjectileSizeUpDuration);
    });
}

// The attack clip loops at twice its speed, a ring at the hit of each loop.
void LavaMachineFastProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr int ProjectileAmount = 16;
    static constexpr float AttackAnimationPlaySpeed = 2;
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr float ProjectileRotateToAttackCount = 5;
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/RedBallSmallRadius0_3",
                                      .Radius = 0.3f,
                                      .Speed = 15,
                                      .Acceleration = 2,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 30};
    const float projectileDamage = skill.Present().RangeAttack();
    const float loop = skill.Measure("attack") / AttackAnimationPlaySpeed;
    for (int volley = 0; volley < AttackCount; ++volley) {
        const Span attack = skill.Stretch("attack", loop);
        skill.At(attack.Hit(), [projectileDamage, volley](Cast& cast) {
            const float offset = ProjectileRotateToAttackCount * static_cast<float>(volley);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = offset}))
                GrowIn(Fire(cast, RedBall, cast.Bone(FireBone), direction, projectileDamage).GetNode(),
                       ProjectileSizeUpDuration);
        });
    }
}

// A bar grows from the launcher towards the hero until the hit; the boomerang then leaves along the way to where the
// hero stands, 15 out and back in 3 s.
void LavaHardBoomerangObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float BoomernagDuration = 3, AttackDistance = 15, BoomerangRadius = 0.5f;
    const Span attack = skill.Play("attack");
    Engine::RigBone* fireBone = skill.Animator().Body().FindBone(FireBone);
    if (!fireBone)
        throw DataErrorException(Format("{0} has no bone \"{1}\".", skill.Owner().Type, FireBone));
    // The bar comes in the skill's first frame, as a step at its start does, and grows for the wind-up from then.
    skill.After(skill.Start(), [fireBone, warnFor = attack.Hit() - attack.Start](Cast& cast) {
        if (Character* target = cast.LastTarget())
            CreateBoneToTargetIndicator(cast.GetStage(), cast.Owner(), *fireBone, *target,
                                        {.Thickness = 2, .Distance = AttackDistance, .Duration = warnFor});
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Bone(FireBone);
        CreateBoomerangAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Type = AreaEffectType::LavaMachineHardBoomerangObject,
                                                          .Duration = BoomernagDuration,
                                                          .StartPosition = from,
                                                          .EndPosition = from + cast.AimFrom(from) * AttackDistance,
                                                          .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                          .AttackRadius = BoomerangRadius});
    });
}

}  // namespace

extern const BossRow LavaMachineBoss{
    .Name = "LavaMachine",
    .AIType = MonsterAIType::EarthGuardianLavaMachineAI,
    .Skills = {{"SlowReflectionSkill", LavaMachineSlowReflectionProjectileAction},
               {"SectorCrossSplitProjectileSkill", LavaMachineSectorCrossSplitProjectileAction},
               {"FastProjectileSkill", LavaMachineFastProjectileAction}},
    .Mover = BossMover::Stand};

extern const BossRow LavaMachineHardBoss{
    .Name = "EarthGuardianLavaMachineHard",
    .AIType = MonsterAIType::EarthGuardian_LavaMachineHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DoLavaMachineSectorCrossSplitProjectileAction", LavaMachineSectorCrossSplitProjectileAction},
               {"DoLavaMachineSlowReflectionAction", LavaMachineSlowReflectionProjectileAction},
               {"LavaHardBoomerangObjectAction", LavaHardBoomerangObjectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
