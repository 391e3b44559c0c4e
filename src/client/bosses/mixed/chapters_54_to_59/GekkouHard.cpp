// The hard Gekkou of the mixed-era chapters: his fan of slashes, two fans of bursting fireballs, eight stones that
// land in rings of thorns, three dashes across the arena that leave bombs to both sides before a last dash onto the
// hero, and a second of black slashes thrown about the hero's way.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow EraMixGekkouBoss;

namespace {

// Eight stones warned 6 s, each landing in six thorns.
constexpr int StoneCount = 8;
constexpr float StoneWarning = 6;

void EraMix_BossGekkouSectorProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixGekkouBoss, "EraMix_BossGekkouSectorProjectileAction");
}

// A fan at the attack clip's hit and another at the finish clip's, each aimed anew.
void EraMix_Boss_GekkouHardSectorReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 80};
    static constexpr float ReflectionObjectDamageCoefficient = 1, SplitedObjectDamageCoefficient = 0.2f;
    static constexpr Splitting Fireball{.Radius = 1,
                                        .Speed = 12,
                                        .RotateSpeed = 0,
                                        .LifeTime = 8,
                                        .Bounces = true,
                                        .Shards = {.Amount = 8,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 0.1f,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 120,
                                                   .RemovableBySpinBlade = true,
                                                   .Body = "Stages/Projectiles/FireBallSmall_Radius0_5"},
                                        .Body = "Stages/Projectiles/FireBall_Radius1"};
    skill.Play("attack01_03_ready");
    const Span attack = skill.Play("attack01");
    const Span finish = skill.Play("attack03_finish");
    for (const float moment : {attack.Hit(), finish.Hit()})
        skill.After(moment, [](Cast& cast) {
            const Vec2 from = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Fireball, from, direction, cast.SpecialAttack() * ReflectionObjectDamageCoefficient,
                     cast.SpecialAttack() * SplitedObjectDamageCoefficient);
        });
}

void EraMix_Boss_GekkouHardRandomDropStoneAction(BossSkill& skill) {
    const Span ready = skill.Play("attack03_finish");
    skill.Play("attack02_finish");
    skill.After(ready.End, [positions = DropPositions(skill.Present(), StoneCount, ThornStone.Radius)](Cast& cast) {
        for (const Vec2 at : positions)
            DropThornRock(cast, at, StoneWarning, ThornStone);
    });
}

// A pair of bombs, one to each side, on the first moving frame of each dash and every half second of it.
void EraMix_Boss_GekkouHardOutsideDashProjectileAction(BossSkill& skill) {
    static constexpr float BombDamageCoefficient = 0.5f, BombThrowingDistance = 3;
    static constexpr Lobbed Bomb{.Type = AreaEffectType::DynamiteAreaEffectObject, .AttackRadius = 2, .Wait = 5};
    DashAcrossThenOntoHero(skill, {.Ready = "attack04_ready",
                                   .Out = "attack04_out",
                                   .Dash = "attack03_dash",
                                   .Finish = "attack03_finish",
                                   .Shot = [](Cast& cast, Vec2 way) {
                                       const Vec2 from = cast.Center();
                                       for (const float turn : {90.0f, -90.0f})
                                           Throw(cast, Bomb, from, from + way.Rotated(turn) * BombThrowingDistance,
                                                 cast.RangeAttack() * BombDamageCoefficient);
                                   }});
}

// Each slash aims anew at the hero and turns by up to 45 degrees either way; those due after the skill never come.
void EraMix_Boss_GekkouHardDirectedMultipleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 10;
    static constexpr float FireInterval = 0.1f, ProjectileDamageCoefficient = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack01_03_ready");
    const Span attack = skill.Play("attack01");
    skill.Every({.First = attack.Hit(),
                 .Duration = std::min(FireInterval * FireCount, attack.End - attack.Hit()),
                 .Period = FireInterval},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    Fire(cast, Slash, from, Jitter(cast.AimFrom(from), 45, cast.Dice()),
                         cast.RangeAttack() * ProjectileDamageCoefficient);
                });
}

}  // namespace

extern const BossRow EraMixGekkouHardBoss{
    .Name = "EraMix_Boss_GekkouHard",
    .AIType = MonsterAIType::EraMix_Boss_GekkouHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.3f,
    .Skills = {{"EraMix_BossGekkouSectorProjectileAction", EraMix_BossGekkouSectorProjectileAction},
               {"EraMix_Boss_GekkouHardSectorReflectionSplitObjectAction",
                EraMix_Boss_GekkouHardSectorReflectionSplitObjectAction},
               {"EraMix_Boss_GekkouHardRandomDropStoneAction", EraMix_Boss_GekkouHardRandomDropStoneAction},
               {"EraMix_Boss_GekkouHardOutsideDashProjectileAction", EraMix_Boss_GekkouHardOutsideDashProjectileAction},
               {"EraMix_Boss_GekkouHardDirectedMultipleProjectileAction",
                EraMix_Boss_GekkouHardDirectedMultipleProjectileAction}}};

}  // namespace Vexel
