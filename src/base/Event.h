// A list of listeners, called in the order they were added. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Handle.h"

namespace Base {

enum class ListenerId : std::uint32_t { None };

// While it is being raised, listeners may come and go and the event itself may be destroyed. One that was added
// meanwhile waits for the next time; one that was removed is not called any more.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&& other) {
        Clear();
        _entries = std::move(other._entries);
        _lastId = std::max(_lastId, other._lastId);
        return *this;
    }
    ~Event() { Clear(); }

    ListenerId Add(Listener listener) { return AddEntry({}, std::move(listener)); }
    // The listener ends with its owner.
    ListenerId Add(const Tracked& owner, Listener listener) {
        return AddEntry(owner.CurrentLifetime(), std::move(listener));
    }

    void Remove(ListenerId id) {
        for (const auto& entry : _entries)
            entry->IsRemoved |= entry->Id == id;
        DropEnded();
    }

    void Clear() {
        for (const auto& entry : _entries)
            entry->IsRemoved = true;
        _entries.clear();
    }

    bool IsEmpty() const { return _entries.empty(); }

    void Invoke(Arguments... arguments) const {
        if (_entries.empty())
            return;
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (!entry->HasEnded())
                entry->Call(arguments...);
        }
    }

private:
    struct Entry {
        ListenerId Id;
        Lifetime Owner;
        Listener Call;
        bool IsRemoved = false;

        bool HasEnded() const { return IsRemoved || (!Owner.IsEmpty() && !Owner.IsAlive()); }
    };

    ListenerId AddEntry(Lifetime owner, Listener listener) {
        DropEnded();
        const ListenerId id{++_lastId};
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), std::move(listener)}));
        return id;
    }

    void DropEnded() {
        std::erase_if(_entries, [](const auto& entry) { return entry->HasEnded(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::uint32_t _lastId = 0;
};

}  // namespace Base
