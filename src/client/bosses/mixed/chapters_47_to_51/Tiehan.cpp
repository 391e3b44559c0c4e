// Tiehan of the mixed eras: a long dash that throws three rings of homing red slashes, his two strikes ringed with
// slashes, and a wide pen stroke about him with four missiles in a cross that leave lightning along their way.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The stroke hits with his body's power alone; its picture goes back to its pool however the skill ends.
void EraMixTiehanAreaEffectProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackRadius = 8;
    static constexpr int FireAmount = 4;
    Engine::Node& slashEffect = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    slashEffect.SetLocalScale(MeleeAttackRadius * 0.125f);
    skill.Play("attack_ready");
    const Span attack = skill.Play("attack2");
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, warnFor);
    });
    skill.After(attack.Hit(), [&slashEffect](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = FireAmount}))
            CreateEraMixTiehanLightningCreateObject(
                cast.GetStage(), {.Owner = &cast.Owner(), .StartPosition = centre, .Direction = direction});
        slashEffect.SetActive(true);
        slashEffect.SetPosition(centre);
        auto& rig = slashEffect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(centre, MeleeAttackRadius), cast.Owner(),
            {.Damage = cast.ContactAttack(), .KnockBack = CombatSystem::KnockBackType::Direction});
    });
}

// Rings at 0, 0.5 and 1 s into the 1.5 s run; none as it ends.
void EraMixTiehanDashHomingObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, FireDelay = 0.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr int FireAmount = 5;
    static constexpr Homing RedSlash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 10,
                                     .HomingPower = 1,
                                     .LifeTime = 6,
                                     .HitChances = 1};
    skill.Dash({.Speed = 18,
                .Duration = DashDuration,
                .Ready = "attack_ready",
                .Move = "dash",
                .Landing = "attack",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireDelay,
                .ShotsToTheEnd = false,
                .Shot = [](Cast& cast, Vec2) {
                    const Vec2 from = cast.Center();
                    for (const Vec2 direction : Ring({.Count = FireAmount}))
                        Fire(cast, RedSlash, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

}  // namespace

extern const BossRow EraMixTiehanBoss{
    .Name = "EraMix_Tiehan",
    .AIType = MonsterAIType::EraMix_Boss_TiehanAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixTiehanDashHomingObjectAction", EraMixTiehanDashHomingObjectAction},
               {"TiehanAreaEffectProjectileAction", TiehanAreaEffectProjectileAction},
               {"EraMixTiehanAreaEffectProjectileAction", EraMixTiehanAreaEffectProjectileAction}}};

}  // namespace Vexel
