// The pirate captain: a dash that throws big bouncing vines out to both sides, two fans of homing thorns, twenty-five
// ice rocks one after another round the hero, two bosuns called in beside him and a long rain of carrots up across
// the arena. His hard twin runs faster, rains more, fires six lopsided fans from his gun and calls three elites.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A vine out of each side of the run at its start and every 0.5 s up to its end.
void DashThrowingVines(BossSkill& skill, float speed, bool warned, float knockBack) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1.5f, ProjectileFireDelay = 0.5f;
    const Reflecting vine{.Type = AreaEffectType::PirateCaptainReflectionObject,
                          .Radius = 1.5f,
                          .Speed = 8,
                          .LifeTime = 13,
                          .KnockBack = knockBack,
                          .RotateSpeed = 720};
    const DashSpan run = Dash(skill, {.Speed = speed, .Duration = DashDuration, .Warned = warned});
    OffsetLoop(skill, run.Start, {.Period = ProjectileFireDelay, .Duration = DashDuration},
               [vine, way = run.Direction](Cast& cast, int) {
                   for (const Vec2 side : Sides(*way))
                       Fire(cast, vine, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
               });
}

void PirateCaptainProjectileDashAction(BossSkill& skill) {
    DashThrowingVines(skill, 12, true, 0.1f);
}

void Spaceship_Boss_PirateCaptainHardProjectileDashAction(BossSkill& skill) {
    DashThrowingVines(skill, 18, false, 0);
}

// Two fans of three over 165 from his centre, at the hits of two attack loops.
void PirateCaptainSectorHomingProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 165};
    static constexpr Homing Thorn{.Body = "Stages/Projectiles/PlantThornRadius0_25",
                                  .Radius = 0.25f,
                                  .Speed = 12,
                                  .HomingPower = 2,
                                  .LifeTime = 10,
                                  .HitChances = 1};
    const Span attack =
        RepeatedStrikes(skill, {"skill02_ready", "skill02_idle", "skill02_attack", "skill02_end"}, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()), Fan))
            Fire(cast, Thorn, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void PirateCaptainRandomMultipleAreaEffectAction(BossSkill& skill) {
    static constexpr float AttackDelay = 0.15f;
    RockStream(skill, {"skill03_ready", "", "skill03_attack", "skill03_end"},
               {.Amount = 25, .Radius = 2.5f, .Reach = 12, .Warning = 3, .DamageCoefficient = 1}, AttackDelay);
}

void Spaceship_Boss_PirateCaptainHardRandomMultipleAreaEffectAction(BossSkill& skill) {
    static constexpr float ATTACK_DELAY = 0.15f;
    RockStream(skill, {"skill03_ready", "", "skill03_attack", "skill03_end"},
               {.Amount = 30, .Radius = 2.5f, .Reach = 12, .Warning = 2, .DamageCoefficient = 1}, ATTACK_DELAY);
}

constexpr SummonRecord Bosun{.Type = CharacterType::Spaceship_EliteBosun,
                             .HpWeight = 1300,
                             .AttackPowerWeight = 360,
                             .MarkerRadius = 2,
                             .AppearTime = 0.2f,
                             .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                             .SmokeScale = 2};

// A bosun 5 units to each side, or above or below him where a side lies outside the arena.
void PirateCaptainSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    SummonBeside(skill, Bosun, SummonAnimationDuration, Skill04Summon);
}

void Spaceship_Boss_PirateCaptainHardSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 3;
    SummonRecord elite = Bosun;
    elite.MarkerRadius = 0;
    elite.Smoke = "Stages/ETCEffects/SummonSmokeChapter3";
    elite.SmokeScale = 1.5f;
    SummonElitesAtRandomPoints(skill, Skill04Summon, elite, SUMMON_AMOUNT);
}

// Ninety carrots over 11 s along twelve lanes 14 wide; the attack is held for half a second, and the rain starts
// halfway through it.
void PirateCaptainDiagonalMultipleProjectileAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.5f;
    skill.Play("skill03_ready");
    const Span attack = skill.Loop("skill03_attack", AttackAnimationDuration);
    skill.Play("skill03_end");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        RainCarrots(cast, {.FireCount = 90, .FireDuration = 11, .HorizontalWidth = 14, .FireLineCount = 12});
    });
}

// Six fans of ten bullets from −60° to +48° about the aim, one at each attack loop's hit, from the gun.
void Spaceshipt_Boss_PirateCaptainHardSectorProjectileAction(BossSkill& skill) {
    static constexpr int PROJECTILE_FIRE_COUNT = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 10, .Sector = 120};
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                     .Radius = 0.2f,
                                     .Speed = 12,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    const Span attack = RepeatedStrikes(skill, {"skill02_ready", "skill02_idle", "skill02_attack", "skill02_end"},
                                        PROJECTILE_FIRE_COUNT);
    skill.AtEachHit(attack, [&skill](Cast& cast, int) {
        const Vec2 gun = cast.Bone("w_r2");
        const Vec2 aim = cast.AimFrom(gun);
        skill.Face(aim);
        for (const Vec2 direction : LopsidedFan(aim, Fan))
            Fire(cast, Bullet, gun, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow PirateCaptainBoss{
    .Name = "Spaceship_PirateCaptain",
    .AIType = MonsterAIType::Spaceship_PirateCaptainAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"PirateCaptainProjectileDashAction", PirateCaptainProjectileDashAction},
               {"PirateCaptainSectorHomingProjectileAction", PirateCaptainSectorHomingProjectileAction},
               {"PirateCaptainRandomMultipleAreaEffectAction", PirateCaptainRandomMultipleAreaEffectAction},
               {"PirateCaptainSummonAction", PirateCaptainSummonAction},
               {"PirateCaptainDiagonalMultipleProjectileAction", PirateCaptainDiagonalMultipleProjectileAction}}};

extern const BossRow PirateCaptainHardBoss{
    .Name = "Spaceship_Boss_PirateCaptainHard",
    .AIType = MonsterAIType::Spaceship_Boss_PirateCaptainHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"PirateCaptainDiagonalMultipleProjectileAction", PirateCaptainDiagonalMultipleProjectileAction},
        {"Spaceship_Boss_PirateCaptainHardProjectileDashAction", Spaceship_Boss_PirateCaptainHardProjectileDashAction},
        {"Spaceship_Boss_PirateCaptainHardRandomMultipleAreaEffectAction",
         Spaceship_Boss_PirateCaptainHardRandomMultipleAreaEffectAction},
        {"Spaceshipt_Boss_PirateCaptainHardSectorProjectileAction",
         Spaceshipt_Boss_PirateCaptainHardSectorProjectileAction},
        {"Spaceship_Boss_PirateCaptainHardSummonAction", Spaceship_Boss_PirateCaptainHardSummonAction}}};

// The captain of the dungeon calls nobody in and rests less between the same skills.
extern const BossRow DungeonPirateCaptainBoss{
    .Name = "Dungeon_Boss_PirateCaptain",
    .AIType = MonsterAIType::Dungeon_Boss_PirateCaptainAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.8f,
    .Skills = {{"PirateCaptainProjectileDashAction", PirateCaptainProjectileDashAction},
               {"PirateCaptainSectorHomingProjectileAction", PirateCaptainSectorHomingProjectileAction},
               {"PirateCaptainRandomMultipleAreaEffectAction", PirateCaptainRandomMultipleAreaEffectAction},
               {"PirateCaptainDiagonalMultipleProjectileAction", PirateCaptainDiagonalMultipleProjectileAction}}};

}  // namespace Vexel
