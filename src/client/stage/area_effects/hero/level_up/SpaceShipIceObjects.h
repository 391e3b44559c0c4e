// The space ship's ice. A group is an unseen spawner that drops ice blasts at evenly spaced times over its drop time,
// each at a random point of a disc round the ship. A blast hits once at its clip's hit event, then lies as frost that
// slows every enemy on it four times a second until it melts. The transcendent ship's spear falls after the blasts,
// hits a cross of three rectangles once and stuns all it hit.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
class Renderer;
}  // namespace Engine

namespace Vexel {

struct SpaceShipIceDrop {
    int DropCount = 0;
    float DropDuration = 0;
    Vec2 DropPositionCenter;
    float DropRadius = 0;
    float AttackRadius = 0;
    float SlowAreaEffectDuration = 0;
    float SlowDuration = 0;
    float SlowRatio = 0;
    float Damage = 0;
};

class SpaceShipIceGroupAreaEffect final : public AreaEffectObjectBase {
public:
    static constexpr const char* ATTACK_SFX_PATH = "Sounds/SoundEffects/PCs/SpaceShipAttack_SFX";

    void AllocateSharedResources() { AllocateSharedResourcesForBase(AreaEffectType::SpaceShipIceGroup); }
    void Initialize(Character& owner, const SpaceShipIceDrop& drop);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    Handle<Character> _owner;
    SpaceShipIceDrop _use;
    float _createdAt = 0;
    std::vector<float> _attackAts;
    std::size_t _currentAttackCount = 0;
};

class SpaceShipIceAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/SkillEffects/SpaceShip/SpaceShipBllizard";
    static constexpr const char* AttackAnimationName = "barrage_fire_bllizard";
    static constexpr const char* RepeatAnimationName = "barrage_fire_ice";
    static constexpr const char* EndAnimationName = "barrage_fire_ice_delet";
    // The radius the art covers at scale 1.
    static constexpr float BasicAttackRadius = 0.6f;
    static constexpr float SlowPeriod = 0.25f;

    void AllocateSharedResources();
    void Initialize(Character& owner, Vec2 attackPosition, float attackRadius, float damage, float areaEffectDuration,
                    float slowDuration, float slowParameter);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    Engine::Rig* _skeletonAnimation = nullptr;
    Engine::Renderer* _meshRenderer = nullptr;
    Handle<Character> _owner;
    float _damage = 0;
    float _createdAt = 0;
    float _lifeTime = 0;
    float _hitAt = 0;
    float _slowAt = 0;
    float _layerOrderChangeAt = 0;
    float _hitTimeOnAnimation = 0;
    float _attackRadius = 0;
    float _slowDuration = 0;
    float _slowParameter = 0;
    std::vector<Character*> _slowCharacters;
};

class SpaceShipTranscendentIceObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/SkillEffects/SpaceShip/SpaceShipSpear";
    static constexpr const char* AttackAnimationName = "bllizard_spear";
    static constexpr const char* HIT_SFX_PATH = "Sounds/SoundEffects/PCs/SpaceShipTranscendentIce_SFX";
    static constexpr Vec2 HitBoxOffset{0, 0.5f};
    static constexpr Vec2 HitBoxSizes[] = {{7.5f, 6}, {13, 3}, {3, 8}};

    void AllocateSharedResources();
    void Initialize(Character& owner, Vec2 attackPosition, float attackDelay, float stunDuration, float damage,
                    float scale);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Engine::Rig* _skeletonAnimation = nullptr;
    Handle<Character> _owner;
    float _damage = 0;
    float _createdAt = 0;
    float _lifeTime = 0;
    float _hitAt = 0;
    float _stunDuration = 0;
    float _scale = 1;
    float _hitTimeOnAnimation = 0;
    CombatSystem::CharacterSet _hittedCharacters;
};

SpaceShipIceGroupAreaEffect& CreateSpaceShipIceGroup(Stage& stage, Character& owner, const SpaceShipIceDrop& drop);
SpaceShipIceAreaEffectObject& CreateSpaceShipIceObject(Stage& stage, Character& owner, Vec2 attackPosition,
                                                       float attackRadius, float damage, float areaEffectDuration,
                                                       float slowDuration, float slowParameter);
SpaceShipTranscendentIceObject& CreateSpaceShipTranscendentIceObject(Stage& stage, Character& owner,
                                                                     Vec2 attackPosition, float attackDelay,
                                                                     float stunDuration, float damage, float scale);

}  // namespace Vexel
