// What the Kraken and the giant octopus share: an ink shot that narrows the sight of whoever it hits, and a water
// laser from the mouth that sweeps a fan in front of the boss; and what both Krakens share: the slams of the tentacles.
#pragma once

#include <functional>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

struct InkShot {
    const char* Ready = "";
    // Held for `Delay` before the shot; none shoots right after the ready clip.
    const char* Hold = nullptr;
    const char* Attack = "";
    float Delay = 0;
    const char* FireBone = "";
};
void ShootInk(BossSkill& skill, const InkShot& shot, float damage, float visionRadius, float visionDuration);

struct WaterLaser {
    const char* Ready = "";
    const char* Hold = "";
    const char* Attack = "";
    float Delay = 1;
    float BeamScale = 1;
    float Distance = 0;
    float Thickness = 0;
    // Degrees from 60 below the facing, clockwise for a positive angle.
    float Sweep = 0;
    // Always to the left, whichever way the body is turned.
    bool AlwaysLeft = false;
    // Whoever the beam touches sees only this far for the seconds; none without a radius.
    float VisionRadius = 0;
    float VisionRestrictionDuration = 0;
    // The beam in the first frame past the hit, or at it.
    bool Strict = false;
};
// Fires the way the boss faces, with the damage read as the skill begins, or as the beam comes out.
void FireWaterLaser(BossSkill& skill, const WaterLaser& laser, float damage);
void FireWaterLaser(BossSkill& skill, const WaterLaser& laser, std::function<float(const Cast& cast)> damageAtBeam);

// The giant octopus's laser, swept from below its facing up through its front after the held pose.
void FireGiantOctopusWaterLaser(BossSkill& skill, float delay, float damage);

// The giant octopus's own pair, for a row whose skills are its shock wave, laser, ink shot and move in that order: it
// glides only up and down, calls in its mirror image on its first idle, and goes after the hero's height when the
// hero is close in front.
StrategyPtr CreateGiantOctopusIdle(const BossRow& row);

// The Kraken's tentacle slams. The body winds up and slams on tracks of its own while the four tentacles strike on
// theirs, a quarter of a tentacle's clip apart: the first three in a random order, the fourth always last. At each
// tentacle's hit an impact shows where its tip lands and the slam is handed that point: in the first frame at or past
// the hit, or only past it when asked.
using TentacleSlam = std::function<void(Cast& cast, Vec2 at)>;
void SlamTentaclesInTurn(BossSkill& skill, bool pastTheHit, TentacleSlam slam);

// The Kraken's body hurts what touches it, with no push: idle every 0.2 s, and in a fight once a contact period along
// its tentacles too, each enemy once a check. Its tentacles stand as walls only while it fights, and never outlive it.
std::unique_ptr<BossHook> MakeKrakenTouch();

// Whoever the ink hits sees only as far as the radius for the seconds, unless its sight is narrowed already.
HitRider BlurSight(float visionRadius, float visionDuration);
void GiantOctopusMoveAction(BossSkill& skill);

}  // namespace Vexel
