// A hero's rig, layered: legs on the movement track, upper body on the attack track, blinks on the face track and
// an occasional flourish on top. It turns the body by movement, or toward what the hero aims at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/CharacterAnimationController.h"

namespace Engine {
class Rig;
class RigBone;
struct RigClip;
class TrackEntry;
}  // namespace Engine

namespace Vexel {

struct PCAnimationNames {
    std::string IdleAction;
    std::string IdleMovement = "idle";
    std::string Run = "run";
    std::string RunBackward = "run";
    std::string Hitted;
    std::vector<std::string> Attacks{"attack"};
    std::string SpecialAttack = "attack";
    std::string Targeting;
    std::string Dead = "die";
    std::string Face = "blink";
    std::string Appear = "appear";
    std::string Disappear = "disappear";
    std::string Point = "point";
    std::string Heal = "heal";
};

class PCAnimationController final : public CharacterAnimationController {
public:
    // A hero's skeleton is authored at three times its size on the arena.
    static constexpr float BODY_LOCAL_SCALE = 0.3333f;
    // After an aim ends the arms hold for a moment, then take this long to return to their idle pose.
    static constexpr float AimRewindWait = 0.3f;
    static constexpr float AimRewindDuration = 0.55f;

    PCAnimationController(Engine::Rig& body, Engine::Renderer* renderer, bool isPlayerOrBoss,
                          const PCAnimationNames& names);

    bool IsPlayingMovement() const override;
    float BodyLocalScale() const override { return BODY_LOCAL_SCALE; }
    bool IsFlippedX() const override;
    void SetToInitialState() override;
    void Update() override;
    void StopMovement() override;
    void PlayIdleAttackActionInfinitely() override;
    void PlayMoveInfinitely(Vec2 moveVector) override;
    void PlayAttackForce(float attackDuration) override;
    void StopAttack() override;
    void PlayHitted(bool continuePreviousAnimation) override;
    void StopAllAndPlayDead() override;
    float DeadAnimationDuration() const override;
    void PlayAppear(float appearDuration) override;
    float AppearAnimationDuration() const override;
    void PlayDisappear() override;
    float DisappearAnimationDuration() const override;
    void PlayHeal(float healDuration) override;
    void UpdateBodyDirectionByMoveDirection(Vec2 moveDir) override;
    void BeginHittedBodyEffect(bool isBigCharacter) override;
    void SetBodyAlpha(float alpha) override;

    // The run's pace for a push of that length on the joystick.
    static float RunTimeScale(float speed);
    float FindHitTimeOnAttackAnimation() const;
    // Attacks count from 1 and go round.
    float FindHitTimeOnAttackAnimation(int attackSequence) const;
    float FindHitTimeOnSpecialAttackAnimation() const { return FindHitTimeOnAnimation(_specialAttackAction); }
    static float FindHitTimeOnAnimation(const Engine::RigClip* animation);
    float SpecialAttackAnimationDuration() const;
    void PlayAttackForce(float attackDuration, int attackSequence);
    void PlaySpecialAttackForce(float attackDuration);
    void BeginAiming(Vec2 targetWorldPosition);
    void UpdateAimBoneToTargetWorldPosition(Vec2 targetWorldPosition);
    void EndAiming();
    bool IsAiming() const { return _isAiming; }
    // Only moves the aim bone toward that world point, in the body's space and with its facing; the clips and the
    // body's own facing stay as they are. Nothing for a skeleton without that bone.
    void SetAimBoneTowards(Vec2 targetWorldPosition);
    // None for an empty name or a clip the skeleton lacks.
    const Engine::RigClip* FindAnimation(const std::string& name) const;
    Engine::TrackEntry& SetAnimation(BodyAnimationTrack track, const Engine::RigClip* clip, bool loop);
    // For a skill's own clips, on the tracks above the body's.
    Engine::TrackEntry& SetAnimation(int track, const Engine::RigClip* clip, bool loop);
    const Engine::RigClip* CurrentAnimation(int track) const;
    void ClearTrack(int track);

protected:
    void ApplyFill(float fillingRate, Color color) override;

private:
    void PlayAttackClip(const Engine::RigClip* attack, float attackDuration);
    const Engine::RigClip* Current(BodyAnimationTrack track) const;
    void ResetAimBoneToSetupPose();
    void SetMixes();
    void UpdateAimRewind(float now);

    Handle<Engine::Rig> _body;
    const Engine::RigClip* _idleMovement;
    const Engine::RigClip* _run;
    const Engine::RigClip* _runBackward;
    const Engine::RigClip* _hitted;
    const Engine::RigClip* _dead;
    const Engine::RigClip* _appear;
    const Engine::RigClip* _disappear;
    const Engine::RigClip* _heal;
    const Engine::RigClip* _idleAction;
    std::vector<const Engine::RigClip*> _attackActions;
    const Engine::RigClip* _specialAttackAction;
    const Engine::RigClip* _targeting;
    const Engine::RigClip* _face;
    const Engine::RigClip* _point;
    Vec2 _moveVector;
    Engine::RigBone* _aimBone = nullptr;
    Vec2 _aimBoneLocalIdlePosition;
    Vec2 _targetWorldPosition;
    bool _isAimingToLeft = false;
    bool _isAiming = false;
    float _lastAimingEndAt = 0;
    bool _isMovingBackward = false;
    float _playFaceAnimationAt = 0;
    float _playPointAnimationAt = 0;
    // The arms' way back from an aim that has ended.
    struct AimRewind {
        Vec2 From;
        float StartsAt = 0;
        float Elapsed = 0;
    };
    std::optional<AimRewind> _rewind;
};

}  // namespace Vexel
