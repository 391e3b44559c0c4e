// The attacks of ordinary and elite monsters that are not written per boss: one aimed shot at the attack's hit
// moment, and a straight dash at the target after a short wind-up. The monster's start methods build them.
#pragma once

#include <optional>
#include <string>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {

class Monster;
class MonsterAnimationController;

// The body every shot of a monster without its own projectile art flies with.
inline constexpr const char* DummyProjectileBodyPath = "Stages/Projectiles/DummyProjectileBody.prefab";

// A poison shot deals nothing itself: it leaves a poisonous area where it hits or where its flight ends.
struct PoisonShot {
    float PoisonousAreaEffectLifeTime = 0;
    float PoisonousAreaEffectRadius = 0;
    float ProjectileLifeTime = 0;
};

class MonsterRangeAttackAction final : public ActionBase {
public:
    static constexpr float PoisonousAttackPeriod = 0.5f;

    MonsterRangeAttackAction(Character& target, Monster& owner, std::string projectileBodyPrefabPath);
    MonsterRangeAttackAction(Character& target, Monster& owner, std::string projectileBodyPrefabPath,
                             PoisonShot poison);
    MonsterRangeAttackAction(Monster& owner, Vec2 attackDirection, std::string projectileBodyPrefabPath);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    bool Cancel(Stage* stage) override;

private:
    void Fire(Stage& stage);
    void FirePoison(Stage& stage);
    void WarnOfEliteShot(Stage& stage) const;

    Monster& _owner;
    CharacterHandle _target;
    std::string _projectilePrefabPath;
    float _hitTimeOnAttackAnimation;
    float _hitFrameAt = 0;
    bool _isHitFired = false;
    Vec2 _attackDirection;
    std::optional<PoisonShot> _poison;
};

// The dash itself deals no damage: the monster's touch does.
class DashAction final : public ActionBase {
public:
    DashAction(Monster& owner, Character& target, float dashSpeed, float dashPreDaly, float dashDuration,
               float dashPostDelay);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage*) override { return nullptr; }

private:
    void WarnOfDash(Stage& stage) const;

    Monster& _owner;
    CharacterHandle _target;
    float _dashSpeed;
    float _dashPreDelay;
    float _dashDuration;
    float _dashStartAt = 0;
    float _dashEndAt = 0;
    bool _isDashing = false;
    Vec2 _direction;
};

}  // namespace Vexel
