// The plasma drill: it flies at a constant speed for its lifetime inside what the player sees and hits each enemy in
// its path once an attack period. The normal drill bounces off the edges of the view; the transcendent one turns
// towards a random enemy in view instead.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

class SpriteAnimationHandler;

struct PlasmaDrillLaunch {
    float ObjectRadius = 0;
    Vec2 MovingDirection;
    float MovingSpeed = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float AttackPeriod = 0;
    float LifeTime = 0;
    bool IsTranscend = false;
    std::string HitSoundPrefabPath;
};

class PlasmaDrillObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* NORMAL_PATH = "Stages/AreaEffects/PlasmaDrill/Plasma_Drill";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/PlasmaDrill/Plasma_Drill_S";
    // The share of the view, across and up, in which the transcendent drill looks for a target.
    static constexpr float TARGET_VIEW_SHARE = 0.95f;

    void AllocateSharedResources();
    void Initialize(Character& owner, const PlasmaDrillLaunch& launch);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 MovingDirection() const { return _movingDirection; }

private:
    Vec2 NextPosition(Stage& stage, Vec2 next);

    Handle<Character> _owner;
    PlasmaDrillLaunch _use;
    Vec2 _movingDirection;
    float _createdAt = 0;
    float _lastClearedHittedCharactersAt = 0;
    SpriteAnimationHandler* _normalSkillImage = nullptr;
    SpriteAnimationHandler* _transcendSkillImage = nullptr;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    std::vector<Character*> _inView;
};

PlasmaDrillObject& CreatePlasmaDrillObject(Stage& stage, Character& owner, const PlasmaDrillLaunch& launch);

}  // namespace Vexel
