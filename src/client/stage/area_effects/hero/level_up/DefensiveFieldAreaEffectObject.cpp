/*
 * Keeps a striking circle centred on its hero. Each update moves the node to the owner, renews the
 * attack period when it is due, strikes through CombatSystem with figures read from the stats at
 * that moment, and scales the look to the radius used. The set of characters already hit carries
 * over between updates and limits each of them to one hit a period.
 */
#include "client/stage/area_effects/hero/level_up/DefensiveFieldAreaEffectObject.h"

#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void DefensiveFieldAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::DefensiveField);
    _normalSkillSkeletonAnimation = &AddLook(GetNode(), NORMAL_SKILL_PATH).GetComponent<Engine::Rig>();
    _transcendSkillAnimation = &AddHiddenClip(GetNode(), TRANSCEND_SKILL_PATH);
    _isAlive = false;
}

void DefensiveFieldAreaEffectObject::Initialize(PlayerCharacter& owner, const DefensiveFieldSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    _isAlive = true;
    GetNode().SetPosition(owner.Pos());
    _transcendSkillAnimation->GetNode().SetActive(setup.IsTranscend);
    _normalSkillSkeletonAnimation->GetNode().SetActive(!setup.IsTranscend);
    if (setup.IsTranscend)
        _transcendSkillAnimation->InitializeAndPlay();
    else
        _normalSkillSkeletonAnimation->SetAnimation(0, "animation", true);
    // A new field starts a new attack period: what an earlier use hit, and when, must not hold back its first hits.
    _hittedCharacters.clear();
    // With zero here the first update finds the period due and opens a new one.
    _attackClearTickAt = 0;
}

void DefensiveFieldAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    PlayerCharacter* owner = _owner.Get();
    // Without its hero the field stays where it is and strikes nobody, but it still counts as
    // alive until Dead is called.
    if (!owner)
        return;
    GetNode().SetPosition(owner->Pos());
    PlayerCharacterStatCalculators& stats = owner->HeroStats();
    const float now = GameTime::Now();
    if (now >= _attackClearTickAt) {
        _hittedCharacters.clear();
        // A default of 2 and a stat of 1.5 give 3 periods a second, so about 0.33 seconds each.
        // The stat is read only here, so a change counts from the next period on; the product must
        // be above zero for the period to be finite.
        _attackClearTickAt = now + 1 / (_use.DefaultAttackSpeed * stats.SkillAttackSpeed.Value());
    }
    const float radius = stats.AttackRangeDistanceRatio.Value() * _use.DefaultAttackRadius;
    // The same set collects those hit and excludes them, so an enemy that walks in halfway through
    // a period is hit at once and then spared until the set is cleared.
    CombatSystem::HitOnTargetArea(
        stage, CircularTargetArea(GetNode().Position(), radius), *owner,
        {.Damage = CombatSystem::CalculateSkillAttackDamage(stats, _use.DamageRate),
         .KnockBack = CombatSystem::KnockBackType::Pivot,
         .KnockBackPivot = owner->Pos(),
         .KnockBackPower = CombatSystem::CalculateSkillAttackKnockBackPower(stats, _use.DefaultKnockBackPower),
         .HittedCharacterCollector = &_hittedCharacters,
         .ExceptedCharacters = &_hittedCharacters,
         .HitSoundPrefabPath = _use.SoundPrefabPath});
    SetResourceScale(radius);
}

// Each look has its own factor from radius to scale: a radius of 4 gives 4 * 0.75 = 3 for the
// normal one and 4 * 0.57 = 2.28 for the transcendent one.
void DefensiveFieldAreaEffectObject::SetResourceScale(float radius) {
    if (_use.IsTranscend)
        _transcendSkillAnimation->GetNode().SetLocalScale(radius * TRANSCEND_LOOK_SCALE);
    else
        _normalSkillSkeletonAnimation->GetNode().SetLocalScale(radius * NORMAL_LOOK_SCALE);
}

void DefensiveFieldAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _normalSkillSkeletonAnimation->ClearTracks();
    _normalSkillSkeletonAnimation->GetNode().SetActive(false);
    _transcendSkillAnimation->GetNode().SetActive(false);
    _owner = nullptr;
    _isAlive = false;
}

DefensiveFieldAreaEffectObject& CreateDefensiveFieldAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                     const DefensiveFieldSetup& setup) {
    auto& field = TakeAreaEffect<DefensiveFieldAreaEffectObject>(stage, AreaEffectType::DefensiveField);
    field.Initialize(owner, setup);
    stage.AddAreaEffect(field);
    return field;
}

}  // namespace Vexel
