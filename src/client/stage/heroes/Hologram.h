// Two markers of the defence and dungeon stages: the looping image of a hero at its starting place, which counts
// down its arrival when the player walks close, and the pulsing portal of a defence sector, which reports each visit.
#pragma once

#include <functional>

#include "base/Handle.h"
#include "base/Vec2.h"
#include "engine/scene/Component.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/StageTypes.h"

namespace Engine {
class WorldText;
}

namespace Vexel {

using namespace Engine;

class Hologram final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/Holograms/Hologram.prefab";
    static constexpr float SPEECH_BUBBLE_DURATION = 3;
    static constexpr float SPEECH_BUBBLE_COOL_TIME = 1;
    static constexpr Vec2 SpaceDefenceOffset{0, -0.4f};
    static constexpr Vec2 DungeonOffset{0, 0.1f};

    struct Setup {
        Shared::DisguiseKitId DisguiseKitId{};
        Vec2 Position;
        float LocalScale = 1;
        std::function<Vec2()> GetUserPlayerCharacterPosition;
        std::function<float()> GetStageRunningTime;
        float ArriveInDefenceSectorAt = 0;
        Shared::StageType StageType = Shared::StageType::Defence;
    };

    // Only in defence and dungeon stages.
    void Initialize(const Setup& setup);
    // One of the eight speeches, with the seconds until the hero arrives.
    std::string GetRandomSpeech() const;
    bool IsSpeaking() const;
    void Update() override;

private:
    Setup _setup;
    Handle<Node> _speechBubble;
    Handle<WorldText> _speechText;
    float _speechBubbleDisappearsAt = 0;
};

class ElitePortal final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/ETCEffects/ElitePortal.prefab";

    void Initialize(Vec2 position, std::function<Vec2()> getUserPlayerCharacterPosition,
                    std::function<void()> increaseElitePortalExplorationCount);
    void Update() override;

private:
    std::function<Vec2()> _getUserPlayerCharacterPosition;
    std::function<void()> _increaseElitePortalExplorationCount;
    bool _isBeingExplored = false;
};

}  // namespace Vexel
