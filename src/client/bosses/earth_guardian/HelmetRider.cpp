// The helmet rider: a charge that ends in a ring of lightning balls, two rings of sixteen laser balls from his eye,
// two charges that shed laser balls to either side, and three heavy soldiers called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"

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
                         .AttackPowerWeight = 192});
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

}  // namespace Vexel
