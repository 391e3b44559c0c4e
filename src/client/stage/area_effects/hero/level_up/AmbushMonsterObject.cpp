/*
 * Plays one monster's attack animation and deals its area hit when the clip calls back. Both
 * bodies are built at allocation, and each use shows one of them. Initialize starts the clip, the
 * clip's callback runs Strike, and UpdateLogic ends the monster once the hit has been made and the
 * clip is over.
 */
#include "client/stage/area_effects/hero/level_up/AmbushMonsterObject.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/CombatSystem.h"

namespace Vexel {

namespace {

SpriteAnimationHandler& MakeBody(Node& holder, const char* path) {
    auto& body = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(path);
    body.AllocateSharedResources(path);
    body.GetNode().SetParent(&holder, Keep::Local);
    body.GetNode().SetLocalPosition({});
    body.InitializeOnly();
    return body;
}

}  // namespace

void AmbushMonsterObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::AmbushMonster);
    _gameObject = &GetNode().AddChild("AmbushMonsterObject");
    _normalSpriteHandler = &MakeBody(*_gameObject, BASIC_BODY_PARTICLE_PATH);
    _transcendSkillSpriteHandler = &MakeBody(*_gameObject, TRANSCENDENT_BODY_PARTICLE_PATH);
    // Set once here; later uses only switch the bodies on and off, so the larger size stays.
    _transcendSkillSpriteHandler->GetNode().SetLocalScale(1.3f);
    _transcendSkillSpriteHandler->GetNode().SetActive(false);
    _gameObject->SetActive(false);
}

void AmbushMonsterObject::Initialize(Stage& stage, AllianceType alliance, Character& owner,
                                     const AmbushMonsterStrike& strike) {
    InitializeAreaObject(alliance);
    _owner = owner;
    _use = strike;
    GetNode().SetPosition(strike.HitPoint);
    _gameObject->SetActive(true);
    // Both go off first, since the previous use may have shown the other body.
    _normalSpriteHandler->GetNode().SetActive(false);
    _transcendSkillSpriteHandler->GetNode().SetActive(false);
    _bodyAnimation = strike.IsTranscendent ? _transcendSkillSpriteHandler : _normalSpriteHandler;
    _bodyAnimation->GetNode().SetActive(true);
    // Cleared before the clip starts, because Strike does nothing while it is still set from the
    // last use.
    _isHitFired = false;
    _isAlive = true;
    // The handler belongs to this use: the clip drops it when the monster goes back to the pool.
    _bodyAnimation->InitializeAndPlay([this, &stage] { Strike(stage); });
}

void AmbushMonsterObject::Strike(Stage& stage) {
    // One hit per use, however often the clip calls back.
    if (_isHitFired)
        return;
    // Set even when the owner is gone and no hit is made, since UpdateLogic waits for it before it
    // lets the monster end.
    _isHitFired = true;
    if (Character* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _use.AreaEffectRadius), *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = Position(),
                                       .KnockBackPower = 0,
                                       .HitSoundPrefabPath = _use.HitSoundPrefabPath});
}

void AmbushMonsterObject::UpdateLogic(Stage& /*stage*/, float /*deltaTime*/) {
    // Both are needed: a hit in the middle of the clip must not cut the animation short.
    if (_isHitFired && _bodyAnimation && !_bodyAnimation->IsAlive())
        _isAlive = false;
}

void AmbushMonsterObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _isAlive = false;
    // Resets both bodies, whichever was shown. The callback captures this monster and a reference
    // to the stage, so it must not outlive the use.
    for (SpriteAnimationHandler* body : {_normalSpriteHandler, _transcendSkillSpriteHandler})
        body->InitializeOnly();
    _gameObject->SetActive(false);
    _owner = nullptr;
}

AmbushMonsterObject& CreateAmbushMonsterObject(Stage& stage, AllianceType alliance, Character& owner,
                                               const AmbushMonsterStrike& strike) {
    auto& monster = TakeAreaEffect<AmbushMonsterObject>(stage, AreaEffectType::AmbushMonster);
    // Comes before the monster is added, so the stage receives it alive; a pooled one still has
    // _isAlive false.
    monster.Initialize(stage, alliance, owner, strike);
    stage.AddAreaEffect(monster);
    return monster;
}

}  // namespace Vexel
