/*
 * Throws bombs from the hero at a random living enemy in range, or at a random spot when there is
 * none, in short series with a cool-down between them. Update paces this with one due time and a
 * count of bombs in the current series. Each bomb carries its blast damage and that of the burning
 * ground, both shares of the gatling's basic damage. From Initialize to Destroy the hero's gatling
 * hit chance is also raised. The basic damage helper serves the other kit weapons too.
 */
#include "client/foundation/Log.h"
#include "client/stage/area_effects/hero/kit/ShoreCrabBombAreaEffects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

// Takes the skill's Parameter1 at its current level as the rate and applies it to the hero's
// stats. A missing skill is logged and reckoned as level 1, so the caller still gets a damage
// value; the error is repeated on every such call.
float KitWeaponBasicDamage(PlayerCharacter& owner, Shared::SkillId skill, std::string_view missingSkillError) {
    int level = owner.Skills() ? owner.Skills()->GetSkillLevel(skill) : 0;
    if (level < 1) {
        Log::I().Error(std::string(missingSkillError));
        level = 1;
    }
    const float rate = Shared::StaticDataRepository::Instance().Skills().Get({skill, level}).Parameter1;
    return CombatSystem::CalculateCharacterBasicAttackDamage(owner.HeroStats(), rate);
}

void ShoreCrabBomb::Initialize(Stage& /*stage*/, PlayerCharacter& owner) {
    _currentFireCount = 0;
    // Due at once, so the first Update throws a bomb.
    _fireAt = GameTime::Now();
    owner.CustomParameters().IncreaseParameterValue(CustomParameterType::IncreaseAlphaGatlingHitChance,
                                                    _increaseAlphaGatlingHitChance);
}

Vec2 ShoreCrabBomb::GetRandomPositionInRange(Stage& stage, Vec2 originPosition) const {
    Random& random = stage.GetRandom();
    // At least three tenths of the range away, so a bomb without a target does not land on the
    // hero: a range of 10 would give 3 to 10.
    const float distance = DETECTION_RANGE * random.Range(0.3f, 1.0f);
    const float angle = random.Range(0.0f, 360.0f);
    return originPosition + Vec2::FromAngle(angle) * distance;
}

void ShoreCrabBomb::Update(Stage& stage, PlayerCharacter& owner) {
    const float now = GameTime::Now();
    if (now < _fireAt)
        return;
    const Vec2 center = owner.CenterPos();
    _enemies.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(center, DETECTION_RANGE),
                                    _enemies);
    // The enemy's position is taken at the moment of the throw, and only that point is passed on,
    // not the enemy. The index relies on the integer Range leaving out its upper bound.
    const Vec2 target = _enemies.empty()
                            ? GetRandomPositionInRange(stage, center)
                            : _enemies[stage.GetRandom().Range(0, static_cast<int>(_enemies.size()))]->CenterPos();
    _enemies.clear();

    const float basic =
        KitWeaponBasicDamage(owner, Shared::SkillId::AlphaGatling,
                             "알파의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 알파에게만 적용 가능합니다.");
    _shoreCrabBombDamage = basic * SHORE_CRAB_BOMB_DAMAGE_COEFFICIENT;
    _burningGroundDamage = basic * SHORE_CRAB_BOMB_BURNING_GROUND_DAMAGE_COEFFICIENT;
    CreateShoreCrabBombAreaEffectObject(stage, owner,
                                        {.StartPosition = center,
                                         .EndPosition = target,
                                         .MoveSpeed = SHORE_CRAB_BOMB_MOVE_SPEED,
                                         .ExplosiveDamage = _shoreCrabBombDamage,
                                         .ExplosiveAreaRadius = SHORE_CRAB_BOMB_EXPLOSION_RADIUS,
                                         .TickDamage = _burningGroundDamage,
                                         .TickDamageAreaLifeTime = BURNING_GROUND_DURATION,
                                         .TickDamageAreaRadius = SHORE_CRAB_BOMB_BURNING_GROUND_RADIUS,
                                         .TickDamagePeriod = SHORE_CRAB_BOMB_BURNING_GROUND_DAMAGE_PERIOD});

    const CustomParameterManager& parameters = owner.CustomParameters();
    ++_currentFireCount;
    // The bomb just thrown is already counted. With a total of 4, the first three are followed by
    // the short delay and the fourth by the cool-down. A total of 3.5 also takes four bombs, and
    // one of zero still gives one.
    if (static_cast<float>(_currentFireCount) >=
        SHORE_CRAB_BOMB_AMOUNT + parameters.GetParameterValue(CustomParameterType::IncreaseShoreCrabBombAmount)) {
        _currentFireCount = 0;
        // Runs from the last bomb of the series, not from its first.
        _fireAt = now + _shoreCrabBombCoolDown -
                  parameters.GetParameterValue(CustomParameterType::DecreaseShoreCrabBombCoolDown);
    } else {
        _fireAt = now + SHORE_CRAB_BOMB_FIRE_DELAY;
    }
}

// Takes back exactly what Initialize added, so the two must be called in pairs.
void ShoreCrabBomb::Destroy(Stage& /*stage*/, PlayerCharacter& owner) {
    owner.CustomParameters().DecreaseParameterValue(CustomParameterType::IncreaseAlphaGatlingHitChance,
                                                    _increaseAlphaGatlingHitChance);
}

}  // namespace Vexel
