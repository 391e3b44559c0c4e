/*
 * Keeps a patch of ground that restores a share of maximum health to one side's characters. The
 * rig and its clips are set up once, each Initialize restarts the timing and queues the whole
 * animation in advance, and UpdateLogic only waits for the next healing moment. HealingTomatoAreas
 * offers the same creation through an interface, so a caller can ask for an area without knowing
 * this class.
 */
#include "client/stage/area_effects/hero/attacks/HealingTomatoAreaObject.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void HealingTomatoAreaObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::HealingTomatoAreaObject);
    _body = &MakeRigBody(GetNode(), BODY_PATH, Vec2::One);
    _appearAnimation = _body->FindAnimation("appear");
    _idleAnimation = _body->FindAnimation("idle");
    _endAnimation = _body->FindAnimation("end");
}

void HealingTomatoAreaObject::Initialize(AllianceType allianceType, Vec2 position, float areaRadius, float lifeTime,
                                         float healPercent, float healPeriod) {
    _alliance = allianceType;
    _areaRadius = areaRadius;
    _lifeTime = lifeTime;
    _healPercent = healPercent;
    _healPeriod = healPeriod;
    GetNode().SetPosition(position);
    // With BODY_RADIUS at 2, an area radius of 3 scales the body by 1.5, so the drawing matches
    // the healed circle.
    _body->GetNode().SetLocalScale(areaRadius / BODY_RADIUS);
    // The first healing is due at the moment of creation, so the first update heals without
    // waiting a period.
    _createdAt = _healAt = GameTime::Now();
    _body->GetNode().SetActive(true);
    _body->SetAnimation(0, _appearAnimation, false);
    _body->AddAnimation(0, _idleAnimation, true);
    // "end" finishes as the area's life does.
    const float appear = _appearAnimation ? _appearAnimation->Duration : 0;
    // A missing clip counts as 0 seconds. With a life of 10, an "appear" of 0.5 and an "end" of 1,
    // the delay is 8.5 from the start of "idle" at 0.5, so "end" runs from 9 to 10.
    const float end = _endAnimation ? _endAnimation->Duration : 0;
    _body->AddAnimation(0, _endAnimation, false, lifeTime - end - appear);
    SetRigOrder(*_body, FloorOrder(GetNode().Position().Y));
}

bool HealingTomatoAreaObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void HealingTomatoAreaObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now < _healAt)
        return;
    _healed.clear();
    // The search uses the area's own side, not the enemy side. Someone who steps in between two
    // healings waits for the next one.
    stage.FindAliveCharactersInArea(_alliance, CircularTargetArea(GetNode().Position(), _areaRadius), _healed);
    // The percentage is of maximum health, not of what is missing: 5 percent of 200 restores 10.
    for (Character* character : _healed)
        character->RecoverHP(stage, character->MaxHP() * _healPercent / 100);
    // Character pointers are not kept from one healing to the next.
    _healed.clear();
    // Counted from this frame, so a late frame shifts later healings and missed ones are not made
    // up.
    _healAt = now + _healPeriod;
}

void HealingTomatoAreaObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    ResetRigBody(*_body);
    _healed.clear();
}

HealingTomatoAreaObject& CreateHealingTomatoAreaObject(Stage& stage, AllianceType allianceType, Vec2 position,
                                                       float areaRadius, float lifeTime, float healPercent,
                                                       float healPeriod) {
    auto& area = TakeAreaEffect<HealingTomatoAreaObject>(stage, AreaEffectType::HealingTomatoAreaObject);
    area.Initialize(allianceType, position, areaRadius, lifeTime, healPercent, healPeriod);
    stage.AddAreaEffect(area);
    return area;
}

HealingTomatoAreas& HealingTomatoAreas::Instance() {
    // Built on the first call and shared by all callers; it holds no state of its own.
    static HealingTomatoAreas areas;
    return areas;
}

void HealingTomatoAreas::CreateHealingTomatoAreaObject(Stage& stage, AllianceType allianceType, Vec2 position,
                                                       float areaRadius, float lifeTime, float healPercent,
                                                       float healPeriod) {
    // The namespace must be spelled out: the bare name would find this member and call itself
    // without end. The returned area is dropped because the stage already has it.
    Vexel::CreateHealingTomatoAreaObject(stage, allianceType, position, areaRadius, lifeTime, healPercent, healPeriod);
}

}  // namespace Vexel
