// The glutton's blade drone: it flies out from the hero, brakes under a constant counter-acceleration, plays its turn
// just before it stops and flies back through the hero's side, faster and faster, until its lifetime ends. It hits
// each enemy once on the way out and once more on the way back.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
class TrailRenderer;
}  // namespace Engine

namespace Vexel {

struct GluttonLaunch {
    float ObjectRadius = 0;
    Vec2 MovingDirection;
    float MovingSpeed = 0;
    float OppositeDirectionAcceleration = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float LifeTime = 0;
    bool IsTranscend = false;
    std::string HitSoundPrefabPath;
};

class GluttonObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* NORMAL_SKELETON_PATH = "Stages/AreaEffects/Glutton/Blade_Drone_SkeletonData";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/Glutton/Glutton_S";
    // The turn starts while the drone is this many turn lengths short of standing still.
    static constexpr float TURN_LEAD = 0.4f;
    static constexpr float SHADOW_ALPHA = 0.5f;
    static constexpr float WEAK_SHADOW_ALPHA = 0.25f;

    void AllocateSharedResources();
    void Initialize(Character& owner, const GluttonLaunch& launch);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    bool IsTurning() const;
    float MovingSpeed() const { return _movingSpeed; }
    // Null when the transcendent look draws no streak.
    const Engine::TrailRenderer* TranscendentTrail() const { return _transcendSkillTrailSystem; }

private:
    void ShowTrail(bool isShown);

    Handle<Character> _owner;
    GluttonLaunch _use;
    Vec2 _movingDirection;
    float _movingSpeed = 0;
    float _createdAt = 0;
    float _turnDuration = 0;
    bool _isPlayTurn = false;
    bool _isPlayTurnAfterIdle = false;
    float _turnAnimationPlayedAt = 0;
    Node* _bodyImage = nullptr;
    Engine::Rig* _normalImageSkeletonAnimation = nullptr;
    Engine::Rig* _transcendImageSkeletonAnimation = nullptr;
    Engine::Rig* _currentImageSkeletonAnimation = nullptr;
    Engine::TrailRenderer* _transcendSkillTrailSystem = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
};

GluttonObject& CreateGluttonObject(Stage& stage, Character& owner, const GluttonLaunch& launch);

}  // namespace Vexel
