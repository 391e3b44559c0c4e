// Listeners to one character being hit or dying. Ids come from one counter for both kinds and are never reused.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/Vec2.h"

namespace Vexel {

using namespace Base;

class Character;
class Stage;

using OnHittedHandler =
    std::function<void(Stage& stage, Character& owner, Character* attacker, float damage, Vec2 hitPoint)>;
using OnDeadHandler = std::function<void(Stage& stage, Character& owner, Vec2 hitVector)>;

class CharacterEventHandlerManager {
public:
    std::int64_t AddOnHittedHandler(OnHittedHandler handler);
    void RemoveOnHittedHandler(std::int64_t eventHandlerId);
    std::int64_t AddOnDeadHandler(OnDeadHandler handler);
    void RemoveOnDeadHandler(std::int64_t eventHandlerId);

    void OnHitted(Stage& stage, Character& owner, Character* attacker, float damage, Vec2 hitPoint);
    void OnDead(Stage& stage, Character& owner, Vec2 hitVector);
    void Clear();

private:
    std::int64_t _nextEventHandlerId = 0;
    std::map<std::int64_t, OnHittedHandler> _onHittedHandlers;
    std::map<std::int64_t, OnDeadHandler> _onDeadHandlers;
};

}  // namespace Vexel
