// The mining king: a big gold ball that turns on the hero off every wall and bursts into eight bouncing gold pieces,
// three dashes, the head miner's fan of gold pieces, and two elite riders called in at his sides.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/western/WesternSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// At the hero; it bursts on its first hit or after 4 s, its pieces from straight up every 45°.
void MiningKingHomingObjectAction(BossSkill& skill) {
    static constexpr float ObjectDamageCoefficient = 1, SplitObjectDamageCoefficient = 1;
    static constexpr int SplitObjectAmount = 8;
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeatd2");
    const Span attack = skill.Play("SingleExecutionAction2");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        CreateReflectionHomingReflectionSplitObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Type = AreaEffectType::MiningKingHomingSplitObject,
                                       .Target = cast.LastTarget(),
                                       .ObjectRadius = 1.35f,
                                       .StartPosition = cast.Center(),
                                       .MovingDirection = cast.TargetPos() - cast.Center(),
                                       .MovingSpeed = 10,
                                       .RotatingSpeed = 720,
                                       .Damage = cast.SpecialAttack() * ObjectDamageCoefficient,
                                       .LifeTime = 4,
                                       .MoveRect = cast.Arena()},
                              .Bouncers = {.Type = AreaEffectType::GoldReflectionObject,
                                           .Amount = SplitObjectAmount,
                                           .Radius = 0.5f,
                                           .Speed = 10,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * SplitObjectDamageCoefficient,
                                           .KnockBackPower = 0.1f,
                                           .LifeTime = 6},
                              .Alliance = cast.Owner().Alliance()});
    });
}

// Three dashes of 1.5 s at 15, each aimed anew in its first frame.
void MiningKingMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 3, DashSpeed = 15, DashDuration = 1.5f;
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

// Two elite riders at his sides that fire fans at the hero.
void MiningKingSummonAction(BossSkill& skill) {
    SummonRidersBeside(skill, {.Left = CharacterType::Western_EliteGunslingerRider,
                               .Right = CharacterType::Western_EliteGunslingerRider_B,
                               .HpWeight = 932.4f,
                               .AttackPowerWeight = 94.7f,
                               .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackAI});
}

}  // namespace

extern const BossRow MiningKingBoss{
    .Name = "WesternMiningKing",
    .AIType = MonsterAIType::WesternMiningKingAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MiningKingSummonAction", MiningKingSummonAction},
               {"MiningKingMultiDashAction", MiningKingMultiDashAction},
               {"MiningKingMultiReflectionObjectAction", HeadMinerReflectionObjectAction},
               {"MiningKingHomingObjectAction", MiningKingHomingObjectAction}}};

}  // namespace Vexel
