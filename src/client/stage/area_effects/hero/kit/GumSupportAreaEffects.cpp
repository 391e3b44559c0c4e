/*
 * Builds two pooled zones, one that hits each enemy once and one that hits again every period.
 * Each creation function takes an object from the pool, fills it through Initialize and only then
 * adds it to the stage, whose updates drive fading and damage. Both zones hold their owner by
 * handle and stop hitting once it no longer resolves, though they live on until their time is
 * over. A set of characters already hit decides who is spared: the bag keeps it for its whole
 * life, the fire empties it each period.
 */
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"

#include <algorithm>
#include <array>

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// The chewing bag

void ChewingBagAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ChewingBag);
    _body = &ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(BODY_PATH);
    _body->GetNode().SetParent(&GetNode(), Keep::Local);
    _body->GetNode().SetLocalPosition({});
    _body->GetNode().SetLocalScale(0.8f);
}

// The draw serves as an index with no bounds check, so its limit of 4 has to follow the size of
// the palette.
Color ChewingBagAreaEffectObject::GetRandomGumColor(Random& random) {
    static constexpr std::array<Color, 4> Colors{Color{1, 0.6549f, 0.882352f, 1}, Color{0.97254f, 1, 0.580392f, 1},
                                                 Color{0.42745f, 0.937254f, 1, 1}, Color{1, 0.678431f, 0.486274f, 1}};
    return Colors[static_cast<std::size_t>(random.Range(0, 4))];
}

// Writes back the current colour with only its alpha changed, so the tint drawn in Initialize
// lasts through both fades.
void ChewingBagAreaEffectObject::SetAlpha(float alpha) {
    Color color = _body->GetColor();
    color.A = alpha;
    _body->SetColor(color);
}

void ChewingBagAreaEffectObject::Initialize(Character& owner, Stage& stage, float damage, float moveSpeedChangeRatio,
                                            float duration, bool isLeft) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _damage = damage;
    _moveSpeedChangeRatio = moveSpeedChangeRatio;
    _createdAt = now;
    _lifeTime = duration;
    // Due at once, so the first update already searches for enemies.
    _tickDamageAt = now;
    _hittedCharacters.clear();
    Random& random = stage.GetRandom();
    _body->SetColor(GetRandomGumColor(random));
    // Must come after the colour is set, because the palette entries carry alpha 1 and would show
    // the bag at full strength before its fade-in.
    SetAlpha(0);
    _fadeOutAt = now + _lifeTime - FADE_OUT_DURATION;
    // The maximum means that no fade-out has begun; UpdateLogic then takes the fade-out factor as
    // 1.
    _fadeOutStartedAt = std::numeric_limits<float>::max();
    // The offset is MoveDir turned a quarter circle, so the bag lands beside the path of the owner
    // and not on it. A zero MoveDir leaves it exactly on the owner.
    const Vec2 side = owner.MoveDir.Rotated(isLeft ? 90.0f : -90.0f);
    GetNode().SetPosition(owner.Pos() + side * random.Range(0.1f, 0.4f));
}

bool ChewingBagAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

// Fading comes before the early return, so a bag without an owner, or between two searches, still
// changes its alpha.
void ChewingBagAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    // Pushing _fadeOutAt to the maximum makes this branch run once. Otherwise the start time would
    // move along with every frame and the fade would never progress.
    if (now >= _fadeOutAt) {
        _fadeOutAt = std::numeric_limits<float>::max();
        _fadeOutStartedAt = now;
    }
    const float fadeIn = Clamp01((now - _createdAt) / FADE_IN_DURATION);
    const float fadeOut = now < _fadeOutStartedAt ? 1 : 1 - Clamp01((now - _fadeOutStartedAt) / FADE_OUT_DURATION);
    // The smaller factor wins, so a short life has no jump in alpha. With a duration of 0.6 the
    // fade-out starts at 0.3; at 0.4 the fade-in gives 0.8 and the fade-out about 0.67, so 0.67 is
    // shown.
    SetAlpha(std::min(fadeIn, fadeOut));
    Character* owner = _owner.Get();
    if (now < _tickDamageAt || !owner)
        return;
    _targetCharacters.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), SquareTargetArea(Position(), ATTACK_SIZE, 0),
                                    _targetCharacters);
    for (Character* character : _targetCharacters) {
        // The set is not emptied between searches, so an enemy that stays, or leaves and returns,
        // is neither hit nor slowed again by this bag.
        if (_hittedCharacters.contains(character))
            continue;
        character->Hitted(stage, owner, _damage, false, {}, character->Pos(), {});
        // Bosses take the damage but not the slow.
        if (!character->IsBoss())
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove,
                                                               SLOW_STATUS_EFFECT_KEY, ATTACK_TICK_INTERVAL, now,
                                                               _moveSpeedChangeRatio, 0);
        _hittedCharacters.insert(character);
    }
    // Counted from this search and not from the time it was due, so a late frame delays the later
    // ones instead of causing several at once: a search at 0.27 puts the next at 0.52.
    _tickDamageAt = GameTime::Now() + ATTACK_TICK_INTERVAL;
}

void ChewingBagAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    _targetCharacters.clear();
    _owner = nullptr;
}

ChewingBagAreaEffectObject& CreateChewingBagAreaEffectObject(Stage& stage, Character& owner, float damage,
                                                             float moveSpeedChangeRatio, float duration, bool isLeft) {
    auto& bag = TakeAreaEffect<ChewingBagAreaEffectObject>(stage, AreaEffectType::ChewingBag);
    bag.Initialize(owner, stage, damage, moveSpeedChangeRatio, duration, isLeft);
    stage.AddAreaEffect(bag);
    return bag;
}

// The support fire

void GumSupportFireAreaEffect::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::GumSupportFireAreaEffect);
    _bodyUpSkeletonAnimation = &MakeRigBody(GetNode(), BODY_UP_PATH, Vec2::One);
    _bodyDownSkeletonAnimation = &MakeRigBody(GetNode(), BODY_DOWN_PATH, Vec2::One);
    for (Engine::Rig* body : {_bodyUpSkeletonAnimation, _bodyDownSkeletonAnimation})
        body->GetNode().SetLocalPosition({0, -0.32f});
}

// Both rigs queue start, loop and end clips, and the damage window is derived from the same
// lengths, so picture and hits stay together. The lengths come from the upper rig alone; the lower
// one has to match them.
void GumSupportFireAreaEffect::Initialize(PlayerCharacter& owner, Vec2 position, float damage, float attackDuration,
                                          float attackRadius) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _createdAt = now;
    _owner = owner;
    _damage = damage;
    _attackDuration = attackDuration;
    _attackRadius = attackRadius;
    GetNode().SetPosition(position);
    const struct {
        Engine::Rig* Body;
        const char* Start;
        const char* Loop;
        const char* End;
    } layers[] = {{_bodyUpSkeletonAnimation, "start_U", "ing_U", "end_U"},
                  {_bodyDownSkeletonAnimation, "start_D", "ing_D", "end_D"}};
    for (const auto& layer : layers) {
        // A radius of 2 gives scale 1, a radius of 3 gives 1.5.
        layer.Body->GetNode().SetLocalScale(0.5f * attackRadius);
        layer.Body->SetAnimation(0, layer.Start, false);
        layer.Body->AddAnimation(0, layer.Loop, true);
        // The end clip is queued with the attack duration as its delay; the floor keeps that delay
        // above zero even for a duration of 0.
        layer.Body->AddAnimation(0, layer.End, false, std::max(attackDuration, 0.0001f));
        layer.Body->Advance(0);
        layer.Body->GetNode().SetActive(true);
    }
    // The upper layer draws over what stands in the strike, the lower one under it.
    SetRigOrder(*_bodyUpSkeletonAnimation, FloorOrder(position.Y) - 100);
    SetRigOrder(*_bodyDownSkeletonAnimation, FloorOrder(position.Y) + 100);
    _attackDelay = ClipLength(*_bodyUpSkeletonAnimation, "start_U");
    _attackAt = now + _attackDelay;
    _endDuration = ClipLength(*_bodyUpSkeletonAnimation, "end_U");
    // Zero lets the first update after the opening start a period at once.
    _nextTickAt = 0;
    _hittedCharacters.clear();
}

// Covers opening, strike and ending: with clips of 0.4 and 0.6 and an attack of 2, the object
// lives 3 seconds but deals damage only from 0.4 up to 2.4.
bool GumSupportFireAreaEffect::IsAlive() const {
    return GameTime::Now() <= _createdAt + _attackDelay + _attackDuration + _endDuration;
}

void GumSupportFireAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    PlayerCharacter* owner = _owner.Get();
    if (now < _attackAt || !owner)
        return;
    // Emptying the set makes every enemy a valid target again for the new period.
    if (now > _nextTickAt) {
        _nextTickAt = now + AttackPeriod;
        _hittedCharacters.clear();
    }
    // The call runs on every frame of the window. The same set collects the enemies hit and
    // excludes them, so one that walks in halfway through a period is hit right away, but only
    // once until the next reset.
    if (now < _attackAt + _attackDuration)
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _attackRadius), *owner,
                                      {.Damage = _damage,
                                       .KnockBack = CombatSystem::KnockBackType::Direction,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters});
}

void GumSupportFireAreaEffect::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    ResetRigBody(*_bodyUpSkeletonAnimation);
    ResetRigBody(*_bodyDownSkeletonAnimation);
    _hittedCharacters.clear();
    _owner = nullptr;
}

GumSupportFireAreaEffect& CreateGumSupportFireAreaEffect(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                         float damage, float attackDuration, float attackRadius) {
    auto& fire = TakeAreaEffect<GumSupportFireAreaEffect>(stage, AreaEffectType::GumSupportFireAreaEffect);
    fire.Initialize(owner, position, damage, attackDuration, attackRadius);
    stage.AddAreaEffect(fire);
    return fire;
}

}  // namespace Vexel
