// Plays one frame-by-frame animation: a length, a hit moment and an end. A renderer on the same node draws it.
// Showing it restarts it and keeps its handlers; while hidden it stands still.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// How a clip is drawn; only the renderer looks inside.
struct SpriteClipLook;

struct SpriteClipDefinition {
    std::string Address;
    float Length = 0.5f;
    float HitTime = 0.15f;
    // The picture of a looping clip goes round; its hit and end still come once for each `Play`.
    bool Loop = false;
    std::shared_ptr<const SpriteClipLook> Look;
};

class SpriteClip : public Component {
public:
    explicit SpriteClip(std::shared_ptr<const SpriteClipDefinition> definition);

    const SpriteClipDefinition& Definition() const { return *_definition; }
    float Length() const { return _definition->Length; }
    float HitTime() const { return _definition->HitTime; }

    // From the first frame.
    void Play();
    float Time() const { return _time; }
    // The place of the picture within the clip, 0 to 1.
    float Progress() const;
    bool HasEnded() const { return _hasEnded; }

    float Speed = 1;
    bool UseUnscaledTime = false;
    std::function<void()> OnHit;
    std::function<void()> OnEnd;

    void OnEnable() override { Play(); }
    void Animate() override;

private:
    std::shared_ptr<const SpriteClipDefinition> _definition;
    float _time = 0;
    bool _hasHit = false;
    bool _hasEnded = false;
};

}  // namespace Engine
