// The sticky gum a bubble gum leaves where it burst: a puddle that hits every enemy standing in it once a period,
// and fades out at the end of its life.
#pragma once

#include <limits>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct StickyGumUse {
    Vec2 Position;
    float LifeTime = 0;
    float Period = 1;
    float Damage = 0;
    float Radius = 1;
};

class StickyGumAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_RESOURCE_PATH = "Stages/AreaEffects/StickyGumArea/StickyGumArea";
    // The radius the art covers at scale 1.
    static constexpr float ANIMATION_RADIUS = 2.2f;
    static constexpr float FADE_OUT_DURATION = 0.25f;

    void AllocateSharedResources();
    void Initialize(Character& owner, const StickyGumUse& use);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsDisappearing() const { return _isDisappearing; }

private:
    void UpdateSortingOrder();
    void Disappear();
    void SetAlpha(float alpha);

    SpriteAnimationHandler* _appearingAnimation = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
    Handle<Character> _owner;
    float _damage = 0;
    float _damagePeriod = 1;
    float _nextTickAt = 0;
    float _disappearsAt = 0;
    float _fadeStartedAt = std::numeric_limits<float>::max();
    bool _isAlive = false;
    bool _isDisappearing = false;
    CircularTargetArea _attackArea{{}, 0};
};

StickyGumAreaEffectObject& CreateStickyGumAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                           const StickyGumUse& use);

}  // namespace Vexel
