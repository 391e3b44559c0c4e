// What several earth-guardian bosses share: calling soldiers in to marks scattered over the arena under a pulsing
// signal, and a charge that ends in a ring of lightning balls.
#pragma once

#include "client/stage/bosses/kit/BossSkill.h"
#include "shared/types/CharacterType.h"

namespace Vexel {

struct SoldierCall {
    const char* Ready = "SummonExecutionBegin";
    const char* Summon = "SummonExecutionRepeat";
    const char* End = "SummonExecutionEnd";
    Shared::CharacterType Type{};
    int Count = 3;
    float HpWeight = 1;
    float AttackPowerWeight = 1;
};
// The boss stops and winds up while the marks play out; the soldiers rise during its end clip and fight as melee
// monsters. A call cut short brings nobody and takes its marks and signal away.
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

}  // namespace Vexel
