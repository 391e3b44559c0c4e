/*
 * Moves pooled monster shots that steer toward a target, and decides when each one hits, bursts
 * and ends. An update turns and moves the body first, so contact is tested at the new place. The
 * homing shot spends a chance per damaging pass, the splitting body fires its ring, and the
 * missiles add a timed warning and a wider blast. Initialize must run before the first update of
 * each use, because it resets the flags and deadlines that IsAlive and UpdateLogic read.
 */
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/Character.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

// Stands for a moment that never comes: `now >= NoTime` stays false, so a deadline set to it
// cannot fire again. IsWarning in the header compares with the same float maximum, so the two
// values must stay equal.
constexpr float NoTime = std::numeric_limits<float>::max();

// Turns toward the target, faces (when asked) and moves.
void HomeAndMove(Node& node, const MonsterBodies::BodyImage& image, MonsterBodies::BouncingFlight& flight,
                 const Character* target, float homingPower, bool face, float deltaTime) {
    // Without a target the body's own position is passed as the goal, which leaves no offset to
    // turn toward.
    const Vec2 position = node.Position();
    flight.Direction = MonsterBodies::HomingTurn(flight.Direction, position, target ? target->Pos() : position,
                                                 homingPower, deltaTime);
    // A zero direction has no angle to show, so the picture then keeps the facing it had.
    if (face && flight.Direction != Vec2{})
        image.Face(flight.Direction * flight.Speed);
    // The step uses the direction just turned. At speed 6 and a frame of 0.02 s a unit direction
    // moves the body 0.12.
    node.SetPosition(position + flight.Direction * (flight.Speed * deltaTime));
}

// Reads the colour back first so that red, green and blue keep their values and only the opacity
// changes.
void SetAlpha(SpriteRenderer& renderer, float alpha) {
    Color color = renderer.GetColor();
    color.A = alpha;
    renderer.SetColor(color);
}

}  // namespace

void HomingProjectileAreaEffectObject::Initialize(const HomingProjectileParameters& parameters) {
    InitializeBody(parameters.Body, false);
    // The direction is taken as given; the first turn makes it of unit length.
    _flight.Direction = parameters.Body.MovingDirection;
    _homingPowerRate = parameters.HomingPower;
    _willRotateInMoveDirection = parameters.WillRotateInMoveDirection;
    // IsAlive asks for at least one chance, so a count of 0 gives a body that is dead from the
    // start.
    _hitChances = parameters.HitChances;
    // A reused shot must not remember the last pass of its last use.
    _lastAttackAt = std::numeric_limits<float>::lowest();
    Node* body = _bodyImage.Get();
    // The skeleton is looked up only when the body has no sprite. With neither, both pointers stay
    // null and the fade and the colour reset are skipped.
    _spriteRenderer = body ? body->FindComponent<SpriteRenderer>() : nullptr;
    _skeleton = body && !_spriteRenderer ? body->FindComponentInChildren<Engine::Rig>() : nullptr;
    if (_spriteRenderer)
        _saveBodyColor = _spriteRenderer->GetColor();
    else if (_skeleton)
        _saveBodyColor = _skeleton->GetColor();
}

// Moving and fading run every frame, while damage waits out the pause between passes. The early
// returns below must therefore stay after the fade.
void HomingProjectileAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    HomeAndMove(GetNode(), _bodyImage, _flight, _target.Get(), _homingPowerRate, _willRotateInMoveDirection, deltaTime);
    // The body fades out over the last 0.2 s of its life on the tweens' own curve: a sprite from its own alpha, a
    // skeleton from full.
    const float fadeFrom = _createdAt + _lifeTime - FADE_OUT_DURATION;
    // A body created at 10 with a life of 3 s starts to fade at 12.8, and at 12.9 the curve is
    // given 0.5. The result is applied to the saved alpha, not to the current one, so the fade
    // does not compound from frame to frame.
    if (const float now = Now(); now >= fadeFrom) {
        const float left = 1 - MonsterBodies::TweenCurve((now - fadeFrom) / FADE_OUT_DURATION);
        if (_spriteRenderer)
            SetAlpha(*_spriteRenderer, _saveBodyColor.A * left);
        else if (_skeleton)
            _skeleton->SetAlpha(left);
    }
    const float now = Now();
    if (now < _lastAttackAt + AttackPeriod)
        return;
    _reported.clear();
    const CircularTargetArea area(Position(), _radius);
    // This search only asks whether anyone is there. A pass over empty ground starts no pause and
    // costs no chance.
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), area, _reported);
    if (_reported.empty())
        return;
    // No set of earlier victims is passed, so the next pass may hurt the same hero again.
    HitEnemiesIn(stage, area, {.Damage = _damage, .KnockBackPivot = Position(), .KnockBackPower = 0});
    _lastAttackAt = now;
    // A pass costs one chance however many enemies it reaches. With 3 chances and constant contact
    // the shot lands passes at least 0.3 s apart and is dead after the third.
    --_hitChances;
}

// The colour must go back before the pointers are cleared, or the picture would be reused half
// faded.
void HomingProjectileAreaEffectObject::PuttingBackToPool() {
    GetNode().SetLocalRotation(0);
    if (_spriteRenderer)
        _spriteRenderer->SetColor(_saveBodyColor);
    else if (_skeleton)
        _skeleton->SetColor(_saveBodyColor);
    _spriteRenderer = nullptr;
    _skeleton = nullptr;
    _reported.clear();
    MovingMonsterBody::PuttingBackToPool();
}

void HomingSplitObject::Initialize(const HomingSplitParameters& parameters) {
    InitializeBody(parameters.Body, false);
    _flight.Direction = parameters.Body.MovingDirection;
    _homingPower = parameters.HomingPower;
    _willRotateInMoveDirection = parameters.WillRotateInMoveDirection;
    // The ring is held by value, so switching off its flag below changes this body's copy and not
    // the caller's parameters.
    _ring = parameters.Projectiles;
    _ring.IsSpinBladeCollide = false;
    _isSplited = false;
    // IsAlive looks only at _isSplited, so the end of the lifetime has to come through this
    // deadline and Split. That is what makes an expired body still fire its ring.
    _splitAt = Now() + parameters.Body.LifeTime;
}

// The flag is raised before the ring is fired, so however many hits and timeouts arrive, the ring
// goes out once.
void HomingSplitObject::Split(Stage& stage) {
    if (_isSplited)
        return;
    _isSplited = true;
    FireProjectileRing(stage, _ring);
}

void HomingSplitObject::UpdateLogic(Stage& stage, float deltaTime) {
    HomeAndMove(GetNode(), _bodyImage, _flight, _target.Get(), _homingPower, _willRotateInMoveDirection, deltaTime);
    // Liveness is passed as a callback because Split, called from the hit callback, changes the
    // answer while the test is running.
    HitTestMoving(
        deltaTime, [this] { return IsAlive(); },
        [&](Character& character) {
            HitCharacter(stage, character);
            Split(stage);
        });
    if (IsAlive() && Now() >= _splitAt)
        Split(stage);
}

void DrHomingMissileAreaEffectObject::AllocateSharedResources() {
    // Which is virtual, so the small missile gets its own type and picture through this same code.
    const Kind kind = Which();
    MovingMonsterBody::AllocateSharedResources(kind.Type, kind.BodyPath);
    // Looked up once and kept across uses, so PuttingBackToPool resets the colour but leaves this
    // pointer alone.
    _bodyRenderer = _bodyImage.Get()->FindComponent<SpriteRenderer>();
}

void DrHomingMissileAreaEffectObject::Initialize(const HomingMissileParameters& parameters) {
    InitializeBody(parameters.Body, false);
    _flight.Direction = parameters.Body.MovingDirection;
    _homingPowerRate = parameters.HomingPower;
    _characterList.clear();
    _isExplosion = false;
    _isHit = false;
    // A missile started at 10 with a life of 4 s explodes at 14 and starts its warning at 13.05.
    // With a life under 0.95 s the warning time is already past, so blinking starts on the first
    // update and the blast cuts it short.
    _explosionAt = Now() + parameters.Body.LifeTime;
    _warningAt = _explosionAt - WarningSequenceDuration;
    _warningStartedAt = NoTime;
}

void DrHomingMissileAreaEffectObject::Blink() {
    if (!_bodyRenderer || !IsWarning())
        return;
    // Pink, pale, red, pale, red: 0.95 s in all, deep red at the blast.
    struct Step {
        float Duration;
        float Green;
    };
    static constexpr Step Steps[] = {{0.15f, 0.5f}, {0.25f, 0.8f}, {0.15f, 0.2f}, {0.25f, 0.8f}, {0.15f, 0.2f}};
    // Walks the steps, taking each finished duration off the elapsed time, and blends green and
    // blue from the previous step's value. At 0.2 s, 0.05 s of the second step has passed, so
    // green is 0.5 + 0.3 * 0.2 = 0.56.
    float elapsed = Now() - _warningStartedAt, from = 1;
    for (const Step& step : Steps) {
        if (elapsed < step.Duration) {
            const float green = from + (step.Green - from) * (elapsed / step.Duration);
            _bodyRenderer->SetColor({1, green, green, 1});
            return;
        }
        elapsed -= step.Duration;
        from = step.Green;
    }
    _bodyRenderer->SetColor({1, from, from, 1});
}

void DrHomingMissileAreaEffectObject::Explode(Stage& stage) {
    const float radius = Which().ExplosionRadius;
    // When HadOwner is false the blast deals no damage, but its animation below still plays.
    if (HadOwner())
        HitEnemiesIn(stage, CircularTargetArea(Position(), radius),
                     {.Damage = _damage,
                      .KnockBackPivot = Position(),
                      .KnockBackPower = 0,
                      .HittedCharacterCollector = &_hittedCharacters,
                      .ExceptedCharacters = &_hittedCharacters});
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(ExplosionPath, Position(), {radius, radius});
}

// Contact is handled before the blast on purpose: its victims enter _hittedCharacters first, and
// the blast of the same frame then passes over them.
void DrHomingMissileAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    HomeAndMove(GetNode(), _bodyImage, _flight, _target.Get(), _homingPowerRate, true, deltaTime);
    _characterList.clear();
    const CircularTargetArea contact(Position(), _radius);
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), contact, _characterList);
    // When HadOwner is false, touching a hero does not set the missile off, and it flies on until
    // its time runs out.
    if (!_characterList.empty() && HadOwner()) {
        HitEnemiesIn(stage, contact,
                     {.Damage = _damage,
                      .KnockBackPivot = Position(),
                      .KnockBackPower = 0,
                      .HittedCharacterCollector = &_hittedCharacters,
                      .ExceptedCharacters = &_hittedCharacters});
        _isHit = true;
    }
    const float now = Now();
    // Spending the deadline makes the warning start once; otherwise its start time would move
    // every frame and the blink would never advance.
    if (now >= _warningAt) {
        _warningAt = NoTime;
        _warningStartedAt = now;
    }
    Blink();
    // Contact explodes the missile at once, whether or not it has begun to blink.
    if (now >= _explosionAt || _isHit) {
        _explosionAt = NoTime;
        _isExplosion = true;
        Explode(stage);
    }
}

// The missile may have ended in deep red, so the kept renderer is set back to white for its next
// flight.
void DrHomingMissileAreaEffectObject::PuttingBackToPool() {
    _warningStartedAt = NoTime;
    if (_bodyRenderer)
        _bodyRenderer->SetColor(Color::White);
    _characterList.clear();
    MovingMonsterBody::PuttingBackToPool();
}

// The type given to CreateBody is the same one the class passes on in AllocateSharedResources;
// change both together.
HomingProjectileAreaEffectObject& CreateHomingProjectileAreaEffectObject(Stage& stage,
                                                                         const HomingProjectileParameters& parameters) {
    return MonsterBodies::CreateBody<HomingProjectileAreaEffectObject>(stage, AreaEffectType::HomingProjectile,
                                                                       parameters);
}

HomingSplitObject& CreateHomingSplitObject(Stage& stage, const HomingSplitParameters& parameters) {
    return MonsterBodies::CreateBody<HomingSplitObject>(stage, AreaEffectType::HomingSplitObject, parameters);
}

DrHomingMissileAreaEffectObject& CreateDrHommingMissile(Stage& stage, const HomingMissileParameters& parameters) {
    return MonsterBodies::CreateBody<DrHomingMissileAreaEffectObject>(stage, AreaEffectType::DrHomingMissileObject,
                                                                      parameters);
}

// The small missile differs from the large one only in what Which returns: type, picture and a
// blast radius of 1.25 instead of 2.5.
DrHomingSmallMissileAreaEffectObject& CreateDrHommingSmallMissile(Stage& stage,
                                                                  const HomingMissileParameters& parameters) {
    return MonsterBodies::CreateBody<DrHomingSmallMissileAreaEffectObject>(
        stage, AreaEffectType::DrHomingSmallMissileObject, parameters);
}

}  // namespace Vexel
