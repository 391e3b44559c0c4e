// Strikes that arrive from elsewhere onto a marked spot: a bomb lobbed onto it, a stick of dynamite or a rock that
// falls from above the view. Each hits once, where it lands, and stays until its impact has played.
#pragma once

#include <optional>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

struct ExplosiveBombParameters {
    Character* Owner = nullptr;
    // The dynamite or the pepper bomb.
    AreaEffectType Type = AreaEffectType::DynamiteAreaEffectObject;
    Vec2 StartPosition;
    Vec2 EndPosition;
    // From the throw to the blast; the landing spot blinks all that time.
    float WaitTime = 0;
    float AttackRadius = 0;
    float Damage = 0;
};

// Jumps onto its mark in 0.3 s and blows up when its wait is over, wherever it is by then.
class ExplosiveAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* ExplosionPath = "Stages/ETCEffects/missile_boom";
    static constexpr float JumpHeight = 5;
    static constexpr float JumpDuration = 0.3f;

    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath);
    void Initialize(Stage& stage, const ExplosiveBombParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    MonsterBodies::AnimatedPart _explosion;
    Vec2 _from;
    Vec2 _to;
    float _attackRadius = 0;
    float _explosionAt = 0;
};

struct FallingStrikeParameters {
    Character* Owner = nullptr;
    // The side of a strike with no owner, such as one a fallen boss's shot still brings down, and what made it.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    Vec2 Position;
    // Before the spot blinks; the dynamite has none.
    float Delay = 0;
    // The blinking before the fall.
    float IndicatorTime = 0;
    // The fall itself, during which the spot still blinks.
    float DropTime = 0;
    float Damage = 0;
    float Radius = 0;
};

// Falls 30 units onto its spot, fading in on the way, and hits the circle as it lands.
class FallingStrike : public MovingMonsterBody {
public:
    static constexpr Vec2 Offset{-0.67f, 2.1f};
    static constexpr float DropHeight = 30;

    bool IsAlive() const override { return Now() <= _arrivedTimeAt + _impact.Length(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateParts(AreaEffectType type, std::string_view spritePath, std::string_view impactPath);
    void InitializeFall(const FallingStrikeParameters& parameters);

    float _indicatorAt = MonsterBodies::Disarmed;
    float _indicatorDuration = 0;

private:
    void Drop(float now);

    MonsterBodies::AnimatedPart _impact;
    float _fallFrom = 0;
    float _dropTime = 0;
    float _arrivedTimeAt = 0;
    bool _isHit = false;
};

// The bomb master's dynamite: its spot blinks from the moment it is dropped.
class FallingDynamiteAreaEffectObject : public FallingStrike {
public:
    static constexpr const char* DynamitePath = "Stages/AreaEffects/Dynamite_0";

    void AllocateSharedResources() { AllocateParts(AreaEffectType::FallingDynamite, DynamitePath, DynamitePath); }
    void Initialize(Stage& stage, const FallingStrikeParameters& parameters);
};

// A rock whose spot starts to blink after its delay.
class FallingRockAreaEffectObject : public FallingStrike {
public:
    static constexpr const char* StonePath = "Stages/AreaEffects/FallingRock/Stone";
    static constexpr const char* StoneDropPath = "Stages/AreaEffects/FallingRock/StoneDrop";

    void AllocateSharedResources() { AllocateParts(AreaEffectType::FallingRock, StonePath, StoneDropPath); }
    void Initialize(const FallingStrikeParameters& parameters);
};

struct IceFallingRockParameters {
    Character* Owner = nullptr;
    Vec2 Position;
    float DropTime = 0;
    float Damage = 0;
    float Radius = 0;
};

ExplosiveAreaEffectObject& CreateExplosiveAreaEffectObject(Stage& stage, const ExplosiveBombParameters& parameters);
FallingDynamiteAreaEffectObject& CreateFallingDynamiteAreaEffect(Stage& stage,
                                                                 const FallingStrikeParameters& parameters);
FallingRockAreaEffectObject& CreateFallingRockAreaEffect(Stage& stage, const FallingStrikeParameters& parameters);
// The short form: no delay and no blinking before the fall, so the spot blinks for the fall alone.
FallingRockAreaEffectObject& CreateIceFallingRockAreaEffect(Stage& stage, const IceFallingRockParameters& parameters);

}  // namespace Vexel
