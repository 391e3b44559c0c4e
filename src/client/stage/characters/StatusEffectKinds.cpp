/*
 * Builds timed effects on a character from a kind and plain numbers, and runs them. The factory
 * yields an effect object; its Begin changes the owner and attaches visuals, Update compares the
 * given time with stored times to deal ticks or start fades, and End or Cancel removes icons,
 * modifiers and immunities. Chill and SlowMove both act on the owner's move speed, SuperArmor and
 * Invisible on the same immunity flags, so each keeps its own modifier or the flags it found.
 */
#include "client/stage/characters/StatusEffectKinds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void EffectAnimation::Show(Stage& stage, const char* address, Character& owner, float minScale, float maxScale,
                           bool heroHigh, bool anySize) {
    // Detaches the previous animation first, since _id holds only one and overwriting it would
    // lose the means to detach the old one.
    Hide();
    const float width = owner.GetHitBoxSize().X;
    if (!anySize && width > 8)
        return;
    _visuals = stage.Visuals();
    if (!_visuals)
        return;
    const bool isHero = dynamic_cast<PlayerCharacter*>(&owner) != nullptr;
    const Vec2 at = heroHigh && isHero ? Vec2{0, 1.3f} : owner.UIPositionOffset();
    // The hit box width is the scale, kept in range: with limits 1 and 2, a width of 1.5 stays and
    // 5 becomes 2.
    _id = _visuals->AttachEffectAnimation(address, owner, at, Clamp(width, minScale, maxScale), 1);
}

void EffectAnimation::ShowAt(Stage& stage, const char* address, Character& owner, Vec2 at, float scale, float alpha) {
    Hide();
    _visuals = stage.Visuals();
    if (_visuals)
        _id = _visuals->AttachEffectAnimation(address, owner, at, scale, alpha);
}

// Id 0 stands for nothing attached. Clearing both fields makes a second call do nothing, so
// callers need no check.
void EffectAnimation::Hide() {
    if (_visuals && _id != 0)
        _visuals->DetachEffectAnimation(_id);
    _visuals = nullptr;
    _id = 0;
}

// The meaning of p1 and p2 depends on the kind, and some constructors take p1 before the duration.
// The stun time of StackableStun is cut to whole seconds, so 1.9 becomes 1. A kind without a case
// gives null, which the caller has to expect.
std::unique_ptr<StatusEffect> CreateStatusEffect(StatusEffectType type, float duration, float p1, float p2) {
    switch (type) {
        case StatusEffectType::Burn: return std::make_unique<BurnStatusEffect>(duration, p1);
        case StatusEffectType::Chill: return std::make_unique<ChillStatusEffect>(duration, p1, p2);
        case StatusEffectType::SlowMove: return std::make_unique<SlowMove>(p1, duration);
        case StatusEffectType::SuperArmor: return std::make_unique<SuperArmorStatusEffect>(duration);
        case StatusEffectType::Stun: return std::make_unique<StunStatusEffect>(duration);
        case StatusEffectType::VisionRestriction: return std::make_unique<VisionRestrictionStatusEffect>(p1, duration);
        case StatusEffectType::PushedBack: return std::make_unique<PushedBackStatusEffect>(duration, p1, p2);
        case StatusEffectType::Invisible: return std::make_unique<InvisibleStatusEffect>(duration);
        case StatusEffectType::SpreadBurn:
            return std::make_unique<SpreadBurnStatusEffect>(duration, p1, static_cast<int>(p2));
        case StatusEffectType::EnhancedInGym:
        case StatusEffectType::BulkUp: return std::make_unique<HeroFlagStatusEffect>(type, duration);
        case StatusEffectType::Bleeding: return std::make_unique<BleedingStatusEffect>(duration, p1, p2);
        case StatusEffectType::StackableStun:
            return std::make_unique<StackableStun>(duration, static_cast<int>(p1), std::trunc(p2));
    }
    Log::I().Error(Format("{0}구현 안 됨. 구현해주세염.", type));
    return nullptr;
}

void BurnStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    // Counting from the start puts the first hit a period later instead of on the first update.
    _lastDamagedAt = now;
    owner.AnimationController().BeginBurnBodyEffect(Duration());
    _effectAnimation.Show(stage, EFFECT_ANIMATION_RESOURCE_PATH, owner, 1, 2, true, false);
}

void BurnStatusEffect::Update(Stage& stage, Character& owner, float now) {
    if (now > _lastDamagedAt + PERIOD) {
        // Restarts from now, not from the planned time, so a late frame delays later hits: begun
        // at 10, a hit at 10.70 puts the next after 11.36.
        _lastDamagedAt = now;
        DamageOverTime(stage, owner, _dotDamage, owner.UIPos());
    }
}

ChillStatusEffect::ChillStatusEffect(float duration, float moveSpeedDecreaseRate, float proportionalDamageRatePerSecond)
    : StatusEffect(StatusEffectType::Chill, duration) {
    if (moveSpeedDecreaseRate < 0 || moveSpeedDecreaseRate > 1)
        Log::I().Error(
            Format("ChillStatusEffect의 인수 moveSpeedDecreaseRate의 값이 0 미만 또는 1 초과입니다. "
                   "moveSpeedDecreaseRate[{0}]",
                   moveSpeedDecreaseRate));
    if (proportionalDamageRatePerSecond < 0 || proportionalDamageRatePerSecond > 1)
        Log::I().Error(
            Format("ChillStatusEffect의 인수 proportionalDamageRatePerSecond 값이 0 미만 또는 1 "
                   "초과입니다. proportionalDamageRatePerSecond[{0}]",
                   proportionalDamageRatePerSecond));
    // A rate of 0.3 becomes a modifier of -0.3. Begin and Undo use this same reference, so it must
    // not be remade while the effect runs.
    _moveSpeedDecreaser = MakeModifier(-Clamp01(moveSpeedDecreaseRate), StatModType::PercentAdd, this);
    _proportionalDamageRatePerSecond = Clamp01(proportionalDamageRatePerSecond);
}

void ShowSlowEffect(EffectAnimation& animation, Stage& stage, Character& owner) {
    animation.ShowAt(stage, ChillStatusEffect::SLOW_EFFECT_PATH, owner, {0, owner.UIPositionOffset().Y * 1.2f},
                     Clamp(owner.GetHitBoxSize().X, 1.0f, 2.0f) * 1.2f, 1);
}

void ChillStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    owner.Stats().MoveSpeed.AddModifier(_moveSpeedDecreaser);
    // The first tick is due at once, unlike Burn, which waits out a period.
    _damageTickAt = now;
    ShowSlowEffect(_slowEffect, stage, owner);
}

void ChillStatusEffect::Update(Stage& stage, Character& owner, float now) {
    if (now < _damageTickAt)
        return;
    // Steps from the planned time, not from now, so ticks do not drift. One update deals at most
    // one tick; after a long frame the following updates catch up.
    _damageTickAt += DAMAGE_TICK_PERIOD;
    // Turns the per-second share of max HP into one tick: 0.08 with 1000 max HP gives 0.08 * 0.25
    // * 1000 = 20, four times a second.
    if (_proportionalDamageRatePerSecond > 0)
        DamageOverTime(stage, owner, _proportionalDamageRatePerSecond * DAMAGE_TICK_PERIOD * owner.MaxHP(),
                       owner.Pos());
}

void ChillStatusEffect::Undo(Character& owner) {
    owner.Stats().MoveSpeed.RemoveModifier(_moveSpeedDecreaser);
    _slowEffect.Hide();
}

SlowMove::SlowMove(float moveSpeedRate, float duration) : StatusEffect(StatusEffectType::SlowMove, duration) {
    float decrease = 1 - moveSpeedRate;
    if (decrease < 0 || decrease >= 1)
        Log::I().Error(Format("SlowMove에 잘못된 moveSpeedRate[{0}]이 입력됨.", moveSpeedRate));
    // The kept rate becomes a cut: 0.7 gives 0.3. A rate above 1 would speed the owner up, so the
    // cut becomes 0; a rate of 0 would stop it, so the cut becomes 0.9 and a tenth of the speed
    // remains.
    if (decrease < 0)
        decrease = 0;
    else if (decrease >= 1)
        decrease = 0.9f;
    _moveSpeedMultiplyDecreaser = MakeModifier(-decrease, StatModType::PercentMult, this);
}

void SlowMove::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    owner.Stats().MoveSpeed.AddModifier(_moveSpeedMultiplyDecreaser);
    ShowSlowEffect(_slowEffect, stage, owner);
}

void SlowMove::Undo(Character& owner) {
    owner.Stats().MoveSpeed.RemoveModifier(_moveSpeedMultiplyDecreaser);
    _slowEffect.Hide();
}

void SuperArmorStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    // Must be read before the setters below: read afterwards, both would be true and Undo would
    // leave the owner immune.
    _wasImmuneToHit = owner.IsImmuneToHit();
    _wasImmuneToKnockBack = owner.IsImmuneToKnockBack();
    owner.SetImmuneToHit();
    owner.SetImmuneToKnockBack();
    _ownerEffect.ShowAt(stage, TARGET_EFFECT_PATH, owner, {}, 1, 1);
}

void SuperArmorStatusEffect::Undo(Character& owner) {
    if (!_wasImmuneToHit)
        owner.UnsetImmuneToHit();
    if (!_wasImmuneToKnockBack)
        owner.UnsetImmuneToKnockBack();
    _ownerEffect.Hide();
}

void StunStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    owner.Action().ChangeTo(&stage, std::make_unique<StunAction>(owner.AnimationController(), Duration()));
    _effectAnimation.Show(stage, EFFECT_ANIMATION_RESOURCE_PATH, owner, 1, 2, false, false);
}

void VisionRestrictionStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    Node& blackSprite = owner.GetNode().AddChild("VisionRestrictionBlackSprite");
    auto& darkness = blackSprite.AddComponent<Engine::DarknessRenderer>();
    darkness.HoleRadius = _visionRadius;
    darkness.SetColor({0, 0, 0, 0});
    Engine::Tweens::Fade(darkness, 1, FadeInDuration);
    _blackSprite = Handle<Node>(blackSprite);
    // Begun at 10 with duration 5, the fade out starts at 14. With a duration under a second, the
    // first update already starts it.
    _fadeOutAt = now + Duration() - 1;
}

void VisionRestrictionStatusEffect::Update(Stage&, Character&, float now) {
    if (now >= _fadeOutAt) {
        // Pushed out of reach so the fade starts once, not anew on every update.
        _fadeOutAt = std::numeric_limits<float>::max();
        _isFadeOut = true;
        if (Node* blackSprite = _blackSprite.Get())
            FadeOut(*blackSprite, nullptr);
    }
}

void VisionRestrictionStatusEffect::FadeOut(Node& blackSprite, std::function<void()> onFaded) {
    auto& darkness = blackSprite.GetComponent<Engine::DarknessRenderer>();
    // Stops a fade in that may still be running, as both would write the same alpha.
    Engine::Tweens::Kill(darkness);
    const Engine::Tween fade = Engine::Tweens::Fade(darkness, 0, FadeOutDuration);
    if (onFaded)
        fade.OnComplete(std::move(onFaded));
}

// The darkness lifts over a second unless it is lifting already; the object goes once it has.
void VisionRestrictionStatusEffect::Finish() {
    const Handle<Node> blackSprite = std::exchange(_blackSprite, {});
    Node* node = blackSprite.Get();
    if (!node)
        return;
    // Update started this fade without a completion callback, so the node has to be destroyed
    // here.
    if (_isFadeOut) {
        node->Destroy();
        return;
    }
    _isFadeOut = true;
    // Captures the handle and not this, so the callback does not need the effect to outlive the
    // fade. The handle is looked up again because the node may have been destroyed by then.
    FadeOut(*node, [blackSprite] {
        if (Node* faded = blackSprite.Get())
            faded->Destroy();
    });
}

// The angle is in radians, as cos and sin take it, and the speed is per second: angle 0 and speed
// 3 give (3, 0).
PushedBackStatusEffect::PushedBackStatusEffect(float duration, float angle, float speed)
    : StunStatusEffect(duration, StatusEffectType::PushedBack),
      _pushedBackVelocity(Vec2{std::cos(angle), std::sin(angle)} * speed) {}

void PushedBackStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StunStatusEffect::Begin(stage, owner, now);
    // A fence takes precedence over the walkable area. The rectangle is copied once, so a fence
    // raised or removed during the push is not noticed.
    _rect = stage.FenceRect() ? *stage.FenceRect() : stage.WalkableArea();
}

void PushedBackStatusEffect::Update(Stage& stage, Character& owner, float now) {
    StunStatusEffect::Update(stage, owner, now);
    const Vec2 next = owner.Pos() + _pushedBackVelocity * GameTime::Delta();
    // A step that would leave the area is dropped whole, not shortened to the edge, so the owner
    // may stop a little before it.
    if (_rect.Contains(next))
        owner.GetNode().SetPosition(next);
}

void InvisibleStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    _wasImmuneToHit = owner.IsImmuneToHit();
    _wasImmuneToKnockBack = owner.IsImmuneToKnockBack();
    owner.SetImmuneToKnockBack();
    owner.SetImmuneToHit();
    const auto setAlpha = [character = &owner](float alpha) { character->AnimationController().SetBodyAlpha(alpha); };
    _fadeOutSequence = Engine::Tweens::Value(owner, 1, HiddenAlpha, FadeDuration, setAlpha);
    // Kept paused until the effect is about to run out, so the body is whole again as it ends.
    _fadeInSequence = Engine::Tweens::Value(owner, HiddenAlpha, 1, FadeDuration, setAlpha).SetAutoKill(false).Pause();
    _createAt = now;
    _isFadeIn = false;
}

void InvisibleStatusEffect::Update(Stage&, Character&, float now) {
    // Begun at 10 with duration 3, this holds after 12.7. The flag lets Restart run once; repeated
    // every update, it would keep the body near HiddenAlpha.
    if (!_isFadeIn && now > _createAt + Duration() - FadeDuration) {
        _isFadeIn = true;
        _fadeOutSequence.Kill();
        _fadeInSequence.Restart();
    }
}

void InvisibleStatusEffect::Undo(Character& owner) {
    if (!_wasImmuneToHit)
        owner.UnsetImmuneToHit();
    if (!_wasImmuneToKnockBack)
        owner.UnsetImmuneToKnockBack();
    // Both tweens stop before the alpha is set to 1, or one could still overwrite it. The fade in
    // has auto-kill off, so it has to be killed explicitly.
    std::exchange(_fadeOutSequence, {}).Kill();
    std::exchange(_fadeInSequence, {}).Kill();
    owner.AnimationController().SetBodyAlpha(1);
}

// Passes the burn on with its full duration, damage and spread amount, so those it reaches can
// spread it again when they die.
void SpreadBurnStatusEffect::OwnerDead(Character& owner, Stage& stage) {
    std::vector<Character*> candidates;
    stage.FindAliveCharactersInArea(owner.Alliance(), CircularTargetArea(owner.Pos(), SPREAD_RADIUS), candidates);
    std::erase(candidates, &owner);
    if (static_cast<int>(candidates.size()) > _spreadAmount)
        std::stable_sort(candidates.begin(), candidates.end(), [&](const Character* a, const Character* b) {
            return SqrDistance(a->Pos(), owner.Pos()) < SqrDistance(b->Pos(), owner.Pos());
        });
    // Up to one more than _spreadAmount catch fire: with 2 and five candidates, the three nearest.
    // Without the sort above, the search order would decide who is left out.
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(_spreadAmount + 1));
    const float now = GameTime::Now();
    for (std::size_t i = 0; i < count; ++i)
        candidates[i]->StatusEffects().AddOrUpdateStatusEffect(stage, *candidates[i], StatusEffectType::SpreadBurn,
                                                               "SpreadBurn", Duration(), now, _dotDamage,
                                                               static_cast<float>(_spreadAmount));
}

void HeroFlagStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    auto* hero = dynamic_cast<PlayerCharacter*>(&owner);
    // hero->Type is the character's kind, while Type below is this effect's own. Other owners
    // carry the effect without flag or glow.
    if (!hero || hero->Type != CharacterType::Dice)
        return;
    hero->SetCustomFlag(Type, true);
    const bool inGym = Type == StatusEffectType::EnhancedInGym;
    const float alpha = stage.EffectAlpha(WEAK_EFFECT_ALPHA);
    _enhancedEffectU.ShowAt(stage, inGym ? GYM_EFFECT_PATH_U : BULK_UP_EFFECT_PATH_U, owner, {}, 1, alpha);
    _enhancedEffectD.ShowAt(stage, inGym ? GYM_EFFECT_PATH_D : BULK_UP_EFFECT_PATH_D, owner, {}, 1, alpha);
}

void HeroFlagStatusEffect::Undo(Character& owner) {
    if (auto* hero = dynamic_cast<PlayerCharacter*>(&owner))
        hero->SetCustomFlag(Type, false);
    _enhancedEffectU.Hide();
    _enhancedEffectD.Hide();
}

void BleedingStatusEffect::Begin(Stage& stage, Character& owner, float now) {
    StatusEffect::Begin(stage, owner, now);
    _lastDamagedAt = now;
    // HandleStackEffect leaves 0 after a fatal bleeding; a fresh start counts as one stack again.
    _stackCount = std::max(_stackCount, 1);
    owner.AnimationController().BeginBurnBodyEffect(Duration());
    _effectAnimation.Show(stage, EFFECT_ANIMATION_RESOURCE_PATH, owner, 0.75f, 1.3f, true, true);
}

void BleedingStatusEffect::Update(Stage& stage, Character& owner, float now) {
    // The tick restarts its period, so bleeding hits every 0.66 s and not every frame after the first.
    if (now > _lastDamagedAt + DOT_DAMAGE_PERIOD) {
        _lastDamagedAt = now;
        DamageOverTime(stage, owner, _dotDamage, owner.UIPos());
    }
}

// The count starts at 1, so four more applications reach 5 and burst: a dot damage of 4 deals 4 *
// 15 = 60. Short of that, the call only renews the duration, adds a stack and returns false.
bool BleedingStatusEffect::HandleStackEffect(Stage& stage, Character& owner, float now) {
    ResetStartTime(now);
    ++_stackCount;
    if (_stackCount < FATAL_BLEEDING_STACK_COUNT)
        return false;
    _stackCount = 0;
    _lastDamagedAt = now;
    DamageOverTime(stage, owner, _dotDamage * FATAL_BLEEDING_ADDITIONAL_DAMAGE_RATE, owner.UIPos());
    if (IStageVisuals* visuals = stage.Visuals())
        visuals->CreateFatalBleedingPopup(owner.UIPos() + Vec2{0, -0.12f});
    return true;
}

void BleedingStatusEffect::OwnerDead(Character& owner, Stage& stage) {
    if (_healingTomatoAreaHealingAmountPercent <= 0 || !stage.HealingTomatoAreas)
        return;
    // The constant is a float, so the division gives 0.02 and not 0; only rolls up to 0.02 go on.
    if (stage.GetRandom().Value() > HEALING_TOMATO_AREA_CREATE_CHANCE_PERCENT / 100)
        return;
    stage.HealingTomatoAreas->CreateHealingTomatoAreaObject(
        stage, AllianceType::Players, owner.CenterPos(), HEALING_TOMATO_AREA_RADIUS, HEALING_TOMATO_AREA_LIFE_TIME,
        _healingTomatoAreaHealingAmountPercent, HEALING_TOMATO_AREA_HEALING_PERIOD);
}

// The effect's creation counts as the first stack: with _stackToStun at 3, the second application
// returns false and the third stuns. The stun is a separate effect with its own duration.
bool StackableStun::HandleStackEffect(Stage& stage, Character& owner, float now) {
    if (++_currentStack < _stackToStun)
        return false;
    owner.StatusEffects().AddOrUpdateStatusEffect(stage, owner, StatusEffectType::Stun, "Stun", _stunDuration, now);
    return true;
}

}  // namespace Vexel
