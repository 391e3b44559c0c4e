// Holds the world's tweens and moves them on once a frame, in the order in which they were made.
#pragma once

#include "base/ILogger.h"
#include "base/Random.h"
#include "engine/tween/Timeline.h"

namespace Engine {

class Tweener {
public:
    Tween Add(std::shared_ptr<Timeline> timeline);
    // A tween made meanwhile waits for the next update. One that throws is logged and killed.
    void Update(float delta, float unscaledDelta, ILogger& logger);
    void Clear();

    // The live top-level timelines of an owner.
    std::vector<std::shared_ptr<Timeline>> TimelinesOf(const Tracked& owner) const;
    std::size_t Count() const { return _timelines.size(); }
    // Shakes draw from their own source, so that looks never change the course of a seeded run.
    Random& ShakeRandom() { return _shakeRandom; }

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
    Random _shakeRandom;
};

}  // namespace Engine
