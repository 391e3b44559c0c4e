// Grouping, sorting, numbering and drawing, as every repository does them. A key or weight is named by a function or a
// pointer to a member.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/static_data/StaticDataErrors.h"

namespace Shared {

// Groups stand in the order of their first record, and records keep their order.
template <class Records, class KeyOf>
auto GroupBy(const Records& records, KeyOf keyOf) {
    using Record = std::ranges::range_value_t<Records>;
    OrderedMap<std::remove_cvref_t<std::invoke_result_t<KeyOf&, const Record&>>, std::vector<Record>> groups;
    for (const Record& record : records)
        groups.GetOrAdd(std::invoke(keyOf, record)).push_back(record);
    return groups;
}

// Files records that were all built and checked first, in their order, under the key each names: a repeated key is
// told only after every row's own faults.
template <class Key, class Record, class KeyOf>
void FileAll(OrderedMap<Key, Record>& index, std::vector<Record>&& records, KeyOf keyOf) {
    for (Record& record : records) {
        Key key = std::invoke(keyOf, record);
        index.Add(key, std::move(record));
    }
}

// Ascending and stable.
template <class Record, class KeyOf>
void SortBy(std::vector<Record>& records, KeyOf keyOf) {
    std::ranges::stable_sort(records, {}, keyOf);
}

// For a sheet whose rows are numbered without a gap. In the message {0} is the expected number and {1} the one found.
template <class Records>
void ExpectNextNumber(const Records& soFar, int found, std::string_view message, int firstNumber = 1) {
    const int expected = firstNumber + static_cast<int>(soFar.size());
    if (found != expected)
        FailValidation(message, expected, found);
}

// The first entry whose running weight exceeds a number drawn below the total; null when nothing has weight.
template <class Entries, class WeightOf>
const std::ranges::range_value_t<Entries>* DrawWeighted(const Entries& entries, WeightOf weightOf, Random& random) {
    std::int64_t total = 0;
    for (const auto& entry : entries)
        total += std::invoke(weightOf, entry);

    const std::int64_t drawn = random.Range(std::int64_t{0}, total);
    std::int64_t running = 0;
    for (const auto& entry : entries) {
        running += std::invoke(weightOf, entry);
        if (running > drawn)
            return &entry;
    }
    return nullptr;
}

}  // namespace Shared
