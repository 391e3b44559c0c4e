// What the Sengoku bosses share: the pen-stroke cut drawn round a boss as it strikes everyone near it, and the fan of
// great orbs that grow as they fly and burst into rings.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Engine {
class Node;
}

namespace Vexel {

// The cut's picture, held by the skill, hidden until it is shown.
Engine::Node& HoldCut(BossSkill& skill);
// The picture at the boss's feet, sized to the radius and facing the way the boss faces.
void ShowCut(Engine::Node& cut, const Cast& cast, float radius);
// Everyone within the radius of the point takes the damage, pushed by nothing.
void CutAround(const Cast& cast, Vec2 at, float radius, float damage);

// Orbs a fixed angle apart about the way from the boss's feet to the hero, thrown from his centre; each grows in over
// half a second, and bursts into its ring on a hit, at the arena's edge or after 30 units.
struct SplitFan {
    int Amount = 0;
    float AngleInterval = 0;
    int SplitAmount = 0;
};
void ThrowSplitFan(const Cast& cast, const SplitFan& fan);

// Gekkou's two dashes through the arena from outside it, which the mixed-era Gekkou keeps.
void GekkouOutsideDashAction(BossSkill& skill);
// Sorajin's cut round him that throws eight bouncing blades, which his mixed-era self keeps with damages of its own.
void SorajinCircleReflectionObject(BossSkill& skill, float reflectionObjectDamage, float areaAttackDamage);
// Jouzen's three rings of sixteen red balls, which his mixed-era self keeps.
void JouzenCircleProjectilesAction(BossSkill& skill);

// Yukimon's cut, here and in the mixed eras: its picture lies where he stands and starts with his cut, the delay after
// now, drawn for a boss facing left or mirrored; the skill holds it until it is over.
void ShowYukimonSlash(BossSkill& skill, const char* clip, float scale, float startsIn, bool facesLeft);

}  // namespace Vexel
