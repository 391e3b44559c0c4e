// Yoyo's thrown yo-yo: it flies out from the hero slowing down, hangs at the end of its throw, is reeled back with
// growing speed and hits every enemy it passes, each at most once in a short window.
#pragma once

#include <string>
#include <unordered_set>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PlayerCharacter;
class SpriteRenderer;

struct BattleYoYoThrow {
    Vec2 MoveDirection;
    float MoveDistance = 0;
    float WaitingDuration = 0;
    float Acceleration = 0;
    float MoveSpeed = 0;
    float AttackRadius = 0;
    float KnockbackPower = 0;
    float Damage = 0;
    std::string HitSoundPrefabPath;
};

class BattleYoYoAreaEffectObject final : public AreaEffectObjectBase {
public:
    enum class State { MoveToTarget = 0, Waiting, MoveBackToOwner, End };
    static constexpr float HITTED_CHARACTER_CLEAR_PERIOD = 0.35f;
    // Going out it never stops, so every throw ends.
    static constexpr float MIN_MOVE_SPEED = 0.2f;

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
    std::unordered_set<Character*> _hittedCharacters;
};

BattleYoYoAreaEffectObject& CreateBattleYoYoAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                             const BattleYoYoThrow& use);

}  // namespace Vexel
