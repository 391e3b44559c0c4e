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
    static constexpr Color PC_COLOR = Color::FromBytes(11, 197, 42, 255);
    static constexpr Color AIPC_COLOR = Color::FromBytes(11, 83, 255, 255);
    static constexpr Color HP_BUFFER_COLOR = Color::FromBytes(71, 79, 255, 255);
    static constexpr Color MONSTER_COLOR = Color::FromBytes(255, 52, 52, 255);
    // The hero's bars stay above every other; the others draw by their owner's height, lower ones in front.
    static constexpr int HERO_BAR_ORDER = 32767;
    static constexpr int OTHER_BAR_ORDER = 32766;
    // The hero's bar runs through these while the hero cannot be hurt.
    static constexpr Color INVINCIBLE_EFFECT_COLOR[] = {
        Color::FromBytes(58, 255, 95, 255),  Color::FromBytes(71, 189, 255, 255), Color::FromBytes(112, 76, 255, 255),
        Color::FromBytes(184, 91, 255, 255), Color::FromBytes(255, 66, 66, 255),  Color::FromBytes(255, 153, 33, 255),
        Color::FromBytes(167, 229, 92, 255)};

    // Under the parent, at the offset from it.
    HPBar(Engine::Node& parent, Vec2 offset, Vec2 scale, Color fillColor, bool isHero = false);
    ~HPBar();
    HPBar(const HPBar&) = delete;
    HPBar& operator=(const HPBar&) = delete;

    // Places the bar again and gives it a new colour, as each showing of a character's bar does.
    void Initialize(Vec2 offset, Vec2 scale, Color fillColor);

    // Full for a maximum of 0 or less.
    void UpdateLogic(float currentHP, float maxHP);
    void Show(bool show);
    bool IsShown() const;
    float FillAmount() const;
    int SortingOrder() const;
    Color FillColor() const;
    // Each call starts a colour loop of its own; stopping ends every loop, and each goes back to `PC_COLOR`.
    void PlayInvincibleEffect();
    void StopInvincibleEffect();

private:
    Handle<Engine::Node> _node;
    Handle<Engine::BarRenderer> _bar;
    bool _isHero = false;
};

}  // namespace Vexel
