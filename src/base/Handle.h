// References that can be kept past the current call: they notice when their object is destroyed or reused.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Errors.h"

namespace Base {

// One use of one object. Timers and callbacks hold one and end with it. An empty one is never alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _cell(other._cell), _generation(other._generation) {
        if (_cell)
            ++_cell->References;
    }
    Lifetime(Lifetime&& other) noexcept : _cell(std::exchange(other._cell, nullptr)), _generation(other._generation) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_cell, other._cell);
        _generation = other._generation;
        return *this;
    }
    ~Lifetime() {
        if (_cell)
            Release(_cell);
    }

    bool IsAlive() const { return _cell && _cell->Generation == _generation; }
    // True when it never referred to anything.
    bool IsEmpty() const { return !_cell; }
    bool operator==(const Lifetime& other) const {
        return _cell == other._cell && (!_cell || _generation == other._generation);
    }
    std::size_t Hash() const { return reinterpret_cast<std::size_t>(_cell) / sizeof(Cell); }

private:
    friend class Tracked;

    struct Cell {
        std::uint32_t Generation = 0;
        std::uint32_t References = 1;
    };

    static void Release(Cell* cell);

    Cell* _cell = nullptr;
    std::uint32_t _generation = 0;
};

// The base, or a member, of whatever handles and callbacks refer to. A copy is a new object with its own lifetime.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) {
        InvalidateHandles();
        return *this;
    }
    ~Tracked() { InvalidateHandles(); }

    const Lifetime& CurrentLifetime() const {
        if (!_current._cell)
            _current._cell = new Lifetime::Cell;
        return _current;
    }

    // Ends the current use: every handle taken so far goes stale. Pools call it when they take an object back.
    void InvalidateHandles() {
        if (_current._cell)
            _current._generation = ++_current._cell->Generation;
    }

private:
    mutable Lifetime _current;
};

// T derives from Tracked. It need only be complete where a handle is made.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object)
        : _object(object), _lifetime(object ? object->CurrentLifetime() : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _object(other.Get()), _lifetime(other.CurrentLifetime()) {}

    // Null once stale.
    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T& operator*() const {
        if (!_lifetime.IsAlive())
            throw LogicErrorException("A stale or empty handle was used.");
        return *_object;
    }
    T* operator->() const { return &**this; }

    const Lifetime& CurrentLifetime() const { return _lifetime; }
    // Equal when both refer to the same use of the same object.
    bool operator==(const Handle& other) const { return _lifetime == other._lifetime; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;

// Wraps a callback so that it does nothing once its owner is gone or reused.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [lifetime = owner.CurrentLifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (lifetime.IsAlive())
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Base

template <class T>
struct std::hash<Base::Handle<T>> {
    std::size_t operator()(const Base::Handle<T>& handle) const { return handle.CurrentLifetime().Hash(); }
};
