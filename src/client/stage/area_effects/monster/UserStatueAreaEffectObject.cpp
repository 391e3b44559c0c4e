/*
 * Drives a statue through the states Idle, Approached and Removing by comparing time stamps with
 * the current time. AllocateSharedResources finds or builds the text and bubble nodes once, and
 * Initialize resets them for each use. UpdateLogic first moves the state on, then the blink, and
 * last has UpdateLook work out scale and opacity from the time passed. The use ends when Removing
 * runs out and _isAlive turns false.
 */
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"

#include <cmath>
#include <numbers>

#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// Fast at first, then slowing: halfway through the time it has covered 0.75 of the way.
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Slow at first, then speeding up: halfway through the time it has covered 0.25 of the way.
float InQuad(float t) {
    return t * t;
}

WorldText& TextOn(Node& node) {
    if (auto* text = node.FindComponent<WorldText>())
        return *text;
    return node.AddComponent<WorldText>();
}

Node& ChildOf(Node& parent, std::string_view name) {
    if (Node* child = parent.FindChild(name))
        return *child;
    return parent.AddChild(std::string(name));
}

}  // namespace

void UserStatueAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::UserStatue, TemplatePath);
    Node& body = *_bodyImage.Get();
    _bodySpriteRenderer = body.FindComponent<SpriteRenderer>();
    // Under the statue its name, over it the bubble, unless its art places them.
    const bool placed = body.FindChild("TitleText");
    // Must come after `placed` is read, because ChildOf adds a missing TitleText and the lookup
    // would then succeed every time.
    _titleText = &TextOn(ChildOf(body, "TitleText"));
    _speechBubble = &ChildOf(body, "SpeechBubble");
    // The title alone decides for both nodes: if the template brings one, the bubble keeps its
    // position too.
    if (!placed) {
        _titleText->GetNode().SetLocalPosition({0, -1.4f});
        _speechBubble->SetLocalPosition({0, 1.6f});
    }
    _speechBubbleText = &TextOn(ChildOf(*_speechBubble, "SpeechBubbleText"));
    // The opacity the art came with is the full value that fades and blinks scale: art at 0.8
    // blinks down to 0.2.
    if (_bodySpriteRenderer)
        _bodyMaxAlpha = _bodySpriteRenderer->GetColor().A;
}

void UserStatueAreaEffectObject::Initialize(const UserStatueParameters& parameters) {
    InitializeBody({.StartPosition = parameters.Position, .LifeTime = DEFAULT_LIFETIME}, false);
    InitializeAreaObject(AllianceType::Players);
    if (_bodySpriteRenderer) {
        _bodySpriteRenderer->SetSprite(&AssetLibrary::Current().GetSprite(parameters.BodyPath));
        _bodySpriteRenderer->Order = MonsterBodies::GroundOrder(parameters.Position.Y);
    }
    _titleText->SetText(parameters.NameText);
    _speechBubbleText->SetText(parameters.SpeechBubbleText);
    _onPlayerCharacterNear = parameters.OnPlayerCharacterNear;
    _state = StatueState::Idle;
    _isSpeechHidden = false;
    _isAlive = true;
    _titleText->GetNode().SetActive(true);
    _speechBubble->SetActive(false);
    // StopBlinking also sets full opacity, so the zero opacity for the appearance has to be set
    // after it.
    StopBlinking();
    GetNode().SetLocalScale(0);
    SetBodyAlpha(0);
}

void UserStatueAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    if (!_isAlive)
        return;
    const float now = Now();
    switch (_state) {
        case StatueState::Idle:
            // Tested before the lifetime, so a hero who arrives on the very update the time runs
            // out still gets the reward.
            if (PlayerCharacter* hero = FindApproachingPlayerCharacter(stage)) {
                StartApproach(stage, *hero);
            } else if (now >= _createdAt + DEFAULT_LIFETIME) {
                StartRemoving();
            } else if (now >= _createdAt + DEFAULT_LIFETIME - BLINK_LEAD_TIME && !IsBlinking()) {
                // Reached from 15 - 2 = 13 seconds on. The IsBlinking() test in the condition
                // keeps later updates from starting the blink over.
                _blinkFrom = now;
                _blinkPhase = 0;
            }
            break;
        case StatueState::Approached:
            // The speech goes after 4 seconds and the removal starts after 5, so the statue stands
            // silent for the last second.
            if (!_isSpeechHidden && now >= _approachedAt + APPROACH_SPEECH_HIDE_DELAY) {
                _isSpeechHidden = true;
                _speechBubble->SetActive(false);
            }
            if (now >= _approachedAt + APPROACH_REMOVE_DELAY)
                StartRemoving();
            break;
        case StatueState::Removing:
            if (now >= _removeEndAt)
                _isAlive = false;
            break;
    }
    // Runs after the state switch, so a blink stopped in this update is not moved on.
    if (IsBlinking()) {
        // The blink speeds up from once to two and a half times over its two seconds.
        const float t = Clamp01((now - _blinkFrom) / BLINK_LEAD_TIME);
        // The phase is summed up frame by frame because the rate changes; scaling the whole
        // elapsed time instead would make the blink jump. Halfway through, the rate is 1 + 1.5 *
        // 0.125, about 1.19.
        _blinkPhase += deltaTime * (1 + (BLINK_MAX_TIME_SCALE - 1) * t * t * t);
    }
    UpdateLook(now);
}

PlayerCharacter* UserStatueAreaEffectObject::FindApproachingPlayerCharacter(const Stage& stage) const {
    // Takes the first living hero in the stage's order, not the nearest. Comparing squares spares
    // the root, and a hero at exactly 2 units is still too far.
    for (PlayerCharacter* hero : stage.PlayerCharacters())
        if (!hero->IsDead() && SqrDistance(hero->CenterPos(), Position()) < APPROACH_RADIUS * APPROACH_RADIUS)
            return hero;
    return nullptr;
}

void UserStatueAreaEffectObject::StartApproach(Stage& stage, PlayerCharacter& playerCharacter) {
    _state = StatueState::Approached;
    _approachedAt = Now();
    _isSpeechHidden = false;
    StopBlinking();
    _titleText->GetNode().SetActive(false);
    _speechBubble->SetActive(true);
    // The callback is moved out of the member before it runs, so it cannot run twice, and it stays
    // alive through the call even if the member is cleared meanwhile. An empty callback is
    // skipped.
    if (auto reward = std::exchange(_onPlayerCharacterNear, nullptr))
        reward(stage, playerCharacter);
}

void UserStatueAreaEffectObject::StartRemoving() {
    _state = StatueState::Removing;
    StopBlinking();
    _removeFrom = Now();
    _removeEndAt = _removeFrom + REMOVE_GROW_DURATION + REMOVE_SHRINK_DURATION;
}

void UserStatueAreaEffectObject::StopBlinking() {
    // Disarmed marks that no blink is running. A blink may stop at any depth, so the opacity is
    // restored with it.
    _blinkFrom = Disarmed;
    SetBodyAlpha(_bodyMaxAlpha);
}

void UserStatueAreaEffectObject::UpdateLook(float now) {
    if (_state == StatueState::Removing) {
        const float t = now - _removeFrom;
        // Grows from 1 to 1.2 in 0.12 s, then shrinks to 0 by 0.37 s. Starting from NORMAL_SCALE
        // makes no jump, since removal begins at least 5 seconds after creation, long after the
        // appearance has settled.
        GetNode().SetLocalScale(
            t < REMOVE_GROW_DURATION
                ? NORMAL_SCALE + (OVERSHOOT_SCALE - NORMAL_SCALE) * OutQuad(t / REMOVE_GROW_DURATION)
                : OVERSHOOT_SCALE * (1 - InQuad(Clamp01((t - REMOVE_GROW_DURATION) / REMOVE_SHRINK_DURATION))));
        SetBodyAlpha(_bodyMaxAlpha *
                     (1 - MonsterBodies::TweenCurve(t / (REMOVE_GROW_DURATION + REMOVE_SHRINK_DURATION))));
        return;
    }
    const float t = now - _createdAt;
    // Grows from 0 to 1.2 in 0.35 s and settles at 1 by 0.47 s. The clamp then holds it at 1 for
    // the rest of the Idle and Approached time.
    GetNode().SetLocalScale(t < APPEAR_GROW_DURATION ? OVERSHOOT_SCALE * OutQuad(t / APPEAR_GROW_DURATION)
                                                     : OVERSHOOT_SCALE + (NORMAL_SCALE - OVERSHOOT_SCALE) *
                                                                             InQuad(Clamp01((t - APPEAR_GROW_DURATION) /
                                                                                            APPEAR_SETTLE_DURATION)));
    if (IsBlinking()) {
        // Down to a quarter and back, easing in and out, a half blink each 0.2 s.
        const float wave = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * _blinkPhase / BlinkHalfDuration);
        SetBodyAlpha(_bodyMaxAlpha * (1 - (1 - BlinkMinAlphaRatio) * wave));
    } else if (t < APPEAR_GROW_DURATION + APPEAR_SETTLE_DURATION) {
        // The fade-in spans both parts of the appearance, 0.47 s in all.
        SetBodyAlpha(_bodyMaxAlpha * MonsterBodies::TweenCurve(t / (APPEAR_GROW_DURATION + APPEAR_SETTLE_DURATION)));
    } else {
        SetBodyAlpha(_bodyMaxAlpha);
    }
}

void UserStatueAreaEffectObject::SetBodyAlpha(float alpha) const {
    if (_bodySpriteRenderer)
        _bodySpriteRenderer->SetAlpha(alpha);
}

float UserStatueAreaEffectObject::BodyAlpha() const {
    return _bodySpriteRenderer ? _bodySpriteRenderer->GetColor().A : 0;
}

void UserStatueAreaEffectObject::PuttingBackToPool() {
    StopBlinking();
    // Frees whatever the callback has captured when no hero ever came.
    _onPlayerCharacterNear = nullptr;
    _isAlive = false;
    MovingMonsterBody::PuttingBackToPool();
}

UserStatueAreaEffectObject& CreateUserStatueAreaEffectObject(Stage& stage, const UserStatueParameters& parameters) {
    return MonsterBodies::CreateBody<UserStatueAreaEffectObject>(stage, AreaEffectType::UserStatue, parameters);
}

}  // namespace Vexel
