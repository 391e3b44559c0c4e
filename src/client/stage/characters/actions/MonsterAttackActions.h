// More attacks of monsters and of bosses that have no skill of their own: turret volleys, fans and series of shots,
// and an area heal. Monster strategies start them; the aimed shot and the plain dash are the monsters' own.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Engine {
class RigBone;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class Monster;
class MonsterAnimationController;
class SkeletalMonsterAnimationController;

// Fires once at the attack animation's hit moment.
class HitMomentAction : public ActionBase {
public:
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    bool Cancel(Stage* stage) override;

protected:
    HitMomentAction(Monster& owner, Character* target, MonsterAnimationController& animationController);
    void BeginHitMoment(float now);
    // True once, in the first update at or after the hit moment.
    bool IsHitDue(float now);
    // For an action that ends itself.
    void InitializeInfinite();
    MonsterAnimationController& Animator() const;

    Monster& _owner;
    Handle<Character> _target;
    float _hitTimeOnAttackAnimation;
    float _hitFrameAt = 0;
    bool _isHitFired = false;
};

// Three shots a third of a turn apart; the reflecting turret's bounce about the arena.
class TurretAttackAction final : public HitMomentAction {
public:
    static constexpr float ReflectionProjectileRadius = 0.5f;
    static constexpr float ReflectionProjectileSpeed = 10;
    static constexpr float ReflectionProjectileLifeTime = 10;
    static constexpr float ReflectionProjectileRotateSpeed = 0;

    TurretAttackAction(Monster& owner, Vec2 attackDirection, float startAngle, std::string projectileBodyPrefabPath,
                       MonsterAnimationController& animationController, bool reflecting = false);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;

private:
    Vec2 _attackDirection;
    float _startAngle;
    std::string _projectilePrefabPath;
    bool _reflecting;
};

// A fan of shots aimed where the target is at the hit moment.
class MultipleHorizontalRangeAttackAction final : public HitMomentAction {
public:
    struct Volley {
        int ProjectileAmount = 3;
        // Degrees.
        float FireAngle = 30;
        bool IsRemovableBySpinBladeObject = true;
        bool WithIndicator = false;
        std::string ProjectileBodyPrefabPath;
        // Aimed at the target's feet rather than its centre, as the summoning volleys are.
        bool AimAtFeet = false;
    };

    MultipleHorizontalRangeAttackAction(Character& target, Monster& owner, Volley volley,
                                        MonsterAnimationController& animationController);
    MultipleHorizontalRangeAttackAction(Monster& owner, Vec2 attackDirection, Volley volley,
                                        MonsterAnimationController& animationController);

    // The fan about a direction: n shots, the angle divided by n apart, symmetric about it.
    static std::vector<Vec2> FanDirections(Vec2 direction, int projectileAmount, float fireAngle);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;

    float ProjectileSpeed = 10;
    float AliveDistance = 100;

private:
    Vec2 AimPoint(const Character& target) const;

    Vec2 _attackDirection;
    Volley _volley;
};

// Shots one after another along the line fixed at the start; it returns to idle after the last.
class MultipleVerticalRangeAttackAction final : public HitMomentAction {
public:
    struct Series {
        int ProjectileAmount = 3;
        float FirePeriod = 0.3f;
        bool IsRemovableBySpinBladeObject = true;
        bool WithIndicator = false;
        std::string ProjectileBodyPrefabPath;
    };

    MultipleVerticalRangeAttackAction(Character& target, Monster& owner, Series series,
                                      MonsterAnimationController& animationController);
    MultipleVerticalRangeAttackAction(Monster& owner, Vec2 attackDirection, Series series,
                                      MonsterAnimationController& animationController);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;

    float ProjectileSpeed = 10;
    float AliveDistance = 100;

private:
    Vec2 _attackDirection;
    Series _series;
    int _currentFireCount = 0;
};

// Heals each ally in range once a period.
class HealAction final : public ActionBase {
public:
    HealAction(Monster& owner, Character* target, float healRange, float healPercent, float healDuration,
               float healPeriod, MonsterAnimationController& animationController);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage* stage) override;

private:
    Monster& _owner;
    float _healRange, _healPercent, _healPeriod;
    float _healEndAt = 0, _nextClearingAt = 0;
    std::unordered_set<const Character*> _healed;
};

}  // namespace Vexel
