// What the second and third hard Gruffins throw alike: rings of waving lightning balls, bouncing stars that burst
// into shards, and slow orbs that keep ringing out laser balls for the whole of their life, as the hard rail gunner's
// orb does too.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Eight waving balls from the boss's middle, 45 degrees apart from straight up turned by the offset.
void WaveBallRing(const Cast& cast, float offset);

// A star that bounces for 3 s and bursts into eight shards, at the boss's special attack.
void ThrowBurstingStar(const Cast& cast, Vec2 from, Vec2 direction);

// A bouncing orb that lives 12 s and rings out laser balls every second from the first ring on, seven from the moment
// it leaves unless told, going on after its boss's death with the powers he last had.
struct OrbRings {
    int Amount = 7;
    // Seconds after the throw.
    float FirstRing = 0;
};
void ThrowRingingOrb(const Cast& cast, Vec2 from, Vec2 direction, const OrbRings& rings = {});

}  // namespace Vexel
