// Effects that protect or heal the hero: charges for its HP buffer and shield, invincibility and short boosts when a
// buffer or shield breaks or a hit lands, heals on bosses, stunned kills and sweeps, and the Pellow kit's own two.
#include <limits>

#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/DisguiseExtension.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;
using enum StatModType;

float Now() {
    return Engine::GameTime::Now();
}

// (timeInterval, hpBufferPercentage): a share of the buffer every so often, counted from construction, whether or
// not there is a buffer to charge.
class ChargeHPBufferPerTimeInterval final : public ConditionalEffectBase {
public:
    // An argument of 5 becomes 0.05, so a buffer with a maximum of 200 gains 10 at each charge.
    // The first charge is due one full interval after construction.
    explicit ChargeHPBufferPerTimeInterval(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ChargeHPBufferPerTimeInterval", arguments, 2);
        _timeInterval = arguments[0];
        _hpBufferPercentage = arguments[1] * 0.01f;
        _chargingAt = Now() + _timeInterval;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (Now() < _chargingAt)
            return;
        // The buffer is looked up at each charge rather than stored, so one created or destroyed
        // between charges is handled.
        if (HPBuffer* buffer = owner.GetHPBuffer())
            buffer->ChargeHP(_hpBufferPercentage * buffer->MaxHP.Value());
        // Adding to the due time instead of to Now() keeps the rhythm free of frame delay. Missed
        // charges catch up one per Update: with an interval of 2 and a start at 10, a first Update
        // at 17 pays the charge due at 12, and the next two Updates pay those due at 14 and 16.
        _chargingAt += _timeInterval;
    }

private:
    float _timeInterval = 0;
    float _hpBufferPercentage = 0;
    float _chargingAt = 0;
};

bool IsBufferActive(const PlayerCharacter& owner) {
    return owner.IsHPBufferActive();
}
bool IsShieldActive(const PlayerCharacter& owner) {
    return owner.IsShieldActive();
}

// Watches a protection and answers once each time it has been seen up and then goes down: state 0 waits for it up,
// 1 for it down, 2 for the answer's end.
class ProtectionLossWatcher {
public:
    using IsActive = bool (*)(const PlayerCharacter&);
    // Takes a plain function pointer, so one watcher serves both the buffer and the shield, and
    // the function can also be a template argument in the registration below.
    explicit ProtectionLossWatcher(IsActive isActive) : _isActive(isActive) {}

    // True in the frame that the protection is lost.
    bool Lost(const PlayerCharacter& owner) {
        // A protection that is down from the start is no loss: it must be seen up in one call and
        // down in a later one. The state is only sampled, so a protection that rises and falls
        // between two calls goes unnoticed.
        if (_state == 0 && _isActive(owner))
            _state = 1;
        else if (_state == 1 && !_isActive(owner)) {
            // The watcher stays here until the owner calls EndAnswer. Until then Lost matches
            // neither branch and returns false, so a second break cannot start a second answer.
            _state = 2;
            return true;
        }
        return false;
    }
    bool IsAnswering() const { return _state == 2; }
    // Goes back to waiting for the protection to be up, not down, so a protection that is still
    // gone does not trigger again at once.
    void EndAnswer() { _state = 0; }

private:
    IsActive _isActive;
    int _state = 0;
};

// (invincibilityTime): invincible for a while each time a buffer that was up is used up.
class InvincibleOnHpBufferDeactivated final : public ConditionalEffectBase {
public:
    explicit InvincibleOnHpBufferDeactivated(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("InvincibleOnHpBufferDeactivated", arguments, 1);
        _invincibilityTime = arguments[0];
    }
    // Each frame does one of two jobs: it times the running invincibility or it looks for a loss.
    // While the invincibility runs, the buffer is not sampled, so a buffer refilled and used up
    // again in that time does not extend it.
    void Update(Stage&, PlayerCharacter& owner) override {
        if (_watcher.IsAnswering()) {
            if (_invincibilityEndsAt < Now()) {
                owner.SetInvincible(false);
                _watcher.EndAnswer();
            }
        } else if (_watcher.Lost(owner)) {
            owner.SetInvincible(true);
            _invincibilityEndsAt = Now() + _invincibilityTime;
        }
    }

private:
    float _invincibilityTime = 0;
    ProtectionLossWatcher _watcher{IsBufferActive};
    float _invincibilityEndsAt = 0;
};

// (moveSpeedIncreaseTime, moveSpeedIncreaseAmount): a plain speed bonus for a while after the buffer or the shield
// breaks. The two classes differ only in what they watch.
class IncreaseMoveSpeedOnProtectionDeactivated final : public ConditionalEffectBase {
public:
    // The class name is passed in because two registered effects share this class, and the
    // argument check should name the one being built.
    IncreaseMoveSpeedOnProtectionDeactivated(const char* className, ProtectionLossWatcher::IsActive isActive,
                                             const std::vector<float>& arguments)
        : _watcher(isActive) {
        ExpectConditionalEffectArguments(className, arguments, 2);
        _moveSpeedIncreaseTime = arguments[0];
        // The amount goes in unscaled as a Flat modifier, unlike the percentages elsewhere in this
        // file, which are multiplied by 0.01 first.
        _modifier = {{&S::MoveSpeed}, MakeModifier(arguments[1], Flat)};
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (_watcher.IsAnswering()) {
            // The bonus is added once on the loss and removed once here, before the watcher is
            // released to look for the next loss.
            if (_deactivateAt < Now()) {
                _modifier.RemoveFrom(owner);
                _watcher.EndAnswer();
            }
        } else if (_watcher.Lost(owner)) {
            _modifier.AddTo(owner);
            _deactivateAt = Now() + _moveSpeedIncreaseTime;
        }
    }
    // The effect can leave while the bonus is still running, and Update will not be there to take
    // it off.
    void Destroy(Stage&, PlayerCharacter& owner) override { _modifier.RemoveFrom(owner); }

private:
    ProtectionLossWatcher _watcher;
    float _moveSpeedIncreaseTime = 0;
    HeroStatModifier _modifier;
    float _deactivateAt = 0;
};

// (attackPowerIncrementPercentage, moveSpeedIncrementPercentage, useEffect): five seconds of more speed and power
// after the buffer breaks, shown by a silver speed buff when `useEffect`.
class MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated final : public ConditionalEffectBase {
public:
    static constexpr float IncreaseTime = 5;

    explicit MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated", arguments, 3);
        // Both bonuses are PercentAdd shares: an argument of 20 is stored as 0.2.
        _attackPower = {{&S::AttackPower}, MakeModifier(arguments[0] * 0.01f, PercentAdd)};
        _moveSpeed = {{&S::MoveSpeed}, MakeModifier(arguments[1] * 0.01f, PercentAdd)};
        _useEffect = arguments[2] != 0;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // Without the flag the picture is never taken, and the later calls on it in Update and
        // Destroy then do nothing, so they need no check of the flag.
        if (_useEffect)
            TakeBuffPicture(_effect, owner);
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (_watcher.IsAnswering()) {
            if (_deactivateAt < Now()) {
                _moveSpeed.RemoveFrom(owner);
                _attackPower.RemoveFrom(owner);
                _watcher.EndAnswer();
                _effect.Hide();
                return;
            }
            // The draw order comes from where the hero stands, so it is set again each frame while
            // the buff is shown.
            _effect.KeepJustBehind(owner);
        } else if (_watcher.Lost(owner)) {
            _moveSpeed.AddTo(owner);
            _attackPower.AddTo(owner);
            _deactivateAt = Now() + IncreaseTime;
            ShowBuffPicture(_effect, owner);
        }
    }
    // Ends the buff at whatever point it has reached and returns the picture to the pool, which
    // the picture's own destructor does not do.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        _moveSpeed.RemoveFrom(owner);
        _attackPower.RemoveFrom(owner);
        _effect.PutBack();
    }

private:
    HeroStatModifier _attackPower;
    HeroStatModifier _moveSpeed;
    bool _useEffect = false;
    ProtectionLossWatcher _watcher{IsBufferActive};
    float _deactivateAt = 0;
    HeroEffectVisual _effect{"Stages/GradeEffects/ch_SpeedBuff_Silver"};
};

// (increaseTime, moveSpeedIncreaseAmount): a plain speed bonus until some seconds after the last hit taken.
class IncreaseMoveSpeedOnHitted final : public ConditionalEffectBase {
public:
    explicit IncreaseMoveSpeedOnHitted(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectConditionalEffectArguments("IncreaseMoveSpeedOnHitted", arguments, 2);
        _increaseTime = arguments[0];
        _modifier = {{&S::MoveSpeed}, MakeModifier(arguments[1], Flat)};
    }
    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        // Each hit moves the end but the modifier is added only for the first, so hits do not
        // stack. With a time of 3, hits at 10 and 12 give one bonus that lasts until 15.
        _increaseEndsAt = Now() + _increaseTime;
        if (!_isActive)
            _modifier.AddTo(owner);
        _isActive = true;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (_isActive && Now() >= _increaseEndsAt) {
            _modifier.RemoveFrom(owner);
            _isActive = false;
        }
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        _modifier.RemoveFrom(owner);
        _isActive = false;
    }

private:
    float _increaseTime = 0;
    HeroStatModifier _modifier;
    float _increaseEndsAt = 0;
    // True while the modifier is on the hero; it guards both the adding on a hit and the removal
    // in Update.
    bool _isActive = false;
};

// (int shieldAmount): shield charges for each heart picked up.
class AcquireShieldOnOnAcquiredHeart final : public ConditionalEffectBase {
public:
    explicit AcquireShieldOnOnAcquiredHeart(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AcquiredHeart}) {
        ExpectConditionalEffectArguments("AcquireShieldOnOnAcquiredHeart", arguments, 1);
        _shieldAmount = ToInt(arguments[0]);
    }
    // The shield has to exist before a heart can charge it. Destroy ends what is set up here.
    void Initialize(Stage&, PlayerCharacter& owner) override { owner.CreateShield(); }
    void AcquiredHeart(Stage&, PlayerCharacter& owner) override {
        if (Shield* shield = owner.GetShield())
            shield->IncreaseShieldAmount(_shieldAmount);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { owner.DestroyShield(); }

private:
    int _shieldAmount = 0;
};

// (triggerHpPercent, invincibilityDuration): in a Pellow kit, the first hit that leaves the hero low makes it
// invincible for a while, once a stage.
class PellowInvincibilityUnlessInstanceDeathBelowHP final : public ConditionalEffectBase {
public:
    explicit PellowInvincibilityUnlessInstanceDeathBelowHP(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectConditionalEffectArguments("PellowInvincibilityUnlessInstanceDeathBelowHP", arguments, 2);
        _triggerHpRate = HitPointShare(arguments[0]);
        _invincibilityDuration = arguments[1];
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // The kit is read once at the start; for another kit both the hit handler and Update
        // return early.
        _isPellowDisguiseKit = Shared::DisguiseKitIdExtension::IsPellowDisguiseKit(owner.DisguiseKitId());
        TakeBuffPicture(_effect, owner);
    }
    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        // The comparison is strict, so a hero exactly at the threshold triggers it: with a rate of
        // 0.25, 25 of 100 hit points is low enough and 26 is not.
        if (!_isPellowDisguiseKit || _isApplied || _triggerHpRate < owner.CurrentHP() / owner.MaxHP())
            return;
        ShowBuffPicture(_effect, owner);
        owner.SetInvincible(true);
        // Nothing in this class sets this back to false, which is what limits the effect to one
        // use for each object.
        _isApplied = true;
        _invincibilityEndsAt = Now() + _invincibilityDuration;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        // Since _isApplied stays true after the invincibility has ended, Update keeps passing this
        // check; the end time is what stops it from finishing twice.
        if (!_isPellowDisguiseKit || !_isApplied)
            return;
        _effect.KeepJustBehind(owner);
        if (_invincibilityEndsAt > Now())
            return;
        _effect.Hide();
        // The effect cannot fire again, so the picture goes back to the pool now instead of
        // waiting for Destroy. Later calls to KeepJustBehind then find no node and do nothing.
        _effect.PutBack();
        owner.SetInvincible(false);
        // An end time that is never reached makes later frames return above, so the hero's
        // invincibility is switched off here just once and not on every frame afterwards.
        _invincibilityEndsAt = std::numeric_limits<float>::max();
    }
    // Covers an effect that leaves while the invincibility is running; after a finished run the
    // picture is already back and PutBack does nothing.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        _effect.PutBack();
        owner.SetInvincible(false);
        _invincibilityEndsAt = std::numeric_limits<float>::max();
    }

private:
    float _triggerHpRate = 0;
    float _invincibilityDuration = 0;
    bool _isPellowDisguiseKit = false;
    bool _isApplied = false;
    float _invincibilityEndsAt = std::numeric_limits<float>::max();
    HeroEffectVisual _effect{"Stages/GradeEffects/ch_SpeedBuff"};
};

// (hpPercent): in a Pellow kit, a heal for each item box broken.
class PellowRecoverHpOnItemBoxBroken final : public ConditionalEffectBase {
public:
    explicit PellowRecoverHpOnItemBoxBroken(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnItemBoxBroken}) {
        ExpectConditionalEffectArguments("PellowRecoverHpOnItemBoxBroken", arguments, 1);
        _hpPercent = arguments[0] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        _isPellowDisguiseKit = Shared::DisguiseKitIdExtension::IsPellowDisguiseKit(owner.DisguiseKitId());
    }
    void OnItemBoxBroken(Stage& stage, PlayerCharacter& owner) override {
        // The share is of the maximum, not of what is missing: an argument of 10 on a maximum of
        // 500 asks for a heal of 50.
        if (_isPellowDisguiseKit)
            owner.RecoverHP(stage, owner.MaxHP() * _hpPercent);
    }

private:
    float _hpPercent = 0;
    bool _isPellowDisguiseKit = false;
};

// (recoveryPercent): a heal spread over five seconds from each boss's announcement.
class RecoverHpOverTimeOnBossAppears final : public ConditionalEffectBase {
public:
    static constexpr float RECOVERY_TIME = 5;
    static constexpr float RECOVERY_INTERVAL = 0.25f;

    explicit RecoverHpOverTimeOnBossAppears(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::EnterredIntoBossStageEvent}) {
        ExpectConditionalEffectArguments("RecoverHpOverTimeOnBossAppears", arguments, 1);
        _recoveryRate = arguments[0] * 0.01f;
    }
    // Another announcement during a running heal restarts the whole window from now; the two do
    // not add up.
    void EnterredIntoBossStageEvent(Stage&, PlayerCharacter&, const Shared::MonsterStaticData&) override {
        _startRecoveryAt = Now();
        _endRecoveryAt = _startRecoveryAt + RECOVERY_TIME;
        // The first tick is due at once, not one interval later.
        _recoverAt = _startRecoveryAt;
        _hasStarted = true;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        // The flag is needed because the times all start at 0 and would otherwise describe a
        // window at time 0. Past the end nothing more is paid, so ticks still owed at that point
        // lapse.
        if (!_hasStarted || now < _startRecoveryAt || now > _endRecoveryAt || now < _recoverAt)
            return;
        // Spreads the share evenly over the window. With an argument of 20 and a maximum of 1000,
        // each tick is 0.2 * 0.25 * 1000 / 5 = 10, and twenty ticks make the full 200. The maximum
        // is read at each tick, so a change to it during the heal counts.
        owner.RecoverHP(stage, _recoveryRate * RECOVERY_INTERVAL * owner.MaxHP() / RECOVERY_TIME);
        // Steps from the due time, so a late tick is caught up one per frame while the window
        // lasts.
        _recoverAt += RECOVERY_INTERVAL;
    }

private:
    float _recoveryRate = 0;
    bool _hasStarted = false;
    float _startRecoveryAt = 0;
    float _endRecoveryAt = 0;
    float _recoverAt = 0;
};

// (hpRecoveryPercentage, int maxRecoveryCount): heals for stunned enemies killed, so many in each half minute.
class RecoverHpOnKillStunnedCreature final : public ConditionalEffectBase {
public:
    static constexpr float CountClearInterval = 30;

    explicit RecoverHpOnKillStunnedCreature(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledStunnedEnemy}) {
        ExpectConditionalEffectArguments("RecoverHpOnKillStunnedCreature", arguments, 2);
        _hpRecoveryRatio = arguments[0] * 0.01f;
        _maxRecoveryCount = ToInt(arguments[1]);
    }
    // The first half minute runs from the start of the stay, not from the first kill.
    void Initialize(Stage&, PlayerCharacter&) override {
        _currentRecoveryCount = 0;
        _recoveryCountClearAt = Now() + CountClearInterval;
    }
    void Update(Stage&, PlayerCharacter&) override {
        if (Now() < _recoveryCountClearAt)
            return;
        _currentRecoveryCount = 0;
        // The next window is counted from this frame, so windows never overlap and a long frame
        // does not cause several resets in a row.
        _recoveryCountClearAt = Now() + CountClearInterval;
    }
    void KilledStunnedEnemy(Stage& stage, PlayerCharacter& owner, Character&) override {
        // Kills over the limit are dropped, not saved for the next window. With a limit of 3, the
        // fourth kill in a window heals nothing, and a limit of 0 never heals.
        if (_currentRecoveryCount >= _maxRecoveryCount)
            return;
        owner.RecoverHP(stage, owner.MaxHP() * _hpRecoveryRatio);
        ++_currentRecoveryCount;
    }

private:
    float _hpRecoveryRatio = 0;
    int _maxRecoveryCount = 0;
    int _currentRecoveryCount = 0;
    float _recoveryCountClearAt = 0;
};

// (recoveryPercentage): a heal with each of Zavod's sweeps, while hurt.
class HPRecoveryOnZavodSweepAttack final : public ConditionalEffectBase {
public:
    explicit HPRecoveryOnZavodSweepAttack(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnBasicSkillUsed}) {
        ExpectConditionalEffectArguments("HPRecoveryOnZavodSweepAttack", arguments, 1);
        _recoveryRate = arguments[0] * 0.01f;
    }
    void OnBasicSkillUsed(Stage& stage, PlayerCharacter& owner) override {
        // At full hit points the heal is not requested at all.
        if (owner.CurrentHP() < owner.MaxHP())
            owner.RecoverHP(stage, owner.MaxHP() * _recoveryRate);
    }

private:
    float _recoveryRate = 0;
};

// The watched function is a template argument, so the factory below only has to capture the name.
// The ordinary class registration is given no such function, which this constructor needs.
template <ProtectionLossWatcher::IsActive Watched>
void RegisterMoveSpeedOnLoss(const char* className) {
    // The lambda keeps the bare pointer and uses it whenever an effect is made, so the name must
    // outlive the registration; the string literals passed below do.
    RegisterConditionalEffect(className, [className](const std::vector<float>& arguments) {
        return std::make_unique<IncreaseMoveSpeedOnProtectionDeactivated>(className, Watched, arguments);
    });
}

}  // namespace

// Each string is the name its effect is registered under and matches the one its constructor gives
// to the argument check, so a rename has to change both. For the two move speed effects one string
// serves both purposes.
void RegisterProtectionEffects() {
    RegisterConditionalEffectClass<ChargeHPBufferPerTimeInterval>("ChargeHPBufferPerTimeInterval");
    RegisterConditionalEffectClass<InvincibleOnHpBufferDeactivated>("InvincibleOnHpBufferDeactivated");
    RegisterMoveSpeedOnLoss<IsBufferActive>("IncreaseMoveSpeedOnHpBufferDeactivated");
    RegisterMoveSpeedOnLoss<IsShieldActive>("IncreaseMoveSpeedOnShieldDeactivated");
    RegisterConditionalEffectClass<MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated>(
        "MultiplyAttackPowerAndMoveSpeedOnHpBufferDeactivated");
    RegisterConditionalEffectClass<IncreaseMoveSpeedOnHitted>("IncreaseMoveSpeedOnHitted");
    RegisterConditionalEffectClass<AcquireShieldOnOnAcquiredHeart>("AcquireShieldOnOnAcquiredHeart");
    RegisterConditionalEffectClass<PellowInvincibilityUnlessInstanceDeathBelowHP>(
        "PellowInvincibilityUnlessInstanceDeathBelowHP");
    RegisterConditionalEffectClass<PellowRecoverHpOnItemBoxBroken>("PellowRecoverHpOnItemBoxBroken");
    RegisterConditionalEffectClass<RecoverHpOverTimeOnBossAppears>("RecoverHpOverTimeOnBossAppears");
    RegisterConditionalEffectClass<RecoverHpOnKillStunnedCreature>("RecoverHpOnKillStunnedCreature");
    RegisterConditionalEffectClass<HPRecoveryOnZavodSweepAttack>("HPRecoveryOnZavodSweepAttack");
}

}  // namespace Vexel
