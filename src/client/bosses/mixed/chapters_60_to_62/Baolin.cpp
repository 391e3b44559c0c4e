// Baolin of the mixed-era chapters: his slam with its archers, his sector slash with its blades, and thirteen heavy
// soldiers called one after another at random points of the arena, who all wake at one moment and charge.
#include <cstddef>
#include <memory>
#include <vector>

#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The staggered call, walked frame by frame: summon i comes at the start of the repeat clip plus i of the thirteen
// steps of the summoning time, its circle 0.2 s ahead of it, and every summon appears until one common moment, the
// summoning time and the close after the skill began. From that moment on nothing more is called: a ready clip
// longer than the close by more than a step leaves the last soldiers out.
struct BaolinStaggeredSummon {
    static constexpr float CircleLead = 0.2f;

    std::vector<Vec2> Positions;
    std::vector<float> CircleAts;
    std::vector<float> SummonAts;
    float ActiveAt = 0;
    std::size_t Circles = 0;
    std::size_t Summoned = 0;
    SummonRecord Soldier;

    void Update(const Cast& cast) {
        if (cast.Now >= ActiveAt)
            return;
        for (; Circles < CircleAts.size() && cast.Now >= CircleAts[Circles]; ++Circles)
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/SummonChapter4Circle",
                                                                          {.Position = Positions[Circles]});
        for (; Summoned < SummonAts.size() && cast.Now >= SummonAts[Summoned]; ++Summoned)
            Summon(cast, Soldier, {Positions[Summoned]}, ActiveAt - cast.Now);
    }
};

void DoBaolinCircleAreaEffectAttackAction(BossSkill& skill) {
    BaolinCircleAttack(skill, {.ArrowAmount = 1, .ArrowFanAngle = 0});
}

void DoBaolinSectorAreaEffectAttackAction(BossSkill& skill) {
    BaolinSectorAttack(skill, {.Range = 10, .Blades = 4, .BladeSpeed = 12, .BladeLifeTime = 8});
}

// The soldiers take the boss's own weights. The summoning effect on the boss goes back to its pool however the skill
// ends.
void EraMix_Boss_BaolinSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 13;
    static constexpr float SummonTime = 1;
    const Monster& boss = skill.Owner();
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    ShowSummoningOnBoss(skill);
    auto call = std::make_shared<BaolinStaggeredSummon>();
    call->Soldier = {.Type = CharacterType::EraMix_WuyanHeavySoldierA,
                     .HpWeight = boss.InitialHPWeight,
                     .AttackPowerWeight = boss.InitialAttackPowerWeight,
                     .MarkerRadius = -1,
                     .ChasesTarget = true,
                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                     .SmokeScale = 1};
    const Cast now = skill.Present();
    call->Positions = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    for (int i = 0; i < SummonAmount; ++i) {
        const float at = SummonTime / SummonAmount * static_cast<float>(i) + (begin.Length() + skill.Start());
        call->SummonAts.push_back(at);
        call->CircleAts.push_back(at - BaolinStaggeredSummon::CircleLead);
    }
    call->ActiveAt = SummonTime + skill.Start() + end.Length();
    skill.During({.Start = skill.Start(), .End = call->ActiveAt}, [call](Cast& cast) { call->Update(cast); });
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
