/*
 * Plays one rapier thrust with two separate hits. Initialize hangs the effect on the hero's node
 * and starts the clip; from then on UpdateLogic tests the strip, while the clip's callback runs
 * SecondHit for the half circle. SecondHit also moves the effect off the hero and clears
 * _isHeldByOwner, which ends the strip hits. The set of grazed characters links the two hits, so
 * that one thrust makes nobody bleed twice. The clip's length sets the lifetime, and the bleeding
 * helper also serves the transcendent rapier.
 */
#include "client/stage/area_effects/hero/attacks/BloodRapierAreaEffectObject.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/StatusEffectKinds.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

const char* LookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::BloodRapier: return "Stages/AreaEffects/BloodRapier/Zodovevo_attack";
        case AreaEffectType::BloodRapier_Album_Cobalt:
            return "Stages/AreaEffects/BloodRapier/ZodovevoAttackAlbumCobalt";
        case AreaEffectType::BloodRapier_Cindergrave_Razu:
            return "Stages/AreaEffects/BloodRapier/Zodovevo_CindergraveRazu_attack_N_0";
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 블러드레이피어가 아닙니다.", type));
    }
}

}  // namespace

// The transcendent rapier's TypeFor builds on this mapping, so a kit added here is accepted there
// too and gets the plain transcendent look unless it has a case of its own.
AreaEffectType BloodRapierAreaEffectObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Zodovevo_Default:
        case DisguiseKitId::Zodovevo_Nurse: return AreaEffectType::BloodRapier;
        case DisguiseKitId::Zodovevo_Album_Cobalt: return AreaEffectType::BloodRapier_Album_Cobalt;
        case DisguiseKitId::Zodovevo_Cindergrave_Razu: return AreaEffectType::BloodRapier_Cindergrave_Razu;
        default:
            throw ArgumentOutOfRangeException(Format(
                "블러드 레이피어를 사용하는 플레이어 캐릭터의 변장 키트는 조도베보여야 합니다. 현재 변장 키트: [{0}]",
                kit));
    }
}

// Must have run before Initialize, which uses the clip handler directly. The look stays inactive
// until a thrust begins.
void BloodRapierAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const char* lookPath = LookOf(areaEffectType);
    auto& look = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(lookPath);
    look.AllocateSharedResources(lookPath);
    look.GetNode().SetParent(&GetNode(), Keep::Local);
    look.GetNode().SetLocalPosition({});
    look.GetNode().SetLocalScale(1);
    look.InitializeOnly();
    look.GetNode().SetActive(false);
    _spriteAnimationHandler = &look;
    _isHeldByOwner = true;
}

void BloodRapierAreaEffectObject::Initialize(Character& owner, Stage& stage, const BloodRapierThrust& thrust) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    // Kept because the clip's callback brings no stage, and SecondHit needs one.
    _stage = &stage;
    _use = thrust;
    _createdAt = GameTime::Now();
    // An AreaRatio of 2 turns the 4.5 by 0.5 strip into 9 by 1.
    _attackSize = {BASE_ATTACK_SIZE.X * thrust.AreaRatio, BASE_ATTACK_SIZE.Y * thrust.AreaRatio};
    _hittedCharactersPerFrame.clear();
    _weekHittedCharacters.clear();

    GetNode().SetParent(&owner.GetNode(), Keep::Local);
    // Relative to the hero, so the parent has to be set first. At ratio 1 and direction {1, 0}
    // this is {2.7, 0.5}. Direction is used as a plain multiplier here and for the strip, so it
    // must have length 1 for these distances to hold.
    GetNode().SetLocalPosition(thrust.Direction * 0.6f * _attackSize.X + Vec2{0, 0.5f});
    GetNode().SetLocalScale(thrust.AreaRatio);
    GetNode().SetLocalRotation(thrust.Direction.Angle());

    _spriteAnimationHandler->GetNode().SetActive(true);
    _lifeTime = _spriteAnimationHandler->AnimationDuration();
    // The strike belongs to this use: a thrust put back before its hit frame never strikes.
    _spriteAnimationHandler->InitializeAndPlay([this] { SecondHit(); });
    _isHeldByOwner = true;
}

bool BloodRapierAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _lifeTime;
}

void BloodRapierAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (!_isHeldByOwner)
        return;
    Character* owner = _owner.Get();
    if (!owner)
        return;
    // Centred half a length ahead, so the strip begins at the hero's centre and ends a full length
    // away. It is rebuilt on each update and follows the hero.
    const SquareTargetArea strip(owner->CenterPos() + _use.Direction * (_attackSize.X / 2), _attackSize,
                                 _use.Direction.Angle());
    // Two sets are needed: the exclusion set remembers everyone grazed during this thrust, while
    // the collector holds just this update's new hits, so each of them starts bleeding once. For
    // Direction knockback the pivot field carries a direction, not a point.
    CombatSystem::HitOnTargetArea(stage, strip, *owner,
                                  {.Damage = _use.WeekDamage,
                                   .KnockBack = CombatSystem::KnockBackType::Direction,
                                   .KnockBackPivot = _use.Direction,
                                   .KnockBackPower = _use.WeekKnockbackPower,
                                   .HittedCharacterCollector = &_hittedCharactersPerFrame,
                                   .ExceptedCharacters = &_weekHittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    for (Character* character : _hittedCharactersPerFrame) {
        _weekHittedCharacters.insert(character);
        if (_use.BleedingDuration > 0)
            Bleed(stage, *character);
    }
    _hittedCharactersPerFrame.clear();
    SpriteRenderer& renderer = _spriteAnimationHandler->GetSpriteRenderer();
    // A lower Y gives a higher order: Y = 1.5 gives -160 and Y = -2 gives 190. Once the thrust is
    // let go this line is no longer reached, and the order stays as it was.
    renderer.SetSorting(renderer.Layer, static_cast<int>(std::trunc(-100 * Position().Y - 10)));
}

void BloodRapierAreaEffectObject::SecondHit() {
    Character* owner = _owner.Get();
    // Does nothing if the hero is gone, the effect is back in the pool, or the strike has already
    // happened.
    if (!owner || !_stage || !_isHeldByOwner)
        return;
    Stage& stage = *_stage;
    _umbrellaHittedCharacters.clear();
    const CircularSectorTargetArea halfCircle(owner->CenterPos(), _use.Direction, _use.Radius, 180);
    // No exclusion set is passed, so characters already grazed by the strip take the main damage
    // as well.
    CombatSystem::HitOnTargetArea(stage, halfCircle, *owner,
                                  {.Damage = _use.MainDamage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.MainKnockbackPower,
                                   .HittedCharacterCollector = &_umbrellaHittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // The share grows with each enemy struck up to a cap: at 0.01 per enemy and a cap of 0.03, two
    // enemies give 0.02 of max HP and five give 0.03.
    const float drain = std::min(_use.RecoveryRatePerEnemy * static_cast<float>(_umbrellaHittedCharacters.size()),
                                 _use.MaxRecoveryRate);
    owner->DrainHP(stage, drain * owner->MaxHP());
    if (_use.BleedingDuration > 0)
        for (Character* character : _umbrellaHittedCharacters)
            if (!_weekHittedCharacters.contains(character))
                Bleed(stage, *character);
    // Let go: it finishes its clip where it struck.
    GetNode().SetParent(owner->GetNode().Parent(), Keep::World);
    _isHeldByOwner = false;
}

void BloodRapierAreaEffectObject::Bleed(Stage& stage, Character& character) const {
    ApplyBloodRapierBleeding(stage, character, _use.BleedingDamage, _use.BleedingDuration, _use.IsBleedingStackable,
                             _use.HealingTomatoAreaHealingAmountPercent);
}

// Both rapiers use the same key, so their bleeding meets in one status entry instead of running
// side by side. The duration check matters for the transcendent rapier, which calls this for
// everyone it strikes.
void ApplyBloodRapierBleeding(Stage& stage, Character& character, float bleedingDamage, float bleedingDuration,
                              bool isBleedingStackable, float healingTomatoAreaHealingAmountPercent) {
    if (bleedingDuration <= 0)
        return;
    const float now = GameTime::Now();
    const std::string key = BleedingStatusEffect::BleedingStackStatusKey;
    StatusEffectSet& effects = character.StatusEffects();
    if (isBleedingStackable)
        effects.AddOrStackStatusEffect(stage, character, StatusEffectType::Bleeding, key, bleedingDuration, now,
                                       bleedingDamage, healingTomatoAreaHealingAmountPercent);
    else
        effects.AddOrUpdateStatusEffect(stage, character, StatusEffectType::Bleeding, key, bleedingDuration, now,
                                        bleedingDamage, healingTomatoAreaHealingAmountPercent);
}

void BloodRapierAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // Resetting the clip drops a strike still pending; clearing _owner and _stage below makes
    // SecondHit return early as well.
    _spriteAnimationHandler->InitializeOnly();
    _spriteAnimationHandler->GetNode().SetActive(false);
    _weekHittedCharacters.clear();
    _umbrellaHittedCharacters.clear();
    _hittedCharactersPerFrame.clear();
    _owner = nullptr;
    _stage = nullptr;
}

// Takes a PlayerCharacter because the look depends on the disguise kit; Initialize itself works
// with any Character.
BloodRapierAreaEffectObject& CreateBloodRapierAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                               const BloodRapierThrust& thrust) {
    auto& rapier =
        TakeAreaEffect<BloodRapierAreaEffectObject>(stage, BloodRapierAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    rapier.Initialize(owner, stage, thrust);
    stage.AddAreaEffect(rapier);
    return rapier;
}

}  // namespace Vexel
