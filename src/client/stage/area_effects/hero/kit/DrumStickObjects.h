// Ziduv's drum sticks: each flies without end inside the view, hits what it touches once an attack period, turns to
// one of the healthiest enemies in view when it is about to leave it (or bounces off the edge when there are none),
// may give bosses a bonus hit that stacks a stun, and may leave a trail of short strips that hit what they cover,
// all the strips of one stick at most once a third of a second.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Engine {
class Rig;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class SpriteAnimationHandler;

class DrumStickObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_OBJECT_PATH = "Stages/AreaEffects/DrumStick/DrumStick";
    static constexpr float DRUM_STICK_DAMAGE_COEFFICIENT = 1;
    static constexpr float DRUM_STICK_AFTER_EFFECT_TICK_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr float DRUM_STICK_AFTER_EFFECT_CREATE_PERIOD = 0.025f;
    static constexpr float DRUM_STICK_AFTER_EFFECT_ATTACK_PERIOD = 0.33f;
    static constexpr float DRUM_STICK_AFTER_EFFECT_RADIUS = 0.6f;
    static constexpr float STACKABLE_STUN_DURATION = 2;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, float objectRadius, Vec2 movingDirection, float movingSpeed,
                    float attackPeriod);
    void KillDrumStick() { _isAlive = false; }

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 MovingDirection() const { return _movingDirection; }
    float Damage() const { return _damage; }

private:
    void UpdateDamage();
    Vec2 KeepInsideView(Stage& stage, Vec2 next, float deltaTime);
    void HitBosses(Stage& stage, PlayerCharacter& owner);

    SpriteAnimationHandler* _bodyAnimation = nullptr;
    Handle<PlayerCharacter> _owner;
    float _objectRadius = 0;
    Vec2 _movingDirection;
    float _movingSpeed = 0;
    float _damage = 0;
    float _attackPeriod = 0;
    float _afterEffectTickDamage = 0;
    bool _isAlive = false;
    CombatSystem::CharacterSet _hittedCharactersInAttackPeriod;
    CombatSystem::CharacterSet _hittedBossInAttackPeriod;
    CombatSystem::CharacterSet _afterEffecthittedCharactersInAttackPeriod;
    float _lastClearedHittedCharactersAt = 0;
    float _lastClearedAfterEffectHittedCharactersAt = 0;
    float _createAfterEffectAt = 0;
    std::vector<Character*> _inView;
};

class DrumStickAfterEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_OBJECT_PATH = "Stages/AreaEffects/DrumStick/DrumStickAfterEffect";

    void AllocateSharedResources();
    void Initialize(Character& owner, float tickDamage, float radius, Vec2 position, Vec2 direction,
                    DrumStickObject& baseDrumStickObject, CombatSystem::CharacterSet& hittedCollection);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Engine::Rig* _bodySkeletonAnimation = nullptr;
    const Engine::RigClip* _animation = nullptr;
    CombatSystem::CharacterSet* _hittedCharacters = nullptr;
    Handle<Character> _owner;
    Handle<DrumStickObject> _baseDrumStickObject;
    float _tickDamage = 0;
    float _radius = 0;
    float _createdAt = 0;
};

DrumStickObject& CreateDrumStickObject(Stage& stage, PlayerCharacter& owner, float objectRadius, Vec2 movingDirection,
                                       float movingSpeed, float attackPeriod);
DrumStickAfterEffectObject& CreateDrumStickAfterEffectObject(Stage& stage, Character& owner, float tickDamage,
                                                             float radius, Vec2 position, Vec2 direction,
                                                             DrumStickObject& baseDrumStickObject,
                                                             CombatSystem::CharacterSet& hittedCollection);

}  // namespace Vexel
