// Tiehan, Fengsha and Rongbao: each strikes round itself and rings itself with black slashes, and charges at the hero
// shedding more. Tiehan sheds rings with a pen stroke on him, Fengsha and Rongbao slashes to both sides, and Rongbao
// ends his charge with a last ring.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr SlashRing TwoRingsOfSeven{.Ready = "attack_ready", .Attack = "attack2", .Volleys = 2, .AreaAttackRadius = 7};

}  // namespace

void TiehanAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(skill, TwoRingsOfSeven);
}

void FengshaAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(skill, TwoRingsOfSeven);
}

namespace {

void RongbaoAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(skill, {.Ready = "PeriodicExecutionBegin",
                          .Attack = "PeriodicExecutionRepeat",
                          .End = "PeriodicExecutionEnd",
                          .Volleys = 2,
                          .AreaAttackRadius = 8,
                          .SlashAgainstFacing = true});
}

void TiehanProjectileDashAction(BossSkill& skill) {
    ChargeShedding(skill, {.Shed = DashShed::Ring, .PenEffect = true});
}

void FengshaProjectileDashAction(BossSkill& skill) {
    ChargeShedding(skill, {});
}

void RongbaoProjectileDashAction(BossSkill& skill) {
    RongbaoProjectileDashAction(skill, {});
}

}  // namespace

// The charge with slashes to both sides, then the last ring at the hit of the attack clip that follows it.
void RongbaoProjectileDashAction(BossSkill& skill, const RongbaoCharge& charge) {
    const float damage = skill.Owner().RangeAttackPower();
    ChargeShedding(skill, {.Ready = "DashBegin",
                           .Move = "DashRepeat",
                           .Landing = "DashEnd",
                           .Speed = charge.DashSpeed,
                           .Duration = charge.DashDuration,
                           .ProjectileSpeed = charge.ProjectileSpeed,
                           .Polled = true,
                           .DamageFixedAtStart = true});
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.At(attack.Hit(), [damage, charge](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = charge.LastProjectileAmount}))
            FireSlash(cast, direction, charge.ProjectileSpeed, damage);
    });
}

extern const BossRow TiehanBoss{.Name = "Tiehan",
                                .AIType = MonsterAIType::ThreekingdomsTiehanAI,
                                .Skills = {{"AreaEffectProjectileSkill", TiehanAreaEffectProjectileAction},
                                           {"ProjectileDashSkill", TiehanProjectileDashAction}}};

extern const BossRow FengshaBoss{.Name = "Fengsha",
                                 .AIType = MonsterAIType::ThreeKingdomFengshaAI,
                                 .Skills = {{"ProjectileDashSkill", FengshaProjectileDashAction},
                                            {"AreaEffectProjectileSkill", FengshaAreaEffectProjectileAction}}};

extern const BossRow RongbaoBoss{.Name = "Rongbao",
                                 .AIType = MonsterAIType::ThreekingdomsRongbaoAI,
                                 .Skills = {{"AreaEffectProjectileSkill", RongbaoAreaEffectProjectileAction},
                                            {"ProjectileDashSkill", RongbaoProjectileDashAction}}};

}  // namespace Vexel
