// Zavod's shock-wave amplifier: set down on the arena, it sends a wave over its circle every tick period for its
// lifetime, stunning the common enemies and maybe breaking shields, then closes and looses additional shocks at
// random points inside its circle, each a vertical strike that hits a small circle once.
#pragma once

#include <limits>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"

namespace Engine {
class Rig;
class RigRenderer;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct ShockWaveAmpSetup {
    Vec2 Position;
    // Sizes everything at once: the hit circle, the body, the wave picture and the area over which
    // extra shocks are scattered.
    float Radius = 0;
    float TickDamage = 0;
    // Must be above zero to space the waves: at zero the next time would not advance and a wave
    // would go out on each update until closing.
    float TickPeriod = 0;
    float StunDuration = 0;
    // Counted from the end of the appear clip, not from creation; the closing clip comes on top.
    float LifeTime = 0;
    // Zero means the amplifier closes without extra shocks.
    int AdditionalAttackAmount = 0;
    float AdditionalAttackDamage = 0;
    bool IsShieldBreak = false;
};

class ShockWaveAmpAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_RESOURCE_PATH = "Stages/AreaEffects/ShorkWaveAmp/ShockWaveAmp_Amp";
    static constexpr const char* SHOCK_WAVE_RESOURCE_PATH = "Stages/AreaEffects/ShorkWaveAmp/ShockWaveAmp_ShockWave";
    static constexpr const char* SHOCK_WAVE_RESOURCE_PATH_WEAK =
        "Stages/AreaEffects/ShorkWaveAmp/ShockWaveAmp_ShockWave_Weak";
    // Clips are looked up in the rig by these exact strings, so their spelling has to match the
    // asset, odd or not.
    static constexpr const char* APPEAR_ANIMATION_NAME = "staart";
    static constexpr const char* IDLE_ANIMATION_NAME = "ing";
    static constexpr const char* DISAPPEAR_ANIMATION_NAME = "end";
    // The circle the body art fits at scale 1. The wave art has its own reference radius below, so
    // the two are scaled by different factors for one and the same circle.
    static constexpr float BODY_RESOURCE_RADIUS = 4.2f;
    static constexpr float SHOCK_WAVE_RESOURCE_RADIUS = 6;
    static constexpr float ADDITIONAL_ATTACK_PERIOD = 0.15f;
    static constexpr float ADDITIONAL_ATTACK_RADIUS = 0.6f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, PlayerCharacter& owner, const ShockWaveAmpSetup& setup);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Hit(Stage& stage, float now);
    // Both durations ask the rig, so they can be called only after AllocateSharedResources has set
    // _body.
    float AppearDuration() const;
    float DisappearDuration() const;

    Handle<PlayerCharacter> _owner;
    ShockWaveAmpSetup _use;
    CircularTargetArea _targetArea;
    // A member so that it can be reused from wave to wave; it holds the hits of the latest wave.
    CombatSystem::CharacterSet _hittedMonsters;
    Engine::Rig* _body = nullptr;
    Engine::RigRenderer* _bodyRenderer = nullptr;
    float _createdAt = 0;
    // Max until Initialize sets a real time, so no wave is due before then.
    float _hitAt = std::numeric_limits<float>::max();
    // Separates the closing span from the end of life: when true the object is still alive and
    // visible but sends no more waves.
    bool _isDisappearing = false;
};

// Waits out a delay, then shows its clip and hits in the same update. It does not refer back to
// the amplifier, so it works the same whether or not that one still exists.
class ShockWaveAmpAdditionalAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_RESOURCE_PATH =
        "Stages/AreaEffects/ShorkWaveAmp/ShockWaveAmp_AdditionalVerticalAttack";
    // The amplifier's shocks have a radius of 0.6, which makes the body scale 0.6 / 0.5 = 1.2.
    static constexpr float BODY_RESOURCE_RADIUS = 0.5f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, Vec2 position, float radius, float damage, float delay);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Hit(Stage& stage);

    Handle<PlayerCharacter> _owner;
    float _radius = 0;
    float _damage = 0;
    float _delay = 0;
    float _createdAt = 0;
    // Time of the one strike; max means it is not armed, either before Initialize or after the
    // strike.
    float _animationPlayAt = std::numeric_limits<float>::max();
    SpriteAnimationHandler* _spriteAnimationHandler = nullptr;
};

ShockWaveAmpAreaEffectObject& CreateShockWaveAmpAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const ShockWaveAmpSetup& setup);
ShockWaveAmpAdditionalAreaEffectObject& CreateShockWaveAmpAdditionalAreaEffectObject(Stage& stage,
                                                                                     PlayerCharacter& owner,
                                                                                     Vec2 position, float radius,
                                                                                     float damage, float delay);

}  // namespace Vexel
