/*
 * Plays a lightning clip once and deals its damage from the clip's callback. Initialize only
 * places and hides the bolt; the first update shows it and starts the clip, which later calls Hit.
 * The stage and owner are stored for that callback, which receives no arguments, and are dropped
 * on return to the pool.
 */
#include "client/stage/area_effects/hero/kit/IgnitionLightningAreaEffectObject.h"

#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void IgnitionLightningAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::IgnitionLightning);
    _animationHandler = &AddHiddenClip(GetNode(), BODY_PATH);
}

void IgnitionLightningAreaEffectObject::Initialize(Stage& stage, PlayerCharacter& owner,
                                                   const IgnitionLightningStrike& strike) {
    InitializeAreaObject(owner.Alliance());
    _stage = &stage;
    _owner = owner;
    _use = strike;
    GetNode().SetPosition(strike.CreatePosition);
    _played = false;
    _playedAt = 0;
    _animationHandler->GetNode().SetActive(false);
    // An attack radius of 1.8 gives scale 2, so the drawn bolt covers the area that Hit searches.
    _animationHandler->GetNode().SetLocalScale(strike.AttackRadius / BODY_BASE_RADIUS);
}

void IgnitionLightningAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    // Later updates stop here, so the clip and its hit are started once per use.
    if (_played)
        return;
    _played = true;
    _playedAt = GameTime::Now();
    _animationHandler->GetNode().SetActive(true);
    _animationHandler->InitializeAndPlay([this] { Hit(); });
}

// Enemies are searched for at the moment of the callback, so those who left the circle since the
// clip began are spared. If the owner is gone by then, the bolt deals nothing.
void IgnitionLightningAreaEffectObject::Hit() {
    PlayerCharacter* owner = _owner.Get();
    if (!owner || !_stage)
        return;
    _targetEnemies.clear();
    _stage->FindAliveCharactersInArea(ToEnemyAlliance(Alliance()),
                                      CircularTargetArea(GetNode().Position(), _use.AttackRadius), _targetEnemies);
    // With Damage 50 and a rate of 0.05, an enemy with 1000 maximum hit points takes 100.
    for (Character* enemy : _targetEnemies)
        enemy->Hitted(*_stage, owner, _use.Damage + enemy->MaxHP() * _use.AdditionalDamagePerMaxHp, false, {},
                      enemy->CenterPos(), "");
}

bool IgnitionLightningAreaEffectObject::IsAlive() const {
    // Before the first update _playedAt is still 0, so the time test alone could end the bolt
    // before it had played.
    return !_played || GameTime::Now() <= _playedAt + _animationHandler->AnimationDuration();
}

void IgnitionLightningAreaEffectObject::PuttingBackToPool() {
    _animationHandler->InitializeOnly();
    _animationHandler->GetNode().SetLocalScale(1);
    _animationHandler->GetNode().SetActive(false);
    SmartAreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _stage = nullptr;
}

IgnitionLightningAreaEffectObject& CreateIgnitionLightningAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                           const IgnitionLightningStrike& strike) {
    auto& bolt = TakeAreaEffect<IgnitionLightningAreaEffectObject>(stage, AreaEffectType::IgnitionLightning);
    bolt.Initialize(stage, owner, strike);
    stage.AddAreaEffect(bolt);
    return bolt;
}

}  // namespace Vexel
