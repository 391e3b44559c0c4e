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
class PlayerCharacter;

// One modifier object on one or more of the hero's stats. A stat notices a new value only when a modifier comes or
// goes, so a change of value takes the modifier off and puts it back.
struct HeroStatModifier {
    std::vector<HeroStat> Stats;
    StatModifierRef Modifier;

    void AddTo(PlayerCharacter& owner) const;
    void RemoveFrom(PlayerCharacter& owner) const;
    void ChangeValue(PlayerCharacter& owner, float value) const;
    float Value() const { return Modifier->Value(); }
};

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
    std::vector<HeroStatModifier> _modifiers;
};

const std::vector<ConstantStatEffectRecord>& ConstantStatEffectRecords();

}  // namespace Vexel
