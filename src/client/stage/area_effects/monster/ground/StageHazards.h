// Hazards that belong to nobody: the stage's timed events drop them near the hero, and one boss uses the sand. Each
// is given a side and acts on that side's enemies: a meteor that dives in and burns, a stunning bolt, and fields of
// sand (pulling in) and ice that slow whoever stands in them. And the kraken's ink ball, which falls onto a spot and
// may narrow the sight of those it splashes.
#pragma once

#include "base/Color.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct KrakenInkBallParameters {
    Character* Owner = nullptr;
    Vec2 Position;
    float DropTime = 0;
    float Damage = 0;
    float Radius = 0;
    // 0 narrows nobody's sight.
    float VisionRadius = 0;
    float VisionRestrictionDuration = 0;
};

class KrakenInkBallAreaEffect : public MovingMonsterBody {
public:
    static constexpr const char* InkBallPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/KrakenInkBall";
    static constexpr const char* ExplosionPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/KrakenInkBallExplosion";
    static constexpr float RadiusToScale = 0.4f;
    static constexpr float DropHeight = 30;

    void AllocateSharedResources();
    void Initialize(const KrakenInkBallParameters& parameters);
    bool IsAlive() const override { return Now() <= _hitAt + _explosion.Length(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    MonsterBodies::AnimatedPart _explosion;
    KrakenInkBallParameters _use;
    float _hitAt = 0;
    bool _isArrived = false;
};

struct StageMeteorParameters {
    AllianceType Alliance = AllianceType::Monsters;
    float IndicatorDuration = 0;
    Vec2 DropPosition;
    float AttackDamage = 0;
    float AttackRadius = 0;
    float BurnDamage = 0;
    float BurnDuration = 0;
};

// Warns, then dives 30 units along the diagonal in a second and bursts, hurting and burning everyone in its circle.
class StageMeteorAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* NORMAL_BOOM_EFFECT_PATH = "Stages/SkillEffects/fx_meteoExplosion";
    // The hero's meteor burst, dyed a hostile lava.
    static constexpr Color BOOM_TINT = Color::FromHex(0xff5a1f);
    static constexpr const char* NORMAL_SKELETON_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_StageMeteorAreaEffectObject";
    static constexpr float METEOR_DROP_ROTATION = 45;
    static constexpr Vec2 METEOR_DROP_DIRECTION{0.70710677f, -0.70710677f};
    static constexpr float METEOR_DROP_SPEED = 30;
    static constexpr float METEOR_DROP_TIME = 1;

    void AllocateSharedResources();
    void Initialize(Stage& stage, const StageMeteorParameters& parameters);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Boom(Stage& stage);

    Engine::Rig* _rig = nullptr;
    StageMeteorParameters _use;
    float _dropAt = 0;
    bool _isDropping = false;
    bool _hasBoomed = false;
};

struct StageLightningParameters {
    AllianceType Alliance = AllianceType::Monsters;
    float IndicatorDuration = 0;
    Vec2 AttackPosition;
    float AttackRadius = 0;
    float Damage = 0;
    float StunDuration = 0;
};

class StageLightningAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* ZeusLightningPath = "Stages/AreaEffects/ZeusLightning/Zeus_Lightning";

    void AllocateSharedResources();
    void Initialize(Stage& stage, const StageLightningParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Hit();

    Stage* _stage = nullptr;
    MonsterBodies::AnimatedPart _bolt;
    StageLightningParameters _use;
    float _animationPlayAt = 0;
};

struct AmbientFieldParameters {
    AllianceType Alliance = AllianceType::Monsters;
    float IndicatorDuration = 0;
    Vec2 Position;
    float ObjectRadius = 0;
    float ObjectDuration = 0;
    // The ice's own; the sand always halves for a quarter second.
    float SlowRate = 0.5f;
    float SlowDuration = 0.25f;
};

// A field that warns, then fades in and slows everyone inside, renewed each quarter second, and fades out over its
// last half second. Fields share one slow, so standing in two is slowed once.
class AmbientField : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/BossRa_field";
    static constexpr const char* SlowKey = "AmbientSlow";
    static constexpr float TickSlowPeriod = 0.25f;
    static constexpr float FadeSequenceDuration = 0.5f;

    void Initialize(Stage& stage, const AmbientFieldParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime + _use.IndicatorDuration; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateField(AreaEffectType type, Color tint);
    // The sand draws those inside toward its centre.
    virtual void Pull(Character& /*character*/, float /*deltaTime*/) {}

private:
    void UpdateAttacked(Stage& stage, float now, float deltaTime);
    void SetAlpha(float alpha) const;

    Engine::Rig* _skeleton = nullptr;
    AmbientFieldParameters _use;
    float _canSlowAt = 0;
    float _fadeInFrom = MonsterBodies::Disarmed;
    float _fadeOutFrom = MonsterBodies::Disarmed;
    bool _isActive = false;
};

class StageSandAreaEffectObject : public AmbientField {
public:
    static constexpr float SlowRate = 0.5f;
    static constexpr float SlowDuration = 0.25f;
    static constexpr float PullSpeed = 5;

    void AllocateSharedResources() { AllocateField(AreaEffectType::StageSandAreaEffectObject, Color::White); }

private:
    void Pull(Character& character, float deltaTime) override;
};

class StageIceAreaEffectObject : public AmbientField {
public:
    void AllocateSharedResources() { AllocateField(AreaEffectType::StageIceAreaEffectObject, {0.3f, 0.3f, 1, 1}); }
};

KrakenInkBallAreaEffect& CreateKrakenInkBallAreaEffectObject(Stage& stage, const KrakenInkBallParameters& parameters);
StageMeteorAreaEffectObject& CreateStageMeteorAreaEffectObject(Stage& stage, const StageMeteorParameters& parameters);
StageLightningAreaEffectObject& CreateStageLightningAreaEffectObject(Stage& stage,
                                                                     const StageLightningParameters& parameters);
// The sand pulls and halves the speed for a quarter second, whatever rate and time the parameters name.
StageSandAreaEffectObject& CreateStageSandAreaEffectObject(Stage& stage, AmbientFieldParameters parameters);
StageIceAreaEffectObject& CreateStageIceAreaEffectObject(Stage& stage, const AmbientFieldParameters& parameters);

}  // namespace Vexel
