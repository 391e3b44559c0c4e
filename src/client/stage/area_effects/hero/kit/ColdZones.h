// Chilling zones of the kits' cold weapons: the absolute-zero field that follows its hero, chills every common
// enemy inside and sweeps away enemy shots, and the chill patch a snow ball leaves where it passes.
#pragma once

#include <vector>

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class Character;
class IStageProjectile;

struct ColdZoneSetup {
    float Duration = 0;
    float Radius = 0;
    float SlowRate = 0;
    float MaxHpProportionalDamageRatePerSecondForNormalEnemy = 0;
};

// The two differ in their body, in whether they follow the hero and in the sweeping of shots.
class ColdZoneBase : public SmartAreaEffectObjectBase {
public:
    static constexpr float TICK_PERIOD = 0.25f;
    static constexpr float CHILL_DURATION = 0.5f;

    bool IsAlive() const override { return _isAlive; }
    void PuttingBackToPool() override;

protected:
    void AllocateBody(AreaEffectType type, const char* bodyPath);
    void Start(Character& owner, const ColdZoneSetup& setup);
    void Chill(Stage& stage, float radius, float slowRate, float rate);

    std::vector<Character*> _targets;

private:
    Engine::SpriteRenderer* _body = nullptr;
    bool _isAlive = false;
    Engine::Tween _fadeSequence;
};

class AbsoluteZeroAreaEffectObject final : public ColdZoneBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/AbsoluteZero";

    void AllocateSharedResources() { AllocateBody(AreaEffectType::AbsoluteZeroAreaEffectObject, BODY_PATH); }
    void Initialize(Character& owner, const ColdZoneSetup& setup);

private:
    void RemoveProjectiles(Stage& stage, float radius);

    std::vector<IStageProjectile*> _projectiles;
};

class ChillAreaEffectObject final : public ColdZoneBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/ChillAreaEffect";

    void AllocateSharedResources() { AllocateBody(AreaEffectType::ChillAreaEffectObject, BODY_PATH); }
    void Initialize(Character& owner, Vec2 position, const ColdZoneSetup& setup);
};

AbsoluteZeroAreaEffectObject& CreateAbsoluteZeroAreaEffectObject(Stage& stage, Character& owner,
                                                                 const ColdZoneSetup& setup);
ChillAreaEffectObject& CreateChillAreaEffectObject(Stage& stage, Character& owner, Vec2 position,
                                                   const ColdZoneSetup& setup);

}  // namespace Vexel
