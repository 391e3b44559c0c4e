/*
 * Keeps a puddle on the floor and hurts the enemies in its circle, remembering whom it has hit
 * until the period is over. UpdateLogic drives it all: it advances a running fade, starts the fade
 * when its time has come, renews the period and then hits. A fading puddle still hits, and the end
 * of the fade clears the alive flag.
 */
#include "client/stage/area_effects/hero/attacks/StickyGumAreaEffectObject.h"

#include <cmath>
#include <numbers>

#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void StickyGumAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::StickyGumAreaEffectObject);
    _appearingAnimation = &MakeClipBody(GetNode(), BODY_RESOURCE_PATH);
    _appearingAnimation->GetNode().SetActive(true);
}

void StickyGumAreaEffectObject::Initialize(Character& owner, const StickyGumUse& use) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _damage = use.Damage;
    _damagePeriod = use.Period;
    // Zero makes the first update start a period and empty the hit set.
    _nextTickAt = 0;
    _isAlive = true;
    _isDisappearing = false;
    _fadeStartedAt = std::numeric_limits<float>::max();
    GetNode().SetPosition(use.Position);
    // The fade ends as the life does.
    _disappearsAt = GameTime::Now() + use.LifeTime - FADE_OUT_DURATION;
    SetAlpha(1);
    // Fits the art to the circle that hits: a radius of 1.1 gives scale 0.5.
    _appearingAnimation->GetNode().SetLocalScale(use.Radius / ANIMATION_RADIUS);
    _attackArea = {use.Position, use.Radius};
    UpdateSortingOrder();
}

void StickyGumAreaEffectObject::UpdateSortingOrder() {
    const Vec2 at = Position();
    const int x = static_cast<int>(std::trunc(at.X));
    SpriteRenderer& renderer = _appearingAnimation->GetSpriteRenderer();
    // A lower puddle gets a higher order, and X modulo 80 sets apart those at the same height:
    // (83.7, 2.5) gives -250 - 3 = -253.
    renderer.SetSorting(renderer.Layer, static_cast<int>(std::trunc(-100 * at.Y)) - x % 80);
}

void StickyGumAreaEffectObject::SetAlpha(float alpha) {
    SpriteRenderer& renderer = _appearingAnimation->GetSpriteRenderer();
    Color color = renderer.GetColor();
    color.A = alpha;
    renderer.SetColor(color);
}

void StickyGumAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (_isDisappearing) {
        const float progress = (now - _fadeStartedAt) / FADE_OUT_DURATION;
        // Sine-in: slow at first.
        SetAlpha(progress >= 1 ? 0 : std::cos(progress * std::numbers::pi_v<float> / 2));
        if (progress >= 1)
            _isAlive = false;
    }
    if (now > _disappearsAt)
        Disappear();
    if (now > _nextTickAt) {
        _nextTickAt = now + _damagePeriod;
        _hittedCharacters.clear();
    }
    // One set is both collector and exception list, so an enemy hit now is passed over until the
    // set is emptied. As this runs on each update, an enemy stepping in mid-period is hit without
    // waiting for the next one.
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, _attackArea, *owner,
                                      {.Damage = _damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters});
}

void StickyGumAreaEffectObject::Disappear() {
    // UpdateLogic calls this on each update past _disappearsAt; without the guard the fade would
    // restart every time and never end.
    if (!_isAlive || _isDisappearing)
        return;
    _isDisappearing = true;
    _fadeStartedAt = GameTime::Now();
}

void StickyGumAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _isDisappearing = false;
    _fadeStartedAt = std::numeric_limits<float>::max();
    _hittedCharacters.clear();
    _owner = nullptr;
}

StickyGumAreaEffectObject& CreateStickyGumAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                           const StickyGumUse& use) {
    auto& area = TakeAreaEffect<StickyGumAreaEffectObject>(stage, AreaEffectType::StickyGumAreaEffectObject);
    area.Initialize(owner, use);
    stage.AddAreaEffect(area);
    return area;
}

}  // namespace Vexel
