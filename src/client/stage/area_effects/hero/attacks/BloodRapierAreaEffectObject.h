// Zodovevo's thrust, held in the hero's hand: while its clip plays a long thin strip in front of the hero grazes each
// enemy once, and at the clip's hit frame a half circle strikes hard and the hero drains life by the enemies struck.
// Both hits may make the enemies bleed. After the strike the thrust is let go and finishes where it is.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class Character;
class PlayerCharacter;
class SpriteAnimationHandler;

struct BloodRapierThrust {
    Vec2 Direction;
    float Radius = 0;
    float WeekKnockbackPower = 0;
    float MainKnockbackPower = 0;
    float WeekDamage = 0;
    float MainDamage = 0;
    float AreaRatio = 1;
    float RecoveryRatePerEnemy = 0;
    float MaxRecoveryRate = 0;
    float BleedingDamage = 0;
    // 0 or less: nobody bleeds.
    float BleedingDuration = 0;
    bool IsBleedingStackable = false;
    float HealingTomatoAreaHealingAmountPercent = 0;
    std::string HitSoundPrefabPath;
};

class BloodRapierAreaEffectObject final : public AreaEffectObjectBase {
public:
    // Length and width of the grazing strip at a range ratio of 1.
    static constexpr Vec2 BASE_ATTACK_SIZE{4.5f, 0.5f};

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Character& owner, Stage& stage, const BloodRapierThrust& thrust);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // The look of the hero's kit; throws for a kit that is not Zodovevo's.
    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    void SecondHit();
    void Bleed(Stage& stage, Character& character) const;

    Handle<Character> _owner;
    Stage* _stage = nullptr;
    BloodRapierThrust _use;
    Vec2 _attackSize;
    float _createdAt = 0;
    float _lifeTime = 0;
    SpriteAnimationHandler* _spriteAnimationHandler = nullptr;
    CombatSystem::CharacterSet _hittedCharactersPerFrame;
    CombatSystem::CharacterSet _weekHittedCharacters;
    CombatSystem::CharacterSet _umbrellaHittedCharacters;
    bool _isHeldByOwner = true;
};

// Bleeding from the rapier, which stacks or restarts as the hero's effects say; nothing for a duration of 0 or less.
void ApplyBloodRapierBleeding(Stage& stage, Character& character, float bleedingDamage, float bleedingDuration,
                              bool isBleedingStackable, float healingTomatoAreaHealingAmountPercent);

BloodRapierAreaEffectObject& CreateBloodRapierAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                               const BloodRapierThrust& thrust);

}  // namespace Vexel
