// Ziduv's basic attack: a charged beam. While active, a bar under the hero fills at the hero's attack speed; when it
// is full the hero releases a glow along its aim. A player still steering with a full charge holds the shot back for
// up to 4 s, then it goes at the nearest enemy. At the transcendent level every fourth release also sends a dancing
// triangle.
#pragma once

#include <limits>
#include <string>

#include "base/Handle.h"

#include "client/stage/skills/FasterAttackSkill.h"

namespace Engine {
class Node;
class Rig;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class EnchantingGlowSkill final : public FasterAttackSkill {
public:
    static constexpr const char* ZIDUV_SLIDER_TEMPLATE_PATH = "Stages/UIs/HUDs/Aims/ZiduvSlider";
    static constexpr const char* DIRECTION_INDICATOR_TEMPLATE_PATH =
        "Stages/AreaEffects/EnchantingGlow/DirectionIndicator";
    static constexpr const char* DIRECTION_INDICATOR_CHARGING = "charging";
    static constexpr const char* DIRECTION_INDICATOR_FULL = "full";
    static constexpr const char* DIRECTION_INDICATOR_FIRE = "fire";
    static constexpr float DIRECTION_INDICATOR_DISPLAY_THRESHOLD = 0.5f;
    static constexpr float AUTO_PLAY_TARGET_SEARCH_INTERVAL = 0.5f;
    static constexpr float ATTACK_PERIOD = 0.6f;
    static constexpr float STUN_PERIOD = 0.6f;
    static constexpr float TRANSCENDENT_ATTACK_RADIUS = 2.5f;
    static constexpr float TRANSCENDENT_ATTACK_PERIOD = 0.25f;
    static constexpr float TRANSCENDENT_ATTACK_MOVE_SPEED = 16;
    static constexpr float TRANSCENDENT_ATTACK_DURATION = 10;
    static constexpr float FULL_CHARGE_HOLD = 4;
    static constexpr float TARGET_SEARCH_RADIUS = 15;
    static constexpr float ADVICE_DELAY = 2;
    static constexpr const char* ADVICE_TEXT_KEY = "UI_ZIDUV_NORMAL_ATTACK_SPEECH_BUBBLE_ADVICE";

    explicit EnchantingGlowSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    float ChargingRate() const { return _skillChargingRate; }
    Vec2 FireDirection() const { return _fireDirection; }

private:
    struct SteeringState {
        bool IsFreeAim = false;
        bool IsSteering = false;
    };
    static SteeringState ReadSteering(const PlayerCharacter& owner);
    void AimAtClosestEnemy(PlayerCharacter& owner, Stage& stage);
    void UpdateIndicator(PlayerCharacter& owner, float now);
    void FireGlow(PlayerCharacter& owner, Stage& stage);
    void FireTriangle(PlayerCharacter& owner, Stage& stage);
    float StunDuration(Stage& stage) const;

    float _normalAttackPowerRate;
    float _attackWidth;
    float _attackDistance;
    float _attackDuration;
    float _transcendentAttackPowerAdditionalRate;
    float _stunDuration;
    float _transcendentObjectMultiplyDurationUp;
    bool _removePoisonousAreaEffects;

    // Half with the player's weak-effects option, as it stood when the skill was learned.
    float _maxOpacity = 1;
    float _skillChargingRate = 0;
    float _fullChargeAutoFireAt = std::numeric_limits<float>::max();
    Vec2 _fireDirection{0, 1};
    int _transcendentAttackCounter = 0;
    float _autoPlayTargetSearchAt = std::numeric_limits<float>::max();
    Engine::SpriteRenderer* _ziduvSlider = nullptr;
    Engine::Rig* _directionIndicator = nullptr;
    float _showAdviceAt = std::numeric_limits<float>::max();
};

}  // namespace Vexel
