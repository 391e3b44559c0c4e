// The kits' cold weapons: ice balls thrown one after another at the nearest enemy, bursting and slowing where they
// strike; snow balls thrown at random enemies that leave chilling patches along their way; and an absolute-zero
// field round the hero every so often.
#include "base/Handle.h"
#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/hero/kit/ColdZones.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// Both weapons that throw fall back on this when they have no enemy to aim at; the draw comes from
// the stage's own random source.
Vec2 RandomDirection(Stage& stage) {
    return stage.GetRandom().InsideUnitCircle().Normalized();
}

// Looked up afresh for each patch or field, so a change of the parameter reaches the next one
// created, even from a snow ball already in flight.
float ChillDamageRate(PlayerCharacter& owner) {
    return owner.CustomParameters().GetParameterValue(ChillMaxHpProportionalDamageRatePerSecondForNormalEnemy);
}

// (period, int amount)
class FireIceBall final : public ConditionalEffectBase {
public:
    static constexpr float FIRE_TICK_PERIOD = 0.3f;
    static constexpr float MOVE_SPEED = 16.5f;
    // Serves as both the search range and the flight distance, so a target is looked for no
    // farther away than a ball can fly. At speed 16.5 the full flight takes about 1.2 seconds.
    static constexpr float MOVE_DISTANCE = 20;
    static constexpr const char* BODY_PATH = "Stages/Projectiles/IceBall";
    static constexpr const char* BOOM_PATH = "Stages/Projectiles/IceBallBoom";
    static constexpr const char* BOOM_WEAK_PATH = "Stages/Projectiles/IceBallBoom_EffectWeak";
    static constexpr float SLOW_DURATION = 5;
    static constexpr float BURST_RADIUS = 1;

    explicit FireIceBall(const std::vector<float>& arguments) {
        // The count is checked before the list is indexed, since both reads below need their entry
        // to exist.
        ExpectConditionalEffectArguments("FireIceBall", arguments, 2);
        _period = arguments[0];
        _amount = ToInt(arguments[1]);
    }
    // The first burst comes one whole period after the effect starts, unlike the absolute-zero
    // field, which is created at once.
    void Initialize(Stage&, PlayerCharacter&) override { _bursts.FirstBurstAt(Engine::GameTime::Now() + _period); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        // One call throws at most one ball, because this is a single test and not a loop. The
        // balls of a burst are therefore spread over several frames.
        if (_bursts.ShotDue(Engine::GameTime::Now(), _period, _amount, FIRE_TICK_PERIOD))
            Fire(stage, owner);
    }
    // Only the pending throws are dropped. Balls already flying are not tracked here and go on by
    // themselves.
    void Destroy(Stage&, PlayerCharacter&) override { _bursts.Clear(); }

    // Picks a direction once, at the throw, and the ball keeps it even if the enemy moves away.
    // The damage is worked out later in Burst, when the ball strikes.
    static void Fire(Stage& stage, PlayerCharacter& owner) {
        Character* target =
            stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(), MOVE_DISTANCE, IsHittable);
        // The difference is scaled to length one so that distance does not affect speed: an enemy
        // centred at (3, 4) from the hero gives (0.6, 0.8).
        Vec2 direction = target ? (target->CenterPos() - owner.CenterPos()).Normalized() : RandomDirection(stage);
        // An enemy centred exactly on the hero yields no direction, and a ball with a zero
        // direction would not travel, so a random one takes its place.
        if (direction == Vec2{})
            direction = RandomDirection(stage);
        // The hero may be gone before the ball lands. The callback keeps a handle and asks it
        // again on impact, and without a hero there is no burst.
        const Handle<PlayerCharacter> thrower = owner;
        // BaseDamage is 0 because the ball itself is only a carrier; all the damage is dealt by
        // Burst from the hit callback.
        ProjectileObject& ball = CreateProjectile(
            stage, {BODY_PATH,
                    owner.CenterPos(),
                    {.Alliance = owner.Alliance(),
                     .Owner = &owner,
                     .BaseDamage = 0,
                     .KnockBackPower = 0,
                     .Direction = direction,
                     .Speed = MOVE_SPEED,
                     .Acceleration = 0,
                     .CollidingRadius = 0.5f,
                     .AliveDistance = MOVE_DISTANCE,
                     .HitChances = 1,
                     .SplitCount = 0,
                     .IsRemovableBySpinBladeObject = false,
                     .OnHitCharacter =
                         [thrower, direction](Stage& at, Character&, Vec2 hitPosition, ProjectileObject& ball) {
                             // The two positions have different uses: the hit position centres the
                             // damage circle, while the ball's own position places the animation.
                             if (PlayerCharacter* hero = thrower.Get())
                                 Burst(at, *hero, hitPosition, ball.Position(), direction);
                             return true;
                         },
                     .OnHitStageObject = {},
                     .OnFinished = {},
                     .HitSoundPrefabPath = ""}});
        ball.FadeBodyTo(stage.EffectAlpha());
    }

private:
    // Hurts every hittable enemy within BURST_RADIUS of the hit point, not just the one struck.
    // With an attack power of 50 and a proportional rate of 0.02, an elite of 1000 maximum hit
    // points takes 50 + 20 = 70, and a normal enemy takes 50.
    static void Burst(Stage& stage, PlayerCharacter& owner, Vec2 hitPosition, Vec2 ballPosition, Vec2 direction) {
        // The targets are collected before any is hurt, so the effects of a hit cannot disturb the
        // search.
        std::vector<Character*> targets;
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(hitPosition, BURST_RADIUS),
                                   IsHittable, targets);
        const CustomParameterManager& keys = owner.CustomParameters();
        // These rates are read on impact and not at the throw, so a change made while the ball
        // flies still counts.
        const float proportional = keys.GetParameterValue(IceBallMaxHpProportionalDamageRateForBossAndElite);
        const float slowRate = keys.GetParameterValue(IceBallSlowRate);
        const float now = Engine::GameTime::Now();
        for (Character* target : targets) {
            // The condition covers both tests: a boss or an elite gets the extra share, and others
            // get 0.
            const float extra = target->IsBoss() || target->IsElite() ? proportional * target->MaxHP() : 0;
            target->Hitted(stage, &owner, owner.HeroStats().AttackPower.Value() + extra, false, {}, target->Pos(), "");
            // The status takes the share of speed that is left, not the share lost: a slow rate of
            // 0.3 is passed as 0.7. A rate of 0 adds no status at all.
            if (slowRate > 0)
                target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::SlowMove,
                                                                "IceBallSlow", SLOW_DURATION, now, 1 - slowRate);
        }
        // Played once for each burst, outside the loop, whatever the number of enemies caught.
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            stage.IsPlayerEffectWeakActivated() ? BOOM_WEAK_PATH : BOOM_PATH,
            {.Position = ballPosition, .RightVector = direction, .Scale = Vec2::One});
    }

    float _period = 0;
    int _amount = 0;
    KitWeaponBursts _bursts;
};

// (period, int amount): each throw aims once at each of as many random enemies, the rest fly anywhere.
class FireSnowBallWithChill final : public ConditionalEffectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/Projectiles/SnowBall";
    static constexpr float PROJECTILE_RADIUS = 0.6f;
    static constexpr float PROJECTILE_MOVE_SPEED = 10;
    static constexpr float PROJECTILE_MOVE_DISTANCE = 20;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr float CHILL_DURATION = 4.5f;
    static constexpr float CHILL_RADIUS = 1.4f;
    static constexpr float CHILL_SLOW_RATE = 0.75f;
    static constexpr float CHILL_TRAIL_DURATION = 2;
    // At speed 10 a ball covers 2.1 units between patches. Patches of radius 1.4 are 2.8 wide, so
    // neighbours overlap by 0.7 and leave no gap. The trail's 2 seconds match the 20 units of
    // flight; changing the speed, distance or period alone breaks this fit.
    static constexpr float CHILL_TRAIL_PERIOD = 0.21f;

    explicit FireSnowBallWithChill(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("FireSnowBallWithChill", arguments, 2);
        _period = arguments[0];
        _amount = ToInt(arguments[1]);
    }
    void Initialize(Stage&, PlayerCharacter&) override { _fireAt = Engine::GameTime::Now() + _period; }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _fireAt)
            return;
        // The next throw is counted from the current time, not from the moment it was due, so a
        // long frame delays the schedule and is never made up by extra throws.
        _fireAt = now + _period;
        _targets.clear();
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                   CircularTargetArea(owner.Pos(), PROJECTILE_MOVE_DISTANCE), IsHittable, _targets);
        // With an amount of 5 and three enemies in range, three balls are aimed and two fly in
        // random directions.
        for (int i = 0; i < _amount; ++i) {
            // Only a ball without an enemy left to aim at draws a direction of its own.
            if (_targets.empty()) {
                Throw(stage, owner, RandomDirection(stage));
                continue;
            }
            // Needs a list that is not empty, which the check above guarantees.
            const std::size_t pick = stage.GetRandom().Index(_targets.size());
            Throw(stage, owner, (_targets[pick]->CenterPos() - owner.CenterPos()).Normalized());
            // Taking the picked enemy out keeps two balls of the same throw from aiming at it.
            _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // The pointers are good for this call only, so none is kept until the next throw; the
        // member merely spares a new allocation.
        _targets.clear();
    }

private:
    // The ball carries the attack power the hero has at the throw. Its very high HitChances lets
    // it pass through enemies and go on laying its trail.
    void Throw(Stage& stage, PlayerCharacter& owner, Vec2 direction) {
        ProjectileObject& ball = CreateProjectile(
            stage, {BODY_PATH,
                    owner.CenterPos(),
                    {.Alliance = owner.Alliance(),
                     .Owner = &owner,
                     .BaseDamage = owner.HeroStats().AttackPower.Value() * PROJECTILE_DAMAGE_COEFFICIENT,
                     .KnockBackPower = 0,
                     .Direction = direction,
                     .Speed = PROJECTILE_MOVE_SPEED,
                     .Acceleration = 0,
                     .CollidingRadius = PROJECTILE_RADIUS,
                     .AliveDistance = PROJECTILE_MOVE_DISTANCE,
                     .HitChances = 99999,
                     .SplitCount = 0,
                     .IsRemovableBySpinBladeObject = false,
                     .HitSoundPrefabPath = ""}});
        ball.FadeBodyTo(stage.EffectAlpha());
        const Handle<PlayerCharacter> thrower = owner;
        // The callback holds the ball by reference, which relies on the action belonging to that
        // same ball and not running after it is gone.
        ball.AddPeriodicSubAction(
            Engine::GameTime::Now(), CHILL_TRAIL_DURATION, CHILL_TRAIL_PERIOD,
            [thrower, &ball](const ProjectileSubActionParameters& at) {
                // The hero is looked up for every patch; once the hero is gone, the ball flies on
                // without leaving more.
                if (PlayerCharacter* hero = thrower.Get())
                    CreateChillAreaEffectObject(
                        *at.TheStage, *hero, ball.Position(),
                        {.Duration = CHILL_DURATION,
                         .Radius = CHILL_RADIUS,
                         .SlowRate = CHILL_SLOW_RATE,
                         .MaxHpProportionalDamageRatePerSecondForNormalEnemy = ChillDamageRate(*hero)});
            });
    }

    float _period = 0;
    int _amount = 0;
    std::vector<Character*> _targets;
    float _fireAt = 0;
};

// (period): an absolute-zero field on the hero from the first frame and every period after.
class CreateAbsoluteZeroArea final : public ConditionalEffectBase {
public:
    static constexpr float DURATION = 6;
    static constexpr float RADIUS = 5.5f;
    static constexpr float SLOW_RATE = 0.75f;

    explicit CreateAbsoluteZeroArea(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateAbsoluteZeroArea", arguments, 1);
        _period = arguments[0];
    }
    // Due immediately, so the first Update already creates a field.
    void Initialize(Stage&, PlayerCharacter&) override { _createAt = Engine::GameTime::Now(); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _createAt)
            return;
        // With a period below the 6 seconds of DURATION, a new field is requested before the last
        // one has run out; nothing here removes the older one.
        _createAt = now + _period;
        CreateAbsoluteZeroAreaEffectObject(
            stage, owner,
            {.Duration = DURATION,
             .Radius = RADIUS,
             .SlowRate = SLOW_RATE,
             .MaxHpProportionalDamageRatePerSecondForNormalEnemy = ChillDamageRate(owner)});
    }

private:
    float _period = 0;
    float _createAt = 0;
};

}  // namespace

// The classes are local to this file, so this call is the only way for the rest of the program to
// reach them. A new effect here must be added to the list.
void RegisterColdWeapons() {
    RegisterConditionalEffectClass<FireIceBall>("FireIceBall");
    RegisterConditionalEffectClass<FireSnowBallWithChill>("FireSnowBallWithChill");
    RegisterConditionalEffectClass<CreateAbsoluteZeroArea>("CreateAbsoluteZeroArea");
}

}  // namespace Vexel
