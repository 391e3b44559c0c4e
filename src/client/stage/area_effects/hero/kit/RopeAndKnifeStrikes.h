// Two kit strikes that play their clip once and hit once at its "hit" event, carried along by their hero: Yoyo's
// undertaker knife slashes a long strip ahead, turning after its target until the blade lands, heals the hero when
// it hits and may slow what it hit; Doduz's rope lashes a strip to one side, measured from where it was made.
#pragma once

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/area_effects/hero/AnimationStrike.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

class PlayerCharacter;

struct UndertakerKnifeSlash {
    Vec2 Position;
    Vec2 Direction;
    Character* Target = nullptr;
    float Damage = 0;
    float KnockBackPower = 0;
    float OnHitRecoverRate = 0;
    float SlowdownRate = 0;
    float SlowdownDuration = 0;
};

class UndertakerKnifeAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/YoyoUndertakerKnife/UnderTakerKnife";
    static constexpr float ATTACK_AREA_WIDTH = 8;
    static constexpr float ATTACK_AREA_HEIGHT = 3;
    static constexpr float ATTACK_RANGE = 9.6f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const UndertakerKnifeSlash& slash);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 AttackDirection() const { return _attackDirection; }

private:
    void UpdateBodyRotation();
    void AttackToTargetArea(Stage& stage);

    Handle<PlayerCharacter> _owner;
    Handle<Character> _target;
    Vec2 _lastTargetPosition;
    bool _hasTargetPosition = false;
    AnimationStrike _strike;
    Vec2 _attackDirection{1, 0};
    Vec2 _attackSize;
    UndertakerKnifeSlash _use;
    float _createdAt = 0;
    bool _isAttacked = false;
    CombatSystem::CharacterSet _hittedCharacters;
};

class RopeAttackAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/DoduzRopeAttack/RopeAttack";
    static constexpr float ATTACK_AREA_WIDTH = 12;
    static constexpr float ATTACK_AREA_HEIGHT = 3;
    static constexpr float ATTACK_RANGE = 8.5f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, Vec2 position, Vec2 direction, float damage, float knockBackPower);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void AttackToTargetArea(Stage& stage);

    Handle<PlayerCharacter> _owner;
    AnimationStrike _strike;
    Vec2 _position;
    Vec2 _direction{1, 0};
    Vec2 _attackSize;
    float _damage = 0;
    float _knockBackPower = 0;
    float _createdAt = 0;
    bool _isAttacked = false;
};

UndertakerKnifeAreaEffectObject& CreateUndertakerKnifeAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                       const UndertakerKnifeSlash& slash);
RopeAttackAreaEffectObject& CreateRopeAttackAreaEffectObject(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                             Vec2 direction, float damage, float knockBackPower);

}  // namespace Vexel
