/*
 * Strikes burning enemies with lightning at a fixed period. Each time the period has passed,
 * Update works out one chance and one damage for the whole round, collects the living enemies that
 * carry either burn status, and draws for each of them. The positions of those chosen are stored
 * first, and the area effects are created from them afterwards. Initialize must run before Update,
 * as it sets the first due time one period ahead.
 */
#include "client/stage/area_effects/hero/kit/IgnitionLightningAreaEffectObject.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void DirerazIgnitionLightning::Initialize(Stage& /*stage*/, PlayerCharacter& /*owner*/) {
    _nextIgnitionLightningAt = GameTime::Now() + IGNITION_LIGHTNING_PERIOD;
}

// Scales the hero's basic damage for the IgnitionWave skill; the text passed along reports a skill
// level of 0.
float DirerazIgnitionLightning::GetDamage(PlayerCharacter& owner) {
    return KitWeaponBasicDamage(
               owner, Shared::SkillId::IgnitionWave,
               "디레라즈의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 디레라즈에게만 적용 가능합니다.") *
           IGNITION_LIGHTNING_DAMAGE_COEFFICIENT;
}

void DirerazIgnitionLightning::Update(Stage& stage, PlayerCharacter& owner) {
    const float now = GameTime::Now();
    if (now <= _nextIgnitionLightningAt)
        return;
    _nextIgnitionLightningAt = now + IGNITION_LIGHTNING_PERIOD;
    const CustomParameterManager& parameters = owner.CustomParameters();
    // The parameter raises the chance in proportion: 0.5 makes it one and a half times the
    // default.
    const float chance = IGNITION_LIGHTNING_DEFAULT_TRIGGER_RATE *
                         (1 + parameters.GetParameterValue(CustomParameterType::IncreaseIgnitionLightningRate));
    const float damage = GetDamage(owner);
    const float extra = parameters.GetParameterValue(CustomParameterType::IgnitionLightningAdditionalDamagePerMaxHp);
    _burningEnemies.clear();
    stage.FindCharactersInStage(
        ToEnemyAlliance(owner.Alliance()),
        [](Character& enemy) {
            return !enemy.IsDead() && (enemy.StatusEffects().HasStatusEffect(StatusEffectType::Burn) ||
                                       enemy.StatusEffects().HasStatusEffect(StatusEffectType::SpreadBurn));
        },
        _burningEnemies);
    // The strikes are gathered first: a strike made now must not change the list being walked.
    std::vector<Vec2> struck;
    // Every enemy gets a draw of its own, so one round may strike several or none.
    for (Character* enemy : _burningEnemies)
        if (stage.GetRandom().Value() <= chance)
            struck.push_back(enemy->CenterPos());
    // From here on only copied positions are used, so a strike that removes an enemy leaves no bad
    // pointer behind.
    _burningEnemies.clear();
    for (const Vec2 at : struck)
        CreateIgnitionLightningAreaEffectObject(stage, owner,
                                                {.CreatePosition = at,
                                                 .AttackRadius = IGNITION_LIGHTNING_RADIUS,
                                                 .Damage = damage,
                                                 .AdditionalDamagePerMaxHp = extra});
}

}  // namespace Vexel
