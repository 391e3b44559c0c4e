// An electric fence: three pillars set at random round a centre, each in its own third of the circle. Once they have
// appeared, lightning links each to the next in a closed triangle, and for the fence's lifetime every enemy touching a
// line is hit each damage period, a boss with an extra hit; then the pillars end and the fence goes.
#pragma once

#include <array>
#include <limits>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"

namespace Engine {
class Rig;
class RigBone;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

struct ElectricFenceSetup {
    Vec2 CenterPosition;
    float PillarMinCreateDistance = 0;
    float PillarMaxCreateDistance = 0;
    float PillarCreateAngleSpreadRatio = 0;
    float LifeTime = 0;
    float TickDamage = 0;
    float AdditionalDamageCoefficientForBoss = 0;
    float DamagePeriod = 0;
};

class ElectricFenceAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* PILLAR_TEMPLATE_PATH = "Stages/AreaEffects/ElectricFence/ElectricFence";
    static constexpr const char* LINE_TEMPLATE_PATH = "Stages/AreaEffects/ElectricFence/ElectricFenceLine";
    static constexpr const char* PILLAR_END_BONE_NAME = "spark2";
    static constexpr const char* PILLAR_START_BONE_NAME = "spark";
    static constexpr const char* PILLAR_APPEAR_ANIMATION_NAME = "appear";
    static constexpr const char* PILLAR_ATTACK_ANIMATION_NAME = "idle";
    static constexpr const char* PILLAR_END_ANIMATION_NAME = "end";
    static constexpr int PILLAR_AMOUNT = 3;
    static constexpr float LINE_THICKNESS = 0.3f;
    // Where the lightning is drawn above the pillars' feet, in their scale.
    static constexpr float LINE_RAISE = 3.4f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, PlayerCharacter& owner, const ElectricFenceSetup& setup);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

    Vec2 PillarPosition(int i) const;

private:
    void PlacePillar(Stage& stage);
    void ConnectLineAndSetTargetArea();
    void HitOnTargetArea(Stage& stage);

    std::array<Engine::Rig*, PILLAR_AMOUNT> _pillars{};
    std::array<Node*, PILLAR_AMOUNT> _lines{};
    std::array<SquareTargetArea, PILLAR_AMOUNT> _targetAreas{};
    CombatSystem::CharacterSet _hittedCharacters;
    float _appearAnimationDuration = 0;
    float _endAnimationDuration = 0;
    Handle<PlayerCharacter> _owner;
    ElectricFenceSetup _use;
    float _createdAt = 0;
    float _connectAt = std::numeric_limits<float>::max();
    float _nextHitAt = std::numeric_limits<float>::max();
};

ElectricFenceAreaEffectObject& CreateElectricFenceAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                   const ElectricFenceSetup& setup);

}  // namespace Vexel
