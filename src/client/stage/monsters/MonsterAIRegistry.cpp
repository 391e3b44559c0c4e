/*
 * Keeps one table from AI type to factory and builds a monster's first strategy out of it.
 * Factories have to be registered before the first monster is created, since creation only looks
 * them up. A type without a factory either borrows the melee one or throws. The combat variant
 * goes through the same creation, then asks the resulting idle search for the fight it would
 * enter.
 */
#include "client/stage/monsters/MonsterAIRegistry.h"

#include <map>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/DeathHookStrategies.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"

namespace Vexel {

namespace {

// A function-local static is built on first use, so the table exists whichever file registers
// first.
std::map<MonsterAIType, MonsterAIFactory>& Factories() {
    static std::map<MonsterAIType, MonsterAIFactory> factories;
    return factories;
}

// The values that have never had a strategy of their own and fight as melee monsters.
bool FallsBackToMelee(MonsterAIType type) {
    switch (type) {
        case MonsterAIType::SummonedMonsterActionsAI:
        case MonsterAIType::OneEyedHumanAAI:
        case MonsterAIType::WereWolfAI:
        case MonsterAIType::CrazyDogAI:
        case MonsterAIType::EraMix_CorvainAI:
        case MonsterAIType::EraMix_Boss_AlchemyGuildLeaderHard2AI:
        case MonsterAIType::SpaceShip_Boss_MushroomHeadHard2AI:
        case MonsterAIType::Spaceship_Boss_PirateViceCaptainHard3AI: return true;
        // A number outside the enum also falls back, while a defined type not listed above does
        // not.
        default: return !IsDefined(type);
    }
}

}  // namespace

void RegisterMonsterAI(MonsterAIType type, MonsterAIFactory factory) {
    // Registering a type again replaces its earlier factory.
    Factories()[type] = std::move(factory);
}

std::vector<MonsterAIType> RegisteredMonsterAITypes() {
    std::vector<MonsterAIType> types;
    for (const auto& [type, factory] : Factories())
        types.push_back(type);
    return types;
}

StrategyPtr CreateAIStrategy(Monster& owner, MonsterAIType type, std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
    if (const auto found = Factories().find(type); found != Factories().end())
        return found->second(owner, std::move(blackboard));
    if (!FallsBackToMelee(type))
        throw NotImplementedException(Format("{0} has no strategy registered.", type));
    Log::I().Error(
        Format("{0} 작업 안 됨. 구현해주세요.", IsDefined(type) ? EnumName(type) : std::to_string(ToNumber(type))));
    // The blackboard handed in was meant for another type, so melee gets null and the original is
    // destroyed on return. `at` throws if melee itself has no factory.
    return Factories().at(MonsterAIType::MeleeAttackAI)(owner, nullptr);
}

StrategyPtr CreateCombatAIStrategy(Stage& stage, Monster& owner, MonsterAIType type, Character& target,
                                   std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
    // Built only to be questioned: it is never begun here and is destroyed on return.
    const StrategyPtr idle = CreateAIStrategy(owner, type, std::move(blackboard));
    // A monster that leaves something behind at its death fights under the same hook.
    const auto* hooked = dynamic_cast<const DeathHookAIStrategy*>(idle.get());
    const auto* search = dynamic_cast<const GenericIdleAIStrategy*>(hooked ? &hooked->Inner() : idle.get());
    if (!search)
        throw DataErrorException(Format("{0} does not start with a search that it could skip to fight.", type));
    StrategyPtr combat = search->CombatAgainst(stage, owner, target);
    // The explicit move is needed because a conditional expression would otherwise try to copy the
    // unique pointer.
    return hooked ? hooked->Wrap(std::move(combat)) : std::move(combat);
}

}  // namespace Vexel
