// The traps of the rune-trap skill. Laid near the hero, a trap arms for 0.9 s, then watches a circle of 0.6 x its
// blast radius; when an enemy steps in, or its lifetime runs out, a ring timer counts down 0.5 s and it blows up with
// one knock-back hit in its blast radius. The normal mine plays its blast clip before the hit; the transcendent rune
// hits at once, in a smaller circle and along a long bar that runs upright and sideways in turn for one hero's runes.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class PlayerCharacter;
class RuneTrapTimer;
class SpriteAnimationHandler;

struct RuneTrapLaying {
    float Damage = 0;
    float Radius = 0;
    float LifeTime = 0;
    float KnockBackPower = 0;
    std::string HitSoundPrefabPath;
};

// Arming, watching and the count-down, which both traps share.
class RuneTrapAreaEffectBase : public AreaEffectObjectBase {
public:
    static constexpr float DETECT_RANGE_RATE = 0.6f;
    static constexpr float BOOM_DELAY = 0.5f;
    static constexpr float APPEAR_DURATION = 0.9f;

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsTriggered() const { return _boomTrigger; }

protected:
    void AllocateTimer();
    void BeginUse(PlayerCharacter& owner, const RuneTrapLaying& trap);
    // Once, at the end of the count-down.
    virtual void Boom(Stage& stage) = 0;
    void Finish() { _isAlive = false; }

    Handle<PlayerCharacter> _owner;
    RuneTrapLaying _use;
    RuneTrapTimer* _runeTrapTimer = nullptr;

private:
    float _deadAt = 0;
    float _serchStartTimeAt = 0;
    float _boomAt = 0;
    float _triggerAt = 0;
    bool _boomTrigger = false;
    bool _isAlive = false;
    std::vector<Character*> _charactersInArea;
};

class RuneTrapBombAreaEffectObject final : public RuneTrapAreaEffectBase {
public:
    static constexpr const char* BOOM_SFX_PATH = "Sounds/SoundEffects/PCs/RuneTrapNormalBoom_SFX";
    static constexpr const char* MINE_PATH = "Stages/AreaEffects/TrapBomb/TrapBomb";
    static constexpr const char* BOOM_PATH = "Stages/AreaEffects/TrapBomb/mine_bomb";

    void AllocateSharedResources();
    // Sets no position: the one who lays it places it.
    void Initialize(PlayerCharacter& owner, const RuneTrapLaying& trap);
    void PuttingBackToPool() override;

private:
    void Boom(Stage& stage) override;
    void AreaAttack(Stage& stage);

    Node* _mineBody = nullptr;
    Engine::Rig* _mineSkeletonAnimation = nullptr;
    SpriteAnimationHandler* _boomAnimationHandler = nullptr;
};

class RuneTrapTranscendentAreaEffectObject final : public RuneTrapAreaEffectBase {
public:
    static constexpr const char* BOOM_SFX_PATH = "Sounds/SoundEffects/PCs/RuneTrapTranscendentBoom_SFX";
    static constexpr const char* RUNE_PATH = "Stages/AreaEffects/TrapBomb/RuneTrap";
    static constexpr const char* BOOM_PATH = "Stages/AreaEffects/TrapBomb/RuneTrapBoom";

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, Vec2 position, const RuneTrapLaying& trap);
    void PuttingBackToPool() override;

private:
    void Boom(Stage& stage) override;
    void AreaAttack(Stage& stage);

    SpriteAnimationHandler* _mineBodyAnimation = nullptr;
    SpriteAnimationHandler* _boomAnimationHandler = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
};

RuneTrapBombAreaEffectObject& CreateRuneTrapBombAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const RuneTrapLaying& trap);
RuneTrapTranscendentAreaEffectObject& CreateRuneTrapBombTranscendentAreaEffectObject(Stage& stage,
                                                                                     PlayerCharacter& owner,
                                                                                     Vec2 position,
                                                                                     const RuneTrapLaying& trap);

}  // namespace Vexel
