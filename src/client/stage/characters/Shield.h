// A shield absorbs whole hits: while its count is above 0, each hit that reaches the owner's hit handling removes one
// unit and does nothing else. The kinds differ only in how they look.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Node;
class RigRenderer;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Vexel {

class Character;

class Shield {
public:
    explicit Shield(Character& owner);
    virtual ~Shield();
    Shield(const Shield&) = delete;
    Shield& operator=(const Shield&) = delete;

    int Amount() const { return _shieldAmount; }
    bool IsActive() const { return _shieldAmount > 0; }

    virtual void UpdateLogic() = 0;
    // Below 1 does nothing.
    void IncreaseShieldAmount(int amount);
    void DecreaseShieldAmount(int amount);
    // A negative value does nothing; 0 switches it off.
    void ChangeShieldAmount(int value);
    void ToggleShieldEffect(bool activate);
    bool IsShown() const;

    virtual void Destroy();

protected:
    // Whether the shield is drawn as on: a bubble still bursting counts as off, so a refill then brings it back.
    virtual bool IsShownAsOn() const { return IsShown(); }
    virtual void ActivateShiled();
    virtual void DeactivateShiled();
    // After a decrease, with what is left.
    virtual void DecreaseShield(int /*shieldAmount*/) {}

    Character& _owner;
    Engine::Node* _shieldToggleObject;

private:
    int _shieldAmount = 0;
};

// A hero's shield: shown and hidden at once, drawn just in front of the hero.
class PlayerShield final : public Shield {
public:
    static constexpr const char* SHIELD_SKELETON_DATA_PATH = "Stages/GradeEffects/shield_SkeletonData.asset";

    explicit PlayerShield(Character& owner);
    void UpdateLogic() override;
    // The sorting order it was last drawn at; 0 before it has been.
    int SortingOrder() const;

private:
    Engine::RigRenderer* _meshRenderer = nullptr;
};

// A monster's or a boss's shield: a bubble over its body that pulses while it is on, flashes at each hit it absorbs
// and bursts when it is emptied.
class MonsterShield final : public Shield {
public:
    static constexpr const char* MonsterShieldObjectPath = "Stages/ETCEffects/MonsterShield.prefab";
    static constexpr const char* MonsterBasicShieldPath = "Stages/ETCEffects/MonsterShield01.png";
    static constexpr const char* MonsterHitShieldPath = "Stages/ETCEffects/MonsterShield02.png";
    static constexpr float FadeMaxValue = 1;
    static constexpr float FadeMinValue = 0.3f;
    static constexpr float FadeInDuration = 0.4f;
    static constexpr float FadeOutDuration = 0.7f;
    static constexpr float WaitDuration = 0.1f;

    explicit MonsterShield(Character& owner);
    void UpdateLogic() override;
    void Destroy() override;

    const Engine::SpriteRenderer* Picture() const { return _shieldSpriteRenderer; }
    bool ShowsHitSprite() const;

protected:
    bool IsShownAsOn() const override;
    void ActivateShiled() override;
    void DeactivateShiled() override;
    void DecreaseShield(int shieldAmount) override;

private:
    const Engine::Sprite* _basicShieldSprite = nullptr;
    const Engine::Sprite* _hitShieldSprite = nullptr;
    Engine::Node* _shieldObject = nullptr;
    Engine::SpriteRenderer* _shieldSpriteRenderer = nullptr;
    float _shieldScale = 1;
    Engine::Tween _shieldSequence;
    Engine::Tween _shieldDecreaseSequence;
    Engine::Tween _shieldDeactivateSequence;
};

}  // namespace Vexel
