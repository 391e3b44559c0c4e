// Bombs a boss throws about the arena: sticks of dynamite scattered over a disc, and the volleys of them that the
// dynamite throwers of the west and of the war share.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct BombScatter {
    int Amount = 0;
    float Radius = 0;
};
// Bombs thrown from the boss's centre, each onto its own uniform point of the disc round `around`.
void ThrowScattered(const Cast& cast, const Lobbed& bomb, Vec2 around, const BombScatter& scatter, float damage);

// The throw clip looped three times between the periodic begin and end; at each loop's hit five sticks of dynamite
// land within 7 units of the hero and blow up 1.5 s after the throw.
void DynamiteVolleys(BossSkill& skill, const char* throwClip);

}  // namespace Vexel
