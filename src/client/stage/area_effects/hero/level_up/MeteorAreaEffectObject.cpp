/*
 * Runs a pooled meteor along a timeline that Initialize fixes in advance: it computes the times of
 * impact, first tick and fade, and UpdateLogic compares the clock with them. Until impact the node
 * moves; then Boom runs once, and Tick and FadeOutGround follow on their own schedules. Hits use
 * the area stored at launch, not the node's position. After the fade starts, the object stays
 * alive, and goes on ticking, until the tween's callback clears _isAlive. AllocateSharedResources
 * must run before Initialize, which uses the look pointers unchecked.
 */
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"

#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/objects/ParticleManager.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// Multiplies with the root node's scale, which Initialize sets to the attack radius: a radius of 5
// shows a look at 4.
constexpr float LOOK_SCALE = 0.8f;

Engine::Renderer& RendererOf(const SpriteAnimationHandler& look) {
    return look.GetNode().GetComponent<Engine::Renderer>();
}

}  // namespace

void MeteorAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::Meteor);
    Node& skeleton = AddLook(GetNode(), NORMAL_SKELETON_ANIMATION_PATH);
    skeleton.SetLocalScale(LOOK_SCALE);
    skeleton.SetActive(false);
    _normalSkeletonAnimation = &skeleton.GetComponent<Engine::Rig>();
    _normalAreaEffectAnimation = &AddHiddenClip(GetNode(), NORMAL_AREA_EFFECT_ANIMATION_PATH, LOOK_SCALE);
    _transcendentDropAnimation = &AddHiddenClip(GetNode(), TRANSCENDENT_DROP_ANIMATION_PATH, LOOK_SCALE);
    _transcendentBoomAnimation = &AddHiddenClip(GetNode(), TRANSCENDENT_BOOM_ANIMATION_PATH, LOOK_SCALE);
    _transcendentAreaEffectAnimation = &AddHiddenClip(GetNode(), TRANSCENDENT_AREA_EFFECT_ANIMATION_PATH, LOOK_SCALE);
}

void MeteorAreaEffectObject::Initialize(Stage& stage, Character& owner, const MeteorDrop& drop) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _attackDamage = drop.AttackDamage;
    _attackRadius = drop.AttackRadius;
    _knockbackPower = drop.KnockbackPower;
    _isTranscendent = drop.IsTranscendent;
    _areaEffectDamagePerTick = AREA_EFFECT_DAMAGE_PER_TICK_COEFFICIENT * drop.AttackDamage;
    // Read once per launch, so a later change of attack speed leaves this meteor alone. A speed of
    // 2 gives 0.25 / 2 = 0.125 s between ticks; the damage per tick stays the same, so the total
    // damage rises.
    _tickPeriod = AREA_EFFECT_TICK_PERIOD / owner.Stats().SkillAttackSpeed.Value();
    _targetArea = CircularTargetArea(drop.DropPosition, drop.AttackRadius);

    const float now = GameTime::Now();
    _isAlive = true;
    _hasBoomed = false;
    _boomAt = now + METEOR_DROP_TIME;
    // The fade has to end with the lifetime. Launched at 10 with a lifetime of 3, the meteor lands
    // at 11, starts to fade at 13.5 and is gone at about 14.
    _disappearsAt = _boomAt + drop.AreaEffectLifetime - FADE_OUT_DURATION;
    _tickAt = _boomAt + _tickPeriod;

    // Speed alone serves as the distance because the drop takes exactly 1 s; another
    // METEOR_DROP_TIME would have to be multiplied in here. A target at (0, 0) gives a start at
    // about (-21.2, 21.2).
    GetNode().SetPosition(drop.DropPosition - METEOR_DROP_DIRECTION * METEOR_DROP_SPEED);
    GetNode().SetRotation(METEOR_DROP_ROTATION);
    GetNode().SetLocalScale(drop.AttackRadius);

    if (_isTranscendent) {
        ShowOnly(&_transcendentDropAnimation->GetNode());
        _transcendentDropAnimation->InitializeAndPlay();
    } else {
        ShowOnly(&_normalSkeletonAnimation->GetNode());
        _normalSkeletonAnimation->SetAnimation(0, "ing", true);
    }

    // Lower on the screen draws over higher up; two meteors on one spot draw in a random order.
    Random& random = stage.GetRandom();
    // Each whole unit of height is worth 100 orders, which leaves room for the random part: Y 2
    // starts at -200, Y 3 at -300.
    const int base = ToInt(drop.DropPosition.Y) * -100;
    for (SpriteAnimationHandler* look : {_transcendentAreaEffectAnimation, _normalAreaEffectAnimation,
                                         _transcendentDropAnimation, _transcendentBoomAnimation}) {
        Engine::Renderer& renderer = RendererOf(*look);
        renderer.SetSorting(renderer.Layer, base + random.Range(0, 100));
    }
    auto& skeletonRenderer = _normalSkeletonAnimation->GetNode().GetComponent<Engine::Renderer>();
    skeletonRenderer.SetSorting(skeletonRenderer.Layer, base + random.Range(0, 100));
}

// Passing nullptr matches no look and so hides all five, as PuttingBackToPool does.
void MeteorAreaEffectObject::ShowOnly(Node* shown) {
    for (Node* look : {&_normalSkeletonAnimation->GetNode(), &_normalAreaEffectAnimation->GetNode(),
                       &_transcendentDropAnimation->GetNode(), &_transcendentBoomAnimation->GetNode(),
                       &_transcendentAreaEffectAnimation->GetNode()})
        look->SetActive(look == shown);
}

void MeteorAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    if (now < _boomAt) {
        GetNode().SetPosition(GetNode().Position() + METEOR_DROP_DIRECTION * METEOR_DROP_SPEED * deltaTime);
        return;
    }
    if (!_hasBoomed) {
        Boom(stage);
        _hasBoomed = true;
    }
    if (now > _disappearsAt) {
        FadeOutGround();
        // Out of reach from now on: a fade restarted on every update would never complete, and the
        // object would never die.
        _disappearsAt = std::numeric_limits<float>::max();
    }
    if (now > _tickAt) {
        Tick(stage);
        // Counted from the planned time, not from now, so a late frame does not shift the rhythm.
        // An update runs at most one tick; overdue ones follow in the next updates.
        _tickAt += _tickPeriod;
    }
}

void MeteorAreaEffectObject::Boom(Stage& stage) {
    GetNode().SetRotation(0);
    // Frame steps seldom add up to exactly the drop time, so the node is set onto the centre that
    // the hits use.
    GetNode().SetPosition(_targetArea.Center);
    if (_isTranscendent) {
        ShowOnly(&_transcendentBoomAnimation->GetNode());
        // The burning ground appears only when the burst clip ends, but the hit below does not
        // wait for it.
        _transcendentBoomAnimation->InitializeAndPlay({}, [this] {
            _transcendentBoomAnimation->GetNode().SetActive(false);
            _transcendentAreaEffectAnimation->GetNode().SetActive(true);
            RendererOf(*_transcendentAreaEffectAnimation).SetAlpha(1);
            _transcendentAreaEffectAnimation->InitializeAndPlay();
        });
    } else {
        _normalSkeletonAnimation->SetAnimation(0, "hit", false);
        // The burst is not one of this node's looks, so its size is worked out here from both
        // scales.
        stage.Extension<ParticleManager>()
            .CreateParticle(NORMAL_BOOM_EFFECT_PATH, GetNode().Position(), Vec2::One * (LOOK_SCALE * _attackRadius))
            .SetTint(BOOM_TINT);
        _normalAreaEffectAnimation->GetNode().SetActive(true);
        _normalAreaEffectAnimation->InitializeAndPlay();
        Engine::Renderer& ground = RendererOf(*_normalAreaEffectAnimation);
        ground.SetAlpha(0);
        Engine::Tweens::Fade(ground, 1, FADE_IN_DURATION);
    }
    // If the owner is gone, the blast still shows but hurts no one.
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, _targetArea, *owner,
                                      {.Damage = _attackDamage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = _targetArea.Center,
                                       .KnockBackPower = _knockbackPower});
}

void MeteorAreaEffectObject::FadeOutGround() {
    Engine::Renderer& ground =
        RendererOf(_isTranscendent ? *_transcendentAreaEffectAnimation : *_normalAreaEffectAnimation);
    // With a short lifetime the fade-in may still be running: a lifetime of 0.8 starts the
    // fade-out 0.3 s after impact, while the fade-in takes 0.5 s. Two fades would fight over one
    // alpha.
    Engine::Tweens::Kill(ground);
    Engine::Tweens::Fade(ground, 0, FADE_OUT_DURATION).OnComplete([this] { _isAlive = false; });
}

void MeteorAreaEffectObject::Tick(Stage& stage) {
    Character* owner = _owner.Get();
    // Without an owner the ground also stops dispelling puddles, not just hurting.
    if (!owner)
        return;
    CombatSystem::HitOnTargetArea(stage, _targetArea, *owner,
                                  {.Damage = _areaEffectDamagePerTick,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = {},
                                   .KnockBackPower = 0});
    stage.ForAllAliveAreaEffects([this](IStageAreaEffect& effect) {
        auto* puddle = dynamic_cast<PoisonousAreaEffectObject*>(&effect);
        // Touching circles are enough: an attack radius of 3 and a puddle radius of 2 match up to
        // a distance of 5.
        if (puddle && puddle->AreaEffectObjectType == AreaEffectType::PoisonousArea &&
            Distance(puddle->Center(), _targetArea.Center) <= _attackRadius + puddle->Radius())
            puddle->TryDisappear();
        return true;
    });
}

void MeteorAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    for (SpriteAnimationHandler* look : {_normalAreaEffectAnimation, _transcendentAreaEffectAnimation}) {
        // A fade left running would change the alpha in the next use, and its callback could end
        // that use early.
        Engine::Tweens::Kill(RendererOf(*look));
        RendererOf(*look).SetAlpha(1);
    }
    ShowOnly(nullptr);
    _owner = nullptr;
    _isAlive = false;
}

MeteorAreaEffectObject& CreateMeteorAreaEffectObject(Stage& stage, Character& owner, const MeteorDrop& drop) {
    auto& meteor = TakeAreaEffect<MeteorAreaEffectObject>(stage, AreaEffectType::Meteor);
    meteor.Initialize(stage, owner, drop);
    stage.AddAreaEffect(meteor);
    return meteor;
}

}  // namespace Vexel
