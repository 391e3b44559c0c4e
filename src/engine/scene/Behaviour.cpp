/*
 * Turns the enabled, destroyed and node states of a behaviour into one running state and acts when
 * it changes. Entering or leaving that state puts the behaviour on, or takes it off, the world's
 * list of each phase it overrides, and then calls `OnEnable` or `OnDisable`. Each update list
 * calls one hook on its entries, and keeps their indexes in the behaviours themselves.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Component.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

void Behaviour::SetRunning(bool isRunning) {
    if (_isRunning == isRunning)
        return;
    _isRunning = isRunning;
    for (std::size_t phase = 0; phase < UpdatePhaseCount; ++phase) {
        if (!_usesPhase[phase])
            continue;
        UpdateList& list = World::Current().ListOf(phase);
        isRunning ? list.Add(*this) : list.Remove(*this);
    }
    // Passing an exception on would leave the rest of the subtree half switched.
    World::Current().Guard([this, isRunning] { isRunning ? OnEnable() : OnDisable(); });
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (std::exchange(_isDestroyed, true))
        return;
    World::Current()._destroyedComponents.emplace_back(*this);
    RefreshRunning();
}

bool Component::IsDestroyed() const {
    return _isDestroyed || (_node && _node->IsDestroyed());
}

void Component::WatchNodeMoves() {
    _node->AddMoveWatcher(*this);
}

bool Component::HasUntoldNodeMove() const {
    return _node->HasUntoldMove();
}

// Later watchers would lose their notice too, so with more than one watcher the move stays listed.
void Component::CatchUpWithNodeMoves() {
    if (!_node->_hasLaterWatchers)
        _node->ForgetUntoldMove();
}

void Component::RefreshRunning() {
    SetRunning(_isEnabled && !_isDestroyed && _node && _node->IsRunning());
}

void UpdateList::Add(Behaviour& behaviour) {
    behaviour._listIndex[_phase] = static_cast<std::int32_t>(_behaviours.size());
    _behaviours.push_back(&behaviour);
}

// The slot is emptied, not erased, so that a hook may stop any behaviour during `Run` without
// shifting the entries still to come.
void UpdateList::Remove(Behaviour& behaviour) {
    const auto index = std::exchange(behaviour._listIndex[_phase], Behaviour::NotListed);
    _behaviours[static_cast<std::size_t>(index)] = nullptr;
}

void UpdateList::Run(ILogger& logger) {
    static constexpr std::array<Behaviour::Hook, UpdatePhaseCount> Hooks{&Behaviour::Update, &Behaviour::Animate,
                                                                         &Behaviour::LateUpdate};
    CloseGaps();
    // The count is taken first, so a behaviour added by a hook waits for the next run.
    for (std::size_t i = 0, count = _behaviours.size(); i < count; ++i) {
        try {
            if (Behaviour* behaviour = _behaviours[i])
                (behaviour->*Hooks[_phase])();
        } catch (const std::exception& error) {
            logger.Error("An update failed.", error);
        }
    }
}

void UpdateList::CloseGaps() {
    if (std::erase(_behaviours, nullptr) == 0)
        return;
    // With B gone from [A, B, C], C's index goes from 2 to 1.
    for (std::size_t i = 0; i < _behaviours.size(); ++i)
        _behaviours[i]->_listIndex[_phase] = static_cast<std::int32_t>(i);
}

}  // namespace Engine
