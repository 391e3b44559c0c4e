// Small building blocks that any number of threads may share.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace Tessel {

class ConcurrentSwitch {
public:
    static constexpr int STATE_OFF = 0;
    static constexpr int STATE_ON = 1;

    explicit ConcurrentSwitch(int initialState) : _state(initialState) {}

    bool IsOn() const { return _state == STATE_ON; }
    // True only for the call that changed the state.
    bool TryTurnOn() { return TryChange(STATE_OFF, STATE_ON); }
    bool TryTurnOff() { return TryChange(STATE_ON, STATE_OFF); }
    void TurnOff() { _state = STATE_OFF; }

private:
    bool TryChange(int from, int to) { return _state.compare_exchange_strong(from, to); }

    std::atomic<int> _state;
};

// Admits one at a time and never waits. It has no owner: any thread may free it.
class CriticalSectionBarrier {
public:
    bool IsOccupied() const { return _switch.IsOn(); }
    bool TryEnter() { return _switch.TryTurnOn(); }
    void Exit() { _switch.TurnOff(); }
    bool TryExit() { return _switch.TryTurnOff(); }

private:
    ConcurrentSwitch _switch{ConcurrentSwitch::STATE_OFF};
};

class SequentialIdGenerator {
public:
    explicit SequentialIdGenerator(int64_t firstNumber) : _currentNumber(firstNumber - 1) {}

    int64_t Generate() { return ++_currentNumber; }

private:
    std::atomic<int64_t> _currentNumber;
};

template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::lock_guard lock(_mutex);
        if (_items.empty())
            return std::nullopt;
        std::optional<T> item(std::move(_items.front()));
        _items.pop_front();
        return item;
    }

    bool IsEmpty() const {
        const std::lock_guard lock(_mutex);
        return _items.empty();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

// Has no size limit, and takes back objects that it never made.
template <class T>
class Pool {
public:
    Pool(std::function<T()> factory, std::function<void(T&)> resetter, int initialCount)
        : _factory(std::move(factory)), _resetter(std::move(resetter)) {
        for (int i = 0; i < initialCount; ++i)
            _pool.Enqueue(_factory());
    }

    T TakeOne() {
        std::optional<T> pooled = _pool.TryDequeue();
        return pooled ? std::move(*pooled) : _factory();
    }

    void PutBack(T dirtyElement) {
        _resetter(dirtyElement);
        _pool.Enqueue(std::move(dirtyElement));
    }

private:
    ConcurrentQueue<T> _pool;
    std::function<T()> _factory;
    std::function<void(T&)> _resetter;
};

}  // namespace Tessel
