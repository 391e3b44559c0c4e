/*
 * Flies a pooled body that bounces inside a rectangle until its time runs out or it strikes a
 * character. The Create function takes it from the pool, initializes it and only then adds it to
 * the stage; each update tests for a hit before stepping the flight, and PuttingBackToPool undoes
 * what belonged to that one use.
 */
#include "client/stage/area_effects/monster/ReflectionAreaEffectObject.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/Character.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void ReflectionAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath) {
    AllocateSharedResourcesForBase(areaEffectType);
    _bodyImage.MakeOnce(GetNode(), imagePath);
}

// This kind gets no picture here. Initialize makes one for each use from BodyImagePath, and
// PuttingBackToPool gives it back.
void ReflectionAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ReflectionObject);
}

void ReflectionAreaEffectObject::Initialize(const ReflectionBodyParameters& parameters) {
    // The owner must not be null: its alliance is read at once.
    InitializeAreaObject(parameters.Owner->Alliance());
    _owner = parameters.Owner;
    _objectRadius = parameters.ObjectRadius;
    _damage = parameters.Damage;
    _knockBackPower = parameters.KnockBackPower;
    _lifeTime = parameters.LifeTime;
    _isHitted = false;
    _createdAt = GameTime::Now();
    GetNode().SetPosition(parameters.StartPosition);
    if (!parameters.BodyImagePath.empty())
        _bodyImage.MakeForUse(GetNode(), parameters.BodyImagePath);
    // Started last, since the flight is handed the picture chosen just above.
    _flight.Start(parameters.MovingDirection, parameters.MovingSpeed, parameters.RotatingSpeed, parameters.MoveRect,
                  _bodyImage);
}

bool ReflectionAreaEffectObject::IsAlive() const {
    // The last moment still counts: created at 10 with a lifetime of 3, the body is alive at
    // exactly 13.
    return GameTime::Now() <= _createdAt + _lifeTime && !_isHitted;
}

void ReflectionAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    // Hit first, on the stretch the body is about to travel, then move: a body that hits does not move on.
    MonsterBodies::HitTest(
        *this, [this] { return IsAlive(); }, Position(), _objectRadius, _flight.Direction, _flight.Speed, deltaTime,
        [&](Character& character) {
            character.Hitted(stage, _owner, _damage, false, _flight.Direction, Position(), {});
            // Turns IsAlive() false, which both the condition given to HitTest and the check
            // before the flight step read.
            _isHitted = true;
        });
    if (IsAlive())
        _flight.Step(GetNode(), _bodyImage, deltaTime);
}

void ReflectionAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _bodyImage.GiveBackIfPerUse();
    // A pooled body must not keep a pointer to a character that may be gone by its next use.
    _owner = nullptr;
    Tweens::Kill(GetNode());
}

ReflectionAreaEffectObject& CreateReflectionAreaEffectObject(Stage& stage, const ReflectionBodyParameters& parameters) {
    const AreaEffectType type = parameters.BodyImagePath.empty() ? parameters.Type : AreaEffectType::ReflectionObject;
    auto& body = TakeAreaEffect<ReflectionAreaEffectObject>(stage, type);
    body.Initialize(parameters);
    stage.AddAreaEffect(body);
    return body;
}

}  // namespace Vexel
