/*
 * Keeps a spinning blade circling its hero, striking enemies and sweeping away enemy projectiles.
 * AllocateSharedResources builds both looks once, and Initialize then shows one of them and puts
 * the blade at its start angle. Each UpdateLogic first moves and scales the blade from the owner's
 * current stats, then strikes in a circle around the new position. When the owner is gone the
 * blade neither moves nor strikes.
 */
#include "client/stage/area_effects/hero/HeroOrbiters.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// Must run before Initialize, which uses both image pointers without checking them. Both looks
// start hidden.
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

void SpinBladeObject::Initialize(PlayerCharacter& owner, const SpinBladeSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    _hittedCharactersInAttackPeriod.clear();
    _projectilesToRemove.clear();
    _currentAngleDegree = setup.StartAngleDegree;
    _lastClearedHittedCharactersAt = 0;
    // Both looks are switched each time, because a pooled blade may have served the other variant
    // before.
    _transcendSkillImage->GetNode().SetActive(setup.IsTranscendent);
    _normalSkillImage->GetNode().SetActive(!setup.IsTranscendent);
    (setup.IsTranscendent ? _transcendSkillImage : _normalSkillImage)->SetAnimation(0, "skill", true);
    // A deltaTime of 0 places the blade at its start angle without turning it, so it is in
    // position before its first update.
    PlaceAndScale(0);
}

// Follows the owner's range stat: a default radius of 2 and a ratio of 1.5 give 3. Without an
// owner the radius is 0.
float SpinBladeObject::HitRadius() const {
    const PlayerCharacter* owner = _owner.Get();
    return owner ? owner->HeroStats().AttackRangeDistanceRatio.Value() * _use.DefaultAttackRadius : 0;
}

void SpinBladeObject::PlaceAndScale(float deltaTime) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    PlayerCharacterStatCalculators& stats = owner->HeroStats();
    _currentAngleDegree += stats.ProjectileMoveSpeedIncreaseRate.Value() * _use.DefaultAngleSpeedDegree * deltaTime;
    // Turning 18 degrees from 350 gives 368, which becomes 8. One subtraction is enough as long as
    // an update turns less than a full circle.
    if (_currentAngleDegree > 360)
        _currentAngleDegree -= 360;
    // The same ratio widens the orbit, the look and the hit circle, so what is drawn keeps its
    // proportion to what is struck.
    const float ratio = stats.AttackRangeDistanceRatio.Value();
    GetNode().SetPosition(owner->Pos() + Vec2::FromAngle(_currentAngleDegree) * (ORBIT_RADIUS * ratio));
    GetNode().SetLocalScale(LOOK_PER_RADIUS * ratio * _use.DefaultAttackRadius);
}

void SpinBladeObject::UpdateLogic(Stage& stage, float deltaTime) {
    // Moving comes first, as the hit circle below is taken from the node's position.
    PlaceAndScale(deltaTime);
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    PlayerCharacterStatCalculators& stats = owner->HeroStats();
    const CircularTargetArea circle(GetNode().Position(), HitRadius());
    const float now = GameTime::Now();
    // The period is shared by all enemies and restarts from the time of clearing, so a late update
    // shifts the following periods instead of catching up.
    if (now >= _lastClearedHittedCharactersAt + _use.AttackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    // Damage and knock-back are computed anew on each update, so stat changes act on a blade
    // already in orbit. The pivot is the hero, so enemies are pushed away from the hero and not
    // from the blade.
    CombatSystem::HitOnTargetArea(
        stage, circle, *owner,
        {.Damage = CombatSystem::CalculateSkillAttackDamage(stats, _use.DamageRate),
         .KnockBack = CombatSystem::KnockBackType::Pivot,
         .KnockBackPivot = owner->Pos(),
         .KnockBackPower = CombatSystem::CalculateSkillAttackKnockBackPower(stats, _use.DefaultKnockBackPower),
         .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
         .ExceptedCharacters = &_hittedCharactersInAttackPeriod,
         .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // Runs on every update, independent of the attack period; the member vector is passed only to
    // reuse its storage.
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()), circle, _projectilesToRemove);
}

SpinBladeObject& CreateSpinBladeObject(Stage& stage, PlayerCharacter& owner, const SpinBladeSetup& setup) {
    auto& blade = TakeAreaEffect<SpinBladeObject>(stage, AreaEffectType::SpinBlade);
    blade.Initialize(owner, setup);
    stage.AddAreaEffect(blade);
    return blade;
}

}  // namespace Vexel
