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

// The charge with slashes to both sides, then a ring of eight at the hit of the attack clip that follows it.
void RongbaoProjectileDashAction(BossSkill& skill) {
    static constexpr int LastProjectileAmount = 8;
    static constexpr float ProjectileSpeed = 10;
    const float damage = skill.Owner().RangeAttackPower();
    ChargeShedding(skill, {.Ready = "DashBegin",
                           .Move = "DashRepeat",
                           .Landing = "DashEnd",
                           .Speed = 20,
                           .Duration = 1.5f,
                           .ProjectileSpeed = ProjectileSpeed});
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.At(attack.Hit(), [damage](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = LastProjectileAmount}))
            FireSlash(cast, direction, ProjectileSpeed, damage);
    });
}

}  // namespace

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
