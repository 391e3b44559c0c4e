// Fengsha of the mixed eras: a short dash that ends in one great slash along its way, his two strikes ringed with
// slashes, and four great slashes in a cross, each bursting into six.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr Splitting GreatSlash(float speed, float aliveDistance, float shardSpeed) {
    return {.Radius = 2.5f,
            .Speed = speed,
            .Bounces = false,
            .AliveDistance = aliveDistance,
            .Shards = {.Amount = 6,
                       .Radius = 1,
                       .Speed = shardSpeed,
                       .Acceleration = 1,
                       .KnockBack = 0.1f,
                       .AliveDistance = 100,
                       .RemovableBySpinBlade = true,
                       .Body = "Stages/Projectiles/BlackSlash_Radius1"},
            .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
}

// Up, left, down and right, each from 2.5 units out; unhindered they burst 21 units on.
void EraMixFengshaCrossSplitObjectAction(BossSkill& skill) {
    static constexpr int FireAmount = 4;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.2f,
                           SplitProjectileRadius = 2.5f;
    static constexpr Splitting Slash = GreatSlash(7, 21, 14);
    skill.Play("attack_ready");
    const Span attack = skill.Play("attack2");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = FireAmount}))
            Fire(cast, Slash, centre + direction * SplitProjectileRadius, direction,
                 cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The slash leaves along the dash, wherever the hero has gone meanwhile.
void EraMixFengshaDashSlashAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.3f, DashSpeed = 20, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Slash = GreatSlash(10, 20, 15);
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack_ready",
                                     .Move = "dash",
                                     .Landing = "",
                                     .WarnsAtFirstFrame = true});
    const Span attack = skill.Play("attack");
    skill.After(attack.Hit(), [way = run.Direction](Cast& cast) {
        Fire(cast, Slash, cast.Center(), *way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow EraMixFengshaBoss{
    .Name = "EraMix_Fengsha",
    .AIType = MonsterAIType::EraMix_Boss_FengshaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixFengshaDashSlashAction", EraMixFengshaDashSlashAction},
               {"FengshaAreaEffectProjectileAction", FengshaAreaEffectProjectileAction},
               {"EraMixFengshaCrossSplitObjectAction", EraMixFengshaCrossSplitObjectAction}}};

}  // namespace Vexel
