/*
 * Fills the table that leads from a skill id to the builder for its class. Nothing is constructed
 * here: each entry only stores an instance of the Build template, to be used when a skill with
 * that id is wanted. The ids are all different, so the order of the lines carries no meaning.
 */
#include "client/stage/skills/SkillBuilders.h"
#include "client/stage/skills/level_up/DefensiveFieldSkill.h"
#include "client/stage/skills/level_up/FlameTurretSkill.h"
#include "client/stage/skills/level_up/LaserDroneSkill.h"
#include "client/stage/skills/level_up/PulseShieldSkill.h"
#include "client/stage/skills/level_up/SpaceShipSkill.h"
#include "client/stage/skills/level_up/SpinBladeSkill.h"
#include "client/stage/skills/level_up/TornadoSkill.h"
#include "client/stage/skills/level_up/timed_spawn/AmbushMonsterSkill.h"
#include "client/stage/skills/level_up/timed_spawn/BouncingClawSkill.h"
#include "client/stage/skills/level_up/timed_spawn/EnergyOrbSkill.h"
#include "client/stage/skills/level_up/timed_spawn/GluttonSkill.h"
#include "client/stage/skills/level_up/timed_spawn/LandWhaleSkill.h"
#include "client/stage/skills/level_up/timed_spawn/MeteorSkill.h"
#include "client/stage/skills/level_up/timed_spawn/PlasmaDrillSkill.h"
#include "client/stage/skills/level_up/timed_spawn/RuneTrapSkill.h"
#include "client/stage/skills/level_up/timed_spawn/ShockBombSkill.h"
#include "client/stage/skills/level_up/timed_spawn/ShootingStarSkill.h"

namespace Vexel {

// Writes into the caller's table and leaves entries under other ids as they are. A new level-up
// skill needs its header included above and a line here, or its id gets no builder from this
// function.
void AddLevelUpSkills(SkillBuilders& builders) {
    // Assignment replaces whatever the id held before, so registering an id twice would keep the
    // later builder without any error.
    builders.Builders[Shared::SkillId::Meteor] = Build<MeteorSkill>;
    builders.Builders[Shared::SkillId::RuneTrap] = Build<RuneTrapSkill>;
    builders.Builders[Shared::SkillId::ShockBomb] = Build<ShockBombSkill>;
    builders.Builders[Shared::SkillId::PlasmaDrill] = Build<PlasmaDrillSkill>;
    builders.Builders[Shared::SkillId::LandWhale] = Build<LandWhaleSkill>;
    builders.Builders[Shared::SkillId::ShootingStar] = Build<ShootingStarSkill>;
    builders.Builders[Shared::SkillId::Glutton] = Build<GluttonSkill>;
    // Skills built on TimedSpawnSkill are entered just like those that derive from SkillBase
    // directly, since the table knows them only by id.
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
