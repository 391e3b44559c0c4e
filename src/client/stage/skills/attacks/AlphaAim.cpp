/*
 * Builds the aim under the hero's node and turns it to a fire direction. Create makes the wedges
 * and the arrow, and Initialize then points them up; until the first SetArrow no wedge has been
 * singled out. SetArrow places the arrow and leaves one wedge active, which LitAimLine finds again
 * by looking at the nodes.
 */
#include "client/stage/skills/attacks/AlphaAim.h"

#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

using namespace Engine;

AlphaAim& AlphaAim::Create(Node& hero, Vec2 centre) {
    Node& node = hero.AddChild("AlphaAim");
    node.SetLocalPosition(centre);
    AlphaAim& aim = node.AddComponent<AlphaAim>();
    const Sprite* line = ResourcePool::Instance().LoadResource<Sprite>(AIM_LINE_PATH);
    for (int sector = 0; sector < AimLines; ++sector) {
        Node& wedge = node.AddChild("AimLine");
        wedge.AddComponent<SpriteRenderer>(line, SortingLayer::LowParticle, 1).SetSize({3, 3});
        // The wedge's picture opens to the right; turned to the middle of its sector.
        wedge.SetLocalRotation(static_cast<float>(sector) * 360.0f / AimLines + 180.0f / AimLines);
        aim._aimLineObjects.push_back(&wedge);
    }
    aim._arrow = &node.AddChild("Arrow");
    aim._arrow
        ->AddComponent<SpriteRenderer>(ResourcePool::Instance().LoadResource<Sprite>(ARROW_PATH),
                                       SortingLayer::LowParticle, 2)
        .SetSize({0.6f, 0.6f});
    return aim;
}

void AlphaAim::Initialize() {
    SetArrow({0, 1});
}

float AlphaAim::GetDegreeAngle(Vec2 fireDirection) {
    return std::atan2(fireDirection.Y, fireDirection.X) * 57.29578f;
}

void AlphaAim::SetArrow(Vec2 fireDirection) {
    const float angle = GetDegreeAngle(fireDirection);
    _arrow->SetLocalPosition(fireDirection * _arrowDistance);
    _arrow->SetLocalRotation(angle);
    const int count = static_cast<int>(_aimLineObjects.size());
    // Guards the division and the modulo below against a count of zero.
    if (count < 1)
        return;
    // The angle runs from -180 to 180 and is shifted to be positive before it picks a wedge.
    // Straight down is -90, thus 270, and 270 / 90 lights wedge 3. The modulo brings an angle
    // rounded up to 360 back to wedge 0.
    const float positive = angle < 0 ? angle + 360 : angle;
    const int sector = static_cast<int>(positive / (360.0f / static_cast<float>(count))) % count;
    for (Node* line : _aimLineObjects)
        line->SetActive(false);
    _aimLineObjects[sector]->SetActive(true);
}

int AlphaAim::LitAimLine() const {
    for (std::size_t i = 0; i < _aimLineObjects.size(); ++i)
        if (_aimLineObjects[i]->IsActive())
            return static_cast<int>(i);
    return -1;
}

}  // namespace Vexel
