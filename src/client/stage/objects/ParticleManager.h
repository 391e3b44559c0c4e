// One-shot and looping particle effects on the stage: each is a template instance that goes back to the instance
// pool when its longest particle system has run, unless it runs until its creator removes it.
#pragma once

#include <string>
#include <vector>

#include "client/stage/runtime/Stage.h"
#include "engine/scene/Component.h"

namespace Vexel {

class ParticleObject final : public Component {
public:
    std::string PoolingKey;
    // Never expires by time: the creator removes it.
    bool infinity = false;

    // The longest of its shown systems, at their speeds; -1 when one loops.
    float CalculateParticleLifeTime() const;
    void Initialize(const std::string& resourceFullPath, float lifeTime);
    bool IsAlive(float now) const { return infinity || now < _destroyAt; }
    void SetRootScale(float scale);
    // Dyes every system of it, for a white picture that serves both sides.
    void SetTint(Color tint);
    void Reset();

private:
    float _destroyAt = 0;
};

class ParticleManager final : public StageExtension {
public:
    static constexpr const char* MISS_PARTICLE_PATH = "Prefabs/Particle/fx_miss";

    explicit ParticleManager(Stage& stage);
    ~ParticleManager() override;

    ParticleObject& CreateParticle(const std::string& particlePath, Vec2 pos, Vec2 localScale);
    ParticleObject& CreateParticle(const std::string& particlePath, Vec2 pos, float rotation, Vec2 scale);
    // Lasts the given time, whatever its systems say, at the template's own scale.
    ParticleObject& CreateParticle(const std::string& particlePath, Vec2 pos, float rotation, float lifeTime);
    void CreateMissParticle(Vec2 pos, Vec2 localScale) { CreateParticle(MISS_PARTICLE_PATH, pos, localScale); }
    void RemoveParticle(ParticleObject& member);
    // Expires what has run out; the stage's frame runs it.
    void Update();
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override;
    int AliveCount() const { return static_cast<int>(_aliveParticles.size()); }

private:
    ParticleObject& Take(const std::string& particlePath, Vec2 pos, float rotation);
    void PutBack(ParticleObject& member);
    void DetachTicker();

    std::vector<Handle<ParticleObject>> _aliveParticles;
    Handle<Node> _ticker;
};

}  // namespace Vexel
