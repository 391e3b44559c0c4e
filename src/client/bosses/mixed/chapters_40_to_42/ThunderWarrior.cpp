// The thunder warrior of the mixed-era chapters: a hammer that bounces about the arena for 12 s shedding rings of
// bolts, sixteen lightning strikes each answered by a small ring, his old charge, and six lightning balls that circle
// him for the rest of the fight from the moment he first stands free.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;

// The rings belong to the hammer or the strike that sheds them, so they go on once the warrior is gone.
void FireBoltRing(Stage& stage, const RememberedBoss& boss, const Straight& bolt, Vec2 at, int count) {
    for (const Vec2 direction : Ring({.Count = count}))
        Fire(stage, boss, bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
}

// The first ring comes with the throw and one every second after: twelve in all, as the one due at 12 s falls with
// the hammer's end.
void EraMixThunderWarriorFollowUpAttackObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, CircleFireInterval = 1;
    static constexpr int CircleFireAmount = 10;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningYellowRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100};
    const Span attack = skill.Play("attack01");
    skill.Play("attack01_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& hammer =
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/AreaEffects/VikingThunderWarrior/VikingThunderHammerRadius1_5",
                                  .Radius = 1.5f,
                                  .Speed = 6,
                                  .RotateSpeed = 720,
                                  .LifeTime = ReflectionObjectLifeTime,
                                  .HitChances = 999},
                 cast.Center(), (cast.TargetPos() - cast.Center()).Normalized(),
                 cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(cast, hammer,
                             {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CircleFireInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 FireBoltRing(stage, boss, Bolt, at, CircleFireAmount);
                             });
    });
}

// Strikes 0.1 s apart on points kept apart over the arena; each, as its bolt falls, rings six bolts from where it
// struck. Strikes not yet due when the clips end are never made.
void EraMixThunderWarriorLightningObjectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 16, CircleFireAmount = 6;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 1.5f, IndicatorDuration = 1,
                           AreaEffectCreateInterval = 0.1f, Delay = 0;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningYellowRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    const std::vector<Vec2> drops = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.Times({.First = attack.Hit(),
                 .Count = AreaEffectAmount,
                 .Period = AreaEffectCreateInterval,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [drops](Cast& cast, int index) {
                    auto& strike = CreateZeusLightningAreaEffectObject(
                        cast.GetStage(), {.Owner = &cast.Owner(),
                                          .AttackPosition = drops[static_cast<std::size_t>(index)],
                                          .AttackRadius = AreaEffectRadius,
                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                          .Delay = Delay,
                                          .IndicatorTime = IndicatorDuration});
                    RideAtRemembering(cast, strike, {cast.Now + Delay + IndicatorDuration + 0.05f},
                                      [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                          FireBoltRing(stage, boss, Bolt, at, CircleFireAmount);
                                      });
                });
}

// The three clips play once each, but the held one counts one second in the skill's length whatever it lasts.
void EraMixThunderWarriorSpinBladeAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 1;
    const Span ready = skill.Play("skill04_ready");
    skill.Play("skill04_idle");
    const Span end = skill.Play("skill04_end");
    skill.SetLength(ready.Length() + AttackAnimationDuration + end.Length());
    skill.After(ready.End + 0.5f * AttackAnimationDuration, [](Cast& cast) {
        SpinBladeRing balls = SixCirclingBlades("Stages/Projectiles/LightningBallRadius0_75", 4);
        balls.AttackRadius = 0.75f;
        CircleSpinBlades(cast, balls);
    });
}

void EraMixThunderWarriorSummonAction(BossSkill& skill) {
    // The wind-up and the held pose swap their usual names.
    CallIn(skill, {.Clips = {.Ready = "skill04_idle", .Repeat = "skill04_ready", .End = "skill04_end"},
                   .Type = CharacterType::EraMix_EgyptCow2,
                   .Amount = 6,
                   .HpWeight = 2793.6f,
                   .AttackPowerWeight = 367.5f,
                   .Strategy = MonsterAIType::ForwardAreaAttackAI});
}

const SkillDefinition SpinBlade{"EraMixThunderWarriorSpinBladeAction", EraMixThunderWarriorSpinBladeAction};

}  // namespace

extern const BossRow EraMixThunderWarriorBoss{
    .Name = "EraMix_ThunderWarrior",
    .AIType = MonsterAIType::EraMix_Boss_ThunderWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixThunderWarriorFollowUpAttackObjectAction", EraMixThunderWarriorFollowUpAttackObjectAction},
               {"DoThunderWarriorDashProjectileAttackAction", ThunderWarriorDashProjectileAttackAction},
               {"EraMixThunderWarriorLightningObjectAction", EraMixThunderWarriorLightningObjectAction},
               {"EraMixThunderWarriorSummonAction", EraMixThunderWarriorSummonAction}},
    .Opening = &SpinBlade};

// The hard ThunderWarrior of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonThunderWarriorHardBoss{
    .Name = "Dungeon_Boss_ThunderWarriorHard",
    .AIType = MonsterAIType::Dungeon_Boss_ThunderWarriorHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {EraMixThunderWarriorBoss.Skills[0], EraMixThunderWarriorBoss.Skills[1],
               EraMixThunderWarriorBoss.Skills[2]},
    .Opening = &SpinBlade};

}  // namespace Vexel
