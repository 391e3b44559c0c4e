/*
 * Carries a planted seed through fade-in, waiting, blinking and fade-out on the game clock, or
 * ends it early in a burst. UpdateLogic moves the seed only along the quiet path; the burst comes
 * from outside, when SetOffUnluckySeeds finds the seed in an area and calls Explode. Both paths
 * end by making IsAlive false. The fades and the blink all drive the alpha of one renderer, so
 * each phase kills the running tweens before it starts its own.
 */
#include "client/stage/area_effects/hero/kit/UnluckySeedAreaEffectObject.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/kit/ShoreCrabBombAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void UnluckySeedAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::UnluckySeed);
    Node& body = AddLook(GetNode(), BODY_PREFAB_PATH);
    _bodyRenderer = &body.GetComponent<Engine::SpriteRenderer>();
    body.SetLocalPosition({});
    body.SetLocalScale(1);
    // The artwork's own alpha.
    _maxAlpha = _bodyRenderer->Alpha();
}

void UnluckySeedAreaEffectObject::Initialize(PlayerCharacter& owner, const UnluckySeedPlanting& seed) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = seed;
    // Only the artwork is scaled. The same number is the radius with which SetOffSeedsIn tests the
    // seed, so the drawn size and the trigger size change together.
    _bodyRenderer->GetNode().SetLocalScale(seed.BodyRadius);
    _createdAt = GameTime::Now();
    _isExploded = _isFadingOut = _isFadeOutFinished = false;
    GetNode().SetPosition(seed.Position);
    _bodyRenderer->GetNode().SetActive(true);
    // Must come before the alpha is set to 0, because StopBlinking puts the alpha back to its full
    // value.
    StopBlinking();
    Engine::Tweens::Kill(*_bodyRenderer);
    SetBodyAlpha(0);
    Engine::Tweens::Fade(*_bodyRenderer, _maxAlpha, FADE_IN_DURATION);
}

void UnluckySeedAreaEffectObject::Explode(Stage& stage) {
    const float now = GameTime::Now();
    // Planted at 10.0, a seed can go off from 10.3. A refused call changes nothing, so the seed
    // can be set off later, even while it is fading out.
    if (_isExploded || now < _createdAt + FADE_IN_DURATION)
        return;
    // Set before the hits, so a call that comes back to this seed while they land returns at once.
    _isExploded = true;
    StopBlinking();
    Engine::Tweens::Kill(*_bodyRenderer);
    _bodyRenderer->GetNode().SetActive(false);
    // May be null if the owner is gone. The hits and stuns still happen, without an attacker; only
    // the burning ground needs the owner.
    PlayerCharacter* owner = _owner.Get();
    _targets.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), _use.ExplosionRadius),
                                    _targets);
    for (Character* target : _targets) {
        // The extra part is a fraction of the target's maximum health, not of what it has left: 50
        // damage with a fraction of 0.05 against 1000 maximum health makes 100.
        target->Hitted(stage, owner, _use.ExplosionDamage + target->MaxHP() * _use.AdditionalDamagePerMaxHp, false, {},
                       target->CenterPos(), "");
        if (_use.StunDuration > 0)
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::Stun, _use.StunDuration,
                                                            now);
    }
    _targets.clear();
    // A radius of 4 plays the animation at scale 1.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        stage.IsPlayerEffectWeakActivated() ? EXPLOSION_WEAK_PREFAB_PATH : EXPLOSION_PREFAB_PATH,
        {.Position = Position(), .Scale = Vec2::One * (0.25f * _use.ExplosionRadius)});
    if (_use.IsCreateBurningGround && _use.BurningGroundLifeTime > 0 && owner)
        CreateUnluckySeedBurningGroundAreaEffectObject(stage, *owner, Position(), _use.BurningGroundRadius,
                                                       _use.BurningGroundLifeTime, _use.BurningGroundTickPeriod,
                                                       _use.BurningGroundTickDamage);
}

void UnluckySeedAreaEffectObject::UpdateLogic(Stage&, float) {
    if (_isExploded || _isFadeOutFinished)
        return;
    const float now = GameTime::Now();
    // A seed with a Duration of 10 blinks from 7, fades from 10 and is finished at 10.3. The end
    // is tested before the blink, whose condition also holds by then. With a Duration under 3 the
    // blink starts on the first update and replaces the fade-in.
    if (!_isFadingOut) {
        if (now >= _createdAt + _use.Duration) {
            StopBlinking();
            _isFadingOut = true;
            _fadeOutEndAt = now + FADE_OUT_DURATION;
            Engine::Tweens::Kill(*_bodyRenderer);
            Engine::Tweens::Fade(*_bodyRenderer, 0, FADE_OUT_DURATION);
        } else if (now >= _createdAt + _use.Duration - BLINK_LEAD_TIME) {
            CheckAndStartBlinking();
        }
    } else if (now >= _fadeOutEndAt) {
        _isFadeOutFinished = true;
    }
}

void UnluckySeedAreaEffectObject::CheckAndStartBlinking() {
    // Called on every update of the last seconds, so a running blink must be left alone or it
    // would restart each time.
    if (_blinkTween.IsActive())
        return;
    Engine::Tweens::Kill(*_bodyRenderer);
    SetBodyAlpha(_maxAlpha);
    // Endless, so it runs until StopBlinking or a kill on the renderer. Each swing takes 0.2
    // seconds at speed 1; an artwork alpha of 0.8 swings down to 0.2.
    _blinkTween = Engine::Tweens::Fade(*_bodyRenderer, _maxAlpha * BLINK_MIN_ALPHA_RATIO, BLINK_HALF_DURATION)
                      .SetLoops(-1, Engine::LoopType::Yoyo)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetSpeed(1);
    const Engine::Tween blink = _blinkTween;
    // Raises the blink's speed from 1 to 2.5 over the lead time, mostly near the end, so a swing
    // shrinks from 0.2 to 0.08 seconds.
    _speedUpTween =
        Engine::Tweens::Value(*_bodyRenderer, 1, BLINK_MAX_TIME_SCALE, BLINK_LEAD_TIME, [blink](float speed) {
            blink.SetSpeed(speed);
        }).SetEase(Engine::Ease::InCubic);
}

void UnluckySeedAreaEffectObject::StopBlinking() {
    _speedUpTween.Kill();
    _blinkTween.Kill();
    _speedUpTween = {};
    _blinkTween = {};
    SetBodyAlpha(_maxAlpha);
}

void UnluckySeedAreaEffectObject::SetBodyAlpha(float alpha) {
    _bodyRenderer->SetAlpha(alpha);
}

void UnluckySeedAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    StopBlinking();
    Engine::Tweens::Kill(*_bodyRenderer);
    _owner = nullptr;
    _targets.clear();
    _bodyRenderer->GetNode().SetActive(false);
}

UnluckySeedAreaEffectObject& CreateUnluckySeedAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                               const UnluckySeedPlanting& seed) {
    auto& planted = TakeAreaEffect<UnluckySeedAreaEffectObject>(stage, AreaEffectType::UnluckySeed);
    planted.Initialize(owner, seed);
    stage.AddAreaEffect(planted);
    return planted;
}

namespace {

// Gathered first: a burst may kill, and the dead may leave effects of their own.
template <class Area>
void SetOffSeedsIn(Stage& stage, const Area& area) {
    std::vector<UnluckySeedAreaEffectObject*> seeds;
    stage.ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        // Neither owner nor alliance is tested, so the area reaches every player's seeds. Seeds
        // still fading in are gathered too, but Explode turns them down.
        if (auto* seed = dynamic_cast<UnluckySeedAreaEffectObject*>(&effect))
            if (seed->IsAlive() && area.Contains(seed->Center(), seed->Radius()))
                seeds.push_back(seed);
        return true;
    });
    for (UnluckySeedAreaEffectObject* seed : seeds)
        seed->Explode(stage);
}

}  // namespace

void SetOffUnluckySeeds(Stage& stage, const SquareTargetArea& area) {
    SetOffSeedsIn(stage, area);
}

void SetOffUnluckySeeds(Stage& stage, const CircularTargetArea& area) {
    SetOffSeedsIn(stage, area);
}

}  // namespace Vexel
