/*
 * Turns the hero's stats and tuning into up to three independent attack clocks, which Update
 * advances in turn. The basic attack picks a target, lays out sweep directions and hands damage,
 * size and knockback to area effect objects; ominous strikes belong to that same attack and have
 * no clock. The two tentacle clocks run whether or not a basic attack found a target. Reach and
 * damage come from two shared getters, so a change to either is felt by the sweeps and both kinds
 * of tentacle.
 */
#include "client/stage/skills/attacks/ZavodSweepSkill.h"

#include <algorithm>

#include "base/Math.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

using P = CustomParameterType;
using namespace CombatSystem;

ZavodSweepSkill::ZavodSweepSkill(const SkillInputs& inputs)
    : FasterAttackSkill(inputs, inputs.Row.Parameter2),
      _attackPowerRate(inputs.Row.Parameter1),
      _zavodSweepCount(ToInt(inputs.Row.Parameter3)),
      _knockBackPower(inputs.Row.Parameter4),
      _attackEffectiveRange(inputs.Row.Parameter5) {
    // These values are copied once, at construction, so a parameter that changes later doesn't
    // reach them. The stun duration is the exception: it is read anew for each basic attack.
    const CustomParameterManager& p = inputs.Parameters;
    _increaseZavodSweepAttackRangeRatio = p.GetParameterValue(P::ZavodSweepAttackRangeRatio);
    _increaseZavodSweepDamagePercent = p.GetParameterValue(P::IncreaseZavodSweepDamagePercent);
    _decreaseZavodSweepSizePercent = p.GetParameterValue(P::DecreaseZavodSweepSizePercent);
    _gradeEffectAttackDamagePercent = p.GetParameterValue(P::HpAbsolbingTenticle_DamagePercent);
    _gradeEffectAttackHPDrainPercent = p.GetParameterValue(P::HpAbsolbingTenticle_HPDrainAmountPercent);
    _gradeEffectAttackPeriod = p.GetParameterValue(P::HpAbsolbingTenticle_AttackPeriod);
    _spawnTentacleAmount = ToInt(p.GetParameterValue(P::SpawnTentacleAmount));
    _spawnTentacleDamagePercent = p.GetParameterValue(P::SpawnTentacleDamagePercent);
    _ominousAttackAmount = ToInt(p.GetParameterValue(P::ZavodOminousAttackAmount));
    _increaseOminousAttackRadiusRate = p.GetParameterValue(P::ZavodIncreaseIncreaseOminousAttackRadiusRate);
    _increaseOminousAttackDamageRate = p.GetParameterValue(P::ZavodIncreaseIncreaseOminousAttackDamageRate);
}

// The range ratio is a full multiplier, while the size decrease is a share taken off. A range of 4
// with ratio 1.5, decrease 0.2 and a stat ratio of 1 gives 4 * 1.5 * 0.8 = 4.8.
float ZavodSweepSkill::GetMaxAttackDistance(PlayerCharacter& /*owner*/) const {
    return _attackEffectiveRange * (_increaseZavodSweepAttackRangeRatio * (1 - _decreaseZavodSweepSizePercent)) *
           _characterStats.AttackRangeDistanceRatio.Value();
}

float ZavodSweepSkill::GetDefaultAttackDamage(PlayerCharacter& /*owner*/) const {
    return CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate) *
           (1 + _increaseZavodSweepDamagePercent);
}

// Scales the area so that its width equals the reach: a reach of 6 over a base width of 4 would
// give 1.5. The two sweep objects have base widths of their own, so the flag must match the object
// that gets the ratio.
float ZavodSweepSkill::GetDefaultAreaRatio(PlayerCharacter& owner, bool isTranscendent) const {
    const float width = isTranscendent ? ZavodSweepTranscandentObject::BaseAttackAreaWidth
                                       : ZavodSweepAreaEffectObject::BaseAttackAreaWidth;
    return GetMaxAttackDistance(owner) / width;
}

void ZavodSweepSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (owner.IsDead())
        return;
    UpdateBasicAttack(owner, stage, now);
    // A period or amount of zero means the hero doesn't have the effect. Without this test a zero
    // period would let the tentacle strike on every update.
    if (_gradeEffectAttackPeriod > 0)
        UpdateGradeEffectAttack(owner, stage, now);
    if (_spawnTentacleAmount > 0)
        UpdateSpawnTentacle(owner, stage, now);
}

// The clock moves only when an attack really happens. With no target in reach the method returns
// early, and the attack stays ready for the first update that finds one. At an attack speed of 2
// the wait is 0.5 seconds.
void ZavodSweepSkill::UpdateBasicAttack(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _lastAttackedAt + 1 / _characterStats.CharacterAttackSpeed.Value())
        return;
    // Targets are sought half a unit short of the full reach, so a sweep extends a little past the
    // point it is aimed at. Enemies come first; a breakable item is considered only when there is
    // none.
    const float reach = GetMaxAttackDistance(owner) - 0.5f;
    Vec2 targetPoint;
    if (Character* target = owner.FindBasicAttackTarget(stage, reach))
        targetPoint = target->Pos();
    else if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, reach))
        targetPoint = item->Position();
    else
        return;
    // Aimed from where the strips start, so that they pass through the target's feet, however tall the hero stands.
    const Vec2 v = targetPoint - owner.CenterPos();
    // A target on the hero's own centre gives no usable direction, so the sweep then points along
    // angle 0.
    const float theta = v.Magnitude() < 1e-15f ? 0 : v.Angle();
    const bool transcendent = IsTranscendent();
    const int n = _zavodSweepCount;
    const float step = transcendent ? 30.0f : 20.0f;
    // The first three sweeps form the front fan and later ones start from the opposite side. With
    // six normal sweeps and theta 0 the start is (5 % 3) * -10 = -20, which gives -20, 0 and 20 in
    // front and 160, 180 and 200 behind.
    const float frontStart = theta + static_cast<float>((n - 1) % 3) * -10.0f;
    const float backStart = frontStart + 180;
    _attackDirections.clear();
    for (int i = 0; i < n; ++i) {
        const float angle =
            i < 3 ? frontStart + step * static_cast<float>(i) : backStart + step * static_cast<float>(i % 3);
        _attackDirections.emplace_back(angle, Vec2::FromAngle(angle));
    }

    // Computed once, so all sweeps of this attack share the same numbers, and the ominous strikes
    // derive their damage from it: 100 with a rate of 0.5 becomes 100 * 1.7 * 1.5 = 255.
    const ZavodSweepHit hit{.Damage = GetDefaultAttackDamage(owner),
                            .AreaRatio = GetDefaultAreaRatio(owner, transcendent),
                            .KnockBackPower = CalculateCharacterAttackKnockBackPower(_characterStats, _knockBackPower),
                            .NormalMonsterStunDuration =
                                _customParameters.GetParameterValue(P::StunEnemyEvery10thZavodSweepAttack_StunDuration),
                            .HitSoundPrefabPath = StaticData().SkillHitSFXPath};
    if (transcendent) {
        // The rows give the transcendent level at least two sweeps; with fewer the body faces the first.
        const Vec2 imageDirection = _attackDirections[std::min<std::size_t>(1, _attackDirections.size() - 1)].second;
        CreateZavodSweepTranscendentObject(stage, owner.Alliance(), owner, imageDirection, hit, _attackDirections);
    } else {
        for (const auto& [angle, direction] : _attackDirections)
            CreateZavodSweepObject(stage, owner.Alliance(), owner, direction, hit);
    }
    PlaySkillSoundEffect(owner.Pos());
    if (_ominousAttackAmount > 0)
        CreateOminousAttacks(owner, stage,
                             hit.Damage * OMINOUS_ATTACK_DAMAGE_COEFFICIENT * (1 + _increaseOminousAttackDamageRate),
                             hit.KnockBackPower);
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    _lastAttackedAt = now;
}

// Strikes at a random living enemy in range, or at a random point when there is none, so the clock
// restarts either way.
void ZavodSweepSkill::UpdateGradeEffectAttack(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _gradeEffectAttackLastAttackedAt + _gradeEffectAttackPeriod)
        return;
    _gradeEffectAttackTargets.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                    CircularTargetArea(owner.CenterPos(), GRADE_EFFECT_ATTACK_RANGE),
                                    _gradeEffectAttackTargets);
    Random& random = stage.GetRandom();
    Vec2 position;
    if (_gradeEffectAttackTargets.empty()) {
        position = owner.CenterPos() + random.InsideUnitCircle() * GRADE_EFFECT_ATTACK_RANGE;
    } else {
        // The index is used directly, so the upper bound of Range has to be exclusive.
        const int index = random.Range(0, static_cast<int>(_gradeEffectAttackTargets.size()));
        position = _gradeEffectAttackTargets[static_cast<std::size_t>(index)]->CenterPos() + Vec2{0, -2};
    }
    // These are raw pointers in a reused buffer; emptying it here keeps none of them past this
    // call, by when a character may be gone.
    _gradeEffectAttackTargets.clear();
    CreateZavodSweepVerticalObject(stage, owner,
                                   {.AttackPosition = position,
                                    .Damage = _gradeEffectAttackDamagePercent * GetDefaultAttackDamage(owner),
                                    .AreaRatio = GetDefaultAreaRatio(owner, false),
                                    .KnockBackPower = _knockBackPower,
                                    .HpDrainPercent = _gradeEffectAttackHPDrainPercent,
                                    .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    PlaySkillSoundEffect(owner.Pos());
    _gradeEffectAttackLastAttackedAt = now;
}

// Spreads a burst over different enemies: the nearest one not yet struck is preferred, and once
// all in range have been struck the nearest living one is taken again. With A nearer than B the
// order is A, B, A.
void ZavodSweepSkill::UpdateSpawnTentacle(PlayerCharacter& owner, Stage& stage, float now) {
    if (now < _spawnTentacleAt)
        return;
    const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
    // The struck list outlives the call, as the tentacles of a burst come 0.2 seconds apart, so it
    // holds handles and compares what they resolve to now. An enemy may be listed twice, which
    // doesn't matter, since only membership is asked.
    const auto isStruck = [this](Character& character) {
        return std::any_of(_spawnTentacleHittedCharacters.begin(), _spawnTentacleHittedCharacters.end(),
                           [&character](const Handle<Character>& struck) { return struck.Get() == &character; });
    };
    Character* target = stage.FindClosestCharacter(enemies, owner.CenterPos(), SPAWN_TENTACLE_RANGE,
                                                   [&isStruck](Character& c) { return !c.IsDead() && !isStruck(c); });
    if (!target)
        target = stage.FindClosestCharacter(enemies, owner.CenterPos(), SPAWN_TENTACLE_RANGE,
                                            [](Character& c) { return !c.IsDead(); });
    Vec2 position;
    if (target) {
        _spawnTentacleHittedCharacters.emplace_back(*target);
        position = target->CenterPos() + Vec2{0, -2};
    } else {
        position = owner.CenterPos() + stage.GetRandom().InsideUnitCircle() * SPAWN_TENTACLE_RANGE;
    }
    CreateZavodSweepVerticalObject(stage, owner,
                                   {.AttackPosition = position,
                                    .Damage = _spawnTentacleDamagePercent * GetDefaultAttackDamage(owner),
                                    .AreaRatio = GetDefaultAreaRatio(owner, false)});
    // The end of a burst forgets the struck enemies, so the next burst may begin with the same
    // ones, and puts the long pause in place of the short interval.
    if (_spawnTentacleCurrentCount >= _spawnTentacleAmount) {
        _spawnTentacleCurrentCount = 0;
        _spawnTentacleHittedCharacters.clear();
        _spawnTentacleAt = now + SPAWN_TENTACLE_BURST_PAUSE;
    } else {
        ++_spawnTentacleCurrentCount;
        _spawnTentacleAt = now + SPAWN_TENTACLE_INTERVAL;
    }
}

// Draws enemies without replacement, so each is aimed at once at most, and strikes left over go to
// random points. Four strikes with two enemies in range give two on enemies and two at random.
void ZavodSweepSkill::CreateOminousAttacks(PlayerCharacter& owner, Stage& stage, float damage, float knockBackPower) {
    _detectedOminousAttackCharacters.clear();
    _ominousAttackTargetPositions.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                    CircularTargetArea(owner.CenterPos(), OMINOUS_ATTACK_DETECTION_RANGE),
                                    _detectedOminousAttackCharacters);
    Random& random = stage.GetRandom();
    for (int i = 0; i < _ominousAttackAmount; ++i) {
        if (_detectedOminousAttackCharacters.empty()) {
            _ominousAttackTargetPositions.push_back(owner.CenterPos() +
                                                    random.InsideUnitCircle() * OMINOUS_ATTACK_DETECTION_RANGE);
            continue;
        }
        const auto index =
            static_cast<std::ptrdiff_t>(random.Range(0, static_cast<int>(_detectedOminousAttackCharacters.size())));
        _ominousAttackTargetPositions.push_back(
            _detectedOminousAttackCharacters[static_cast<std::size_t>(index)]->CenterPos());
        // Removing the chosen enemy is what prevents a second draw of it; the next Range call uses
        // the shrunken size.
        _detectedOminousAttackCharacters.erase(_detectedOminousAttackCharacters.begin() + index);
    }
    _detectedOminousAttackCharacters.clear();
    const float radius = OMINOUS_ATTACK_RADIUS * (1 + _increaseOminousAttackRadiusRate);
    // Strikes are created only after all positions are settled, so the loop works on plain points
    // and needs no character pointer.
    for (Vec2 position : _ominousAttackTargetPositions)
        CreateZavodOminousAttackAreaEffectObject(stage, owner, position, radius, damage, knockBackPower);
}

}  // namespace Vexel
