// Gum's basic attack: while active a charge bar under the hero fills, and each time it is full the hero spits a gum
// at the nearest target; where the gum stops a bubble gum grows that hurts, slows and bursts. Extra gums follow a
// shot a moment later, each at a target not yet aimed at. At the transcendent level the bubble gums are of the
// special kind, and each activation also drops one near the hero.
#pragma once

#include <string>
#include <unordered_set>

#include "base/Handle.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vexel {

class BubbleGumSkill final : public SkillBase {
public:
    static constexpr const char* GUM_SLIDER_TEMPLATE_PATH = "Stages/UIs/HUDs/Aims/GumSlider";
    static constexpr float GUM_PROJECTILE_ATTACK_RANGE = 12;
    static constexpr float GUM_PROJECTILE_SPEED = 20;
    static constexpr float GUM_PROJECTILE_RADIUS = 0.85f;
    static constexpr float MULTIPLE_FIRE_DELAY = 0.2f;
    static constexpr float MULTIPLE_FIRE_DAMAGE_COEFFICIENT = 0.62f;
    static constexpr float MULTIPLE_FIRE_RADIUS_RATE = 0.81f;
    static constexpr float MULTIPLE_FIRE_TRANSCENDENT_RADIUS_RATE = 0.62f;
    static constexpr float STICKY_GUM_AREA_DAMAGE_COEFFICIENT = 0.25f;
    static constexpr float STICKY_GUM_AREA_DAMAGE_PERIOD = 0.2f;
    static constexpr float STICKY_GUM_AREA_LIFE_TIME = 3;

    explicit BubbleGumSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    // The gum body of the hero's kit; throws for a kit that is not Gum's.
    static std::string ProjectilePathFor(Shared::DisguiseKitId kit);
    float FirePeriod() const;
    float ChargeBarValue() const;

private:
    Vec2 Aim(PlayerCharacter& owner, Stage& stage, float searchRange);
    void FireGum(PlayerCharacter& owner, Stage& stage, Vec2 direction, float aliveDistance, float radius, bool special);
    void SpawnGumArea(PlayerCharacter& owner, Stage& stage, Vec2 position, bool special, bool sticky);

    PlayerCharacterStatCalculators& _characterStats;
    CustomParameterManager& _customParameters;
    StatModifierRef _attackSpeedIncreaser;
    float _gumAreaDotDamageRate;
    float _gumAreaDotDamageAttackSpeed;
    float _gumAreaRadius;
    float _gumAreaExplosionDamageRate;
    float _gumAreaDuration;
    float _enemyMoveSpeedChangeRatio;
    float _enemyMoveSpeedChangeDuration;
    float _bubbleGumDurationRatio;
    int _additionalFireCount;
    float _bubbleGumDamageRatio;
    bool _isCreateStickyGumArea;
    int _miniGumAmount = 0;

    float _fireAt = 0;
    Engine::SpriteRenderer* _gumSlider = nullptr;
    std::string _slimeProjectileBodyPath;
    std::unordered_set<Character*> _aimedTargets;
    // Ends with this object; what it left flying checks it first.
    Tracked _alive;
};

}  // namespace Vexel
