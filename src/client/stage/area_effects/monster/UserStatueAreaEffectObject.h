// A friendly statue that pops up near the hero once in a stage: it waits with its name shown for a hero to walk up,
// then speaks, hands its reward through the caller's callback once and pops away. Left alone it blinks faster and
// faster through its last two seconds and goes after fifteen.
#pragma once

#include <functional>
#include <string>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

struct UserStatueParameters {
    Vec2 Position;
    std::string BodyPath;
    std::string NameText;
    std::string SpeechBubbleText;
    // Once, for the first living hero that comes within 2 units. It may outlive whoever set it up.
    std::function<void(Stage&, PlayerCharacter&)> OnPlayerCharacterNear;
};

class UserStatueAreaEffectObject : public MovingMonsterBody {
public:
    enum class StatueState { Idle, Approached, Removing };

    static constexpr const char* TemplatePath = "Stages/AreaEffects/UserStatue/UserStatue";
    static constexpr float DEFAULT_LIFETIME = 15;
    static constexpr float OVERSHOOT_SCALE = 1.2f;
    static constexpr float NORMAL_SCALE = 1;
    static constexpr float APPEAR_GROW_DURATION = 0.35f;
    static constexpr float APPEAR_SETTLE_DURATION = 0.12f;
    static constexpr float REMOVE_GROW_DURATION = 0.12f;
    static constexpr float REMOVE_SHRINK_DURATION = 0.25f;
    static constexpr float BLINK_LEAD_TIME = 2;
    static constexpr float BlinkHalfDuration = 0.2f;
    static constexpr float BlinkMinAlphaRatio = 0.25f;
    static constexpr float BLINK_MAX_TIME_SCALE = 2.5f;
    static constexpr float APPROACH_RADIUS = 2;
    static constexpr float APPROACH_SPEECH_HIDE_DELAY = 4;
    static constexpr float APPROACH_REMOVE_DELAY = 5;

    void AllocateSharedResources();
    void Initialize(const UserStatueParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    StatueState State() const { return _state; }
    bool IsBlinking() const { return _blinkFrom != MonsterBodies::Disarmed; }
    float BodyAlpha() const;

private:
    PlayerCharacter* FindApproachingPlayerCharacter(const Stage& stage) const;
    void StartApproach(Stage& stage, PlayerCharacter& playerCharacter);
    void StartRemoving();
    void StopBlinking();
    void UpdateLook(float now);
    void SetBodyAlpha(float alpha) const;

    std::function<void(Stage&, PlayerCharacter&)> _onPlayerCharacterNear;
    SpriteRenderer* _bodySpriteRenderer = nullptr;
    WorldText* _titleText = nullptr;
    WorldText* _speechBubbleText = nullptr;
    Node* _speechBubble = nullptr;
    float _bodyMaxAlpha = 1;
    StatueState _state = StatueState::Idle;
    float _approachedAt = 0;
    bool _isSpeechHidden = false;
    float _removeFrom = 0;
    float _removeEndAt = 0;
    float _blinkFrom = MonsterBodies::Disarmed;
    float _blinkPhase = 0;
    bool _isAlive = false;
};

UserStatueAreaEffectObject& CreateUserStatueAreaEffectObject(Stage& stage, const UserStatueParameters& parameters);

}  // namespace Vexel
