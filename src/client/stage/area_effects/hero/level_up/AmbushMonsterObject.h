// An ambush monster: it springs up from the ground at a point, strikes the circle around it once at the hit event of
// its clip, and is gone when the clip has played out.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

class SpriteAnimationHandler;

struct AmbushMonsterStrike {
    float AreaEffectRadius = 1;
    Vec2 HitPoint;
    float Damage = 0;
    bool IsTranscendent = false;
    std::string HitSoundPrefabPath;
};

class AmbushMonsterObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BASIC_BODY_PARTICLE_PATH = "Stages/AreaEffects/AmbushMonsters/AmbushMonster";
    static constexpr const char* TRANSCENDENT_BODY_PARTICLE_PATH = "Stages/AreaEffects/AmbushMonsters/AmbushMonster_S";

    void AllocateSharedResources();
    void Initialize(Stage& stage, AllianceType alliance, Character& owner, const AmbushMonsterStrike& strike);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsHitFired() const { return _isHitFired; }

private:
    void Strike(Stage& stage);

    bool _isAlive = false;
    Node* _gameObject = nullptr;
    SpriteAnimationHandler* _normalSpriteHandler = nullptr;
    SpriteAnimationHandler* _transcendSkillSpriteHandler = nullptr;
    SpriteAnimationHandler* _bodyAnimation = nullptr;
    Handle<Character> _owner;
    AmbushMonsterStrike _use;
    bool _isHitFired = false;
};

AmbushMonsterObject& CreateAmbushMonsterObject(Stage& stage, AllianceType alliance, Character& owner,
                                               const AmbushMonsterStrike& strike);

}  // namespace Vexel
