// Fixed modifiers on the hero's stats for the whole stay in the stage: what most grades, equipment grades, alchemy
// entries, kit slots and reputation levels grant. One mechanism; each class is a record of which stats, which kind
// and whether its argument is a percentage.
#pragma once

#include <string>
#include <vector>

#include "client/stage/characters/Stats.h"
#include "client/stage/conditional_effects/ConditionalEffectBase.h"

namespace Vexel {

using HeroStat = StatCalculator PlayerCharacterStatCalculators::*;

// One modifier made from one constructor argument. One modifier object may sit on several stats.
struct ConstantModifierRecord {
    std::vector<HeroStat> Stats;
    StatModType Kind = StatModType::Flat;
    // The argument times this is the modifier's value: 0.01 for a percentage, -0.01 for a percentage taken away.
    float Scale = 1;
};

struct ConstantStatEffectRecord {
    const char* ClassName;
    // In the order of the constructor's arguments, and of adding at entry.
    std::vector<ConstantModifierRecord> Modifiers;
};

class ConstantStatEffect final : public ConditionalEffectBase {
public:
    ConstantStatEffect(const ConstantStatEffectRecord& record, const std::vector<float>& arguments);

    const char* ClassName() const { return _record.ClassName; }
    void Initialize(Stage& stage, PlayerCharacter& owner) override;
    void Destroy(Stage& stage, PlayerCharacter& owner) override;

private:
    const ConstantStatEffectRecord& _record;
    std::vector<StatModifierRef> _modifiers;
};

const std::vector<ConstantStatEffectRecord>& ConstantStatEffectRecords();

}  // namespace Vexel
