// Fields that bosses lay on the ground: after a delay the spot blinks, then a sand whirl or a magic circle fades in
// and hurts everyone inside once an attack period, slowing them if asked, until it fades out. And the stone that
// lays two rows of sand beside its path as it flies.
#pragma once

#include <optional>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "shared/types/CharacterType.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct GroundFieldParameters {
    Character* Owner = nullptr;
    // The side of a field with no owner, and what made it when its maker had gone before it was laid.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    // The sand of Ra or Corvain, or Freya's magic circle.
    AreaEffectType Type = AreaEffectType::RaAreaEffectObject;
    float Delay = 0;
    float IndicatorDuration = 0;
    float Damage = 0;
    float AttackPeriod = 0;
    float LifeTime = 0;
    float ObjectRadius = 0;
    Vec2 Position;
    // A share of the move speed taken away; 0 slows nobody.
    float SlowMoveSpeedRate = 0;
};

class SkeletalBodyAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* SLOW_STATUS_EFFECT_KEY = "SkeletalBodyAreaEffectSlow";
    static constexpr const char* SandFieldPath = "Stages/AreaEffects/BossRa_field";
    static constexpr const char* MagicCirclePath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/FreyaMagicCircle";
    static constexpr float FadeSequenceDuration = 0.5f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(const GroundFieldParameters& parameters);
    bool IsAlive() const override { return Now() <= _harmsUntil; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void UpdateAttacked(Stage& stage, float now);
    void UpdateSlow(Stage& stage, float now);
    void SetAlpha(float alpha);

    Engine::Rig* _skeleton = nullptr;
    CombatSystem::CharacterSet _slowedCharacters;
    float _slowMoveSpeedRate = 0;
    float _indicatorDuration = 0;
    float _indicatorAt = 0;
    float _canHitAt = 0;
    float _fadeOutAt = 0;
    float _fadeInFrom = MonsterBodies::Disarmed;
    float _fadeOutFrom = MonsterBodies::Disarmed;
    float _harmsUntil = 0;
    bool _isCanHit = false;
};

struct SandMakerParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    // Of unit length.
    Vec2 Direction{1, 0};
    float ProjectileDamage = 0;
    float AreaEffectDamage = 0;
};

// Qollan's stone: flies straight 50 units, hits each hero it passes once, and every half second lays a sand field
// 3 units to either side of its path.
class QollanSandMakeObject : public MovingMonsterBody {
public:
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/Stone_Radius1";
    static constexpr float ProjectileSpeed = 15;
    static constexpr float ProjectileRadius = 0.5f;
    static constexpr float ProjectileAliveDistance = 50;
    static constexpr float AreaEffectMakeDleay = 0.5f;
    static constexpr float AreaEffectRadius = 2;
    static constexpr float IndicatorDuration = 1.5f;
    static constexpr float AreaEffectAttackPeriod = 0.25f;
    static constexpr float AreaEffectLifeTime = 5;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::QollanSandMakeObject, ProjectileBodyPath);
    }
    void Initialize(const SandMakerParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void CreateAreaEffect(Stage& stage, Vec2 position);

    Vec2 _direction;
    float _areaEffectDamage = 0;
    float _areaEffectCreateAt = 0;
};

// The field of the kind in the parameters.
SkeletalBodyAreaEffectObject& CreateSkeletalBodyAreaEffectObject(Stage& stage, const GroundFieldParameters& parameters);
SkeletalBodyAreaEffectObject& CreateSandAreaEffectObject(Stage& stage, GroundFieldParameters parameters);
SkeletalBodyAreaEffectObject& CreateFreyaMagicCircleAreaEffectObject(Stage& stage, GroundFieldParameters parameters);
SkeletalBodyAreaEffectObject& CreateCorvainSandAreaEffect(Stage& stage, GroundFieldParameters parameters);
QollanSandMakeObject& CreateQollanSandMakeObject(Stage& stage, const SandMakerParameters& parameters);

}  // namespace Vexel
