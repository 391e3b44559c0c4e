// What every character's animator can do, whether its body is a rig or a sprite clip: idle, move, attack, be hit, die,
// appear, disappear, heal, face a way, and tint the body for hits, burns and deaths. Actions and the character drive
// it; the character updates it once a frame after its action and status effects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/PackedHeap.h"
#include "base/Vec2.h"

namespace Engine {
class Renderer;
struct RigClip;
struct RigEvent;
}  // namespace Engine

namespace Vexel {

using namespace Engine;

VEXEL_ENUM(BodyAnimationTrack, Face = 0, Movement, AttackAction, WholeBody, OverBodyEffect);
VEXEL_ENUM(CharacterBodyEffectType, Dead = 0, Burn, Hitted);

// A timed tint. `progressiveBodyEffect` gets the seconds left and the seconds gone.
struct CharacterBodyEffect {
    CharacterBodyEffectType Type{};
    float CreatedAt = 0;
    float EndAt = 0;
    std::function<void()> bodyEffectApplier;
    std::function<void(float leftTime, float progressedTime)> progressiveBodyEffect;

    void Apply() const { bodyEffectApplier(); }
    void Progress(float now) const {
        if (progressiveBodyEffect)
            progressiveBodyEffect(EndAt - now, now - CreatedAt);
    }

    static CharacterBodyEffect Dead(std::function<void()> applier, std::function<void(float, float)> progressive);
    static CharacterBodyEffect Burn(float duration, std::function<void()> applier);
    static CharacterBodyEffect Hitted(float duration, std::function<void()> applier,
                                      std::function<void(float, float)> progressive);
};

class CharacterAnimationController : public Base::PackedAllocation {
public:
    explicit CharacterAnimationController(bool isPlayerOrBoss, Renderer* renderer = nullptr);
    virtual ~CharacterAnimationController() = default;
    CharacterAnimationController(const CharacterAnimationController&) = delete;
    CharacterAnimationController& operator=(const CharacterAnimationController&) = delete;

    virtual bool IsPlayingMovement() const = 0;
    virtual float BodyLocalScale() const = 0;
    virtual bool IsFlippedX() const = 0;
    // Resets animations and body effects; concrete controllers call the base.
    virtual void SetToInitialState();
    virtual void Update() { UpdateBodyEffect(); }
    virtual void StopMovement() = 0;
    virtual void PlayIdleAttackActionInfinitely() = 0;
    virtual void PlayMoveInfinitely(Vec2 moveVector) = 0;
    virtual void PlayAttackForce(float attackDuration) = 0;
    virtual void StopAttack() = 0;
    virtual void PlayHitted(bool continuePreviousAnimation) = 0;
    virtual void StopAllAndPlayDead() = 0;
    virtual float DeadAnimationDuration() const = 0;
    virtual void PlayAppear(float appearDuration) = 0;
    virtual float AppearAnimationDuration() const = 0;
    virtual void PlayDisappear() = 0;
    virtual float DisappearAnimationDuration() const = 0;
    virtual void PlayHeal(float healDuration) = 0;
    virtual void ClearBodyEffectShader();
    // A rate of 0 or less clears the tint.
    virtual void FillBody(float fillingRate, Color color);
    virtual void UpdateBodyDirectionByMoveDirection(Vec2 moveDir) = 0;
    virtual void BeginHittedBodyEffect(bool isBigCharacter) = 0;
    virtual void SetBodyAlpha(float alpha) = 0;

    bool IsSkipHitAnimation() const { return _isSkipHitAnimation; }
    bool IsPlayerOrBoss() const { return _isPlayerOrBoss; }
    int SortingOrder() const;
    void SetSortingOrder(int order);
    void SkipHitAnimation(bool skipIfTrue) { _isSkipHitAnimation = skipIfTrue; }
    // Does nothing for a hero or a boss.
    void BeginDeadBodyEffect();
    void BeginBurnBodyEffect(float duration);

    // The first event of that name in the clip, or none.
    static const RigEvent* FindEventInAnimationTimeline(const RigClip* animation, const std::string& eventData);
    // Every event of that name, in order; the container is emptied first.
    static void FindAllEventsInAnimationTimeline(const RigClip* animation, const std::string& eventData,
                                                 std::vector<const RigEvent*>& resultContainer);

    // The tint now on the body.
    float FillPhase() const { return _fillPhase; }
    Color FillColor() const { return _fillColor; }

protected:
    // Puts the tint on the body's pictures.
    virtual void ApplyFill(float /*fillingRate*/, Color /*color*/) {}
    // Replaces an effect of the same type, applies the new one at once unless told not to, and keeps it.
    void BeginBodyEffect(CharacterBodyEffect effect, bool applyNow = true);
    void ClearBodyEffects();
    void UpdateBodyEffect();

    Renderer* _renderer;

private:
    std::vector<CharacterBodyEffect> _activeBodyEffects;
    std::vector<CharacterBodyEffect> _expiredBodyEffects;
    bool _isSkipHitAnimation = false;
    bool _isPlayerOrBoss;
    float _fillPhase = 0;
    Color _fillColor{1, 1, 1, 1};
};

}  // namespace Vexel
