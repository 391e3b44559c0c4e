/*
 * Throws fists at the closest suitable target in one or more volleys per attack. The constructor
 * gathers the skill's values into one volley record; Update fires the first volley itself and
 * schedules the others with a copy of that record. Target search and throwing work without the
 * skill object, which lets the delayed calls use them after the skill is gone. The record is
 * fixed, but the hero's stats are applied at each throw, so a late volley uses the stats of its
 * own moment.
 */
#include "client/stage/skills/attacks/IronFistSkill.h"

#include <algorithm>

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using P = CustomParameterType;
using namespace CombatSystem;

// The explosive count does two jobs: above 0 it makes the fists explosive, and it is also the
// number of volleys. Both 0 and 1 give a single volley, plain for 0 and explosive for 1.
IronFistSkill::IronFistSkill(const SkillInputs& inputs)
    : FasterAttackSkill(inputs, inputs.Row.Parameter2),
      _explosiveIronFistCount(ToInt(inputs.Parameters.GetParameterValue(P::ExplosiveIronFistCount))) {
    const CustomParameterManager& p = inputs.Parameters;
    const bool transcendent = IsTranscendent();
    // Twin fists start at level 3 but give way to the single transcendent fist. The wind field
    // comes with the transcendent form or, failing that, from tuning.
    _volley = {
        .AttackPowerRate = inputs.Row.Parameter1,
        .HitCount = ToInt(inputs.Row.Parameter3),
        .Radius = inputs.Row.Parameter4,
        .MovingSpeed = inputs.Row.Parameter5,
        .Lifetime = inputs.Row.Parameter6,
        .IsTranscendent = transcendent,
        .IsTwin = !transcendent && Level() >= 3,
        .WithWindField = transcendent || p.GetParameterValue(P::IronFistsCreateWindFields) != 0,
        .RemovePoisons = p.GetParameterValue(P::WindFieldsRemovePoisonousAreaEffects) != 0,
        .IsExplosive = _explosiveIronFistCount > 0,
        .AdditionalExplosionDamagePercent = p.GetParameterValue(P::ExplosiveIronFistAdditionalExplosionDamagePercent),
        .AdditionalExplosionRangePercent = p.GetParameterValue(P::ExplosiveIronFistAdditionalExplosionRangePercent),
        .DecreasingFistSizePercent = p.GetParameterValue(P::ExplosiveIronFistDecreasingFistSizePercent),
        .SkillSFXPath = inputs.Row.SkillSFXPath};
}

// Enemies come before breakable items, whatever their distances. When neither is found, targetPos
// is left as it was and the caller must not use it.
bool IronFistSkill::TryFindTargetPosition(PlayerCharacter& owner, Stage& stage, Vec2& targetPos) {
    if (Character* target = owner.FindBasicAttackTarget(stage, FINDING_RADIUS)) {
        targetPos = target->CenterPos();
        return true;
    }
    if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, FINDING_RADIUS)) {
        targetPos = item->Position();
        return true;
    }
    return false;
}

void IronFistSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (owner.IsDead() || now < _attackAt)
        return;
    const int volleys = std::max(_explosiveIronFistCount, 1);
    Vec2 targetPos;
    // The search comes before the next attack time is set, so an attack without a target costs no
    // wait and is tried again on the next Update.
    if (!TryFindTargetPosition(owner, stage, targetPos))
        return;
    // The wait grows by the time the extra volleys take. With three volleys at attack speed 2 it
    // is 0.5 s plus two fire delays. Attack speed is read here once, so a later change does not
    // alter this wait.
    _attackAt = now + 1 / _characterStats.CharacterAttackSpeed.Value() +
                ADDITIONAL_FIRE_DELAY * static_cast<float>(volleys - 1);
    // Runs once per attack, not once per volley.
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    FireIronFist(owner, stage, targetPos, _volley);
    // The later volleys belong to the hero's stay on this stage and carry their own copy of the skill's values. They
    // keep the player's clock: the game's speed does not bunch them up, nor does a pause hold them.
    const float firedAt = GameTime::UnscaledNow();
    // Counting starts at 1 because volley 0 has just been thrown.
    for (int i = 1; i < volleys; ++i) {
        stage.UnscaledDelays().At(
            firedAt + ADDITIONAL_FIRE_DELAY * static_cast<float>(i), owner,
            [hero = Handle<PlayerCharacter>(owner), &stage, volley = _volley] {
                // The handle yields null when the hero no longer exists, and the volley is then
                // dropped.
                PlayerCharacter* thrower = hero.Get();
                if (!thrower)
                    return;
                Vec2 aim;
                // Each later volley looks for its own target, so it can turn to another enemy if
                // the first has fallen.
                if (!TryFindTargetPosition(*thrower, stage, aim)) {
                    Random& random = stage.GetRandom();
                    // With nothing in range the volley is still thrown: a random point in a square
                    // reaching 1 to each side of the hero's centre supplies the direction.
                    aim = thrower->CenterPos() + Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
                }
                FireIronFist(*thrower, stage, aim, volley);
            });
    }
}

void IronFistSkill::FireIronFist(PlayerCharacter& owner, Stage& stage, Vec2 targetPos, const IronFistVolley& volley) {
    PlayerCharacterStatCalculators& stats = owner.HeroStats();
    // Only the direction to the target matters from here on; its distance does not affect the
    // throw.
    const Vec2 direction = (targetPos - owner.CenterPos()).Normalized();
    const float radius = stats.AttackRangeDistanceRatio.Value() * volley.Radius;
    IronFistThrow use{.Position = owner.CenterPos(),
                      .MovingDirection = direction,
                      .MovingSpeed = stats.ProjectileMoveSpeedIncreaseRate.Value() * volley.MovingSpeed,
                      .AttackDamage = CalculateSkillAttackDamage(stats, volley.AttackPowerRate),
                      .AttackRadius = radius,
                      .KnockbackPower = CalculateCharacterAttackKnockBackPower(stats, KNOCKBACK_POWER),
                      .Lifetime = stats.DurationIncreaseRate.Value() * volley.Lifetime,
                      .HitCount = volley.HitCount,
                      .IsTranscendent = volley.IsTranscendent,
                      .WithWindField = volley.WithWindField,
                      .RemovePoisons = volley.RemovePoisons,
                      .WithExplosion = volley.IsExplosive,
                      .AdditionalExplosionDamagePercent = volley.AdditionalExplosionDamagePercent,
                      .AdditionalExplosionRangePercent = volley.AdditionalExplosionRangePercent,
                      .DecreasingFistSizePercent = volley.DecreasingFistSizePercent};
    if (!volley.IsTwin) {
        CreateIronFistAreaEffect(stage, owner, use);
    } else {
        // Turning the direction by a quarter gives the sideways axis: (1, 0) becomes (0, 1). With
        // a radius of 2 the fists start 1.2 to either side of the centre and fly parallel, as
        // nothing but the position changes between them. Each carries the full damage and hit
        // count.
        const Vec2 left = Vec2{-direction.Y, direction.X}.Normalized();
        for (const float side : {0.6f, -0.6f}) {
            use.Position = owner.CenterPos() + left * (side * radius);
            CreateIronFistAreaEffect(stage, owner, use);
        }
    }
    // Played once per volley, so twin fists do not double the sound.
    EngineGlobal::Sounds().PlayBySoundPrefab(volley.SkillSFXPath, owner.Pos());
}

}  // namespace Vexel
