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

}  // namespace Vexel
