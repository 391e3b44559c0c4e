/*
 * Draws particles that are never stored: each draw works out their place, size, turn and tint from
 * the running time, their index and a seed. `Animate` only advances the time, while `Play` resets
 * it and changes the seed. One `Scatter` serves `PositionOf` first and then the size and angle, so
 * an extra random number taken in between shifts those after it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Noise.h"
#include "engine/scene/GameTime.h"

namespace Engine {
namespace {

// In a system that plays once, the share of its time over which particles are born.
float BirthSpread(ParticleMotion motion) {
    const bool isSudden = motion == ParticleMotion::Burst || motion == ParticleMotion::Fountain;
    return motion == ParticleMotion::Orbit ? 0 : isSudden ? 0.1f : 0.45f;
}

// Within the unit circle, roughly. `place` is the particle's share of the count and `age` runs from 0 to 1.
Vec2 PositionOf(ParticleMotion motion, float place, float age, Scatter& scatter) {
    const Vec2 out = Vec2::FromAngle(360 * place + scatter.Between(-25, 25)) * scatter.Between(0.45f, 1);
    // `slowing` starts fast and eases out: at age 0.5 it is already 1 - 0.125 = 0.875.
    const float across = scatter.Between(-1, 1), slowing = 1 - (1 - age) * (1 - age) * (1 - age);
    switch (motion) {
        case ParticleMotion::Burst: return out * slowing;
        case ParticleMotion::Fountain:
            // The height peaks near age 0.47 and ends below the start: at age 1 the last factor is
            // 3.3 - 3.5 = -0.2.
            return {across * 0.8f * age, (1.4f - 0.5f * std::abs(across)) * (3.3f * age - 3.5f * age * age)};
        case ParticleMotion::Rise:
            return {across * 0.65f + 0.08f * std::sin(age * 7 + place * 20), out.Y * 0.25f - 0.2f + 1.3f * age};
        case ParticleMotion::Fall: return {across - 0.15f * age, out.Y * 0.4f + 1 - 1.6f * age};
        case ParticleMotion::Orbit: return Vec2::FromAngle(360 * (place + age)) * Vec2{1, 0.4f};
        case ParticleMotion::Implode: return out * (1 - age * age);
        case ParticleMotion::Twinkle: return Vec2::FromAngle(180 * across) * std::sqrt(scatter.Between(0.05f, 1));
        case ParticleMotion::Jet: return Vec2::FromAngle(18 * across) * slowing * scatter.Between(0.7f, 1);
    }
    throw Unhandled(motion);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : Settings(settings) {
    Layer = SortingLayer::HighParticle;
}

void ParticleSystem::Play() {
    _time = 0;
    _isPlaying = true;
    _seed = Scramble(_seed, static_cast<std::uint32_t>(GameTime::FrameCount()));
}

void ParticleSystem::Animate() {
    _time += (UseUnscaledTime ? GameTime::UnscaledDelta() : GameTime::Delta()) * SimulationSpeed;
}

Rect ParticleSystem::LocalBounds() const {
    const float particle = Settings.Picture ? Settings.Picture->Size().Magnitude() * StartSizeMultiplier : 0;
    // 1.5 leaves room for motions that overshoot the circle, such as `Fall`, which can start at a
    // height of 1.4.
    return Rect{}.Expanded(1.5f * Settings.Radius + particle);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!Settings.Picture || !IsPlaying())
        return;
    const Transform2D base = list.Transform();
    const bool orbits = Settings.Motion == ParticleMotion::Orbit;
    const float spread = BirthSpread(Settings.Motion), time = _time / Settings.Duration;
    for (int i = 0; i < Settings.Count; ++i) {
        const float place = static_cast<float>(i) / Settings.Count;
        // The golden ratio keeps the order of birth apart from the order round the circle.
        const float birth = orbits ? 0 : Repeat(i * 0.618034f, 1);
        // The whole part counts finished lives and the fraction is the age. Without looping,
        // births are squeezed into `spread` so that every life ends by 1: with a spread of 0.45, a
        // birth of 0.5 lives from 0.225 to 0.775.
        const float lives = Settings.Loop ? time - birth : (time - birth * spread) / (1 - spread);
        if (lives < 0 || (!Settings.Loop && lives >= 1))
            continue;
        const float age = Repeat(lives, 1);
        // A looping particle gets new random numbers for each life; an orbiting one keeps its own,
        // or its size would jump after a lap.
        Scatter scatter(Scramble(_seed + i, orbits ? 0 : FloorToInt(lives)));
        const Vec2 position = PositionOf(Settings.Motion, place, age, scatter) * Settings.Radius;
        // Fades in until age 0.12 and out from 0.55. A looping orbit stays solid because its laps
        // join without a gap.
        const float presence =
            orbits && Settings.Loop ? 1 : std::min(InverseLerp(0, 0.12f, age), InverseLerp(1, 0.55f, age));
        const float scale = StartSizeMultiplier * scatter.Between(0.7f, 1.2f) * (0.4f + 0.6f * presence);
        list.SetTransform(
            base * Transform2D::From(position, scatter.Between(-50, 50) * (orbits ? 0.3f : age), {scale, scale}));
        list.AddSprite(*Settings.Picture, Settings.Picture->Bounds(),
                       {.Tint = GetColor().WithAlpha(Alpha() * presence), .Blend = Blend});
    }
}

}  // namespace Engine
