// The stage's pooled bullet. It flies straight, turns towards a point or weaves sideways, hits each character of the
// other side at most once, may split into a fan on its first character hit, runs a timeline of its own, fades over the
// last 0.2 s of its range and goes back to the pool of its body template.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/foundation/ObjectPool.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/SubActionManager.h"
#include "client/stage/objects/projectiles/ProjectileBody.h"
#include "client/stage/runtime/StageObjects.h"

namespace Engine {
class Collider;
}

namespace Vexel {

class ProjectileObject;
class ProjectilePool;

VEXEL_ENUM(ProjectileType, DummyBullet = 0, DummyProjectile, BasicProjectile, CurveProjectile, WaveProjectile);

// Whether the hit counts.
using OnHitCharacterHandler =
    std::function<bool(Stage& stage, Character& target, Vec2 hitPosition, ProjectileObject& attackerProjectile)>;
using OnHitItemObjectHandler =
    std::function<bool(Stage& stage, Engine::Collider& collidedCharacter, ProjectileObject& attackerProjectile)>;
// `isHit` is true when it ended with range left, its hit chances spent.
using OnFinishedHandler = std::function<void(Stage& stage, ProjectileObject& finishedProjectile, bool isHit)>;

// One use of a projectile. Without handlers it hits characters and breaks boxes itself.
struct ProjectileSetup {
    AllianceType Alliance = AllianceType::Monsters;
    Character* Owner = nullptr;
    // What fired it, when it is fired with no owner, such as by the riders of a boss who has gone.
    std::optional<Shared::CharacterType> MadeBy;
    float BaseDamage = 0;
    float KnockBackPower = 0;
    Vec2 Direction{1, 0};
    float Speed = 0;
    float Acceleration = 0;
    float CollidingRadius = 0.1f;
    float BodyResourceSizeRate = 1;
    float AliveDistance = 0;
    int HitChances = 1;
    // Pieces made on the first counted character hit; 0 makes none.
    int SplitCount = 0;
    bool IsRemovableBySpinBladeObject = true;
    OnHitCharacterHandler OnHitCharacter;
    OnHitItemObjectHandler OnHitStageObject;
    OnFinishedHandler OnFinished;
    std::string HitSoundPrefabPath;
};

struct WaveSetup {
    // Forward distance of one whole wave.
    float WaveFrequency = 1;
    float WaveAmplitude = 0;
};

struct CurveSetup {
    Vec2 TargetPosition;
    // Degrees a second, and their growth a second.
    float RotateSpeed = 0;
    float RotateAcceleration = 0;
};

struct ProjectileSubActionParameters {
    Stage* TheStage = nullptr;
    float DeltaTime = 0;
};

class ProjectileObject final : public PooledComponent<std::string>,
                               public IStageProjectile,
                               public MakerMemory,
                               public SubActionTimeline<ProjectileSubActionParameters> {
public:
    static constexpr float FadeDuration = 0.2f;

    // Once per pooled object: the body template is made a child and wrapped.
    void AllocateSharedResources(const std::string& bodyProjectileResourcePath, ProjectilePool& pool);

    void InitializeProjectile(const ProjectileSetup& setup);
    void InitializeWaveProjectile(const ProjectileSetup& setup, const WaveSetup& wave);
    // Flies along the setup's direction and turns towards the target; once the turn would overshoot it flies
    // straight on the target's line.
    void InitializeCurveProjectile(const ProjectileSetup& setup, const CurveSetup& curve);
    // Once the turn still to make is under the angle, speed and acceleration change to these.
    void CurvedAddPhase(float conditionLessAngle, float speed, float acceleration);

    // IStageProjectile
    AllianceType Alliance() const override { return _use.Alliance; }
    Vec2 Position() const override;
    float CollidingRadius() const override { return _use.CollidingRadius; }
    bool IsAlive() const override { return _use.LeftAliveDistance > 0 && _use.LeftHitChances > 0; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void CallFinishedHander(Stage& stage) override;
    void ReserveToRemove() override { _use.IsReserveToRemove = true; }
    Node& SceneObject() const override { return GetNode(); }
    void PutBackToPool() override;

    // IPoolible
    std::string PoolKey() const override { return _bodyProjectileResourcePath; }
    void PuttingBackToPool() override;

    // The default handlers.
    bool TryHitCharacter(Stage& stage, Character& target, Vec2 hitPosition, ProjectileObject& attackerProjectile);
    bool TryHitObject(Stage& stage, Engine::Collider& collider, ProjectileObject& attackerProjectile);
    // Ends it this frame; custom handlers use it to stop at the first hit.
    void ForceRemoveAllHitChances(Stage& /*stage*/) { _use.LeftHitChances = 0; }
    void SetImageRight(Vec2 right) { _projectileBody->SetImageRight(right); }
    // The body's alpha for this flight, which the fade at the end of its range starts from.
    void FadeBodyTo(float alpha);

    // Null once the shooter has left the stage.
    Character* Owner() const { return _use.Owner.Get(); }
    bool IsReserveToRemove() const { return _use.IsReserveToRemove; }
    ProjectileBodyBase& ProjectileBody() const { return *_projectileBody; }
    Vec2 Direction() const { return _use.Direction; }
    float Speed() const { return _use.Speed; }
    float LeftAliveDistance() const { return _use.LeftAliveDistance; }
    int LeftHitChances() const { return _use.LeftHitChances; }
    bool IsRemovableBySpinBladeObject() const { return _use.IsRemovableBySpinBladeObject; }
    const std::string& BodyProjectileResourcePath() const { return _bodyProjectileResourcePath; }

private:
    struct CurvePhase {
        float Speed = 0;
        float Acceleration = 0;
        float ConditionLessAngle = 0;
    };

    // Everything one use sets; assigned afresh by every initialiser.
    struct Use {
        CharacterHandle Owner;
        float BodyAlpha = 1;
        bool IsReserveToRemove = false;
        AllianceType Alliance = AllianceType::Monsters;
        float BaseDamage = 0;
        float KnockBackPower = 0;
        Vec2 Direction{1, 0};
        float Speed = 0;
        float Acceleration = 0;
        float CollidingRadius = 0;
        float LeftAliveDistance = 0;
        float AliveDistance = 0;
        int LeftHitChances = 0;
        int SplitCount = 0;
        std::unordered_set<Handle<Character>> HittedCharacters;
        std::vector<Handle<Engine::Collider>> HittedColliders;
        OnHitCharacterHandler OnHitCharacter;
        OnHitItemObjectHandler OnHitStageObject;
        OnFinishedHandler OnFinished;
        bool IsRemovableBySpinBladeObject = true;
        ProjectileType Type = ProjectileType::BasicProjectile;
        std::string HitSoundPrefabPath;
        float WaveFrequency = 1;
        float WaveAmplitude = 0;
        Vec2 NextDirection;
        Vec2 TargetPosition;
        float RotateSpeed = 0;
        float RotateAcceleration = 0;
        std::deque<CurvePhase> CurvePhases;
    };

    struct Move {
        Vec2 Vector;
        float Distance = 0;
    };

    Move StraightMove(float deltaTime);
    Move WaveMove(float deltaTime);
    Move CurveMove(float deltaTime);
    bool HandleCollisions(Stage& stage, float moveDistance);
    // Whether the collider counted; `split` is set when the hit split the projectile.
    bool TryCollider(Stage& stage, Engine::Collider& collider, std::optional<Vec2> rayPoint, bool& split);
    void Split(Stage& stage, Vec2 hitPosition);
    void Fade();

    Use _use;
    std::string _bodyProjectileResourcePath;
    std::unique_ptr<ProjectileBodyBase> _projectileBody;
    ProjectilePool* _pool = nullptr;
};

}  // namespace Vexel
