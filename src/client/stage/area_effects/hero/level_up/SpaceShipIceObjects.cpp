/*
 * Drops ice on the stage in two ways. A group effect without a look of its own spreads its drops
 * over time and creates a separate ice object for each; that object strikes once and then keeps
 * slowing enemies in its circle until it ends. The transcendent ice stands alone: after a delay it
 * strikes once through several boxes and stuns whoever it hit. Both kinds of ice take the moment
 * of impact from the hit event in their attack clip, so damage follows the animation.
 */
#include "client/stage/area_effects/hero/level_up/SpaceShipIceObjects.h"

#include <limits>

#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// Marks a one-time step as done: the clock doesn't reach this value, so the comparison stays
// false.
constexpr float Never = std::numeric_limits<float>::max();

}  // namespace

void SpaceShipIceGroupAreaEffect::Initialize(Character& owner, const SpaceShipIceDrop& drop) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = drop;
    const float now = GameTime::Now();
    _createdAt = now;
    _attackAts.clear();
    // Drops are evenly spaced from the start: 4 drops over 2 s fall at 0, 0.5, 1 and 1.5. The last
    // comes one interval before the group's life ends. A count of zero skips the loop, and with it
    // the division.
    for (int i = 0; i < drop.DropCount; ++i)
        _attackAts.push_back(now + drop.DropDuration / static_cast<float>(drop.DropCount) * static_cast<float>(i));
    _currentAttackCount = 0;
    // Played once for the whole group at its centre, not for each drop.
    EngineGlobal::Sounds().PlayBySoundPrefab(ATTACK_SFX_PATH, drop.DropPositionCenter);
}

bool SpaceShipIceGroupAreaEffect::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.DropDuration;
}

void SpaceShipIceGroupAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    Character* owner = _owner.Get();
    const float now = GameTime::Now();
    // A loop rather than a single test, so a long frame makes up all the drops that fell due in
    // it. If the owner is gone no further ice is created, though the group lives out its time.
    while (owner && _currentAttackCount < _attackAts.size() && now >= _attackAts[_currentAttackCount]) {
        ++_currentAttackCount;
        Random& random = stage.GetRandom();
        const Vec2 direction = random.InsideUnitCircle().Normalized();
        // An even spread of distances, not of area, crowds the drops towards the centre: about
        // half land within half the radius, which is a quarter of the circle.
        const float distance = random.Range(0.0f, _use.DropRadius);
        CreateSpaceShipIceObject(stage, *owner, _use.DropPositionCenter + direction * distance, _use.AttackRadius,
                                 _use.Damage, _use.SlowAreaEffectDuration, _use.SlowDuration, _use.SlowRatio);
    }
}

void SpaceShipIceAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::SpaceShipIceObject);
    Node& body = AddLook(GetNode(), BODY_PATH);
    _skeletonAnimation = &body.GetComponent<Engine::Rig>();
    _meshRenderer = &body.GetComponent<Engine::Renderer>();
    // Read once here, because Initialize needs it for each drop. The rig must have the attack clip
    // with its hit event.
    _hitTimeOnAnimation = _skeletonAnimation->FindAnimation(AttackAnimationName)->EventTime("hit");
}

void SpaceShipIceAreaEffectObject::Initialize(Character& owner, Vec2 attackPosition, float attackRadius, float damage,
                                              float areaEffectDuration, float slowDuration, float slowParameter) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _attackRadius = attackRadius;
    _damage = damage;
    _slowDuration = slowDuration;
    _slowParameter = slowParameter;
    GetNode().SetPosition(attackPosition);
    // The look has scale 1 at BasicAttackRadius, so the picture grows in step with the circle that
    // is hit.
    GetNode().SetLocalScale(attackRadius / BasicAttackRadius);
    const float now = GameTime::Now();
    const float attack = _skeletonAnimation->FindAnimation(AttackAnimationName)->Duration;
    const float end = _skeletonAnimation->FindAnimation(EndAnimationName)->Duration;
    _createdAt = now;
    // The first slow falls together with the strike.
    _hitAt = _slowAt = now + _hitTimeOnAnimation;
    _layerOrderChangeAt = now + attack;
    // Matches the clips queued below: with an attack of 0.6 s, an area time of 3 s and an end clip
    // of 0.4 s, the ice lives 4 s.
    _lifeTime = attack + areaEffectDuration + end;
    _slowCharacters.clear();
    _skeletonAnimation->SetAnimation(0, AttackAnimationName, false);
    _skeletonAnimation->AddAnimation(0, RepeatAnimationName, true);
    // The repeating clip has no end of its own, so this delay is what limits it to the area's
    // duration.
    _skeletonAnimation->AddAnimation(0, EndAnimationName, false, areaEffectDuration);
    _meshRenderer->SetSorting(SortingLayer::HighParticle, _meshRenderer->Order);
}

bool SpaceShipIceAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void SpaceShipIceAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    Character* owner = _owner.Get();
    const float now = GameTime::Now();
    const CircularTargetArea circle(GetNode().Position(), _attackRadius);
    // The strike happens once. Its time is used up even when the owner is gone, in which case the
    // damage is dropped.
    if (now >= _hitAt) {
        _hitAt = Never;
        if (owner)
            CombatSystem::HitOnTargetArea(stage, circle, *owner, {.Damage = _damage, .KnockBackPower = 0});
    }
    // Slowing needs only the alliance, so it goes on without the owner. It is renewed every
    // SlowPeriod for the enemies then inside, and someone who leaves keeps the slow for what
    // remains of _slowDuration. It also continues through the end clip.
    if (now >= _slowAt) {
        stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), circle, _slowCharacters);
        for (Character* enemy : _slowCharacters)
            enemy->StatusEffects().AddOrUpdateStatusEffect(stage, *enemy, StatusEffectType::SlowMove, _slowDuration,
                                                           now, _slowParameter, 0);
        _slowAt = now + SlowPeriod;
        // Emptied so that the next search starts fresh and no character pointers are kept between
        // rounds.
        _slowCharacters.clear();
    }
    // The falling ice is drawn in the high layer; once the attack clip is over it moves to the low
    // one, keeping its order within the layer.
    if (now >= _layerOrderChangeAt) {
        _layerOrderChangeAt = Never;
        _meshRenderer->SetSorting(SortingLayer::LowParticle, _meshRenderer->Order);
    }
}

void SpaceShipTranscendentIceObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::SpaceShipTranscendentIceObject);
    _skeletonAnimation = &AddLook(GetNode(), BODY_PATH).GetComponent<Engine::Rig>();
    _hitTimeOnAnimation = _skeletonAnimation->FindAnimation(AttackAnimationName)->EventTime("hit");
}

void SpaceShipTranscendentIceObject::Initialize(Character& owner, Vec2 attackPosition, float attackDelay,
                                                float stunDuration, float damage, float scale) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    const float now = GameTime::Now();
    _createdAt = now;
    _lifeTime = _skeletonAnimation->FindAnimation(AttackAnimationName)->Duration + attackDelay;
    _stunDuration = stunDuration;
    _damage = damage;
    _scale = scale;
    GetNode().SetPosition(attackPosition);
    GetNode().SetLocalScale(scale);
    // The empty clip hides the ice during the delay, and the attack clip is queued to start when
    // the delay is over.
    _skeletonAnimation->SetEmptyAnimation(0, 0);
    _skeletonAnimation->AddAnimation(0, AttackAnimationName, false, attackDelay);
    _hittedCharacters.clear();
    // With a delay of 0.5 s and the hit event at 0.3 s, the strike comes 0.8 s after creation.
    _hitAt = now + attackDelay + _hitTimeOnAnimation;
}

bool SpaceShipTranscendentIceObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void SpaceShipTranscendentIceObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now < _hitAt)
        return;
    // Set before the owner is looked up, so the strike and its sound happen once even if the owner
    // is gone.
    _hitAt = Never;
    if (Character* owner = _owner.Get()) {
        // Offset and box sizes grow with the same scale as the node, which keeps the hit area on
        // the picture.
        const Vec2 centre = GetNode().Position() + HitBoxOffset * _scale;
        // The boxes share one centre and overlap, so the common set is needed to keep an enemy
        // inside several of them from being damaged more than once.
        for (Vec2 size : HitBoxSizes)
            CombatSystem::HitOnTargetArea(stage, SquareTargetArea(centre, size * _scale, 0), *owner,
                                          {.Damage = _damage,
                                           .KnockBackPower = 0,
                                           .HittedCharacterCollector = &_hittedCharacters,
                                           .ExceptedCharacters = &_hittedCharacters});
        // Done after all the boxes, so that each enemy hit is stunned once.
        for (Character* hit : _hittedCharacters)
            hit->StatusEffects().AddOrUpdateStatusEffect(stage, *hit, StatusEffectType::Stun, _stunDuration, now);
    }
    EngineGlobal::Sounds().PlayBySoundPrefab(HIT_SFX_PATH, GetNode().Position());
}

// Leaves the rig in its setup pose with an empty clip, so the last frame of this strike doesn't
// carry over to the next use.
void SpaceShipTranscendentIceObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _skeletonAnimation->SetToSetupPose();
    _skeletonAnimation->SetEmptyAnimation(0, 0);
    _hittedCharacters.clear();
    _owner = nullptr;
}

SpaceShipIceGroupAreaEffect& CreateSpaceShipIceGroup(Stage& stage, Character& owner, const SpaceShipIceDrop& drop) {
    auto& group = TakeAreaEffect<SpaceShipIceGroupAreaEffect>(stage, AreaEffectType::SpaceShipIceGroup);
    group.Initialize(owner, drop);
    stage.AddAreaEffect(group);
    return group;
}

// Called by the group's UpdateLogic for each drop. Position and clips are set before the stage
// gets the ice.
SpaceShipIceAreaEffectObject& CreateSpaceShipIceObject(Stage& stage, Character& owner, Vec2 attackPosition,
                                                       float attackRadius, float damage, float areaEffectDuration,
                                                       float slowDuration, float slowParameter) {
    auto& ice = TakeAreaEffect<SpaceShipIceAreaEffectObject>(stage, AreaEffectType::SpaceShipIceObject);
    ice.Initialize(owner, attackPosition, attackRadius, damage, areaEffectDuration, slowDuration, slowParameter);
    stage.AddAreaEffect(ice);
    return ice;
}

SpaceShipTranscendentIceObject& CreateSpaceShipTranscendentIceObject(Stage& stage, Character& owner,
                                                                     Vec2 attackPosition, float attackDelay,
                                                                     float stunDuration, float damage, float scale) {
    auto& spear = TakeAreaEffect<SpaceShipTranscendentIceObject>(stage, AreaEffectType::SpaceShipTranscendentIceObject);
    spear.Initialize(owner, attackPosition, attackDelay, stunDuration, damage, scale);
    stage.AddAreaEffect(spear);
    return spear;
}

}  // namespace Vexel
