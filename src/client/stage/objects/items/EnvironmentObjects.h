// Still decorations placed on a stage by type, pooled like items, and the prison of the rescue quest: a captive hero
// between a floor and a ceiling, freed when the quest ends.
#pragma once

#include <vector>

#include "client/foundation/ObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "shared/types/HeroTypes.h"

namespace Engine {
class CircleCollider;
class Rig;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

VEXEL_ENUM(EnvironmentObjectType, QuestTargetPositionFlag = 0);

class EnvironmentObject final : public PooledComponent<EnvironmentObjectType> {
public:
    static EnvironmentObject& Create(EnvironmentObjectType environmentObjectType);
    // Throws the not-implemented error for a type without an image.
    static const char* GetBodySpritePath(EnvironmentObjectType type);

    EnvironmentObjectType PoolKey() const override { return _type; }
    void AllocateSharedResources(EnvironmentObjectType environmentObjectType);
    void Initialize();
    void PuttingBackToPool() override { GetNode().SetActive(false); }
    Engine::SpriteRenderer& Body() const { return *_body; }

private:
    EnvironmentObjectType _type = EnvironmentObjectType::QuestTargetPositionFlag;
    Engine::SpriteRenderer* _body = nullptr;
    Engine::SpriteRenderer* _shadow = nullptr;
};

// The pool and the stage's list of the environment objects in use.
class EnvironmentObjectPool final : public StageExtension {
public:
    explicit EnvironmentObjectPool(Stage& stage);

    EnvironmentObject& CreateEnvironmentObject(EnvironmentObjectType type, Vec2 position);
    // Warns about one that is not on the stage, and takes it back all the same.
    void RemoveEnvironmentObject(EnvironmentObject& environmentObject);
    int InUseCount() const { return static_cast<int>(_inUse.size()); }
    void ClearBeforeChangingScene(Engine::Scene& scene) override;

private:
    ObjectPool<EnvironmentObjectType, EnvironmentObject> _pool;
    std::vector<Handle<EnvironmentObject>> _inUse;
};

class PrisonObject final : public Component {
public:
    static constexpr const char* PRISON_FLOOR_PATH = "Stages/UIs/HUDs/QuestDisplayerGroup/PrisonFloor.png";
    static constexpr const char* PRISON_CEILING_PATH = "Stages/UIs/HUDs/QuestDisplayerGroup/PrisonCeiling.png";

    // The captive wears the hero's default disguise, with the basic body and head only.
    static PrisonObject& Create(Vec2 spawnPosition, Shared::HeroType hero);
    void AllocateSharedResources(Shared::HeroType hero);
    // The captive goes at once; the ceiling fades, then the floor, and then the prison is gone.
    void LiberateCharacter();

    Engine::SpriteRenderer& Floor() const { return *_floor; }
    Engine::SpriteRenderer& Ceiling() const { return *_ceiling; }
    Engine::Rig& Captive() const { return *_character; }
    Engine::CircleCollider& Collider() const { return *_collider; }

private:
    Engine::CircleCollider* _collider = nullptr;
    Engine::SpriteRenderer* _floor = nullptr;
    Engine::SpriteRenderer* _ceiling = nullptr;
    Engine::Rig* _character = nullptr;
};

}  // namespace Vexel
