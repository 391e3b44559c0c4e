// Where a layout put every widget of a tree, to hold one layout against another.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace Engine {

struct Placed {
    std::string Name;
    Rect Box;  // in the parent
    bool operator==(const Placed&) const = default;
};

inline void PrintTo(const Placed& placed, std::ostream* out) {
    const Rect& box = placed.Box;
    *out << placed.Name << " at " << box.X << ", " << box.Y << ", " << box.Width << " x " << box.Height;
}

// Every widget of the tree, the inactive ones too, in the order of the walk.
inline std::vector<Placed> LaidOut(const Node& top) {
    std::vector<Placed> placed;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const Widget* widget = Widget::Of(&node)) {
            const Rect local = widget->LocalRect();
            const Vec2 at = widget->LocalPosition();
            placed.push_back({widget->Name(), {at.X + local.X, at.Y + local.Y, local.Width, local.Height}});
        }
        for (const auto& child : node.Children())
            collect(*child);
    };
    collect(top);
    return placed;
}

// Lays the tree out as if every widget in it had changed.
inline void LayOutWhole(Widget& top) {
    const std::function<void(Node&)> mark = [&mark](Node& node) {
        if (Widget* widget = Widget::Of(&node))
            widget->MarkLayoutChanged();
        for (const auto& child : node.Children())
            mark(*child);
    };
    mark(top);
    top.RebuildLayout();
}

}  // namespace Engine
