// A death-touch missile: it flies a randomly bowed curve from its drone to a point near the target in a set time, a
// crosshair marking the spot, and explodes there once, pushing the enemies in its blast away from its centre. It
// lives on while its explosion plays.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Engine {
class Rig;
class TrailRenderer;
struct RigClip;
}  // namespace Engine

namespace Vexel {

struct DeathTouchMissile {
    float AreaEffectRadius = 1;
    Vec2 CreatePosition;
    Vec2 Destination;
    // 0 or less: the missile arrives at once.
    float MovingTime = 0.3f;
    float Damage = 0;
    float KnockBackPower = 0;
    bool IsTranscendent = false;
    std::string HitSoundPrefabPath;
};

class DeathTouchAreaEffectObject final : public AreaEffectObjectBase {
public:
    const std::string NormalBoomEffectPath = "Stages/AreaEffects/DeathTouch/FX_DeathTouch_Boom_N";
    const std::string TranscendentBoomEffectPath = "Stages/AreaEffects/DeathTouch/FX_DeathTouch_Boom_S";
    const std::string NormalTrailEffectPath = "Stages/SkillEffects/DeathTouchProjectile";
    const std::string TranscendentTrailEffectPath = "Stages/SkillEffects/DeathTouchProjectile_transcendence";
    static constexpr const char* CROSSHAIR_PATH = "Stages/SkillEffects/Aiming_SkeletonData";
    // Under the weak-effects option.
    static constexpr float WEAK_CROSSHAIR_ALPHA = 0.35f;
    static constexpr float WEAK_EXPLOSION_ALPHA = 0.2f;
    static constexpr float WEAK_TRAIL_ALPHA_FACTOR = 0.35f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, AllianceType alliance, Character& owner, const DeathTouchMissile& missile);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsAttacked() const { return _isAttacked; }
    Vec2 ControlPoint() const { return _randomPosition; }

private:
    Engine::Rig* _crosshairImage = nullptr;
    Handle<Character> _owner;
    DeathTouchMissile _use;
    bool _isAttacked = false;
    float _isAttackedAt = 0;
    float _explosionDuration = 0;
    Vec2 _randomPosition;
    float _moveTime = 0;
    Engine::Rig* _normalExplosionBody = nullptr;
    Engine::Rig* _transcendExplosionBody = nullptr;
    const Engine::RigClip* _normalExplosionAnimation = nullptr;
    const Engine::RigClip* _transcendExplosionAnimation = nullptr;
    Engine::TrailRenderer* _normalTrail = nullptr;
    Engine::TrailRenderer* _transcendTrail = nullptr;
};

DeathTouchAreaEffectObject& CreateDeathTouchEffectObject(Stage& stage, AllianceType alliance, Character& owner,
                                                         const DeathTouchMissile& missile);

}  // namespace Vexel
