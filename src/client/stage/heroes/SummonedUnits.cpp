/*
 * Runs two kinds of ally that fight in a hero's name, each a small state machine that UpdateLogic
 * steps with the time it is given. Create takes a body from the resource pool and resets it;
 * Destroy clears the alliance and gives the body back. In between, an attack tick runs FindTarget
 * and then Attack, which share the _target handle, and the art is steered by the same handle
 * between ticks. Damage is scaled from the owner's attack power at the moment of the hit, so a
 * unit whose owner is gone hurts nobody.
 */
#include "client/stage/heroes/SummonedUnits.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

constexpr const char* NotInitialized =
    "SummonedUnitBase가 제대로 초기화되지 않았습니다. SummonedUnitBase를 상속한 클래스를 초기화할 때 반드시 "
    "base.InitializeBase()를 호출하세요.";

// The helpers here accept a null rig, so a body without art still runs through its states.
void Play(Rig* rig, const char* clip, bool loop) {
    if (rig)
        rig->SetAnimation(0, clip, loop);
}

void Empty(Rig* rig) {
    if (rig)
        rig->SetEmptyAnimation(0);
}

// A missing rig or clip counts as zero seconds, so it adds no wait to the state that asks.
float Length(const Rig* rig, const char* clip) {
    const RigClip* found = rig ? rig->FindAnimation(clip) : nullptr;
    return found ? found->Duration : 0;
}

}  // namespace

void SummonedUnitBase::InitializeBase(AllianceType allianceType) {
    // A value still held here means the last use of this body did not pass through the base
    // Destroy. It is logged, and the new alliance then replaces it.
    if (_allianceType)
        Log::I().Error(
            "SummonedUnitBase가 이미 초기화되어 있습니다. SummonedUnitBase를 상속한 클래스에서 Destroy()를 "
            "오버라이드할 때 반드시 base.Destroy()를 호출하세요.");
    _allianceType = allianceType;
}

AllianceType SummonedUnitBase::Alliance() const {
    // Throws instead of assuming a side, since the target searches derive the enemy alliance from
    // this value.
    if (!_allianceType)
        throw InvalidOperationException(NotInitialized);
    return *_allianceType;
}

void SummonedUnitBase::Destroy() {
    if (!_allianceType)
        Log::I().Error(NotInitialized);
    _allianceType.reset();
}

// The flame turret

FlameTurret& FlameTurret::Create(PlayerCharacter& owner, const FlameTurretSetup& setup) {
    // A pooled body may carry the fields and node states of its last use, so those UpdateLogic
    // reads are set again below.
    auto& turret = ResourcePool::Instance().InstantiateFromResource<FlameTurret>(TEMPLATE_PATH);
    turret.InitializeBase(owner.Alliance());
    turret.GetNode().SetPosition(setup.Position);
    turret._owner = owner;
    turret._body = turret.GetNode().FindComponent<Rig>();
    Node* flameNode = turret.GetNode().FindChild("_flameEffect");
    turret._flameEffect = flameNode ? flameNode->FindComponent<Rig>() : nullptr;
    // A turret lower on the arena gets a higher order: Y 1.5 gives -150 and Y -1.5 gives 150.
    const int order = static_cast<int>(setup.Position.Y * -100);
    for (Rig* rig : {turret._body.Get(), turret._flameEffect.Get()}) {
        if (!rig)
            continue;
        rig->SetAlpha(Stage::CurrentEffectAlpha());
        if (auto* renderer = rig->GetNode().FindComponent<RigRenderer>())
            renderer->SetSorting(SortingLayer::Object, order);
    }
    if (flameNode)
        flameNode->SetActive(false);
    turret._setup = setup;
    turret._state = State::Begin;
    turret._isAlive = true;
    turret._target = nullptr;
    // Zero in _attackStartAt is the mark by which UpdateLogic knows the opening clip has not
    // begun.
    turret._attackStartAt = turret._attackEndAt = turret._attackTickAt = turret._explodeAt = turret._disappearAt = 0;
    return turret;
}

// Goes from Begin to Attack, then to Explode or End as the setup asks. A turret past _disappearAt
// merely stops reporting itself alive; giving the body back takes a call of Destroy.
void FlameTurret::UpdateLogic(Stage& stage, float now) {
    switch (_state) {
        case State::Begin:
            if (_attackStartAt == 0) {
                Play(_body.Get(), "appear", false);
                Empty(_flameEffect.Get());
                _attackStartAt = now + Length(_body.Get(), "appear");
            }
            if (now > _attackStartAt) {
                Play(_body.Get(), "attack_tower", true);
                if (Rig* flame = _flameEffect.Get()) {
                    flame->SetAnimation(0, "attack_begin", false);
                    flame->AddAnimation(0, "attack_fire", true);
                    // The delay is the attack's length less the closing clip's own: 5 seconds with
                    // a 0.5-second clip give 4.5.
                    flame->AddAnimation(0, "attack_end", false, _setup.Duration - Length(flame, "attack_end"));
                }
                _state = State::Attack;
                _attackEndAt = now + _setup.Duration;
                // The first burn is due at once but falls in the next update, as this one leaves
                // through the Begin case.
                _attackTickAt = now;
            }
            break;
        case State::Attack:
            if (now >= _attackTickAt) {
                // Stepping from the due time, not from now, keeps the rate steady on uneven
                // frames: a burn due at 10.25 and done at 10.30 is followed by one due at 10.50.
                // An update does at most one, so a long frame is caught up over the next updates.
                _attackTickAt += ATTACK_TICK_PERIOD;
                FindTarget(stage);
                Attack(stage, now);
            }
            // Runs on every update of the attack, not just on a tick, so the flame turns smoothly
            // between burns.
            AimFlame();
            if (now > _attackEndAt) {
                if (_setup.WithExplosion) {
                    Play(_body.Get(), "boom_tower", false);
                    if (Rig* body = _body.Get())
                        body->AddEmptyAnimation(0);
                    Rig* flame = _flameEffect.Get();
                    if (flame) {
                        flame->GetNode().SetActive(true);
                        Play(flame, "boom", false);
                    }
                    const RigClip* boom = flame ? flame->FindAnimation("boom") : nullptr;
                    _explodeAt = now + (boom ? boom->EventTime("hit") : 0);
                    _disappearAt = now + (boom ? boom->Duration : 0);
                    _state = State::Explode;
                } else {
                    Play(_body.Get(), "disappear", false);
                    Empty(_flameEffect.Get());
                    // Its last clip has just ended; put away, or a stand-in flame would stand at rest while the
                    // turret goes.
                    if (Rig* flame = _flameEffect.Get())
                        flame->GetNode().SetActive(false);
                    _disappearAt = now + Length(_body.Get(), "disappear");
                    _state = State::End;
                }
            }
            break;
        case State::End: break;
        case State::Explode:
            if (now >= _explodeAt) {
                // Pushed out of reach so the blast goes off once while the clip plays on until
                // _disappearAt.
                _explodeAt = MaxFloat;
                Explode(stage, now);
            }
            break;
        default:
            throw NotImplementedException(
                Format("FlameTurret의 {0} 상태에 대한 전이가 구현되지 않았습니다.", ToNumber(_state)));
    }
    // Asked only in the two closing states, because _disappearAt is still 0 before them and would
    // end the turret at once.
    if ((_state == State::End || _state == State::Explode) && now >= _disappearAt)
        _isAlive = false;
}

void FlameTurret::FindTarget(Stage& stage) {
    const Vec2 at = GetNode().Position();
    // A target is kept while it can be hit and is in reach, even when another enemy comes nearer,
    // so the flame does not swing between two.
    if (const Character* target = _target.Get();
        target && IsHittable(*target) && Distance(target->Pos(), at) <= _setup.AttackDistance)
        return;
    _target = stage.FindClosestCharacter(ToEnemyAlliance(Alliance()), at, _setup.AttackDistance, IsHittable);
}

void FlameTurret::Attack(Stage& stage, float) {
    Character* target = _target.Get();
    PlayerCharacter* owner = _owner.Get();
    if (!target || !owner)
        return;
    const Vec2 at = GetNode().Position();
    // The cone opens towards the target, but whoever can be hit inside it burns too.
    const CircularSectorTargetArea sector(at, target->Pos() - at, _setup.AttackDistance, ATTACK_ANGLE);
    std::vector<Character*> burning;
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), sector, IsHittable, burning);
    // The per-second coefficient is cut down to one tick: coefficient 1 with attack power 100
    // gives 25 a burn.
    const float damage = _setup.DamageCoefficientPerSecond * ATTACK_TICK_PERIOD * owner->Stats().AttackPower.Value();
    for (Character* enemy : burning)
        enemy->Hitted(stage, owner, damage, false, {}, enemy->Pos(), {});
}

// Turns the flame towards the target at a capped speed; the flame comes up pointing straight at it.
void FlameTurret::AimFlame() {
    const Character* target = _target.Get();
    Rig* flame = _flameEffect.Get();
    RigBone* aim = flame ? flame->FindBone("aim") : nullptr;
    // Without a target a lit flame keeps its last direction, and one not yet lit stays hidden.
    if (!target || !aim)
        return;
    Node& node = flame->GetNode();
    Vec2 direction = (target->Pos() - GetNode().Position()).Normalized();
    if (node.IsActive()) {
        const float current = aim->LocalPosition.Angle();
        // In a frame of 0.02 seconds the limit is 10 degrees, so a fixed target 90 degrees away
        // takes nine such frames.
        const float limit = FlameTurnSpeed * GameTime::Delta();
        direction = Vec2::FromAngle(current + Clamp(DeltaAngle(current, direction.Angle()), -limit, limit));
    } else {
        // At the default distance of 4 the scale is 1.08. The node's active flag doubles as the
        // mark of a flame already aimed, which is why the first aim skips the speed limit.
        node.SetLocalScale(_setup.AttackDistance * FlameScalePerDistance);
        node.SetActive(true);
    }
    aim->SetWorldPosition(node.Position() + direction);
}

void FlameTurret::Explode(Stage& stage, float now) {
    // Sized before the owner check, so the blast keeps its look even when the owner is gone. A
    // radius of 2 gives scale 1.1.
    if (Rig* flame = _flameEffect.Get())
        flame->GetNode().SetLocalScale(_setup.ExplosionRadius * BoomScalePerRadius);
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    std::vector<Character*> caught;
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()),
                               CircularTargetArea(GetNode().Position(), _setup.ExplosionRadius), IsHittable, caught);
    const float damage = _setup.ExplosionDamageCoefficient * owner->Stats().AttackPower.Value();
    for (Character* enemy : caught) {
        enemy->Hitted(stage, owner, damage, false, {}, enemy->Pos(), {});
        // A boss takes the damage but not the stun, and a zero duration adds no effect.
        if (_setup.ExplosionStunDuration > 0 && !enemy->IsBoss())
            enemy->StatusEffects().AddOrUpdateStatusEffect(
                stage, *enemy, StatusEffectType::Stun, "FlameTurretExplosionStun", _setup.ExplosionStunDuration, now);
    }
}

void FlameTurret::Destroy() {
    // The alliance is cleared before the body goes back, since the pool may hand it out again from
    // then on.
    SummonedUnitBase::Destroy();
    _isAlive = false;
    ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, *this);
}

// The laser drone

LaserDrone& LaserDrone::Create(PlayerCharacter& owner, const LaserDroneSetup& setup) {
    auto& drone = ResourcePool::Instance().InstantiateFromResource<LaserDrone>(TEMPLATE_PATH);
    drone.InitializeBase(owner.Alliance());
    drone._owner = owner;
    drone._setup = setup;
    drone._body = drone.GetNode().FindComponent<Rig>();
    if (Rig* body = drone._body.Get())
        body->SetAlpha(Stage::CurrentEffectAlpha());
    drone._state = State::Ready;
    drone._target = nullptr;
    // With the start time at 0, the first update past time 0 opens an attack without a rest before
    // it.
    drone._attackStartAt = drone._attackEndAt = drone._attackTickAt = 0;
    drone._radianOffset = 0;
    Play(drone._body.Get(), "idle", true);
    // As a child of the hero's node the drone follows the hero, and UpdateLogic need only set the
    // orbit's local position.
    drone.GetNode().SetParent(&owner.GetNode(), Keep::Local);
    return drone;
}

void LaserDrone::SetOrder(int order, int total) {
    // Order 1 of 4 gives a quarter turn, about 1.57 radians. The total must not be 0.
    _radianOffset = static_cast<float>(order) * 2 * Pi / static_cast<float>(total);
}

void LaserDrone::UpdateLogic(Stage& stage, float now) {
    switch (_state) {
        case State::Ready:
            if (now > _attackStartAt) {
                _attackEndAt = now + _setup.AttackDuration;
                _attackTickAt = now;
                _state = State::Attack;
            }
            break;
        case State::Attack:
            if (now >= _attackTickAt) {
                _attackTickAt += ATTACK_TICK_PERIOD;
                FindTarget(stage);
                Attack(stage, now);
            }
            if (now > _attackEndAt) {
                // Dropping the target sends the body back to its idle clip below. The rest is the
                // period less the attack: 3 less 1.5 leaves 1.5 seconds.
                _target = nullptr;
                _attackStartAt = now + _setup.AttackPeriod - _setup.AttackDuration;
                _state = State::Ready;
            }
            break;
        default:
            throw NotImplementedException(
                Format("LaserDrone의 {0} 상태에 대한 처리가 구현되지 않았습니다.", ToNumber(_state)));
    }
    // An orbit of radius 3 at one radian a second, a lap in about 6.28 seconds. Drones stepped
    // with the same time keep the spacing SetOrder gave them.
    GetNode().SetLocalPosition({3 * std::cos(_radianOffset + now), 3 * std::sin(_radianOffset + now)});
    if (Rig* body = _body.Get()) {
        const bool hasTarget = _target.Get() != nullptr;
        // A clip is set only when its opposite is playing, as setting it on each update would keep
        // starting it over.
        const RigClip* current = body->CurrentAnimation(0);
        if (hasTarget && current == body->FindAnimation("idle"))
            body->SetAnimation(0, "attack", true);
        else if (!hasTarget && current == body->FindAnimation("attack"))
            body->SetAnimation(0, "idle", true);
        // A ScaleX of -1 goes with facing right. Without a target the drone looks along its path,
        // which runs rightwards through the lower half of the orbit and leftwards through the
        // upper.
        const Character* target = _target.Get();
        body->ScaleX =
            target ? (target->Pos().X > GetNode().Position().X ? -1 : 1) : (GetNode().LocalPosition().Y < 0 ? -1 : 1);
        if (target)
            if (RigBone* beamEnd = body->FindBone("target"))
                beamEnd->SetWorldPosition(target->CenterPos());
    }
}

void LaserDrone::FindTarget(Stage& stage) {
    const Vec2 at = GetNode().Position();
    std::vector<Character*> candidates;
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(at, _setup.AttackDistance), IsHittable,
                               candidates);
    // Maximum health decides, not what is left of it; among equals the first found wins.
    Character* best = nullptr;
    for (Character* candidate : candidates)
        if (!best || candidate->MaxHP() > best->MaxHP())
            best = candidate;
    Character* current = _target.Get();
    if (current && (!IsHittable(*current) || Distance(current->Pos(), at) > _setup.AttackDistance))
        current = nullptr;
    // A tie keeps the current target: at 500 against 500 the beam holds, at 800 against 500 it
    // moves over.
    if (current && best && best->MaxHP() <= current->MaxHP())
        _target = current;
    else
        _target = best ? best : current;
}

void LaserDrone::Attack(Stage& stage, float now) {
    Character* target = _target.Get();
    PlayerCharacter* owner = _owner.Get();
    if (!target || !owner)
        return;
    const Vec2 at = GetNode().Position();
    const Vec2 to = target->Pos();
    // The beam is a thin box from drone to target: from (0, 0) to (4, 0) it is centred on (2, 0),
    // 4 long and 0.5 wide. Enemies standing in between are hit as well.
    const SquareTargetArea beam((at + to) / 2, {Distance(at, to), ATTACK_WIDTH}, (to - at).Angle());
    std::vector<Character*> burning;
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), beam, IsHittable, burning);
    for (Character* enemy : burning) {
        // The bonus is added to the coefficient before the rate multiplies it: (1 + 0.5) * 1.2 *
        // 0.25 with attack power 100 gives 45 a tick.
        const float coefficient = _setup.DamageCoefficientPerSecond +
                                  (enemy->IsBoss() || enemy->IsElite() ? _setup.BossEliteBonusDamageCoefficient : 0);
        enemy->Hitted(
            stage, owner,
            coefficient * (1 + _setup.AdditionalDamageRate) * ATTACK_TICK_PERIOD * owner->Stats().AttackPower.Value(),
            false, {}, enemy->Pos(), {});
        // An elite counts with bosses for the damage bonus but takes the ordinary slow. The effect
        // lasts 0.5 seconds, two ticks, so it does not lapse between hits; a rate of 0.3 passes
        // 0.7.
        const float slow = enemy->IsBoss() ? _setup.SlowRateForBoss : _setup.SlowRateForNotBoss;
        if (slow > 0)
            enemy->StatusEffects().AddOrUpdateStatusEffect(stage, *enemy, StatusEffectType::SlowMove, "LaserDroneSlow",
                                                           0.5f, now, 1 - slow, 0);
    }
}

void LaserDrone::Destroy() {
    SummonedUnitBase::Destroy();
    // Undoes the parenting from Create, so the pooled body does not stay under the hero's node.
    GetNode().SetParent(nullptr);
    ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, *this);
}

}  // namespace Vexel
