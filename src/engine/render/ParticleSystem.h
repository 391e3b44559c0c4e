// A spray of small sprites around a node. Every particle's place follows from the time alone, so a system that nobody
// looks at costs one addition a frame.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

VEXEL_ENUM(ParticleMotion, Burst, Fountain, Rise, Fall, Orbit, Implode, Twinkle, Jet);

struct ParticleSettings {
    const Sprite* Picture = nullptr;
    ParticleMotion Motion = ParticleMotion::Burst;
    int Count = 12;
    // How far from the node the particles get.
    float Radius = 1;
    // Seconds until the last particle is gone; for a looping system, the life of each.
    float Duration = 0.6f;
    bool Loop = false;
};

// It starts over whenever its node is activated.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const ParticleSettings& settings);

    ParticleSettings Settings;
    float SimulationSpeed = 1;
    float StartSizeMultiplier = 1;
    bool UseUnscaledTime = false;

    void Play();
    // Removes the particles and makes no more until `Play`.
    void Clear() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying && (Settings.Loop || _time < Settings.Duration); }

    void OnEnable() override { Play(); }
    void Animate() override;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    float _time = 0;
    bool _isPlaying = true;
    std::uint32_t _seed = 0;
};

}  // namespace Engine
