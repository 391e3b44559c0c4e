// Effects bound to their hero that live until whoever made them ends them. The spin blade circles the hero at a radius
// that follows its range, strikes each enemy it passes once an attack period and sweeps away the enemy projectiles
// that allow it. The sphere of conquest circles at fixed radii with the damage of the hero's basic skill. The aura of
// conquest is a circle carried on the hero that takes a share of each enemy's own maximum hit points every period.
#pragma once

#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class IStageProjectile;
class PlayerCharacter;

struct SpinBladeSetup {
    float DamageRate = 0;
    float DefaultAttackRadius = 0;
    float DefaultKnockBackPower = 0;
    float AttackPeriod = 0;
    float DefaultAngleSpeedDegree = 0;
    float StartAngleDegree = 0;
    std::string HitSoundPrefabPath;
    bool IsTranscendent = false;
};

class SpinBladeObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/SpinBlade/GuardianSupportObject";
    static constexpr const char* NORMAL_SKELETON_PATH = "Stages/AreaEffects/SpinBlade/guadian_SkeletonData";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/SpinBlade/SpinBlade_S_Object";
    // At a range ratio of 1.
    static constexpr float ORBIT_RADIUS = 4.3f;
    // The drawing is this much larger than the hit circle.
    static constexpr float LOOK_PER_RADIUS = 1.4f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const SpinBladeSetup& setup);
    void SetDefaultAttackRadius(float defaultAttackRadius) { _use.DefaultAttackRadius = defaultAttackRadius; }
    void SetDefaultAngleSpeed(float defaultAngleSpeedDegree) { _use.DefaultAngleSpeedDegree = defaultAngleSpeedDegree; }

    bool IsAlive() const override { return true; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

    float CurrentAngleDegree() const { return _currentAngleDegree; }
    float HitRadius() const;

private:
    void PlaceAndScale(float deltaTime);

    Engine::Rig* _normalSkillImage = nullptr;
    Engine::Rig* _transcendSkillImage = nullptr;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    std::vector<IStageProjectile*> _projectilesToRemove;
    Handle<PlayerCharacter> _owner;
    SpinBladeSetup _use;
    float _currentAngleDegree = 0;
    float _lastClearedHittedCharactersAt = 0;
};

struct SphereOfConquestSetup {
    float DamageCoefficient = 0;
    float KnockBackPower = 0;
    float AttackPeriod = 0;
    float OrbitRadius = 0;
    float AttackRadius = 0;
    // Degrees a second; its sign is the way round.
    float AngleSpeed = 0;
    float StartingAngleDegree = 0;
};

class SphereOfConquestAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/ZodovevoOrbOfConquest/OrbOfConquest";
    static constexpr float BODY_PREFAB_SCALE_PER_RADIUS = 1;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const SphereOfConquestSetup& setup);
    void DisappearSelf() { _isAlive = false; }

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void PlaceOrbit(float deltaTime);
    float Damage() const;

    bool _isAlive = false;
    Node* _bodyImage = nullptr;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    Handle<PlayerCharacter> _owner;
    SphereOfConquestSetup _use;
    float _currentAngleDegree = 0;
    float _lastClearedHittedCharactersAt = 0;
};

class AuraOfConquestAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/ZodovevoConquestAura/ConquestAura";
    static constexpr float PREFAB_SCALE_PER_RADIUS = 0.25f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, float additionalDamagePerMaxHp, float hitPeriod, float knockbackPower,
                    float radius);
    void DisappearSelf() { _isAlive = false; }

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    bool _isAlive = false;
    Handle<PlayerCharacter> _owner;
    float _additionalDamagePerMaxHp = 0;
    float _hitPeriod = 0;
    float _knockbackPower = 0;
    float _radius = 0;
    float _nextHitAt = 0;
    Engine::Rig* _skeletonAnimation = nullptr;
    std::vector<Character*> _targets;
};

SpinBladeObject& CreateSpinBladeObject(Stage& stage, PlayerCharacter& owner, const SpinBladeSetup& setup);
SphereOfConquestAreaEffectObject& CreateSphereOfConquestAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                         const SphereOfConquestSetup& setup);
AuraOfConquestAreaEffectObject& CreateAuraOfConquestAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                     float additionalDamagePerMaxHp, float hitPeriod,
                                                                     float knockbackPower, float radius);

}  // namespace Vexel
