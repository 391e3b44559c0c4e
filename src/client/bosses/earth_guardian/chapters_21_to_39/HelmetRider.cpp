// The helmet rider: a charge that ends in a ring of lightning balls, two rings of sixteen laser balls from his eye,
// two charges that shed laser balls to either side, and three heavy soldiers called in. The hard one keeps the charge
// and adds a ring of balls that converge on the hero with homing ones among them, a blow about him that leaves sand
// all over the arena, and twelve sirens called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

void HelmetRiderDashAndProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileAliveDistance = 36;
    DashAndLightningRing(skill, ProjectileAliveDistance);
}

void HelmetRiderMultiProjectileAction(BossSkill& skill) {
    EyeLaserRings(skill, 0);
}

void HelmetRiderProjectileDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float ProjectileSpeed = 12;
    SideFiringCharges(skill, DashCount, ProjectileSpeed);
}

void HelmetRiderSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_KeavySoldier,
                         .Count = 3,
                         .HpWeight = 489,
                         .AttackPowerWeight = 192,
                         .Stops = true});
}

// Sixteen points every 22.5 degrees on a ring of 4 about the boss's middle, the first straight above him: a ball
// leaves each, aimed from there at the hero's feet, and a homing ball leaves each half-step point beside it.
void HelmetRiderHardCircleProjectileAndHomingObjectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    static constexpr int FireAmount = 8;
    static constexpr float CreateRadius = 4;
    static constexpr float ProjectileDamageRatio = 1;
    static constexpr float HomingDamageRatio = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 10,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    static constexpr Homing HomingBall{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 15,
                                       .HomingPower = 1,
                                       .LifeTime = 12,
                                       .HitChances = 1};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", WaitDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(skill.Start(), [warning = attack.Hit() - ready.Start](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), CreateRadius, warning);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        static constexpr float a = 360.f / FireAmount;
        const Vec2 firePosition = cast.Center();
        for (int i = 0; i < FireAmount; ++i) {
            const Vec2 p = firePosition + Vec2{0, 1}.Rotated(a * static_cast<float>(i)) * CreateRadius;
            Fire(cast, Ball, p, cast.AimFrom(p), cast.RangeAttack() * ProjectileDamageRatio);
            const Vec2 q = firePosition + Vec2{0, 1}.Rotated(a * static_cast<float>(i) + a / 2) * CreateRadius;
            Fire(cast, Ball, q, cast.AimFrom(q), cast.RangeAttack() * ProjectileDamageRatio);
            Fire(cast, HomingBall, q, cast.AimFrom(q), cast.SpecialAttack() * HomingDamageRatio);
        }
    });
}

// The sand's places are drawn over the arena as the skill begins, no two in neighbouring cells; the blow pushes
// nobody, and the sand comes after it, in the order of its places.
void HelmetRiderHardMultiAreaEffectAction(BossSkill& skill) {
    static constexpr const char* AttackEffectPath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float MeleeAreaEffectRadius = 8;
    static constexpr int AreaEffectAmount = 12;
    static constexpr float SandDamageCoefficient = 1;
    static constexpr float AreaEffectRadius = 3;
    static constexpr float IndicatorDuration = 1;
    static constexpr float AreaEffectAttackPeriod = 0.25f;
    static constexpr float AreaEffectLifeTime = 8;
    Engine::Node& effect = skill.Hold(AttackEffectPath);
    effect.SetLocalScale(1);
    effect.SetActive(false);
    const Span ready = skill.Play("PrepareAreaAttackBegin");
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    const Cast now = skill.Present();
    std::vector<Vec2> dropPositions =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), AreaEffectRadius, AreaEffectAmount, now.Dice());
    skill.After(skill.Start(), [warning = attack.Hit() - ready.Start](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Feet(), MeleeAreaEffectRadius, warning);
    });
    skill.After(attack.Hit(), [&effect, dropPositions = std::move(dropPositions)](Cast& cast) {
        const Vec2 centre = cast.Feet();
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(centre, MeleeAreaEffectRadius), cast.Owner(),
            {.Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT, .KnockBack = CombatSystem::KnockBackType::Direction});
        effect.SetActive(true);
        if (auto* rig = effect.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        effect.SetPosition(centre);
        for (const Vec2 at : dropPositions)
            CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .Damage = cast.SpecialAttack() * SandDamageCoefficient,
                                                         .AttackPeriod = AreaEffectAttackPeriod,
                                                         .LifeTime = AreaEffectLifeTime,
                                                         .ObjectRadius = AreaEffectRadius,
                                                         .Position = at});
    });
}

// Each siren idles where it rises until someone comes near or hits it, then calls soldiers of its own.
void HelmetRiderHardSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_Siren,
                         .Count = 12,
                         .HpWeight = 2505.6f,
                         .AttackPowerWeight = 330,
                         .Strategy = MonsterAIType::SummonerAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow HelmetRiderBoss{.Name = "HelmetRider",
                                     .AIType = MonsterAIType::EarthGuardianHelmetRiderAI,
                                     .Skills = {{"DashAndProjectileSkill", HelmetRiderDashAndProjectileAction},
                                                {"MultiProjectileSkill", HelmetRiderMultiProjectileAction},
                                                {"ProjectileDashSkill", HelmetRiderProjectileDashAction},
                                                {"SummonSkill", HelmetRiderSummonAction}}};

// The helmet rider of the dungeon calls nobody in.
extern const BossRow DungeonHelmetRiderBoss{
    .Name = "Dungeon_Boss_HelmetRider",
    .AIType = MonsterAIType::Dungeon_Boss_HelmetRiderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoHelmetRiderDashAndProjectileAction", HelmetRiderDashAndProjectileAction},
               {"DoHelmetRiderMultiProjectileAction", HelmetRiderMultiProjectileAction},
               {"DoHelmetRiderProjectileDashAction", HelmetRiderProjectileDashAction}}};

extern const BossRow HelmetRiderHardBoss{
    .Name = "EarthGuardian_HelmetRiderHard",
    .AIType = MonsterAIType::EarthGuardian_HelmetRiderHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"HelmetRiderHardMultiAreaEffectAction", HelmetRiderHardMultiAreaEffectAction},
        {"DoHelmetRiderDashAndProjectileAction", HelmetRiderDashAndProjectileAction},
        {"HelmetRiderHardCircleProjectileAndHomingObjectAction", HelmetRiderHardCircleProjectileAndHomingObjectAction},
        {"HelmetRiderHardSummonAction", HelmetRiderHardSummonAction}}};

// The hard helmet rider of the dungeon calls nobody in.
extern const BossRow DungeonHelmetRiderHardBoss{
    .Name = "Dungeon_Boss_HelmetRiderHard",
    .AIType = MonsterAIType::Dungeon_Boss_HelmetRiderHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.8f,
    .Skills = {{"HelmetRiderHardMultiAreaEffectAction", HelmetRiderHardMultiAreaEffectAction},
               {"DoHelmetRiderDashAndProjectileAction", HelmetRiderDashAndProjectileAction},
               {"HelmetRiderHardCircleProjectileAndHomingObjectAction",
                HelmetRiderHardCircleProjectileAndHomingObjectAction}}};

}  // namespace Vexel
