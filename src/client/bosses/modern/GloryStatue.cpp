// The glory statue: a short plain run, five pigeons that home on the hero one by one from random turns, two fans of
// three bouncing flames, and an overseer called in somewhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Despite its name it fires nothing: 0.6 s at 24 under the lane.
void GloryStatueDashProjectileAction(BossSkill& skill) {
    skill.Dash({.Speed = 24, .Duration = 0.6f, .WarnsAtFirstFrame = true});
}

// Two fans 25 degrees between flames, one at each hit of the attack looped twice, each aimed anew.
void GloryStatueSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr FanShape Fan{.Count = 3, .Sector = 75};
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Flame{.Type = AreaEffectType::GloryStatueReflectionObject,
                                      .Radius = 1,
                                      .Speed = 12,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.LoopTimes("skill03_attack", FireCount);
    skill.Play("skill03_end");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Flame, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void GloryStatueSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 1;
    CallInAcrossTheArena(skill,
                         {.Type = CharacterType::Modern_EliteSupervision,
                          .HpWeight = 1648.62f,
                          .AttackPowerWeight = 183.99f,
                          .Strategy = MonsterAIType::ShieldEliteSummonAI},
                         SummonAmount);
}

}  // namespace

// One pigeon at each hit of the attack, looped five times, each leaving up to 45 degrees off the hero at random.
void GloryStatueRandomHomingObjectAction(BossSkill& skill) {
    static constexpr int ProjectileCreateCount = 5;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, RandomAngle = 45;
    static constexpr Homing Pigeon{.Body = "Stages/Projectiles/PigeonRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 10,
                                   .HomingPower = 1.5f,
                                   .LifeTime = 8,
                                   .HitChances = 1};
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.LoopTimes("skill02_attack", ProjectileCreateCount);
    skill.Play("skill02_end");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const float turn = cast.Dice().Range(-RandomAngle, RandomAngle);
        Fire(cast, Pigeon, cast.Center(), cast.AimFromCenter().Rotated(turn),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

extern const BossRow GloryStatueBoss{
    .Name = "Modern_Boss_GloryStatue",
    .AIType = MonsterAIType::Modern_GloryStatueAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"GloryStatueDashProjectileAction", GloryStatueDashProjectileAction},
               {"GloryStatueRandomHomingObjectAction", GloryStatueRandomHomingObjectAction},
               {"GloryStatueSectorReflectionObjectAction", GloryStatueSectorReflectionObjectAction},
               {"GloryStatueSummonAction", GloryStatueSummonAction}}};

// The glory statue of the dungeon, which calls nobody and rests only 0.75 s.
extern const BossRow DungeonGloryStatueBoss{
    .Name = "Dungeon_Boss_GloryStatue",
    .AIType = MonsterAIType::Dungeon_Boss_GloryStatueAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"GloryStatueDashProjectileAction", GloryStatueDashProjectileAction},
               {"GloryStatueRandomHomingObjectAction", GloryStatueRandomHomingObjectAction},
               {"GloryStatueSectorReflectionObjectAction", GloryStatueSectorReflectionObjectAction}}};

}  // namespace Vexel
