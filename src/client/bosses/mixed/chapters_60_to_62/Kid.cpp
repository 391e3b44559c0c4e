// The Kid of the mixed-era chapters keeps his western bullets, splitting shot and dashes from outside, and adds three
// volleys of eight warned explosions over the arena and a call of eight shielded gunmen.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/western/WesternSkills.h"

namespace Vexel {
namespace {

// One volley at the hit of each of the three loops, each on its own fresh draw of the drop grid; every explosion
// blinks for 3 s before it goes off.
void EraMix_Boss_KidRandomExplosionAttackAction(BossSkill& skill) {
    static constexpr int CreateCount = 3, AreaEffectCount = 8;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 3, Delay = 0;
    static constexpr Blast Explosion{.Radius = AreaEffectRadius,
                                     .Warning = IndicatorDuration,
                                     .Delay = Delay,
                                     .Particle = "Stages/ETCEffects/missile_boom"};
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeat2");
    const Span attack = skill.LoopTimes("SingleExecutionAction2", CreateCount);
    skill.Play("SingleExecutionEnd2");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 at : DropPositions(cast, AreaEffectCount, AreaEffectRadius))
            Strike(cast, Explosion, at, cast.SpecialAttack() * AreaEffectDamageRatio);
    });
}

// Eight gunmen who raise their shields between their fans, anywhere in the arena, marked from the start.
void EraMix_Boss_KidSummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_Gunman_B,
                   .Amount = 8,
                   .HpWeight = 4724.4f,
                   .AttackPowerWeight = 481,
                   .Strategy = MonsterAIType::ShieldMultipleHorizontalRangeAttackAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                   .SummonTime = 1});
}

}  // namespace

extern const BossRow EraMixKidBoss{
    .Name = "EraMix_Boss_Kid",
    .AIType = MonsterAIType::EraMix_Boss_KidAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"KidSplitReflectionObjectAction", KidSplitReflectionObjectAction},
               {"KidOutSideDashReflectionObjetAction", KidOutSideDashReflectionObjetAction},
               {"KidConcentratedFireAction", KidConcentratedFireAction},
               {"EraMix_Boss_KidRandomExplosionAttackAction", EraMix_Boss_KidRandomExplosionAttackAction},
               {"EraMix_Boss_KidSummonAction", EraMix_Boss_KidSummonAction}}};

// The Kid of the dungeon's hard vault: the western skills and the explosions, with a shorter rest.
extern const BossRow DungeonKidHardBoss{
    .Name = "Dungeon_Boss_KidHard",
    .AIType = MonsterAIType::Dungeon_Boss_KidHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixKidBoss.Skills[0], EraMixKidBoss.Skills[1], EraMixKidBoss.Skills[2], EraMixKidBoss.Skills[3]}};

}  // namespace Vexel
