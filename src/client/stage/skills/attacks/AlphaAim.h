// The aim that Alpha's gatling puts on the hero while it fires: an arrow along the fire direction and one lit wedge
// for the quarter of the circle that the direction falls in.
#pragma once

#include <vector>

#include "base/Vec2.h"
#include "engine/scene/Component.h"

namespace Vexel {

using namespace Base;

class AlphaAim final : public Engine::Component {
public:
    static constexpr const char* ARROW_PATH = "Stages/UIs/HUDs/Aims/AlphaAimArrow";
    static constexpr const char* AIM_LINE_PATH = "Stages/UIs/HUDs/Aims/AlphaAimLine";
    static constexpr int AimLines = 4;

    // Builds the aim under the hero's node, at its centre.
    static AlphaAim& Create(Engine::Node& hero, Vec2 centre);

    // Points straight up.
    void Initialize();
    void SetArrow(Vec2 fireDirection);
    static float GetDegreeAngle(Vec2 fireDirection);
    // The wedge lit, counted anticlockwise from the right.
    int LitAimLine() const;

    float _arrowDistance = 2.5f;

private:
    std::vector<Engine::Node*> _aimLineObjects;
    Engine::Node* _arrow = nullptr;
};

}  // namespace Vexel
