/*
 * Plays one slash clip on the hero and times the damage by that clip. The create function takes a
 * pooled object, sets it up and then hands it to the stage. Setup schedules two one-off actions:
 * the strike at the clip's hit event, and the end of life at the clip's full length. Updates in
 * between keep the node on the hero. The strike deals damage first, then heals, then counts,
 * because the kill count looks at who is dead afterwards.
 */
#include "client/stage/area_effects/hero/attacks/BloodRipperSlashAreaEffectObject.h"

#include <algorithm>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void BloodRipperSlashAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::BloodRipperSlashAreaEffectObject);
    _body = &MakeRigBody(GetNode(), BODY_PATH, Vec2::One * BODY_SCALE);
}

void BloodRipperSlashAreaEffectObject::Initialize(PlayerCharacter& owner, const BloodRipperSlash& slash) {
    const float now = GameTime::Now();
    _owner = owner;
    InitializeAreaObject(owner.Alliance());
    _isAlive = true;
    GetNode().SetPosition(owner.CenterPos());
    GetNode().SetLocalScale(slash.Distance);
    _body->GetNode().SetActive(true);
    _body->SetAnimation(0, "slash", false);
    // The slash points along the direction, mirrored when it goes right.
    _body->ScaleX = slash.Direction.X > 0 ? -1 : 1;
    if (Engine::RigBone* aim = _body->FindBone("aim")) {
        // The aim point lies 10000 units out, so the bone points along the direction rather than
        // at a nearby spot. The rig's own mirroring is not part of the node's transform, so local
        // X is negated when the rig is flipped.
        Vec2 local = _body->GetNode().InverseTransformPoint(owner.CenterPos() + slash.Direction * 10000);
        if (_body->IsFlippedX())
            local.X = -local.X;
        aim->LocalPosition = local;
    }
    // The stand-in art faces right: turned half round when mirrored.
    _body->GetNode().SetLocalRotation(slash.Direction.Angle() + (_body->IsFlippedX() ? 180.0f : 0.0f));
    _body->Advance(0);
    const Engine::RigClip* clip = _body->FindAnimation("slash");
    // Without the clip both times are 0, so the strike and the end of life fall due together.
    const float hitTime = clip ? clip->EventTime("hit") : 0;
    const float length = clip ? clip->Duration : 0;
    // The action runs after this call has returned, so it holds a handle and a copy of the slash.
    // The handle is resolved again at the hit: a hero gone by then means no strike.
    const Handle<PlayerCharacter> hero(owner);
    AddOneOffSubAction(now + hitTime, [this, hero, slash](const AreaEffectSubActionParameters& parameters) {
        if (PlayerCharacter* attacker = hero.Get())
            Slash(*parameters.TheStage, *attacker, slash);
    });
    AddOneOffSubAction(now + length, [this](const AreaEffectSubActionParameters&) { _isAlive = false; });
}

void BloodRipperSlashAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    if (PlayerCharacter* owner = _owner.Get())
        GetNode().SetPosition(owner->CenterPos());
}

void BloodRipperSlashAreaEffectObject::Slash(Stage& stage, PlayerCharacter& owner, const BloodRipperSlash& slash) {
    const CircularSectorTargetArea quarter(Position(), slash.Direction, slash.Distance, OPENING_ANGLE);
    _charactersToAttack.clear();
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), quarter, IsHittable, _charactersToAttack);
    // Counted before the damage is known: a hit that a shield takes still heals.
    const auto found = static_cast<float>(_charactersToAttack.size());
    for (Character* character : _charactersToAttack) {
        // With Damage 100, a target of 2000 max HP and a rate of 0.05, the hit is 100 + 2000 *
        // 0.05 = 200.
        const float rate = character->IsBoss() ? slash.MaxHpProportionalBonusDamageRateForBoss
                                               : slash.MaxHpProportionalBonusDamageRateForNotBoss;
        character->Hitted(stage, &owner, slash.Damage + character->MaxHP() * rate, false, {}, character->Pos(), {});
    }
    // With 0.02 per enemy and a cap of 0.1, three enemies give 6% of the hero's max HP, while
    // eight would give 16% and are held to 10%.
    owner.RecoverHP(stage, owner.MaxHP() * std::min(found * slash.RecoverRatePerEnemy, slash.MaxRecoverRate));
    // Must follow the damage loop, and needs the list still filled.
    const auto kills =
        std::count_if(_charactersToAttack.begin(), _charactersToAttack.end(), [](Character* c) { return c->IsDead(); });
    owner.CustomParameters().IncreaseParameterValue(CustomParameterType::BloodRipperSlashKillCount,
                                                    static_cast<float>(kills));
    // Goes up by one per strike, even when nobody was found.
    owner.CustomParameters().IncreaseParameterValue(CustomParameterType::BloodRipperSlashCount, 1);
    _charactersToAttack.clear();
}

void BloodRipperSlashAreaEffectObject::PuttingBackToPool() {
    SmartAreaEffectObjectBase::PuttingBackToPool();
    ResetRigBody(*_body);
    _charactersToAttack.clear();
    _owner = nullptr;
}

BloodRipperSlashAreaEffectObject& CreateBloodRipperSlashAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                                   const BloodRipperSlash& slash) {
    auto& effect =
        TakeAreaEffect<BloodRipperSlashAreaEffectObject>(stage, AreaEffectType::BloodRipperSlashAreaEffectObject);
    effect.Initialize(owner, slash);
    stage.AddAreaEffect(effect);
    return effect;
}

}  // namespace Vexel
