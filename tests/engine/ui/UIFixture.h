// A world with one empty canvas.
#pragma once

#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "engine/scene/World.h"
#include "engine/ui/UIProbe.h"

namespace Engine {

class UIFixture : public testing::Test {
protected:
    template <class T = Widget>
    static T& AddBox(Widget& parent, std::string name, Vec2 size) {
        T& widget = parent.AddChild<T>(std::move(name));
        widget.SetSize(size);
        return widget;
    }

    void Send(InputEventType type, Vec2 position) { _ui.HandleEvent({.Type = type, .Position = position}); }

    RecordingLogger _logger;
    World _world{_logger};
    UISystem _ui;
    Canvas& _canvas = Node::Create<Canvas>("Canvas");
};

}  // namespace Engine
