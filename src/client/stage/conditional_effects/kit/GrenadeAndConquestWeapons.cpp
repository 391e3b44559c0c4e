// Gum's paralysis grenades, thrown in pairs at enemies or item boxes and splitting on impact, and Zodovevo's aura
// and orbiting spheres of conquest, which surround the hero for the whole stage.
#include <unordered_set>

#include "base/Math.h"
#include "client/foundation/Log.h"
#include "client/stage/area_effects/hero/kit/ParalysisGrenadeAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// (firePeriod)
class GumParalysisGrenade final : public ConditionalEffectBase {
public:
    static constexpr float DETECTION_RANGE = 10.5f;
    static constexpr float GRENADE_DAMAGE_COEFFICIENT = 0.95f;
    static constexpr float GRENADE_TRANSCENDENT_DAMAGE_COEFFICIENT = 0.95f;
    static constexpr float GRENADE_MOVE_SPEED = 11.9f;
    static constexpr float GRENADE_EXPLOSION_RADIUS = 1.7f;
    static constexpr int GRENADE_AMOUNT = 2;
    // Divided by the amount, this gives the gap between grenades: 0.5 / 2 = 0.25 seconds.
    static constexpr float GRENADE_TOTAL_FIRING_DURATION = 0.5f;
    static constexpr int GRENADE_SPLIT_AMOUNT = 3;
    static constexpr float GRENADE_SPLIT_DISTANCE = 4.3f;
    static constexpr float GRENADE_SPLIT_ANGLE = 130;
    static constexpr int TRANSCENDED_SKILL_LEVEL = 6;

    explicit GumParalysisGrenade(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("GumParalysisGrenade", arguments, 1);
        _firePeriod = arguments[0];
    }
    // A count of 0 with the time already due makes the first Update open a new pair at once.
    void Initialize(Stage&, PlayerCharacter&) override {
        _remainingGrenadeCount = 0;
        _fireAt = Engine::GameTime::Now();
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _fireAt)
            return;
        // A new pair forgets what the last one aimed at, so the same enemy or box can be chosen
        // again.
        if (_remainingGrenadeCount < 1) {
            _remainingGrenadeCount = GRENADE_AMOUNT;
            _aimedTargets.clear();
            _aimedItemBoxes.clear();
        }
        FireGrenade(stage, owner, GetGrenadeTargetPosition(stage, owner));
        // Counted down before the next time is set, so that the test below can tell whether this
        // was the last grenade of the pair.
        --_remainingGrenadeCount;
        // The gap follows the last grenade too, and the fire period is added to it. With a period
        // of 3 and a decrease of 0.5, grenades leave at 0 and 0.25, and the next pair starts at
        // 0.25 + 0.25 + 2.5 = 3 seconds.
        _fireAt = now + GRENADE_TOTAL_FIRING_DURATION / GRENADE_AMOUNT;
        if (_remainingGrenadeCount < 1)
            _fireAt += _firePeriod - owner.CustomParameters().GetParameterValue(GumParalysisGrenadeDecreaseFirePeriod);
    }
    void Destroy(Stage&, PlayerCharacter&) override {
        _remainingGrenadeCount = 0;
        _aimedTargets.clear();
        _aimedItemBoxes.clear();
    }

private:
    // Tries in order: the nearest enemy not yet aimed at, the nearest enemy of any kind, the
    // nearest box not yet aimed at, and a random spot. Two enemies in range get one grenade each,
    // while a single one gets both. The result is a fixed point, so a grenade does not follow its
    // target.
    Vec2 GetGrenadeTargetPosition(Stage& stage, PlayerCharacter& owner) {
        const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
        Character* target = stage.FindClosestCharacter(
            enemies, owner.CenterPos(), DETECTION_RANGE,
            [this](Character& character) { return IsHittable(character) && !_aimedTargets.contains(&character); });
        // Reached when every enemy in range has been aimed at, or when there is none; the second
        // search tells these cases apart.
        if (!target)
            target = stage.FindClosestCharacter(enemies, owner.CenterPos(), DETECTION_RANGE, IsHittable);
        if (target) {
            _aimedTargets.insert(target);
            return target->CenterPos();
        }
        // Boxes have no second search: with a single box in range and no enemy, the second grenade
        // of the pair goes to a random spot.
        if (IStageBreakableItem* box = GetClosestUnaimedItemBoxInRange(stage, owner)) {
            _aimedItemBoxes.insert(box);
            return box->Position();
        }
        return GetRandomPositionInRange(stage, owner.CenterPos());
    }
    IStageBreakableItem* GetClosestUnaimedItemBoxInRange(Stage& stage, PlayerCharacter& owner) {
        _itemBoxes.clear();
        stage.FindBreakableItemObjectsInAreaExceptFence(owner.CenterPos(), DETECTION_RANGE, _itemBoxes);
        IStageBreakableItem* closest = nullptr;
        float closestSqrDistance = 0;
        for (IStageBreakableItem* box : _itemBoxes) {
            if (_aimedItemBoxes.contains(box))
                continue;
            // Squared distances sort the boxes in the same order as real ones and spare the square
            // root.
            const float sqrDistance = SqrDistance(box->Position(), owner.CenterPos());
            // The first box that qualifies is taken without comparison, so the starting 0 is never
            // used as a distance. Of two boxes equally far away, the one found first stays.
            if (!closest || sqrDistance < closestSqrDistance) {
                closest = box;
                closestSqrDistance = sqrDistance;
            }
        }
        _itemBoxes.clear();
        return closest;
    }
    static Vec2 GetRandomPositionInRange(Stage& stage, Vec2 originPosition) {
        // Keeps the spot off the hero: with a range of 10.5 it lies between 3.15 and 10.5 units
        // away.
        const float reach = stage.GetRandom().Range(0.3f, 1.0f);
        const float angle = stage.GetRandom().Range(0.0f, 360.0f);
        return originPosition + Vec2::FromAngle(angle) * (DETECTION_RANGE * reach);
    }
    // The split grenades share the main damage: 90 becomes 30 for each of the three. They deal
    // nothing by maximum hit points, and their radius is 1.7 * 0.6 = 1.02. Damage and parameters
    // are read for each grenade, so the two of a pair can differ.
    void FireGrenade(Stage& stage, PlayerCharacter& owner, Vec2 targetPosition) {
        const float damage = GetGrenadeDamage(owner);
        CreateParalysisGrenadeAreaEffectObject(
            stage, owner,
            {.StartPosition = owner.CenterPos(),
             .EndPosition = targetPosition,
             .MoveSpeed = GRENADE_MOVE_SPEED,
             .ResourceScaleRate = 1,
             .ExplosiveDamage = damage,
             .ExplosiveDamagePerMaxHpRate =
                 owner.CustomParameters().GetParameterValue(GumParalysisGrenadeAdditionalDamagePerMaxHp),
             .ExplosiveAreaRadius = GRENADE_EXPLOSION_RADIUS,
             .SlowRate = 0,
             .SlowDuration = 0,
             .IsSplit = true,
             .SplitAmount = GRENADE_SPLIT_AMOUNT,
             .SplitDistance = GRENADE_SPLIT_DISTANCE,
             .SplitAngle = GRENADE_SPLIT_ANGLE,
             .SplitGrenadeDamage = damage / GRENADE_SPLIT_AMOUNT,
             .SplitGrenadeDamagePerMaxHpRate = 0,
             .SplitGrenadeExplosiveAreaRadius = GRENADE_EXPLOSION_RADIUS * 0.6f});
    }
    // The bubble gum's fifth parameter is the rate here, not its first.
    static float GetGrenadeDamage(PlayerCharacter& owner) {
        // A missing skill set or an unlearned skill gives 0. That is logged and raised to 1, so
        // the lookup below is never made with level 0.
        int level = owner.Skills() ? owner.Skills()->GetSkillLevel(Shared::SkillId::BubbleGum) : 0;
        if (level < 1) {
            Log::I().Error("껌의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 껌에게만 적용 가능합니다.");
            level = 1;
        }
        const float rate =
            Shared::StaticDataRepository::Instance().Skills().Get({Shared::SkillId::BubbleGum, level}).Parameter5;
        // Both coefficients are 0.95, so at present the level changes the damage only through the
        // rate.
        const float coefficient =
            level < TRANSCENDED_SKILL_LEVEL ? GRENADE_DAMAGE_COEFFICIENT : GRENADE_TRANSCENDENT_DAMAGE_COEFFICIENT;
        return coefficient * CombatSystem::CalculateCharacterBasicAttackDamage(owner.HeroStats(), rate);
    }

    float _firePeriod = 0;
    float _fireAt = 0;
    int _remainingGrenadeCount = 0;
    // Filled and emptied within one search; kept as a member to reuse its memory.
    std::vector<IStageBreakableItem*> _itemBoxes;
    // The pointers in these sets are only compared and never followed, so an entry may outlast its
    // enemy or box until the next pair clears it.
    std::unordered_set<const Character*> _aimedTargets;
    std::unordered_set<const IStageBreakableItem*> _aimedItemBoxes;
};

// (): an aura round the hero for the whole stage that hurts by a share of each enemy's maximum hit points.
class ZodovevoAuraOfConquest final : public ConditionalEffectBase {
public:
    // An enemy of 4000 maximum hit points loses 10 for each hit by this rate, and with a hit every
    // 0.33 seconds that is about 30 a second.
    static constexpr float DAMAGE_PER_MAX_HP_RATE = 0.0025f;
    static constexpr float AURA_HIT_PERIOD = 0.33f;
    static constexpr float AURA_KNOCK_BACK_POWER = 0;
    static constexpr float AURA_RADIUS = 5;

    explicit ZodovevoAuraOfConquest(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ZodovevoAuraOfConquest", arguments, 0);
    }
    // The aura is made once and then runs by itself; the effect needs no Update and keeps only a
    // handle, to end it later.
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        _auraOfConquestAreaEffectObject = CreateAuraOfConquestAreaEffectObject(
            stage, owner, DAMAGE_PER_MAX_HP_RATE, AURA_HIT_PERIOD, AURA_KNOCK_BACK_POWER, AURA_RADIUS);
    }
    void Destroy(Stage&, PlayerCharacter&) override {
        // The aura may be gone before the effect ends, in which case the handle gives null and
        // there is nothing to dismiss.
        if (AuraOfConquestAreaEffectObject* aura = _auraOfConquestAreaEffectObject.Get())
            aura->DisappearSelf();
        _auraOfConquestAreaEffectObject = nullptr;
    }

private:
    Handle<AuraOfConquestAreaEffectObject> _auraOfConquestAreaEffectObject;
};

// (int sphereOfConquestAmount): spheres evenly spread on an orbit round the hero for the whole stage.
class ZodovevoSphereOfConquest final : public ConditionalEffectBase {
public:
    static constexpr float SPHERE_DAMAGE_COEFFICIENT = 0.8f;
    static constexpr float SPHERE_HIT_PERIOD = 1;
    static constexpr float SPHERE_KNOCK_BACK_POWER = 0;
    static constexpr float SPHERE_ANGLE_SPEED = 200;
    // With a sphere radius of 1.15, the spheres sweep a ring from 3.95 to 6.25 units from the
    // centre of the orbit.
    static constexpr float SPHERE_ORBIT_RADIUS = 5.1f;
    static constexpr float SPHERE_RADIUS = 1.15f;

    explicit ZodovevoSphereOfConquest(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ZodovevoSphereOfConquest", arguments, 1);
        _sphereAmount = ToInt(arguments[0]);
    }
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        // Each sphere gets an equal part of the circle: four start at 0, 90, 180 and 270 degrees.
        // An amount of 0 skips the loop, so the division never meets a zero.
        for (int i = 0; i < _sphereAmount; ++i)
            _sphereOfConquestAreaEffectObjects.emplace_back(CreateSphereOfConquestAreaEffectObject(
                stage, owner,
                {.DamageCoefficient = SPHERE_DAMAGE_COEFFICIENT,
                 .KnockBackPower = SPHERE_KNOCK_BACK_POWER,
                 .AttackPeriod = SPHERE_HIT_PERIOD,
                 .OrbitRadius = SPHERE_ORBIT_RADIUS,
                 .AttackRadius = SPHERE_RADIUS,
                 .AngleSpeed = SPHERE_ANGLE_SPEED,
                 .StartingAngleDegree = 360.0f / static_cast<float>(_sphereAmount) * static_cast<float>(i)}));
    }
    // Dismisses the spheres that still exist and empties the list, so a second call finds nothing
    // to do.
    void Destroy(Stage&, PlayerCharacter&) override {
        for (const Handle<SphereOfConquestAreaEffectObject>& kept : _sphereOfConquestAreaEffectObjects)
            if (SphereOfConquestAreaEffectObject* sphere = kept.Get())
                sphere->DisappearSelf();
        _sphereOfConquestAreaEffectObjects.clear();
    }

private:
    int _sphereAmount = 0;
    std::vector<Handle<SphereOfConquestAreaEffectObject>> _sphereOfConquestAreaEffectObjects;
};

}  // namespace

// The names given here are the ones under which the effects are registered, so renaming a class
// does not require changing its string.
void RegisterGrenadeAndConquestWeapons() {
    RegisterConditionalEffectClass<GumParalysisGrenade>("GumParalysisGrenade");
    RegisterConditionalEffectClass<ZodovevoAuraOfConquest>("ZodovevoAuraOfConquest");
    RegisterConditionalEffectClass<ZodovevoSphereOfConquest>("ZodovevoSphereOfConquest");
}

}  // namespace Vexel
