// Monster and boss bodies play everything on one layer. What monster actions need beyond a character's animator: the
// attack's length and hit moment, a slowed attack, and the names for the developers' viewer.
#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "shared/types/CharacterType.h"

namespace Engine {
class Rig;
struct RigClip;
class TrackEntry;
}  // namespace Engine

namespace Vexel {

struct MonsterAnimationNames {
    std::string Idle = "idle";
    std::string Walk = "move";
    std::string Hitted = "hitted";
    std::string Attack = "attack";
    std::string Dead = "die";
    std::string Appear = "appear";
    std::string Disappear = "disappear";
    std::string Heal = "heal";
};

class MonsterAnimationController : public CharacterAnimationController {
public:
    using CharacterAnimationController::CharacterAnimationController;

    void StopMovement() override {}
    // The monster's tint: a white flash that fades in steps, faint on bosses.
    void BeginHittedBodyEffect(bool isBigCharacter) override;

    virtual float AttackAnimationDuration() const = 0;
    virtual void PlayAttackForceSlowwing(float attackDuration) = 0;
    virtual float FindHitTimeOnAttackAnimation() const = 0;
    virtual void PlayAnimationDevToolMode(const std::string& animationName) = 0;
    virtual std::vector<std::string> GetAnimationNames() const = 0;
};

// A body that shows nothing and whose clips all last 0 s: for characters without art and for headless runs. It
// answers what a monster's attack asks too, so any character may use it.
class NullAnimationController : public MonsterAnimationController {
public:
    using MonsterAnimationController::MonsterAnimationController;

    bool IsPlayingMovement() const override { return _isMoving; }
    float BodyLocalScale() const override { return 1; }
    bool IsFlippedX() const override { return _isFlippedX; }
    void SetToInitialState() override;
    void StopMovement() override { _isMoving = false; }
    void PlayIdleAttackActionInfinitely() override {}
    void PlayMoveInfinitely(Vec2) override { _isMoving = true; }
    void PlayAttackForce(float) override {}
    void StopAttack() override {}
    void PlayHitted(bool) override {}
    void StopAllAndPlayDead() override { _isMoving = false; }
    float DeadAnimationDuration() const override { return DeadDuration; }
    void PlayAppear(float) override {}
    float AppearAnimationDuration() const override { return AppearDuration; }
    void PlayDisappear() override {}
    float DisappearAnimationDuration() const override { return DisappearDuration; }
    void PlayHeal(float) override {}
    void UpdateBodyDirectionByMoveDirection(Vec2 moveDir) override;
    void BeginHittedBodyEffect(bool) override {}
    void SetBodyAlpha(float) override {}
    float AttackAnimationDuration() const override { return AttackDuration; }
    void PlayAttackForceSlowwing(float) override {}
    float FindHitTimeOnAttackAnimation() const override { return 0; }
    void PlayAnimationDevToolMode(const std::string&) override {}
    std::vector<std::string> GetAnimationNames() const override { return {}; }

    float AppearDuration = 0;
    float DeadDuration = 0;
    float DisappearDuration = 0;
    float AttackDuration = 0;

private:
    bool _isMoving = false;
    bool _isFlippedX = false;
};

// A rig on the whole-body track.
class SkeletalMonsterAnimationController final : public MonsterAnimationController {
public:
    SkeletalMonsterAnimationController(Engine::Rig& body, Engine::Renderer* renderer, bool isPlayerOrBoss,
                                       Shared::CharacterType characterType, const MonsterAnimationNames& names = {});

    Engine::Rig& Body() const { return *_body; }
    bool IsPlayingMovement() const override;
    float BodyLocalScale() const override { return 1; }
    bool IsFlippedX() const override;
    void SetToInitialState() override;
    void PlayIdleAttackActionInfinitely() override;
    void PlayMoveInfinitely(Vec2 moveVector) override;
    void PlayAttackForce(float attackDuration) override;
    void PlayAttackForceSlowwing(float attackDuration) override;
    void StopAttack() override;
    void PlayHitted(bool continuePreviousAnimation) override;
    void StopAllAndPlayDead() override;
    float DeadAnimationDuration() const override { return Length(_dead); }
    void PlayAppear(float appearDuration) override;
    float AppearAnimationDuration() const override { return Length(_appear); }
    void PlayDisappear() override;
    float DisappearAnimationDuration() const override { return Length(_disappear); }
    void PlayHeal(float healDuration) override;
    void UpdateBodyDirectionByMoveDirection(Vec2 moveDir) override;
    void SetBodyAlpha(float alpha) override;
    float AttackAnimationDuration() const override { return Length(_attack); }
    float FindHitTimeOnAttackAnimation() const override { return FindHitTime(_attack); }
    void PlayAnimationDevToolMode(const std::string& animationName) override;
    std::vector<std::string> GetAnimationNames() const override;

    // Timeline primitives for the boss skills.
    const Engine::RigClip* FindAnimation(const std::string& name) const;
    Engine::TrackEntry& SetAnimation(const Engine::RigClip* animation, bool loop, float duration = 0);
    // Queued behind what plays, already mixed in.
    Engine::TrackEntry& ContinueAnimation(const Engine::RigClip* animation, bool loop, float delay = 0,
                                          float duration = 0);
    const Engine::RigClip* GetCurrentAnimation() const;
    static float FindHitTime(const Engine::RigClip* animation);
    static float FindEventTime(const Engine::RigClip* animation, const std::string& eventData);
    void ChangeMoveAnimation(const Engine::RigClip* newMoveAnimation);

protected:
    void ApplyFill(float fillingRate, Color color) override;

private:
    static float Length(const Engine::RigClip* clip);
    void ApplyTypeSettings(Shared::CharacterType characterType);

    // The rig on the monster's own body node, which lives as long as this controller. Held by address: a handle would
    // fetch the rig's lifetime from elsewhere in memory at every step of every walking monster.
    Engine::Rig* _body;
    // The rig's facing as this controller, the one place that turns it, last set it, so that a monster that walks on
    // the same way does not write to the rig again.
    float _facing;
    Shared::CharacterType _characterType;
    const Engine::RigClip* _walk;
    const Engine::RigClip* _idle;
    const Engine::RigClip* _dead;
    const Engine::RigClip* _hitted;
    const Engine::RigClip* _attack;
    const Engine::RigClip* _appear;
    const Engine::RigClip* _disappear;
    const Engine::RigClip* _heal;
};

}  // namespace Vexel
