/*
 * Runs five timed hazards on pooled bodies: an ink ball, a meteor, a lightning bolt and two kinds
 * of slowing field. The Create functions pass the parameters to CreateBody, Initialize turns them
 * into moments counted from _createdAt, and UpdateLogic compares those with Now() to go from
 * waiting to striking. Ball, meteor and bolt strike once per use, while a field keeps slowing
 * until its time runs out. The parts made in AllocateSharedResources are used again and again, so
 * Initialize and PuttingBackToPool between them have to undo what the last use changed.
 */
#include "client/stage/area_effects/monster/ground/StageHazards.h"

#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/ParticleManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// Takes the hazard's own side and searches the opposite one. The result is a separate list, so the
// callers loop over a fixed set even while their hits change the characters in it.
std::vector<Character*> EnemiesIn(const Stage& stage, AllianceType alliance, const CircularTargetArea& area) {
    std::vector<Character*> found;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(alliance), area, found);
    return found;
}

// Does nothing for a null node or one without a sprite. Values outside 0 to 1 are clamped.
void SetSpriteAlpha(Node* node, float alpha) {
    if (node)
        if (auto* sprite = node->FindComponent<SpriteRenderer>())
            sprite->SetAlpha(Clamp01(alpha));
}

}  // namespace

// Both parts start out hidden or idle; Initialize shows the ball and UpdateLogic plays the burst.
void KrakenInkBallAreaEffect::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::KrakenInkBall, InkBallPath);
    _bodyImage.SetVisible(false);
    _explosion.MakeOnce(GetNode(), ExplosionPath);
}

// The node stands on the landing spot from the start and only the image hangs above it, so
// Position() is already the centre of the hit during the fall.
void KrakenInkBallAreaEffect::Initialize(const KrakenInkBallParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage},
                   false);
    _use = parameters;
    // IsAlive adds the length of the burst to this moment, so the object outlasts the landing
    // until the burst has played.
    _hitAt = _createdAt + parameters.DropTime;
    _isArrived = false;
    _bodyImage.SetVisible(true);
    _explosion.Hide();
    _bodyImage.Get()->SetLocalScale(parameters.Radius * RadiusToScale);
    _explosion.Get()->SetLocalScale(parameters.Radius * RadiusToScale);
    _bodyImage.Get()->SetLocalPosition({0, DropHeight});
    SetSpriteAlpha(_bodyImage.Get(), 0);
    // Bursts at the same height on the ground would share one order, so X spreads them over 80
    // steps. At X = 85.7 the order drops by 85 % 80 = 5; at X = -85.7 the remainder is -5 and the
    // order rises by 5.
    if (auto* renderer = _explosion.Get()->FindComponent<Renderer>()) {
        renderer->Order =
            MonsterBodies::GroundOrder(parameters.Position.Y) - static_cast<int>(parameters.Position.X) % 80;
        renderer->SetColor(Color::White);
    }
}

// Moves the image down each update and lands once. After landing, _isArrived stops further work
// while the burst plays out.
void KrakenInkBallAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (_isArrived)
        return;
    const float now = Now();
    // Falls from 30 above, faster and faster, fading in.
    const float t = _use.DropTime > 0 ? Clamp01((now - _createdAt) / _use.DropTime) : 1;
    // Halfway through the drop t is 0.5: the ball is still at 30 * (1 - 0.0625) = 28.125, while
    // its alpha has already reached 1 - 0.25 = 0.75. A drop time of 0 gives t = 1 at once and
    // avoids the division.
    _bodyImage.Get()->SetLocalPosition({0, DropHeight * (1 - t * t * t * t)});
    SetSpriteAlpha(_bodyImage.Get(), 1 - (1 - t) * (1 - t));
    if (now <= _hitAt)
        return;
    _isArrived = true;
    // HitEnemiesIn collects the characters it hit here, and only those lose sight below. Without
    // an owner the set stays empty, so the ball bursts without effect.
    CombatSystem::CharacterSet hitted;
    if (HadOwner())
        HitEnemiesIn(stage, CircularTargetArea(Position(), _radius),
                     {.Damage = _damage, .KnockBackPower = 0, .HittedCharacterCollector = &hitted});
    if (_use.VisionRestrictionDuration > 0)
        for (Character* character : hitted)
            character->StatusEffects().TryAddStatusEffect(stage, *character, StatusEffectType::VisionRestriction,
                                                          _use.VisionRestrictionDuration, now, _use.VisionRadius, 0);
    _bodyImage.SetVisible(false);
    _explosion.Play();
}

// Clears the landed state and hides both parts before the base class finishes the return.
void KrakenInkBallAreaEffect::PuttingBackToPool() {
    _isArrived = false;
    _bodyImage.SetVisible(false);
    _explosion.Hide();
    MovingMonsterBody::PuttingBackToPool();
}

// Caches the rig once, since the body image stays with the pooled object; IsAlive, UpdateLogic and
// Boom use the pointer without checking it.
void StageMeteorAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::StageMeteorAreaEffectObject,
                                               NORMAL_SKELETON_ANIMATION_PATH);
    _bodyImage.Get()->SetLocalScale(0.8f);
    _rig = &_bodyImage.Get()->GetComponent<Engine::Rig>();
    // Empties this slot so that it draws nothing; a skeleton without the slot is left as it is.
    if (auto* slot = _rig->FindSlot("size"))
        slot->Attachment.clear();
}

// The node keeps its present position, because the body is hidden until the dive and UpdateLogic
// places it from then on. Only the warning circle is put at the drop position now, and it lasts
// through both the wait and the dive.
void StageMeteorAreaEffectObject::Initialize(Stage& stage, const StageMeteorParameters& parameters) {
    InitializeBody({.ObjectRadius = parameters.AttackRadius, .StartPosition = GetNode().Position()}, false);
    InitializeAreaObject(parameters.Alliance);
    _use = parameters;
    _hasBoomed = _isDropping = false;
    _dropAt = _createdAt + parameters.IndicatorDuration;
    _bodyImage.SetVisible(false);
    CreateCircularAttackRangeIndicator(stage, parameters.DropPosition, parameters.AttackRadius,
                                       parameters.IndicatorDuration + METEOR_DROP_TIME);
}

// Adds up warning, dive, the clip that Boom plays and half a second to spare. With a warning of 1
// and a clip of 0.6 the meteor lives 1 + 1 + 0.6 + 0.5 = 3.1 seconds. If the clip is missing it
// counts as 0.
bool StageMeteorAreaEffectObject::IsAlive() const {
    const Engine::RigClip* boom = _rig->FindAnimation("hit");
    return Now() <= _createdAt + _use.IndicatorDuration + METEOR_DROP_TIME + (boom ? boom->Duration : 0) + 0.5f;
}

void StageMeteorAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (_hasBoomed)
        return;
    const float now = Now();
    if (now < _dropAt)
        return;
    // Runs on the first update of the dive only, so the looping clip is not restarted each frame.
    if (!_isDropping) {
        _isDropping = true;
        _bodyImage.SetVisible(true);
        _rig->SetAnimation(0, "ing", true);
        GetNode().SetLocalRotation(METEOR_DROP_ROTATION);
        GetNode().SetLocalScale(_use.AttackRadius);
    }
    const float t = Clamp01((now - _dropAt) / METEOR_DROP_TIME);
    // Counts back from the target, so the meteor lands exactly on DropPosition whatever the frame
    // rate. At t = 0 it is 30 units away, about 21.2 less in X and 21.2 more in Y; at t = 0.5 half
    // of that is left.
    GetNode().SetPosition(_use.DropPosition - METEOR_DROP_DIRECTION * (METEOR_DROP_SPEED * METEOR_DROP_TIME * (1 - t)));
    if (t >= 1)
        Boom(stage);
}

// Called from the update in which t reaches 1. The flag is set first and keeps UpdateLogic from
// moving the meteor or bursting again while the clip plays.
void StageMeteorAreaEffectObject::Boom(Stage& stage) {
    _hasBoomed = true;
    // The tilt belongs to the dive; the burst clip plays upright.
    GetNode().SetLocalRotation(0);
    _rig->SetAnimation(0, "hit", false);
    stage.Extension<ParticleManager>()
        .CreateParticle(NORMAL_BOOM_EFFECT_PATH, Position(), Vec2::One * (0.8f * _use.AttackRadius))
        .SetTint(BOOM_TINT);
    const CircularTargetArea area(_use.DropPosition, _use.AttackRadius);
    const float now = Now();
    // Each one caught is hit at its own centre; the lightning, by contrast, marks the middle of its circle.
    for (Character* character : EnemiesIn(stage, Alliance(), area)) {
        character->Hitted(stage, nullptr, _use.AttackDamage, false, {}, character->CenterPos(), {});
        // Burn is added or refreshed on each character caught, in the same pass as the direct
        // damage.
        character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::Burn, _use.BurnDuration,
                                                           now, _use.BurnDamage, 0);
    }
}

// Hides the body and clears the tilt, which would still be set if the meteor went back in
// mid-dive.
void StageMeteorAreaEffectObject::PuttingBackToPool() {
    _bodyImage.SetVisible(false);
    GetNode().SetLocalRotation(0);
    MovingMonsterBody::PuttingBackToPool();
}

void StageLightningAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::StageLightningAreaEffectObject);
    _bolt.MakeOnce(GetNode(), ZeusLightningPath);
}

// Shows the warning circle at once and arms the bolt for the moment the warning ends. The lifetime
// covers both, so a warning of 1 and a bolt of 0.8 give 1.8 seconds.
void StageLightningAreaEffectObject::Initialize(Stage& stage, const StageLightningParameters& parameters) {
    InitializeBody({.ObjectRadius = parameters.AttackRadius, .StartPosition = parameters.AttackPosition}, false);
    InitializeAreaObject(parameters.Alliance);
    // Hit runs as an animation callback that is handed no stage, so the stage is remembered here
    // until PuttingBackToPool clears it.
    _stage = &stage;
    _use = parameters;
    _lifeTime = _bolt.Length() + parameters.IndicatorDuration;
    _bolt.Hide();
    // A radius of 1.5 draws the bolt at its natural size; a radius of 3 doubles it.
    _bolt.Get()->SetLocalScale(parameters.AttackRadius / 1.5f);
    MonsterBodies::ShowWarningCircle(stage, parameters.AttackPosition, parameters.AttackRadius,
                                     parameters.IndicatorDuration);
    _animationPlayAt = _createdAt + parameters.IndicatorDuration;
}

void StageLightningAreaEffectObject::UpdateLogic(Stage& /*stage*/, float /*deltaTime*/) {
    if (Now() <= _animationPlayAt)
        return;
    // Starting the bolt does no damage by itself; Hit does that when the animation calls back.
    _bolt.Play([this] { Hit(); });
    // Disarmed must compare later than any time the clock reaches, or the check above would let
    // the bolt start again on each update.
    _animationPlayAt = Disarmed;
}

// Searches for enemies at the moment of the callback, so whoever left the circle during the
// warning is spared and whoever walked in is caught.
void StageLightningAreaEffectObject::Hit() {
    const CircularTargetArea area(Position(), _use.AttackRadius);
    const float now = Now();
    for (Character* character : EnemiesIn(*_stage, Alliance(), area)) {
        character->Hitted(*_stage, nullptr, _use.Damage, false, {}, area.Center, {});
        character->StatusEffects().AddOrUpdateStatusEffect(*_stage, *character, StatusEffectType::Stun,
                                                           _use.StunDuration, now, 0, 0);
    }
}

// Undoes the scale from Initialize and drops the stage pointer. Hit uses that pointer unchecked,
// so it must not run after this.
void StageLightningAreaEffectObject::PuttingBackToPool() {
    _bolt.Get()->SetLocalScale(1);
    _bolt.Hide();
    _stage = nullptr;
    MovingMonsterBody::PuttingBackToPool();
}

// Sand and ice share one body and differ in the tint given here. The rig is looked up among the
// children and may be absent, in which case tint and fades are skipped.
void AmbientField::AllocateField(AreaEffectType type, Color tint) {
    MovingMonsterBody::AllocateSharedResources(type, BodyPath);
    _skeleton = _bodyImage.Get()->FindComponentInChildren<Engine::Rig>();
    if (_skeleton)
        _skeleton->SetColor(tint);
    _bodyImage.SetVisible(false);
}

// ObjectDuration counts from the end of the warning. With a warning of 1 and a duration of 5 the
// field slows from second 1, starts to fade out after 5.5 and expires after 6.
void AmbientField::Initialize(Stage& stage, const AmbientFieldParameters& parameters) {
    InitializeBody({.ObjectRadius = parameters.ObjectRadius,
                    .StartPosition = parameters.Position,
                    .LifeTime = parameters.ObjectDuration},
                   false);
    InitializeAreaObject(parameters.Alliance);
    _use = parameters;
    // The period after which ClearHitsWhenPeriodTurns lets the same characters be slowed again.
    _attackPeriod = TickSlowPeriod;
    _bodyImage.SetVisible(false);
    // The art is scaled by a quarter of the radius, so a radius of 4 shows it at scale 1.
    _bodyImage.Get()->SetLocalScale(parameters.ObjectRadius * 0.25f);
    if (auto* renderer = _bodyImage.Get()->FindComponentInChildren<Renderer>())
        renderer->Order = MonsterBodies::GroundOrder(parameters.Position.Y);
    _isActive = false;
    _canSlowAt = _createdAt + parameters.IndicatorDuration;
    // Both fades must be disarmed here, or moments left from an earlier use would drive the alpha
    // of this one.
    _fadeInFrom = _fadeOutFrom = Disarmed;
    MonsterBodies::ShowWarningCircle(stage, parameters.Position, parameters.ObjectRadius, parameters.IndicatorDuration);
}

// Activation comes before UpdateAttacked, so the field already slows in the update in which it
// appears. It goes on slowing while it fades out, as only _isActive is asked.
void AmbientField::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    if (!_isActive && now >= _canSlowAt) {
        _isActive = true;
        _bodyImage.SetVisible(true);
        _fadeInFrom = now;
    }
    UpdateAttacked(stage, now, deltaTime);
    if (_fadeOutFrom == Disarmed && now > _createdAt + _lifeTime + _use.IndicatorDuration - FadeSequenceDuration)
        _fadeOutFrom = now;
    // The fade-out takes precedence once it has begun, so a fade-in still under way cannot raise
    // the alpha again.
    if (_fadeOutFrom != Disarmed)
        SetAlpha(1 - MonsterBodies::TweenCurve((now - _fadeOutFrom) / FadeSequenceDuration));
    else if (_fadeInFrom != Disarmed)
        SetAlpha(MonsterBodies::TweenCurve((now - _fadeInFrom) / FadeSequenceDuration));
}

void AmbientField::UpdateAttacked(Stage& stage, float now, float deltaTime) {
    if (!_isActive)
        return;
    // The slowed ones are counted in the hit set: each is slowed again once a quarter second.
    ClearHitsWhenPeriodTurns(true);
    for (Character* character : EnemiesIn(stage, Alliance(), CircularTargetArea(Position(), _radius))) {
        // The pull acts on every update, scaled by the frame time, while the slow below is applied
        // only when the character is new in the hit set.
        Pull(*character, deltaTime);
        if (_hittedCharacters.insert(character).second)
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove, SlowKey,
                                                               _use.SlowDuration, now, _use.SlowRate, 0);
    }
}

void AmbientField::SetAlpha(float alpha) const {
    if (_skeleton)
        _skeleton->SetAlpha(Clamp01(alpha));
}

// Restores full alpha and scale 1, since the field normally comes back faded out and sized for its
// last radius.
void AmbientField::PuttingBackToPool() {
    SetAlpha(1);
    _bodyImage.SetVisible(false);
    _bodyImage.Get()->SetLocalScale(1);
    MovingMonsterBody::PuttingBackToPool();
}

// Moves the character at a steady 5 units a second, as strong at the rim as near the centre: a
// frame of 0.02 seconds shifts it by 0.1.
void StageSandAreaEffectObject::Pull(Character& character, float deltaTime) {
    const Vec2 toCenter = (Position() - character.Pos()).Normalized();
    character.GetNode().Translate(toCenter * (PullSpeed * deltaTime));
}

// The type named here is the same one that AllocateSharedResources passes to the base class; keep
// the two in step.
KrakenInkBallAreaEffect& CreateKrakenInkBallAreaEffectObject(Stage& stage, const KrakenInkBallParameters& parameters) {
    return MonsterBodies::CreateBody<KrakenInkBallAreaEffect>(stage, AreaEffectType::KrakenInkBall, parameters);
}

StageMeteorAreaEffectObject& CreateStageMeteorAreaEffectObject(Stage& stage, const StageMeteorParameters& parameters) {
    return MonsterBodies::CreateBody<StageMeteorAreaEffectObject>(stage, AreaEffectType::StageMeteorAreaEffectObject,
                                                                  parameters);
}

StageLightningAreaEffectObject& CreateStageLightningAreaEffectObject(Stage& stage,
                                                                     const StageLightningParameters& parameters) {
    return MonsterBodies::CreateBody<StageLightningAreaEffectObject>(
        stage, AreaEffectType::StageLightningAreaEffectObject, parameters);
}

// Takes the parameters by value, so overwriting the slow changes a copy and not the caller's
// struct.
StageSandAreaEffectObject& CreateStageSandAreaEffectObject(Stage& stage, AmbientFieldParameters parameters) {
    parameters.SlowRate = StageSandAreaEffectObject::SlowRate;
    parameters.SlowDuration = StageSandAreaEffectObject::SlowDuration;
    return MonsterBodies::CreateBody<StageSandAreaEffectObject>(stage, AreaEffectType::StageSandAreaEffectObject,
                                                                parameters);
}

StageIceAreaEffectObject& CreateStageIceAreaEffectObject(Stage& stage, const AmbientFieldParameters& parameters) {
    return MonsterBodies::CreateBody<StageIceAreaEffectObject>(stage, AreaEffectType::StageIceAreaEffectObject,
                                                               parameters);
}

}  // namespace Vexel
