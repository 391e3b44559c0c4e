/*
 * Runs one large rapier thrust that stays where it was placed. Initialize turns the clip's hit
 * time into a clock time, and UpdateLogic compares against it, so the strike needs no callback
 * from the clip. The strike spawns the blood trails, which this object then updates and hands back
 * to the resource pool in PuttingBackToPool. Life ends through a flag that UpdateLogic clears in
 * the same step that pays the drain, so the effect still counts as alive until then.
 */
#include "client/stage/area_effects/hero/attacks/BloodRapierTranscendentObject.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

const char* LookOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::BloodRapierTranscendent: return "Stages/AreaEffects/BloodRapier/Zodovevo_attack_S";
        case AreaEffectType::BloodRapierTranscendent_Album_Cobalt:
            return "Stages/AreaEffects/BloodRapier/ZodovevoAttackSAlbumCobalt";
        case AreaEffectType::BloodRapierTranscendent_Cindergrave_Razu:
            return "Stages/AreaEffects/BloodRapier/Zodovevo_CindergraveRazu_attack_S_0";
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 블러드레이피어가 아닙니다.", type));
    }
}

}  // namespace

// A kit that is not Zodovevo's already throws inside the plain rapier's TypeFor. That function
// returns three types, so the default here stands for the plain BloodRapier look.
AreaEffectType BloodRapierTranscendentObject::TypeFor(DisguiseKitId kit) {
    // The same kits as the plain thrust, one member on.
    switch (BloodRapierAreaEffectObject::TypeFor(kit)) {
        case AreaEffectType::BloodRapier_Album_Cobalt: return AreaEffectType::BloodRapierTranscendent_Album_Cobalt;
        case AreaEffectType::BloodRapier_Cindergrave_Razu:
            return AreaEffectType::BloodRapierTranscendent_Cindergrave_Razu;
        default: return AreaEffectType::BloodRapierTranscendent;
    }
}

void BloodRapierTranscendentObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    _spriteAnimationHandler = &MakeClipBody(GetNode(), LookOf(areaEffectType));
    _spriteAnimationHandler->GetNode().SetLocalScale(1);
    _spriteAnimationHandler->GetNode().SetActive(false);
    // Stored rather than looked up again, because a trail must go back to the pool under the same
    // path it was taken from.
    _bloodTrailPrefabPath =
        Stage::IsCurrentPlayerEffectWeak() ? BloodTrail::PREFAB_WEAK_EFFECT_PATH : BloodTrail::TEMPLATE_PATH;
}

void BloodRapierTranscendentObject::Initialize(Character& owner, const BloodRapierBlade& blade) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    GetNode().SetLocalScale(SCALE);
    _owner = owner;
    _use = blade;
    _createdAt = now;
    // Starts one Direction beyond the given position and does not follow the hero afterwards.
    // Direction should have length 1, since the strip's reach is scaled by it too.
    _position = blade.Position + blade.Direction;
    GetNode().SetPosition(_position);
    _lifeTime = _spriteAnimationHandler->AnimationDuration();
    _hittedCharacters.clear();
    _bloodTrails.clear();
    // Only the clip is turned; the struck rectangle takes its own angle from Direction in
    // UpdateLogic.
    _spriteAnimationHandler->GetNode().SetLocalRotation(blade.Direction.Angle());
    _spriteAnimationHandler->GetNode().SetActive(true);
    _hitTimeOnAnimation = _spriteAnimationHandler->HitTimeOnAnimation();
    _hitAt = now + _hitTimeOnAnimation;
    _spriteAnimationHandler->InitializeAndPlay();
    _isAlive = true;
}

void BloodRapierTranscendentObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    Character* owner = _owner.Get();
    // A frame that lands after the hit time still strikes, however late. Without the hero there is
    // no strike at all.
    if (now >= _hitAt && owner) {
        // Disarmed at once, so the thrust strikes a single time.
        _hitAt = std::numeric_limits<float>::max();
        // Begins at _position and runs 9 forward: a blade at {0, 0} facing {1, 0} covers X from 1
        // to 10 and Y from -1.8 to 1.8.
        const SquareTargetArea strip(_position + _use.Direction * (SIZE.X / 2), SIZE, _use.Direction.Angle());
        CombatSystem::HitOnTargetArea(stage, strip, *owner,
                                      {.Damage = _use.Damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = _position,
                                       .KnockBackPower = _use.KnockBackPower,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters,
                                       .HitSoundPrefabPath = _use.HitSoundPrefabPath});
        Random& random = stage.GetRandom();
        for (Character* character : _hittedCharacters) {
            ApplyBloodRapierBleeding(stage, *character, _use.BleedingDamage, _use.BleedingDuration,
                                     _use.IsBleedingStackable, _use.HealingTomatoAreaHealingAmountPercent);
            auto& trail = ResourcePool::Instance().InstantiateFromResource<BloodTrail>(_bloodTrailPrefabPath);
            trail.GetNode().SetActive(true);
            // The midpoint between hero and victim, shifted by up to 5 units in a random
            // direction, so that trails from neighbouring victims take different curves.
            const Vec2 bend = (owner->CenterPos() + character->Pos()) / 2 + random.InsideUnitCircle() * 5;
            // Passes what is left of the clip after the hit: a clip of 0.8 with its hit at 0.3
            // gives 0.5.
            trail.Initialize(*owner, character->Pos(), bend, _lifeTime - _hitTimeOnAnimation);
            _bloodTrails.push_back(&trail);
        }
    }
    // A clip of 0.8 ends the effect at 1.3. The flag is cleared first, so the drain is paid once,
    // and the effect ends even if the hero is gone.
    if (_isAlive && now >= _createdAt + _lifeTime + TrailFollowDuration) {
        _isAlive = false;
        if (owner)
            owner->DrainHP(stage, _use.HpDrainRate * owner->MaxHP());
    }
    // Runs after the strike, so new trails take their first step in the same update.
    for (BloodTrail* trail : _bloodTrails)
        trail->UpdateLogic(deltaTime);
}

void BloodRapierTranscendentObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    // The trails are separate pool instances held by raw pointer, so they must be returned before
    // the list is cleared.
    for (BloodTrail* trail : _bloodTrails)
        ResourcePool::Instance().PutBackInstance(_bloodTrailPrefabPath, *trail);
    _bloodTrails.clear();
    _spriteAnimationHandler->InitializeOnly();
    _spriteAnimationHandler->GetNode().SetActive(false);
    _owner = nullptr;
}

BloodRapierTranscendentObject& CreateBloodRapierTranscendentAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                             const BloodRapierBlade& blade) {
    auto& thrust = TakeAreaEffect<BloodRapierTranscendentObject>(
        stage, BloodRapierTranscendentObject::TypeFor(owner.DisguiseKitId()));
    // Has to come before AddAreaEffect: a new instance reports itself as not alive until
    // Initialize sets the flag.
    thrust.Initialize(owner, blade);
    stage.AddAreaEffect(thrust);
    return thrust;
}

}  // namespace Vexel
