// Gekkou of the mixed eras: ten tentacles out of the ground, a second-long storm of slashes in every direction, eight
// fans of seven slashes in quick succession, two fans of bouncing fireballs that burst into rings, and his dashes
// through the arena from outside it.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EraMix_BossGekkouRandomAreaEffectObjectAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.2f, AreaEffectDamageRatio = 1, AreaEffectRadius = 3,
                           IndicatorDuration = 1, Delay = 0;
    static constexpr int AreaEffectAmount = 10;
    const Span ready = skill.Play("attack02_ready");
    skill.Loop("attack02_idle", AttackAnimationDuration);
    skill.Play("attack02_finish");
    const Cast now = skill.Present();
    const std::vector<Vec2> hitPositions = DropPositions(now, AreaEffectAmount, AreaEffectRadius);
    skill.After(ready.End + AttackAnimationDuration * 0.5f, [hitPositions](Cast& cast) {
        RaiseTentacles(cast, hitPositions,
                       {.Radius = AreaEffectRadius, .Delay = Delay, .IndicatorDuration = IndicatorDuration},
                       cast.SpecialAttack() * AreaEffectDamageRatio);
    });
}

// Fifty or fifty-one slashes over a second from the hit, each turned a random whole turn from the aim; those past the
// attack clip's end are lost.
void EraMix_BossGekkouRandomDirectionProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 50;
    static constexpr float FireInterval = 0.02f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                                    .Radius = 1,
                                    .Speed = 18,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack01_03_ready");
    const Span attack = skill.Play("attack01");
    skill.Every({.First = attack.Hit(),
                 .Duration = FireInterval * FireCount,
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 direction = cast.AimFromCenter().Rotated(cast.Dice().Range(0.0f, 360.0f));
                    Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Fans of seven every 0.05 s from the hit for 0.35 s, each aimed anew; those past the attack clip's end are lost.
void EraMix_BossGekkouSectorProjectileAction(BossSkill& skill) {
    static constexpr int SectorFireCount = 7;
    static constexpr float SectorFireInterval = 0.05f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 120};
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 6,
                                    .Acceleration = 3,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 40,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack01_03_ready");
    const Span attack = skill.Play("attack01");
    skill.Every({.First = attack.Hit(),
                 .Duration = SectorFireInterval * SectorFireCount,
                 .Period = SectorFireInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                        Fire(cast, Slash, from, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Two fans of five fireballs half a second apart, each aimed anew; a fireball bounces until its first hit or 8 s,
// then bursts into eight. The skill ends with the attack clip, so the second fan is lost when that clip ends less
// than half a second after its hit.
void EraMix_BossGekkouSectorReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1,
                           SectorFireDelay = 0.5f;
    static constexpr FanShape Fan{.Count = 5, .Sector = 80};
    static constexpr Splitting Fireball{.Type = AreaEffectType::ReflectionSplitObject,
                                        .Radius = 1,
                                        .Speed = 12,
                                        .RotateSpeed = 0,
                                        .LifeTime = 8,
                                        .Shards = {.Amount = 8,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 0.1f,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 100,
                                                   .RemovableBySpinBlade = true,
                                                   .Body = "Stages/Projectiles/FireBallSmall_Radius0_5"},
                                        .Body = "Stages/Projectiles/FireBall_Radius1"};
    skill.Play("attack01_03_ready");
    const Span attack = skill.Play("attack03_finish");
    for (const float moment : {attack.Hit(), attack.Hit() + SectorFireDelay})
        skill.After(
            moment,
            [](Cast& cast) {
                const Vec2 from = cast.Center();
                for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                    Fire(cast, Fireball, from, direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                         cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
            },
            LateStep::Dropped);
}

}  // namespace

extern const BossRow EraMixGekkouBoss{
    .Name = "EraMix_Gekkou",
    .AIType = MonsterAIType::EraMix_BossGekkouAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMix_BossGekkouSectorProjectileAction", EraMix_BossGekkouSectorProjectileAction},
        {"EraMix_BossGekkouSectorReflectionSplitObjectAction", EraMix_BossGekkouSectorReflectionSplitObjectAction},
        {"EraMix_BossGekkouRandomAreaEffectObjectAction", EraMix_BossGekkouRandomAreaEffectObjectAction},
        {"DoGekkouOutsideDashAction", GekkouOutsideDashAction},
        {"EraMix_BossGekkouRandomDirectionProjectileAction", EraMix_BossGekkouRandomDirectionProjectileAction}}};

// Gekkou of the dungeon's hard vault: the same skills, a shorter rest.
extern const BossRow DungeonGekkouHardBoss{.Name = "Dungeon_Boss_GekkouHard",
                                           .AIType = MonsterAIType::Dungeon_Boss_GekkouHardAI,
                                           .Family = BossFamily::StaticList,
                                           .CoolTime = 1,
                                           .Skills = EraMixGekkouBoss.Skills};

}  // namespace Vexel
