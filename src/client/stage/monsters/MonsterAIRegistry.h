// The first strategy of every AI type. The generic mechanisms register theirs in `RegisterGenericMonsterAIs`, each
// boss from its own file; a type that nobody registered is an error, apart from the few that the game has always let
// fight as plain melee monsters.
#pragma once

#include <functional>
#include <memory>

#include "client/stage/monsters/MonsterAI.h"
#include "shared/types/MonsterAIType.h"

namespace Vexel {

using Shared::MonsterAIType;

// The blackboard handed in at the spawn, or null; a factory that wants none drops it.
using MonsterAIFactory =
    std::function<StrategyPtr(Monster& owner, std::unique_ptr<MonsterAIBlackboardBase> blackboard)>;

void RegisterMonsterAI(MonsterAIType type, MonsterAIFactory factory);
// Every type with a factory, in order of value.
std::vector<MonsterAIType> RegisteredMonsterAITypes();
// Throws for a type without a factory that may not fall back to melee.
StrategyPtr CreateAIStrategy(Monster& owner, MonsterAIType type, std::unique_ptr<MonsterAIBlackboardBase> blackboard);

// The type's combat against the target, for a monster that starts out fighting it: the combat that its idle search
// would enter on finding the target. A type whose first strategy is no such search is an error.
StrategyPtr CreateCombatAIStrategy(Stage& stage, Monster& owner, MonsterAIType type, Character& target,
                                   std::unique_ptr<MonsterAIBlackboardBase> blackboard);

void RegisterGenericMonsterAIs();

}  // namespace Vexel
