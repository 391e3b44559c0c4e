/*
 * Runs one pooled bomb by a timetable: Initialize works out the moments of landing, first hit and
 * last hit from the throw and the clip lengths, and UpdateLogic acts on each as the clock passes
 * it. A moment that has been used is set to the largest float so that its step can't run again.
 * AllocateSharedResources must come first, since the other methods use the nodes and rigs it
 * stores. PuttingBackToPool undoes tweens, poses and times, so that the next throw doesn't inherit
 * them.
 */
#include "client/stage/area_effects/hero/level_up/ShockBombAreaEffectObject.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/HeroLob.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

constexpr float FADE_OUT_DURATION = 0.2f;

}  // namespace

void ShockBombAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ShockBomb);
    _body = &AddLook(GetNode(), BODY_PATH);
    _bodySkeletonAnimation = &_body->GetComponent<Engine::Rig>();
    _bodyRenderer = &_body->GetComponent<Engine::Renderer>();
    Node& shadow = GetNode().AddChild("Shadow");
    auto& shadowRenderer = shadow.AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(SHADOW_PATH), SortingLayer::LowShadow);
    shadowRenderer.DrawMode = Engine::SpriteDrawMode::Simple;
    _shadow = &shadow;
    _effect = &AddLook(GetNode(), EFFECT_PATH);
    _effectSkeletonAnimation = &_effect->GetComponent<Engine::Rig>();
    _effectRenderer = &_effect->GetComponent<Engine::Renderer>();
}

// Picks the clip name by the throw's IsTranscend, so _use must be set before the first call. A
// missing clip throws here, which lets callers use the result without a null test.
const Engine::RigClip& ShockBombAreaEffectObject::Animation(const Engine::Rig& rig, const char* normal,
                                                            const char* transcendent) const {
    const char* name = _use.IsTranscend ? transcendent : normal;
    const Engine::RigClip* clip = rig.FindAnimation(name);
    if (!clip)
        throw InvalidOperationException(Format("The shock bomb has no clip {0}.", name));
    return *clip;
}

void ShockBombAreaEffectObject::Initialize(Character& owner, const ShockBombThrow& bomb) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = bomb;
    const float now = GameTime::Now();
    _createdAt = now;
    const float arriveDuration = Animation(*_bodySkeletonAnimation, "boom_Ntrance", "boom_Strance").Duration;
    const float endDuration = Animation(*_bodySkeletonAnimation, "boom_Nend", "boom_Send").Duration;
    // Covers the whole timetable. With a flight of 0.5 s, a landing clip of 0.3 s, a Duration of 2
    // s and a closing clip of 0.4 s at time scale 1, the bomb lands at 0.5, hits from 0.8 to 2.8
    // and lives until 3.2.
    _lifeTime = arriveDuration + bomb.ArrivalTime + bomb.Duration + endDuration / _bodySkeletonAnimation->TimeScale;

    LobAlongGround(
        GetNode(), *_body, *_shadow,
        {.From = owner.CenterPos(), .To = bomb.ArrivalPosition, .Height = JUMP_HEIGHT, .FlightTime = bomb.ArrivalTime},
        {.Offset = SHADOW_OFFSET, .MaxScale = SHADOW_MAX_SCALE, .MinScale = SHADOW_MIN_SCALE});
    _bodyRenderer->SetSorting(SortingLayer::HighParticle, 0);
    _bodySkeletonAnimation->SetAnimation(0, &Animation(*_bodySkeletonAnimation, "boom_Nthrow", "boom_Sthrow"), true);
    // An empty clip shows nothing: the shock is hidden until the bomb is down.
    _effectSkeletonAnimation->SetEmptyAnimation(0);
    _effect->SetActive(false);
    _effectRenderer->SetAlpha(1);

    _arriveAt = now + bomb.ArrivalTime;
    // Damage waits for the landing clip to end, not just for the bomb to touch down.
    _hitAt = _arriveAt + arriveDuration;
    _hitEndAt = _hitAt + bomb.Duration;
    _effect->SetLocalScale(bomb.Radius);
    _hittedCharacters.clear();
}

void ShockBombAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now >= _arriveAt) {
        // Keeps the landing step from running again on the next frame.
        _arriveAt = std::numeric_limits<float>::max();
        _tickDamageNextAt = now;
        // On the ground the bomb sorts by height among the stage objects: Y 1.25 gives order -125
        // and Y -2 gives 200, so a lower position gets the higher order.
        _bodyRenderer->SetSorting(SortingLayer::Object, ToInt(GetNode().Position().Y * -100));
        const Engine::RigClip& arrive = Animation(*_bodySkeletonAnimation, "boom_Ntrance", "boom_Strance");
        _bodySkeletonAnimation->SetAnimation(0, &arrive, false);
        _bodySkeletonAnimation->AddAnimation(0, &Animation(*_bodySkeletonAnimation, "boom_Nidle", "boom_Sidle"), false);
        _effect->SetActive(true);
        _effectSkeletonAnimation->SetEmptyAnimation(0);
        // The delay equals the landing clip's length, so the shock starts to show about when
        // _hitAt comes and damage begins.
        _effectSkeletonAnimation->AddAnimation(0, &Animation(*_effectSkeletonAnimation, "boom_N", "boom_S"), false,
                                               arrive.Duration);
        _effectSkeletonAnimation->AddAnimation(0, &Animation(*_effectSkeletonAnimation, "idle_N", "idle_S"), true);
        _shadow->SetActive(false);
    }
    if (now >= _hitAt)
        UpdateAttacked(stage, now);
    // Comes after the attack step, so the frame that reaches the end still makes one last hit test
    // before both times are disabled.
    if (now >= _hitEndAt) {
        _bodySkeletonAnimation->SetAnimation(0, &Animation(*_bodySkeletonAnimation, "boom_Nend", "boom_Send"), false);
        _bodySkeletonAnimation->AddAnimation(0, &Animation(*_bodySkeletonAnimation, "boom_Nthrow", "boom_Sthrow"),
                                             true);
        Engine::Tweens::Kill(*_effectRenderer);
        // The callback holds a raw this and changes the shock's look, so PuttingBackToPool has to
        // kill this fade before the object is used for another throw.
        Engine::Tweens::Fade(*_effectRenderer, 0, FADE_OUT_DURATION).OnComplete([this] {
            _effectRenderer->SetAlpha(1);
            _effectSkeletonAnimation->SetEmptyAnimation(0);
            _effect->SetActive(false);
        });
        _hitAt = _hitEndAt = std::numeric_limits<float>::max();
    }
}

// Runs each frame of the hit phase, not once a period. The set holds who was already hit, and
// emptying it opens a new period: with a HitPeriod of 0.5, an enemy who walks in 0.2 s after a
// reset is hit at once and can be hit again 0.3 s later.
void ShockBombAreaEffectObject::UpdateAttacked(Stage& stage, float now) {
    if (now >= _tickDamageNextAt) {
        _hittedCharacters.clear();
        _tickDamageNextAt = now + _use.HitPeriod;
    }
    Character* owner = _owner.Get();
    // Without its owner the bomb deals no damage, but its clips and lifetime run on.
    if (!owner)
        return;
    HitOncePushingOut(
        stage, *owner, {GetNode().Position(), _use.Radius},
        {.Damage = _use.Damage, .KnockBackPower = _use.KnockbackPower, .HitSound = _use.HitSoundPrefabPath},
        _hittedCharacters);
}

bool ShockBombAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void ShockBombAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    for (Node* node : {&GetNode(), _body, _shadow})
        Engine::Tweens::Kill(*node);
    // A fade stopped halfway never reaches its callback, so the alpha has to be restored by hand.
    Engine::Tweens::Kill(*_effectRenderer);
    _effectRenderer->SetAlpha(1);
    _bodySkeletonAnimation->ClearTracks();
    _bodySkeletonAnimation->SetToSetupPose();
    _effectSkeletonAnimation->ClearTracks();
    _effectSkeletonAnimation->SetToSetupPose();
    _hittedCharacters.clear();
    _owner = nullptr;
    _arriveAt = _hitAt = _hitEndAt = std::numeric_limits<float>::max();
}

// Initialize comes before AddAreaEffect so that the stage receives a bomb with its position, times
// and alliance already set.
ShockBombAreaEffectObject& CreateShockBomb(Stage& stage, Character& owner, const ShockBombThrow& bomb) {
    auto& shockBomb = TakeAreaEffect<ShockBombAreaEffectObject>(stage, AreaEffectType::ShockBomb);
    shockBomb.Initialize(owner, bomb);
    stage.AddAreaEffect(shockBomb);
    return shockBomb;
}

}  // namespace Vexel
