/*
 * Runs two timed spawners and the strikes they make. A spawner copies its parameters, waits for an
 * absolute moment, asks for random spots in the attack area, creates one independent strike per
 * spot and sets the next moment. From then on a strike carries its own damage and timing. Missiles
 * go through their phases in their own UpdateLogic, while stunning bolts leave the timing to
 * LightningBolt and supply what happens at the hit frame.
 */
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"

#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"

namespace Vexel {
void CarpetBombingAreaEffectObject::Initialize(const CarpetBombingParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _dropMissilesAt = _createdAt + parameters.AttackInterval;
}

void CarpetBombingAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _dropMissilesAt)
        return;
    for (Vec2 position : CombatSystem::GetRandomInsideRectPositions(_use.AttackArea, _use.AttackRadius,
                                                                    _use.MissileAmountAtOnce, stage.GetRandom()))
        CreateCarpetBombingMissileAreaEffect(stage, {.Owner = Owner(),
                                                     .TargetPosition = position,
                                                     .IndicatorTime = _use.IndicatorDuration,
                                                     .DropTime = _use.MissileDropDuration,
                                                     .AttackRadius = _use.AttackRadius,
                                                     .Damage = _use.Damage});
    // Counted from the current time, not from the moment that was due: with an interval of 2, a
    // batch due at 12 but dropped at 12.1 puts the next at 14.1. A long frame brings one late
    // batch, not a burst.
    _dropMissilesAt = Now() + _use.AttackInterval;
}

void CarpetBombingMissileAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::CarpetBombingMissileAreaEffectObject, MissilePath);
    _bodyImage.Get()->SetLocalScale(0.35f);
    _explosion.MakeOnce(GetNode(), ExplosionPath);
}

void CarpetBombingMissileAreaEffectObject::Initialize(Stage& stage, const CarpetBombingMissileParameters& parameters) {
    // Starts the missile back along its dive so that the dive ends on the target: for a target at
    // (0, 0) it starts near (-7.07, 7.07).
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.TargetPosition - MissileDropDirection * MissileDropDistance,
                    .Damage = parameters.Damage},
                   false);
    // Both moments are the end of the warning, so the missile appears and starts to move in the
    // same update. Created at 10 with a warning of 1 and a drop of 0.5, it dives at 11 and hits at
    // 11.5.
    _fireAt = _dropAt = _createdAt + parameters.IndicatorTime;
    _hitAt = _fireAt + parameters.DropTime;
    // A DropTime of 0.5 gives a speed of 20 units a second. DropTime is the divisor and has to be
    // above zero.
    _dropSpeed = MissileDropDistance / parameters.DropTime;
    // A reused missile still has _isHit set from its last strike; left so, UpdateLogic would
    // return early and it would never dive.
    _isHit = false;
    GetNode().SetLocalRotation(MissileDropRotation);
    _bodyImage.SetVisible(false);
    _explosion.Hide();
    MonsterBodies::ShowWarningCircle(stage, parameters.TargetPosition, parameters.AttackRadius,
                                     parameters.IndicatorTime);
}

void CarpetBombingMissileAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    if (_isHit || now < _fireAt)
        return;
    _bodyImage.SetVisible(true);
    // The step comes before the hit test, so the update that reaches _hitAt still makes its move,
    // and the blast is centred on where the missile then is.
    if (now >= _dropAt)
        GetNode().Translate(MissileDropDirection * (_dropSpeed * deltaTime));
    if (now < _hitAt)
        return;
    // The missile stays alive while its explosion plays; without this flag each of those updates
    // would hit again.
    _isHit = true;
    _bodyImage.SetVisible(false);
    _explosion.Play();
    HitCircleOnce(stage, Position(), _radius, Position());
}

void LightningStormAreaEffectObject::Initialize(const LightningStormParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    _strikeAt = _createdAt + parameters.LightningStormInterval;
}

void LightningStormAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _strikeAt)
        return;
    const std::vector<Vec2> positions = CombatSystem::GetRandomInsideRectPositions(
        _use.AttackArea, _use.AttackRadius, _use.LightningAmountAtOnce, stage.GetRandom());
    // The whole batch is created at once and spread out by delays: at a strike interval of 0.2,
    // three bolts start to blink after 0, 0.2 and 0.4 seconds.
    for (std::size_t i = 0; i < positions.size(); ++i)
        CreateStunningLightningAreaEffectObject(stage, {.Owner = Owner(),
                                                        .AttackPosition = positions[i],
                                                        .AttackRadius = _use.AttackRadius,
                                                        .Damage = _use.Damage,
                                                        .Delay = _use.LightningStrikeInterval * static_cast<float>(i),
                                                        .IndicatorDuration = _use.IndicatorDuration,
                                                        .StunDuration = _use.StunDuration});
    // Runs from the creation of the batch, not from its last bolt, so batches can overlap: ten
    // bolts 0.2 apart start blinking over 1.8 seconds, and an interval of 1.5 begins the next
    // batch before that.
    _strikeAt = Now() + _use.LightningStormInterval;
}

void StunningLightningAreaEffectObject::Initialize(Stage& stage, const StunningLightningParameters& parameters) {
    InitializeBolt(stage,
                   {.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.AttackPosition,
                    .Damage = parameters.Damage},
                   parameters.Delay, parameters.IndicatorDuration);
    _stunDuration = parameters.StunDuration;
}

// Gathers the targets first, then damages and stuns them one by one. Whoever was found is stunned
// whatever came of the Hitted call, unlike in ZeusLightningAreaEffectObject, which stuns those its
// hit collected.
void StunningLightningAreaEffectObject::Hit() {
    std::vector<Character*> found;
    _stage->FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(Position(), _radius), found);
    const float now = Now();
    for (Character* character : found) {
        character->Hitted(*_stage, nullptr, _damage, false, {}, Position(), {});
        character->StatusEffects().AddOrUpdateStatusEffect(*_stage, *character, StatusEffectType::Stun, _stunDuration,
                                                           now, 0, 0);
    }
}

CarpetBombingAreaEffectObject& CreateCarpetBombingAreaEffect(Stage& stage, const CarpetBombingParameters& parameters) {
    return MonsterBodies::CreateBody<CarpetBombingAreaEffectObject>(
        stage, AreaEffectType::CarpetBombingAreaEffectObject, parameters);
}

CarpetBombingMissileAreaEffectObject& CreateCarpetBombingMissileAreaEffect(
    Stage& stage, const CarpetBombingMissileParameters& parameters) {
    return MonsterBodies::CreateBody<CarpetBombingMissileAreaEffectObject>(
        stage, AreaEffectType::CarpetBombingMissileAreaEffectObject, parameters);
}

LightningStormAreaEffectObject& CreateLightningStormAreaEffect(Stage& stage,
                                                               const LightningStormParameters& parameters) {
    return MonsterBodies::CreateBody<LightningStormAreaEffectObject>(
        stage, AreaEffectType::LightningStormAreaEffectObject, parameters);
}

StunningLightningAreaEffectObject& CreateStunningLightningAreaEffectObject(
    Stage& stage, const StunningLightningParameters& parameters) {
    // The type is named differently from the class, but it is the one AllocateSharedResources
    // passes to AllocateBolt; the two have to stay the same.
    return MonsterBodies::CreateBody<StunningLightningAreaEffectObject>(
        stage, AreaEffectType::EraMixSusanooHardLightningAreaEffectObject, parameters);
}

}  // namespace Vexel
