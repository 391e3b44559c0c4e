// Viracocha: two conquerors called in beside him on fading circles, fifteen lightning marks round the hero that strike
// ten seconds later, and a lightning ball that bounces off the arena's edges and turns on the hero off each.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The elites come at the hit of the call and go straight for the hero.
void ViracochaSummonAction(BossSkill& skill) {
    static constexpr float SummonEffectFadeInDuration = 0.3f;
    static constexpr float SummonEffectFadeOutDuration = 0.3f;
    static constexpr float SummonDelay = 0.2f;
    static const auto conqueror = [](CharacterType type) {
        return SummonRecord{.Type = type,
                            .HpWeight = 202,
                            .AttackPowerWeight = 312,
                            .MarkerRadius = -1,
                            .AppearTime = SummonDelay,
                            .ChasesTarget = true,
                            .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                            .SmokeScale = 2};
    };
    static const SummonRecord Left = conqueror(CharacterType::Inca_EliteConquerorA);
    static const SummonRecord Right = conqueror(CharacterType::Inca_EliteConquerorB);
    const Span summon = skill.Play("attack02_ready");
    skill.Play("attack02_end");
    const Cast now = skill.Present();
    const SidePoints sides = BesideInside(now.Feet(), 5, now.Arena());
    const float hold = summon.Hit() - skill.Start() + SummonDelay;
    for (const Vec2 point : {sides.Left, sides.Right})
        ShowSummonCircle(point, {.In = SummonEffectFadeInDuration, .Hold = hold, .Out = SummonEffectFadeOutDuration});
    skill.After(summon.Hit(), [sides](Cast& cast) { SummonPair(cast, Left, sides.Left, Right, sides.Right); });
}

void ViracochaLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "attack04_ready",
                          .Repeat = "attack04_idle",
                          .End = "attack04_end",
                          .Count = 15,
                          .Delay = 0.1f,
                          .Radius = 1.5f,
                          .IndicatorTime = 10,
                          .Spread = 7});
}

void ViracochaHomingProjectileAction(BossSkill& skill) {
    LaunchLightningBall(skill, {.Attack = "attack02_ready",
                                .End = "attack02_end",
                                .Type = AreaEffectType::ViracochaReflectionHomingObject,
                                .Strict = true});
}

// The dungeon's call: eight cave bats at random points of the arena, weighted as Viracocha is, all at the call's hit.
// The points are drawn as the skill begins and their circles show from its first frame for as long as the wind-up.
void Dungeon_Boss_ViracochaSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 8;
    const SummonRecord bat{.Type = CharacterType::Dungeon_Fast,
                           .InheritWeights = true,
                           .AppearTime = skill.Measure("attack02_end"),
                           .Strategy = MonsterAIType::MeleeAttackAI,
                           .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    const Span summon = skill.Play("attack02_ready");
    skill.Play("attack02_end");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(),
                [bat, points, warnFor = summon.Length()](Cast& cast) { MarkSummons(cast, bat, points, warnFor); });
    skill.After(summon.Hit(), [bat, points](Cast& cast) { Summon(cast, bat, points); });
}

}  // namespace

extern const BossRow ViracochaBoss{.Name = "Inca_BossViracocha",
                                   .AIType = MonsterAIType::IncaViracochaAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"ViracochaSummonAction", ViracochaSummonAction},
                                              {"ViracochaLightningAction", ViracochaLightningAction},
                                              {"ViracochaHomingProjectileAction", ViracochaHomingProjectileAction}}};

// Viracocha of the dungeon calls cave bats in place of his conquerors.
extern const BossRow DungeonViracochaBoss{
    .Name = "Dungeon_Boss_Viracocha",
    .AIType = MonsterAIType::Dungeon_Boss_ViracochaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"ViracochaLightningAction", ViracochaLightningAction},
               {"ViracochaHomingProjectileAction", ViracochaHomingProjectileAction},
               {"Dungeon_Boss_ViracochaSummonAction", Dungeon_Boss_ViracochaSummonAction}}};

}  // namespace Vexel
