// The thunder warrior: a charge that sheds lightning to both sides, and a hammer thrown 20 units out that calls
// lightning down along its way and comes back to his hand.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/ThrownWeapons.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/IndicatorPool.h"

namespace Vexel {
namespace {

void ThunderWarriorThrowLightningHammerAction(BossSkill& skill) {
    static constexpr float AttackDuration = 1.8f;
    static constexpr float AttackDistance = 20;
    static constexpr float HammerRadius = 2.7f;
    const Span attack = skill.Play("attack01");
    skill.Loop("attack01_idle", AttackDuration);
    skill.Play("attack01_end");
    const float hit = attack.Hit();
    if (Character* target = skill.Target())
        CreateDashAttackRangeIndicator(
            skill.GetStage(), skill.Owner(), *target,
            {.Thickness = HammerRadius, .Distance = AttackDistance, .Duration = hit - attack.Start});
    const float flight = attack.End - hit + AttackDuration;
    const float damage = skill.Owner().RangeAttackPower();
    skill.At(hit, [flight, damage](Cast& cast) {
        const Vec2 start = cast.Center();
        CreateVikingThunderHammerAreaEffectObject(cast.GetStage(),
                                                  {.Owner = &cast.Owner(),
                                                   .Duration = flight,
                                                   .StartPosition = start,
                                                   .EndPosition = start + cast.AimFrom(start) * AttackDistance,
                                                   .HammerDamage = damage,
                                                   .LightningDamage = damage,
                                                   .LightningCount = 4,
                                                   .ProjectileAmount = 6,
                                                   .ProjectileSpeed = 10,
                                                   .ProjectileAcceleration = 1,
                                                   .ProjectileAliveDistance = 50,
                                                   .ProjectileKnobackPower = 0.1f});
    });
}

}  // namespace

void ThunderWarriorDashProjectileAttackAction(BossSkill& skill) {
    SideProjectileDash(skill,
                       {.Body = "Stages/Projectiles/LightningRadius0_4",
                        .Radius = 0.4f,
                        .Speed = 10,
                        .Acceleration = 1,
                        .KnockBack = 0.1f,
                        .RemovableBySpinBlade = false},
                       skill.Owner().RangeAttackPower());
    skill.Play("DashEnd");
}

extern const BossRow ThunderWarriorBoss{.Name = "ThunderWarrior",
                                        .AIType = MonsterAIType::VikingThunderWarriorAI,
                                        .Skills = {{"DashProjectileSkill", ThunderWarriorDashProjectileAttackAction},
                                                   {"ThrowLightningHammer", ThunderWarriorThrowLightningHammerAction}}};

// The thunder warrior of the dungeon; with two skills he may use one twice running.
extern const BossRow DungeonThunderWarriorBoss{
    .Name = "Dungeon_Boss_ThunderWarrior",
    .AIType = MonsterAIType::Dungeon_Boss_ThunderWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoThunderWarriorDashProjectileAttackAction", ThunderWarriorDashProjectileAttackAction},
               {"DoThunderWarriorThrowLightningHammer", ThunderWarriorThrowLightningHammerAction}}};

}  // namespace Vexel
