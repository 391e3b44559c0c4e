// The stage keeps its objects in plain pointer lists; these are the two lookups they all need.
#pragma once

#include <algorithm>
#include <vector>

namespace Vexel::StageLists {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
bool Erase(std::vector<T*>& list, const T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

}  // namespace Vexel::StageLists
