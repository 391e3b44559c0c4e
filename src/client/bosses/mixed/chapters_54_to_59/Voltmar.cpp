// Voltmar of the mixed-era chapters: his old dash that sheds rings of lightning balls, rings of sixteen red balls that
// rise about him and close in on the hero, a great bouncing ball that sends six rays of lightning out from itself
// every two seconds of its life, and a shielded elite called in.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/Trails.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow VoltmarBoss;

namespace {

void VoltmarDashCircleProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, VoltmarBoss, "VoltmarDashCircleProjectileAction");
}

// Every ball of a ring aims from its own point at where the hero is as the ring rises. The rings are timed from the
// hit, so a hit later than the close leaves the last ring still to come as the skill ends, and it is lost.
void EraMix_Boss_VoltmarCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, CircleFireAmount = 16;
    static constexpr float FireInterval = 0.4f, CircleRadius = 5, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Loop("PeriodicExecutionRepeat", FireInterval * FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Every({.First = attack.Hit(),
                 .Duration = FireInterval * FireCount,
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 centre = cast.Center();
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
                        const Vec2 from = centre + direction * CircleRadius;
                        Fire(cast, Ball, from, cast.AimFrom(from), cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                    }
                });
}

// Every 2 s of its life the ball sends out six rays of lightning, six strikes a ray.
void EraMix_Boss_VoltmarFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 14,
                           CreateCircleLightningInterval = 2;
    static constexpr int CircleFireAmount = 6, CreateLightningAmount = 6;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                           .Radius = 1.5f,
                                           .Speed = 6,
                                           .RotateSpeed = 0,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .HitChances = 999};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& ball = Fire(cast, Ball, from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        // The ball is not its thrower's: it goes on raying out once he has fallen.
        RideEveryRemembering(
            cast, ball,
            {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CreateCircleLightningInterval},
            CreatLightningCircleShape(CircleFireAmount, CreateLightningAmount));
    });
}

void EraMix_Boss_VoltmarSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 1;
    static const SummonRecord Elite{.Type = CharacterType::EraMix_EliteGuy2,
                                    .HpWeight = 7560,
                                    .AttackPowerWeight = 763.75f,
                                    .Strategy = MonsterAIType::ShieldEliteSummonAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Elite, points, warnFor);
    });
    skill.After(end.Start, [points, arrival = end.Length()](Cast& cast) { Summon(cast, Elite, points, arrival); });
}

}  // namespace

extern const BossRow EraMixVoltmarBoss{
    .Name = "EraMix_Boss_Voltmar",
    .AIType = MonsterAIType::EraMix_Boss_VoltmarAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"VoltmarDashCircleProjectileAction", VoltmarDashCircleProjectileAction},
               {"EraMix_Boss_VoltmarCircleProjectileAction", EraMix_Boss_VoltmarCircleProjectileAction},
               {"EraMix_Boss_VoltmarFollowUpAttackReflectionObjectAction",
                EraMix_Boss_VoltmarFollowUpAttackReflectionObjectAction},
               {"EraMix_Boss_VoltmarSummonAction", EraMix_Boss_VoltmarSummonAction}}};

// The hard Voltmar of the dungeon: the mixed-era skills but the summon, with a shorter rest.
extern const BossRow DungeonVoltmarHardBoss{
    .Name = "Dungeon_Boss_VoltmarHard",
    .AIType = MonsterAIType::Dungeon_Boss_VoltmarHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixVoltmarBoss.Skills[0], EraMixVoltmarBoss.Skills[1], EraMixVoltmarBoss.Skills[2]}};

}  // namespace Vexel
