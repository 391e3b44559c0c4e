/*
 * Turns a repeating timer into strikes on the nearest enemy of the owner, and runs the tentacles
 * that two of the spawners raise. ClosestTargetSpawner does the waiting and the search, then hands
 * the target's position to Strike, where a subclass picks the strike and maps the shared
 * parameters onto it. A tentacle works out its moments once in InitializeTentacle; the subclass
 * then decides how its warning is shown, and the shared UpdateLogic does the hitting.
 */
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"

#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

}  // namespace

void ClosestTargetSpawner::Initialize(const ClosestTargetSpawnerParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _createAt = _createdAt + parameters.CreateInterval;
}

void ClosestTargetSpawner::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _createAt)
        return;
    // The search is centred on the owner, not on this invisible body, and without an owner there
    // is no search at all. IsHittable filters the candidates, so a nearer hero that may not be hit
    // is passed over for one farther off.
    const Character* target =
        Owner() ? stage.FindClosestCharacter(ToEnemyAlliance(Alliance()), Owner()->Pos(),
                                             Shared::GameConstants::AI_TARGET_SEARCH_MAX_DISTANCE, IsHittable)
                : nullptr;
    // Only the position at this moment is handed on, so a hero who walks away during the warning
    // can escape the strike.
    if (target)
        Strike(stage, target->Pos());
    // Set outside the target check: a search that finds nobody uses up the interval too, instead
    // of repeating every update.
    _createAt = Now() + _use.CreateInterval;
}

// Leaves Delay and StunDuration at their default of 0, so the bolt's warning has no extra wait and
// nobody is stunned.
void LightningCreateObject::Strike(Stage& stage, Vec2 position) {
    CreateZeusLightningAreaEffectObject(stage, {.Owner = Owner(),
                                                .AttackPosition = position,
                                                .AttackRadius = _use.AttackRadius,
                                                .Damage = _use.Damage,
                                                .IndicatorTime = _use.IndicatorDuration});
}

void DropStoneCreateObject::Strike(Stage& stage, Vec2 position) {
    CreateFallingRockAreaEffect(stage, {.Owner = Owner(),
                                        .Position = position,
                                        .IndicatorTime = _use.IndicatorDuration,
                                        .DropTime = DropTime,
                                        .Damage = _use.Damage,
                                        .Radius = _use.AttackRadius});
}

void IntiTentacleCreateObject::Strike(Stage& stage, Vec2 position) {
    CreateIntiTentacleObject(stage, {.Owner = Owner(),
                                     .Position = position,
                                     .Radius = _use.AttackRadius,
                                     .IndicatorDuration = _use.IndicatorDuration,
                                     .Damage = _use.Damage});
}

void WoodTentacleCreateObject::Strike(Stage& stage, Vec2 position) {
    CreateWoodTentacleObject(stage, {.Owner = Owner(),
                                     .Position = position,
                                     .Radius = _use.AttackRadius,
                                     .IndicatorDuration = _use.IndicatorDuration,
                                     .Damage = _use.Damage});
}

// Has to run before InitializeTentacle, which uses _rig without a check. The rig belongs to the
// body image, and the pointer is just a shortcut to it.
void Tentacle::AllocateTentacle(AreaEffectType type, const char* bodyPath) {
    MovingMonsterBody::AllocateSharedResources(type, bodyPath);
    _rig = &_bodyImage.Get()->GetComponent<Engine::Rig>();
}

void Tentacle::InitializeTentacle(const TentacleParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.Radius,
                    .StartPosition = parameters.Position,
                    .Damage = parameters.Damage},
                   false);
    const float rises = parameters.Delay + parameters.IndicatorDuration;
    // Covers the wait and the whole attack: a delay of 0.5, a warning of 1 and an animation of 2
    // seconds give 3.5. The result of FindAnimation is used directly, so the body's rig must have
    // an animation of this name.
    _lifeTime = _rig->FindAnimation(AttackAnimationName)->Duration + rises;
    // Track 0 is emptied first and the attack queued behind it with the same wait that sets
    // _hitAt, so the art and the damage start together.
    _rig->SetEmptyAnimation(0, 0);
    _rig->AddAnimation(0, AttackAnimationName, false, rises);
    // Scales the art alone, a radius of 3 giving 2; the hit circle uses _radius. _indicatorAt is
    // not set here, so a subclass has to set it after this call.
    _bodyImage.Get()->SetLocalScale(parameters.Radius / 1.5f);
    _indicatorDuration = parameters.IndicatorDuration;
    _hitAt = _createdAt + rises;
}

void Tentacle::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    if (now >= _indicatorAt) {
        CreateBlinkCircularAttackRangeIndicator(stage, Position(), _radius, _indicatorDuration);
        // Without this the condition would stay true and a new indicator would be created on every
        // update.
        _indicatorAt = Disarmed;
    }
    // Each hero once, whenever it comes in while the tentacle is up.
    if (now >= _hitAt)
        HitCircleOncePerPeriod(stage);
}

// Undoes what InitializeTentacle did to the rig and the image, so that neither the attack nor this
// radius carries over into the next use.
void Tentacle::PuttingBackToPool() {
    _rig->SetEmptyAnimation(0, 0);
    _bodyImage.Get()->SetLocalScale(1);
    MovingMonsterBody::PuttingBackToPool();
}

void IntiTentacleObject::Initialize(Stage& stage, const TentacleParameters& parameters) {
    TentacleParameters inti = parameters;
    // The warning below starts at once, so a delay must not count towards the rise: with a delay
    // of 0.5 and a warning of 1 the tentacle would otherwise come up half a second after the
    // blinking ended.
    inti.Delay = 0;
    InitializeTentacle(inti);
    // The circle is shown right here, and UpdateLogic must not add a second one.
    _indicatorAt = Disarmed;
    MonsterBodies::ShowWarningCircle(stage, parameters.Position, parameters.Radius, parameters.IndicatorDuration);
}

void WoodTentacleObject::Initialize(const TentacleParameters& parameters) {
    InitializeTentacle(parameters);
    // Created at 10 with a delay of 0.5 and a warning of 1, it blinks from 10.5 and hits from
    // 11.5. WoodTentacleCreateObject gives no delay, so its tentacles blink on their first update.
    _indicatorAt = _createdAt + parameters.Delay;
}

LightningCreateObject& CreateLightningCreateObject(Stage& stage, const ClosestTargetSpawnerParameters& parameters) {
    return MonsterBodies::CreateBody<LightningCreateObject>(stage, AreaEffectType::LightningCreateObject, parameters);
}

DropStoneCreateObject& CreateDropStoneCreateObject(Stage& stage, const ClosestTargetSpawnerParameters& parameters) {
    return MonsterBodies::CreateBody<DropStoneCreateObject>(stage, AreaEffectType::DropStoneCreateObject, parameters);
}

IntiTentacleCreateObject& CreateIntiTentacleCreateObject(Stage& stage,
                                                         const ClosestTargetSpawnerParameters& parameters) {
    return MonsterBodies::CreateBody<IntiTentacleCreateObject>(stage, AreaEffectType::IntiTentacleCreateObject,
                                                               parameters);
}

WoodTentacleCreateObject& CreateWoodTentacleCreateObject(Stage& stage,
                                                         const ClosestTargetSpawnerParameters& parameters) {
    return MonsterBodies::CreateBody<WoodTentacleCreateObject>(stage, AreaEffectType::WoodTentacleCreateObject,
                                                               parameters);
}

// Can also be called without an owner; the Alliance and MadeBy in the parameters are then what
// tells the tentacle's side and maker.
IntiTentacleObject& CreateIntiTentacleObject(Stage& stage, const TentacleParameters& parameters) {
    return MonsterBodies::CreateBody<IntiTentacleObject>(stage, AreaEffectType::IntiTentacleObject, parameters);
}

WoodTentacleObject& CreateWoodTentacleObject(Stage& stage, const TentacleParameters& parameters) {
    return MonsterBodies::CreateBody<WoodTentacleObject>(stage, AreaEffectType::WoodTentacleObject, parameters);
}

}  // namespace Vexel
