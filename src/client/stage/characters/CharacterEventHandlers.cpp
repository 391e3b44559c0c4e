/*
 * Keeps the callbacks for a character being hit and dying, each under an id that its Add method
 * returns and the matching Remove method takes. Raising an event calls the handlers registered
 * when it began, apart from any removed meanwhile.
 */
#include "client/stage/characters/CharacterEventHandlers.h"

#include "base/Format.h"
#include "client/foundation/Log.h"

namespace Vexel {

namespace {

template <class Handlers>
void RemoveHandler(Handlers& handlers, std::int64_t id) {
    if (handlers.erase(id) == 0)
        Log::I().Warn(Format("{0} 없는데 지우려함. Add/Remove 짝이 안 맞습니다. 코드 수정해주세요.", id));
}

// A handler may add or remove others, so the walk goes over the ids that were there and skips the removed.
template <class Handlers, class... Arguments>
void Raise(const Handlers& handlers, Arguments&&... arguments) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, handler] : handlers)
        ids.push_back(id);
    for (const std::int64_t id : ids) {
        const auto found = handlers.find(id);
        if (found == handlers.end())
            continue;
        // Copied so that a handler that removes itself does not destroy the function while it is
        // still running.
        const auto handler = found->second;
        // Passed on without forwarding, as every later handler needs the same arguments intact.
        handler(arguments...);
    }
}

}  // namespace

std::int64_t CharacterEventHandlerManager::AddOnHittedHandler(OnHittedHandler handler) {
    // Both kinds of handler draw ids from one counter, so an id given to the wrong Remove method
    // finds nothing and only logs a warning.
    _onHittedHandlers.emplace(_nextEventHandlerId, std::move(handler));
    return _nextEventHandlerId++;
}

void CharacterEventHandlerManager::RemoveOnHittedHandler(std::int64_t eventHandlerId) {
    RemoveHandler(_onHittedHandlers, eventHandlerId);
}

std::int64_t CharacterEventHandlerManager::AddOnDeadHandler(OnDeadHandler handler) {
    _onDeadHandlers.emplace(_nextEventHandlerId, std::move(handler));
    return _nextEventHandlerId++;
}

void CharacterEventHandlerManager::RemoveOnDeadHandler(std::int64_t eventHandlerId) {
    RemoveHandler(_onDeadHandlers, eventHandlerId);
}

void CharacterEventHandlerManager::OnHitted(Stage& stage, Character& owner, Character* attacker, float damage,
                                            Vec2 hitPoint) {
    Raise(_onHittedHandlers, stage, owner, attacker, damage, hitPoint);
}

void CharacterEventHandlerManager::OnDead(Stage& stage, Character& owner, Vec2 hitVector) {
    Raise(_onDeadHandlers, stage, owner, hitVector);
}

void CharacterEventHandlerManager::Clear() {
    // The id counter runs on, so an id from before the clear cannot remove a handler added later;
    // removing it just warns.
    _onHittedHandlers.clear();
    _onDeadHandlers.clear();
}

}  // namespace Vexel
