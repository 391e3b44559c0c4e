// The defensive field: for as long as its skill is active it follows the hero and hits the enemies inside its circle,
// pushing them away from the hero, each at most once an attack period. Its radius, damage, push and rate follow the
// hero's stats of the moment. It lives until the skill ends it.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct DefensiveFieldSetup {
    float DamageRate = 0;
    float DefaultAttackRadius = 0;
    // Attack periods a second, before the hero's skill attack speed.
    float DefaultAttackSpeed = 0;
    float DefaultKnockBackPower = 0;
    bool IsTranscend = false;
    std::string SoundPrefabPath;
};

class DefensiveFieldAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* NORMAL_SKILL_PATH = "Stages/AreaEffects/DefensiveField/fx_DefensiveField";
    static constexpr const char* TRANSCEND_SKILL_PATH = "Stages/AreaEffects/DefensiveField/fx_DefensiveField_S";
    static constexpr float NORMAL_LOOK_SCALE = 0.75f;
    static constexpr float TRANSCEND_LOOK_SCALE = 0.57f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const DefensiveFieldSetup& setup);
    // Ended at the stage's next area-effect step.
    void Dead() { _isAlive = false; }

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void SetResourceScale(float radius);

    bool _isAlive = false;
    Handle<PlayerCharacter> _owner;
    DefensiveFieldSetup _use;
    float _attackClearTickAt = 0;
    Engine::Rig* _normalSkillSkeletonAnimation = nullptr;
    SpriteAnimationHandler* _transcendSkillAnimation = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
};

DefensiveFieldAreaEffectObject& CreateDefensiveFieldAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                     const DefensiveFieldSetup& setup);

}  // namespace Vexel
