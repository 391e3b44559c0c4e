// The crooner of the mixed eras: a ring of waving sound impulses, a bouncing sound ball that sheds rings of small
// impulses, fans of small waves on the beats of his song, two disc jockeys called into the arena, and six
// microphones that circle him from his first moment to his last.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Four clips; the skill's moment is halfway through the attack.
Span SongOfFourClips(BossSkill& skill) {
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.Play("skill01_attack");
    skill.Play("skill01_end");
    return attack;
}

// Eight impulses from 3 units about his centre, the first straight up.
void EraMixCroonerCircleWaveProjectileAction(BossSkill& skill) {
    static constexpr int FireAmount = 8;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, StartDistance = 3;
    static constexpr Wave Impulse{.Flight = {.Body = "Stages/Projectiles/SoundImpulseRadius0_9",
                                             .Radius = 0.9f,
                                             .Speed = 12,
                                             .Acceleration = 1,
                                             .KnockBack = 0.1f,
                                             .AliveDistance = 20,
                                             .RemovableBySpinBlade = false},
                                  .Frequency = 6,
                                  .Amplitude = 1};
    const Span attack = SongOfFourClips(skill);
    skill.After(attack.At(0.5f), [](Cast& cast) {
        Fire(cast, {.Bullet = Impulse, .Shape = {.Count = FireAmount}, .StartDistance = StartDistance}, cast.Center(),
             cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

void EraMixCroonerReflectionSplitObjectAction(BossSkill& skill) {
    const Span attack = SongOfFourClips(skill);
    skill.After(attack.At(0.5f), [](Cast& cast) {
        const Vec2 from = cast.Center();
        CreateEraMixCroonerReflectionFireSplitObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                       .StartPosition = from,
                                                                       .MovingDirection = cast.AimFrom(from),
                                                                       .MoveRect = cast.Arena()});
    });
}

// The call's middle clip counts for a second, however long it is; the microphones come halfway through it.
void EraMixCroonerSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    const Span ready = skill.Play("skill04_ready");
    skill.Play("skill04_summon");
    const Span end = skill.Play("skill04_end");
    skill.SetLength(ready.Length() + WaitDuration + end.Length());
    skill.After(ready.End + WaitDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/MicrophoneRadius0_5", 6));
    });
}

void EraMixCroonerSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "skill04_ready", .Repeat = "skill04_summon", .End = "skill04_end"},
                   .Type = CharacterType::EraMix_EliteDiscJockey,
                   .Amount = 2,
                   .HpWeight = 3822,
                   .AttackPowerWeight = 345,
                   .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI});
}

const SkillDefinition SpinBlade{"EraMixCroonerSpinBladeAction", EraMixCroonerSpinBladeAction};

}  // namespace

extern const BossRow EraMixCroonerBoss{
    .Name = "EraMix_Crooner",
    .AIType = MonsterAIType::EraMix_Boss_CroonerAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixCroonerCircleWaveProjectileAction", EraMixCroonerCircleWaveProjectileAction},
               {"EraMixCroonerReflectionSplitObjectAction", EraMixCroonerReflectionSplitObjectAction},
               {"CroonerSectorMultiReflectionObjectFireAction", CroonerSectorMultiReflectionObjectFireAction},
               {"EraMixCroonerSummonAction", EraMixCroonerSummonAction}},
    .Opening = &SpinBlade};

// The crooner of the dungeon's hard vault opens with his microphones too, but calls nobody.
extern const BossRow DungeonCroonerHardBoss{
    .Name = "Dungeon_Boss_CroonerHard",
    .AIType = MonsterAIType::Dungeon_Boss_CroonerHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.1f,
    .Skills = {{"EraMixCroonerCircleWaveProjectileAction", EraMixCroonerCircleWaveProjectileAction},
               {"EraMixCroonerReflectionSplitObjectAction", EraMixCroonerReflectionSplitObjectAction},
               {"CroonerSectorMultiReflectionObjectFireAction", CroonerSectorMultiReflectionObjectFireAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
