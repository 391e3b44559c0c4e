/*
 * Runs a character's keyed effects from their start, through periodic updates, to their end or
 * cancellation. The adding methods first ask `Refuses`, then differ in what they do with a key
 * already taken; `Store` begins the new effect. An effect's own code may hit the owner and so
 * change the set that is calling it. For that reason removed effects move to `_retired`, and
 * `_walkDepth` counts the walks in progress so that the list is emptied when the outermost one
 * finishes.
 */
#include "client/stage/characters/StatusEffect.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/Character.h"
#include "client/stage/runtime/Stage.h"
#include "shared/game_logic/HeroTypeExtension.h"

namespace Vexel {

void StatusEffect::DamageOverTime(Stage& stage, Character& owner, float damage, Vec2 at) {
    // The guard must be a named local: it lasts until the hit returns, and during that time
    // `MakerOfHitInProgress` can report the maker.
    const HitInProgress hitting(*this);
    owner.Hitted(stage, nullptr, damage, false, {}, at, {});
}

// A kind used for stacking must override this. The base logs an error and returns false, which
// leaves the effect in place.
bool StatusEffect::HandleStackEffect(Stage&, Character&, float) {
    Log::I().Error(
        "HandleStackEffect를 구현하지 않은 효과가 AddOrStackStatusEffect를 통해 추가되었습니다. 수정해주세요.");
    return false;
}

StatusEffectSet::~StatusEffectSet() = default;

bool StatusEffectSet::MonsterCCImmuneCheck(StatusEffectType type, const Character& owner, const Stage& stage) {
    // Heroes are exempt from the stage's immunity, so control still works on them.
    if (Shared::HeroTypeExtension::IsHeroType(owner.Type) || !stage.IsMonsterCCImmune())
        return false;
    switch (type) {
        case StatusEffectType::Burn:
        case StatusEffectType::Chill:
        case StatusEffectType::SlowMove:
        case StatusEffectType::Stun:
        case StatusEffectType::PushedBack:
        case StatusEffectType::Bleeding:
        case StatusEffectType::StackableStun: return true;
        case StatusEffectType::SuperArmor:
        case StatusEffectType::VisionRestriction:
        case StatusEffectType::EnhancedInGym:
        case StatusEffectType::BulkUp:
        // A monster's own cloak is no control laid on it: the invisible kinds still hide where monsters are immune.
        case StatusEffectType::Invisible: return false;
        // A kind without a case is logged and let through.
        default: Log::I().Error(Format("{0}CC면역 처리 없음. 구현해주세염.", type)); return false;
    }
}

// Comes before any lookup or removal, so a refused call leaves an existing effect untouched. A
// dead owner refuses every kind.
bool StatusEffectSet::Refuses(Stage& stage, Character& owner, StatusEffectType type) const {
    return owner.IsDead() || MonsterCCImmuneCheck(type, owner, stage);
}

// Returns the list's size when the key is missing, so callers compare the result with the size
// before using it.
std::size_t StatusEffectSet::IndexOf(const std::string& key) const {
    const auto found = std::find_if(_activeEffects.begin(), _activeEffects.end(),
                                    [&](const Entry& entry) { return entry.Key == key; });
    return static_cast<std::size_t>(found - _activeEffects.begin());
}

StatusEffect* StatusEffectSet::Find(const std::string& key) const {
    const std::size_t index = IndexOf(key);
    return index < _activeEffects.size() ? _activeEffects[index].Effect.get() : nullptr;
}

// Gives the first maker found in list order, and none while no remembered effect is dealing a hit.
std::optional<Shared::CharacterType> StatusEffectSet::MakerOfHitInProgress() const {
    for (const Entry& entry : _activeEffects)
        if (const auto maker = entry.Effect->MakerOfHitInProgress())
            return maker;
    return std::nullopt;
}

// Looks for the kind's name as a key. An effect of this kind stored under a custom key is not
// found.
bool StatusEffectSet::HasStatusEffect(StatusEffectType type) const {
    return HasStatusEffect(EnumName(type));
}

bool StatusEffectSet::HasStatusEffect(const std::string& key) const {
    return Find(key) != nullptr;
}

void StatusEffectSet::Retire(std::size_t index) {
    // Raised so that the owner's next update comes round to empty `_retired`, even if no effect is
    // left.
    _hasWork = true;
    _retired.push_back(std::move(_activeEffects[index].Effect));
    // Later entries move down by one, so an index taken before this call may no longer fit.
    _activeEffects.erase(_activeEffects.begin() + static_cast<std::ptrdiff_t>(index));
}

StatusEffect* StatusEffectSet::Store(Stage& stage, Character& owner, const std::string& key,
                                     std::unique_ptr<StatusEffect> effect, float now) {
    if (!effect)
        return nullptr;
    // The reference is to the effect itself, not its entry, so it stays good when the pointer is
    // moved into the list and when the list grows.
    StatusEffect& begun = *effect;
    _hasWork = true;
    _activeEffects.push_back({key, std::move(effect)});
    // The effect is listed before it begins, so a lookup by key from within `Begin` finds it.
    begun.Begin(stage, owner, now);
    return &begun;
}

bool StatusEffectSet::TryAddStatusEffect(Stage& stage, Character& owner, StatusEffectType type, float duration,
                                         float now, float p1, float p2) {
    return TryAddStatusEffect(stage, owner, type, EnumName(type), duration, now, p1, p2);
}

bool StatusEffectSet::TryAddStatusEffect(Stage& stage, Character& owner, StatusEffectType type, const std::string& key,
                                         float duration, float now, float p1, float p2) {
    // A taken key changes nothing: the running effect keeps its start time and duration.
    if (Refuses(stage, owner, type) || HasStatusEffect(key))
        return false;
    auto effect = CreateStatusEffect(type, duration, p1, p2);
    if (!effect)
        return false;
    Store(stage, owner, key, std::move(effect), now);
    return true;
}

StatusEffect* StatusEffectSet::AddOrUpdateStatusEffect(Stage& stage, Character& owner, StatusEffectType type,
                                                       float duration, float now, float p1, float p2) {
    return AddOrUpdateStatusEffect(stage, owner, type, EnumName(type), duration, now, p1, p2);
}

StatusEffect* StatusEffectSet::AddOrUpdateStatusEffect(Stage& stage, Character& owner, StatusEffectType type,
                                                       const std::string& key, float duration, float now, float p1,
                                                       float p2) {
    if (Refuses(stage, owner, type))
        return nullptr;
    if (const std::size_t index = IndexOf(key); index < _activeEffects.size()) {
        StatusEffect& old = *_activeEffects[index].Effect;
        // Taken off the list before `End`, so that code reached from there no longer finds the old
        // effect under this key. The new one begins after `End`, so what the old one undoes cannot
        // undo the new one's work.
        Retire(index);
        old.End(stage, owner, now);
    }
    return Store(stage, owner, key, CreateStatusEffect(type, duration, p1, p2), now);
}

StatusEffect* StatusEffectSet::AddOrUpdateStatusEffectThrottled(Stage& stage, Character& owner, StatusEffectType type,
                                                                const std::string& key, float updateThresholdTime,
                                                                float duration, float now, float p1, float p2) {
    if (Refuses(stage, owner, type))
        return nullptr;
    // With a threshold of 0.5 and a start at 10, a call at 10.3 is ignored and one at 10.5
    // replaces the effect.
    if (const StatusEffect* old = Find(key); old && now - old->StartedAt() < updateThresholdTime)
        return nullptr;
    return AddOrUpdateStatusEffect(stage, owner, type, key, duration, now, p1, p2);
}

void StatusEffectSet::AddOrStackStatusEffect(Stage& stage, Character& owner, StatusEffectType type,
                                             const std::string& key, float duration, float now, float p1, float p2) {
    if (Refuses(stage, owner, type))
        return;
    const std::size_t index = IndexOf(key);
    if (index >= _activeEffects.size()) {
        Store(stage, owner, key, CreateStatusEffect(type, duration, p1, p2), now);
        return;
    }
    // On a taken key the passed duration, p1 and p2 go unused; the existing effect decides what a
    // stack does.
    StatusEffect* old = _activeEffects[index].Effect.get();
    // Keeps a nested `Clear` from freeing this effect while its own method is still running.
    ++_walkDepth;
    const bool completed = old->HandleStackEffect(stage, owner, now);
    --_walkDepth;
    // The stack may have killed the owner, which cancels the whole set: then the effect is already gone.
    const std::size_t still = IndexOf(key);
    // The address is compared as well as the key, because the key may by now belong to a different
    // effect.
    if (completed && still < _activeEffects.size() && _activeEffects[still].Effect.get() == old) {
        Retire(still);
        old->End(stage, owner, now);
    }
    if (_walkDepth == 0)
        _retired.clear();
}

void StatusEffectSet::Update(Stage& stage, Character& owner, float now) {
    ++_walkDepth;
    // Effects may be added, replaced or all dropped while they run, so each step looks the entry up again.
    std::vector<StatusEffect*> walking;
    // The walk uses a snapshot, so effects added during it wait for the next update.
    for (const Entry& entry : _activeEffects)
        walking.push_back(entry.Effect.get());
    for (StatusEffect* effect : walking) {
        if (_activeEffects.empty() || owner.IsDead())
            break;
        // The search compares addresses without following them. Retired effects are not freed
        // during the walk, so a new effect cannot turn up at an old one's address.
        const auto entry = std::find_if(_activeEffects.begin(), _activeEffects.end(),
                                        [&](const Entry& active) { return active.Effect.get() == effect; });
        if (entry == _activeEffects.end())
            continue;
        // Copied because the update may change the list and leave the entry's own string moved or
        // destroyed.
        const std::string key = entry->Key;
        effect->Update(stage, owner, now);
        // Checked after the update, so a duration extended there counts at once. An effect begun
        // at 10 for 3 seconds ends at the first update at 13 or later.
        if (now >= effect->StartedAt() + effect->Duration())
            _effectsToDeleteKeys.push_back(key);
    }
    for (const std::string& key : _effectsToDeleteKeys) {
        const std::size_t index = IndexOf(key);
        // An earlier `End` in this loop may already have removed this key's effect.
        if (index >= _activeEffects.size())
            continue;
        StatusEffect& ending = *_activeEffects[index].Effect;
        Retire(index);
        ending.End(stage, owner, now);
    }
    _effectsToDeleteKeys.clear();
    if (--_walkDepth == 0)
        _retired.clear();
    // Worked out last, after the endings, so an effect added by one of them keeps the owner's flag
    // raised.
    _hasWork = !_activeEffects.empty() || !_retired.empty() || !_effectsToDeleteKeys.empty();
}

void StatusEffectSet::Clear(Character& owner, Stage& stage) {
    ++_walkDepth;
    // The entries are moved out first, so code reached from `Cancel` meets a set without them and
    // cannot cancel them a second time.
    std::vector<Entry> clearing = std::move(_activeEffects);
    _activeEffects.clear();
    _effectsToDeleteKeys.clear();
    for (Entry& entry : clearing) {
        entry.Effect->Cancel(owner, stage);
        _hasWork = true;
        // Kept rather than freed here, since this call may come from within one of these effects,
        // as when its damage kills the owner.
        _retired.push_back(std::move(entry.Effect));
    }
    if (--_walkDepth == 0)
        _retired.clear();
}

// Tells each effect of the death but removes none; dropping them is left to `Clear`. The raised
// depth keeps the snapshot's pointers valid if an effect clears the set on being told.
void StatusEffectSet::OwnerDead(Character& owner, Stage& stage) {
    ++_walkDepth;
    std::vector<StatusEffect*> walking;
    for (const Entry& entry : _activeEffects)
        walking.push_back(entry.Effect.get());
    for (StatusEffect* effect : walking)
        effect->OwnerDead(owner, stage);
    if (--_walkDepth == 0)
        _retired.clear();
}

}  // namespace Vexel
