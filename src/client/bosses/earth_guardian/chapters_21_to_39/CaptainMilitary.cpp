// Captain Military: a charge that ends in a ring of lightning balls, a boomerang thrown from his hand that comes back
// to where it left, and three heavy soldiers called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

void CaptainMilitaryDashAndProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileAliveDistance = 30;
    DashAndLightningRing(skill, ProjectileAliveDistance);
}

// The attack clip only lends its length and hit: the wind-up loops on until the end clip starts, just as the
// boomerang lands back.
void CaptainMilitaryBoomerangAction(BossSkill& skill) {
    static constexpr float AttackDuration = 1.5f;
    static constexpr float AttackDistance = 15;
    static constexpr float BoomerangRadius = 0.7f;
    const float damage = skill.Present().RangeAttack();
    skill.Play("PrepareSingleExecutionBegin");
    const float attackLength = skill.Measure("SingleExecutionAction");
    const Span wait = skill.Loop("PrepareSingleExecutionRepeat", attackLength + AttackDuration);
    skill.Play("SingleExecutionEnd");
    const float hitTime =
        SkeletalMonsterAnimationController::FindHitTime(skill.Animator().Body().FindAnimation("SingleExecutionAction"));
    skill.At(wait.Start + hitTime, [damage, flight = attackLength - hitTime + AttackDuration](Cast& cast) {
        const Vec2 hand = cast.Bone("glow3");
        CreateBoomerangAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Type = AreaEffectType::CaptainMilitaryBoomerang,
                                                          .Duration = flight,
                                                          .StartPosition = hand,
                                                          .EndPosition = hand + cast.AimFrom(hand) * AttackDistance,
                                                          .Damage = damage,
                                                          .AttackRadius = BoomerangRadius});
    });
}

void CaptainMilitarySummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_HeavySoldierB3,
                         .Count = 3,
                         .HpWeight = 202,
                         .AttackPowerWeight = 152,
                         .Stops = true});
}

// The dungeon's call: ten shield bearers of the dungeon at random points of the arena, weighted as the captain is,
// under small marks.
void Dungeon_Boss_CaptainMilitarySummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    const Monster& boss = skill.Owner();
    CallSoldiers(skill, {.Type = CharacterType::Dungeon_Shield,
                         .Count = SummonAmount,
                         .HpWeight = boss.InitialHPWeight,
                         .AttackPowerWeight = boss.InitialAttackPowerWeight,
                         .Strategy = MonsterAIType::ShieldMeleeAI,
                         .GroundScale = 0.3f});
}

}  // namespace

extern const BossRow CaptainMilitaryBoss{.Name = "CaptainMilitary",
                                         .AIType = MonsterAIType::EarthGuardianCaptainMilitaryAI,
                                         .CoolTime = 1,
                                         .Skills = {{"DashAndProjectileSkill", CaptainMilitaryDashAndProjectileAction},
                                                    {"BoomerangSkill", CaptainMilitaryBoomerangAction},
                                                    {"SummonSkill", CaptainMilitarySummonAction}}};

// The captain of the dungeon's vault charges and throws as in his chapter and calls the dungeon's shield bearers.
extern const BossRow DungeonCaptainMilitaryBoss{
    .Name = "Dungeon_Boss_CaptainMilitary",
    .AIType = MonsterAIType::Dungeon_Boss_CaptainMilitaryAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoCaptainMilitaryDashAndProjectileAction", CaptainMilitaryDashAndProjectileAction},
               {"DoCaptainMilitaryBoomerangAction", CaptainMilitaryBoomerangAction},
               {"Dungeon_Boss_CaptainMilitarySummonAction", Dungeon_Boss_CaptainMilitarySummonAction}}};

}  // namespace Vexel
