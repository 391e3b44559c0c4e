// The small counter of star cores that hangs over the hero (the cores it carries) and over the defended rocket (the
// cores it has taken in of those its next reward needs). Its icon punches on every change.
#pragma once

#include "base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Node;
class WorldText;
}  // namespace Engine

namespace Vexel {

using namespace Base;

class StarCoreDisplayer final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/StarCoreDisplayer/StarCoreDisplayer";

    struct Placement {
        int SortingOrder = 0;
        Engine::Node* Parent = nullptr;
        // Which point of the counter stands on the local position, from (0, 0) at its lower left.
        Vec2 Pivot{0.5f, 0.5f};
        Vec2 LocalPosition;
        float LocalScale = 1;
        bool WithBackground = false;
    };

    // Under the parent on the "Object" layer; the punch plays once here.
    void Initialize(const Placement& placement);
    void UpdateStarCoreAmountText(int acquiredCount);
    void UpdateStarCoreAmountText(int absorbedCount, int targetCount);
    const Engine::WorldText& AmountText() const { return *_starCoreAmountText; }

private:
    void SetText(std::string text);

    Engine::Node* _background = nullptr;
    Engine::Node* _starCoreIcon = nullptr;
    Engine::WorldText* _starCoreAmountText = nullptr;
    Tween _starCoreIconAnimation;
    Vec2 _pivot{0.5f, 0.5f};
};

}  // namespace Vexel
