// The hard Dr. Lee: a charge that ends in a ground slam and six sand pools about him, three salvos of small homing
// missiles, and a pair of orbs that bounce about the arena and turn on the hero off every wall.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The slam lands where the charge stopped, under a warning shown from the landing on; the pools are scattered over
// a disc of 15 round his middle and may fall outside the arena.
void DrLeeHardDashAction(BossSkill& skill) {
    static constexpr const char* AttackEffectPath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AreaEffectAmount = 6;
    static constexpr float OwnerAreaEffectRadius = 4, AreaEffectRadius = 2, AreaEffectCreateDistance = 15;
    static constexpr float IndicatorDuration = 1, AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 5;
    static constexpr float DashDuration = 1, DashSpeed = 15;
    Engine::Node& effect = skill.Hold(AttackEffectPath);
    effect.SetLocalScale(1);
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "DashBegin",
                                     .Move = "DashRepeat",
                                     .Landing = "PrepareAreaAttackBegin",
                                     .WarnsAtFirstFrame = true});
    skill.Play("PrepareAreaAttackRepeat");
    const Span slam = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    const float dashEndAt = run.End;
    const float areaEffectAt = slam.Hit();
    skill.After(dashEndAt, [warnFor = areaEffectAt - dashEndAt](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Feet(), OwnerAreaEffectRadius, warnFor);
    });
    skill.After(areaEffectAt, [&effect](Cast& cast) {
        const float damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT;
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), OwnerAreaEffectRadius),
                                      cast.Owner(),
                                      {.Damage = damage, .KnockBack = CombatSystem::KnockBackType::Direction});
        effect.SetActive(true);
        if (auto* rig = effect.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        effect.SetPosition(cast.Feet());
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateSandAreaEffectObject(
                cast.GetStage(),
                {.Owner = &cast.Owner(),
                 .IndicatorDuration = IndicatorDuration,
                 .Damage = damage,
                 .AttackPeriod = AreaEffectAttackPeriod,
                 .LifeTime = AreaEffectLifeTime,
                 .ObjectRadius = AreaEffectRadius,
                 .Position = PointInDisc(cast.Center(), AreaEffectCreateDistance, DiscSpread::Uniform, cast.Dice())});
    });
}

}  // namespace

// Each salvo leaves its launcher at the attack clip's "hit1" to "hit3" as a fan about straight up, whatever the
// hero's side: the missiles find the hero themselves.
void DrLeeHardHomingMissileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 45};
    static constexpr float DAMAGE_COEFFICIENT = 0.3f;
    static constexpr Missile SmallMissile{.Radius = 0.25f, .Speed = 20, .HomingPower = 3, .LifeTime = 5, .Small = true};
    static constexpr const char* Hits[] = {"hit1", "hit2", "hit3"};
    static constexpr const char* Rockets[] = {"r_missile_sa", "r_missile_sb", "r_missile_sc"};
    const Span attack = PeriodicExecution(skill);
    for (int salvo = 0; salvo < 3; ++salvo)
        skill.After(attack.Event(Hits[salvo]), [rocket = Rockets[salvo]](Cast& cast) {
            const Vec2 from = cast.Bone(rocket);
            for (const Vec2 direction : CentredFan({0, 1}, Fan))
                Fire(cast, SmallMissile, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

namespace {

// One orb from each hand, left first, each aimed from its hand at the hero's feet.
void DrLeeHardReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr ReflectingHoming Orb{.Type = AreaEffectType::DrLeeHardHomingReflectionObject,
                                          .Radius = 1.3f,
                                          .Speed = 10,
                                          .LifeTime = 15,
                                          .AttackPeriod = 0.5f};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const char* hand : {"attack_l", "attack_r"}) {
            const Vec2 from = cast.Bone(hand);
            Fire(cast, Orb, from, cast.AimFrom(from), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        }
    });
}

}  // namespace

extern const BossRow DrLeeHardBoss{.Name = "DrLeeHard",
                                   .AIType = MonsterAIType::EarthGuardian_DrLeeHardAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"DrLeeHardHomingMissileAction", DrLeeHardHomingMissileAction},
                                              {"DrLeeHardDashAction", DrLeeHardDashAction},
                                              {"DrLeeHardReflectionObjectAction", DrLeeHardReflectionObjectAction}}};

}  // namespace Vexel
