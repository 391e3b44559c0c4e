// The bouncing claw: it flies off along its direction, strikes the first enemy it touches, then chains to the closest
// other enemy nearby and strikes again, until its chain count is spent or nobody is left in reach. The first strike
// slows (or, transcendent, stuns) each non-boss once. One that meets nobody ends once it is well outside the arena.
#pragma once

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

class SpriteAnimationHandler;

struct BouncingClawThrow {
    Vec2 MovingDirection;
    float FirstDamage = 0;
    float ChainDamage = 0;
    int ChainAmount = 0;
    float ChainRadius = 0;
    float ChainSpeed = 0;
    float MoveSpeed = 0;
    float SlowEffectDuration = 0;
    float SlowEffectSpeedChangeRate = 0;
    float Scale = 1;
    bool IsTranscend = false;
};

class BouncingClawAreaEffectObject final : public AreaEffectObjectBase {
public:
    enum class ChainProjectileState { MoveDirection = 0, HitTarget, FindTarget, MoveToTarget, End };

    static constexpr float OBJECT_RADIUS = 0.8f;
    static constexpr const char* NORMAL_PATH = "Stages/AreaEffects/BouncingClaw_N_AreaEffectObject";
    static constexpr const char* TRANSCENDENT_PATH = "Stages/AreaEffects/BouncingClaw_S_AreaEffectObject";
    static constexpr const char* NORMAL_HIT_PARTICLE_PATH =
        "Stages/SkillEffects/BouncingClaw/FX_BouncingClaw_Bomb_N/FX_BouncingClaw_N-Begin";
    static constexpr const char* TRANSCENDENT_HIT_PARTICLE_PATH =
        "Stages/SkillEffects/BouncingClaw/FX_BouncingClaw_Bomb_S/FX_BouncingClaw_S-Begin";
    static constexpr const char* NORMAL_HIT_PARTICLE_EFFECT_WEAK_PATH =
        "Stages/SkillEffects/BouncingClaw/FX_BouncingClaw_Bomb_N/FX_BouncingClaw_N-Begin_EffectWeak";
    static constexpr const char* TRANSCENDENT_HIT_PARTICLE_EFFECT_WEAK_PATH =
        "Stages/SkillEffects/BouncingClaw/FX_BouncingClaw_Bomb_S/FX_BouncingClaw_S-Begin_EffectWeak";
    static constexpr const char* NORMAL_HIT_SFX_PATH = "Sounds/SoundEffects/PCs/BouncingClawNormalHit_SFX";
    static constexpr const char* TRANSCENDENT_HIT_SFX_PATH = "Sounds/SoundEffects/PCs/BouncingClawTranscendentHit_SFX";
    // Beyond the reach, how much farther the search looks for a large hit box.
    static constexpr float SEARCH_MARGIN = 4;
    // How far beyond the arena's edge a claw that met nobody may fly.
    static constexpr float ARENA_MARGIN = 10;

    void AllocateSharedResources();
    void Initialize(Character& owner, const BouncingClawThrow& claw);

    bool IsAlive() const override { return _currentState != ChainProjectileState::End; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsTargetHit(const Character& target, float radius) const;
    int ChainCount() const { return _chainCount; }

private:
    void MoveAlong(Vec2 direction, float speed, float deltaTime);
    void FlyOn(Stage& stage, float deltaTime);
    void Strike(Stage& stage);
    void FindTarget(Stage& stage);
    void MoveToTarget(float deltaTime);

    Handle<Character> _owner;
    Handle<Character> _target;
    BouncingClawThrow _use;
    Vec2 _movingDirection;
    ChainProjectileState _currentState = ChainProjectileState::End;
    int _chainCount = 0;
    SpriteAnimationHandler* _normalSkillObject = nullptr;
    SpriteAnimationHandler* _transcendSkillObject = nullptr;
    CombatSystem::CharacterSet _debuffedCharacters;
    std::vector<Character*> _candidates;
};

BouncingClawAreaEffectObject& CreateBouncingClawAreaEffect(Stage& stage, Character& owner,
                                                           const BouncingClawThrow& claw);

}  // namespace Vexel
