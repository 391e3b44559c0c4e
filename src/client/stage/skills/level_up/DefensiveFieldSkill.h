// Keeps a field around the hero for the active phase; the field does the work, the skill creates it, repeats its
// sound and ends it.
#pragma once

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class DefensiveFieldAreaEffectObject;

class DefensiveFieldSkill final : public SkillBase {
public:
    static constexpr float SOUND_PLAY_PERIOD = 4.6f;

    explicit DefensiveFieldSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    float _damageRate;
    float _defaultAttackRadius;
    float _defaultAttackSpeed;
    float _defaultKnockBackPower;
    // Within its use: the skill ends it before it can go back to the pool.
    DefensiveFieldAreaEffectObject* _areaEffectObject = nullptr;
    float _playSoundAt = 0;
};

}  // namespace Vexel
