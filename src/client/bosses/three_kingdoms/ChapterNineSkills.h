// What the chapter-nine bosses share, some with the other generals: the summoning circle, a slash of the circle round
// the boss that lets loose blades bouncing round the arena, and fire pillars set on cells of a grid that never share a
// side.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/AreaEffectType.h"

namespace Vexel {

enum class BladeSpread {
    // A ring from straight up, counter-clockwise.
    Ring,
    // A fan of `Sector` degrees at the hero, one more blade on the clockwise side.
    Fan,
};
struct BladeSlash {
    const char* Ready = "attack02_ready";
    const char* Attack = "attack02";
    float AttackRadius = 8;
    // The picture shown on the boss as it winds up; none shows nothing.
    const char* ReadyEffect = nullptr;
    float SlashEffectScale = 1;
    bool SlashAgainstFacing = false;
    AreaEffectType Type = AreaEffectType::PanshiReflectionObject;
    BladeSpread Spread = BladeSpread::Ring;
    int Amount = 8;
    float Sector = 0;
    float Speed = 10;
    float Radius = 0.8f;
    float LifeTime = 12;
};
// The wind-up warns of the circle until the attack clip's hit; then the circle is struck and the blades leave.
void SlashAndBlades(BossSkill& skill, const BladeSlash& slash);
// Heiyun's: six blades from a circle of 8.
extern const BladeSlash HeiyunAreaAttack;

struct FireField {
    // The grid and the pillars' places.
    Rect Area;
    float CellSize = 0;
    float Radius = 0;
    int Count = 0;
    GridShortfall Shortfall = GridShortfall::LeaveOut;
    float Damage = 0;
    float BurnDamage = 0;
    float BurnDuration = 3;
};
// Where the pillars stand: one to a cell of the grid, none in cells that share a side.
std::vector<Vec2> FirePillarPoints(const FireField& field, Random& random);
// The pillars, each warning for the seconds before it burns.
void SetFirePillars(const Cast& cast, const FireField& field, const std::vector<Vec2>& points, float warning);

// Baolin's slam round himself, with sixteen archers standing about him 1.2 s before it, each shooting its arrows over
// the fan outwards.
struct BaolinCircle {
    int ArrowAmount = 1;
    float ArrowFanAngle = 0;
};
void BaolinCircleAttack(BossSkill& skill, const BaolinCircle& circle);
// Baolin's slash of a sector at the hero, letting loose bouncing blades on fenced arenas.
struct BaolinSector {
    float Range = 10;
    int Blades = 4;
    float BladeSpeed = 12;
    float BladeLifeTime = 8;
};
void BaolinSectorAttack(BossSkill& skill, const BaolinSector& sector);

// The summoning circle under the boss while it calls its soldiers: it plays once and is then emptied, and is given
// back as the skill ends.
void ShowSummoningOnBoss(BossSkill& skill);
// A soldier called through the circle: heralded 0.2 s ahead by a small circle of his own instead of a warning, out
// of his smoke and straight at the hero.
SummonRecord CircleSummoned(Shared::CharacterType type, float hpWeight, float attackPowerWeight);

}  // namespace Vexel
