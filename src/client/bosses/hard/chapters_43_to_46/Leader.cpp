// The hard Viking leader: three blows round himself that each ring him with sixteen stones, a charge that throws
// bursting stones to both sides, and four volleys of stones set out as a widening hexagon.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Each blow is warned from its clip's start to its hit round where he stands then, and strikes where he stands at
// the hit; the burst effect is one picture for all three, given back however the skill ends.
void EraHard_Boss_LeaderCircularFireProjectilesAction(BossSkill& skill) {
    static constexpr int AttackCount = 3, ProjectileAmount = 16;
    static constexpr float AreaAttackRadius = 7, ProjectileAngleOffsetPerAttack = 5;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/VikingLeaderStoneProjectile",
                                    .Radius = 0.8f,
                                    .Speed = 14,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    skill.Play("PeriodicExecutionBegin");
    const Span blows = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    for (int i = 0; i < AttackCount; ++i) {
        const float start = blows.Start + blows.Period * static_cast<float>(i);
        skill.After(start, [warnFor = blows.Hit(i) - start](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), AreaAttackRadius, warnFor);
        });
        skill.After(blows.Hit(i), [i, &burst](Cast& cast) {
            CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), AreaAttackRadius),
                                          cast.Owner(), {.Damage = cast.SpecialAttack()});
            // Showing it again starts its clip over.
            burst.SetActive(false);
            burst.SetPosition(cast.Center());
            burst.SetLocalScale(0.125f * AreaAttackRadius);
            burst.SetActive(true);
            if (auto* rig = burst.FindComponent<Engine::Rig>())
                rig->SetAnimation(0, "attacK2_effu", false);
            const float offset = ProjectileAngleOffsetPerAttack * static_cast<float>(i);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = offset}))
                Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack());
        });
    }
}

// Stones to both sides every quarter second of the charge, its end included; each bursts into six thorns on a hit,
// at the arena's edge or after 48 units.
void EraHard_Boss_LeaderDashSideSplitProjectileAction(BossSkill& skill) {
    ChargeSheddingSplitStones(skill, {.Speed = 23, .Period = 0.25f, .Warning = DashWarning::None});
}

// Six rows of five stones a diameter apart, each centred 2.5 units out and flying outwards square to itself; each
// volley is turned 20 degrees on and leaves from where he stands then.
void EraHard_Boss_LeaderHexagonProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, SideAmount = 5;
    static constexpr float FireAngleOffsetPerAttack = 20, RowDistance = 2.5f;
    static constexpr const Straight& Stone = HexagonStone;
    skill.Play("PeriodicExecutionBegin");
    const Span volleys = skill.LoopTimes("PeriodicExecutionRepeat", FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(volleys, [](Cast& cast, int volley) {
        const Vec2 centre = cast.Center();
        for (int side = 0; side < 6; ++side) {
            const float angle =
                60.0f * static_cast<float>(side) + FireAngleOffsetPerAttack * static_cast<float>(volley);
            const Vec2 normal = Vec2{0, 1}.Rotated(angle);
            const Vec2 tangent = Vec2{-1, 0}.Rotated(angle);
            for (int j = 1 - SideAmount; j <= SideAmount - 1; j += 2)
                Fire(cast, Stone, centre + normal * RowDistance + tangent * (static_cast<float>(j) * Stone.Radius),
                     normal, cast.RangeAttack());
        }
    });
}

}  // namespace

extern const BossRow HardLeaderBoss{
    .Name = "EraHard_Boss_Leader",
    .AIType = MonsterAIType::EraHard_Boss_LeaderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"EraHard_Boss_LeaderCircularFireProjectilesAction", EraHard_Boss_LeaderCircularFireProjectilesAction},
               {"EraHard_Boss_LeaderDashSideSplitProjectileAction", EraHard_Boss_LeaderDashSideSplitProjectileAction},
               {"EraHard_Boss_LeaderHexagonProjectileAction", EraHard_Boss_LeaderHexagonProjectileAction}}};

}  // namespace Vexel
