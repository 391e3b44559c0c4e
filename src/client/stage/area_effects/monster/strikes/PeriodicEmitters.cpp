/*
 * Drives boss attacks by the clock: the bodies here hit nobody themselves, but create explosions,
 * homing shots or soldiers once a stored moment has passed. The emitters and the portal copy their
 * parameters into _use, set a first moment from _createdAt, and let UpdateLogic compare it with
 * Now() and move it on after firing. The two emitters add their interval to the planned moment,
 * while the portal counts from the frame in which it summoned. IsAlive ties every body to its
 * owner, and the portal alone stays on a little longer for its fade-out.
 */
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"

namespace Vexel {

void PeriodicExplosionAreaEffectObject::Initialize(const PeriodicExplosionParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _cycleAt = _createdAt;
}

void PeriodicExplosionAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // At most one batch starts per update. After a long frame _cycleAt may still lie in the past,
    // and the following updates then catch up one batch each. With a period of 2, a batch due at 5
    // but run at 5.1 sets the next to 7, not 7.1.
    if (Now() < _cycleAt)
        return;
    const Rect area = MonsterBodies::ArenaOf(stage);
    const std::vector<Vec2> positions =
        CombatSystem::GetRandomInsideRectPositions(area, EXPLOSION_RADIUS, _use.ExplosionAmount, stage.GetRandom());
    // The whole batch is created now, and each explosion waits out its own Delay: with an interval
    // of 0.2, three positions get 0, 0.2 and 0.4. Explosions already created run on their own
    // clocks, so they do not end with this emitter.
    for (std::size_t i = 0; i < positions.size(); ++i)
        CreateExplosionAreaEffect(stage, {.Owner = Owner(),
                                          .Delay = _use.ExplosionInterval * static_cast<float>(i),
                                          .IndicatorDuration = _use.IndicatorDuration,
                                          .Damage = _use.ExplosionDamage,
                                          .AttackRadius = EXPLOSION_RADIUS,
                                          .Position = positions[i],
                                          .ExplosionParticlePath = EXPLOSION_PARTICLE_PATH,
                                          .ExplosionParticleScale = EXPLOSION_PARTICLE_SCALE});
    // From the last moment, so that the cycle keeps its beat whatever the frames.
    _cycleAt += _use.ExplosionCyclePeriod;
}

void PeriodicCircularFireHomingProjectileAreaEffectObject::Initialize(const CircularHomingFireParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .Target = parameters.Target});
    _use = parameters;
    _currentFireAngle = parameters.FireAngleOffset;
    // Float division, so an amount that does not divide 360 still closes the ring evenly: 7 shots
    // stand about 51.43 degrees apart. An amount of 0 leaves a spacing that is never used, as the
    // firing loop then does not run.
    _fireAngleSpacing = 360.0f / static_cast<float>(parameters.FireAmount);
    _fireAt = _createdAt;
}

void PeriodicCircularFireHomingProjectileAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // The second test also guards the code below, which dereferences Owner() without a null check.
    // It asks whether the owner has left, not whether it is dead, to match IsAlive.
    if (Now() < _fireAt || HasOwnerLeftTheStage())
        return;
    // The emitter's own node moves only on firing frames. The shots do not depend on it, as the
    // ring's centre is worked out again from the owner.
    GetNode().SetPosition(Owner()->CenterPos() + _use.LocalPositionFromOwnerCenter);
    CircularFireHomingProjectile(stage);
}

void PeriodicCircularFireHomingProjectileAreaEffectObject::CircularFireHomingProjectile(Stage& stage) {
    const Vec2 center = Owner()->CenterPos() + _use.LocalPositionFromOwnerCenter;
    for (int i = 0; i < _use.FireAmount; ++i) {
        // With 4 shots, an offset of 10 and a step of 15, the first ring fires at 10, 100, 190 and
        // 280 degrees, and the second at 25, 115, 205 and 295.
        const Vec2 direction = Vec2::Right.Rotated(_currentFireAngle + _fireAngleSpacing * static_cast<float>(i));
        // Each shot starts on the ring's edge and heads straight outward, so its start and its
        // direction share one angle. The target is asked of _target for every shot; the raw
        // pointer kept in _use is not read again after Initialize.
        CreateHomingProjectileAreaEffectObject(
            stage, {.Body = {.Owner = Owner(),
                             .Target = _target.Get(),
                             .ObjectRadius = _use.HomingProjectileRadius,
                             .StartPosition = center + direction * _use.FireDistanceFromOwner,
                             .MovingDirection = direction,
                             .MovingSpeed = _use.HomingProjectileMoveSpeed,
                             .Damage = _use.HomingProjectileDamage,
                             .LifeTime = _use.HomingProjectileLifetime,
                             .BodyImagePath = _use.HomingProjectileBodyPath},
                    .HomingPower = _use.HomingProjectileHomingPower,
                    .WillRotateInMoveDirection = _use.HomingProjectileWillRotateInMoveDirection,
                    .HitChances = _use.HomingProjectileHitChance});
    }
    _fireAt += _use.FireInterval;
    // The angle is left to grow past 360, which changes nothing for a rotation. Turning it after
    // the loop keeps all shots of one ring on the same base angle.
    _currentFireAngle += _use.FireAngleStep;
}

PeriodicExplosionAreaEffectObject& CreatePeriodicExplosionAreaEffectObject(
    Stage& stage, const PeriodicExplosionParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicExplosionAreaEffectObject>(
        stage, AreaEffectType::PeriodicExplosionAreaEffectObject, parameters);
}

PeriodicCircularFireHomingProjectileAreaEffectObject& CreatePeriodicCircularFireHomingProjectileAreaEffectObject(
    Stage& stage, const CircularHomingFireParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicCircularFireHomingProjectileAreaEffectObject>(
        stage, AreaEffectType::PeriodicCircularFireHomingProjectileAreaEffectObject, parameters);
}

void NeoValorRangerSummonPortalObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::NeoValorRangerSummonPortal, PORTAL_BODY_PATH);
    Node& body = *_bodyImage.Get();
    body.SetLocalScale({0.67f, 1.35f});
    // Kept for SetAlpha, which uses it unchecked, so this has to run before Initialize. The
    // skeleton is required on the body, while the renderer below is optional.
    _skeleton = &body.GetComponent<Engine::Rig>();
    _skeleton->SetAnimation(0, "sumon", true);
    if (auto* renderer = body.FindComponent<Renderer>())
        renderer->Layer = SortingLayer::LowParticle;
}

void NeoValorRangerSummonPortalObject::Initialize(Stage& stage, const SummonPortalParameters& parameters) {
    // The portal takes no side of its own.
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.Position}, false);
    _use = parameters;
    // Has to follow the copy into _use, because GetSummonInterval draws from the range stored
    // there; the other way round it would use the range of the body's previous use.
    _nextSummonAt = _createdAt + GetSummonInterval(stage);
    // Bodies are reused from a pool, so the last use's state has to go. A leftover _isFadingOut
    // with an end moment in the past would make IsAlive false from the start.
    _isSummonEffectPlayed = _isFadingOut = false;
    _fadeOutEndAt = 0;
    _fadeOutFromAlpha = 1;
    SetAlpha(0);
}

float NeoValorRangerSummonPortalObject::GetSummonInterval(Stage& stage) const {
    return stage.GetRandom().Range(_use.SummonIntervalMin, _use.SummonIntervalMax);
}

void NeoValorRangerSummonPortalObject::SetAlpha(float alpha) const {
    _skeleton->SetAlpha(Clamp01(alpha));
}

void NeoValorRangerSummonPortalObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    if (_isFadingOut) {
        // Runs from 0 to 1 over the fade: with 0.25 s of the 0.5 s left it is 1 - 0.25 / 0.5 =
        // 0.5. The curve's result is scaled by the starting alpha, so a half-visible portal fades
        // on from there instead of jumping to full.
        const float share = 1 - (_fadeOutEndAt - now) / FADE_OUT_DURATION;
        SetAlpha(_fadeOutFromAlpha * (1 - MonsterBodies::TweenCurve(share)));
        return;
    }
    const float fadedIn = MonsterBodies::TweenCurve((now - _createdAt) / FADE_IN_DURATION);
    SetAlpha(fadedIn);
    // Checked after the fade-in step, so that fadedIn is the alpha just shown. From here on the
    // branch above returns early, so a dying portal summons nobody, even if a soldier was already
    // announced.
    if (IsOwnerDead()) {
        _isFadingOut = true;
        _fadeOutEndAt = now + FADE_OUT_DURATION;
        _fadeOutFromAlpha = fadedIn;
        return;
    }
    // If the interval is drawn at time 10 and comes out as 3, the effect plays at 12 and the
    // soldier comes on the first frame after 13. An interval shorter than the lead time plays the
    // effect on the next update. The flag keeps it to one effect per soldier.
    if (!_isSummonEffectPlayed && now >= _nextSummonAt - SUMMON_EFFECT_LEAD_TIME) {
        _isSummonEffectPlayed = true;
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(SUMMON_GROUND_EFFECT_PATH, Position(), {1, 1});
    }
    if (now > _nextSummonAt) {
        SummonRandomMonster(stage);
        _isSummonEffectPlayed = false;
        // Counted from the current frame, so a long frame delays the rhythm instead of bringing
        // soldiers in a burst.
        _nextSummonAt = now + GetSummonInterval(stage);
    }
}

void NeoValorRangerSummonPortalObject::SummonRandomMonster(Stage& stage) {
    // Gives null both for a missing owner and for one that is not a Monster. The summon is then
    // skipped, since the soldier's alliance and initial data are taken from the summoner.
    const auto* summoner = dynamic_cast<const Monster*>(Owner());
    if (!summoner)
        return;
    // An even draw between the two soldier types.
    const CharacterType type = stage.GetRandom().Range(0.0f, 1.0f) <= 0.5f
                                   ? CharacterType::EarthGuardian_Common_SoliderB2
                                   : CharacterType::EarthGuardian_Common_AndroidSoldierC2;
    // A cast to a reference throws std::bad_cast on a mismatch, so SummonMonster has to hand back
    // a SummonedMonsterAIStrategy here.
    auto& sender = dynamic_cast<SummonedMonsterAIStrategy&>(
        SummonMonster(stage,
                      {.Alliance = summoner->Alliance(),
                       .Type = type,
                       .Data = MonsterInstanceInitialData::CreateForSummonMonster(Position(), *summoner),
                       .IsBoss = false},
                      0));
    // Landed at once, it goes looking for the nearest hero as a melee monster does.
    if (Monster* soldier = sender.Summoned())
        sender.SendChangeMonsterAIStrategyCommand(stage,
                                                  CreateAIStrategy(*soldier, MonsterAIType::MeleeAttackAI, nullptr));
}

// Makes the skeleton opaque again, as a finished fade-out leaves it near 0, and then lets the base
// class do its part.
void NeoValorRangerSummonPortalObject::PuttingBackToPool() {
    SetAlpha(1);
    MovingMonsterBody::PuttingBackToPool();
}

NeoValorRangerSummonPortalObject& CreateNeoValorRangerSummonPortalObject(Stage& stage,
                                                                         const SummonPortalParameters& parameters) {
    return MonsterBodies::CreateBody<NeoValorRangerSummonPortalObject>(
        stage, AreaEffectType::NeoValorRangerSummonPortal, parameters);
}

// Takes the owner by reference because Initialize reads its position at once; there is no
// ownerless form of this carrier.
DiesWithOwnerAreaEffectObject& CreateDiesWithOnwerAreaEffectObject(Stage& stage, Character& owner) {
    return MonsterBodies::CreateBody<DiesWithOwnerAreaEffectObject>(
        stage, AreaEffectType::DiesWithOwnerAreaEffectObject, owner);
}

}  // namespace Vexel
