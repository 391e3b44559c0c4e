/*
 * Fills the skill table's rows for one family of skills, pairing each id with a function that
 * constructs the matching class. Nothing is constructed here: the skill set looks up the function
 * later and calls it with a row, stats and parameters. The class headers are needed because Build
 * instantiates make_unique for each type, which takes a complete class with a constructor from
 * SkillInputs.
 */
#include "client/stage/skills/AmbushMonsterSkill.h"
#include "client/stage/skills/BouncingClawSkill.h"
#include "client/stage/skills/DefensiveFieldSkill.h"
#include "client/stage/skills/EnergyOrbSkill.h"
#include "client/stage/skills/FlameTurretSkill.h"
#include "client/stage/skills/GluttonSkill.h"
#include "client/stage/skills/LandWhaleSkill.h"
#include "client/stage/skills/LaserDroneSkill.h"
#include "client/stage/skills/MeteorSkill.h"
#include "client/stage/skills/PlasmaDrillSkill.h"
#include "client/stage/skills/PulseShieldSkill.h"
#include "client/stage/skills/RuneTrapSkill.h"
#include "client/stage/skills/ShockBombSkill.h"
#include "client/stage/skills/ShootingStarSkill.h"
#include "client/stage/skills/SkillBuilders.h"
#include "client/stage/skills/SpaceShipSkill.h"
#include "client/stage/skills/SpinBladeSkill.h"
#include "client/stage/skills/TornadoSkill.h"

namespace Vexel {

// The order of the rows has no effect, since the map sorts by id. Assigning to an id that already
// has a row replaces it, so an id registered by two families would keep the later one. An id left
// without a row makes CreateSkill throw.
void AddLevelUpSkills(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::Meteor] = Build<MeteorSkill>;
    builders.Builders[Shared::SkillId::RuneTrap] = Build<RuneTrapSkill>;
    builders.Builders[Shared::SkillId::ShockBomb] = Build<ShockBombSkill>;
    builders.Builders[Shared::SkillId::PlasmaDrill] = Build<PlasmaDrillSkill>;
    builders.Builders[Shared::SkillId::LandWhale] = Build<LandWhaleSkill>;
    builders.Builders[Shared::SkillId::ShootingStar] = Build<ShootingStarSkill>;
    builders.Builders[Shared::SkillId::Glutton] = Build<GluttonSkill>;
    builders.Builders[Shared::SkillId::AmbushMonster] = Build<AmbushMonsterSkill>;
    builders.Builders[Shared::SkillId::EnergyOrb] = Build<EnergyOrbSkill>;
    builders.Builders[Shared::SkillId::FlameTurret] = Build<FlameTurretSkill>;
    builders.Builders[Shared::SkillId::DefensiveField] = Build<DefensiveFieldSkill>;
    builders.Builders[Shared::SkillId::Tornado] = Build<TornadoSkill>;
    builders.Builders[Shared::SkillId::LaserDrone] = Build<LaserDroneSkill>;
    builders.Builders[Shared::SkillId::SpinBlade] = Build<SpinBladeSkill>;
    builders.Builders[Shared::SkillId::SpaceShip] = Build<SpaceShipSkill>;
    builders.Builders[Shared::SkillId::BouncingClaw] = Build<BouncingClawSkill>;
    builders.Builders[Shared::SkillId::PulseShield] = Build<PulseShieldSkill>;
}

}  // namespace Vexel
