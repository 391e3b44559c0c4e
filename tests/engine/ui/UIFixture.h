// A world with one empty canvas.
#pragma once

#include "engine/support/WorldTest.h"
#include "engine/ui/UIProbe.h"

namespace Engine {

class UIFixture : public WorldTest {
protected:
    // Hangs the new box under parent and hands it back typed as T, sized but with its position
    // left as created.
    template <class T = Widget>
    static T& AddBox(Widget& parent, std::string name, Vec2 size) {
        T& widget = parent.AddChild<T>(std::move(name));
        widget.SetSize(size);
        return widget;
    }

    // Event fields other than type and position keep their defaults.
    void Send(InputEventType type, Vec2 position) { _ui.HandleEvent({.Type = type, .Position = position}); }

    UISystem _ui;
    Canvas& _canvas = Node::Create<Canvas>("Canvas");
};

}  // namespace Engine
