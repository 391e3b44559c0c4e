// Orlek of the mixed eras: a short dash and a fan of five bursting cannonballs, sixteen shells round the hero, three
// rolling cannonballs from his gun that turn at the walls, and a field gun called in while he raises his shield.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// Five at -60, -30, 0, 30 and 60 degrees about a fresh aim.
void EraMixOrlekDashSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 150};
    static constexpr Splitting Cannonball{.Type = AreaEffectType::EraMixOrlekSplitObject,
                                          .Radius = 1,
                                          .Speed = 7,
                                          .Bounces = false,
                                          .AliveDistance = 40,
                                          .Shards = {.Amount = 8,
                                                     .Radius = 0.5f,
                                                     .Speed = 14,
                                                     .Acceleration = 1,
                                                     .KnockBack = 0.1f,
                                                     .AliveDistance = 50,
                                                     .RemovableBySpinBlade = true}};
    skill.Dash({.Speed = 12, .Duration = 0.5f, .Landing = "", .WarnsAtFirstFrame = true});
    const Span end = skill.Play("DashEnd");
    skill.After(end.Hit(), [](Cast& cast) {
        const Vec2 origin = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(origin), Fan))
            Fire(cast, Cannonball, origin, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The shells come one loop of the middle clip in, whatever the wait, so a loop longer than the wait and the close
// leaves them still to come as the skill ends, and they are lost. Each falls within 15 units of the hero's centre as
// it is laid, inside the arena or not.
void EraMixOrlekRandomAreaEffectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f, DAMAGE_COEFFICIENT = 1, AreaEffectCreateDistance = 15;
    static constexpr int AreaEffectAmount = 16;
    static constexpr Blast Shell{
        .Radius = 2.5f, .Warning = 3, .Delay = 0, .Particle = "Stages/ETCEffects/missile_boom"};
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", WaitDuration);
    skill.Play("PeriodicExecutionEnd");
    skill.After(
        ready.End + skill.Measure("PeriodicExecutionRepeat"),
        [](Cast& cast) {
            for (int i = 0; i < AreaEffectAmount; ++i)
                Strike(cast, Shell, cast.TargetCenter() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance,
                       cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        },
        LateStep::Dropped);
}

// One ball at the hit of each of the three loops, from the gun at the hero.
void EraMixOrlekReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int FireAmount = 3;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireAmount);
    skill.Play("SingleExecutionEnd");
    for (int i = 0; i < FireAmount; ++i)
        skill.After(attack.Hit(i), [](Cast& cast) {
            const Vec2 from = cast.Bone("fire");
            Fire(cast,
                 ReflectingHoming{.Type = AreaEffectType::EraMixOrlekReflectionHomingObject,
                                  .Radius = 1,
                                  .Speed = 6,
                                  .RotateSpeed = 720,
                                  .LifeTime = 15,
                                  .AttackPeriod = 0.5f},
                 from, (cast.TargetPos() - from).Normalized(), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// The gun comes anywhere in the arena; as it does his shield is set to 50, made first if he has none.
void EraMixOrlekShieldAction(BossSkill& skill) {
    static constexpr float SummonTime = 1, ShieldAmount = 50;
    static constexpr int SummonAmount = 1;
    static const SummonRecord FieldGun{.Type = CharacterType::EraMix_EliteFieldArtillery,
                                       .HpWeight = 2418.7f,
                                       .AttackPowerWeight = 287.7f,
                                       .Strategy = MonsterAIType::TurretReflectionRangeAttackAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(), [points, arriveIn = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, FieldGun, points, arriveIn);
    });
    skill.After(ready.End, [points](Cast& cast) {
        const float circle = cast.GetStage().Data().Monsters().Get(FieldGun.Type).ColliderRadius * 1.5f;
        for (const Vec2 point : points)
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/SummonChapter4Circle",
                                                                          point, Vec2{circle, circle});
    });
    skill.After(ready.End + SummonTime, [points, appear = end.Length()](Cast& cast) {
        Summon(cast, FieldGun, points, appear);
        Monster& orlek = cast.Owner();
        if (!orlek.GetShield())
            orlek.CreateShield();
        orlek.GetShield()->ChangeShieldAmount(ShieldAmount);
    });
}

}  // namespace

extern const BossRow EraMixOrlekBoss{
    .Name = "EraMix_Orlek",
    .AIType = MonsterAIType::EraMix_OrlekAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixOrlekDashSectorSplitObjectAction", EraMixOrlekDashSectorSplitObjectAction},
               {"EraMixOrlekReflectionHomingObjectAction", EraMixOrlekReflectionHomingObjectAction},
               {"EraMixOrlekShieldAction", EraMixOrlekShieldAction},
               {"EraMixOrlekRandomAreaEffectAction", EraMixOrlekRandomAreaEffectAction}}};

// Orlek of the dungeon's hard vault: the same skills, a longer rest.
extern const BossRow DungeonOrlekHardBoss{.Name = "Dungeon_Boss_OrlekHard",
                                          .AIType = MonsterAIType::Dungeon_Boss_OrlekHardAI,
                                          .Family = BossFamily::StaticList,
                                          .CoolTime = 1.5f,
                                          .Skills = EraMixOrlekBoss.Skills};

}  // namespace Vexel
