// The weightlifting giant: eight red discs flung in random ways on the beats of his lift, four bouncing discs along
// the diagonals, and an overseer called in somewhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One disc from his centre at each of "hit1" to "hit8" of the lift, in a way drawn from all round at its moment.
void WeightliftingGiantRandomDirectionProjectileFireAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Disc{.Body = "Stages/Projectiles/FitnessDiscRedRadius0_75",
                                   .Radius = 0.75f,
                                   .Speed = 15,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.Play("skill01_attack");
    skill.Play("skill01_end");
    for (const char* beat : {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "hit7", "hit8"})
        skill.After(attack.Event(beat), [](Cast& cast) {
            Fire(cast, Disc, cast.Center(), Vec2{0, 1}.Rotated(cast.Dice().Range(0.0f, 360.0f)),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// Up-right, up-left, down-left and down-right, 0.1 s apart from the attack's hit, whatever the hero does.
void WeightliftingGiantReflectionObjectAction(BossSkill& skill) {
    static constexpr int ProjectileCreateCount = 4;
    static constexpr float ProjectileCreateDelay = 0.1f, DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Disc{.Type = AreaEffectType::WeightliftingGiantReflectionObject,
                                     .Radius = 1,
                                     .Speed = 5,
                                     .LifeTime = 12,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.Times(
        {.First = attack.Hit(), .Count = ProjectileCreateCount, .Period = ProjectileCreateDelay, .Strict = true},
        [](Cast& cast, int j) {
            const Vec2 way = Vec2{1, 0}.Rotated(45 + 90 * static_cast<float>(j));
            Fire(cast, Disc, cast.Center(), way, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

void WeightliftingGiantSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 1;
    CallInAcrossTheArena(skill,
                         {.Type = CharacterType::Modern_EliteSupervision,
                          .HpWeight = 706.55f,
                          .AttackPowerWeight = 183.99f,
                          .Strategy = MonsterAIType::ShieldEliteSummonAI},
                         SummonAmount);
}

}  // namespace

extern const BossRow WeightliftingGiantBoss{
    .Name = "Modern_Boss_WeightliftingGiant",
    .AIType = MonsterAIType::Modern_WeightliftingGiantAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"WeightliftingGiantRandomDirectionProjectileFireAction",
                WeightliftingGiantRandomDirectionProjectileFireAction},
               {"WeightliftingGiantReflectionObjectAction", WeightliftingGiantReflectionObjectAction},
               {"WeightliftingGiantSummonAction", WeightliftingGiantSummonAction}}};

}  // namespace Vexel
