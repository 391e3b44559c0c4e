// Vavodo's split slimes: each slides forward for a while, hitting and slowing what it touches, turns, then hops back
// to its hero, hitting everything once more, stunning what is no boss, picking up the loot it passes and dropping
// gold or a gem for what it kills. It ends when it reaches its hero. The transcendent slimes move the same way and
// differ only in how they are drawn.
#pragma once

#include <cstdint>
#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/objects/ObjectShadow.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct StickySlimeUse {
    float Damage = 0;
    float ObjectRadius = 0.5f;
    Vec2 StartPosition;
    Vec2 ForwardDirection{0, 1};
    float ForwardMoveSpeed = 0;
    float ForwardMoveDuration = 0;
    float BackwardMoveSpeed = 0;
    float ItemAcquireAdditionalRange = 0;
    float DropChance = 0;
    float GoldChance = 0;
    std::int64_t DropGoldAmount = 0;
    // 0 or less: no slow.
    float SlowDuration = 0;
    // 1 or more: no slow.
    float SlowedMoveSpeedRate = 1;
    // 0 or less: no stun.
    float ReturningSlimeStunDuration = 0;
};

class StickySlimeObject final : public AreaEffectObjectBase {
public:
    enum class SlimeState { ForwardMove = 0, Turn, BackwardJump, BackLanding };
    static constexpr const char* SHADOW_PATH = CharacterShadowSpritePath;
    static constexpr float SHADOW_ALPHA = 0.9f;
    // The transcendent slime swells to its size over this long.
    static constexpr float TRANSCENDENT_GROW_DURATION = 0.4f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const StickySlimeUse& use);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    SlimeState CurrentState() const { return _currentState; }
    bool IsTranscendent() const { return _isTranscendent; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit, bool transcendent);
    // One roll: nothing, one gem, or the gold asked for, as far as the stage still has it.
    static void DropCheckGoldOrGem(Stage& stage, float dropChance, float goldChance, std::int64_t dropGoldAmount,
                                   Vec2 createPos);

private:
    void RotateToDirection(Vec2 dir);
    void MoveToOwnerPosition(float deltaTime);
    void HitCheck(Stage& stage, float now, bool isSlimeReturning);
    void SortingLayerOrder();
    void AliveCheck();
    void AcquirableItemObject(Stage& stage);
    void ChangeState(SlimeState state, float now);
    void PlayFloorMark();
    void Show(SpriteAnimationHandler& body, bool play);

    bool _isTranscendent = false;
    bool _isAlive = false;
    Handle<PlayerCharacter> _owner;
    StickySlimeUse _use;
    SpriteAnimationHandler* _forwardAnimation = nullptr;
    SpriteAnimationHandler* _turnAnimation = nullptr;
    SpriteAnimationHandler* _backwardJumpAnimation = nullptr;
    SpriteAnimationHandler* _backwardLandingAnimation = nullptr;
    Node* _backwardShadow = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
    CombatSystem::CharacterSet _currentHittedCharacters;
    std::string _floorEffectPath;
    SlimeState _currentState = SlimeState::ForwardMove;
    float _stateChangeAt = 0;
};

StickySlimeObject& CreateStickySlimeNormalObject(Stage& stage, PlayerCharacter& owner, const StickySlimeUse& use);
StickySlimeObject& CreateStickySlimeTranscendentObject(Stage& stage, PlayerCharacter& owner, const StickySlimeUse& use);

}  // namespace Vexel
