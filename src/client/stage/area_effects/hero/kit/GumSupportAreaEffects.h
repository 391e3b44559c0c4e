// Two short-lived zones of Gum's conditional effects: the chewing bag, a gum bubble set down beside the hero that
// hits and briefly slows each enemy that comes into its upright strip once, and the support fire, a bombardment
// that after its opening hits every enemy in its circle once per half second.
#pragma once

#include <limits>
#include <vector>

#include "base/Random.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Rig;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

class ChewingBagAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/ChewingBagAreaEffectObject";
    static constexpr const char* SLOW_STATUS_EFFECT_KEY = "ChewingBagAreaEffectObject";
    // The search period and the length of each slow.
    static constexpr float ATTACK_TICK_INTERVAL = 0.25f;
    static constexpr Vec2 ATTACK_SIZE{1, 4};
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.3f;

    void AllocateSharedResources();
    void Initialize(Character& owner, Stage& stage, float damage, float moveSpeedChangeRatio, float duration,
                    bool isLeft);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    static Color GetRandomGumColor(Random& random);
    void SetAlpha(float alpha);

    Handle<Character> _owner;
    float _damage = 0;
    float _moveSpeedChangeRatio = 1;
    float _tickDamageAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
    std::vector<Character*> _targetCharacters;
    float _createdAt = 0;
    float _lifeTime = 0;
    Engine::SpriteRenderer* _body = nullptr;
    float _fadeOutAt = std::numeric_limits<float>::max();
    float _fadeOutStartedAt = std::numeric_limits<float>::max();
};

class GumSupportFireAreaEffect final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_UP_PATH = "Stages/AreaEffects/GumSupportFire/Backup_Attack_U";
    static constexpr const char* BODY_DOWN_PATH = "Stages/AreaEffects/GumSupportFire/Backup_Attack_D";
    static constexpr float AttackPeriod = 0.5f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, Vec2 position, float damage, float attackDuration, float attackRadius);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Handle<PlayerCharacter> _owner;
    float _damage = 0;
    float _attackRadius = 0;
    float _createdAt = 0;
    float _attackDelay = 0;
    float _endDuration = 0;
    float _attackAt = 0;
    float _attackDuration = 0;
    Engine::Rig* _bodyUpSkeletonAnimation = nullptr;
    Engine::Rig* _bodyDownSkeletonAnimation = nullptr;
    float _nextTickAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
};

ChewingBagAreaEffectObject& CreateChewingBagAreaEffectObject(Stage& stage, Character& owner, float damage,
                                                             float moveSpeedChangeRatio, float duration, bool isLeft);
GumSupportFireAreaEffect& CreateGumSupportFireAreaEffect(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                         float damage, float attackDuration, float attackRadius);

}  // namespace Vexel
