// Heals and the HP buffer: healing on hits dealt, kills and level-ups, and a second pool of hit points in front of
// the hero's own that kills refill. Heals go through the hero's own heal, so its recovery rate applies.
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// (hpRecoverPercantageByDamage): a share of each hit's damage, while the hero is hurt.
class RecoverHpWhenAttackedEnemy final : public ConditionalEffectBase {
public:
    explicit RecoverHpWhenAttackedEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("RecoverHpWhenAttackedEnemy", arguments, 1);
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
        ExpectConditionalEffectArguments("RecoverHpOnKillEnemy", arguments, 2);
        _recoveryKillCount = ToInt(arguments[0]);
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
        ExpectConditionalEffectArguments("RecoverHPOnLevelUp", arguments, 1);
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
        ExpectConditionalEffectArguments("CreateHPBuffer", arguments, 1);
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
        ExpectConditionalEffectArguments("ChargeHPBufferOnKillEnemy", arguments, 2);
        _targetKillCount = ToInt(arguments[0]);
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

// (timeInterval, maxHpPercentage): a share of the maximum every so often. The clock starts when the effect is made,
// before the stage, and a late heal catches up one a frame.
class RecoverHpPerTimeInterval final : public ConditionalEffectBase {
public:
    explicit RecoverHpPerTimeInterval(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("RecoverHpPerTimeInterval", arguments, 2);
        _timeInterval = arguments[0];
        _maxHpPercentage = arguments[1] * 0.01f;
        _recoveringAt = Engine::GameTime::Now() + _timeInterval;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (Engine::GameTime::Now() < _recoveringAt)
            return;
        owner.RecoverHP(stage, _maxHpPercentage * owner.MaxHP());
        _recoveringAt += _timeInterval;
    }

private:
    float _timeInterval = 0;
    float _maxHpPercentage = 0;
    float _recoveringAt = 0;
};

// (hpThresholdRate, maxHpPercentage): once a stage, a hit that leaves the hero low starts a heal spread over five
// seconds in quarter-second ticks.
class RecoverHpOnLowHpOnlyOnce final : public ConditionalEffectBase {
public:
    static constexpr float RECOVERY_TIME = 5;
    static constexpr float RECOVERY_INTERVAL = 0.25f;

    explicit RecoverHpOnLowHpOnlyOnce(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectConditionalEffectArguments("RecoverHpOnLowHpOnlyOnce", arguments, 2);
        _hpThresholdRate = HitPointShare(arguments[0]);
        _maxHpPercentage = arguments[1] * 0.01f;
    }
    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        if (_state != State::Ready || owner.CurrentHP() > _hpThresholdRate * owner.MaxHP())
            return;
        _state = State::Recovering;
        _recoveringAt = Engine::GameTime::Now();
        _recoveryEndsAt = _recoveringAt + RECOVERY_TIME;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (_state != State::Recovering)
            return;
        const float now = Engine::GameTime::Now();
        if (now > _recoveryEndsAt) {
            _state = State::Used;
        } else if (now >= _recoveringAt) {
            owner.RecoverHP(stage, RECOVERY_INTERVAL * (_maxHpPercentage * owner.MaxHP() / RECOVERY_TIME));
            _recoveringAt += RECOVERY_INTERVAL;
        }
    }

private:
    enum class State { Ready = 0, Recovering = 1, Used = 2 };

    float _hpThresholdRate = 0;
    float _maxHpPercentage = 0;
    float _recoveringAt = 0;
    float _recoveryEndsAt = 0;
    State _state = State::Ready;
};

// (int shieldAmount): an empty shield for the stay, charged when a boss's coming is announced.
class AcquireShieldOnBossAppears final : public ConditionalEffectBase {
public:
    explicit AcquireShieldOnBossAppears(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::EnterredIntoBossStageEvent}) {
        ExpectConditionalEffectArguments("AcquireShieldOnBossAppears", arguments, 1);
        _shieldAmount = ToInt(arguments[0]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { owner.CreateShield(); }
    void EnterredIntoBossStageEvent(Stage&, PlayerCharacter& owner, const Shared::MonsterStaticData&) override {
        if (Shield* shield = owner.GetShield())
            shield->IncreaseShieldAmount(_shieldAmount);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { owner.DestroyShield(); }

private:
    int _shieldAmount = 0;
};

// (shieldDelay, int shieldAmount): charges every so often, counted from each grant.
class AcquireShieldCertainInterval final : public ConditionalEffectBase {
public:
    explicit AcquireShieldCertainInterval(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("AcquireShieldCertainInterval", arguments, 2);
        _shieldDelay = arguments[0];
        _shieldAmount = ToInt(arguments[1]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.CreateShield();
        _increaseShieldAmountAt = Engine::GameTime::Now() + _shieldDelay;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _increaseShieldAmountAt)
            return;
        if (Shield* shield = owner.GetShield())
            shield->IncreaseShieldAmount(_shieldAmount);
        _increaseShieldAmountAt = now + _shieldDelay;
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { owner.DestroyShield(); }

private:
    float _shieldDelay = 0;
    int _shieldAmount = 0;
    float _increaseShieldAmountAt = 0;
};

}  // namespace

void RegisterRecoveryEffects() {
    RegisterConditionalEffectClass<RecoverHpWhenAttackedEnemy>("RecoverHpWhenAttackedEnemy");
    RegisterConditionalEffectClass<RecoverHpOnKillEnemy>("RecoverHpOnKillEnemy");
    RegisterConditionalEffectClass<RecoverHPOnLevelUp>("RecoverHPOnLevelUp");
    RegisterConditionalEffectClass<CreateHPBuffer>("CreateHPBuffer");
    RegisterConditionalEffectClass<ChargeHPBufferOnKillEnemy>("ChargeHPBufferOnKillEnemy");
    RegisterConditionalEffectClass<RecoverHpPerTimeInterval>("RecoverHpPerTimeInterval");
    RegisterConditionalEffectClass<RecoverHpOnLowHpOnlyOnce>("RecoverHpOnLowHpOnlyOnce");
    RegisterConditionalEffectClass<AcquireShieldOnBossAppears>("AcquireShieldOnBossAppears");
    RegisterConditionalEffectClass<AcquireShieldCertainInterval>("AcquireShieldCertainInterval");
}

}  // namespace Vexel
