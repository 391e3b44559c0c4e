// Heals and the HP buffer: healing on hits dealt, kills and level-ups, and a second pool of hit points in front of
// the hero's own that kills refill. Heals go through the hero's own heal, so its recovery rate applies.
#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

void ExpectArguments(const char* className, const std::vector<float>& arguments, std::size_t count) {
    if (arguments.size() != count)
        throw ArgumentException(Format("{0} takes {1} arguments.", className, count));
}

// (hpRecoverPercantageByDamage): a share of each hit's damage, while the hero is hurt.
class RecoverHpWhenAttackedEnemy final : public ConditionalEffectBase {
public:
    explicit RecoverHpWhenAttackedEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectArguments("RecoverHpWhenAttackedEnemy", arguments, 1);
        _hpRecoverRateByDamage = arguments[0] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character&, float damage) override {
        if (owner.CurrentHP() < owner.MaxHP())
            owner.RecoverHP(stage, _hpRecoverRateByDamage * damage);
    }

private:
    float _hpRecoverRateByDamage = 0;
};

// (int recoveryKillCount, increment): a heal on every so many kills; a count of 0 never heals.
class RecoverHpOnKillEnemy final : public ConditionalEffectBase {
public:
    explicit RecoverHpOnKillEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}) {
        ExpectArguments("RecoverHpOnKillEnemy", arguments, 2);
        _recoveryKillCount = static_cast<int>(arguments[0]);
        _increment = arguments[1];
    }
    void Initialize(Stage&, PlayerCharacter&) override { _currentKillCount = 0; }
    void KilledEnemy(Stage& stage, PlayerCharacter& owner, Character&) override {
        ++_currentKillCount;
        if (_recoveryKillCount != 0 && _currentKillCount % _recoveryKillCount == 0)
            owner.RecoverHP(stage, _increment);
    }

private:
    int _currentKillCount = 0;
    int _recoveryKillCount = 0;
    float _increment = 0;
};

// (maxHpPercentage): a share of the maximum at each level gained.
class RecoverHPOnLevelUp final : public ConditionalEffectBase {
public:
    explicit RecoverHPOnLevelUp(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnLevelUp}) {
        ExpectArguments("RecoverHPOnLevelUp", arguments, 1);
        _maxHpPercentage = arguments[0] * 0.01f;
    }
    void OnLevelUp(Stage& stage, PlayerCharacter& owner) override {
        owner.RecoverHP(stage, _maxHpPercentage * owner.MaxHP());
    }

private:
    float _maxHpPercentage = 0;
};

// (maxHpPercentage): the buffer for the stay, sized on the hero's maximum.
class CreateHPBuffer final : public ConditionalEffectBase {
public:
    explicit CreateHPBuffer(const std::vector<float>& arguments) {
        ExpectArguments("CreateHPBuffer", arguments, 1);
        _maxHpPercentage = arguments[0] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { owner.CreateHPBuffer(_maxHpPercentage); }
    void Destroy(Stage&, PlayerCharacter& owner) override { owner.DestroyHPBuffer(); }

private:
    float _maxHpPercentage = 0;
};

// (int targetKillCount, chargePercentage): refills a share of the buffer every so many kills, if there is one.
class ChargeHPBufferOnKillEnemy final : public ConditionalEffectBase {
public:
    explicit ChargeHPBufferOnKillEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}) {
        ExpectArguments("ChargeHPBufferOnKillEnemy", arguments, 2);
        _targetKillCount = static_cast<int>(arguments[0]);
        _chargePercentage = arguments[1] * 0.01f;
    }
    void KilledEnemy(Stage&, PlayerCharacter& owner, Character&) override {
        if (++_currentKillCount < _targetKillCount)
            return;
        _currentKillCount = 0;
        if (HPBuffer* buffer = owner.GetHPBuffer())
            buffer->ChargeHP(_chargePercentage * buffer->MaxHP.Value());
    }

private:
    int _targetKillCount = 0;
    float _chargePercentage = 0;
    int _currentKillCount = 0;
};

template <class Effect>
void Register(const char* className) {
    RegisterConditionalEffect(className,
                              [](const std::vector<float>& arguments) { return std::make_unique<Effect>(arguments); });
}

}  // namespace

void RegisterRecoveryEffects() {
    Register<RecoverHpWhenAttackedEnemy>("RecoverHpWhenAttackedEnemy");
    Register<RecoverHpOnKillEnemy>("RecoverHpOnKillEnemy");
    Register<RecoverHPOnLevelUp>("RecoverHPOnLevelUp");
    Register<CreateHPBuffer>("CreateHPBuffer");
    Register<ChargeHPBufferOnKillEnemy>("ChargeHPBufferOnKillEnemy");
}

}  // namespace Vexel
