// Baolin of the mixed-era chapters: his slam with its archers, his sector slash with its blades, and thirteen heavy
// soldiers called one after another at random points of the arena, who all wake at one moment and charge.
#include <vector>

#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void DoBaolinCircleAreaEffectAttackAction(BossSkill& skill) {
    BaolinCircleAttack(skill, {.ArrowAmount = 1, .ArrowFanAngle = 0});
}

void DoBaolinSectorAreaEffectAttackAction(BossSkill& skill) {
    BaolinSectorAttack(skill, {.Range = 10, .Blades = 4, .BladeSpeed = 12, .BladeLifeTime = 8});
}

// Thirteen soldiers over the summoning second from the end of the wind-up, each heralded 0.2 s ahead, with the boss's
// own weights. They all wake as the summoning time and the close have passed from the start, and none comes from then
// on: a wind-up longer than the close by more than a step leaves the last soldiers out. The summoning effect on the
// boss goes back to its pool however the skill ends.
void EraMix_Boss_BaolinSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 13;
    static constexpr float SummonTime = 1;
    const Monster& boss = skill.Owner();
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    ShowSummoningOnBoss(skill);
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    const SummonRecord soldier =
        CircleSummoned(CharacterType::EraMix_WuyanHeavySoldierA, boss.InitialHPWeight, boss.InitialAttackPowerWeight);
    SummonOneByOne(skill, {.First = begin.End, .Count = SummonAmount, .Period = SummonTime / SummonAmount}, soldier,
                   OnPoints(points), skill.Start() + SummonTime + end.Length());
}

}  // namespace

extern const BossRow EraMixBaolinBoss{
    .Name = "EraMix_Boss_Baolin",
    .AIType = MonsterAIType::EraMix_Boss_BaolinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.85f,
    .Skills = {{"DoBaolinCircleAreaEffectAttackAction", DoBaolinCircleAreaEffectAttackAction},
               {"DoBaolinSectorAreaEffectAttackAction", DoBaolinSectorAreaEffectAttackAction},
               {"EraMix_Boss_BaolinSummonAction", EraMix_Boss_BaolinSummonAction}}};

}  // namespace Vexel
