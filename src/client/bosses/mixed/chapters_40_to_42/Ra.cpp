// Ra of the mixed-era chapters: a charge that ends in a fan of three bursting fire stones, quick rings of lava balls
// that turn a little clockwise each time, rings of sand closing in on where the hero stood, two Valkyries, and six
// lava balls that circle him for the rest of his life from the moment he first stands free.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The charge aims on its first frame, the fan as it ends.
void EraMixRaDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.5f, DashSpeed = 13;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Stone{.Type = AreaEffectType::SplitObject,
                                     .Radius = 1.5f,
                                     .Speed = 5,
                                     .Bounces = false,
                                     .AliveDistance = 15,
                                     .Shards = {.Amount = 8,
                                                .Radius = 0.5f,
                                                .Speed = 12,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/FireBallSmall_Radius0_5"},
                                     .Body = "Stages/Projectiles/BossRa_ProjectileRadius1_5"};
    const DashSpan dash = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(dash.End, [](Cast& cast) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            Fire(cast, Stone, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Up to six rings 0.1 s apart, the end of the run included, each turned 5 degrees clockwise from the last.
void EraMixRaMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 5, CircleFireAmount = 16;
    static constexpr float RotateAngle = -5, FireInterval = 0.1f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight LavaBall{.Body = "Stages/Projectiles/LavaBallRadius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 10,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 100,
                                       .RemovableBySpinBlade = false};
    const Span ready = skill.Play("_attack_2_ready");
    skill.Loop("_attack_2_loop", FireInterval * FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Every({.First = ready.End, .Duration = FireInterval * FireCount, .Period = FireInterval}, [](Cast& cast,
                                                                                                       int ring) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = RotateAngle * static_cast<float>(ring)}))
            Fire(cast, LavaBall, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// A ring at the hit of each loop, the first fixing the centre: 12, 8, 4 and then 0 units out, where all eight fields
// lie on the one spot. A centre at the very origin counts as not yet taken, and the next ring looks again. The loop's
// length sets the period, so a clip of no length lays nothing. The last ring falls a hit into the close, and is lost
// when the close is shorter.
void EraMixRaSandAreaEffectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8, AreaEffectCreateCount = 3;
    static constexpr float AreaEffectMinDistance = 0, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           IndicatorDuration = 1, AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 2;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    const Span loops = skill.LoopTimes("PeriodicExecutionRepeat", AreaEffectCreateCount);
    skill.Play("PeriodicExecutionEnd");
    const std::optional<float> period = skill.PositivePeriod(loops.Period, "\"PeriodicExecutionRepeat\"");
    if (!period)
        return;
    struct Rings {
        Vec2 Centre;
        float Distance = AreaEffectMinDistance + AreaEffectRadius * 2 * AreaEffectCreateCount;
    };
    auto rings = std::make_shared<Rings>();
    skill.Every({.First = ready.End + skill.MeasureHit("PeriodicExecutionRepeat"),
                 .Duration = *period * AreaEffectCreateCount,
                 .Period = *period,
                 .IfLate = LateStep::Dropped},
                [rings](Cast& cast, int) {
                    if (rings->Centre.SqrMagnitude() < 1e-10f)
                        rings->Centre = cast.TargetPos();
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        CreateSandAreaEffectObject(cast.GetStage(),
                                                   {.Owner = &cast.Owner(),
                                                    .Delay = 0,
                                                    .IndicatorDuration = IndicatorDuration,
                                                    .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                    .AttackPeriod = AreaEffectAttackPeriod,
                                                    .LifeTime = AreaEffectLifeTime,
                                                    .ObjectRadius = AreaEffectRadius,
                                                    .Position = rings->Centre + direction * rings->Distance});
                    rings->Distance -= AreaEffectRadius * 2;
                });
}

void EraMixRaSpinBladeAction(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/LavaBallRadius0_5", 4));
    });
}

void EraMixRaSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "_attack_2_ready", .Repeat = "_attack_2_loop", .End = "PeriodicExecutionEnd"},
                   .Type = CharacterType::EraMix_ValkyrieA,
                   .Amount = 2,
                   .HpWeight = 4200,
                   .AttackPowerWeight = 377.5f,
                   .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackAndSummonerAI});
}

const SkillDefinition SpinBlade{"EraMixRaSpinBladeAction", EraMixRaSpinBladeAction};

}  // namespace

extern const BossRow EraMixRaBoss{
    .Name = "EraMix_Ra",
    .AIType = MonsterAIType::EraMix_Boss_RaAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixRaDashSplitObjectAction", EraMixRaDashSplitObjectAction},
               {"EraMixRaMultiCircleProjectileAction", EraMixRaMultiCircleProjectileAction},
               {"EraMixRaSummonAction", EraMixRaSummonAction},
               {"EraMixRaSandAreaEffectAction", EraMixRaSandAreaEffectAction}},
    .Opening = &SpinBlade};

// The hard Ra of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonRaHardBoss{
    .Name = "Dungeon_Boss_RaHard",
    .AIType = MonsterAIType::Dungeon_Boss_RaHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.7f,
    .Skills = {EraMixRaBoss.Skills[0], EraMixRaBoss.Skills[1], EraMixRaBoss.Skills[3]},
    .Opening = &SpinBlade};

}  // namespace Vexel
