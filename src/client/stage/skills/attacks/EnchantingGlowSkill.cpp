/*
 * Builds up a charge from frame time and attack speed, picks an aim and releases area effects when
 * the charge reaches 1. Update raises the charge, settles the fire direction from the walk or a
 * timed enemy search, refreshes the widgets, then holds the shot or fires it and empties the
 * charge. The indicator's animation track doubles as state: the release flash starts when the
 * full-charge clip meets a charge below 1. Activate borrows the two widgets from the resource pool
 * and Deactivate returns them, so calls must come in pairs. The largest float marks a time that is
 * not set.
 */
#include "client/stage/skills/attacks/EnchantingGlowSkill.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

using P = CustomParameterType;
using namespace CombatSystem;

// Row and tuning values are read once here, so a later change to them does not reach this
// instance. The hero's stats are read at each release instead.
EnchantingGlowSkill::EnchantingGlowSkill(const SkillInputs& inputs)
    : FasterAttackSkill(inputs, inputs.Row.Parameter2),
      _normalAttackPowerRate(inputs.Row.Parameter1),
      _attackWidth(inputs.Row.Parameter3),
      _attackDistance(inputs.Row.Parameter4),
      _attackDuration(inputs.Row.Parameter5),
      _transcendentAttackPowerAdditionalRate(inputs.Row.Parameter6),
      _stunDuration(inputs.Parameters.GetParameterValue(P::ZiduvSkill_StunDuration)),
      _transcendentObjectMultiplyDurationUp(
          inputs.Parameters.GetParameterValue(P::ZiduvSkill_TranscendentObjectMultiplyDurationUp)),
      _removePoisonousAreaEffects(inputs.Parameters.GetParameterValue(P::ZiduvSkill_RemovePoisonousAreaEffects) != 0),
      _maxOpacity(Stage::IsCurrentPlayerEffectWeak() ? 0.5f : 1) {}

void EnchantingGlowSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    FasterAttackSkill::Activate(owner, stage, now);
    // Starting half charged brings the first shot sooner: at attack speed 1 it is ready after 0.5
    // s, while later ones take 1 s.
    _skillChargingRate = 0.5f;
    _fullChargeAutoFireAt = std::numeric_limits<float>::max();
    _ziduvSlider =
        &ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(ZIDUV_SLIDER_TEMPLATE_PATH);
    _ziduvSlider->GetNode().SetParent(&owner.GetNode(), Keep::Local);
    _ziduvSlider->GetNode().SetLocalPosition({0, -0.63f});
    _ziduvSlider->GetNode().SetLocalScale(1);
    // A pooled instance can still carry the state of its last use, so parent, position, scale and
    // fill are all set again.
    _ziduvSlider->SetFillAmount(0);
    _directionIndicator =
        &ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(DIRECTION_INDICATOR_TEMPLATE_PATH);
    _directionIndicator->GetNode().SetParent(&owner.GetNode(), Keep::Local);
    _directionIndicator->GetNode().SetLocalPosition({});
    _directionIndicator->SetToSetupPose();
    _directionIndicator->SetAnimation(0, DIRECTION_INDICATOR_CHARGING, true);
}

void EnchantingGlowSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    FasterAttackSkill::Deactivate(owner, stage, now);
    // The null checks let this run when nothing was borrowed, and clearing the pointers below
    // keeps a second call from returning the same instance twice.
    if (_ziduvSlider)
        ResourcePool::Instance().PutBackInstance(ZIDUV_SLIDER_TEMPLATE_PATH, *_ziduvSlider);
    if (_directionIndicator)
        ResourcePool::Instance().PutBackInstance(DIRECTION_INDICATOR_TEMPLATE_PATH, *_directionIndicator);
    _ziduvSlider = nullptr;
    _directionIndicator = nullptr;
    _showAdviceAt = std::numeric_limits<float>::max();
}

// An AI hero, one on auto-play or one whose controller takes the player's input aims along its walk; the player
// steers only while their own hand moves the hero.
EnchantingGlowSkill::SteeringState EnchantingGlowSkill::ReadSteering(const PlayerCharacter& owner) {
    const PlayerCharacterController* controller = owner.HeroController();
    // A missing controller counts as neither valid nor on auto-play, so a hero without one that is
    // not an AI gets no free aim and relies on the timed enemy search in Update. IsControlling is
    // reached only behind isValid, which keeps the null case out of it.
    const bool isValid = controller && controller->IsValid();
    const bool isAutoPlay = controller && controller->IsAutoPlayActivated();
    return {.IsFreeAim = owner.IsAIPC() || isAutoPlay || isValid,
            .IsSteering = isValid && !owner.IsAIPC() && !isAutoPlay && controller->IsControlling()};
}

// With no hittable enemy in the radius the previous direction stays, so there is still a direction
// to fire along.
void EnchantingGlowSkill::AimAtClosestEnemy(PlayerCharacter& owner, Stage& stage) {
    if (Character* target = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(),
                                                       TARGET_SEARCH_RADIUS, IsHittable))
        _fireDirection = (target->Pos() - owner.Pos()).Normalized();
}

void EnchantingGlowSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    _skillChargingRate =
        std::clamp(_skillChargingRate + GameTime::Delta() * _characterStats.CharacterAttackSpeed.Value(), 0.0f, 1.0f);
    // The deadline is set once per full charge. Without the check for the unset value it would
    // move on with each frame and the hold would never run out.
    if (_skillChargingRate >= 1 && _fullChargeAutoFireAt == std::numeric_limits<float>::max())
        _fullChargeAutoFireAt = now + FULL_CHARGE_HOLD;
    const SteeringState steering = ReadSteering(owner);
    if (steering.IsFreeAim) {
        // A hero standing still keeps its last walking direction, as a zero vector would give no
        // aim.
        if (owner.MoveDir.SqrMagnitude() > 0)
            _fireDirection = owner.MoveDir.Normalized();
    } else {
        if (_autoPlayTargetSearchAt == std::numeric_limits<float>::max())
            _autoPlayTargetSearchAt = now;
        if (now >= _autoPlayTargetSearchAt) {
            // The step is added to the old deadline, not to now, so late frames do not stretch the
            // rhythm: a search due at 10.0 but run at 10.03 is followed by one due at 10.5.
            _autoPlayTargetSearchAt += AUTO_PLAY_TARGET_SEARCH_INTERVAL;
            AimAtClosestEnemy(owner, stage);
        }
    }
    // This must come before the shot. When the charge fills and fires within one Update, this call
    // puts the full clip on the track, and the call after the reset needs to find it there to
    // start the flash.
    UpdateIndicator(owner, now);
    if (_skillChargingRate < 1)
        return;
    // Letting go of the controls ends the hold at once and fires along the last walking direction;
    // only a hold that runs out turns the shot to the nearest enemy.
    if (steering.IsSteering) {
        if (now < _fullChargeAutoFireAt)
            return;
        AimAtClosestEnemy(owner, stage);
        // The indicator has to turn to the new aim now, because it no longer follows the fire
        // direction once the release flash plays.
        UpdateIndicator(owner, now);
    }
    FireGlow(owner, stage);
    if (IsTranscendent()) {
        // The counter is tested before it is raised, so releases 1, 5, 9 and so on send a
        // triangle. Activate does not reset it.
        if (_transcendentAttackCounter % 4 == 0)
            FireTriangle(owner, stage);
        ++_transcendentAttackCounter;
    }
    _skillChargingRate = 0;
    _fullChargeAutoFireAt = std::numeric_limits<float>::max();
    UpdateIndicator(owner, now);
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
}

// Works by comparing the charge with the clip now playing, so it can be called several times in
// one Update and changes the animation only when the two disagree.
void EnchantingGlowSkill::UpdateIndicator(PlayerCharacter& owner, float now) {
    if (_ziduvSlider)
        _ziduvSlider->SetFillAmount(_skillChargingRate);
    if (!_directionIndicator)
        return;
    const auto isPlaying = [this](const char* name) {
        const Engine::RigClip* current = _directionIndicator->CurrentAnimation(0);
        return current && current->Name == name;
    };
    const bool isFull = isPlaying(DIRECTION_INDICATOR_FULL);
    if (_skillChargingRate < 1 && isFull) {
        _directionIndicator->SetAnimation(0, DIRECTION_INDICATOR_FIRE, false);
        // The charging loop is queued behind the flash, which plays once and then gives way to it.
        _directionIndicator->AddAnimation(0, DIRECTION_INDICATOR_CHARGING, true);
        _showAdviceAt = std::numeric_limits<float>::max();
    } else if (_skillChargingRate >= 1 && !isFull) {
        _directionIndicator->SetAnimation(0, DIRECTION_INDICATOR_FULL, true);
        // The advice is due 2 s into the full charge, halfway through the 4 s hold. Firing earlier
        // cancels it, and showing it clears the time, so it appears at most once per charge.
        _showAdviceAt = now + ADVICE_DELAY;
    }
    if (_skillChargingRate >= 1 && now > _showAdviceAt) {
        _showAdviceAt = std::numeric_limits<float>::max();
        owner.DisplaySpeechBubble(Shared::Localizer::Instance().GetText(ADVICE_TEXT_KEY));
    }
    // The release flash keeps the opacity the full charge had; only the next charge fades it in again.
    if (!isPlaying(DIRECTION_INDICATOR_FIRE)) {
        // The fade starts from 0 exactly at the threshold, so nothing pops into view: a charge of
        // 0.75 gives half of the maximum opacity, and 1 gives all of it.
        _directionIndicator->SetAlpha(_skillChargingRate < DIRECTION_INDICATOR_DISPLAY_THRESHOLD
                                          ? 0
                                          : _maxOpacity * (_skillChargingRate - 0.5f) / (1 - 0.5f));
        _directionIndicator->GetNode().SetRight(_fireDirection);
    }
}

// Glow and triangle share this rule: a stun of 2 s lasts 1 s once the dungeon has started.
float EnchantingGlowSkill::StunDuration(Stage& stage) const {
    return stage.IsDungeonStarted() ? _stunDuration * 0.5f : _stunDuration;
}

// Width and distance grow by the same ratio, so the beam keeps its proportions: with a ratio of
// 1.2, a width of 2 becomes 2.4.
void EnchantingGlowSkill::FireGlow(PlayerCharacter& owner, Stage& stage) {
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    CreateEnchantingGlowNormalAreaEffectObject(
        stage, owner,
        {.Direction = _fireDirection,
         .Width = _attackWidth * rangeRatio,
         .Distance = _attackDistance * rangeRatio,
         .Damage = CalculateCharacterBasicAttackDamage(_characterStats, _normalAttackPowerRate),
         .AttackPeriod = ATTACK_PERIOD,
         .AttackDuration = _attackDuration * _characterStats.DurationIncreaseRate.Value(),
         .StunPeriod = STUN_PERIOD,
         .StunDuration = StunDuration(stage),
         .RemovePoisons = _removePoisonousAreaEffects});
    PlaySkillSoundEffect(owner.Pos());
}

void EnchantingGlowSkill::FireTriangle(PlayerCharacter& owner, Stage& stage) {
    CreateDancingTriangleObject(
        stage, owner,
        {.StartPosition = owner.CenterPos(),
         .MovingDirection = _fireDirection,
         .Damage = CalculateCharacterBasicAttackDamage(_characterStats, _transcendentAttackPowerAdditionalRate),
         .Speed = TRANSCENDENT_ATTACK_MOVE_SPEED * _characterStats.ProjectileMoveSpeedIncreaseRate.Value(),
         .Radius = TRANSCENDENT_ATTACK_RADIUS * _characterStats.AttackRangeDistanceRatio.Value(),
         .Duration = TRANSCENDENT_ATTACK_DURATION * (1 + _transcendentObjectMultiplyDurationUp),
         .AttackPeriod = TRANSCENDENT_ATTACK_PERIOD,
         .StunDuration = StunDuration(stage),
         .StunPeriod = STUN_PERIOD,
         .RemovePoisons = _removePoisonousAreaEffects});
}

}  // namespace Vexel
