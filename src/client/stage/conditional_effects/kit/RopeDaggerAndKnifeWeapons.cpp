// Kit weapons that choose their own targets: Doduz's rope lashes to both sides and volleys of daggers thrown one by
// one at different enemies, with damage from his iron fist; Yoyo's volleys of undertaker knives at the nearest
// enemy, with damage from the battle yo-yo.
#include <unordered_set>

#include "client/stage/area_effects/hero/kit/RopeAndKnifeStrikes.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// Runs two self-aiming weapons on timers held as points in game time. Each update compares the
// clock with the next due time, picks a direction, creates the attack and sets the following due
// time. A volley is spread over several updates by a counter of remaining throws: a short delay
// while some remain, the long period after the last. Tuning parameters are read from the hero as
// they are needed, so other effects can change them during the stage, and damage combines a
// coefficient chosen by skill level with KitWeaponBasicDamage.
constexpr int TRANSCENDED_SKILL_LEVEL = 6;

float Parameter(PlayerCharacter& owner, CustomParameterType key) {
    return owner.CustomParameters().GetParameterValue(key);
}

// A hero without a skill set counts as level 0, which selects the coefficients for levels below 6.
int SkillLevel(PlayerCharacter& owner, Shared::SkillId skill) {
    return owner.Skills() ? owner.Skills()->GetSkillLevel(skill) : 0;
}

// Logged by KitWeaponBasicDamage when the hero lacks the skill. The text says that the basic skill
// level of Doduz is 0 and that this effect can be applied to Doduz only; the one below says the
// same for Yoyo.
constexpr const char* MISSING_IRON_FIST =
    "도두즈의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 도두즈에게만 적용 가능합니다.";
constexpr const char* MISSING_BATTLE_YOYO =
    "요요의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 요요에게만 적용 가능합니다.";

// Ropes and daggers have separate timers and do not wait for each other; both can go off in the
// same update.
class DoduzRopeAndDaggerAttack final : public ConditionalEffectBase {
public:
    static constexpr float ROPE_ATTACK_DAMAGE_COEFFICIENT = 2.1f;
    static constexpr float ROPE_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT = 1.1f;
    static constexpr float ROPE_ATTACK_PERIOD = 6;
    static constexpr float ROPE_KNOCK_BACK_POWER = 7;
    static constexpr const char* DAGGER_BODY_PATH = "Stages/Projectiles/DoduzProjectile/DoduzDaggerAttack";
    static constexpr float DAGGER_ATTACK_DAMAGE_COEFFICIENT = 1.2f;
    static constexpr float DAGGER_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT = 0.9f;
    static constexpr float DAGGER_ATTACK_RADIUS = 0.5f;
    static constexpr float DAGGER_SPEED = 18.4f;
    static constexpr int DAGGER_ATTACK_HIT_CHANCE = 20;
    static constexpr float DAGGER_ATTACK_DETECTION_DISTANCE = 40;
    static constexpr float DAGGER_ATTACK_PERIOD = 7;
    static constexpr float DAGGER_FIRE_DELAY = 0.13f;
    static constexpr int DAGGER_ATTACK_DEFAULT_AMOUNT = 4;

    explicit DoduzRopeAndDaggerAttack(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("DoduzRopeAndDaggerAttack", arguments, 0);
    }
    // Both weapons first wait a full period, so the ropes lash after 6 and the first dagger leaves
    // after 7. The tuned rope period counts only from the first lash on.
    void Initialize(Stage&, PlayerCharacter&) override {
        const float now = Engine::GameTime::Now();
        _remainingDaggerCount = 0;
        _ropeAttackAt = now + ROPE_ATTACK_PERIOD;
        _daggerAttackAt = now + DAGGER_ATTACK_PERIOD;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now > _ropeAttackAt) {
            LashRopes(stage, owner);
            // Counted from the previous due time and not from now, so frame lateness does not add
            // up. With a decrease of 2, lashes fall due at 6, 10 and 14 even if the first one ran
            // at 6.02.
            _ropeAttackAt += ROPE_ATTACK_PERIOD - Parameter(owner, DoduzDecreaseRopeAttackPeriod);
        }
        if (now > _daggerAttackAt) {
            // No daggers left means that a new volley starts. Its size is fixed here, so a changed
            // amount counts from the next volley on, and a fraction is cut off: an increase of 1.9
            // gives 4 + 1 = 5 daggers.
            if (_remainingDaggerCount < 1) {
                _remainingDaggerCount =
                    DAGGER_ATTACK_DEFAULT_AMOUNT + static_cast<int>(Parameter(owner, DoduzIncreaseDaggerAmount));
                // Each volley may aim at the enemies of the one before.
                _aimedTargets.clear();
            }
            FireDagger(stage, owner, GetDaggerAimDirection(stage, owner));
            --_remainingDaggerCount;
            // Runs from the current time, so the long wait starts at the last dagger. Four daggers
            // take three gaps of 0.13 and then wait 7, about 7.39 from one volley to the next,
            // plus frame delays.
            _daggerAttackAt = now + (_remainingDaggerCount > 0 ? DAGGER_FIRE_DELAY : DAGGER_ATTACK_PERIOD);
        }
    }
    void Destroy(Stage&, PlayerCharacter&) override {
        _remainingDaggerCount = 0;
        _aimedTargets.clear();
    }

private:
    // Each rope starts one unit from the hero's centre in its own direction, and all ropes of one
    // lash share the damage worked out beforehand. A nonzero parameter adds the two vertical
    // ropes.
    void LashRopes(Stage& stage, PlayerCharacter& owner) {
        std::vector<Vec2> directions{{1, 0}, {-1, 0}};
        if (Parameter(owner, DoduzIsAdditionalVerticalRopeAttack) != 0)
            directions.insert(directions.end(), {{0, 1}, {0, -1}});
        const float damage = GetRopeDamage(owner);
        for (Vec2 direction : directions)
            CreateRopeAttackAreaEffectObject(stage, owner, owner.CenterPos() + direction, direction, damage,
                                             ROPE_KNOCK_BACK_POWER);
    }
    // Looks first for the closest hittable enemy not yet aimed at in this volley, then for the
    // closest one regardless. With two enemies in reach and four daggers, the nearer one gets the
    // first, the other the second, and the nearer one the last two, provided that they stay alive
    // and in that order.
    Vec2 GetDaggerAimDirection(Stage& stage, PlayerCharacter& owner) {
        const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
        Character* target = stage.FindClosestCharacter(
            enemies, owner.CenterPos(), DAGGER_ATTACK_DETECTION_DISTANCE,
            [this](Character& character) { return IsHittable(character) && !_aimedTargets.contains(&character); });
        if (!target)
            target =
                stage.FindClosestCharacter(enemies, owner.CenterPos(), DAGGER_ATTACK_DETECTION_DISTANCE, IsHittable);
        Vec2 direction;
        if (target) {
            direction = (target->Pos() - owner.CenterPos()).Normalized();
            _aimedTargets.insert(target);
        } else if (IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(owner.CenterPos());
                   item && Distance(item->Position(), owner.CenterPos()) <= DAGGER_ATTACK_DETECTION_DISTANCE) {
            direction = (item->Position() - owner.CenterPos()).Normalized();
        }
        // Covers both having no target and a target exactly at the hero's centre. The dagger then
        // follows the hero's movement, and a hero standing still throws along {0, 1}, so the
        // projectile does not get a zero direction.
        if (direction == Vec2{})
            direction = owner.MoveDir;
        if (direction == Vec2{})
            direction = {0, 1};
        return direction;
    }
    // Damage is worked out for each dagger, so a level or parameter that changes in mid-volley
    // already counts for the next one. The body is scaled to twice the colliding radius, 0.5 * 2 =
    // 1, to match the diameter of the hit circle. Both hit callbacks hand over to the projectile's
    // own handling.
    void FireDagger(Stage& stage, PlayerCharacter& owner, Vec2 direction) {
        ProjectileObject& dagger = CreateProjectile(
            stage, {DAGGER_BODY_PATH,
                    owner.CenterPos(),
                    {.Alliance = owner.Alliance(),
                     .Owner = &owner,
                     .BaseDamage = GetDaggerDamage(owner),
                     .KnockBackPower = 0,
                     .Direction = direction,
                     .Speed = DAGGER_SPEED,
                     .Acceleration = 0,
                     .CollidingRadius = DAGGER_ATTACK_RADIUS,
                     .BodyResourceSizeRate = DAGGER_ATTACK_RADIUS * 2,
                     .AliveDistance = 100,
                     .HitChances = DAGGER_ATTACK_HIT_CHANCE,
                     .SplitCount = 0,
                     .IsRemovableBySpinBladeObject = false,
                     .OnHitCharacter =
                         [](Stage& at, Character& target, Vec2 hitPosition, ProjectileObject& projectile) {
                             return projectile.TryHitCharacter(at, target, hitPosition, projectile);
                         },
                     .OnHitStageObject =
                         [](Stage& at, Engine::Collider& collider, ProjectileObject& projectile) {
                             return projectile.TryHitObject(at, collider, projectile);
                         },
                     .OnFinished = {},
                     .HitSoundPrefabPath = ""}});
        dagger.FadeBodyTo(stage.EffectAlpha());
    }
    // Levels 1 to 5 use 2.1 and level 6 onwards uses 1.1, each multiplied by the basic damage for
    // the hero's iron fist level.
    static float GetRopeDamage(PlayerCharacter& owner) {
        const float coefficient = SkillLevel(owner, Shared::SkillId::IronFist) < TRANSCENDED_SKILL_LEVEL
                                      ? ROPE_ATTACK_DAMAGE_COEFFICIENT
                                      : ROPE_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT;
        return coefficient * KitWeaponBasicDamage(owner, Shared::SkillId::IronFist, MISSING_IRON_FIST);
    }
    // The bonus rate comes on top as a factor. At level 6 with a basic damage of 100 and a rate of
    // 0.5, a dagger deals 0.9 * 100 * 1.5 = 135.
    static float GetDaggerDamage(PlayerCharacter& owner) {
        const float coefficient = SkillLevel(owner, Shared::SkillId::IronFist) < TRANSCENDED_SKILL_LEVEL
                                      ? DAGGER_ATTACK_DAMAGE_COEFFICIENT
                                      : DAGGER_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT;
        return coefficient * KitWeaponBasicDamage(owner, Shared::SkillId::IronFist, MISSING_IRON_FIST) *
               (1 + Parameter(owner, DoduzIncreaseDaggerDamageRate));
    }

    float _ropeAttackAt = 0;
    float _daggerAttackAt = 0;
    int _remainingDaggerCount = 0;
    // The enemies already aimed at in the current volley. The pointers serve only as identities
    // here and are not followed, so an entry may outlast its character until the next clear.
    std::unordered_set<const Character*> _aimedTargets;
};

// One timer serves both the gap between knives and the wait between volleys. Unlike the daggers,
// every knife looks for the nearest enemy afresh, so a whole volley may go to the same one.
class YoyoUndertakerKnifeAttack final : public ConditionalEffectBase {
public:
    static constexpr float UNDERTAKER_KNIFE_ATTACK_DAMAGE_COEFFICIENT = 2.4f;
    static constexpr float UNDERTAKER_KNIFE_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT = 1.8f;
    static constexpr float UNDERTAKER_KNIFE_ATTACK_PERIOD = 8;
    static constexpr int UNDERTAKER_KNIFE_ATTACK_DEFAULT_AMOUNT = 3;
    static constexpr float UNDERTAKER_KNIFE_ATTACK_DETECTION_DISTANCE = 20;
    static constexpr float UNDERTAKER_KNIFE_ATTACK_DELAY = 0.21f;
    static constexpr float UNDERTAKER_KNIFE_KNOCK_BACK_POWER = 0;

    explicit YoyoUndertakerKnifeAttack(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("YoyoUndertakerKnifeAttack", arguments, 0);
    }
    void Initialize(Stage&, PlayerCharacter&) override {
        _remainingKnifeCount = 0;
        _nextAttackAt = Engine::GameTime::Now() + UNDERTAKER_KNIFE_ATTACK_PERIOD;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _nextAttackAt)
            return;
        // The amount is read once per volley, with any fraction cut off, so an increase during a
        // volley waits for the next.
        if (_remainingKnifeCount < 1)
            _remainingKnifeCount = UNDERTAKER_KNIFE_ATTACK_DEFAULT_AMOUNT +
                                   static_cast<int>(Parameter(owner, YoyoIncreaseUndertakerKnifeAmount));
        Attack(stage, owner);
        --_remainingKnifeCount;
        // The decrease is read when the last knife leaves and shortens only the long wait. With a
        // decrease of 3, the next volley begins 8 - 3 = 5 after that knife, while the gaps inside
        // a volley stay at 0.21.
        _nextAttackAt =
            now + (_remainingKnifeCount > 0
                       ? UNDERTAKER_KNIFE_ATTACK_DELAY
                       : UNDERTAKER_KNIFE_ATTACK_PERIOD - Parameter(owner, YoyoDecreaseUndertakerKnifeAttackPeriod));
    }
    void Destroy(Stage&, PlayerCharacter&) override { _remainingKnifeCount = 0; }

private:
    void Attack(Stage& stage, PlayerCharacter& owner) {
        // Stays null when the knife is aimed at an item or at random, so the area effect gets a
        // direction without a character.
        Character* target = nullptr;
        const Vec2 direction = GetAttackDirection(stage, owner, target);
        CreateUndertakerKnifeAreaEffectObject(
            stage, owner,
            {.Position = owner.CenterPos(),
             .Direction = direction,
             .Target = target,
             .Damage = GetUndertakerKnifeDamage(owner),
             .KnockBackPower = UNDERTAKER_KNIFE_KNOCK_BACK_POWER,
             .OnHitRecoverRate = Parameter(owner, YoyoUndertakerKnifeRecoverHpRate),
             .SlowdownRate = Parameter(owner, YoyoUndertakerKnifeSlowDownRate),
             .SlowdownDuration = Parameter(owner, YoyoUndertakerKnifeSlowDownDuration)});
    }
    // Tries the nearest living enemy, then the nearest breakable item, then a random direction.
    // Sets `target` only in the first case, so the caller has to pass it in as null.
    Vec2 GetAttackDirection(Stage& stage, PlayerCharacter& owner, Character*& target) {
        _targets.clear();
        stage.FindAliveCharactersInArea(
            ToEnemyAlliance(owner.Alliance()),
            CircularTargetArea(owner.CenterPos(), UNDERTAKER_KNIFE_ATTACK_DETECTION_DISTANCE), _targets);
        Character* closest = Stage::FindClosestCharacterFromPosition(owner.CenterPos(), _targets);
        // Emptied again once the choice is made, so that no character pointers are carried over to
        // later frames.
        _targets.clear();
        if (closest) {
            const Vec2 direction = (closest->CenterPos() - owner.CenterPos()).Normalized();
            // An enemy exactly at the hero's centre gives no direction, so the search goes on to
            // items and then to chance, and that enemy is not passed on as the target.
            if (direction != Vec2{}) {
                target = closest;
                return direction;
            }
        }
        if (IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(owner.CenterPos());
            item && Distance(item->Position(), owner.CenterPos()) <= UNDERTAKER_KNIFE_ATTACK_DETECTION_DISTANCE &&
            item->Position() != owner.CenterPos())
            return (item->Position() - owner.CenterPos()).Normalized();
        const Vec2 random = stage.GetRandom().Direction();
        // A zero vector from the random source is replaced with {1, 0}, so the result is usable as
        // a direction in every case.
        return random == Vec2{} ? Vec2{1, 0} : random.Normalized();
    }
    // The coefficient falls from 2.4 to 1.8 at level 6; with a basic damage of 100, that is 240
    // against 180.
    static float GetUndertakerKnifeDamage(PlayerCharacter& owner) {
        const float coefficient = SkillLevel(owner, Shared::SkillId::BattleYoYo) < TRANSCENDED_SKILL_LEVEL
                                      ? UNDERTAKER_KNIFE_ATTACK_DAMAGE_COEFFICIENT
                                      : UNDERTAKER_KNIFE_ATTACK_TRANSCENDENT_DAMAGE_COEFFICIENT;
        return coefficient * KitWeaponBasicDamage(owner, Shared::SkillId::BattleYoYo, MISSING_BATTLE_YOYO);
    }

    float _nextAttackAt = 0;
    int _remainingKnifeCount = 0;
    // A work list for the area search, kept as a member so that its storage is reused from knife
    // to knife.
    std::vector<Character*> _targets;
};

}  // namespace

// Both classes expect an empty argument list; their tuning arrives through the hero's custom
// parameters instead.
void RegisterRopeDaggerAndKnifeWeapons() {
    RegisterConditionalEffectClass<DoduzRopeAndDaggerAttack>("DoduzRopeAndDaggerAttack");
    RegisterConditionalEffectClass<YoyoUndertakerKnifeAttack>("YoyoUndertakerKnifeAttack");
}

}  // namespace Vexel
