// What nodes and components have in common: the hooks through which the frame drives them.
#pragma once

#include "base/Handle.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace Engine {

// The per-frame hooks, in the order the frame runs them.
enum class UpdatePhase : std::uint8_t { Update, Animate, LateUpdate };
inline constexpr std::size_t UpdatePhaseCount = 3;

// A behaviour runs while its node is active in the hierarchy and, for a component, while it is enabled.
// Only the per-frame hooks that a class overrides are ever called, so idle objects cost nothing.
class Behaviour : public Tracked {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    bool IsRunning() const { return _isRunning; }
    // True from `Destroy` (its own or an ancestor's) until the end of the frame, when the object is deleted.
    virtual bool IsDestroyed() const = 0;

    // Once, as soon as it is attached, active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Every frame while running, also at time scale 0.
    virtual void Update() {}
    virtual void Animate() {}
    virtual void LateUpdate() {}
    // Once, just before deletion, while the node, its components and its children are still whole.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Component;
    friend class UpdateList;

    using Hook = void (Behaviour::*)();
    static constexpr std::int32_t NotListed = -1;

    // A hook that no class below Behaviour overrides still has Behaviour's type.
    template <class T>
    void ListOverriddenHooksOf() {
        _usesPhase = {!std::is_same_v<decltype(&T::Update), Hook>, !std::is_same_v<decltype(&T::Animate), Hook>,
                      !std::is_same_v<decltype(&T::LateUpdate), Hook>};
    }
    void SetRunning(bool isRunning);

    std::array<std::int32_t, UpdatePhaseCount> _listIndex{NotListed, NotListed, NotListed};
    std::array<bool, UpdatePhaseCount> _usesPhase{};
    bool _isRunning = false;
};

}  // namespace Engine
