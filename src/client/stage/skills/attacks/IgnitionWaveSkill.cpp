/*
 * Fires a wave at an enemy or a breakable item whenever the attack interval has passed, then
 * counts that wave towards two optional bonuses. Update does the whole attack in one pass: check
 * the cadence, find a target, work out damage and burn, create the area effect, advance the
 * stacks. The follow-up wave is no separate attack but a shortened wait, made by moving the time
 * of the last attack back. Meteors are handed to the stage's delayed calls and need nothing from
 * the skill object once scheduled.
 */
#include "client/stage/skills/attacks/IgnitionWaveSkill.h"

#include <algorithm>

#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/area_effects/hero/attacks/IgnitionWaveAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using P = CustomParameterType;
using namespace CombatSystem;

IgnitionWaveSkill::IgnitionWaveSkill(const SkillInputs& inputs)
    : FasterAttackSkill(inputs, inputs.Row.Parameter2),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackRange(inputs.Row.Parameter3),
      _attackAngle(inputs.Row.Parameter4),
      _knockBackPower(inputs.Row.Parameter5) {
    const CustomParameterManager& p = inputs.Parameters;
    _gradeEffectStunDuration = p.GetParameterValue(P::DirerazSS_StunDuration);
    _gradeEffectBurnDuration = p.GetParameterValue(P::AddBurnEffectOnIgnitionWave_BurnDuration);
    _gradeEffectBurnDamagePercent = p.GetParameterValue(P::Direraz_BurnDamagePercent);
    // For this and the next count, 0 turns the bonus off; a positive number is how many waves one
    // bonus takes.
    _createMeteorStackCount = ToInt(p.GetParameterValue(P::CreateMeteorIgnitionWaveStackCount));
    _doubleAttackStackCount = ToInt(p.GetParameterValue(P::DoubleAttackIgnitionWaveStackCount));
    _increaseIgnitionWaveDamagePercente = p.GetParameterValue(P::IncreaseIgnitionWaveDamagePercent);
    _burnSpreadAmount = ToInt(p.GetParameterValue(P::IncreaseIgnitionWaveBurnSpreadAmount));
    // The meteors play the sound of the Meteor skill's first level, whatever the level of this
    // skill.
    _meteorSkillSFXPath =
        Shared::StaticDataRepository::Instance().Skills().Get({Shared::SkillId::Meteor, 1}).SkillSFXPath;
}

// The clamp keeps the index inside the table: level 0 reads the first entry and level 9 the last.
int IgnitionWaveSkill::MeteorCount() const {
    constexpr int COUNTS[] = {1, 2, 2, 2, 2, 3};
    return COUNTS[std::clamp(Level(), 1, 6) - 1];
}

void IgnitionWaveSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    const float attackSpeed = _characterStats.CharacterAttackSpeed.Value();
    // The interval is worked out anew on each call, so a change of attack speed also affects a
    // wait already running. At speed 2 the wait is 0.5 s.
    if (owner.IsDead() || now < _lastAttackedAt + 1 / attackSpeed)
        return;
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    const float reach = rangeRatio * _attackRange;
    Vec2 targetPoint;
    // Enemies are sought a little short of the wave's reach, so one found at the limit is still
    // within it: a range of 4 with ratio 1.5 gives a reach of 6 and a search radius of 5.35.
    if (Character* target = owner.FindBasicAttackTarget(stage, reach - 0.65f))
        targetPoint = target->Pos();
    else if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, _attackRange))
        targetPoint = item->Position();
    else
        return;
    // Without a target the method has already returned, leaving the cadence and both stacks
    // untouched, so the wave goes off as soon as something comes near. The vector is passed on
    // with its length, not normalized.
    const Vec2 direction = targetPoint - owner.Pos();
    float damage = CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    // A value of 0.3 makes the hit 1.3 times as strong. The burn below is computed separately and
    // does not gain from it.
    if (_increaseIgnitionWaveDamagePercente > 0)
        damage *= 1 + _increaseIgnitionWaveDamagePercente;
    // The tuning scales the coefficient: with 0.5 it becomes 0.26 * 1.5 = 0.39.
    const IgnitionBurn burn{.Damage = CalculateBurnAttackDamage(
                                _characterStats, DEFAULT_BURN_DAMAGE_COEFFICIENT * (1 + _gradeEffectBurnDamagePercent)),
                            .Duration = _gradeEffectBurnDuration,
                            .SpreadAmount = _burnSpreadAmount};
    const float knockBack = CalculateCharacterAttackKnockBackPower(_characterStats, _knockBackPower);
    // The transcendent form gets a width and a move speed, the other an opening angle. The stun is
    // passed to the transcendent form alone.
    if (IsTranscendent())
        CreateIgnitionWaveTranscendAreaEffectObject(
            stage, owner,
            {.FiringDirection = direction,
             .MoveSpeed = _characterStats.ProjectileMoveSpeedIncreaseRate.Value() * 15,
             .AttackWidth = rangeRatio * 5,
             .AttackRange = reach,
             .Damage = damage,
             .KnockBackPower = knockBack,
             .Burn = burn,
             .StunDuration = _gradeEffectStunDuration,
             .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    else
        CreateIgnitionWaveAreaEffectObject(stage, owner,
                                           {.FiringDirection = direction,
                                            .Damage = damage,
                                            .AttackDistance = reach,
                                            .AttackAngle = _attackAngle,
                                            .KnockbackPower = knockBack,
                                            .Burn = burn,
                                            .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    PlaySkillSoundEffect(owner.Pos());
    // The count is tested first, so the stack stays at 0 while the bonus is off. With a count of
    // 3, waves 3, 6 and 9 drop meteors.
    if (_createMeteorStackCount > 0 && ++_createMeteorStack >= _createMeteorStackCount) {
        _createMeteorStack = 0;
        DropMeteors(owner, stage);
    }
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    _lastAttackedAt = GameTime::Now();
    if (_doubleAttackStackCount >= 1 && ++_doubleAttackStack >= _doubleAttackStackCount) {
        _doubleAttackStack = 0;
        // Moving the last attack back leaves 0.2 s of the interval: at speed 1 and time 10 it
        // becomes 9.2, so the next wave is due at 10.2. That wave passes through Update like the
        // others, needs a target and counts for both stacks.
        _lastAttackedAt = GameTime::Now() - 1 / attackSpeed + QUICK_FOLLOW_UP_DELAY;
    }
}

void IgnitionWaveSkill::DropMeteors(PlayerCharacter& owner, Stage& stage) {
    // Damage is fixed when the meteors are ordered, at 0.3 of the wave's power rate, while
    // knock-back is read from the hero's stats as each one falls.
    const float damage = CalculateSkillAttackDamage(_characterStats, _attackPowerRate * 0.3f);
    // The later meteors belong to the hero's stay on this stage, and take their values with them: the skill may be
    // replaced before they fall.
    Handle<PlayerCharacter> hero(owner);
    const std::string sound = _meteorSkillSFXPath;
    // They fall a tenth of a second apart on the player's clock, whatever the game's speed.
    const float droppedAt = GameTime::UnscaledNow();
    // The first call is due at once and the rest follow in steps: three meteors come at 0, 0.1 and
    // 0.2 s.
    for (int i = 0; i < MeteorCount(); ++i) {
        stage.UnscaledDelays().At(
            droppedAt + METEOR_INTERVAL * static_cast<float>(i), owner, [hero, &stage, damage, sound] {
                PlayerCharacter* attacker = hero.Get();
                if (!attacker)
                    return;
                // The hero's position is read at the time of the fall, so the shower follows a
                // moving hero.
                const Vec2 position = attacker->Pos() + stage.GetRandom().InsideUnitCircle() * METEOR_DROP_RADIUS;
                CreateMeteorAreaEffectObject(
                    stage, *attacker,
                    {.DropPosition = position,
                     .AttackDamage = damage,
                     .AttackRadius = METEOR_ATTACK_RADIUS,
                     .KnockbackPower = CalculateSkillAttackKnockBackPower(attacker->HeroStats(), 1),
                     .AreaEffectLifetime = METEOR_LIFETIME,
                     .IsTranscendent = true});
                EngineGlobal::Sounds().PlayBySoundPrefab(sound, position);
            });
    }
}

}  // namespace Vexel
