// Tuning values that particular skills read from the hero's custom parameters. Written at entry, before the skill
// set starts, so that every skill acquired in the stage sees them, and reset at exit. A set key takes the last
// writer's value and goes back to its fixed reset value; an added key sums over the effects that add to it.
#include <optional>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

enum class Write {
    Set,            // the value; exit writes the reset value
    Add,            // the value added; exit takes it away again
    SetAndRestore,  // the value; exit writes back what the key held at entry
};

struct ParameterWrite {
    CustomParameterType Key;
    Write How;
    // The constructor argument it comes from, times `Scale`; none for a fixed `Scale`.
    std::optional<std::size_t> Argument;
    float Scale = 1;
    float ResetValue = 0;
};

struct SkillParameterEffectRecord {
    const char* ClassName;
    std::size_t ArgumentCount;
    std::vector<ParameterWrite> Writes;
};

constexpr float Percent = 0.01f;
// The sticks that the BPM rush adds.
constexpr float INCREASE_DRUM_STICK_AMOUNT = 2;

const std::vector<SkillParameterEffectRecord>& Records() {
    static const std::vector<SkillParameterEffectRecord> records = {
        {"HpAbsolbingTenticle",
         2,
         {{HpAbsolbingTenticle_HPDrainAmountPercent, Write::Set, 1, Percent},
          {HpAbsolbingTenticle_DamagePercent, Write::Set, 0, Percent},
          {HpAbsolbingTenticle_AttackPeriod, Write::Set, std::nullopt, 2, -1}}},
        {"DirerazSS", 1, {{DirerazSS_StunDuration, Write::Set, 0}}},
        {"AddBurnEffectOnIgnitionWave", 1, {{AddBurnEffectOnIgnitionWave_BurnDuration, Write::Set, 0}}},
        {"MultiplyBurnDamage", 1, {{Direraz_BurnDamagePercent, Write::Add, 0, Percent}}},
        {"HalfOffSaleKetchup",
         1,
         {{HalfOffSaleKetchup_TranscendentAttackCountDecreasePercent, Write::Set, 0, Percent}}},
        {"RecoverHpWhenAttackByRedUmbrella",
         2,
         {{RecoverHpWhenAttackByRedUmbrella_RecoveryRatePerEnemy, Write::Add, 0, Percent},
          {RecoverHpWhenAttackByRedUmbrella_MaxRecoveryRate, Write::Add, 1, Percent}}},
        {"DoubleTheJackpot", 0, {{DoubleTheJackpot_MultiplyJackpotPercent, Write::SetAndRestore, std::nullopt, 2}}},
        {"Dice777",
         0,
         {{Dice777_ActivePercent, Write::Set, std::nullopt, 0.07f},
          {Dice777_Duration, Write::Set, std::nullopt, 7},
          {Dice777_AddChipAmount, Write::Set, std::nullopt, 7}}},
        {"UpgradeAlphaGattling", 1, {{UpgradeAlphaGattling_CorrectionAngle, Write::Set, 0}}},
        {"CleavageGum", 1, {{CleavageGum, Write::Set, 0}}},
        {"DecreaseShoreCrabBombCoolDown", 1, {{DecreaseShoreCrabBombCoolDown, Write::Add, 0}}},
        {"IncreaseShoreCrabBombAmount", 1, {{IncreaseShoreCrabBombAmount, Write::Add, 0}}},
        {"IncreaseDrumStickSpeed",
         1,
         {{IncreaseDrumstickBossDamageRate, Write::Add, 0, Percent},
          {IsDrumStickCreateAfterEffect, Write::Set, std::nullopt, 1, 0}}},
        {"BpmRush",
         1,
         {{DrumStickStackableStunMaxStack, Write::Set, 0, 1, -1},
          {IncreaseDrumStickAmount, Write::Add, std::nullopt, INCREASE_DRUM_STICK_AMOUNT}}},
        {"DirerazIgnitionLightningMaxHpPercentDamage",
         1,
         {{IgnitionLightningAdditionalDamagePerMaxHp, Write::Add, 0, Percent}}},
        {"IncreaseIgnitionLightningRate", 1, {{IncreaseIgnitionLightningRate, Write::Add, 0, Percent}}},
    };
    return records;
}

class SkillParameterEffect final : public ConditionalEffectBase {
public:
    SkillParameterEffect(const SkillParameterEffectRecord& record, const std::vector<float>& arguments)
        : _record(record) {
        if (arguments.size() != record.ArgumentCount)
            throw ArgumentException(Format("{0} takes {1} arguments.", record.ClassName, record.ArgumentCount));
        for (const ParameterWrite& write : record.Writes)
            _values.push_back(write.Argument ? arguments[*write.Argument] * write.Scale : write.Scale);
        _restoreValues.resize(record.Writes.size());
    }

    void Initialize(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const ParameterWrite& write = _record.Writes[i];
            switch (write.How) {
                case Write::Set: parameters.ChangeParameterValue(write.Key, _values[i]); break;
                case Write::Add: parameters.IncreaseParameterValue(write.Key, _values[i]); break;
                case Write::SetAndRestore:
                    _restoreValues[i] = parameters.GetParameterValue(write.Key);
                    parameters.ChangeParameterValue(write.Key, _values[i]);
            }
        }
    }

    void Destroy(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const ParameterWrite& write = _record.Writes[i];
            switch (write.How) {
                case Write::Set: parameters.ChangeParameterValue(write.Key, write.ResetValue); break;
                case Write::Add: parameters.DecreaseParameterValue(write.Key, _values[i]); break;
                case Write::SetAndRestore: parameters.ChangeParameterValue(write.Key, _restoreValues[i]);
            }
        }
    }

private:
    const SkillParameterEffectRecord& _record;
    std::vector<float> _values;
    std::vector<float> _restoreValues;
};

}  // namespace

void RegisterSkillParameterEffects() {
    RegisterConditionalEffectRecords<SkillParameterEffect>(Records());
}

}  // namespace Vexel
