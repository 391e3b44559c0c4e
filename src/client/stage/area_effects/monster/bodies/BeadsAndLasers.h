// Bead and beam attacks of bosses. Susanoo's bead hops onto a spot, pulses and turns into a bolt; spinning beads
// spiral out around a point and hit what they touch every half second. Lasers sweep a straight beam from their
// anchor through an angle and hit everyone inside it once a tick; Qiuran's shoots out in three links and Minglu's
// unfurls as a banner before they sweep, and both pull back as they fade.
#pragma once

#include <array>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

struct SusanooBeadParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 EndPosition;
    float WaitTime = 0;
    float AttackRadius = 0;
    float Damage = 0;
};

class SusanooBeadObject : public MovingMonsterBody {
public:
    static constexpr const char* BeadPath = "Stages/Projectiles/Susanoo_w";
    static constexpr const char* LightningPath = "Stages/AreaEffects/ZeusLightning/Zeus_Lightning";
    static constexpr float BeadRadius = 0.55f;
    static constexpr float JumpPower = 5;
    static constexpr float JumpDuration = 0.3f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, const SusanooBeadParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Pulse(float now) const;

    Stage* _stage = nullptr;
    MonsterBodies::AnimatedPart _lightning;
    SusanooBeadParameters _use;
    float _lightningAt = 0;
};

// The outward spiral of a spinning bead: radius and angle grow at speeds that grow at constant rates.
struct BeadSpiral {
    Vec2 Direction{1, 0};
    float StartAngle = 0;
    float StartRadius = 0;
    float RadiusUpSpeed = 0;
    float AngleUpSpeed = 0;
    float RadiusUpAccelration = 0;
    float AngleUpAccelration = 0;
    float MaxRadius = 0;
};

class SpinningBead : public MovingMonsterBody {
public:
    static constexpr float HittedCharacterClearPeriod = 0.5f;

protected:
    void StartSpiral(Vec2 center, const BeadSpiral& spiral);
    // One step out; false once it has reached its widest, where it stays.
    bool StepSpiral(float deltaTime);
    void SpinHit(Stage& stage);

    Vec2 _center;
    BeadSpiral _spiral;
    float _currentRadius = 0;
    float _currentAngle = 0;
};

struct SusanooSpinBeadParameters {
    Character* Owner = nullptr;
    float FadeInDuration = 0;
    float WaitDuration = 0;
    float FadeOutDuration = 0;
    float Damage = 0;
    Vec2 Center;
    BeadSpiral Spiral;
    float AttackRadius = 0;
};

// Fades in and waits harmless, spirals out hitting, and fades out at its widest.
class SusanooSpinBead : public SpinningBead {
public:
    static constexpr const char* BodyPath = "Stages/Projectiles/Susanoo_w";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::SusanooSpinBead, BodyPath);
    }
    void Initialize(const SusanooSpinBeadParameters& parameters);
    bool IsAlive() const override { return !_isHitEnd; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void SetAlpha(float alpha) const;

    SusanooSpinBeadParameters _use;
    float _spinAt = 0;
    float _fadeOutFrom = MonsterBodies::Disarmed;
    bool _isHitEnd = false;
};

struct JouzenSpinBeadsParameters {
    Character* Owner = nullptr;
    float Damage = 0;
    Vec2 StartPosition;
    BeadSpiral Spiral;
    float AttackRadius = 0;
};

// Spirals out from its first frame and fades out over 0.3 s at its widest.
class JouzenSpinBeads : public SpinningBead {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/SpinBeads";
    static constexpr float DisappearTime = 0.3f;

    void AllocateSharedResources();
    void Initialize(const JouzenSpinBeadsParameters& parameters);
    bool IsAlive() const override { return !_isHitEnd || Now() < _hitEndAt + DisappearTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Engine::Rig* _skeleton = nullptr;
    bool _isHitEnd = false;
    float _hitEndAt = 0;
};

struct LaserParameters {
    Character* Owner = nullptr;
    float Damage = 0;
    float AttackTickInterval = 0;
    float Distance = 0;
    float Thickness = 0;
    Vec2 StartDirection{1, 0};
    // Degrees swept over the attack duration.
    float Angle = 0;
    float AttackDuration = 0;
    // Clockwise rather than counter-clockwise.
    bool IsRightRotate = false;
    bool IsBodyEnable = true;
    // 0 narrows nobody's sight.
    float VisionRadius = 0;
    float VisionRestrictionDuration = 0;
};

// The caller places its anchor; the beam hits a rectangle half as thick as it is drawn.
class LaserAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view prefabPath) {
        MovingMonsterBody::AllocateSharedResources(areaEffectType, prefabPath);
    }
    void Initialize(const LaserParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    LaserParameters _use;
    float _angle = 0;
    float _accumulatedTime = 0;
    float _nextHittedClearAt = 0;
    bool _isAlive = false;
};

struct BossBeamParameters {
    Character* Owner = nullptr;
    float Damage = 0;
    float AttackTickInterval = 0;
    Vec2 StartPosition;
    Vec2 StartDirection{1, 0};
    float Angle = 0;
    float AttackDuration = 0;
    float CreateDuration = 0;
    float WaitDuration = 0;
    float EndDuration = 0;
};

// Grows and waits harmless, sweeps hitting, then hits at its last angle while it pulls back and fades.
class BossBeam : public MovingMonsterBody {
public:
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    void InitializeBeam(const BossBeamParameters& parameters, float distance);
    // How far grown at the share of its creation, and how far pulled back and faded at the share of its end.
    virtual void Grow(float share) = 0;
    virtual void PullBack(float share) = 0;

    BossBeamParameters _use;

private:
    float _distance = 0;
    float _accumulatedTime = 0;
    float _nextHittedClearAt = 0;
    float _rotateAt = 0;
    float _endFrom = MonsterBodies::Disarmed;
    bool _isAlive = false;
};

class QiuranLaserAreaEffectObject : public BossBeam {
public:
    static constexpr const char* SegmentPath = "Stages/AreaEffects/QiuranLaser";
    static constexpr float SegmentReach = 7;

    void AllocateSharedResources();
    void Initialize(const BossBeamParameters& parameters) { InitializeBeam(parameters, 25); }
    void PuttingBackToPool() override;

private:
    void Grow(float share) override;
    void PullBack(float share) override;
    void SetAlpha(float alpha) const;

    std::array<Node*, 3> _bodies{};
};

class MingluLaserAreaEffectObject : public BossBeam {
public:
    static constexpr const char* BannerPath = "Stages/AreaEffects/Minglu_flag";
    static constexpr Vec2 FoldedSize{13, 5.652149f};
    static constexpr Vec2 StretchedSize{30, 5.652149f};

    void AllocateSharedResources();
    void Initialize(const BossBeamParameters& parameters) { InitializeBeam(parameters, 24); }
    void PuttingBackToPool() override;

private:
    void Grow(float share) override;
    void PullBack(float share) override;

    Engine::SpriteRenderer* _banner = nullptr;
};

SusanooBeadObject& CreateSusanooBead(Stage& stage, const SusanooBeadParameters& parameters);
SusanooSpinBead& CreateSusanooSpinBead(Stage& stage, const SusanooSpinBeadParameters& parameters);
JouzenSpinBeads& CreateJouzenSpinBeads(Stage& stage, const JouzenSpinBeadsParameters& parameters);
LaserAreaEffectObject& CreateLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters);
LaserAreaEffectObject& CreateXxperManLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters);
LaserAreaEffectObject& CreateSolderManLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters);
QiuranLaserAreaEffectObject& CreateQiuranLaserAreaEffectObject(Stage& stage, const BossBeamParameters& parameters);
MingluLaserAreaEffectObject& CreateMingluLaserAreaEffectObject(Stage& stage, const BossBeamParameters& parameters);

}  // namespace Vexel
