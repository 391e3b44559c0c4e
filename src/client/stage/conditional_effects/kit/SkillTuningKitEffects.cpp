// Kit effects that tune one of the hero's skills and do a little more besides: an extra hit with the returning slime,
// gold-amount levels at the start, dodging for the yo-yo performer, attack power stacked while the shield absorbs
// hits, and heals per bleeding enemy. The pure tunings are skill-parameter records.
#include <cmath>

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/StatusEffectKinds.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;
using S = PlayerCharacterStatCalculators;

// (attackPowerPercentage): the returning slime stuns, and every hit on a common enemy is followed by one more of that
// share of attack power, never critical and counting no kill.
class StunReturningSlime final : public ConditionalEffectBase {
public:
    static constexpr float RETURNING_SLIME_STUN_DURATION = 0.6f;

    explicit StunReturningSlime(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("StunReturningSlime", arguments, 1);
        _attackPowerRate = arguments[0] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().IncreaseParameterValue(VavodoReturningSlimeStunDuration,
                                                        RETURNING_SLIME_STUN_DURATION);
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float) override {
        if (!enemy.IsBoss() && !enemy.IsElite())
            enemy.Hitted(stage, nullptr, _attackPowerRate * owner.HeroStats().AttackPower.Value(), false, Vec2{},
                         enemy.Pos(), "");
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().DecreaseParameterValue(VavodoReturningSlimeStunDuration,
                                                        RETURNING_SLIME_STUN_DURATION);
    }

private:
    float _attackPowerRate = 0;
};

// Vavodo's gold kits: the gold-amount-up skill some levels higher from the start, besides their own bonus. Two such
// kit effects together may ask for more levels than the skill has: the raising stops at its top.
class GoldAmountUpKitEffect : public ConditionalEffectBase {
public:
    explicit GoldAmountUpKitEffect(int goldAmountUpSkillLevel)
        : ConditionalEffectBase({InstantConditionType::OnSkillSetInitialized}),
          _goldAmountUpSkillLevel(goldAmountUpSkillLevel) {}
    void OnSkillSetInitialized(Stage& stage, PlayerCharacter& owner) override {
        for (int level = 0;
             level < _goldAmountUpSkillLevel && owner.CanAcquireOrUpgradeSkill(Shared::SkillId::GoldAmountUp); ++level)
            owner.AcquireOrUpgradeSkill(Shared::SkillId::GoldAmountUp, stage);
    }

private:
    int _goldAmountUpSkillLevel;
};

// (): slimes fly faster the more gold the hero earns, and the gold-amount-up skill comes at the start.
class VavodoIncreaseSlimeSpeedPerGoldIncreaseRate final : public GoldAmountUpKitEffect {
public:
    static constexpr float INCREASE_SLIME_SPEED_PER_GOLD_INCREASE_RATE_COEFFICIENT = 1.15f;

    explicit VavodoIncreaseSlimeSpeedPerGoldIncreaseRate(const std::vector<float>& arguments)
        : GoldAmountUpKitEffect(1) {
        ExpectConditionalEffectArguments("VavodoIncreaseSlimeSpeedPerGoldIncreaseRate", arguments, 0);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().IncreaseParameterValue(VavodoIncreaseSlimeSpeedPerGoldIncreaseRateCoefficient,
                                                        INCREASE_SLIME_SPEED_PER_GOLD_INCREASE_RATE_COEFFICIENT);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().DecreaseParameterValue(VavodoIncreaseSlimeSpeedPerGoldIncreaseRateCoefficient,
                                                        INCREASE_SLIME_SPEED_PER_GOLD_INCREASE_RATE_COEFFICIENT);
    }
};

// (increaseGoldAcquireAmountPercent, int goldAmountUpSkillLevel): more gold, and that many levels of gold-amount-up.
class VavodoIncreaseGoldAcquireAmount final : public GoldAmountUpKitEffect {
public:
    explicit VavodoIncreaseGoldAcquireAmount(const std::vector<float>& arguments)
        : GoldAmountUpKitEffect(arguments.size() == 2 ? ToInt(arguments[1]) : 0),
          _goldIncrease{{&S::GoldIncreaseRate}, nullptr} {
        ExpectConditionalEffectArguments("VavodoIncreaseGoldAcquireAmount", arguments, 2);
        _goldIncrease.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { _goldIncrease.AddTo(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override { _goldIncrease.RemoveFrom(owner); }

private:
    HeroStatModifier _goldIncrease;
};

// (dodgeRateForMinorHazardProjectile): the yo-yo's transcended object fires once more, and small hazard shots may be
// dodged.
class AdditionalFireYoyoTranscendentObject final : public ConditionalEffectBase {
public:
    explicit AdditionalFireYoyoTranscendentObject(const std::vector<float>& arguments)
        : _dodge{{&S::MinorHazardProjectileDodgeRate}, nullptr} {
        ExpectConditionalEffectArguments("AdditionalFireYoyoTranscendentObject", arguments, 1);
        _dodge.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().ChangeParameterValue(IsAdditionalFireYoyoTranscendentObject, 1);
        _dodge.AddTo(owner);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().ChangeParameterValue(IsAdditionalFireYoyoTranscendentObject, 0);
        _dodge.RemoveFrom(owner);
    }

private:
    HeroStatModifier _dodge;
};

// (increaseAttackPowerPercentPerShieldDecreasedCount, increaseAttackPowerPercentMax): the yo-yo clears small hazard
// shots, and each hit the shield absorbs adds a stack of attack power, up to the whole steps that fit the maximum,
// rounded up. Stacks never fall during the stage.
class BattleYoyoRemoveMinorHazardProjectiles final : public ConditionalEffectBase {
public:
    explicit BattleYoyoRemoveMinorHazardProjectiles(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnShieldDecreased}),
          _multiplyAttackPower{{&S::AttackPower}, MakeModifier(0, StatModType::PercentAdd)} {
        ExpectConditionalEffectArguments("BattleYoyoRemoveMinorHazardProjectiles", arguments, 2);
        _increaseAttackPowerRatePerShieldDecreasedCount = arguments[0] * 0.01f;
        _maxStack = ToInt(std::ceil(arguments[1] / arguments[0]));
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        _multiplyAttackPower.AddTo(owner);
        owner.CustomParameters().ChangeParameterValue(IsBattleYoyoRemoveMinorHazardProjectiles, 1);
    }
    void OnShieldDecreased(Stage&, PlayerCharacter& owner) override {
        _currentStack = std::min(_currentStack + 1, _maxStack);
        _multiplyAttackPower.ChangeValue(
            owner, _increaseAttackPowerRatePerShieldDecreasedCount * static_cast<float>(_currentStack));
        Log::I().Debug(Format("공격력 증가 효과 현재 스택: {0} / 최대 스택:{1}", _currentStack, _maxStack));
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        _multiplyAttackPower.RemoveFrom(owner);
        owner.CustomParameters().ChangeParameterValue(IsBattleYoyoRemoveMinorHazardProjectiles, 0);
    }

private:
    float _increaseAttackPowerRatePerShieldDecreasedCount = 0;
    int _maxStack = 0;
    int _currentStack = 0;
    HeroStatModifier _multiplyAttackPower;
};

// (bleedingDuration, recoverAmountPercentPerBleedingEnemy): the blood rapier makes enemies bleed, and every 0.66 s
// the hero heals a share of max HP for each enemy that bleeds.
class BleedingBloodRapier final : public ConditionalEffectBase {
public:
    static constexpr float RECOVER_PERIOD = 0.66f;

    explicit BleedingBloodRapier(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("BleedingBloodRapier", arguments, 2);
        _bleedingDuration = arguments[0];
        _recoverAmountRatePerBleedingEnemy = arguments[1] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        _recoverAt = Engine::GameTime::Now();
        owner.CustomParameters().IncreaseParameterValue(BleedingDuration, _bleedingDuration);
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _recoverAt)
            return;
        _bleedingCharacters.clear();
        stage.FindCharactersInStage(
            ToEnemyAlliance(owner.Alliance()),
            [](Character& character) {
                return !character.IsDead() &&
                       character.StatusEffects().HasStatusEffect(BleedingStatusEffect::BleedingStackStatusKey);
            },
            _bleedingCharacters);
        const float heal =
            owner.MaxHP() * _recoverAmountRatePerBleedingEnemy * static_cast<float>(_bleedingCharacters.size());
        _bleedingCharacters.clear();
        if (heal > 0)
            owner.RecoverHP(stage, heal);
        _recoverAt = now + RECOVER_PERIOD;
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().DecreaseParameterValue(BleedingDuration, _bleedingDuration);
    }

private:
    float _bleedingDuration = 0;
    float _recoverAmountRatePerBleedingEnemy = 0;
    float _recoverAt = 0;
    std::vector<Character*> _bleedingCharacters;
};

}  // namespace

void RegisterSkillTuningKitEffects() {
    RegisterConditionalEffectClass<StunReturningSlime>("StunReturningSlime");
    RegisterConditionalEffectClass<VavodoIncreaseSlimeSpeedPerGoldIncreaseRate>(
        "VavodoIncreaseSlimeSpeedPerGoldIncreaseRate");
    RegisterConditionalEffectClass<VavodoIncreaseGoldAcquireAmount>("VavodoIncreaseGoldAcquireAmount");
    RegisterConditionalEffectClass<AdditionalFireYoyoTranscendentObject>("AdditionalFireYoyoTranscendentObject");
    RegisterConditionalEffectClass<BattleYoyoRemoveMinorHazardProjectiles>("BattleYoyoRemoveMinorHazardProjectiles");
    RegisterConditionalEffectClass<BleedingBloodRapier>("BleedingBloodRapier");
}

}  // namespace Vexel
