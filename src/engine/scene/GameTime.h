// The frame's clocks, in seconds. They stand still within a frame.
#pragma once

#include <cstdint>

namespace Engine {

class FrameClock {
public:
    // Timers use 0 for "long ago", so the clocks start well after it.
    static constexpr double StartTime = 100;
    static constexpr int TargetFrameRate = 50;
    static constexpr float TargetDelta = 1.0f / TargetFrameRate;
    // A stall moves the game on by no more than this.
    static constexpr float MaxDelta = 0.1f;

    void Advance(float realSeconds);

    float Now() const { return static_cast<float>(_time); }
    float Delta() const { return _delta; }
    float UnscaledNow() const { return static_cast<float>(_unscaledTime); }
    float UnscaledDelta() const { return _unscaledDelta; }
    float RealTime() const { return static_cast<float>(_realTime); }
    std::int64_t FrameCount() const { return _frameCount; }
    float Scale() const { return _scale; }
    void SetScale(float scale);

private:
    double _time = StartTime;
    double _unscaledTime = StartTime;
    double _realTime = StartTime;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    std::int64_t _frameCount = 0;
};

// The clock of the current world.
namespace GameTime {

float Now();
float Delta();
// These two go on while the game is paused or sped up.
float UnscaledNow();
float UnscaledDelta();
// Like `UnscaledNow`, but stalls count in full.
float RealTime();
std::int64_t FrameCount();
float Scale();
// Takes effect on `Delta` from the next frame.
void SetScale(float scale);

}  // namespace GameTime

}  // namespace Engine
