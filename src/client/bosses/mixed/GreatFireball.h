// The great fireball that Ruydel and the hard Theodrin throw: it bounces about the arena through up to 999 hits and
// sprays rings of ten small fireballs from wherever it is.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct GreatFireball {
    float Speed = 0;
    float LifeTime = 12;
    // Rings every period from this long after the throw, for as long as the fireball lives.
    float FirstRing = 0;
    float RingPeriod = 1;
};

// Thrown from the boss's centre at the hero's feet. The fireball outlives its boss, and so do its rings: once the boss
// has left the stage they carry its side and its ranged attack power as they last were, never what its body becomes
// afterwards.
void ThrowGreatFireball(const Cast& cast, const GreatFireball& fireball);

}  // namespace Vexel
