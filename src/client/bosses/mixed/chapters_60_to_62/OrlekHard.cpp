// The hard Orlek of the mixed-era chapters: a dash and a fan of eight bursting fireballs, three fans of bouncing
// cannonballs from his gun, and three waves of explosions down four of five lanes of the arena, the safe lane moving
// by one or two lanes from wave to wave.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"

namespace Vexel {
namespace {

// The fan starts S / 2 clockwise of the aim and stops a step short of S / 2 the other way.
void EraMix_Boss_OrlekHardDashSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 15, SPLIT_OBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITED_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 8, .Sector = 90};
    static constexpr Splitting Fireball{.Type = AreaEffectType::ZaydunSplitObject,
                                        .Radius = 1,
                                        .Speed = 10,
                                        .Bounces = false,
                                        .AliveDistance = 30,
                                        .Shards = {.Amount = 10,
                                                   .Radius = 0.5f,
                                                   .Speed = 10,
                                                   .Acceleration = 0,
                                                   .KnockBack = 0,
                                                   .AliveDistance = 50,
                                                   .RemovableBySpinBlade = false}};
    const Span run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : LopsidedFan(cast.AimFrom(from), Fan))
            Fire(cast, Fireball, from, direction, cast.SpecialAttack() * SPLIT_OBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITED_OBJECT_DAMAGE_COEFFICIENT);
    });
}

void EraMix_Boss_OrlekHardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr Reflecting Cannonball{.Type = AreaEffectType::OrlekReflectionObject,
                                           .Radius = 0.85f,
                                           .Speed = 9,
                                           .LifeTime = 7,
                                           .KnockBack = 0,
                                           .RotateSpeed = 720};
    const Span attack = SingleExecution(skill, FIRE_COUNT);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 muzzle = cast.Bone("fire");
        for (const Vec2 direction : LopsidedFan(cast.AimFrom(muzzle), Fan))
            Fire(cast, Cannonball, muzzle, direction, cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT);
    });
}

// Four of five lanes 2 units in from the sides light up for half a second, and a column of explosions goes off down
// each 3 s later; the safe lanes are drawn as the skill begins, and the waves come a second apart once the waiting
// pose is in.
void EraMix_Boss_OrlekHardVerticalGridAreaEffectAction(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionEnd");
    VerticalGridOfExplosions(
        skill, {.Ready = "SummonExecutionBegin", .Repeat = "SummonExecutionRepeat", .End = "SummonExecutionEnd"});
}

}  // namespace

extern const BossRow EraMixOrlekHardBoss{
    .Name = "EraMix_Boss_OrlekHard",
    .AIType = MonsterAIType::EraMix_Boss_OrlekHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMix_Boss_OrlekHardDashSectorSplitObjectAction", EraMix_Boss_OrlekHardDashSectorSplitObjectAction},
        {"EraMix_Boss_OrlekHardSectorReflectionObjectAction", EraMix_Boss_OrlekHardSectorReflectionObjectAction},
        {"EraMix_Boss_OrlekHardVerticalGridAreaEffectAction", EraMix_Boss_OrlekHardVerticalGridAreaEffectAction}}};

}  // namespace Vexel
