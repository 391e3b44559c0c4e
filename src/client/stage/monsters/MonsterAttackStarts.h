// How strategies start the volleys and summons of ordinary and elite monsters. A `Try` form is a gate: it starts
// nothing and answers false while the target cannot be hit or the monster may not shoot yet; otherwise the volley
// starts and counts as the monster's last ranged attack. A monster whose body has no clips starts nothing.
#pragma once

#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/characters/actions/MonsterVolleyActions.h"

namespace Vexel {

class Monster;

using Volley = MultipleHorizontalRangeAttackAction::Volley;
using Series = MultipleVerticalRangeAttackAction::Series;

bool TryMultipleHorizontalRangeAttack(Stage& stage, Monster& owner, Character& target, Volley volley);
bool TryMultipleVerticalRangeAttack(Stage& stage, Monster& owner, Character& target, Series series);
bool TryMultipleReflectionRangeAttack(Stage& stage, Monster& owner, Character& target, ReflectionRing ring);

void DoSummon(Stage& stage, Monster& owner, Character* target, const SummonOrder& order);
void DoMultipleReflectionRangeAttackAndMonsterSummon(Stage& stage, Monster& owner, Character* target,
                                                     ReflectionRing ring, const SummonOrder& order);
// The drop ship lands one monster of its row's spawn type.
void DoDropshipSummonAction(Stage& stage, Monster& owner, float summonDuration, float attackPowerWeight,
                            float hpWeight);

// The volley or dash, and a summon whose marks show as it starts and whose monsters come after the ready time.
void DoMultipleHorizontalRangeAttackAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target,
                                                           Volley volley, const SummonOrder& order);
void DoMultipleVerticalRangeAttackAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target, Series series,
                                                         const SummonOrder& order);

struct DashSetup {
    float Speed = 0;
    float PreDelay = 1;
    float Duration = 0;
    float PostDelay = 1;
};
void DoDashAndMonsterSummonAction(Stage& stage, Monster& owner, Character& target, const DashSetup& dash,
                                  const SummonOrder& order);

// The summoner's row: its spawn type, with the given weights.
SummonOrder SummonOf(const Monster& owner, int amount, float attackPowerWeight, float hpWeight);

}  // namespace Vexel
