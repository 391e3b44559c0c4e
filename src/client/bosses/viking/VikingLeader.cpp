// The viking leader: a charge that sheds stones to both sides, and twice a shock wave round him with a ring of
// sixteen stones.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Shared by both skills, which give it different speeds: 10 from the charge, 12 from the ring.
constexpr const char* StoneBody = "Stages/Projectiles/VikingLeaderStoneProjectile";

// The shared dash does the moving and the shooting; this adds the two landing clips and the dust.
// DashDuration has to equal the constant of the same name in SideProjectileDash, or the dust of
// the stop would start before or after the run ends.
void VikingLeaderDashProjectileAttackAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    const float damage = skill.Owner().RangeAttackPower();
    const Span run = SideProjectileDash(skill,
                                        {.Body = StoneBody,
                                         .Radius = 0.8f,
                                         .Speed = 10,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .RemovableBySpinBlade = false},
                                        damage);
    // The shared dash plays no landing, so both parts of it are queued here, straight behind the
    // run.
    skill.Play("DashEnd_1");
    skill.Play("DashEnd_2");
    // The dust of the charge, then of the stop, turned the way he runs.
    static constexpr const char* DashEffectPath = "Stages/AttackActionEffects/VikingLeaderEffect";
    Engine::Node& effect = skill.Hold(DashEffectPath);
    // As a child of his node the dust travels with him, and the zero position puts it at his own
    // origin.
    effect.SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    effect.SetLocalPosition({});
    effect.SetLocalScale({1, 1});
    // Empties the track so that the looping dust doesn't stay on the held node when the skill ends
    // before the stop clip has replaced it.
    skill.Guard([&effect] {
        if (auto* rig = effect.FindComponent<Engine::Rig>())
            rig->SetEmptyAnimation(0);
    });
    // In the run's first frame, the one that reaches its start, once he has turned the way he runs.
    skill.At(run.Start, [&skill, &effect](Cast&) {
        effect.SetActive(true);
        auto& rig = effect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "attack01_eff", true);
        // The delay counts from the start of the looping clip, so the dust loops for the 1.5 s of
        // the run and then gives way to the stop.
        rig.AddAnimation(0, "attack_stop_eff", false, DashDuration);
        rig.ScaleX = skill.Animator().Body().ScaleX;
    });
}

// Each volley queues its own begin, repeat and end clips, and its blow lands at the hit of the
// repeat clip. Two volleys of sixteen make 32 stones.
void VikingLeaderMultiProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr int ProjectileAmount = 16;
    static constexpr float AreaAttackRadius = 7;
    static constexpr Straight Stone{.Body = StoneBody,
                                    .Radius = 0.8f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .RemovableBySpinBlade = false};
    const float areaDamage = skill.Owner().CollisionAttackPower();
    const float stoneDamage = skill.Owner().RangeAttackPower();
    // One held node serves both volleys: each hit moves it to his centre and starts its animation
    // again.
    Engine::Node& wave = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    for (int volley = 0; volley < AttackCount; ++volley) {
        const Span ready = skill.Play("PeriodicExecutionBegin");
        const Span attack = skill.Play("PeriodicExecutionRepeat");
        skill.Play("PeriodicExecutionEnd");
        // The indicator is made at once, while the blows are only scheduled, so one made for the
        // second volley would show together with the first. It lasts for the begin clip and is
        // gone by the start of the repeat clip, ahead of the hit.
        if (volley == 0)
            CreateCircularAttackRangeIndicator(skill.GetStage(), skill.Present().Center(), AreaAttackRadius,
                                               ready.Length());
        skill.At(attack.Hit(), [areaDamage, stoneDamage, &wave](Cast& cast) {
            // Centred on where he is at the hit, not on the place where the warning was drawn.
            const CircularTargetArea area(cast.Center(), AreaAttackRadius);
            CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(), {.Damage = areaDamage});
            wave.SetPosition(cast.Center());
            // The scale follows the radius: 0.125 × 7 = 0.875, so changing AreaAttackRadius
            // changes the picture and the blow together.
            wave.SetLocalScale({0.125f * AreaAttackRadius, 0.125f * AreaAttackRadius});
            wave.SetActive(true);
            if (auto* rig = wave.FindComponent<Engine::Rig>())
                rig->SetAnimation(0, "attacK2_effu", false);
            // Sixteen stones round the full circle leave 22.5 degrees between neighbours.
            for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                GrowIn(Fire(cast, Stone, cast.Center(), direction, stoneDamage).GetNode(), 0.15f);
        });
    }
}

}  // namespace

extern const BossRow VikingLeaderBoss{.Name = "VikingLeader",
                                      .AIType = MonsterAIType::VikingLeaderAI,
                                      .Skills = {{"DashProejctileSkill", VikingLeaderDashProjectileAttackAction},
                                                 {"CircleProjectileSkill", VikingLeaderMultiProjectileAction}}};

}  // namespace Vexel
