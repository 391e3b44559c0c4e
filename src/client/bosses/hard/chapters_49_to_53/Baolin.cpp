// Baolin of the hard era holds his pose while three waves mark every other lane of a grid over the arena and strike
// them with lightning, calls twenty-one soldiers in over a second, slams round himself with archers about him that
// loose fans of arrows, and slashes a long sector at the hero with a fan of bouncing blades.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Columns, rows, then columns again, a second apart, while the pose is held for 5 s.
void EraHard_Boss_BaolinGridAreaEffectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 5, IndicatorInterval = 1;
    skill.Stretch("_attack03", WaitDuration);
    skill.Times({.First = skill.Start(), .Count = 3, .Period = IndicatorInterval, .Strict = true},
                [](Cast& cast, int wave) {
                    const bool odd = cast.Dice().Range(0.0f, 1.0f) < 0.5f;
                    StrikeLanes(cast, {.Rows = wave == 1, .Inversed = odd, .Hit = LaneHit::Lightning});
                });
}

// Four heavy soldiers, two horsemen and fifteen swordsmen at random points of the arena, each group spread over the
// second of the summoning loop and each soldier heralded 0.2 s ahead by a small circle; all finish appearing as the
// skill ends.
void EraHard_Boss_BaolinSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    const struct {
        CharacterType Type;
        int Amount;
        MonsterAIType Strategy;
    } groups[] = {
        {CharacterType::EraHard_YellowHeavySoldier, 4, MonsterAIType::ShieldMeleeAI},
        {CharacterType::EraHard_Yellowhorse, 2, MonsterAIType::MeleeSummonOnDieAI},
        {CharacterType::EraHard_YellowSword, 15, MonsterAIType::MeleeAttackAI},
    };
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    ShowSummoningOnBoss(skill);
    const Rect arena = skill.Present().Arena();
    for (const auto& group : groups) {
        const SummonRecord soldier{.Type = group.Type,
                                   .InheritWeights = true,
                                   .MarkerRadius = -1,
                                   .Herald = "Stages/SkillEffects/SummonChapter4Circle",
                                   .HeraldLead = 0.2f,
                                   .Strategy = group.Strategy,
                                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                   .SmokeScale = 1};
        SummonOneByOne(skill,
                       {.First = begin.End,
                        .Count = group.Amount,
                        .Period = SummonTime / static_cast<float>(group.Amount),
                        .Strict = true},
                       soldier, OnPoints(PointsInRect(arena, group.Amount, skill.GetStage().GetRandom())), end.End);
    }
}

void BaolinCircleAttackEntry(BossSkill& skill) {
    BaolinCircleAttack(skill, {.ArrowAmount = 3, .ArrowFanAngle = 60});
}

void BaolinSectorAttackEntry(BossSkill& skill) {
    BaolinSectorAttack(skill, {.Range = 13, .Blades = 6, .BladeSpeed = 14, .BladeLifeTime = 16});
}

}  // namespace

extern const BossRow HardBaolinBoss{
    .Name = "EraHard_Boss_Baolin",
    .AIType = MonsterAIType::EraHard_Boss_BaolinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_BaolinSummonAction", EraHard_Boss_BaolinSummonAction},
               {"EraHard_Boss_BaolinGridAreaEffectAction", EraHard_Boss_BaolinGridAreaEffectAction},
               {"DoBaolinCircleAreaEffectAttackAction", BaolinCircleAttackEntry},
               {"DoBaolinSectorAreaEffectAttackAction", BaolinSectorAttackEntry}}};

}  // namespace Vexel
