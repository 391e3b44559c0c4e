/*
 * Runs the body's timed tints from a list where the newest effect stands last and each type
 * appears at most once. Starting an effect normally paints the body through ApplyFill. Each update
 * then lets the running effects change the tint and drops those past their end. When one has
 * ended, the newest one left paints the body again, or the tint is cleared if none is left.
 */
#include "client/stage/characters/CharacterAnimationController.h"

#include <algorithm>

#include "engine/animation/RigDefinition.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

CharacterBodyEffect CharacterBodyEffect::Dead(std::function<void()> applier,
                                              std::function<void(float, float)> progressive) {
    const float now = GameTime::Now();
    // The end lies more than 27 hours of game time ahead, so in practice the effect stays until
    // the list is cleared or another death effect replaces it.
    return {CharacterBodyEffectType::Dead, now, now + 99999.9f, std::move(applier), std::move(progressive)};
}

CharacterBodyEffect CharacterBodyEffect::Burn(float duration, std::function<void()> applier) {
    const float now = GameTime::Now();
    return {CharacterBodyEffectType::Burn, now, now + duration, std::move(applier), nullptr};
}

CharacterBodyEffect CharacterBodyEffect::Hitted(float duration, std::function<void()> applier,
                                                std::function<void(float, float)> progressive) {
    const float now = GameTime::Now();
    return {CharacterBodyEffectType::Hitted, now, now + duration, std::move(applier), std::move(progressive)};
}

CharacterAnimationController::CharacterAnimationController(bool isPlayerOrBoss, Renderer* renderer)
    : _renderer(renderer), _isPlayerOrBoss(isPlayerOrBoss) {
    if (_renderer)
        _renderer->Layer = SortingLayer::Object;
}

const RigEvent* CharacterAnimationController::FindEventInAnimationTimeline(const RigClip* animation,
                                                                           const std::string& eventData) {
    return animation ? animation->FindEvent(eventData) : nullptr;
}

void CharacterAnimationController::FindAllEventsInAnimationTimeline(const RigClip* animation,
                                                                    const std::string& eventData,
                                                                    std::vector<const RigEvent*>& resultContainer) {
    resultContainer.clear();
    if (!animation)
        return;
    // The results point into the clip's own events, so they hold only while the clip lives and its
    // event list is unchanged.
    for (const RigEvent& event : animation->Events)
        if (event.Name == eventData)
            resultContainer.push_back(&event);
}

void CharacterAnimationController::SetToInitialState() {
    ClearBodyEffects();
}

void CharacterAnimationController::ClearBodyEffectShader() {
    _fillPhase = 0;
    _fillColor = Color::White;
    ApplyFill(_fillPhase, _fillColor);
}

void CharacterAnimationController::FillBody(float fillingRate, Color color) {
    if (fillingRate <= 0) {
        // The given colour is dropped here: FillColor() then reads white, not the colour passed
        // in.
        ClearBodyEffectShader();
        return;
    }
    _fillPhase = fillingRate;
    _fillColor = color;
    ApplyFill(_fillPhase, _fillColor);
}

int CharacterAnimationController::SortingOrder() const {
    return _renderer ? _renderer->Order : 0;
}

void CharacterAnimationController::SetSortingOrder(int order) {
    if (_renderer)
        _renderer->Order = order;
}

void CharacterAnimationController::BeginBodyEffect(CharacterBodyEffect effect, bool applyNow) {
    // A repeated hit or burn restarts its time instead of stacking, and moves to the end of the
    // list, which decides the tint once another effect expires.
    std::erase_if(_activeBodyEffects, [&](const CharacterBodyEffect& active) { return active.Type == effect.Type; });
    if (applyNow)
        effect.Apply();
    _activeBodyEffects.push_back(std::move(effect));
}

void CharacterAnimationController::ClearBodyEffects() {
    _activeBodyEffects.clear();
    _expiredBodyEffects.clear();
    ClearBodyEffectShader();
}

void CharacterAnimationController::BeginDeadBodyEffect() {
    if (_isPlayerOrBoss)
        return;
    // The counter is shared because UpdateBodyEffect runs a copy of the effect each frame; an int
    // held by value would advance only in that copy and the first step would repeat.
    auto step = std::make_shared<int>(0);
    BeginBodyEffect(CharacterBodyEffect::Dead(
        [this] { FillBody(0.7f, Color::Black); },
        [this, step](float, float progressed) {
            // At most one step runs per update, so a slow frame delays the flash but skips none of
            // it. With updates at 0, 0.02, 0.04, 0.06 and 0.08 seconds the white rates are 1,
            // 0.95, 0.75, 0.55 and 0, and the last clears the tint.
            static constexpr struct {
                float After;
                float Rate;
            } Steps[] = {{-1, 1}, {0.005f, 0.95f}, {0.015f, 0.75f}, {0.025f, 0.55f}, {0.05f, 0}};
            if (*step < 5 && progressed >= Steps[*step].After) {
                FillBody(Steps[*step].Rate, Color::White);
                ++*step;
            }
        }));
}

void CharacterAnimationController::BeginBurnBodyEffect(float duration) {
    BeginBodyEffect(CharacterBodyEffect::Burn(duration, [this] { FillBody(0.55f, Color{1, 0, 0, 1}); }));
}

void CharacterAnimationController::UpdateBodyEffect() {
    const float now = GameTime::Now();
    // A callback may begin another effect, so the walk goes by index over what was there.
    for (std::size_t i = 0; i < _activeBodyEffects.size(); ++i) {
        // A copy, since a callback that begins an effect changes the vector and could leave a
        // reference dangling.
        const CharacterBodyEffect effect = _activeBodyEffects[i];
        effect.Progress(now);
        // Progress has already run for this frame, so a callback's last call can get a time left
        // of zero or less.
        if (now >= effect.EndAt)
            _expiredBodyEffects.push_back(effect);
    }
    if (_expiredBodyEffects.empty())
        return;
    // Type alone would not do: a callback may have just restarted an expired type, and its new
    // times keep that fresh entry in the list.
    std::erase_if(_activeBodyEffects, [&](const CharacterBodyEffect& active) {
        return std::any_of(_expiredBodyEffects.begin(), _expiredBodyEffects.end(), [&](const auto& expired) {
            return expired.Type == active.Type && expired.CreatedAt == active.CreatedAt &&
                   expired.EndAt == active.EndAt;
        });
    });
    // Say a 3 second burn starts at 10 and a 0.5 second hit at 11: at 11.5 the hit goes and the
    // burn's red is applied again, and at 13 the list is empty and the tint is cleared.
    if (_activeBodyEffects.empty())
        ClearBodyEffectShader();
    else
        _activeBodyEffects.back().Apply();
    _expiredBodyEffects.clear();
}

}  // namespace Vexel
