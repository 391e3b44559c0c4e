// Keeps blades circling the hero for the active phase: they grow and speed up in its first half second, shrink and
// slow down in its last, and go at its end.
#pragma once

#include <vector>

#include "base/Handle.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class SpinBladeObject;

class SpinBladeSkill final : public SkillBase {
public:
    explicit SpinBladeSkill(const SkillInputs& inputs);

    float Duration() const override;
    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float now) override { TryFade(now); }
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    void TryFade(float time);
    void FadeInout(float time, bool isFadeIn);

private:
    void SetBladeStrength(float ratio);

    PlayerCharacterStatCalculators& _characterStats;
    float _damageRate;
    int _totalAmount;
    float _defaultKnockBackPower;
    float _attackPeriod;
    float _angleSpeedDegree = 200;
    float _fadeDuration = 0.5f;
    float _defaultAttackRadius = 1;
    // Live for exactly the active phase; the skill removes them.
    std::vector<Handle<SpinBladeObject>> _spinBladeObjects;
};

}  // namespace Vexel
