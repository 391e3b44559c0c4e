// What several earth-guardian bosses share: calling soldiers in to marks scattered over the arena under a pulsing
// signal, a charge that ends in a ring of lightning balls, and the doctors' missiles and triple charges.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class MonsterAIBlackboardBase;

struct SoldierCall {
    const char* Ready = "SummonExecutionBegin";
    const char* Summon = "SummonExecutionRepeat";
    const char* End = "SummonExecutionEnd";
    Shared::CharacterType Type{};
    int Count = 3;
    float HpWeight = 1;
    float AttackPowerWeight = 1;
    // The boss's own weights in place of the two above.
    bool InheritWeights = false;
    Shared::MonsterAIType Strategy = Shared::MonsterAIType::MeleeAttackAI;
    // The soldiers start fighting the skill's target instead of searching.
    bool FightsTarget = false;
    // Whether the boss stops for the call; most go on as they were.
    bool Stops = false;
    // Whether the signal pulses at the boss's feet while it calls.
    bool Signal = true;
    // Whether the signal's close is queued as the call begins, to come the summon time into its own held clip, as
    // the later guardians have it; otherwise the signal closes as the soldiers come.
    bool QueuesSignalEnd = false;
    // What the boss does once its soldiers are on their way, such as raising its shield.
    std::function<void(Cast&)> Then;
    // The size of the marks on the ground.
    float GroundScale = 1;
    // Seconds from the end of the wind-up to the soldiers; the summoning clip loops for them, or is stretched to them.
    float SummonTime = 1;
    bool StretchesSummon = false;
    std::unique_ptr<MonsterAIBlackboardBase> (*Blackboard)(const Monster& boss) = nullptr;
};
// The boss winds up while the marks play out; the soldiers rise during its end clip and fight under the call's
// strategy, as melee monsters unless told. A call cut short brings nobody and takes its marks and signal away.
void CallSoldiers(BossSkill& skill, const SoldierCall& call);
// The pieces of a call for a skill that times its own: a ground mark at each point that plays its one clip over the
// seconds, and the signal pulsing at the boss's feet (the rig to end it with, when it has one). The skill holds both.
void MarkSoldierGround(BossSkill& skill, const std::vector<Vec2>& points, float seconds, float scale = 1);
Engine::Rig* PulseSignal(BossSkill& skill);

// A charge aimed as the skill begins, without a turn to the hero, then a ring of lightning balls and a flash at the
// landing.
void DashAndLightningRing(BossSkill& skill, float aliveDistance);

// A warned wind-up, then a fan at the hero and a blast round the boss at the attack's hit; the fan gets each
// direction and the damage of its bodies, both read as the skill begins.
struct FanAndBlastRecord {
    bool HasEnd = true;
    int ProjectileAmount = 0;
    float FireAngle = 0;
    float AreaAttackRadius = 0;
};
using FanBody = void (*)(Cast& cast, Vec2 direction, float damage);
void FanAndBlast(BossSkill& skill, const FanAndBlastRecord& record, FanBody body);

// Three missiles, each leaving its launcher bone at the attack clip's "hit1", "hit2" and "hit3" (at the clip's start
// for one it lacks): along the volley's direction at first, straight up unless told, then turning on the hero.
struct MissileVolley {
    const char* Begin = "PeriodicExecutionBegin";
    const char* Attack = "PeriodicExecutionRepeat";
    const char* End = "PeriodicExecutionEnd";
    std::array<const char*, 3> Launchers{};
    float LifeTime = 5;
    Vec2 Direction{0, 1};
    // Each missile in the first frame past its event, as a timeline's step; otherwise in the frame that reaches it.
    bool Strict = false;
};
void LaunchMissiles(BossSkill& skill, const MissileVolley& volley, float damage);
// The same chain and moments, each launcher sending what the caller makes of its place and the volley's direction.
using Launch = std::function<void(Cast& cast, Vec2 from, Vec2 direction)>;
void LaunchFromBones(BossSkill& skill, const MissileVolley& volley, Launch launch);

// Three charges of one length at the hero. The first is aimed in the skill's first frame and the second at the first
// landing, each under a band along its way; the last only as it starts to move, under a lane that follows the hero.
// A charge whose aim came to nothing, the hero standing on the boss, aims again in each of its frames until it has one.
// Each landing clip is the wind-up of the next charge.
struct TripleCharge {
    const char* Ready = "DashBegin";
    const char* Move = "DashRepeat";
    const char* End = "DashEnd";
    float DashDuration = 0;
    float DashSpeed = 0;
};
void ChargeThreeTimes(BossSkill& skill, const TripleCharge& charge);

// Charges one after the other, each wind-up straight after the last landing: the warning follows boss and hero
// through each wind-up, and each way is fixed as its run starts. The count is compared as a float.
struct RepeatedCharges {
    float DashCount = 0;
    float DashSpeed = 0;
    float DashDuration = 0;
};
void ChargeRepeatedly(BossSkill& skill, const RepeatedCharges& charges);

// A charge aimed as it starts to move that drops a splitting body to the left and one to the right of its way every
// period of the run, its end included, from the boss's middle; bodies and shards hurt by the boss's special attack.
void ChargeDroppingSplitters(BossSkill& skill, DashRecord charge, const Splitting& body);
// What the rail gunner and the hard Gruffin fire in fans: it flies straight, does not bounce, and bursts into eight
// shards on a hit, at the arena's edge or after 30 units.
constexpr Splitting StraightBurster(AreaEffectType type) {
    return {.Type = type,
            .Radius = 0.6f,
            .Speed = 10,
            .Bounces = false,
            .AliveDistance = 30,
            .Shards = {.Amount = 8,
                       .Radius = 0.3f,
                       .Speed = 15,
                       .Acceleration = 1,
                       .KnockBack = 0.1f,
                       .AliveDistance = 50,
                       .RemovableBySpinBlade = true}};
}
// The star the hard rail gunners drop on their charges: it bounces for 4 s and bursts into four small stars.
inline constexpr Splitting RailGunDashStar{.Radius = 0.6f,
                                           .Speed = 10,
                                           .RotateSpeed = 720,
                                           .LifeTime = 4,
                                           .Shards = {.Amount = 4,
                                                      .Radius = 0.5f,
                                                      .Speed = 15,
                                                      .Acceleration = 1,
                                                      .KnockBack = 0.1f,
                                                      .AliveDistance = 100,
                                                      .RemovableBySpinBlade = true,
                                                      .Body = "Stages/Projectiles/StarSmallRadius0_3",
                                                      .PictureRadius = 0.3f},
                                           .Body = "Stages/Projectiles/StarRadius0_6"};

// Two rings of sixteen laser balls from the eye, one at the hit of each pass of ready, attack and end; the second
// ring is turned by 15 degrees. Each ball grows in over the seconds, when they are more than none.
void EyeLaserRings(BossSkill& skill, float growIn);

// Charges of 1.5 s at 20, each aimed and turned to the hero as it starts to move, that shed a laser ball to either side
// every 0.3 s.
void SideFiringCharges(BossSkill& skill, int charges, float projectileSpeed);

// The wind-up, the attack and the end of a periodic execution, once each; the attack's span.
Span PeriodicExecution(BossSkill& skill);

// The thunderbolts' ring from a point: a homing ball along each of `Count` directions from straight up,
// counter-clockwise, each followed by a straight ball half a step further on; the homing balls hurt by the special
// attack times its ratio, the straight ones by the range attack times theirs.
struct HomingAndStraightRing {
    int Count = 8;
    Homing HomingBall;
    float HomingDamageRatio = 1;
    Straight StraightBall;
    float StraightDamageRatio = 1;
};
void FireHomingAndStraightRing(Cast& cast, Vec2 from, const HomingAndStraightRing& ring);
// The homing lightning ball of those rings.
inline constexpr Homing ThunderboltHomingBall{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                              .Radius = 0.5f,
                                              .Speed = 15,
                                              .HomingPower = 1.5f,
                                              .LifeTime = 10,
                                              .HitChances = 1};

// Twelve large lightning balls from the boss's middle, every 30 degrees from straight up whatever the hero's side,
// each hurting by the boss's range attack.
void LightningBallRing(Cast& cast, float aliveDistance);

// Two stars thrown at random within 45 degrees of the hero, each bursting into eight spiralling bodies where it
// touches someone or where its flight ends; the search leaders' and the elimination squad leaders' alike.
void SearchLeaderHardSplitSpinMoveObjectAction(BossSkill& skill);

// A ring of weaving lightning balls from the boss's middle that pass through everyone: each leaves lightning
// strikes where it is every so often, without warning, until it has flown its distance, also once the boss has died.
// The balls' own damage is given them but never dealt.
struct WaveTrailRing {
    int Amount = 6;
    float Offset = 0;
    float Radius = 1;
    float KnockBack = 0;
    float StrikeRadius = 2;
    float StrikeDamageRatio = 0.5f;
    float AliveDistance = 20;
    float Amplitude = 1;
    float StrikeInterval = 0.1f;
};
void FireWaveTrailRing(Cast& cast, const WaveTrailRing& ring);

// Four quick rings of sixteen lightning bolts from the launcher, all from where it was at the first, each turned
// 5 degrees further.
void EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction(BossSkill& skill);

// Three salvos of five small missiles from the three launchers, at the attack clip's "hit1" to "hit3".
void DrLeeHardHomingMissileAction(BossSkill& skill);

// A row of fire pillars at the height, in two runs out from the point, the first pillar of each `First` to its side
// and the next `Step` on, for as long as each pillar's square of side `Radius` from its lower-left corner overlaps
// the arena; left to right.
struct PillarRun {
    float First = 0;
    float Step = 0;
    float Radius = 0;
};
std::vector<Vec2> FirePillarRow(Vec2 from, float y, const Rect& arena, const PillarRun& run);

// Captain Love's fans of seven bouncing hearts from her eye, one at each of three attack loops.
void CaptainLoveSectorProjectileAction(BossSkill& skill);

// The hard rail gunner's six lightning blades about him, at his periodic clip's hit.
void BarnabyRailGunHardSpinBladeAction(BossSkill& skill);

// The elimination squad leaders' five spinning stars at −72, −36, 0, 36 and 72 degrees about the way from the boss's
// middle to the hero, at the throw's hit, bouncing about the arena and bursting into eight small ones.
void SectorSplitStars(BossSkill& skill, float speed);

// Behind a shield of fifty hits, three grids of lightning lanes a second apart, columns, rows and columns, each lane
// struck 3 s after it was laid.
void EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction(BossSkill& skill);

// A rain of ninety small missiles over 8 s on twelve lanes up and to the right through the boss's place, entering from
// the arena's left and bottom edges, begun at the attack's "hit1"; it rains on after the skill, until the boss dies.
void DrBinHardDiagonalMultipleProjectileAction(BossSkill& skill);
// The same rain in other numbers: the missiles, the seconds over which they come, and the lanes and their spread.
struct DiagonalRain {
    int FireCount = 0;
    float FireDuration = 0;
    float HorizontalWidth = 0;
    int FireLineCount = 0;
};
void DiagonalMissileRain(BossSkill& skill, const DiagonalRain& rain);

// The hard doctors' charge of 1 s at 15, aimed as it starts to move under a lane warned from the first frame, then at
// four fifths of the landing clip a fan of homing lava boomerangs over 60 degrees from the boss's middle at the hero:
// centred on the aim, or lopsided, from 30 degrees clockwise of it in steps of 60 / n.
struct BoomerangFan {
    int Amount = 0;
    bool Lopsided = false;
    int ReflectionCount = 0;
};
void DashThenBoomerangFan(BossSkill& skill, const BoomerangFan& fan);

}  // namespace Vexel
