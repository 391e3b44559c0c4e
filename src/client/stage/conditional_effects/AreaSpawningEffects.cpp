// Kit effects that lay one of the hero's area effects near it on a timer: Gum's slowing mine and its support
// bombardment, a zone that clears enemy shots and a totem that draws enemies. They decide only when, where and with
// which numbers; what is laid lives out its own time after the hero leaves.
#include <algorithm>

#include "client/stage/area_effects/hero/kit/GumSpecialMineAreaEffect.h"
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/area_effects/hero/kit/StoneCircleZones.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

float Now() {
    return Engine::GameTime::Now();
}

// The first object is laid in the first frame in the stage, the next when `Lay` says.
class TimedAreaSpawner : public ConditionalEffectBase {
public:
    void Initialize(Stage&, PlayerCharacter&) final { _createAt = Now(); }
    void Update(Stage& stage, PlayerCharacter& owner) final {
        if (Now() >= _createAt)
            _createAt = Lay(stage, owner);
    }

protected:
    // Lays the object and answers when the next one is due.
    virtual float Lay(Stage& stage, PlayerCharacter& owner) = 0;

private:
    float _createAt = 0;
};

// (createInterval): a mine half a unit from the hero that slows and bursts.
class ActivateGumSpecialMine final : public TimedAreaSpawner {
public:
    static constexpr float AttackRadius = 1.2f;
    static constexpr float AutoBoomWaitDuration = 7;
    static constexpr float BoomDamageRatio = 0.75f;
    static constexpr float SlowDamageRatio = 0.1f;
    static constexpr float SlowDuration = 5;
    static constexpr float SlowRate = 0.45f;

    explicit ActivateGumSpecialMine(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ActivateGumSpecialMine", arguments, 1);
        _createInterval = arguments[0];
    }

private:
    float Lay(Stage& stage, PlayerCharacter& owner) override {
        const float attackPower = CombatSystem::CalculateCharacterBasicAttackDamage(owner.Stats(), 0);
        CreateGumSpecialMineAreaEffect(
            stage, owner,
            {.StartPosition = owner.Pos() + stage.GetRandom().InsideUnitCircle().Normalized() * 0.5f,
             .AttackRadius = AttackRadius,
             .AutoBoomWaitDuration = AutoBoomWaitDuration,
             .BoomDamage = attackPower * BoomDamageRatio,
             .SlowAttackDamage = attackPower * SlowDamageRatio,
             .SlowAttackDuration = SlowDuration,
             .SlowRate = SlowRate});
        return Now() + _createInterval;
    }

    float _createInterval = 0;
};

// (cooldown): volleys of strikes within ten units of the hero, kept on the walkable ground; more and smaller strikes
// and a shorter wait as the kit's reinforcement raises them.
class ActivateGumSupportFire final : public TimedAreaSpawner {
public:
    static constexpr float ATTACK_DAMAGE_RATE = 3;
    static constexpr float ATTACK_RADIUS_IF_SINGLE = 5;
    static constexpr float ATTACK_RADIUS_IF_MULTIPLE = 2.5f;
    static constexpr float ATTACK_DURATION = 4.5f;

    explicit ActivateGumSupportFire(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ActivateGumSupportFire", arguments, 1);
        _cooldown = arguments[0];
    }

private:
    float Lay(Stage& stage, PlayerCharacter& owner) override {
        const CustomParameterManager& parameters = owner.CustomParameters();
        const float next =
            Now() +
            (_cooldown - parameters.GetParameterValue(CustomParameterType::GumSupportFireCooldownDecreaseAmount));
        const int count =
            static_cast<int>(parameters.GetParameterValue(CustomParameterType::GumSupportFireCountIncreaseAmount)) + 1;
        const Rect walkable = stage.WalkableArea();
        const float damage = owner.HeroStats().AttackPower.Value() * ATTACK_DAMAGE_RATE;
        const float radius = count == 1 ? ATTACK_RADIUS_IF_SINGLE : ATTACK_RADIUS_IF_MULTIPLE;
        for (int i = 0; i < count; ++i) {
            Vec2 point = owner.Pos() + stage.GetRandom().InsideUnitCircle() * 10;
            point.X = std::clamp(point.X, walkable.X, walkable.X + walkable.Width);
            point.Y = std::clamp(point.Y, walkable.Y, walkable.Y + walkable.Height);
            CreateGumSupportFireAreaEffect(stage, owner, point, damage, ATTACK_DURATION, radius);
        }
        return next;
    }

    float _cooldown = 0;
};

// (period, duration): a zone laid every period, which lasts its duration.
class PeriodicZoneSpawner : public TimedAreaSpawner {
protected:
    PeriodicZoneSpawner(const char* name, const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments(name, arguments, 2);
        _period = arguments[0];
        _duration = arguments[1];
    }

    float Duration() const { return _duration; }
    virtual void LayZone(Stage& stage, PlayerCharacter& owner) = 0;

private:
    float Lay(Stage& stage, PlayerCharacter& owner) final {
        const float next = Now() + _period;
        LayZone(stage, owner);
        return next;
    }

    float _period = 0;
    float _duration = 0;
};

// A zone anywhere within 5.5 units of the hero that clears enemy shots.
class CreateProjectileRemovalArea final : public PeriodicZoneSpawner {
public:
    static constexpr float MAX_DISTANCE = 5.5f;
    static constexpr float RADIUS = 4;

    explicit CreateProjectileRemovalArea(const std::vector<float>& arguments)
        : PeriodicZoneSpawner("CreateProjectileRemovalArea", arguments) {}

private:
    void LayZone(Stage& stage, PlayerCharacter& owner) override {
        CreateProjectileRemovalAreaEffect(
            stage, owner, owner.Pos() + stage.GetRandom().InsideUnitCircle() * MAX_DISTANCE, RADIUS, Duration());
    }
};

// The class CreateEnemyAttractingTotem, named apart from the totem's own factory: a totem always 8.5 units from the
// hero that draws enemies to it.
class EnemyAttractingTotemSpawner final : public PeriodicZoneSpawner {
public:
    static constexpr float MAX_DISTANCE = 8.5f;
    static constexpr float RADIUS = 4;

    explicit EnemyAttractingTotemSpawner(const std::vector<float>& arguments)
        : PeriodicZoneSpawner("CreateEnemyAttractingTotem", arguments) {}

private:
    void LayZone(Stage& stage, PlayerCharacter& owner) override {
        CreateEnemyAttractingTotem(stage, owner,
                                   owner.Pos() + stage.GetRandom().InsideUnitCircle().Normalized() * MAX_DISTANCE,
                                   RADIUS, Duration());
    }
};

}  // namespace

void RegisterAreaSpawningEffects() {
    RegisterConditionalEffectClass<ActivateGumSpecialMine>("ActivateGumSpecialMine");
    RegisterConditionalEffectClass<ActivateGumSupportFire>("ActivateGumSupportFire");
    RegisterConditionalEffectClass<CreateProjectileRemovalArea>("CreateProjectileRemovalArea");
    RegisterConditionalEffectClass<EnemyAttractingTotemSpawner>("CreateEnemyAttractingTotem");
}

}  // namespace Vexel
