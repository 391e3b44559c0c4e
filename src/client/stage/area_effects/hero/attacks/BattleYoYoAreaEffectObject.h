// Yoyo's thrown yo-yo: it flies out from the hero slowing down, hangs at the end of its throw, is reeled back with
// growing speed and hits every enemy it passes, each at most once in a short window. A string runs from the hero to
// it. With an upgrade it leaves a deployed yo-yo spinning where it hung, which keeps hitting around it for a while.
#pragma once

#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class LineRenderer;
class Renderer;
}  // namespace Engine

namespace Vexel {

class IStageProjectile;
class PlayerCharacter;

struct BattleYoYoThrow {
    Vec2 MoveDirection;
    float MoveDistance = 0;
    float WaitingDuration = 0;
    float Acceleration = 0;
    float MoveSpeed = 0;
    float AttackRadius = 0;
    float KnockbackPower = 0;
    float Damage = 0;
    // 0 or less: no deployed yo-yo.
    float DeployYoyoDuration = 0;
    float DeployYoyoKnockbackPower = 0;
    float DeployYoyoDamage = 0;
    std::string HitSoundPrefabPath;
    bool IsRemoveMinorHazardProjectile = false;
};

class BattleYoYoAreaEffectObject final : public AreaEffectObjectBase {
public:
    enum class State { MoveToTarget = 0, Waiting, MoveBackToOwner, End };
    static constexpr float HITTED_CHARACTER_CLEAR_PERIOD = 0.35f;
    // Going out it never stops, so every throw ends.
    static constexpr float MIN_MOVE_SPEED = 0.2f;
    static constexpr int STRING_POINT_COUNT = 8;
    // The string's width at a hit radius of 1 / 0.8.
    static constexpr float STRING_WIDTH = 0.1f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const BattleYoYoThrow& use);

    bool IsAlive() const override { return _currentState != State::End; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    State CurrentState() const { return _currentState; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    Handle<Character> _owner;
    BattleYoYoThrow _use;
    float _leftMoveDistance = 0;
    float _moveSpeed = 0;
    float _waitTime = 0;
    float _hittedCharacterClearAt = 0;
    State _currentState = State::End;
    CombatSystem::CharacterSet _hittedCharacters;
    std::vector<IStageProjectile*> _projectilesToRemove;
    Engine::LineRenderer* _lineRenderer = nullptr;
};

BattleYoYoAreaEffectObject& CreateBattleYoYoAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                             const BattleYoYoThrow& use);

// The yo-yo left spinning where a thrown one hung: it hits around itself from its first frame and fades out in its
// last 0.2 s.
class DeployYoyoAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr float HITTED_CHARACTER_CLEAR_PERIOD = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.2f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, Vec2 position, Vec2 direction, float duration, float attackRadius,
                    float knockbackPower, float damage);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    Handle<Character> _owner;
    float _damage = 0;
    Node* _body = nullptr;
    Engine::Renderer* _bodySpriteRenderer = nullptr;
    float _createdAt = 0;
    float _duration = 0;
    float _attackRadius = 0;
    float _knockbackPower = 0;
    float _hittedCharacterClearAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
    Color _saveBodyColor;
};

DeployYoyoAreaEffectObject& CreateDeployYoyoAreaEffectObject(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                             Vec2 direction, float duration, float attackRadius,
                                                             float knockbackPower, float damage);

}  // namespace Vexel
