// A missile drone that floats beside the hero while the skill is active. It fires in windows: in each, a number of
// missiles evenly spread over the window at the nearest target, then an inner cool time, then the next window.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Handle.h"
#include "client/stage/skills/SkillBase.h"

namespace Engine {
class Node;
class Rig;
class RigBone;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class DeathTouchSkill final : public SkillBase {
public:
    static constexpr float SearchTargetInterval = 0.1f;
    enum class DroneAnimationTrack { droneBody = 0, attack_a, attack_b, attack_c, attack_d, attack_e };
    static constexpr int LAUNCHERS = 5;

    explicit DeathTouchSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    bool IsFireActivated() const { return _isFireActivated; }
    int MissileFireTotalAmount() const { return _missileFireTotalAmount; }
    int CurrentFireAmount() const { return _currentFireAmount; }
    Engine::Node* Drone() const;
    // Seconds a missile flies at the hero's projectile speed; 0 or less means at once.
    float MovingTime() const;

private:
    void BuildDrone(PlayerCharacter& owner, const Stage& stage);
    void StartFiringWindow(PlayerCharacter& owner, float now);
    void EndFiringWindow(PlayerCharacter& owner, Stage& stage, float now);
    void UpdateTarget(PlayerCharacter& owner, Stage& stage, float now);
    void LaunchOne(PlayerCharacter& owner, Stage& stage);
    Vec2 DroneOffset(PlayerCharacter& owner) const;

    PlayerCharacterStatCalculators& _characterStats;
    float _attackPowerRate;
    float _missileFireDuration;
    float _missileFireCoolTime;
    int _missileFireAmount;
    float _knockBackPower;
    float _searchingDistance;

    int _missileFireTotalAmount = 0;
    int _currentFireAmount = 0;
    std::vector<float> _missileFiringAts;
    float _missileDroneObjectCreatePeriod = 0;
    bool _isFireActivated = false;
    float _fireDeactivatingAt = 0;
    float _fireDeactivatedAt = 0;
    float _playerAttackRangeDistanceRatio = 1;
    Handle<Character> _target;
    // Where the breakable item aimed at stood when it was found: it may be broken before the next search.
    std::optional<Vec2> _targetItem;
    float _searchTargetAt = 0;
    Handle<Engine::Node> _droneBodyImage;
    Engine::Rig* _droneBodySkeletonAnimation = nullptr;
    std::array<Engine::RigBone*, LAUNCHERS> _firePositions{};
    std::array<const Engine::RigClip*, LAUNCHERS> _fireAnimations{};
    const Vec2 _rightOffset{1.5f, 1.5f};
    const Vec2 _leftOffset{-1.5f, 1.5f};
};

}  // namespace Vexel
