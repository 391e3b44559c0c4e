// Kit effects that switch with the hero's share of hit points: the ketchup shortage (shield points at every drop
// below a threshold, with two companions that read the state), Achilles' blessing while nearly dead and the
// tracking instinct while healthy, each with an aura on the hero while it holds.
#include <cmath>

#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;
using S = PlayerCharacterStatCalculators;

// Polls the hero's hit points on stage updates and switches bonuses when a threshold is crossed.
// The effects fall into two groups. In the first, one class writes KetchupShortageStatus on the
// hero and two companions read nothing but that parameter, so they stay idle unless the writer
// runs too, and they notice a switch on their own next update. In the second, a shared base class
// compares the share of hit points itself and flips a list of stat modifiers together with two
// aura visuals. Whatever is added to the hero during the stage is tracked, so that Destroy takes
// back just that.
float HpShare(const PlayerCharacter& owner) {
    return owner.CurrentHP() / owner.MaxHP();
}

// The status is stored as a number among the hero's custom parameters, where 0 means no shortage
// and any other value means shortage. This is the one link between the shield effect and its two
// companions.
bool IsKetchupShortage(PlayerCharacter& owner) {
    return owner.CustomParameters().GetParameterValue(KetchupShortageStatus) != 0;
}

// (hpThresholdPercent, int shieldAmount): the shortage holds while hit points lie below the threshold; every new
// drop below it brings the shield points again.
class ActivateKetchupShortage final : public ConditionalEffectBase {
public:
    explicit ActivateKetchupShortage(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ActivateKetchupShortage", arguments, 2);
        // Kept as a share of 1, since Update compares it directly with HpShare.
        _hpThresholdRate = HitPointShare(arguments[0]);
        _shieldAmount = ToInt(arguments[1]);
    }
    // Starts the stage outside the shortage even if the hero is already low, so that the first
    // Update sees a fresh drop and grants the shield points. A shield the hero already has is
    // kept.
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().ChangeParameterValue(KetchupShortageStatus, 0);
        if (!owner.GetShield())
            owner.CreateShield();
    }
    // Acts on the crossing, not on the state. With a threshold of 0.3 and 50 shield points,
    // falling from 0.35 to 0.28 adds 50 once, sinking on to 0.2 adds nothing, and reaching 0.3
    // again ends the shortage, so the next fall adds another 50.
    void Update(Stage&, PlayerCharacter& owner) override {
        const bool isShortage = IsKetchupShortage(owner);
        const float share = HpShare(owner);
        if (share < _hpThresholdRate && !isShortage) {
            // Set before the grant and whether or not a shield exists, which keeps the grant from
            // repeating each frame and lets the companions work without a shield.
            owner.CustomParameters().ChangeParameterValue(KetchupShortageStatus, 1);
            if (Shield* shield = owner.GetShield())
                shield->IncreaseShieldAmount(_shieldAmount);
        } else if (share >= _hpThresholdRate && isShortage) {
            owner.CustomParameters().ChangeParameterValue(KetchupShortageStatus, 0);
        }
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (owner.GetShield())
            owner.CustomParameters().ChangeParameterValue(KetchupShortageStatus, 0);
    }

private:
    float _hpThresholdRate = 0;
    int _shieldAmount = 0;
};

// (damageReductionIncreasePercent): less damage taken while the shortage holds.
class IncreaseDamageReductionOnKetchupShortage final : public ConditionalEffectBase {
public:
    explicit IncreaseDamageReductionOnKetchupShortage(const std::vector<float>& arguments)
        : _damageReductionIncreaser{{&S::DamageReduction}, nullptr} {
        // The argument count is checked before arguments[0] is read, which is why the modifier is
        // filled in here and not in the initializer list, where it starts as null.
        ExpectConditionalEffectArguments("IncreaseDamageReductionOnKetchupShortage", arguments, 1);
        _damageReductionIncreaser.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    // Compares the shared status with its own flag, so the modifier is added once per shortage and
    // removed once after it; without the flag it would be added again on every update.
    void Update(Stage&, PlayerCharacter& owner) override {
        const bool isActive = IsKetchupShortage(owner);
        if (isActive == _isActivated)
            return;
        if (isActive)
            _damageReductionIncreaser.AddTo(owner);
        else
            _damageReductionIncreaser.RemoveFrom(owner);
        _isActivated = isActive;
    }
    // The reduction goes with the stage too.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        // Goes by its own flag and not by the shared status, which the shield effect may already
        // have cleared in its own Destroy.
        if (_isActivated)
            _damageReductionIncreaser.RemoveFrom(owner);
        _isActivated = false;
    }

private:
    HeroStatModifier _damageReductionIncreaser;
    bool _isActivated = false;
};

// (unitDuration, unitCharacterAttackSpeedIncreasePercent): a step of attack speed for every whole unit of time spent
// in the shortage over the stage, kept between spells, up to 0.65.
class IncreaseCharacterAttackSpeedOnKetchupShortage final : public ConditionalEffectBase {
public:
    static constexpr float MAX_CHARACTER_ATTACK_SPEED_RATE = 0.65f;

    explicit IncreaseCharacterAttackSpeedOnKetchupShortage(const std::vector<float>& arguments)
        : _characterAttackSpeedIncreaser{{&S::CharacterAttackSpeed}, MakeModifier(0, StatModType::PercentAdd)} {
        ExpectConditionalEffectArguments("IncreaseCharacterAttackSpeedOnKetchupShortage", arguments, 2);
        // Divides the time spent in the shortage, so the data has to give a value above zero. It
        // is in the unit of GameTime::Delta.
        _unitDuration = arguments[0];
        _unitCharacterAttackSpeedIncreaseRate = arguments[1] * 0.01f;
    }
    // The modifier goes onto the hero at once with the value 0. Update then only changes its
    // value, and Destroy can remove it without asking whether it was ever added.
    void Initialize(Stage&, PlayerCharacter& owner) override { _characterAttackSpeedIncreaser.AddTo(owner); }
    // The bonus follows the total time and stays when the shortage ends. With a unit of 10 and 5
    // percent per unit, 37 in the shortage gives floor(3.7) = 3 steps, or 0.15; from 130 on, 13
    // steps reach the cap of 0.65.
    void Update(Stage&, PlayerCharacter& owner) override {
        if (IsKetchupShortage(owner))
            _ketchupShortageDuration += Engine::GameTime::Delta();
        const float value =
            std::min(_unitCharacterAttackSpeedIncreaseRate * std::floor(_ketchupShortageDuration / _unitDuration),
                     MAX_CHARACTER_ATTACK_SPEED_RATE);
        // The value moves in steps, so most frames compute the same number and leave the hero's
        // stat alone.
        if (value != _characterAttackSpeedIncreaser.Value())
            _characterAttackSpeedIncreaser.ChangeValue(owner, value);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { _characterAttackSpeedIncreaser.RemoveFrom(owner); }

private:
    float _unitDuration = 0;
    float _unitCharacterAttackSpeedIncreaseRate = 0;
    HeroStatModifier _characterAttackSpeedIncreaser;
    // Grows only while the shortage holds and is not reset when it ends.
    float _ketchupShortageDuration = 0;
};

// A bonus that holds while the hero's share of hit points meets a condition, with the aura shown meanwhile.
class HpShareAura : public ConditionalEffectBase {
public:
    static constexpr const char* EFFECT_PATH_D = "Stages/GradeEffects/BeltingOut_D";
    static constexpr const char* EFFECT_PATH_U = "Stages/GradeEffects/BeltingOut_U";

    void Initialize(Stage&, PlayerCharacter& owner) override {
        _effectD.Take(owner);
        _effectU.Take(owner);
        for (HeroEffectVisual* aura : {&_effectD, &_effectU})
            aura->SetAlpha(Stage::CurrentEffectAlpha(0.7f));
        // Checked right here so that a hero who enters the stage already meeting the condition has
        // the bonus and the aura before the first Update.
        Check(owner);
    }
    void Update(Stage&, PlayerCharacter& owner) override { Check(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        // Modifiers are on the hero only while the flag is set, so an inactive bonus has nothing
        // to remove. The visuals are put back either way, as Initialize takes them regardless of
        // the condition.
        if (_isActivated)
            for (const HeroStatModifier& modifier : _modifiers)
                modifier.RemoveFrom(owner);
        _isActivated = false;
        _effectD.PutBack();
        _effectU.PutBack();
    }

protected:
    // Called on every check, so it should depend on nothing but the share it is given.
    virtual bool Holds(float hpShare) const = 0;
    void Check(PlayerCharacter& owner) {
        const bool holds = Holds(HpShare(owner));
        // Only a change of the answer goes further; this keeps modifiers from stacking while the
        // condition goes on holding.
        if (holds == _isActivated)
            return;
        for (const HeroStatModifier& modifier : _modifiers)
            holds ? modifier.AddTo(owner) : modifier.RemoveFrom(owner);
        _isActivated = holds;
        _effectD.SetShown(holds);
        _effectU.SetShown(holds);
    }

    std::vector<HeroStatModifier> _modifiers;
    bool _isActivated = false;

private:
    HeroEffectVisual _effectD{EFFECT_PATH_D};
    HeroEffectVisual _effectU{EFFECT_PATH_U};
};

// (increaseDodgePercent): dodging while below a fifth of the hit points.
class ZodovevoAchillesBlessing final : public HpShareAura {
public:
    static constexpr float ACTIVATE_HP_RATE = 0.2f;

    explicit ZodovevoAchillesBlessing(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ZodovevoAchillesBlessing", arguments, 1);
        _modifiers.push_back({{&S::DodgeRate}, MakeModifier(arguments[0] * 0.01f, StatModType::Flat)});
    }

protected:
    // Strictly below: at exactly 0.2 the blessing is off, so 20 of 100 hit points give nothing and
    // 19 do.
    bool Holds(float hpShare) const override { return hpShare < ACTIVATE_HP_RATE; }
};

// (increaseExpPercent, increaseMoveSpeedPercent): more experience and speed from half the hit points up.
class GumTrackingInstinct final : public HpShareAura {
public:
    static constexpr float ACTIVATE_HP_RATE = 0.5f;

    explicit GumTrackingInstinct(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("GumTrackingInstinct", arguments, 2);
        _modifiers.push_back({{&S::ExpIncreaseRate}, MakeModifier(arguments[0] * 0.01f, StatModType::Flat)});
        // Speed is a PercentAdd modifier while experience is added flat to a rate; an argument of
        // 15 becomes 0.15 in both cases.
        _modifiers.push_back({{&S::MoveSpeed}, MakeModifier(arguments[1] * 0.01f, StatModType::PercentAdd)});
    }

protected:
    // Includes the threshold itself, so 50 of 100 hit points still count as healthy.
    bool Holds(float hpShare) const override { return hpShare >= ACTIVATE_HP_RATE; }
};

}  // namespace

void RegisterHitPointThresholdKitEffects() {
    RegisterConditionalEffectClass<ActivateKetchupShortage>("ActivateKetchupShortage");
    RegisterConditionalEffectClass<IncreaseDamageReductionOnKetchupShortage>(
        "IncreaseDamageReductionOnKetchupShortage");
    RegisterConditionalEffectClass<IncreaseCharacterAttackSpeedOnKetchupShortage>(
        "IncreaseCharacterAttackSpeedOnKetchupShortage");
    RegisterConditionalEffectClass<ZodovevoAchillesBlessing>("ZodovevoAchillesBlessing");
    RegisterConditionalEffectClass<GumTrackingInstinct>("GumTrackingInstinct");
}

}  // namespace Vexel
