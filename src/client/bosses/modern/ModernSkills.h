// What the modern bosses share: the pair of quick runs of the investment king and the whiskered singer, the call that
// brings monsters in all over the arena, and the fire pillars of the rock star.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Summons.h"

namespace Vexel {

// Two runs of 0.8 s at 18 at the hero, each with its wind-up and landing.
void TwoQuickDashes(BossSkill& skill);

// The call of the city's bosses: the monsters come at random points of the arena a second after the wind-up.
void CallInAcrossTheArena(BossSkill& skill, SummonRecord summon, int amount);

// A pillar that warns for the seconds, then hits and burns for 2 s whoever is in it, both at the boss's special
// attack.
void RaiseFirePillar(const Cast& cast, Vec2 at, float radius, float warning);

// The crooner's three fans of small waves on the beats of his song, which his mixed-era self and the dungeon's sing
// too.
void CroonerSectorMultiReflectionObjectFireAction(BossSkill& skill);
// The glory statue's five homing pigeons and the driver's dash and fan of wrenches, which their mixed-era selves keep.
void GloryStatueRandomHomingObjectAction(BossSkill& skill);
void DriverDashSectorProjectileAction(BossSkill& skill);

// Whiskerly's bursting sound waves, which his mixed-era self sings too.
void WhiskerlyMultiSplitObjectAction(BossSkill& skill);

// The driver's fan of three bouncing wheels, which his hard mixed-era self keeps.
void DriverReflectionObjectAction(BossSkill& skill);

}  // namespace Vexel
