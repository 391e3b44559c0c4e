// Bonuses that hold only while the hero is in a state: its hit points below or above a share of the maximum, its
// move speed above a mark, or a shield or HP buffer up. They look at the hero every frame and put the modifier on or
// take it off only when the state changes.
#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

enum class HeroState {
    HpRatioAtMost,   // hp / maximum <= threshold %
    HpRatioAtLeast,  // hp / maximum >= threshold %
    HpAtLeastShare,  // hp >= threshold % x maximum
    HpAtMostShare,   // hp <= threshold % x maximum
    MoveSpeedAtLeast,
    ShieldOrHPBufferActive,
};

struct ToggledStatEffectRecord {
    const char* ClassName;
    HeroState State;
    std::vector<HeroStat> Stats;
    StatModType Kind;
    // The amount times this: most amounts are percentages, a few plain values.
    float Scale = 0.01f;
};

const std::vector<ToggledStatEffectRecord>& Records() {
    static const std::vector<ToggledStatEffectRecord> records = {
        {"MultiplyAttackPowerBelowHp", HeroState::HpRatioAtMost, {&S::AttackPower}, PercentAdd},
        {"MultiplyAttackSpeedBelowHp",
         HeroState::HpRatioAtMost,
         {&S::CharacterAttackSpeed, &S::SkillAttackSpeed},
         PercentAdd},
        {"AddDodgeRateBelowHP", HeroState::HpRatioAtMost, {&S::DodgeRate}, Flat},
        {"MultiplyRecoveryBelowHP", HeroState::HpRatioAtMost, {&S::HPRecoveryRate}, PercentAdd},
        {"MultiplyAttackPowerMoreHP", HeroState::HpRatioAtLeast, {&S::AttackPower}, PercentAdd},
        {"MultiplyMoveSpeedMoreHP", HeroState::HpRatioAtLeast, {&S::MoveSpeed}, PercentAdd},
        {"MultiplyKnockBackMoreHP",
         HeroState::HpRatioAtLeast,
         {&S::CharacterAttackKnockBackPower, &S::SkillAttackKnockBackPower},
         PercentAdd},
        {"MultiplyDurationUpMoreHP", HeroState::HpRatioAtLeast, {&S::DurationIncreaseRate}, PercentAdd},
        {"IncreaseDamageReductionOnHighHp", HeroState::HpAtLeastShare, {&S::DamageReduction}, Flat},
        {"IncreaseDodgeRateOnHighMoveSpeed", HeroState::MoveSpeedAtLeast, {&S::DodgeRate}, Flat},
        {"IncreaseAttackSpeedOnShieldOrHPBufferActive",
         HeroState::ShieldOrHPBufferActive,
         {&S::CharacterAttackSpeed, &S::SkillAttackSpeed},
         PercentAdd},
        {"IncreaseHPRecoveryRateOnShieldOrHPBufferActive",
         HeroState::ShieldOrHPBufferActive,
         {&S::HPRecoveryRate},
         PercentAdd},
        {"IncreaseAttackPowerOnShieldOrHPBufferActive",
         HeroState::ShieldOrHPBufferActive,
         {&S::AttackPower},
         PercentAdd},
        {"IncreaseAttackSpeedOnHighHp",
         HeroState::HpAtLeastShare,
         {&S::CharacterAttackSpeed, &S::SkillAttackSpeed},
         PercentAdd},
        {"IncreaseMoveSpeedOnLowHp", HeroState::HpAtMostShare, {&S::MoveSpeed}, Flat, 1},
        {"IncreaseDamageReductionOnLowHp", HeroState::HpAtMostShare, {&S::DamageReduction}, Flat},
        {"IncreaseAttackRangeDistanceRatioOnLowHp",
         HeroState::HpAtMostShare,
         {&S::AttackRangeDistanceRatio},
         PercentAdd},
    };
    return records;
}

class ToggledStatEffect final : public ConditionalEffectBase {
public:
    // (threshold, amount), or (amount) alone for the shield-or-buffer effects. The move-speed mark is a plain speed;
    // every other threshold and every amount is a percentage.
    ToggledStatEffect(const ToggledStatEffectRecord& record, const std::vector<float>& arguments) : _record(record) {
        const std::size_t expected = record.State == HeroState::ShieldOrHPBufferActive ? 1 : 2;
        if (arguments.size() != expected)
            throw ArgumentException(Format("{0} takes {1} arguments.", record.ClassName, expected));
        const float amount = arguments.back();
        _threshold = expected == 2 ? arguments[0] : 0;
        if (record.State != HeroState::MoveSpeedAtLeast)
            _threshold = HitPointShare(_threshold);
        _modifier = {record.Stats, MakeModifier(amount * record.Scale, record.Kind)};
    }

    void Initialize(Stage&, PlayerCharacter&) override { _isActive = false; }

    void Update(Stage&, PlayerCharacter& owner) override {
        const bool holds = Holds(owner);
        if (holds && !_isActive)
            _modifier.AddTo(owner);
        else if (!holds && _isActive)
            _modifier.RemoveFrom(owner);
        _isActive = holds;
    }

    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (_isActive)
            _modifier.RemoveFrom(owner);
        _isActive = false;
    }

private:
    bool Holds(PlayerCharacter& owner) const {
        const float hp = owner.CurrentHP();
        const float maxHp = owner.MaxHP();
        switch (_record.State) {
            case HeroState::HpRatioAtMost: return hp / maxHp <= _threshold;
            case HeroState::HpRatioAtLeast: return hp / maxHp >= _threshold;
            case HeroState::HpAtLeastShare: return hp >= _threshold * maxHp;
            case HeroState::HpAtMostShare: return hp <= _threshold * maxHp;
            case HeroState::MoveSpeedAtLeast: return owner.HeroStats().MoveSpeed.Value() >= _threshold;
            case HeroState::ShieldOrHPBufferActive:
                return owner.IsShieldActive() || (owner.GetHPBuffer() && owner.GetHPBuffer()->CurrentHP() > 0);
        }
        return false;
    }

    const ToggledStatEffectRecord& _record;
    float _threshold = 0;
    HeroStatModifier _modifier;
    bool _isActive = false;
};

}  // namespace

void RegisterToggledStatEffects() {
    RegisterConditionalEffectRecords<ToggledStatEffect>(Records());
}

}  // namespace Vexel
