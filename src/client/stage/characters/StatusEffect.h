// Timed conditions on one character: damage over time, slows, stuns, invulnerability, a darkened view. Each character
// keeps its effects in one set under string keys; a caller chooses to refuse, replace, replace at most so often, or
// stack when the key is taken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Vec2.h"
#include "client/stage/area_effects/monster/MakerMemory.h"

namespace Vexel {

class Character;
class Stage;

VEXEL_ENUM(StatusEffectType, Burn = 0, Chill, SlowMove, SuperArmor, Stun, VisionRestriction, PushedBack, Invisible,
           SpreadBurn, EnhancedInGym, Bleeding, BulkUp, StackableStun);

// Lives from `Begin` to exactly one of `End` (its time is up, it is replaced or its stack completes) and `Cancel` (the
// whole set is dropped). Never pooled. What laid it may be remembered, as a monster's fire does with the burn it
// leaves: the effect's own hits name no attacker, but are known as the maker's.
class StatusEffect : public MakerMemory {
public:
    StatusEffect(StatusEffectType type, float duration) : Type(type), _duration(duration) {}
    virtual ~StatusEffect() = default;

    float Duration() const { return _duration; }
    float StartedAt() const { return _startedAt; }
    float EndAt() const { return _startedAt + _duration; }
    void ResetStartTime(float now) { _startedAt = now; }
    void ExtendDuration(float increment) { _duration += increment; }

    virtual void Begin(Stage& /*stage*/, Character& /*owner*/, float now) { _startedAt = now; }
    virtual void Update(Stage& stage, Character& owner, float now) = 0;
    virtual void End(Stage& stage, Character& owner, float now) = 0;
    virtual void Cancel(Character& owner, Stage& stage) = 0;
    // True when the stack is complete and the effect must end.
    virtual bool HandleStackEffect(Stage& stage, Character& owner, float now);
    virtual void OwnerDead(Character& /*owner*/, Stage& /*stage*/) {}
    using MakerMemory::RememberMaker;

    const StatusEffectType Type;

protected:
    // A hit on the owner with no attacker and no critical chance, known as the maker's while it is dealt.
    void DamageOverTime(Stage& stage, Character& owner, float damage, Vec2 at);

private:
    float _duration;
    float _startedAt = 0;
};

// Builds an effect of that kind; p1 and p2 mean what the kind says. None, with an error, for an unknown kind.
std::unique_ptr<StatusEffect> CreateStatusEffect(StatusEffectType type, float duration, float p1, float p2);

class StatusEffectSet {
public:
    // The owner's flag: raised when an effect comes or goes, lowered by an update that leaves nothing to do, so that
    // the owner updates the set only while the flag stands.
    explicit StatusEffectSet(bool& hasWork) : _hasWork(hasWork) {}
    StatusEffectSet(const StatusEffectSet&) = delete;
    StatusEffectSet& operator=(const StatusEffectSet&) = delete;
    ~StatusEffectSet();

    bool TryAddStatusEffect(Stage& stage, Character& owner, StatusEffectType type, float duration, float now,
                            float p1 = 0, float p2 = 0);
    bool TryAddStatusEffect(Stage& stage, Character& owner, StatusEffectType type, const std::string& key,
                            float duration, float now, float p1 = 0, float p2 = 0);
    // The next three hand back the effect they laid, or none when it was refused or left alone.
    StatusEffect* AddOrUpdateStatusEffect(Stage& stage, Character& owner, StatusEffectType type, float duration,
                                          float now, float p1 = 0, float p2 = 0);
    StatusEffect* AddOrUpdateStatusEffect(Stage& stage, Character& owner, StatusEffectType type, const std::string& key,
                                          float duration, float now, float p1 = 0, float p2 = 0);
    // Leaves an effect alone that began less than updateThresholdTime ago.
    StatusEffect* AddOrUpdateStatusEffectThrottled(Stage& stage, Character& owner, StatusEffectType type,
                                                   const std::string& key, float updateThresholdTime, float duration,
                                                   float now, float p1 = 0, float p2 = 0);
    void AddOrStackStatusEffect(Stage& stage, Character& owner, StatusEffectType type, const std::string& key,
                                float duration, float now, float p1 = 0, float p2 = 0);

    void Update(Stage& stage, Character& owner, float now);
    // Cancels every effect.
    void Clear(Character& owner, Stage& stage);
    void OwnerDead(Character& owner, Stage& stage);

    bool HasStatusEffect(StatusEffectType type) const;
    bool HasStatusEffect(const std::string& key) const;
    StatusEffect* Find(const std::string& key) const;
    int Count() const { return static_cast<int>(_activeEffects.size()); }
    // The maker of the effect whose hit is being dealt right now, such as the boss whose fire laid a burn.
    std::optional<Shared::CharacterType> MakerOfHitInProgress() const;

    // True refuses: controlling kinds on monsters of a stage that makes them immune.
    static bool MonsterCCImmuneCheck(StatusEffectType type, const Character& owner, const Stage& stage);

private:
    struct Entry {
        std::string Key;
        std::unique_ptr<StatusEffect> Effect;
    };

    bool Refuses(Stage& stage, Character& owner, StatusEffectType type) const;
    StatusEffect* Store(Stage& stage, Character& owner, const std::string& key, std::unique_ptr<StatusEffect> effect,
                        float now);
    // Ended or canceled effects wait here until no walk can still be inside them.
    void Retire(std::size_t index);
    std::size_t IndexOf(const std::string& key) const;

    std::vector<Entry> _activeEffects;
    std::vector<std::string> _effectsToDeleteKeys;
    std::vector<std::unique_ptr<StatusEffect>> _retired;
    int _walkDepth = 0;
    bool& _hasWork;
};

}  // namespace Vexel
