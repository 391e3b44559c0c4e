// A kit's affinity level as a row of hearts, lit up to the level.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/Image.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using namespace Engine;

class AffinityLevelDisplayer final : public Widget {
public:
    // AffinityPointUpDisplayer loads this path too, so another picture here also changes the heart
    // of the floater.
    static constexpr const char* ACTIVE_HEART_PATH = "Lobbys/UIs/Identities/Sprites/HeartOn";
    static constexpr const char* INACTIVE_HEART_PATH = "Lobbys/UIs/Identities/Sprites/HeartOff";

    explicit AffinityLevelDisplayer(float heartSize = 56);
    void Initialize(std::int64_t level);
    void Clear();
    std::int64_t Level() const { return _level; }

    // The array length alone decides how many hearts the constructor builds and Initialize paints.
    std::array<Image*, Shared::GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL> _hearts{};

private:
    // Borrowed from ResourcePool; null before Initialize and again after Clear.
    const Sprite* _activeHeartSprite = nullptr;
    const Sprite* _inactiveHeartSprite = nullptr;
    std::int64_t _level = 0;
};

}  // namespace Vexel
