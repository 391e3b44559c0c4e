// A monster body drawn as frame-by-frame clips rather than a rig: one clip plays at a time, and the clips queued behind
// it follow when it has run its length. The body's art holds one child clip per animation name; a missing clip makes
// what needs it do nothing or fall back to idle.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/MonsterAnimationController.h"

namespace Engine {
class Node;
class SpriteClip;
class SpriteClipRenderer;
}  // namespace Engine

namespace Vexel {

class SpriteMonsterAnimationController final : public MonsterAnimationController {
public:
    // One animator clip: its name, its player and its picture.
    struct Clip {
        std::string Name;
        Handle<Engine::SpriteClip> Player;
        Handle<Engine::SpriteClipRenderer> Picture;
        float Length() const;
        float HitTime() const;
    };

    // Puts the art of the body path under the body and starts idle.
    SpriteMonsterAnimationController(Engine::Node& body, const std::string& bodyPath, bool isPlayerOrBoss,
                                     const MonsterAnimationNames& names = {});

    void Update() override;
    bool IsPlayingMovement() const override { return _walk && _currentAnimation == _walk; }
    float BodyLocalScale() const override { return 1; }
    bool IsFlippedX() const override { return _isFlippedX; }
    void SetToInitialState() override;
    void StopMovement() override { SetAnimation(_idle, 1); }
    void PlayIdleAttackActionInfinitely() override;
    void PlayMoveInfinitely(Vec2 moveVector) override;
    void PlayAttackForce(float attackDuration) override;
    void PlayAttackForceSlowwing(float attackDuration) override;
    void StopAttack() override;
    void PlayHitted(bool continuePreviousAnimation) override;
    void StopAllAndPlayDead() override;
    float DeadAnimationDuration() const override { return LengthOf(_dead); }
    void PlayAppear(float appearDuration) override;
    float AppearAnimationDuration() const override { return LengthOf(_appear); }
    void PlayDisappear() override;
    float DisappearAnimationDuration() const override { return LengthOf(_disappear); }
    void PlayHeal(float healDuration) override;
    void UpdateBodyDirectionByMoveDirection(Vec2 moveDir) override;
    void SetBodyAlpha(float alpha) override;
    float AttackAnimationDuration() const override { return LengthOf(_attack); }
    // The attack clip's hit moment, 0 without an attack clip.
    float FindHitTimeOnAttackAnimation() const override { return _attack ? _attack->HitTime() : 0; }
    void PlayAnimationDevToolMode(const std::string& animationName) override;
    std::vector<std::string> GetAnimationNames() const override;

    // Plays the clip from its start at that speed and forgets the queue; no clip means idle at speed 1.
    void SetAnimation(const Clip* clip, float timeScale);
    void ContinueAnimation(const Clip* clip) { _animationQueue.push_back(clip); }
    const Clip* GetCurrentAnimation() const { return _currentAnimation; }
    const Clip* FindClip(const std::string& name) const;
    std::size_t QueuedAnimations() const { return _animationQueue.size(); }

protected:
    void ApplyFill(float fillingRate, Color color) override;

private:
    static float LengthOf(const Clip* clip) { return clip ? clip->Length() : 0; }
    void ShowOnly(const Clip* clip);

    std::vector<Clip> _clips;
    const Clip* _walk;
    const Clip* _idle;
    const Clip* _dead;
    const Clip* _hitted;
    const Clip* _attack;
    const Clip* _appear;
    const Clip* _disappear;
    const Clip* _heal;
    std::deque<const Clip*> _animationQueue;
    const Clip* _currentAnimation = nullptr;
    bool _isFlippedX = false;
    float _alpha = 1;
};

}  // namespace Vexel
