// A map that keeps its entries in the order they were added, for wherever that order can be seen.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"

namespace Base {

// Keys need operator<. As in a vector, adding or removing an entry moves the others: keep keys, not pointers.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Goes through Add, so a key listed twice throws.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    bool Contains(const Key& key) const { return _indices.contains(key); }

    // Null when absent.
    const Value* Find(const Key& key) const {
        const auto found = _indices.find(key);
        return found == _indices.end() ? nullptr : &_entries[found->second].second;
    }
    // The cast only removes the const that as_const added, since this overload runs on a map that
    // is not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundException("The given key '" + Describe(key) + "' was not present in the dictionary.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // Returns a copy and leaves the map as it was; GetOrAdd is the one that stores a missing
    // entry.
    Value GetOr(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // Throws on a repeated key.
    Value& Add(const Key& key, Value value) {
        if (!TryAdd(key, std::move(value)))
            throw ArgumentException("An item with the same key has already been added. Key: " + Describe(key));
        // TryAdd has just appended the entry, so it is the last one. The reference holds only
        // until entries are next added or removed.
        return _entries.back().second;
    }

    bool TryAdd(const Key& key, Value value) {
        // The size before the append is the position the new entry is about to take, so the index
        // must be recorded first. A key already present keeps its old index and value.
        if (!_indices.emplace(key, _entries.size()).second)
            return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    // Adds the entry, or replaces its value where it stands.
    Value& Set(const Key& key, Value value) {
        Value* existing = Find(key);
        return existing ? *existing = std::move(value) : Add(key, std::move(value));
    }

    Value& GetOrAdd(const Key& key) {
        Value* existing = Find(key);
        return existing ? *existing : Add(key, Value());
    }

    bool Remove(const Key& key) {
        const auto found = _indices.find(key);
        if (found == _indices.end())
            return false;
        // Copied out because erasing the index entry invalidates the iterator.
        const std::size_t removed = found->second;
        _indices.erase(found);
        _entries.erase(_entries.begin() + removed);
        // Entries behind the gap have moved down by one, and the comparison subtracts 1 or 0
        // accordingly. With A, B, C, D at 0 to 3, removing B leaves A at 0 and brings C to 1 and D
        // to 2. This visits every remaining key, so removal takes linear time.
        for (auto& [other, index] : _indices)
            index -= index > removed;
        return true;
    }

    void Clear() {
        _entries.clear();
        _indices.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Values may be changed through this iterator, but keys must not be: _indices holds its own
    // copy of each key and would no longer match.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same pairs added in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static std::string Describe(const Key& key) {
        if constexpr (Formattable<Key>)
            return ToText(key);
        else
            return "?";
    }

    std::vector<Entry> _entries;
    // Maps each key to its position in _entries. Both containers hold the same keys, so whatever
    // adds, removes or moves an entry must update both.
    std::map<Key, std::size_t> _indices;
};

}  // namespace Base
