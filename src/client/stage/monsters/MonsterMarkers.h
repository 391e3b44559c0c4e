// The two markers that single out a monster on the arena: a flat circle under its feet and its name under its body.
// Red marks an elite, blue a monster worth chasing, such as a reward goblin or a quest's boss. Both come from the
// resource pool and go back to it; `Monster` owns them.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Vexel {

using namespace Base;

class Monster;

class EmphasisCircle final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/EmphasisCircle/EmphasisCircle";

    // Under the owner at its origin, as wide as the owner's body and half as high. `Color::Red` or `Color::Blue`.
    void Initialize(Monster& owner, Color color);
    const Engine::SpriteRenderer* Shown() const;
};

class MonsterNameDisplayer final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/MonsterNameDisplayer/MonsterNameDisplayer";
    static constexpr Color RED_TEXT_COLOR{1, 0.38f, 0.32f, 1};
    static constexpr Color BLUE_TEXT_COLOR{0.45f, 0.75f, 1, 1};

    // The owner's name in the red or blue text colour, just under its body. `Color::Red` or `Color::Blue`.
    void Initialize(Monster& owner, Color color);
    const Engine::WorldText& Text() const;

private:
    Engine::WorldText& TextRenderer();
};

}  // namespace Vexel
