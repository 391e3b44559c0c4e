// Lumeric: a ring of six strikes laid round himself, a dash that leaves pairs of strikes on both sides of its line, a
// rain of lightning round the hero, and two shielded clockwork golems called into the arena.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void StrikeLightning(const Cast& cast, Vec2 at, float radius, float indicatorTime) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .AttackPosition = at,
                                                          .AttackRadius = radius,
                                                          .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                          .Delay = 0,
                                                          .IndicatorTime = indicatorTime});
}

// One strike every 0.1 s, counter-clockwise from straight above him, each 6 units from where his centre is at its
// own moment.
void LumericCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 6;
    static constexpr float AreaEffectCreateDelay = 0.1f;
    static constexpr float AreaEffectCreateRadius = 6, AreaEffectRadius = 3, IndicatorTime = 3;
    const Span ready = skill.Play("PeriodicExecutionBegin2");
    skill.Loop("PeriodicExecutionRepeat2", AreaEffectCreateDelay * AreaEffectAmount);
    skill.Play("PeriodicExecutionEnd2");
    const std::vector<Vec2> ring = Ring({.Count = AreaEffectAmount});
    skill.Times({.First = ready.End, .Count = AreaEffectAmount, .Period = AreaEffectCreateDelay, .Strict = true},
                [ring](Cast& cast, int k) {
                    StrikeLightning(cast, cast.Center() + ring[static_cast<std::size_t>(k)] * AreaEffectCreateRadius,
                                    AreaEffectRadius, IndicatorTime);
                });
}

// A dash of 15 units; from its first moved frame every 0.3 s a strike 4 units to each side of his centre, across
// the run, four pairs in all.
void LumericDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15;
    static constexpr float AreaEffectCreateDelay = 0.3f;
    static constexpr float AreaEffectCreateDistance = 4, AreaEffectRadius = 2, IndicatorTime = 1;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = AreaEffectCreateDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        StrikeLightning(cast, cast.Center() + side * AreaEffectCreateDistance, AreaEffectRadius,
                                        IndicatorTime);
                }});
}

// Twelve strikes of radius 2, one every 0.2 s, within 10 units of the hero's feet, each warned of for 3 s.
void LumericRandomLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "PeriodicExecutionBegin",
                          .Repeat = "PeriodicExecutionRepeat",
                          .End = "PeriodicExecutionEnd",
                          .Count = 12,
                          .Delay = 0.2f,
                          .Radius = 2,
                          .IndicatorTime = 3,
                          .Spread = 10,
                          .AroundFeet = true});
}

// Two clockwork golems at random points of the arena a second after the call, each raising its shield before it
// looks for the hero.
void LumericSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Golem{.Type = CharacterType::Steampunk_EliteClockworkGolem,
                                    .HpWeight = 791.34f,
                                    .AttackPowerWeight = 112.6f,
                                    .Strategy = MonsterAIType::ShieldEliteSummonAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Golem, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow LumericBoss{.Name = "Steampunk_Lumeric",
                                 .AIType = MonsterAIType::Steampunk_LumericAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"LumericDashAction", LumericDashAction},
                                            {"LumericRandomLightningAction", LumericRandomLightningAction},
                                            {"LumericCircleAreaEffectAction", LumericCircleAreaEffectAction},
                                            {"LumericSummonAction", LumericSummonAction}}};

// Lumeric of the dungeon calls no golems in.
extern const BossRow DungeonLumericBoss{.Name = "Dungeon_Boss_Lumeric",
                                        .AIType = MonsterAIType::Dungeon_Boss_LumericAI,
                                        .Family = BossFamily::StaticList,
                                        .CoolTime = 1,
                                        .Skills = {{"LumericDashAction", LumericDashAction},
                                                   {"LumericRandomLightningAction", LumericRandomLightningAction},
                                                   {"LumericCircleAreaEffectAction", LumericCircleAreaEffectAction}}};

}  // namespace Vexel
