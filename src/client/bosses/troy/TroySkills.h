// What the Troy bosses lend their mixed-era and hard selves: the Trojan horse's walk, Zeus's lightning and the Greek
// general's returning spears.
#pragma once

#include "base/Vec2.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Straight at the target at its own move speed, with no slowest speed, facing left whichever way it goes; it walks
// forwards to the left and backs away to the right.
void MoveTrojanHorse(Stage& stage, Monster& owner, Vec2 moveVector);

// Ten strikes about the hero, one every 0.2 s; eight on a ring round where it stood, one every 0.1 s.
void ZeusRandomLightningAction(BossSkill& skill);
void ZeusCircleLightningAction(BossSkill& skill);

// Three spears that fly to the arena's edge and back, one after another.
void GreekGeneralReturningSpearAction(BossSkill& skill);

}  // namespace Vexel
