// A meteor from the sky: it flies in diagonally for a second, explodes on its drop point with one knock-back hit, and
// leaves burning ground that hurts the enemies on it four times a second (faster with the hero's skill attack speed)
// and dispels the monsters' poison puddles it covers. The transcendent meteor only looks different.
#pragma once

#include <limits>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/TargetAreas.h"

namespace Engine {
class Rig;
class Renderer;
}  // namespace Engine

namespace Vexel {

class SpriteAnimationHandler;

struct MeteorDrop {
    Vec2 DropPosition;
    float AttackDamage = 0;
    float AttackRadius = 0;
    float KnockbackPower = 0;
    float AreaEffectLifetime = 0;
    bool IsTranscendent = false;
};

class MeteorAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* NORMAL_BOOM_EFFECT_PATH = "Stages/SkillEffects/fx_meteoExplosion";
    // The burst's picture is shared with the stage's hostile meteor, which dyes it its own way.
    static constexpr Color BOOM_TINT = Color::FromHex(0x35d6ff);
    static constexpr const char* NORMAL_SKELETON_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_MeteorAreaEffectObject";
    static constexpr const char* TRANSCENDENT_DROP_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_MeteorBall_S_AreaEffectObject";
    static constexpr const char* TRANSCENDENT_BOOM_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_MeteorBoom_S_AreaEffect";
    static constexpr const char* NORMAL_AREA_EFFECT_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_MeterorAreaEffectGroundObject";
    static constexpr const char* TRANSCENDENT_AREA_EFFECT_ANIMATION_PATH =
        "Stages/AreaEffects/Meteor/prefab_MeteorGround_S_AreaEffectObject";
    static constexpr float METEOR_DROP_ROTATION = 45;
    // (0, -1) turned by the drop rotation: down and to the right.
    static constexpr Vec2 METEOR_DROP_DIRECTION{0.70710677f, -0.70710677f};
    static constexpr float METEOR_DROP_SPEED = 30;
    static constexpr float METEOR_DROP_TIME = 1;
    static constexpr float AREA_EFFECT_DAMAGE_PER_TICK_COEFFICIENT = 0.25f;
    static constexpr float AREA_EFFECT_TICK_PERIOD = 0.25f;
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.5f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, Character& owner, const MeteorDrop& drop);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    const CircularTargetArea& TargetArea() const { return _targetArea; }

private:
    void Boom(Stage& stage);
    void Tick(Stage& stage);
    void FadeOutGround();
    void ShowOnly(Node* shown);

    Engine::Rig* _normalSkeletonAnimation = nullptr;
    SpriteAnimationHandler* _normalAreaEffectAnimation = nullptr;
    SpriteAnimationHandler* _transcendentDropAnimation = nullptr;
    SpriteAnimationHandler* _transcendentBoomAnimation = nullptr;
    SpriteAnimationHandler* _transcendentAreaEffectAnimation = nullptr;
    Handle<Character> _owner;
    float _attackDamage = 0;
    float _attackRadius = 0;
    float _knockbackPower = 0;
    float _areaEffectDamagePerTick = 0;
    float _tickPeriod = 0;
    bool _isTranscendent = false;
    CircularTargetArea _targetArea;
    bool _isAlive = false;
    bool _hasBoomed = false;
    float _boomAt = 0;
    float _disappearsAt = 0;
    float _tickAt = std::numeric_limits<float>::max();
};

MeteorAreaEffectObject& CreateMeteorAreaEffectObject(Stage& stage, Character& owner, const MeteorDrop& drop);

}  // namespace Vexel
