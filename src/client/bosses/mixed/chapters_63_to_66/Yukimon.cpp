// Yukimon of the mixed-era chapters: one huge slow slash that passes through everything for 100 units, three great
// shurikens that split into bouncing ones at the arena's edge, and a combination of three strokes on the spot, a cut
// round him with the first, each stroke sending a slash that bursts into six.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

constexpr const char* ReadyAnimationName = "attack01_02_ready";

// At the throw's hit, from his centre at the hero's feet; it hits everyone it meets once.
void EraMix_BossYukimonBigProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius4_0",
                                    .Radius = 4,
                                    .Speed = 4,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .HitChances = 999,
                                    .RemovableBySpinBlade = false};
    skill.Play(ReadyAnimationName);
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, Slash, cast.Center(), cast.AimFromCenter(), cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// −50, 0 and 50 degrees about the aim.
void EraMix_BossYukimonSplitReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 150};
    skill.Play(ReadyAnimationName);
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            CreateEraMixYukimonSplitToReflectionObject(
                cast.GetStage(), {.Owner = &cast.Owner(), .StartPosition = from, .Direction = direction});
    });
}

// The hero's side is taken as the skill begins and holds for all three strokes: with the hero on his left the slashes
// fly up and forward, down, and up and back; level with him counts as right. The cut of 6 round him comes with the
// first stroke and pushes nobody.
void EraMix_BossYukimonTripleProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackDamageRatio = 1, MeleeAttackRange = 6, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr Splitting Slash{.Radius = 3,
                                     .Speed = 5,
                                     .Bounces = false,
                                     .AliveDistance = 60,
                                     .Shards = {.Amount = 6,
                                                .Radius = 0.5f,
                                                .Speed = 12,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 50,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius0_5"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius3_0"};
    const auto fire = [](Cast& cast, Vec2 direction) {
        Fire(cast, Slash, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    };
    skill.Owner().StopMovement();
    const Span ready = skill.Play(ReadyAnimationName);
    const Span strokes[] = {skill.Play("attack01_a"), skill.Play("attack01_b"), skill.Play("attack01_c")};
    const Cast now = skill.Present();
    const bool isBodyLeft = now.TargetPos().X < now.Feet().X;
    ShowYukimonSlash(skill, "_attack01_eff", 1, ready.Length(), isBodyLeft);
    skill.After(skill.Start(), [warnFor = ready.Length()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, warnFor);
    });
    skill.After(strokes[0].Hit(), [fire, isBodyLeft](Cast& cast) {
        fire(cast, Vec2::Right.Rotated(isBodyLeft ? 135.0f : 45.0f));
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                      cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * MeleeAttackDamageRatio,
                                       .KnockBack = CombatSystem::KnockBackType::Direction,
                                       .KnockBackPivot = {},
                                       .KnockBackPower = 0});
    });
    skill.After(strokes[1].Hit(), [fire](Cast& cast) { fire(cast, Vec2::Down); });
    skill.After(strokes[2].Hit(),
                [fire, isBodyLeft](Cast& cast) { fire(cast, Vec2::Right.Rotated(isBodyLeft ? 45.0f : 135.0f)); });
}

}  // namespace

extern const BossRow EraMixYukimonBoss{
    .Name = "EraMix_Yukimon",
    .AIType = MonsterAIType::EraMix_BossYukimonAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossYukimonBigProjectileAction", EraMix_BossYukimonBigProjectileAction},
               {"EraMix_BossYukimonTripleProjectileAction", EraMix_BossYukimonTripleProjectileAction},
               {"EraMix_BossYukimonSplitReflectionObjectAction", EraMix_BossYukimonSplitReflectionObjectAction}}};

}  // namespace Vexel
