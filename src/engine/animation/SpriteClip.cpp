#include "engine/animation/SpriteClip.h"

#include "base/Math.h"
#include "engine/scene/GameTime.h"

namespace Engine {

SpriteClip::SpriteClip(std::shared_ptr<const SpriteClipDefinition> definition) : _definition(std::move(definition)) {
    if (!_definition || !(_definition->Length > 0))
        throw ArgumentException("A sprite clip needs a definition with a positive length.");
}

void SpriteClip::Play() {
    _time = 0;
    _hasHit = _hasEnded = false;
}

float SpriteClip::Progress() const {
    return _definition->Loop ? Repeat(_time / Length(), 1) : Clamp01(_time / Length());
}

void SpriteClip::Animate() {
    _time += (UseUnscaledTime ? GameTime::UnscaledDelta() : GameTime::Delta()) * Speed;
    // The handlers are called on copies, as they may replace themselves; they may also hide or restart the clip.
    if (_time >= std::min(HitTime(), Length()) && !std::exchange(_hasHit, true) && OnHit)
        std::function{OnHit}();
    if (IsRunning() && _time >= Length() && !std::exchange(_hasEnded, true) && OnEnd)
        std::function{OnEnd}();
}

}  // namespace Engine
