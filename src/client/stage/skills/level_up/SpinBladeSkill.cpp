/*
 * Spreads blades evenly round the hero and drives their size and turning speed from the clock.
 * Activate creates them and keeps handles; from then on Activate and each Update call TryFade,
 * which turns the time into a strength from 0 to 1 that SetBladeStrength applies to every live
 * blade. Deactivate asks the stage to remove them and forgets the handles.
 */
#include "client/stage/skills/level_up/SpinBladeSkill.h"

#include <algorithm>

#include "base/Math.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

SpinBladeSkill::SpinBladeSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _damageRate(inputs.Row.Parameter1),
      _totalAmount(ToInt(inputs.Row.Parameter2)),
      _defaultKnockBackPower(inputs.Row.Parameter3),
      _attackPeriod(inputs.Row.Parameter4) {}

float SpinBladeSkill::Duration() const {
    return StaticData().Duration * _characterStats.DurationIncreaseRate.Value();
}

float SpinBladeSkill::Cooltime() const {
    return StaticData().Cooltime / _characterStats.SkillAttackSpeed.Value();
}

void SpinBladeSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    // With 4 blades the start angles are 0, 90, 180 and 270. With an amount of zero the loop never
    // runs, so the division by it is not reached.
    for (int i = 0; i < _totalAmount; ++i)
        _spinBladeObjects.emplace_back(
            CreateSpinBladeObject(stage, owner,
                                  {.DamageRate = _damageRate,
                                   .DefaultAttackRadius = _characterStats.AttackRangeDistanceRatio.Value(),
                                   .DefaultKnockBackPower = _defaultKnockBackPower,
                                   .AttackPeriod = _attackPeriod,
                                   .DefaultAngleSpeedDegree = _angleSpeedDegree,
                                   .StartAngleDegree = static_cast<float>(i) / static_cast<float>(_totalAmount) * 360,
                                   .HitSoundPrefabPath = StaticData().SkillHitSFXPath,
                                   .IsTranscendent = IsTranscendent()}));
    // Has to follow the loop, since it works on the stored handles. It gives new blades their
    // starting strength at once, without waiting for the first Update.
    TryFade(now);
    PlaySkillSoundEffect(owner.Pos());
}

// For a phase from 10 to 15, time 10.25 gives a fade in of 0.5, and 14.75 gives (14.75 - 14.5) /
// 0.5 = 0.5 of the fade out. If a phase is too short for both fades, the fade in is checked first
// and wins.
void SpinBladeSkill::TryFade(float time) {
    if (time < ActivatedAt + _fadeDuration)
        FadeInout((time - ActivatedAt) / _fadeDuration, true);
    else if (time > DeactivatingAt() - _fadeDuration)
        FadeInout((time - (DeactivatingAt() - _fadeDuration)) / _fadeDuration, false);
    else
        SetBladeStrength(1);
}

// The clamp holds a frame past the end of the phase at strength 0 and keeps it from going
// negative.
void SpinBladeSkill::FadeInout(float time, bool isFadeIn) {
    const float x = std::clamp(time, 0.0f, 1.0f);
    SetBladeStrength(isFadeIn ? x : (1 - x) * _defaultAttackRadius);
}

void SpinBladeSkill::SetBladeStrength(float ratio) {
    for (const Handle<SpinBladeObject>& handle : _spinBladeObjects)
        if (SpinBladeObject* blade = handle.Get()) {
            blade->SetDefaultAttackRadius(ratio);
            // Speed falls only to half: strength 0 turns at 100 degrees, 0.5 at 150 and 1 at the
            // full 200.
            blade->SetDefaultAngleSpeed(_angleSpeedDegree * (0.5f + 0.5f * ratio));
        }
}

void SpinBladeSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    for (const Handle<SpinBladeObject>& handle : _spinBladeObjects)
        if (SpinBladeObject* blade = handle.Get())
            stage.ReserveToRemoveAreaEffect(*blade);
    _spinBladeObjects.clear();
}

}  // namespace Vexel
