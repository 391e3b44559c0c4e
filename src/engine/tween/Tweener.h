// Holds the world's tweens and moves them on once a frame, in the order in which they were made.
#pragma once

#include "base/ILogger.h"
#include "base/Random.h"
#include "engine/tween/ScaleSteps.h"
#include "engine/tween/Timeline.h"

namespace Engine {

class Tweener {
public:
    Tween Add(std::shared_ptr<Timeline> timeline);
    ScaleStepsHandle Play(const ScaleStepsPlay& play);
    // Moves on the plays of scale steps, then the tweens. A tween made meanwhile waits for the next update. One that
    // throws is logged and killed.
    void Update(float delta, float unscaledDelta, ILogger& logger);
    void Clear();

    void Kill(std::uint32_t playId, std::uint32_t generation);
    bool IsPlaying(std::uint32_t playId, std::uint32_t generation) const;

    // The live top-level timelines of an owner.
    std::vector<std::shared_ptr<Timeline>> TimelinesOf(const Tracked& owner) const;
    std::size_t Count() const { return _timelines.size(); }
    std::size_t ScaleStepsCount() const { return _plays.size(); }
    // Shakes draw from their own source, so that looks never change the course of a seeded run.
    Random& ShakeRandom() { return _shakeRandom; }

private:
    void UpdateScaleSteps(float delta);
    void EndPlay(std::size_t index);

    std::vector<std::shared_ptr<Timeline>> _timelines;
    // Plays are kept packed; a handle's id finds its place through `_placeOfPlay`, and a generation per id tells an
    // ended play from the next one given the same id.
    std::vector<ScaleStepsPlay> _plays;
    std::vector<std::uint32_t> _idOfPlay;
    std::vector<std::uint32_t> _placeOfPlay;
    std::vector<std::uint32_t> _generationOfId;
    std::vector<std::uint32_t> _freeIds;
    Random _shakeRandom;
};

}  // namespace Engine
