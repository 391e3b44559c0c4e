// What the Troy bosses lend their mixed-era selves: the Trojan horse's walk and Zeus's rain of lightning.
#pragma once

#include "base/Vec2.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Straight at the target at its own move speed, with no slowest speed, facing left whichever way it goes; it walks
// forwards to the left and backs away to the right.
void MoveTrojanHorse(Stage& stage, Monster& owner, Vec2 moveVector);

// Ten strikes about the hero, one every 0.2 s.
void ZeusRandomLightningAction(BossSkill& skill);

}  // namespace Vexel
