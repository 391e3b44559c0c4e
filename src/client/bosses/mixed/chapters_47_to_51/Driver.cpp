// The driver of the mixed eras: a stream of coins across the arena for 11 s, three bouncing handles that come home,
// three bouncing wheels that burst into wrenches, and his dash and fan of wrenches.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Builds three of the driver's attacks and the row that offers them along with a fourth defined
// elsewhere. An attack function first lays its clips end to end on the skill's timeline, then
// hangs its shots on moments taken from the returned spans, so nothing is fired while the function
// itself runs. The callbacks read the hero's place, the boss's centre and his attack power when
// their moment comes. The throw of handles and the fan of wheels share the four clips named here,
// so changing one of these names alters both.
constexpr const char* ReadyClip = "skill01_02_03_ready";
constexpr const char* WaitClip = "skill01_02_03_ready_idle";
constexpr const char* AttackClip = "skill01_02_03_attack";
constexpr const char* EndClip = "skill01_02_03end";

// The stream starts as the three casting loops end, not within them, and outlasts the skill.
void EraMixDriverDiagonalProjecilesAction(BossSkill& skill) {
    static constexpr int AttackAnimationRepeatCount = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.Play("SummonExecutionBegin");
    // One span covers all three loops, and the stream hangs on its end, so a higher repeat count
    // also delays the first coin.
    const Span cast = skill.LoopTimes("SummonExecutionRepeat", AttackAnimationRepeatCount);
    skill.Play("SummonExecutionEnd");
    // The damage is worked out once, as the stream is created, and handed over as a finished
    // number. The parameter is called now because cast already names the span outside.
    skill.After(cast.End, [](Cast& now) {
        CreateDiagonalProjectileCreateObject(now.GetStage(),
                                             {.Owner = &now.Owner(),
                                              .FireCount = 80,
                                              .FireDuration = 11,
                                              .HorizontalWidth = 15,
                                              .FireLineCount = 9,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/MoneyRadius0_6",
                                              .BaseDamage = now.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.6f,
                                              .AliveDistance = 100,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// A handle at the hit of each of the three throws, each at where the hero then stands; six bounces and it comes home.
void EraMixDriverReflectionBommerangAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    // Static, as are the other constants used in the callbacks, so a lambda that captures nothing
    // can still use it after this function has returned.
    static constexpr HomingBoomerang Handle{.Radius = 1,
                                            .Speed = 10,
                                            .RotateSpeed = 720,
                                            .ReflectionCount = 6,
                                            .AttackPeriod = 0.25f,
                                            .Body = "Stages/Projectiles/HandleRadius0_75"};
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    // The spans are kept so that each throw's own hit can be looked up once the end clip is laid.
    // After takes a moment on the timeline, so adding the callbacks after the last Play does not
    // move them.
    std::vector<Span> throws;
    for (int k = 0; k < FireCount; ++k)
        throws.push_back(skill.Play(AttackClip));
    skill.Play(EndClip);
    for (const Span& attack : throws)
        skill.After(attack.Hit(), [](Cast& cast) {
            const Vec2 from = cast.Center();
            Throw(cast, Handle, from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
        });
}

// Three at -40, 0 and 40 degrees; a wheel bursts into eight after 3 s or at its first hit.
void EraMixDriverReflectionSplitObjectAction(BossSkill& skill) {
    // The step is the sector divided by the count: 120 / 3 = 40 degrees, with the outer wheels 20
    // degrees inside the sector's edges. A count of 4 would give -45, -15, 15 and 45, with none
    // straight at the hero.
    static constexpr FanShape Fan{.Count = 3, .Sector = 120};
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    // Bounces is left at its default, unlike the discs and stones that set it to false and burst
    // by distance; here LifeTime sets the limit. At speed 8 for 3 s a wheel covers about 24 units,
    // bounces included.
    static constexpr Splitting Wheel{.Radius = 1.1f,
                                     .Speed = 8,
                                     .RotateSpeed = 720,
                                     .LifeTime = 3,
                                     .Shards = {.Amount = 8,
                                                .Radius = 0.3f,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/WrenchProjectileRadius0_3"},
                                     .Body = "Stages/Projectiles/WheelRadius1_1"};
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.Play(AttackClip);
    skill.Play(EndClip);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        // The first damage is the wheel's and the second its wrenches'; both coefficients are 1,
        // so one wrench hurts as much as the wheel.
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Wheel, from, direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

// A const at namespace scope is private to its source file unless marked extern, and the functions
// above sit in an unnamed namespace, so other code reaches them through this row.
extern const BossRow EraMixDriverBoss{
    .Name = "EraMix_Driver",
    .AIType = MonsterAIType::EraMix_Boss_DriverAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixDriverReflectionBommerangAction", EraMixDriverReflectionBommerangAction},
               {"EraMixDriverDiagonalProjecilesAction", EraMixDriverDiagonalProjecilesAction},
               {"EraMixDriverReflectionSplitObjectAction", EraMixDriverReflectionSplitObjectAction},
               {"DriverDashSectorProjectileAction", DriverDashSectorProjectileAction}}};

}  // namespace Vexel
