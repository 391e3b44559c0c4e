/*
 * Ties the life of one area effect object to the skill's active phase. Activate creates the object
 * and starts the sound clock, Update only repeats the sound, and Deactivate ends the object
 * through the pointer that Activate stored.
 */
#include "client/stage/skills/level_up/DefensiveFieldSkill.h"

#include "client/stage/area_effects/hero/level_up/DefensiveFieldAreaEffectObject.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

DefensiveFieldSkill::DefensiveFieldSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _damageRate(inputs.Row.Parameter1),
      _defaultAttackRadius(inputs.Row.Parameter2),
      _defaultAttackSpeed(inputs.Row.Parameter3),
      _defaultKnockBackPower(inputs.Row.Parameter4) {}

void DefensiveFieldSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _areaEffectObject = &CreateDefensiveFieldAreaEffectObject(stage, owner,
                                                              {.DamageRate = _damageRate,
                                                               .DefaultAttackRadius = _defaultAttackRadius,
                                                               .DefaultAttackSpeed = _defaultAttackSpeed,
                                                               .DefaultKnockBackPower = _defaultKnockBackPower,
                                                               .IsTranscend = IsTranscendent(),
                                                               .SoundPrefabPath = StaticData().SkillHitSFXPath});
    PlaySkillSoundEffect(owner.Pos());
    // Activation has just played the sound, so the first repeat waits a full period: activated at
    // 10, it is due at 14.6.
    _playSoundAt = now + SOUND_PLAY_PERIOD;
}

void DefensiveFieldSkill::Update(PlayerCharacter& owner, Stage& /*stage*/, float now) {
    if (now < _playSoundAt)
        return;
    PlaySkillSoundEffect(owner.Pos());
    // Counted from now and not from the missed due time, so a late update plays the sound once
    // instead of catching up.
    _playSoundAt = now + SOUND_PLAY_PERIOD;
}

void DefensiveFieldSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Deactivate(owner, stage, now);
    if (_areaEffectObject)
        _areaEffectObject->Dead();
    // Cleared so that another Deactivate can't end an object that has since returned to the pool.
    _areaEffectObject = nullptr;
}

}  // namespace Vexel
