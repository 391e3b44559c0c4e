// Lightning bolts on a fixed spot: the spot blinks, the bolt comes down and hits its circle at the bolt's hit frame,
// then it waits out the rest of the bolt. Some stun, one scatters a ring of sparks, one fires a ball onwards. A bolt
// strikes even when its owner has died in the meantime.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

class LightningBolt : public MovingMonsterBody {
public:
    static constexpr const char* ZeusLightningPath = "Stages/AreaEffects/ZeusLightning/Zeus_Lightning";

    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateBolt(AreaEffectType type);
    // Places it and sets its moments: the spot blinks after `delay`, the bolt falls when the blinking is over. The
    // bolt art is drawn for radius 1.5.
    void InitializeBolt(Stage& stage, const MonsterBodyParameters& body, float delay, float indicatorDuration,
                        bool scaleToRadius = true);
    // At the bolt's hit frame.
    virtual void Hit() = 0;

    Stage* _stage = nullptr;
    MonsterBodies::AnimatedPart _bolt;
    float _indicatorDuration = 0;
    float _indicatorAt = 0;
    float _animationPlayAt = 0;
    // Most bolts wait for the moment to have passed; the ball-firing one fires on it.
    bool _isOnTheMoment = false;
};

struct ZeusLightningParameters {
    Character* Owner = nullptr;
    // The side of a strike with no owner, and what made it when its maker had gone before it struck.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    Vec2 AttackPosition;
    float AttackRadius = 0;
    float Damage = 0;
    float Delay = 0;
    float IndicatorTime = 0;
    // 0 stuns nobody.
    float StunDuration = 0;
};

class ZeusLightningAreaEffectObject : public LightningBolt {
public:
    void AllocateSharedResources() { AllocateBolt(AreaEffectType::ZeusLightning); }
    void Initialize(Stage& stage, const ZeusLightningParameters& parameters);

private:
    void Hit() override;

    float _stunDuration = 0;
};

struct ThunderWarriorLightningParameters {
    Character* Owner = nullptr;
    Vec2 AttackPosition;
    float AttackRadius = 0;
    float Damage = 0;
    float IndicatorTime = 0;
    // Sparks sent out in a ring from the strike, the first straight up.
    int ProjectileAmount = 0;
    float ProjectileSpeed = 0;
    float ProjectileAcceleration = 0;
    float ProjectileAliveDistance = 0;
    float ProjectileKnobackPower = 0;
};

class VikingThunderWarriorLightningAreaEffectObject : public LightningBolt {
public:
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/LightningRadius0_4";
    static constexpr float ProjectileRadius = 0.4f;

    void AllocateSharedResources() { AllocateBolt(AreaEffectType::VikingThunderWarriorLightning); }
    void Initialize(Stage& stage, const ThunderWarriorLightningParameters& parameters);

private:
    void Hit() override;

    ThunderWarriorLightningParameters _use;
};

struct SusanooLightningParameters {
    Character* Owner = nullptr;
    float WaitTime = 0;
    float IndicatorTime = 0;
    Vec2 LightningPosition;
    float LightningRadius = 0;
    float Lightningdamage = 0;
    // A ball fired on from the strike that passes through everyone.
    Vec2 ProjectileDirection;
    float ProjectileSpeed = 0;
    float ProjectileRadius = 0;
    float ProjectileAliveDistance = 0;
    float ProjectileDamage = 0;
};

class SusanooLightningAreaEffect : public LightningBolt {
public:
    static constexpr const char* ProjectileBodyPath = "Stages/Projectiles/LightningBall2Radius1_0";

    void AllocateSharedResources() { AllocateBolt(AreaEffectType::SusanooLightning); }
    void Initialize(Stage& stage, const SusanooLightningParameters& parameters);

private:
    void Hit() override;

    SusanooLightningParameters _use;
};

ZeusLightningAreaEffectObject& CreateZeusLightningAreaEffectObject(Stage& stage,
                                                                   const ZeusLightningParameters& parameters);
VikingThunderWarriorLightningAreaEffectObject& CreateVikingThunderWarriorLightningAreaEffectObject(
    Stage& stage, const ThunderWarriorLightningParameters& parameters);
SusanooLightningAreaEffect& CreateSusanooLightningAreaEffectObject(Stage& stage,
                                                                   const SusanooLightningParameters& parameters);

}  // namespace Vexel
