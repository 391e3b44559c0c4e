// Shows a space ship's shadow near the hero for the active phase; once it has arrived, the ship drops a group of ice
// blasts round itself, and at the transcendent level one large ice spear after them.
#pragma once

#include <limits>

#include "base/Handle.h"
#include "client/stage/skills/SkillBase.h"
#include "engine/scene/Node.h"

namespace Vexel {

class SpaceShipSkill final : public SkillBase {
public:
    static constexpr const char* SpaceShipShadowPath = "Stages/SkillEffects/SpaceShip/SpaceShipShadow";
    static constexpr const char* SpaceShipBeginAnimation = "shadow_in";
    static constexpr const char* SpaceShipRepeatAnimation = "shadow_ing";
    static constexpr const char* SpaceShipEndAnimation = "shadow_out";
    static constexpr const char* APPEAR_SFX_PATH = "Sounds/SoundEffects/PCs/SpaceShipAppear_SFX";
    static constexpr float SpaceShipShadowBasicScale = 4;
    static constexpr float BasicIceAttackRadius = 1.8f;
    static constexpr float BasicTranscendentScale = 1.5f;
    static constexpr float SlowAreaEffectLifeTime = 1;
    static constexpr float SlowDuration = 2;
    static constexpr float StunDuration = 2;
    static constexpr float SlowRatio = 0.4f;

    explicit SpaceShipSkill(const SkillInputs& inputs);

    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    PlayerCharacterStatCalculators& _characterStats;
    float _iceAttackPowerRate;
    float _iceDropRadius;
    int _iceDropCount;
    float _iceDropDuration;
    float _targetSearchRadius;
    float _transcendentIcePowerRate;
    Handle<Node> _spaceShipShadow;
    Vec2 _spaceShipPosition;
    float _attackAt = std::numeric_limits<float>::max();
};

}  // namespace Vexel
