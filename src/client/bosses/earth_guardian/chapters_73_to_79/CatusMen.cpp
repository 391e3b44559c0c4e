// The cactus men: a ring of eight big lightning balls, three charges that each end in a fan of seven, three bodies
// thrown from the glowing arm that burst into eight shards, and a cat-man elite called in who calls in his own.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

void CatusMenBigProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight LightningBall{.Body = "Stages/Projectiles/LightningBallRadius1_5",
                                            .Radius = 1.5f,
                                            .Speed = 12,
                                            .Acceleration = 1,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 48,
                                            .RemovableBySpinBlade = false};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Center();
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, LightningBall, firePosition, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Each charge takes its aim as it starts to move; its fan leaves as it ends, at the hero's feet, not along the charge.
void CatusMenMultiDashProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr float DashSpeed = 15, DashDuration = 1.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/RedBallSmallRadius0_3",
                                      .Radius = 0.3f,
                                      .Speed = 15,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash(
            {.Speed = DashSpeed, .Duration = DashDuration, .Landing = "DashEnd_3", .WarnsAtFirstFrame = true});
        skill.After(run.End, [](Cast& cast) {
            const Vec2 firePosition = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(firePosition), Fan))
                Fire(cast, RedBall, firePosition, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

// From the "glow3" bone at −30, 0 and 30 degrees about the way from it to the hero's feet.
void CatusMenSplitObjectAction(BossSkill& skill) {
    static constexpr float WaitAnimationDuration = 0.7f;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Body{.Type = AreaEffectType::ValorRangerSplitObject,
                                    .Radius = 0.7f,
                                    .Speed = 10,
                                    .Bounces = false,
                                    .AliveDistance = 50,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.4f,
                                               .Speed = 15,
                                               .Acceleration = 1,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 75,
                                               .RemovableBySpinBlade = true,
                                               .PictureRadius = 0.3f}};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", WaitAnimationDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Bone("glow3");
        for (const Vec2 direction : CentredFan(cast.AimFrom(firePosition), Fan))
            Fire(cast, Body, firePosition, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The elite rises at a point drawn anywhere in the arena as the boss's end clip plays, and calls in his own.
void CatusMenSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_FelisMan,
                         .Count = 1,
                         .HpWeight = 311.29f,
                         .AttackPowerWeight = 415.75f,
                         .Strategy = MonsterAIType::EliteSummonAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow CatusMenBoss{.Name = "CatusMen",
                                  .AIType = MonsterAIType::EarthGuardian_CatusMenAI,
                                  .Family = BossFamily::StaticList,
                                  .Skills = {{"CatusMenBigProjectileAction", CatusMenBigProjectileAction},
                                             {"CatusMenMultiDashProjectileAction", CatusMenMultiDashProjectileAction},
                                             {"CatusMenSplitObjectAction", CatusMenSplitObjectAction},
                                             {"CatusMenSummonAction", CatusMenSummonAction}}};

// The cactus men of the dungeon call nobody in and rest only 1.2 s.
extern const BossRow DungeonCatusMenBoss{
    .Name = "Dungeon_Boss_CatusMen",
    .AIType = MonsterAIType::Dungeon_Boss_CatusMenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"CatusMenBigProjectileAction", CatusMenBigProjectileAction},
               {"CatusMenMultiDashProjectileAction", CatusMenMultiDashProjectileAction},
               {"CatusMenSplitObjectAction", CatusMenSplitObjectAction}}};

}  // namespace Vexel
