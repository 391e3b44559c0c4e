// Alchemy bonuses that change during a stage and say so over the hero: attack power after a wait, experience until
// the first boss falls, critical chance per boss or elite killed, and extra skill choices after the first revival.
#include <limits>

#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;

float Now() {
    return Engine::GameTime::Now();
}

// The text under that key, with the percentage as it was given, in the number format.
void ShowBuff(Stage& stage, const PlayerCharacter& owner, const char* key, const char* numberFormat, float percentage) {
    const std::string number = Format(std::string("{0:") + numberFormat + "}", percentage);
    stage.Host().View.DisplayPlayerCharacterBuff(owner, Format(Shared::Localizer::Instance().GetText(key), number));
}

// (attackPowerIncrementPercentage, waitTime): more attack power for the rest of the stage once the wait is over.
class MultiplyAttackPowerWhenReachMax final : public ConditionalEffectBase {
public:
    explicit MultiplyAttackPowerWhenReachMax(const std::vector<float>& arguments)
        : _modifier{{&S::AttackPower}, nullptr} {
        ExpectConditionalEffectArguments("MultiplyAttackPowerWhenReachMax", arguments, 2);
        _attackPowerIncrementPercentage = arguments[0];
        _modifier.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::PercentAdd);
        _waitTime = arguments[1];
    }
    void Initialize(Stage&, PlayerCharacter&) override {
        _isActive = false;
        _activeAt = Now() + _waitTime;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (_isActive || !(_activeAt < Now()))
            return;
        ShowBuff(stage, owner, "ALCHEMY_EFFECT_INGAME_MultiplyAttackPowerWhenReachMax", "0",
                 _attackPowerIncrementPercentage);
        _modifier.AddTo(owner);
        _isActive = true;
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (_isActive)
            _modifier.RemoveFrom(owner);
        _isActive = false;
    }

private:
    float _attackPowerIncrementPercentage = 0;
    float _waitTime = 0;
    HeroStatModifier _modifier;
    bool _isActive = false;
    float _activeAt = 0;
};

// (expIcreaseRateIncreasePercentage): more experience from the start until the first boss falls.
class IncreaseExpIncreaseRateWhenGameStart final : public ConditionalEffectBase {
public:
    explicit IncreaseExpIncreaseRateWhenGameStart(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledBoss}), _modifier{{&S::ExpIncreaseRate}, nullptr} {
        ExpectConditionalEffectArguments("IncreaseExpIncreaseRateWhenGameStart", arguments, 1);
        _expIcreaseRateIncreasePercentage = arguments[0];
        _modifier.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        _modifier.AddTo(owner);
        _isExpIncreaseUpRemove = false;
        ShowBuff(stage, owner, "ALCHEMY_EFFECT_INGAME_IncreaseExpIncreaseRateWhenGameStart", "0",
                 _expIcreaseRateIncreasePercentage);
    }
    void KilledBoss(Stage&, PlayerCharacter& owner, Character&) override { Remove(owner); }
    void Destroy(Stage&, PlayerCharacter& owner) override { Remove(owner); }

private:
    void Remove(PlayerCharacter& owner) {
        if (_isExpIncreaseUpRemove)
            return;
        _modifier.RemoveFrom(owner);
        _isExpIncreaseUpRemove = true;
    }

    float _expIcreaseRateIncreasePercentage = 0;
    HeroStatModifier _modifier;
    bool _isExpIncreaseUpRemove = false;
};

// (criticalChanceIncreasePercentage): the same bonus once more for every boss or elite killed. It is never taken
// off during the stage; the copies leave with the stage, so that a second run starts from the hero's own chance.
class AddCriticalChanceOnKillBossAndElite final : public ConditionalEffectBase {
public:
    explicit AddCriticalChanceOnKillBossAndElite(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}), _modifier{{&S::CriticalChance}, nullptr} {
        ExpectConditionalEffectArguments("AddCriticalChanceOnKillBossAndElite", arguments, 1);
        _criticalChanceIncreasePercentage = arguments[0];
        _modifier.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    void KilledEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy) override {
        if (!enemy.IsElite() && !enemy.IsBoss())
            return;
        _modifier.AddTo(owner);
        ++_copies;
        ShowBuff(stage, owner, "ALCHEMY_EFFECT_INGAME_AddCriticalChanceOnKillBossAndElite", "F1",
                 _criticalChanceIncreasePercentage);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        for (; _copies > 0; --_copies)
            _modifier.RemoveFrom(owner);
    }

private:
    float _criticalChanceIncreasePercentage = 0;
    HeroStatModifier _modifier;
    int _copies = 0;
};

// (int skillSelectCount): after the first revival, that many extra skill choices, one at a time, each at least a
// second after the one before and never while another choice is open.
class SelectSkillAfterFirstRevival final : public ConditionalEffectBase {
public:
    static constexpr float SkillSelectorPopupOpenDelay = 1;

    explicit SelectSkillAfterFirstRevival(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::Resurrected}) {
        ExpectConditionalEffectArguments("SelectSkillAfterFirstRevival", arguments, 1);
        _skillSelectCount = ToInt(arguments[0]);
    }
    void Initialize(Stage&, PlayerCharacter&) override {
        _isResurrected = false;
        _remainingSkillSelectCount = _skillSelectCount;
    }
    void Resurrected(Stage&, PlayerCharacter&) override {
        _isResurrected = true;
        _skillSelectorPopupOpenAt = Now() + SkillSelectorPopupOpenDelay;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        if (!_isResurrected || owner.IsDead() || _remainingSkillSelectCount < 1 || !(now > _skillSelectorPopupOpenAt))
            return;
        IStagePrompts& prompts = stage.Host().Prompts;
        if (_skillSelectCount < 1 || prompts.IsSkillChoiceOpen() || prompts.IsCharacterChoiceOpen())
            return;
        owner.OfferSkillChoice(stage, CharacterChoice::SkillAfterFirstRevival);
        --_remainingSkillSelectCount;
        _skillSelectorPopupOpenAt = now + SkillSelectorPopupOpenDelay;
    }

private:
    int _skillSelectCount = 0;
    int _remainingSkillSelectCount = 0;
    bool _isResurrected = false;
    float _skillSelectorPopupOpenAt = std::numeric_limits<float>::max();
};

}  // namespace

void RegisterAlchemyStageEffects() {
    RegisterConditionalEffectClass<MultiplyAttackPowerWhenReachMax>("MultiplyAttackPowerWhenReachMax");
    RegisterConditionalEffectClass<IncreaseExpIncreaseRateWhenGameStart>("IncreaseExpIncreaseRateWhenGameStart");
    RegisterConditionalEffectClass<AddCriticalChanceOnKillBossAndElite>("AddCriticalChanceOnKillBossAndElite");
    RegisterConditionalEffectClass<SelectSkillAfterFirstRevival>("SelectSkillAfterFirstRevival");
}

}  // namespace Vexel
