/*
 * Takes each trap through arming, watching and count-down in the shared base, then hands over to
 * the subclass through Boom. Each subclass's Initialize calls BeginUse, which resets the clocks
 * and flags of the last use. The trap does not end with Boom: it stays alive until the blast clip
 * completes and calls Finish, so each path through AreaAttack that sets off the blast must start
 * that clip. Watching and hits read the node's position at that moment, so the node must stand in
 * its place before arming ends.
 */
#include "client/stage/area_effects/hero/level_up/RuneTrapAreaEffects.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// The timer stays with the trap across uses: BeginUse shows it again and the blast hides it.
void RuneTrapAreaEffectBase::AllocateTimer() {
    auto& timer = ResourcePool::Instance().InstantiateFromResource<RuneTrapTimer>(RuneTrapTimer::TEMPLATE_PATH);
    timer.GetNode().SetParent(&GetNode(), Keep::Local);
    timer.GetNode().SetLocalPosition({});
    timer.GetNode().SetLocalScale(1);
    _runeTrapTimer = &timer;
    _isAlive = false;
}

void RuneTrapAreaEffectBase::BeginUse(PlayerCharacter& owner, const RuneTrapLaying& trap) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = trap;
    const float now = GameTime::Now();
    // Counted from the laying, so arming uses up part of it. With a LifeTime of 5 and no visitor,
    // the count-down starts just after 5 s and the blast follows about 0.5 s later.
    _deadAt = now + trap.LifeTime;
    _serchStartTimeAt = now + APPEAR_DURATION;
    _boomAt = 0;
    _triggerAt = 0;
    _boomTrigger = false;
    _isAlive = true;
    _charactersInArea.clear();
    _runeTrapTimer->GetNode().SetActive(true);
    // The ring takes the full blast radius, not the smaller circle that sets the trap off.
    _runeTrapTimer->GetNode().SetLocalScale(trap.Radius);
    _runeTrapTimer->FillAmount(0);
}

void RuneTrapAreaEffectBase::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now < _serchStartTimeAt)
        return;
    // Once triggered, the trap no longer searches, so an enemy that steps out again does not stop
    // the count-down.
    if (_boomTrigger) {
        if (now > _boomAt) {
            // Set before the call so that Boom runs once, although updates go on while the blast
            // plays.
            _boomAt = std::numeric_limits<float>::max();
            Boom(stage);
        }
        // 0.2 s after the trigger the ring stands at 0.2 / 0.5 = 0.4.
        _runeTrapTimer->FillAmount((now - _triggerAt) / BOOM_DELAY);
        return;
    }
    _charactersInArea.clear();
    // A blast radius of 5 watches a circle of radius 3, so whoever sets the trap off is well
    // inside the blast.
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()),
                                    CircularTargetArea(GetNode().Position(), _use.Radius * DETECT_RANGE_RATE),
                                    _charactersInArea);
    // Running out of time goes through the same count-down as an enemy stepping in, so an
    // unvisited trap explodes as well.
    if (!_charactersInArea.empty() || now > _deadAt) {
        _boomTrigger = true;
        _boomAt = now + BOOM_DELAY;
        _triggerAt = now;
    }
}

void RuneTrapAreaEffectBase::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _isAlive = false;
}

void RuneTrapBombAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::TrapBomb);
    Node& mine = AddLook(GetNode(), MINE_PATH);
    _mineBody = &mine;
    _mineSkeletonAnimation = &mine.GetComponent<Engine::Rig>();
    _boomAnimationHandler = &AddHiddenClip(GetNode(), BOOM_PATH);
    AllocateTimer();
}

void RuneTrapBombAreaEffectObject::Initialize(PlayerCharacter& owner, const RuneTrapLaying& trap) {
    BeginUse(owner, trap);
    _boomAnimationHandler->GetNode().SetActive(false);
    Engine::TrackEntry& appear = _mineSkeletonAnimation->SetAnimation(0, "mine_appear", false);
    // Fits the clip to the arming time, so the mine looks ready just when it starts to watch; the
    // idle loop is queued behind it.
    appear.StretchTo(APPEAR_DURATION);
    _mineSkeletonAnimation->AddAnimation(0, "mine_idle", true);
    _mineBody->SetActive(true);
    _boomAnimationHandler->GetNode().SetLocalScale(0.33f * trap.Radius);
    // Half the blast radius.
    _mineBody->SetLocalScale(trap.Radius * DETECT_RANGE_RATE * 0.8333f);
}

void RuneTrapBombAreaEffectObject::Boom(Stage& stage) {
    Engine::TrackEntry& bomb = _mineSkeletonAnimation->SetAnimation(0, "mine_bomb", false);
    Stage* at = &stage;
    // The damage waits for the end of the clip, while the sound below starts at once. The callback
    // keeps a pointer to the stage, which must still exist by then.
    bomb.OnComplete = [this, at] { AreaAttack(*at); };
    EngineGlobal::Sounds().PlayBySoundPrefab(BOOM_SFX_PATH, GetNode().Position());
}

void RuneTrapBombAreaEffectObject::AreaAttack(Stage& stage) {
    // The call comes from an animation callback, so the mine may already be back in the pool or
    // have exploded. Hiding the body below makes a second call return here.
    if (!IsAlive() || !_mineBody->IsActive())
        return;
    _mineBody->SetActive(false);
    _runeTrapTimer->GetNode().SetActive(false);
    _boomAnimationHandler->GetNode().SetActive(true);
    // Outside the owner check, so a mine whose owner is gone still shows its blast and finishes.
    _boomAnimationHandler->InitializeAndPlay({}, [this] { Finish(); });
    if (PlayerCharacter* owner = _owner.Get())
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _use.Radius), *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = GetNode().Position(),
                                       .KnockBackPower = _use.KnockBackPower,
                                       .HitSoundPrefabPath = _use.HitSoundPrefabPath});
}

void RuneTrapBombAreaEffectObject::PuttingBackToPool() {
    RuneTrapAreaEffectBase::PuttingBackToPool();
    // Drops the queued clips together with their callback before the next use.
    _mineSkeletonAnimation->ClearTracks();
    _boomAnimationHandler->InitializeOnly();
    _boomAnimationHandler->GetNode().SetActive(false);
    _mineBody->SetActive(false);
}

void RuneTrapTranscendentAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::RuneTrap);
    _mineBodyAnimation = &AddHiddenClip(GetNode(), RUNE_PATH);
    _boomAnimationHandler = &AddHiddenClip(GetNode(), BOOM_PATH);
    AllocateTimer();
}

void RuneTrapTranscendentAreaEffectObject::Initialize(PlayerCharacter& owner, Vec2 position,
                                                      const RuneTrapLaying& trap) {
    // Unlike the mine, the rune is given its place here.
    GetNode().SetPosition(position);
    BeginUse(owner, trap);
    _boomAnimationHandler->GetNode().SetActive(false);
    _mineBodyAnimation->GetNode().SetActive(true);
    // Half the blast radius, as with the mine: a radius of 6 gives 3.
    _mineBodyAnimation->GetNode().SetLocalScale(trap.Radius * DETECT_RANGE_RATE * 0.83333f);
    _mineBodyAnimation->InitializeAndPlay();
    _boomAnimationHandler->GetNode().SetLocalScale(0.4f * trap.Radius);
    _hittedCharacters.clear();
}

void RuneTrapTranscendentAreaEffectObject::Boom(Stage& stage) {
    _mineBodyAnimation->GetNode().SetActive(false);
    _runeTrapTimer->GetNode().SetActive(false);
    AreaAttack(stage);
    EngineGlobal::Sounds().PlayBySoundPrefab(BOOM_SFX_PATH, GetNode().Position());
}

void RuneTrapTranscendentAreaEffectObject::AreaAttack(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    const Vec2 center = GetNode().Position();
    if (owner) {
        // Circle first, then bar, with one set shared by both, so an enemy standing in both is hit
        // once. For a radius of 4 the circle has radius 3.
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(center, 0.75f * _use.Radius), *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = center,
                                       .KnockBackPower = _use.KnockBackPower,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters});
        // Played by hand, as the circle's hit is given no sound; it is heard even if the circle
        // finds no one.
        EngineGlobal::Sounds().PlayBySoundPrefab(_use.HitSoundPrefabPath, center);
        const bool onSide = owner->IsRuneTrapBombLayOnSide;
        // Width, then height: a radius of 4 gives 12 by 3 sideways or 3 by 12 upright, so the bar
        // reaches 6 from the centre, beyond the radius itself.
        const SquareTargetArea bar(center, _use.Radius * (onSide ? 3 : 0.75f), _use.Radius * (onSide ? 0.75f : 3), 0);
        _boomAnimationHandler->GetNode().SetLocalRotation(onSide ? -90 : 0);
        // Kept on the hero, not on the rune, so the direction alternates in the order in which the
        // runes explode, not in which they are laid.
        owner->IsRuneTrapBombLayOnSide = !onSide;
        CombatSystem::HitOnTargetArea(stage, bar, *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = center,
                                       .KnockBackPower = _use.KnockBackPower,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters,
                                       .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    }
    _boomAnimationHandler->GetNode().SetActive(true);
    // Runs with or without an owner, since Finish is what ends the rune.
    _boomAnimationHandler->InitializeAndPlay({}, [this] { Finish(); });
}

void RuneTrapTranscendentAreaEffectObject::PuttingBackToPool() {
    RuneTrapAreaEffectBase::PuttingBackToPool();
    _boomAnimationHandler->InitializeOnly();
    _boomAnimationHandler->GetNode().SetActive(false);
    _mineBodyAnimation->GetNode().SetActive(false);
    _hittedCharacters.clear();
}

// The returned mine still stands where its node was left; the caller has to place it before the
// 0.9 s of arming are over.
RuneTrapBombAreaEffectObject& CreateRuneTrapBombAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const RuneTrapLaying& trap) {
    auto& mine = TakeAreaEffect<RuneTrapBombAreaEffectObject>(stage, AreaEffectType::TrapBomb);
    mine.Initialize(owner, trap);
    stage.AddAreaEffect(mine);
    return mine;
}

RuneTrapTranscendentAreaEffectObject& CreateRuneTrapBombTranscendentAreaEffectObject(Stage& stage,
                                                                                     PlayerCharacter& owner,
                                                                                     Vec2 position,
                                                                                     const RuneTrapLaying& trap) {
    auto& rune = TakeAreaEffect<RuneTrapTranscendentAreaEffectObject>(stage, AreaEffectType::RuneTrap);
    // Set up before the stage gets it, so that no state of the last use is left when updates
    // begin.
    rune.Initialize(owner, position, trap);
    stage.AddAreaEffect(rune);
    return rune;
}

}  // namespace Vexel
