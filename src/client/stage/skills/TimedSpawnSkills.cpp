/*
 * Enters the builder of the meteor skill under its id.
 */
#include "client/stage/skills/MeteorSkill.h"
#include "client/stage/skills/SkillBuilders.h"

namespace Vexel {

void AddTimedSpawnSkills(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::Meteor] = Build<MeteorSkill>;
}

}  // namespace Vexel
