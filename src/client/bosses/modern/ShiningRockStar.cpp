// The shining rock star: a run that raises pairs of fire pillars beside its lane, four widening arcs of pillars from
// him towards the hero, and a ring of eight pillars round the hero.
#include <memory>

#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// 1.0 s at 18; at 0, 0.3, 0.6 and 0.9 s of the run a pillar of 2 on each side, 4 out, rising 2 s later.
void ShiningRockStarDashAreaEffectAction(BossSkill& skill) {
    static constexpr float AreaEffectCreateDelay = 0.3f, AreaEffectCreateDistance = 4, AreaEffectRadius = 2;
    static constexpr float IndicatorTime = 2;
    skill.Dash({.Speed = 18,
                .Duration = 1,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = AreaEffectCreateDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 way) {
                    for (const float side : {90.0f, -90.0f})
                        RaiseFirePillar(cast, cast.Center() + way.Rotated(side) * AreaEffectCreateDistance,
                                        AreaEffectRadius, IndicatorTime);
                }});
}

// Four waves 0.3 s apart from the attack's hit, all from where he stood at the first and along the aim it took; wave
// n is an arc of n pillars 60 / n degrees apart, 5.25 × n out. A hit late in the attack leaves the last waves to come
// after the skill's end, and they are lost.
void ShiningRockStarSectorFireAreaEffectAction(BossSkill& skill) {
    static constexpr float SectorAngle = 60, AttackDelay = 0.3f, AreaEffectRadius = 2.5f, SectorOffset = 0.25f;
    static constexpr float AreaEffectIndicatorDuration = 3;
    static constexpr int AttackCount = 4, AddAreaEffectAmount = 1;
    skill.Play("skill02_ready");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    struct Fire {
        Vec2 Position;
        Vec2 Direction;
        int Amount = 1;
    };
    auto fire = std::make_shared<Fire>();
    skill.Times({.First = attack.Hit(),
                 .Count = AttackCount,
                 .Period = AttackDelay,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [fire](Cast& cast, int) {
                    if (fire->Position.SqrMagnitude() < 1e-10f)
                        fire->Position = cast.Center();
                    if (fire->Direction.SqrMagnitude() < 1e-10f)
                        fire->Direction = cast.AimFrom(fire->Position);
                    const int n = fire->Amount;
                    const float distance = (2 * AreaEffectRadius + SectorOffset) * static_cast<float>(n);
                    for (const Vec2 direction : CentredFan(fire->Direction, {.Count = n, .Sector = SectorAngle}))
                        RaiseFirePillar(cast, fire->Position + direction * distance, AreaEffectRadius,
                                        AreaEffectIndicatorDuration);
                    fire->Amount += AddAreaEffectAmount;
                });
}

// Eight pillars of 2.5, 5 out round the hero's centre at the attack's hit, straight above it first; each rises a
// second later.
void ShiningRockStarCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float AreaEffectRadius = 2.5f, AreaEffectCreateDistance = 5, IndicatorDuration = 1;
    skill.Play("skill03_ready");
    const Span attack = skill.Play("skill03_attack");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.TargetCenter();
        for (const Vec2 direction : Ring({.Count = AreaEffectAmount}))
            RaiseFirePillar(cast, centre + direction * AreaEffectCreateDistance, AreaEffectRadius, IndicatorDuration);
    });
}

}  // namespace

extern const BossRow ShiningRockStarBoss{
    .Name = "Modern_Boss_ShiningRockStar",
    .AIType = MonsterAIType::Modern_ShiningRockStarAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ShiningRockStarDashAreaEffectAction", ShiningRockStarDashAreaEffectAction},
               {"ShiningRockStarSectorFireAreaEffectAction", ShiningRockStarSectorFireAreaEffectAction},
               {"ShiningRockStarCircleAreaEffectAction", ShiningRockStarCircleAreaEffectAction}}};

}  // namespace Vexel
