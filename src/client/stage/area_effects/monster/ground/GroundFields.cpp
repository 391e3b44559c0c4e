/*
 * Runs two pooled boss effects: a stationary ground field and a flying stone that lays such
 * fields. A field works out its whole timetable in Initialize, and UpdateLogic then walks through
 * it by comparing the clock with the stored times: warning, fade-in with the first hits, fade-out,
 * end. Hits and slows share one attack period, each with its own set of characters already dealt
 * with. The stone moves, tests for hits and lays pairs of sand fields through the same creation
 * functions that other callers use, so its fields follow the same timetable.
 */
#include "client/stage/area_effects/monster/ground/GroundFields.h"

#include "base/Format.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

}  // namespace

// The type picks the prefab, and both sand types share one. Any other type throws before the base
// class allocates anything.
void SkeletalBodyAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    const char* path = nullptr;
    switch (areaEffectType) {
        case AreaEffectType::RaAreaEffectObject:
        case AreaEffectType::CorvainSandAreaEffect: path = SandFieldPath; break;
        case AreaEffectType::FreyaMagicCircle: path = MagicCirclePath; break;
        default: throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(areaEffectType)));
    }
    MovingMonsterBody::AllocateSharedResources(areaEffectType, path);
    // The search may find no rig, which is why SetAlpha checks the pointer before using it.
    _skeleton = _bodyImage.Get()->FindComponentInChildren<Engine::Rig>();
    _bodyImage.SetVisible(false);
}

void SkeletalBodyAreaEffectObject::Initialize(const GroundFieldParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.ObjectRadius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage,
                    .LifeTime = parameters.LifeTime},
                   false);
    _attackPeriod = parameters.AttackPeriod;
    // The hit period starts out already due, so the first active update begins with empty sets.
    _hitsClearAt = _createdAt;
    _slowedCharacters.clear();
    _slowMoveSpeedRate = parameters.SlowMoveSpeedRate;
    _indicatorDuration = parameters.IndicatorDuration;
    _bodyImage.SetVisible(false);
    const bool isCircle = AreaEffectObjectType == AreaEffectType::FreyaMagicCircle;
    // Scale 1 stands for a radius of 2.5 for the circle and 4 for the sand: a circle of radius 5
    // gets scale 2, a sand field of radius 2 gets scale 0.5.
    _bodyImage.Get()->SetLocalScale(isCircle ? parameters.ObjectRadius / 2.5f : parameters.ObjectRadius * 0.25f);
    if (auto* renderer = _bodyImage.Get()->FindComponentInChildren<Renderer>())
        renderer->Order = MonsterBodies::GroundOrder(parameters.Position.Y);
    _isCanHit = false;
    // The stages add up, so LifeTime counts only the harmful part. With Delay 1, IndicatorDuration
    // 1.5 and LifeTime 5, the warning comes at 1 s, hits start at 2.5 s, the fade-out starts at 7
    // s and the field ends at 7.5 s.
    _indicatorAt = _createdAt + parameters.Delay;
    _canHitAt = _indicatorAt + parameters.IndicatorDuration;
    _harmsUntil = _createdAt + parameters.LifeTime + parameters.IndicatorDuration + parameters.Delay;
    _fadeOutAt = _harmsUntil - FadeSequenceDuration;
    _fadeInFrom = _fadeOutFrom = Disarmed;
}

void SkeletalBodyAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    // Disarming the time after use makes the warning appear once, not on each later update.
    if (now > _indicatorAt) {
        CreateBlinkCircularAttackRangeIndicator(stage, Position(), _radius, _indicatorDuration);
        _indicatorAt = Disarmed;
    }
    // Harm begins in the same update as the fade-in, while the picture is still faint, and goes on
    // through the fade-out until IsAlive turns false.
    if (!_isCanHit && now >= _canHitAt) {
        _bodyImage.SetVisible(true);
        _fadeInFrom = now;
        _isCanHit = true;
    }
    UpdateAttacked(stage, now);
    if (now > _fadeOutAt) {
        _fadeOutFrom = now;
        _fadeOutAt = Disarmed;
    }
    // The fade-out takes precedence because _fadeInFrom stays set for the rest of the field's
    // life. After a fade-in is over its ratio keeps growing past 1, and SetAlpha clamps the
    // result.
    if (_fadeOutFrom != Disarmed)
        SetAlpha(1 - MonsterBodies::TweenCurve((now - _fadeOutFrom) / FadeSequenceDuration));
    else if (_fadeInFrom != Disarmed)
        SetAlpha(MonsterBodies::TweenCurve((now - _fadeInFrom) / FadeSequenceDuration));
}

void SkeletalBodyAreaEffectObject::UpdateAttacked(Stage& stage, float now) {
    if (!_isCanHit)
        return;
    // The slow set follows the deadline of the hit period, so it is checked before the call that
    // turns that period.
    if (now >= _hitsClearAt)
        _slowedCharacters.clear();
    ClearHitsWhenPeriodTurns(true);
    // The same set collects the characters hit and excludes them, so someone who stays inside is
    // hit once until the set is cleared, while a newcomer is hit on the update he enters.
    HitEnemiesIn(stage, CircularTargetArea(Position(), _radius),
                 {.Damage = _damage,
                  .KnockBackPower = 0,
                  .HittedCharacterCollector = &_hittedCharacters,
                  .ExceptedCharacters = &_hittedCharacters});
    UpdateSlow(stage, now);
}

// Slows each enemy inside once a period. The effect lasts one attack period, so staying inside
// renews it and leaving lets it run out.
void SkeletalBodyAreaEffectObject::UpdateSlow(Stage& stage, float now) {
    if (_slowMoveSpeedRate <= 0)
        return;
    std::vector<Character*> inside;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), _radius), inside);
    for (Character* character : inside)
        if (_slowedCharacters.insert(character).second)
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove,
                                                               SLOW_STATUS_EFFECT_KEY, _attackPeriod, now,
                                                               _slowMoveSpeedRate, 0);
}

void SkeletalBodyAreaEffectObject::SetAlpha(float alpha) {
    if (_skeleton)
        _skeleton->SetAlpha(Clamp01(alpha));
}

// Undoes what the last use left on the shared picture, such as the zero alpha of a finished
// fade-out and the radius scale, so the next use starts from a neutral state.
void SkeletalBodyAreaEffectObject::PuttingBackToPool() {
    _slowedCharacters.clear();
    SetAlpha(1);
    _bodyImage.SetVisible(false);
    _bodyImage.Get()->SetLocalScale(1);
    MovingMonsterBody::PuttingBackToPool();
}

void QollanSandMakeObject::Initialize(const SandMakerParameters& parameters) {
    // The lifetime comes from distance over speed: 50 / 15 is about 3.33 s.
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = ProjectileRadius,
                    .StartPosition = parameters.StartPosition,
                    .MovingDirection = parameters.Direction,
                    .Damage = parameters.ProjectileDamage,
                    .LifeTime = ProjectileAliveDistance / ProjectileSpeed});
    _direction = parameters.Direction;
    _areaEffectDamage = parameters.AreaEffectDamage;
    // The first pair is due at once, so sand is laid from the first update on.
    _areaEffectCreateAt = _createdAt;
}

void QollanSandMakeObject::UpdateLogic(Stage& stage, float deltaTime) {
    GetNode().Translate(_direction * (ProjectileSpeed * deltaTime));
    // Each hero once; the stone flies on.
    HitCircleOncePerPeriod(stage);
    const float now = Now();
    if (now < _areaEffectCreateAt)
        return;
    // For direction (1, 0) the two centres lie 3 units above and below the stone. With a field
    // radius of 2 they cover 1 to 5 units from the path and leave a strip 2 units wide clear along
    // it. The offset relies on the direction having unit length.
    for (float side : {-90.0f, 90.0f})
        CreateAreaEffect(stage, Position() + _direction.Rotated(side) * (2 * 1.5f));
    // Counted from the current time, so a long frame lays one pair and does not catch up. Pairs
    // are at least 0.5 s, or 7.5 units of flight, apart.
    _areaEffectCreateAt = now + AreaEffectMakeDleay;
}

void QollanSandMakeObject::CreateAreaEffect(Stage& stage, Vec2 position) {
    // Delay and SlowMoveSpeedRate keep their defaults of 0: the warning starts without a wait and
    // the sand slows nobody. Side and maker go along for the case that the owner is gone.
    CreateSandAreaEffectObject(stage, {.Owner = Owner(),
                                       .Alliance = Alliance(),
                                       .MadeBy = MadeBy(),
                                       .IndicatorDuration = IndicatorDuration,
                                       .Damage = _areaEffectDamage,
                                       .AttackPeriod = AreaEffectAttackPeriod,
                                       .LifeTime = AreaEffectLifeTime,
                                       .ObjectRadius = AreaEffectRadius,
                                       .Position = position});
}

SkeletalBodyAreaEffectObject& CreateSkeletalBodyAreaEffectObject(Stage& stage,
                                                                 const GroundFieldParameters& parameters) {
    return MonsterBodies::CreateBody<SkeletalBodyAreaEffectObject>(stage, parameters.Type, parameters);
}

// Takes the parameters by value, so setting the type overrides whatever the caller put there
// without changing the caller's copy.
SkeletalBodyAreaEffectObject& CreateSandAreaEffectObject(Stage& stage, GroundFieldParameters parameters) {
    parameters.Type = AreaEffectType::RaAreaEffectObject;
    return CreateSkeletalBodyAreaEffectObject(stage, parameters);
}

SkeletalBodyAreaEffectObject& CreateFreyaMagicCircleAreaEffectObject(Stage& stage, GroundFieldParameters parameters) {
    parameters.Type = AreaEffectType::FreyaMagicCircle;
    return CreateSkeletalBodyAreaEffectObject(stage, parameters);
}

// Looks the same as the sand above, since both types load one prefab, but keeps its own effect
// type.
SkeletalBodyAreaEffectObject& CreateCorvainSandAreaEffect(Stage& stage, GroundFieldParameters parameters) {
    parameters.Type = AreaEffectType::CorvainSandAreaEffect;
    return CreateSkeletalBodyAreaEffectObject(stage, parameters);
}

QollanSandMakeObject& CreateQollanSandMakeObject(Stage& stage, const SandMakerParameters& parameters) {
    return MonsterBodies::CreateBody<QollanSandMakeObject>(stage, AreaEffectType::QollanSandMakeObject, parameters);
}

}  // namespace Vexel
