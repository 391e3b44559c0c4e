// The hero's speech bubble above its head: the disguise kit's portrait beside a line that types itself out, held for a
// moment before the bubble shrinks away. A new line replaces the one on show at once.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Base {
class Random;
}

namespace Shared {
class StaticDataRepository;
}

namespace Engine {
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Vexel {

class SpeechBubble final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/SpeechBubble/SpeechBubble";
    static constexpr const char* BACKGROUND_PATH = "Stages/UIs/HUDs/SpeechBubble/Background";
    static constexpr float HOLD_SECONDS = 2.5f;
    static constexpr float HERO_DIE_HOLD_SECONDS = 1.5f;

    // Builds the bubble under the hero's node, hidden until it speaks.
    static SpeechBubble& Create(Engine::Node& hero);

    void Initialize();
    // One of the kit's lines for the event, drawn at random; a kit without one says nothing. A death's line plays on
    // the unscaled clock, as the game may stand still meanwhile.
    void DisplaySpeechBubble(const Shared::StaticDataRepository& data, Base::Random& random,
                             Shared::DisguiseKitId disguiseKitId, Shared::HeroSpeechEventType heroSpeechEventType);
    // An empty line says nothing.
    void DisplaySpeechBubble(const Shared::StaticDataRepository& data, Shared::DisguiseKitId disguiseKitId,
                             const std::string& speech);

    // The kit's portrait beside its lines; null for a kit without one.
    static const Engine::Sprite* PortraitOf(const Shared::StaticDataRepository& data,
                                            Shared::DisguiseKitId disguiseKitId);

    const std::string& SpeechText() const;
    bool IsShown() const;

private:
    void Show(const Shared::StaticDataRepository& data, Shared::DisguiseKitId disguiseKitId, const std::string& speech,
              float holdSeconds, bool isUnscaled);
    // Widens the bubble for a long line, up to a limit past which the line's letters shrink instead.
    void FitTo(const std::string& speech);

    Engine::SpriteRenderer* _background = nullptr;
    Engine::WorldText* _speechText = nullptr;
    Engine::Node* _profileImage = nullptr;
    Vec2 _initialLocalScale{1, 1};
    Engine::Tween _sequence;
};

}  // namespace Vexel
