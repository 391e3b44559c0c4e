// What several earth-guardian bosses share: calling soldiers in to marks scattered over the arena under a pulsing
// signal, a charge that ends in a ring of lightning balls, and the doctors' missiles and triple charges.
#pragma once

#include <array>

#include "client/bosses/kit/BossSkill.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Vexel {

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
    // Whether the boss stops for the call or goes on as it was.
    bool Stops = true;
    // Whether the signal pulses at the boss's feet while it calls.
    bool Signal = true;
};
// The boss winds up while the marks play out; the soldiers rise during its end clip and fight under the call's
// strategy, as melee monsters unless told. A call cut short brings nobody and takes its marks and signal away.
void CallSoldiers(BossSkill& skill, const SoldierCall& call);

// A charge aimed as the skill begins, then a ring of lightning balls and a flash at the landing.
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
// for one it lacks): straight up at first, then turning on the hero.
struct MissileVolley {
    const char* Begin = "PeriodicExecutionBegin";
    const char* Attack = "PeriodicExecutionRepeat";
    const char* End = "PeriodicExecutionEnd";
    std::array<const char*, 3> Launchers{};
    float LifeTime = 5;
};
void LaunchMissiles(BossSkill& skill, const MissileVolley& volley, float damage);

// Three charges of one length at the hero. The first is aimed as the skill begins and the second at the first
// landing, each under a band along its way; the last only as it starts to move, under a lane that follows the hero.
// Each landing clip is the wind-up of the next charge.
struct TripleCharge {
    const char* Ready = "DashBegin";
    const char* Move = "DashRepeat";
    const char* End = "DashEnd";
    float DashDuration = 0;
    float DashSpeed = 0;
};
void ChargeThreeTimes(BossSkill& skill, const TripleCharge& charge);

// Two rings of sixteen laser balls from the eye, one at the hit of each pass of ready, attack and end; the second
// ring is turned by 15 degrees. Each ball grows in over the seconds, when they are more than none.
void EyeLaserRings(BossSkill& skill, float growIn);

// Charges of 1.5 s at 20, each aimed as it starts to move, that shed a laser ball to either side every 0.3 s.
void SideFiringCharges(BossSkill& skill, int charges, float projectileSpeed);

// The wind-up, the attack and the end of a periodic execution, once each; the attack's span.
Span PeriodicExecution(BossSkill& skill);

// Twelve large lightning balls from the boss's middle, every 30 degrees from straight up whatever the hero's side,
// each hurting by the boss's range attack.
void LightningBallRing(Cast& cast, float aliveDistance);

// Two stars thrown at random within 45 degrees of the hero, each bursting into eight spiralling bodies where it
// touches someone or where its flight ends; the search leaders' and the elimination squad leaders' alike.
void SearchLeaderHardSplitSpinMoveObjectAction(BossSkill& skill);

// A ring of weaving lightning balls from the boss's middle that pass through everyone: each leaves lightning
// strikes where it is every tenth of a second, without warning, until it has flown its distance. The balls' own
// damage is given them but never dealt.
struct WaveTrailRing {
    int Amount = 6;
    float Offset = 0;
    float Radius = 1;
    float KnockBack = 0;
    float StrikeRadius = 2;
    float StrikeDamageRatio = 0.5f;
};
void FireWaveTrailRing(Cast& cast, const WaveTrailRing& ring);

// Four quick rings of sixteen lightning bolts from the launcher, all from where it was at the first, each turned
// 5 degrees further.
void EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction(BossSkill& skill);

// Behind a shield of fifty hits, three grids of lightning lanes a second apart, columns, rows and columns, each lane
// struck 3 s after it was laid.
void EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction(BossSkill& skill);

}  // namespace Vexel
