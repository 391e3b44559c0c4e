// The trick warrior: a slow spear that hunts the hero in five legs, and two bursts of three spinning bouncers.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Two loops of the repeat clip give two bursts of three, six bouncers in all, with the damage
// fixed as the skill begins.
void TrickWarriorReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr int ReflectionObjectAmount = 3;
    // Three over 60 degrees fly at -20, 0 and 20 degrees from the aim.
    static constexpr ReflectingFan Burst{.Body = {.Type = AreaEffectType::TrickWarriorReflectionObject,
                                                  .Radius = 0.75f,
                                                  .Speed = 10,
                                                  .LifeTime = 12,
                                                  .KnockBack = 0.1f,
                                                  .RotateSpeed = 720},
                                         .Count = ReflectionObjectAmount,
                                         .Sector = 60};
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("PeriodicExecutionBegin2");
    const Span bursts = skill.LoopTimes("PeriodicExecutionRepeat2", AttackCount);
    skill.Play("PeriodicExecutionEnd2");
    // This loop only schedules. Each burst runs later, at the hit of its own pass through the
    // repeat clip.
    for (int i = 0; i < AttackCount; ++i)
        skill.At(bursts.Hit(i), [damage](Cast& cast) {
            // Aimed anew at each burst, so the second follows a hero who has moved since the
            // first.
            FireReflectingFan(cast, Burst, cast.Center(), (cast.TargetCenter() - cast.Center()).Normalized(), damage);
        });
}

}  // namespace

// IsLokis has to be set here because it is true by default and would pick Loki's spear. Moving and
// waiting take 1 s each, so five legs long outlast the clips, and the spear hunts on after the
// skill.
void TrickWarriorSlowHomingSpearThrowAction(BossSkill& skill) {
    ThrowHuntingSpear(skill, {.IsLokis = false, .Speed = 6, .MoveDuration = 1, .WaitDuration = 1, .MoveCount = 5},
                      skill.Owner().RangeAttackPower());
}

extern const BossRow TrickWarriorBoss{.Name = "TrickWarrior",
                                      .AIType = MonsterAIType::VikingTrickWarriorAI,
                                      .Skills = {{"SlowHomingSpearThrow", TrickWarriorSlowHomingSpearThrowAction},
                                                 {"ReflectionObjectSkill", TrickWarriorReflectionObjectAction}}};

}  // namespace Vexel
