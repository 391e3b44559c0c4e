// The gauge that follows a character over the arena.
#pragma once

#include "base/Color.h"
#include "base/Handle.h"
#include "base/Vec2.h"

namespace Engine {
class BarRenderer;
class Node;
}  // namespace Engine

namespace Vexel {

using namespace Base;

class HPBar {
public:
    static constexpr Color PC_COLOR{0.3f, 0.85f, 0.35f, 1};
    static constexpr Color AIPC_COLOR{0.3f, 0.7f, 1, 1};
    static constexpr Color HP_BUFFER_COLOR{1, 0.85f, 0.3f, 1};
    static constexpr Color MONSTER_COLOR{0.95f, 0.25f, 0.2f, 1};

    // Under the parent, at the offset from it.
    HPBar(Engine::Node& parent, Vec2 offset, Vec2 scale, Color fillColor);
    ~HPBar();
    HPBar(const HPBar&) = delete;
    HPBar& operator=(const HPBar&) = delete;

    void UpdateLogic(float currentHP, float maxHP);
    void Show(bool show);
    bool IsShown() const;
    float FillAmount() const;

private:
    Handle<Engine::Node> _node;
    Handle<Engine::BarRenderer> _bar;
};

}  // namespace Vexel
