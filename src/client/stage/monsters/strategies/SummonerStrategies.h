// Monsters that fight by calling up others: they walk at their target and start a summon once per period, the
// period being one over their attack speed. Every summoner is this one combat mechanism with a record.
#pragma once

#include <functional>

#include "client/stage/monsters/strategies/GenericStrategies.h"

namespace Vexel {

// Starts the summoner's attack at its target.
using SummonAttack = std::function<void(Stage& stage, Monster& owner, Character& target)>;

struct SummonerRecord {
    SearchFilter Filter = SearchFilter::NearestMustBeHittable;
    // The first summon comes in the first free frame of combat, not one period after it began.
    bool SummonsAtOnce = false;
    // Summons at the defended rocket and never searches; gives up once the rocket cannot be fought.
    bool AtRocket = false;
    // Starts its attack only while the target stands within the row's attack range.
    bool NeedsRange = false;
};

class SummonerCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_CHECK_PERIOD = 1.0f;

    SummonerCombatAIStrategy(const SummonerRecord& record, Character* target, SummonAttack summon,
                             std::function<StrategyPtr()> idle, float leaveAt = 0)
        : _record(record), _target(target), _summon(std::move(summon)), _idle(std::move(idle)), _leaveAt(leaveAt) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _target.Get(); }

private:
    SummonerRecord _record;
    CharacterHandle _target;
    SummonAttack _summon;
    std::function<StrategyPtr()> _idle;
    float _leaveAt;
    float _findTargetAt = 0;
    float _summonAt = 0;
    float _summonPeriod = 0;
};

// How long a drop ship stays before it flies off.
inline constexpr float DropShipLifeTime = 60.0f;

// The summoner's row's spawn type, weighted by its Param1 and Param2.
SummonAttack SummonFromRow(int amount);

void RegisterSummonerMonsterAIs();

}  // namespace Vexel
