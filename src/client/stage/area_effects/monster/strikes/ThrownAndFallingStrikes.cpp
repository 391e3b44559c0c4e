/*
 * Moves bombs, dynamite and rocks to their mark and strikes once on arrival or when the fuse ends.
 * The thrown bomb follows a curve worked out from its age, while falling strikes share
 * FallingStrike: InitializeFall sets the fall's moments, UpdateLogic runs warning, drop and impact
 * in that order, and the two subclasses differ in how they time the warning circle. The blast or
 * impact is a second visual on the same node, hidden until the hit and then shown in place of the
 * body. PuttingBackToPool undoes what a use changed on these shared parts.
 */
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"

#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// Changes only the alpha and keeps the sprite's tint. It does not clamp, so callers pass values
// from 0 to 1. A node without a sprite renderer is left as it is.
void SetAlpha(Node* node, float alpha) {
    if (!node)
        return;
    if (auto* renderer = node->FindComponent<SpriteRenderer>()) {
        Color color = renderer->GetColor();
        color.A = alpha;
        renderer->SetColor(color);
    }
}

}  // namespace

void ExplosiveAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath) {
    MovingMonsterBody::AllocateSharedResources(areaEffectType, imagePath);
    _explosion.MakeOnce(GetNode(), ExplosionPath);
}

void ExplosiveAreaEffectObject::Initialize(Stage& stage, const ExplosiveBombParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .Damage = parameters.Damage},
                   false);
    _from = parameters.StartPosition;
    _to = parameters.EndPosition;
    _attackRadius = parameters.AttackRadius;
    _explosionAt = _createdAt + parameters.WaitTime;
    // The body outlasts its fuse by the length of the blast: a wait of 1 and a blast of 0.6 s give
    // 1.6 s. Anything shorter would cut the blast off.
    _lifeTime = _explosion.Length() + parameters.WaitTime;
    MonsterBodies::ShowWarningCircle(stage, parameters.EndPosition, parameters.AttackRadius, parameters.WaitTime);
    // An attack radius of 1.2 shows the blast at its natural size, and 2.4 doubles it.
    _explosion.Get()->SetLocalScale(parameters.AttackRadius / 1.2f);
    _explosion.Hide();
    // Turns the whole node, blast included, to a random angle. The path is not affected, as it is
    // set through the node's position.
    GetNode().SetLocalRotation(stage.GetRandom().Range(0.0f, 360.0f));
    _bodyImage.SetVisible(true);
}

void ExplosiveAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    // One linear jump onto the mark. A short wait blows the bomb up on the way, and the blast rides out the rest of
    // the jump.
    const float t = Clamp01((now - _createdAt) / JumpDuration);
    // The factor 4 * t * (1 - t) is 0 at both ends and 1 halfway, so JumpHeight is the true peak:
    // at t = 0.25 the bomb is 0.75 of that height above the straight line. Position comes only
    // from the age, so frame rate does not bend the path.
    GetNode().SetPosition(_from + (_to - _from) * t + Vec2{0, JumpHeight * 4 * t * (1 - t)});
    if (now < _explosionAt)
        return;
    _explosionAt = Disarmed;
    _bodyImage.SetVisible(false);
    _explosion.Play();
    // Uses the position set above in this same frame, so the blow falls where the bomb is drawn.
    HitCircleOnce(stage, Position(), _attackRadius);
}

void ExplosiveAreaEffectObject::PuttingBackToPool() {
    _bodyImage.SetVisible(false);
    _explosion.Hide();
    _explosion.Get()->SetLocalScale(1);
    GetNode().SetLocalRotation(0);
    MovingMonsterBody::PuttingBackToPool();
}

void FallingStrike::AllocateParts(AreaEffectType type, std::string_view spritePath, std::string_view impactPath) {
    MovingMonsterBody::AllocateSharedResources(type, spritePath);
    _bodyImage.Get()->SetLocalPosition(Offset);
    _bodyImage.SetVisible(false);
    _impact.MakeOnce(GetNode(), impactPath, Offset);
}

// Leaves _indicatorAt alone, so each subclass has to set or disarm it; a pooled body would
// otherwise keep the value of its last use.
void FallingStrike::InitializeFall(const FallingStrikeParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage},
                   false);
    _dropTime = parameters.DropTime;
    // Created at 10 with a delay of 0.5, an indicator time of 1 and a drop time of 0.4, the fall
    // starts at 11.5 and arrives at 11.9.
    _fallFrom = _createdAt + parameters.Delay + parameters.IndicatorTime;
    _arrivedTimeAt = _fallFrom + parameters.DropTime;
    _isHit = false;
    Node& sprite = *_bodyImage.Get();
    sprite.SetActive(true);
    sprite.SetLocalScale(parameters.Radius / 3);
    _impact.Get()->SetLocalScale(parameters.Radius / 3);
    _impact.Hide();
    sprite.SetLocalPosition(Offset + Vec2{0, DropHeight});
    // The sprite is active and already waiting at its full height, so an alpha of 0 is what hides
    // it until Drop begins.
    SetAlpha(&sprite, 0);
}

void FallingStrike::Drop(float now) {
    if (now < _fallFrom)
        return;
    // A drop time of 0 would divide by zero; it counts as a finished fall instead.
    const float t = _dropTime > 0 ? Clamp01((now - _fallFrom) / _dropTime) : 1;
    const float fadeIn = 1 - (1 - t) * (1 - t);
    // The fade-in is quick and the fall starts slowly and then speeds up. Halfway through, at t =
    // 0.5, the alpha is already 0.75 while the sprite has come down only 0.0625 of DropHeight.
    const float fall = t * t * t * t;
    SetAlpha(_bodyImage.Get(), fadeIn);
    _bodyImage.Get()->SetLocalPosition(Offset + Vec2{0, DropHeight * (1 - fall)});
}

void FallingStrike::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    if (now >= _indicatorAt) {
        MonsterBodies::ShowWarningCircle(stage, Position(), _radius, _indicatorDuration);
        _indicatorAt = Disarmed;
    }
    // After the hit, Drop must not run again, and _arrivedTimeAt is not disarmed, so this flag
    // alone keeps the impact to one.
    if (_isHit)
        return;
    Drop(now);
    if (now < _arrivedTimeAt)
        return;
    _isHit = true;
    _impact.Play();
    _bodyImage.SetVisible(false);
    HitCircleOnce(stage, Position(), _radius, Position());
}

void FallingStrike::PuttingBackToPool() {
    _impact.Hide();
    _bodyImage.SetVisible(true);
    MovingMonsterBody::PuttingBackToPool();
}

void FallingDynamiteAreaEffectObject::Initialize(Stage& stage, const FallingStrikeParameters& parameters) {
    FallingStrikeParameters dynamite = parameters;
    // Worked on a copy with no delay, because InitializeFall would add the delay to the fall,
    // while the circle below starts at once and lasts exactly until arrival.
    dynamite.Delay = 0;
    InitializeFall(dynamite);
    // The circle is shown right here, so UpdateLogic must not show a second one.
    _indicatorAt = Disarmed;
    MonsterBodies::ShowWarningCircle(stage, parameters.Position, parameters.Radius,
                                     parameters.IndicatorTime + parameters.DropTime);
}

void FallingRockAreaEffectObject::Initialize(const FallingStrikeParameters& parameters) {
    InitializeFall(parameters);
    _indicatorAt = _createdAt + parameters.Delay;
    // The circle starts after the delay and ends as the rock lands: with a delay of 0.5, an
    // indicator time of 1 and a drop time of 0.4, it shows at 0.5 for 1.4 s, and the rock arrives
    // at 1.9.
    _indicatorDuration = parameters.DropTime + parameters.IndicatorTime;
}

ExplosiveAreaEffectObject& CreateExplosiveAreaEffectObject(Stage& stage, const ExplosiveBombParameters& parameters) {
    // The area effect type comes from the caller, so one class serves several kinds of bomb.
    return MonsterBodies::CreateBody<ExplosiveAreaEffectObject>(stage, parameters.Type, parameters);
}

FallingDynamiteAreaEffectObject& CreateFallingDynamiteAreaEffect(Stage& stage,
                                                                 const FallingStrikeParameters& parameters) {
    return MonsterBodies::CreateBody<FallingDynamiteAreaEffectObject>(stage, AreaEffectType::FallingDynamite,
                                                                      parameters);
}

FallingRockAreaEffectObject& CreateFallingRockAreaEffect(Stage& stage, const FallingStrikeParameters& parameters) {
    return MonsterBodies::CreateBody<FallingRockAreaEffectObject>(stage, AreaEffectType::FallingRock, parameters);
}

// An ordinary falling rock: only these five values are passed on, and all other fields keep the
// defaults of FallingStrikeParameters.
FallingRockAreaEffectObject& CreateIceFallingRockAreaEffect(Stage& stage, const IceFallingRockParameters& parameters) {
    return CreateFallingRockAreaEffect(stage, {.Owner = parameters.Owner,
                                               .Position = parameters.Position,
                                               .DropTime = parameters.DropTime,
                                               .Damage = parameters.Damage,
                                               .Radius = parameters.Radius});
}

}  // namespace Vexel
