// The energy-orb skill's bodies. An orb flies a ballistic arc, hurts the enemies it touches (each again once a second)
// and is spent after its hit chances or at the end of its lifetime. The turning blade flies out braking to a halt,
// turns back towards a point ahead of its walking hero, speeds up and is sucked into the hero when it comes close;
// only a blade that comes home reports it.
#pragma once

#include <functional>
#include <string>

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

class PlayerCharacter;

struct EnergyOrbToss {
    Vec2 FirePosition;
    float XVelocity = 0;
    float YVelocity = 0;
    float YAcceleration = 0;
    int HitChance = 0;
    float Radius = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float LifeTime = 0;
    std::string HitSoundPath;
};

class EnergyOrbObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/EnergyOrb/EnergyOrb";
    static constexpr float HITTED_CHARACTERS_CLEAR_PERIOD = 1;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const EnergyOrbToss& toss);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    int HitChance() const { return _hitChance; }

private:
    Handle<PlayerCharacter> _owner;
    EnergyOrbToss _use;
    float _createdAt = 0;
    float _yVelocity = 0;
    int _hitChance = 0;
    float _clearHittedCharactersAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
};

struct TurningBladeThrow {
    Vec2 FirePosition;
    Vec2 FireDirection;
    float InitialSpeed = 0;
    float Acceleration = 0;
    float LifeTime = 0;
    float Radius = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    std::string HitSoundPrefabPath;
    // May be empty.
    std::function<void()> OnRetrieve;
};

class TurningBladeObject final : public SmartAreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/EnergyOrb/TurningBlade";
    static constexpr float RETRIEVE_ARC_RADIUS = 3.5f;
    static constexpr float RETRIEVE_ARC_ANGLE = 15;
    static constexpr float RETRIEVE_ADDITIVE_RANGE = 1.5f;
    static constexpr float CLEAR_HITTED_CHARACTERS_PERIOD = 0.33f;
    static constexpr float SUCK_IN_DURATION = 0.25f;
    static constexpr float SUCK_IN_MIN_SCALE_RATIO = 0.2f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const TurningBladeThrow& blade);

    void Begin(Stage& stage, float now) override;
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Turn(Stage& stage);
    void SpeedUpAndWatchForHome(float deltaTime);

    Handle<PlayerCharacter> _owner;
    TurningBladeThrow _use;
    Vec2 _movingDirection;
    float _movingSpeed = 0;
    bool _isAlive = false;
    bool _isSuckingIn = false;
    float _suckInElapsed = 0;
    Vec2 _suckInStartPos;
    float _suckInStartScale = 1;
    CombatSystem::CharacterSet _hittedCharacters;
};

EnergyOrbObject& CreateEnergyOrbObject(Stage& stage, PlayerCharacter& owner, const EnergyOrbToss& toss);
TurningBladeObject& CreateTurningBladeObject(Stage& stage, PlayerCharacter& owner, const TurningBladeThrow& blade);

}  // namespace Vexel
