// Captain Love: six explosions in a ring round him, two charges that shed bouncing hearts to both sides, three fans
// of spinning bouncers from his eye, and a pigeon-eyed gunner called in who goes straight for the hero.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

// The first straight above his middle, then counter-clockwise every 60 degrees, each warned for a second.
void CaptainLoveCircleAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectCreateDistance = 6;
    static constexpr int AreaEffectAmount = 6;
    static constexpr Blast Explosion{.Radius = 2.5f, .Warning = 1};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 way : Ring({.Count = AreaEffectAmount}))
            Strike(cast, Explosion, cast.Center() + way * AreaEffectCreateDistance,
                   cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Each charge takes its aim as it starts to move and sheds a pair at its start and every half second, the last as it
// ends: four pairs a charge, the left one of each first.
void CaptainLoveDashAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1.5f, DashSpeed = 15, ProjectileFireDelay = 0.5f;
    static constexpr int DashCount = 2;
    static constexpr Reflecting Heart{.Type = AreaEffectType::CaptainLoveDashReflectionObject,
                                      .Radius = 0.7f,
                                      .Speed = 15,
                                      .LifeTime = 6,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 0,
                                      .PictureRadius = 0.5f};
    for (int i = 0; i < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Landing = "DashEnd_3",
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = ProjectileFireDelay,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        const Rect walls = cast.Arena();
                        for (const Vec2 side : Sides(direction))
                            Fire(cast, Heart, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT, walls);
                    }});
}

}  // namespace

// A fan of seven at the hit of each of three attack loops, from the eye at the hero's feet as they are then.
void CaptainLoveSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 3;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Reflecting Bouncer{.Type = AreaEffectType::CaptainLoveSectorReflectionObject,
                                        .Radius = 0.5f,
                                        .Speed = 8,
                                        .LifeTime = 9,
                                        .KnockBack = 0.1f,
                                        .RotateSpeed = 720};
    skill.AtEachHit(SingleExecution(skill, FireCount), [](Cast& cast, int) {
        const Vec2 firePos = cast.Bone("Laser_eye_attack02");
        const Rect walls = cast.Arena();
        for (const Vec2 direction : CentredFan(cast.AimFrom(firePos), Fan))
            Fire(cast, Bouncer, firePos, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT, walls);
    });
}

namespace {

// One gunner, who comes already fighting the hero the call was aimed at.
void CaptainLoveSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_PigeonEye,
                         .Count = 1,
                         .HpWeight = 1900,
                         .AttackPowerWeight = 520,
                         .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackAI,
                         .FightsTarget = true,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow CaptainLoveBoss{
    .Name = "CaptainLove",
    .AIType = MonsterAIType::EarthGuardian_CaptainLoveAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"CaptainLoveDashAction", CaptainLoveDashAction},
               {"CaptainLoveSummonAction", CaptainLoveSummonAction},
               {"CaptainLoveSectorProjectileAction", CaptainLoveSectorProjectileAction},
               {"CaptainLoveCircleAreaEffectAction", CaptainLoveCircleAreaEffectAction}}};

// The dungeon's Captain Love calls nobody in and rests only 1.2 s.
extern const BossRow DungeonCaptainLoveBoss{
    .Name = "Dungeon_Boss_CaptainLove",
    .AIType = MonsterAIType::Dungeon_Boss_CaptainLoveAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"CaptainLoveDashAction", CaptainLoveDashAction},
               {"CaptainLoveSectorProjectileAction", CaptainLoveSectorProjectileAction},
               {"CaptainLoveCircleAreaEffectAction", CaptainLoveCircleAreaEffectAction}}};

}  // namespace Vexel
