// Boss barrages that cover the arena with warned strikes at random spots, a batch every interval for as long as the
// boss lives: missiles that dive in from the upper left, and stunning lightning bolts one after the other. What a
// spawner has created finishes on its own when the boss dies.
#pragma once

#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {

struct CarpetBombingParameters {
    Character* Owner = nullptr;
    int MissileAmountAtOnce = 0;
    float MissileDropDuration = 0;
    float AttackRadius = 0;
    float Damage = 0;
    float IndicatorDuration = 0;
    // The first batch comes one interval after the start.
    float AttackInterval = 0;
    Rect AttackArea;
};

class CarpetBombingAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::CarpetBombingAreaEffectObject);
    }
    void Initialize(const CarpetBombingParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    CarpetBombingParameters _use;
    float _dropMissilesAt = 0;
};

struct CarpetBombingMissileParameters {
    Character* Owner = nullptr;
    Vec2 TargetPosition;
    float IndicatorTime = 0;
    float DropTime = 0;
    float AttackRadius = 0;
    float Damage = 0;
};

// Waits out its warning, then dives 10 units along the diagonal onto its spot and explodes there.
class CarpetBombingMissileAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* MissilePath = "Stages/Projectiles/MissileRadius0_25";
    static constexpr const char* ExplosionPath = "Stages/ETCEffects/missile_boom";
    static constexpr float MissileDropRotation = -45;
    static constexpr Vec2 MissileDropDirection{0.70710677f, -0.70710677f};
    static constexpr float MissileDropDistance = 10;

    void AllocateSharedResources();
    void Initialize(Stage& stage, const CarpetBombingMissileParameters& parameters);
    bool IsAlive() const override { return Now() <= _hitAt + _explosion.Length(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    MonsterBodies::AnimatedPart _explosion;
    float _fireAt = 0;
    float _dropAt = 0;
    float _hitAt = 0;
    float _dropSpeed = 0;
    bool _isHit = false;
};

struct LightningStormParameters {
    Character* Owner = nullptr;
    int LightningAmountAtOnce = 0;
    float IndicatorDuration = 0;
    float AttackRadius = 0;
    float Damage = 0;
    float StunDuration = 0;
    // Between batches; the first comes one interval after the start.
    float LightningStormInterval = 0;
    // Between the bolts of one batch.
    float LightningStrikeInterval = 0;
    Rect AttackArea;
};

class LightningStormAreaEffectObject : public MovingMonsterBody {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::LightningStormAreaEffectObject);
    }
    void Initialize(const LightningStormParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    LightningStormParameters _use;
    float _strikeAt = 0;
};

struct StunningLightningParameters {
    Character* Owner = nullptr;
    Vec2 AttackPosition;
    float AttackRadius = 0;
    float Damage = 0;
    // Before the spot blinks.
    float Delay = 0;
    float IndicatorDuration = 0;
    float StunDuration = 0;
};

// A bolt that comes down after its warning and hurts and stuns everyone in its circle at the bolt's hit frame.
class StunningLightningAreaEffectObject : public LightningBolt {
public:
    void AllocateSharedResources() { AllocateBolt(AreaEffectType::EraMixSusanooHardLightningAreaEffectObject); }
    void Initialize(Stage& stage, const StunningLightningParameters& parameters);

private:
    void Hit() override;

    float _stunDuration = 0;
};

CarpetBombingAreaEffectObject& CreateCarpetBombingAreaEffect(Stage& stage, const CarpetBombingParameters& parameters);
CarpetBombingMissileAreaEffectObject& CreateCarpetBombingMissileAreaEffect(
    Stage& stage, const CarpetBombingMissileParameters& parameters);
LightningStormAreaEffectObject& CreateLightningStormAreaEffect(Stage& stage,
                                                               const LightningStormParameters& parameters);
StunningLightningAreaEffectObject& CreateStunningLightningAreaEffectObject(
    Stage& stage, const StunningLightningParameters& parameters);

}  // namespace Vexel
