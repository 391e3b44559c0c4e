/*
 * Runs three hero-bound effects that start alike: a Create function takes an object from the pool,
 * Initialize resets it for this use, and only then does the stage get it. The two orbiting ones
 * advance an angle, place themselves around the hero and hit what their circle overlaps; one set
 * both records the enemies hit and tells the next hit whom to skip, until the attack period
 * empties it. The aura instead hangs from the hero's node and strikes on a timer. They reach the
 * hero through a handle that is checked before use, and stand idle while it is empty.
 */
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"

#include "client/foundation/Log.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

// Builds both looks once, hidden, under one body; Initialize later turns on the one that fits the
// use. It has to run before Initialize, which follows both rig pointers without a check.
void SpinBladeObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::SpinBlade);
    Node& body = AddLook(GetNode(), BODY_PATH);
    Node& normal = AddLook(body, NORMAL_SKELETON_PATH);
    normal.SetName("normalSkillImage");
    normal.SetActive(false);
    _normalSkillImage = &normal.GetComponent<Engine::Rig>();
    Node& transcendent = AddLook(body, TRANSCENDENT_PATH);
    transcendent.SetActive(false);
    _transcendSkillImage = &transcendent.GetComponent<Engine::Rig>();
}

// Resets what an earlier use left behind, since the object is pooled and has no PuttingBackToPool
// of its own. Both looks are switched explicitly, because the earlier use may have shown the other
// one.
void SpinBladeObject::Initialize(PlayerCharacter& owner, const SpinBladeSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    _hittedCharactersInAttackPeriod.clear();
    _projectilesToRemove.clear();
    _currentAngleDegree = setup.StartAngleDegree;
    // Zero lets the first update open a new period as soon as game time has reached one
    // AttackPeriod.
    _lastClearedHittedCharactersAt = 0;
    _transcendSkillImage->GetNode().SetActive(setup.IsTranscendent);
    _normalSkillImage->GetNode().SetActive(!setup.IsTranscendent);
    (setup.IsTranscendent ? _transcendSkillImage : _normalSkillImage)->SetAnimation(0, "skill", true);
    // A step of zero time puts the blade at its start angle and size before the stage gets it.
    PlaceAndScale(0);
}

float SpinBladeObject::HitRadius() const {
    const PlayerCharacter* owner = _owner.Get();
    return owner ? owner->HeroStats().AttackRangeDistanceRatio.Value() * _use.DefaultAttackRadius : 0;
}

// Speed, orbit and size are worked out again on every call, so a changed stat or a call to one of
// the setters shows at the next update. With a ratio of 1.5 and a default radius of 2 the blade
// circles at 4.3 * 1.5 = 6.45 and is drawn at a scale of 1.4 * 1.5 * 2 = 4.2.
void SpinBladeObject::PlaceAndScale(float deltaTime) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    PlayerCharacterStatCalculators& stats = owner->HeroStats();
    _currentAngleDegree += stats.ProjectileMoveSpeedIncreaseRate.Value() * _use.DefaultAngleSpeedDegree * deltaTime;
    // Keeps the angle small as the blade goes round: 350 plus a step of 20 gives 370, which
    // becomes 10.
    if (_currentAngleDegree > 360)
        _currentAngleDegree -= 360;
    const float ratio = stats.AttackRangeDistanceRatio.Value();
    GetNode().SetPosition(owner->Pos() + Vec2::FromAngle(_currentAngleDegree) * (ORBIT_RADIUS * ratio));
    GetNode().SetLocalScale(LOOK_PER_RADIUS * ratio * _use.DefaultAttackRadius);
}

void SpinBladeObject::UpdateLogic(Stage& stage, float deltaTime) {
    PlaceAndScale(deltaTime);
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    PlayerCharacterStatCalculators& stats = owner->HeroStats();
    // Built after the move, so that the hits and the projectile sweep both use this update's
    // position.
    const CircularTargetArea circle(GetNode().Position(), HitRadius());
    const float now = GameTime::Now();
    // The period is common to all enemies and not counted from each one's own hit. With a period
    // of 0.5 and a clearing at 10.0, an enemy first touched at 10.4 can be hit again from 10.5.
    if (now >= _lastClearedHittedCharactersAt + _use.AttackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    // The pivot is the hero and not the blade, so the push is measured from the middle of the
    // orbit.
    CombatSystem::HitOnTargetArea(
        stage, circle, *owner,
        {.Damage = CombatSystem::CalculateSkillAttackDamage(stats, _use.DamageRate),
         .KnockBack = CombatSystem::KnockBackType::Pivot,
         .KnockBackPivot = owner->Pos(),
         .KnockBackPower = CombatSystem::CalculateSkillAttackKnockBackPower(stats, _use.DefaultKnockBackPower),
         .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
         .ExceptedCharacters = &_hittedCharactersInAttackPeriod,
         .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // Not tied to the attack period: projectiles are swept at every update.
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()), circle, _projectilesToRemove);
}

void SphereOfConquestAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::SphereOfConquest);
    _bodyImage = &AddLook(GetNode(), BODY_PREFAB_PATH);
}

// The scale is set here once from AttackRadius and left alone by later updates: unlike the blade,
// the sphere does not follow the hero's range ratio.
void SphereOfConquestAreaEffectObject::Initialize(PlayerCharacter& owner, const SphereOfConquestSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    _hittedCharactersInAttackPeriod.clear();
    _lastClearedHittedCharactersAt = 0;
    _currentAngleDegree = setup.StartingAngleDegree;
    GetNode().SetLocalScale(setup.AttackRadius);
    PlaceOrbit(0);
    _isAlive = true;
}

// The body is turned about a quarter circle from the orbit angle, towards the direction of travel.
// At 30 degrees it gets 30 + 90 - 7 = 113 for a positive speed and 30 - 90 - 7 = -67 for a
// negative one.
void SphereOfConquestAreaEffectObject::PlaceOrbit(float deltaTime) {
    const PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    _currentAngleDegree += _use.AngleSpeed * deltaTime;
    if (_currentAngleDegree > 360)
        _currentAngleDegree -= 360;
    GetNode().SetPosition(owner->Pos() +
                          Vec2::FromAngle(_currentAngleDegree) * (_use.OrbitRadius * BODY_PREFAB_SCALE_PER_RADIUS));
    // Facing along its path.
    _bodyImage->SetLocalRotation(_use.AngleSpeed >= 0 ? _currentAngleDegree + 90 - 7 : _currentAngleDegree - 90 - 7);
}

// Looks up the rate for the hero's present BloodRapier level on each call, so a level gained while
// the sphere circles counts at the next update. The level comes out as 0 when the hero is gone or
// has no skills.
float SphereOfConquestAreaEffectObject::Damage() const {
    PlayerCharacter* owner = _owner.Get();
    int level = owner && owner->Skills() ? owner->Skills()->GetSkillLevel(Shared::SkillId::BloodRapier) : 0;
    // Logs and goes on with level 1, so that the lookup below is not made with a level under 1.
    if (level < 1) {
        Log::I().Error("조도베보 기본 스킬 레벨이 0입니다. 해당 AreaEffect는 조도베보만 사용 가능합니다.");
        level = 1;
    }
    const float rate =
        Shared::StaticDataRepository::Instance().Skills().Get({Shared::SkillId::BloodRapier, level}).Parameter1;
    return owner ? CombatSystem::CalculateCharacterBasicAttackDamage(owner->HeroStats(), rate) * _use.DamageCoefficient
                 : 0;
}

void SphereOfConquestAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    PlaceOrbit(deltaTime);
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    const float now = GameTime::Now();
    if (now >= _lastClearedHittedCharactersAt + _use.AttackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _use.AttackRadius), *owner,
                                  {.Damage = Damage(),
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
                                   .ExceptedCharacters = &_hittedCharactersInAttackPeriod});
}

// DisappearSelf only lowers the flag; the owner handle and the record of hits are let go here. A
// pooled sphere reports itself dead until Initialize revives it.
void SphereOfConquestAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _hittedCharactersInAttackPeriod.clear();
    _isAlive = false;
}

void AuraOfConquestAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::AuraOfConquest);
    Node& body = AddLook(GetNode(), BODY_PREFAB_PATH);
    body.SetActive(false);
    _skeletonAnimation = &body.GetComponent<Engine::Rig>();
    _isAlive = false;
}

void AuraOfConquestAreaEffectObject::Initialize(PlayerCharacter& owner, float additionalDamagePerMaxHp, float hitPeriod,
                                                float knockbackPower, float radius) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _additionalDamagePerMaxHp = additionalDamagePerMaxHp;
    _hitPeriod = hitPeriod;
    _knockbackPower = knockbackPower;
    _radius = radius;
    _isAlive = true;
    // Due at once, so the first update with the hero present already strikes.
    _nextHitAt = GameTime::Now();
    // Hanging from the hero's node at a local position of zero makes the aura follow by itself;
    // UpdateLogic does not place it.
    GetNode().SetParent(&owner.GetNode(), Keep::Local);
    GetNode().SetLocalPosition({});
    Node& body = _skeletonAnimation->GetNode();
    body.SetActive(true);
    _skeletonAnimation->SetAnimation(0, "animation", true);
    // A radius of 4 gives a scale of 1.
    body.SetLocalScale(PREFAB_SCALE_PER_RADIUS * radius);
}

void AuraOfConquestAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    PlayerCharacter* owner = _owner.Get();
    if (now < _nextHitAt || !owner)
        return;
    // Counted from the time of this strike and not from when it was due: with a period of 0.5, a
    // strike due at 10.0 but made at 10.02 puts the next at 10.52. A long frame therefore gives
    // one strike, not several.
    _nextHitAt = now + _hitPeriod;
    _targets.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(GetNode().Position(), _radius),
                                    _targets);
    for (Character* target : _targets) {
        // Points from the hero to the target, with a length equal to the power. A power of 0 skips
        // the normalising and passes no push.
        const Vec2 push = _knockbackPower != 0 ? (target->Pos() - owner->Pos()).Normalized() * _knockbackPower : Vec2{};
        // The amount depends on the target and not on the hero's attack: a share of 0.02 passes
        // 100 for 5000 maximum hit points. No record of enemies hit is needed, as the timer alone
        // spaces the strikes.
        target->Hitted(stage, owner, target->MaxHP() * _additionalDamagePerMaxHp, false, push, target->Pos(), "");
    }
}

// Takes the node off the hero again, so that a pooled aura is no longer carried along by the hero
// it last served. The target pointers are dropped as well, as they are only meant for the strike
// that gathered them.
void AuraOfConquestAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->GetNode().SetActive(false);
    GetNode().SetParent(nullptr, Keep::World);
    _owner = nullptr;
    _targets.clear();
    _isAlive = false;
}

// The returned reference lets the caller end the sphere through DisappearSelf. The object is
// pooled, so the reference should not be used after that.
SphereOfConquestAreaEffectObject& CreateSphereOfConquestAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                         const SphereOfConquestSetup& setup) {
    auto& sphere = TakeAreaEffect<SphereOfConquestAreaEffectObject>(stage, AreaEffectType::SphereOfConquest);
    sphere.Initialize(owner, setup);
    stage.AddAreaEffect(sphere);
    return sphere;
}

// The four numbers share one type and are passed on in the same order to Initialize, so a swap
// would compile unnoticed.
AuraOfConquestAreaEffectObject& CreateAuraOfConquestAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                     float additionalDamagePerMaxHp, float hitPeriod,
                                                                     float knockbackPower, float radius) {
    auto& aura = TakeAreaEffect<AuraOfConquestAreaEffectObject>(stage, AreaEffectType::AuraOfConquest);
    aura.Initialize(owner, additionalDamagePerMaxHp, hitPeriod, knockbackPower, radius);
    stage.AddAreaEffect(aura);
    return aura;
}

// A blade's IsAlive is always true, so it does not expire by itself. The reference is also the way
// to change its radius and angle speed while it circles.
SpinBladeObject& CreateSpinBladeObject(Stage& stage, PlayerCharacter& owner, const SpinBladeSetup& setup) {
    auto& blade = TakeAreaEffect<SpinBladeObject>(stage, AreaEffectType::SpinBlade);
    blade.Initialize(owner, setup);
    stage.AddAreaEffect(blade);
    return blade;
}

}  // namespace Vexel
