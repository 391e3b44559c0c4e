// The timing of a hero effect that strikes once, at the "hit" event of its body's clip, and lasts as long as the clip.
// The body is a rig made once per pooled object; each use replays the clip from its start and arms the strike afresh,
// so a strike left unfired by one use never fires in the next.
#pragma once

#include <string>
#include <string_view>

#include "base/Vec2.h"

namespace Engine {
class Node;
class Rig;
struct RigClip;
}  // namespace Engine

namespace Vexel {

using Base::Vec2;

class AnimationStrike {
public:
    // Makes the rig of that address a hidden child of the effect at the local position, in its setup pose, and reads
    // the clip's length and the time of its event.
    void Allocate(Engine::Node& effect, std::string_view bodyPath, std::string_view clipName, Vec2 localPosition = {},
                  std::string_view eventName = "hit");
    // Shows the body at that scale, plays the clip once and arms the strike.
    void Play(float now, float scale);
    // True once per use: in the first call at the event's time or later, or strictly later when asked.
    bool TakeHit(float now, bool strictlyAfterEvent = false);
    bool IsPlaying(float now) const { return now <= _startedAt + _duration; }
    bool IsHitFired() const { return !_isArmed; }
    void Hide();
    // Puts the body back in its setup pose, with nothing playing and the strike disarmed.
    void Reset();

    Engine::Rig& Body() const { return *_body; }
    Engine::Node& BodyNode() const;
    float HitTimeOnAnimation() const { return _hitTime; }
    float AnimationDuration() const { return _duration; }
    float StartedAt() const { return _startedAt; }
    const std::string& BodyPath() const { return _bodyPath; }

private:
    Engine::Rig* _body = nullptr;
    const Engine::RigClip* _clip = nullptr;
    std::string _bodyPath;
    float _hitTime = 0;
    float _duration = 0;
    float _startedAt = 0;
    bool _isArmed = false;
};

}  // namespace Vexel
