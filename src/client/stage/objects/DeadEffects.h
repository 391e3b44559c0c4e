// The bones and skull that burst out of a dying monster, tumble along the killing blow and fade.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/foundation/ObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vexel {

VEXEL_ENUM(DeadEffectType, Bone = 0, Skull);

class DeadEffectObjectBase final : public PooledComponent<DeadEffectType> {
public:
    DeadEffectType DeadEffectObjectType = DeadEffectType::Bone;

    DeadEffectType PoolKey() const override { return DeadEffectObjectType; }
    void AllocateSharedResources(DeadEffectType type, const char* effectPath);
    // Fixes the draw order from where the owner died: lower owners draw their debris in front.
    void Initialize(Vec2 position);
    void PuttingBackToPool() override { GetNode().SetActive(false); }
    Engine::SpriteRenderer& Sprite() const { return *_spriteRenderer; }

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
};

class DeadEffectManager final : public StageExtension {
public:
    explicit DeadEffectManager(Stage& stage);
    ~DeadEffectManager() override;

    // Makes the root and twenty pieces of each kind.
    void InitializeForStageScene();
    void CreateNormalDeadEffect(Character& owner, Vec2 hitVector);
    // Gives back the pieces of the bursts that have ended.
    void Update();
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override;
    int RunningBurstCount() const { return static_cast<int>(_aliveSequenceAndDeadEffectObjects.size()); }

private:
    DeadEffectObjectBase& AllocateObject(DeadEffectType deadEffectType);
    DeadEffectObjectBase& TakeOneFromPool(DeadEffectType key);
    Node& Root();

    struct Burst {
        Engine::Tween Sequence;
        std::vector<Handle<DeadEffectObjectBase>> Pieces;
    };

    Stage& _stage;
    ObjectPool<DeadEffectType, DeadEffectObjectBase> _pool;
    std::vector<Burst> _aliveSequenceAndDeadEffectObjects;
    Handle<Node> _deadEffectsRoot;
};

}  // namespace Vexel
