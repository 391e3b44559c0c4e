// Skills that two or more bosses of the mixed-era chapters share, each with its own numbers.
#pragma once

#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// A held wind-up, then one slash at the hero from the boss's centre at the throw's hit.
struct BigSlash {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    float WaitDuration = 1;
    // Of the boss's ranged attack power.
    float DamageCoefficient = 1;
    Straight Slash;
};
void BigProjectile(BossSkill& skill, const BigSlash& slash);

// A dash wound up over two clips under one lane that lasts both, its way taken in the first frame it moves; the end
// clip is the skill's own. The way it goes once taken.
struct TwoClipDash {
    const char* Ready = "";
    const char* Wait = "";
    const char* Dash = "";
    float Speed = 0;
    float Duration = 0;
};
std::shared_ptr<const Vec2> DashAfterWindUp(BossSkill& skill, const TwoClipDash& dash);

// Rocks that fall on the points over the drop time, each warned of twice over, by the boss and by the rock itself,
// both of the rock's size and time.
void DropRocks(const Cast& cast, const std::vector<Vec2>& points, float radius, float dropTime, float damage);

// Wooden tentacles that rise at the points once their warnings, shown after the delay, are over.
struct Tentacles {
    float Radius = 0;
    float Delay = 0;
    float IndicatorDuration = 0;
};
void RaiseTentacles(const Cast& cast, const std::vector<Vec2>& points, const Tentacles& tentacles, float damage);

// A ring of shots from the boss's centre, each raising a tentacle where it is every period of its flight, for as long
// as its alive distance takes at its first speed, until it is gone.
struct TentacleTrail {
    int Count = 0;
    Straight Shot;
    // Of the boss's ranged attack power.
    float ShotDamageRatio = 1;
    Tentacles Tentacle;
    float Period = 0;
    // Of the boss's special attack power.
    float TentacleDamageRatio = 0;
};
void FireTentacleTrails(const Cast& cast, const TentacleTrail& trail);

// Bounces off the arena's edges, turning towards the target off each, and after its last bounce flies home to the
// boss and ends there; it hits each enemy once an attack period.
struct HomingBoomerang {
    AreaEffectType Type = AreaEffectType::ReflectionHomingBoomerangObject;
    float Radius = 0;
    float Speed = 0;
    float RotateSpeed = 0;
    int ReflectionCount = 0;
    float AttackPeriod = 0;
    // The picture of the generic kind.
    const char* Body = "";
};
void Throw(const Cast& cast, const HomingBoomerang& boomerang, Vec2 from, Vec2 direction, float damage);

// The weightlifting giant's four clips of a skill, each once: ready, ready idle, attack and end.
struct GiantClips {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    const char* End = "";
};

// At each of "hit1" to "hit8" of the attack, aimed anew each time, shots each turned at random within half the sector
// either way, so two may fly together; an event the clip lacks fires at the clip's start.
struct NumberedHitFans {
    GiantClips Clips;
    int Amount = 0;
    float Sector = 0;
    Straight Shot;
    // Of the boss's ranged attack power.
    float DamageCoefficient = 1;
};
void RandomFansAtNumberedHits(BossSkill& skill, const NumberedHitFans& fans);

// At the attack's hit a ring of splitting discs from the boss's centre, from straight up.
struct SplitDiscRing {
    GiantClips Clips;
    int Amount = 0;
    Splitting Disc;
    // Of the boss's special attack power.
    float DamageCoefficient = 1;
    float ShardDamageCoefficient = 1;
};
void FireSplitDiscRing(BossSkill& skill, const SplitDiscRing& ring);

// The investment king's hammers that turn on the hero off the walls and fly home, and his gold coin that sheds
// rings, which his hard self keeps.
void EraMixInvestmentKingReflectionHomingBoomerangAction(BossSkill& skill);
void EraMixInvestmentKingFollowUpAttackReflectionObjectAction(BossSkill& skill);

}  // namespace Vexel
