// What the second and third hard Gruffins throw alike: rings of waving lightning balls, bouncing stars that burst
// into shards, and slow orbs that keep ringing out laser balls for the whole of their life.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Eight waving balls from the boss's middle, 45 degrees apart from straight up turned by the offset.
void WaveBallRing(const Cast& cast, float offset);

// A star that bounces for 3 s and bursts into eight shards, at the boss's special attack.
void ThrowBurstingStar(const Cast& cast, Vec2 from, Vec2 direction);

// A bouncing orb that lives 12 s and rings out seven laser balls every second from the moment it leaves, going on
// after its boss's death with the powers he last had.
void ThrowRingingOrb(const Cast& cast, Vec2 from, Vec2 direction);

}  // namespace Vexel
