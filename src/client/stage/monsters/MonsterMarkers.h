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
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/EmphasisCircle/EmphasisCircle";
    static constexpr const char* RED_IMAGE_PATH = "Stages/UIs/HUDs/EmphasisCircle/EmphasisCircleRed.png";
    static constexpr const char* BLUE_IMAGE_PATH = "Stages/UIs/HUDs/EmphasisCircle/EmphasisCircleBlue.png";

    // Under the owner at its origin, as wide as the owner's body and half as high. `Color::Red` or `Color::Blue`.
    void Initialize(Monster& owner, Color color);
    const Engine::SpriteRenderer& Renderer() const;

private:
    Engine::SpriteRenderer& SpriteRenderer();
};

class MonsterNameDisplayer final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/MonsterNameDisplayer/MonsterNameDisplayer";
    static constexpr Color RED = Color::FromBytes(255, 50, 50, 255);
    static constexpr Color BLUE = Color::FromBytes(0, 150, 255, 255);

    // The owner's name under an arrow that points up at it, both in red or blue, below its feet by half its body's
    // radius. `Color::Red` or `Color::Blue`.
    void Initialize(Monster& owner, Color color);
    const Engine::WorldText& Text() const;
    const Engine::WorldText& ArrowText() const;

private:
    Engine::WorldText& Label(const char* name, const char* text, float fontSize, float y);
};

}  // namespace Vexel
