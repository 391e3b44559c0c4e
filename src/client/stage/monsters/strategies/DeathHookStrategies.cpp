#include "client/stage/monsters/strategies/DeathHookStrategies.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterActions.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/VolleyStrategies.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

DeathHookAIStrategy::DeathHookAIStrategy(StrategyPtr inner, DeathHook hook)
    : _inner(std::move(inner)), _hook(std::move(hook)) {}

StrategyPtr DeathHookAIStrategy::Wrap(StrategyPtr next) const {
    return next ? std::make_unique<DeathHookAIStrategy>(std::move(next), _hook) : nullptr;
}

StrategyPtr DeathHookAIStrategy::OnDead(Stage& stage, Monster& owner) {
    _hook.OnDead(stage, owner, _inner->Target() != nullptr);
    return Wrap(_inner->OnDead(stage, owner));
}

StrategyPtr WithDeathHook(StrategyPtr strategy, DeathHook hook) {
    return std::make_unique<DeathHookAIStrategy>(std::move(strategy), std::move(hook));
}

inline constexpr const char* SummonOnDieEffectPrefabPath = "Stages/ETCEffects/monsterWarning.prefab";
inline constexpr float SummonOnDieEffectDuration = 1.0f;

void SummonOnDie(Stage& stage, Monster& owner) {
    const int n = ToInt(owner.StaticData.Param3);
    const CharacterType type = owner.StaticData.SpawnMonsterType;
    // A row that names nobody to leave behind leaves nobody.
    if (type == CharacterType::None)
        return;
    const float r = stage.Data().Monsters().Get(type).ColliderRadius;
    const Vec2 center = owner.CenterPos();
    std::vector<Vec2> points;
    for (int i = 0; i <= n - 2; ++i)
        points.push_back(center +
                         3 * r * Vec2{0, 1}.Rotated(static_cast<float>(i) * 360.0f / static_cast<float>(n - 1)));
    points.push_back(center);
    // A row counting none or fewer still leaves the middle one, but unannounced.
    for (int i = 0; i < n; ++i)
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(SummonOnDieEffectPrefabPath, points[i],
                                                                      {0.6263048f, 0.6263048f});
    // The body is recycled long before its newcomers may come; only its side is asked again, through the handle.
    stage.Delays().At(GameTime::Now() + SummonOnDieEffectDuration, stage,
                      [&stage, summoner = CharacterHandle(owner), type, points, hp = owner.InitialHPWeight,
                       attack = owner.InitialAttackPowerWeight] {
                          for (const Vec2 point : points)
                              CreateMonster(stage, {.Alliance = summoner.Alliance(),
                                                    .Type = type,
                                                    .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                                        point, hp, attack, 0, 0, {})});
                      });
}

void FireDeathVolley(Stage& stage, Monster& owner, const DeathVolley& volley) {
    if (volley.ProjectileAmount <= 0)
        return;
    const Vec2 centerOffset = owner.CenterPos() - owner.Pos();
    stage.Delays().At(GameTime::Now() + volley.Delay, stage,
                      [&stage, shooter = CharacterHandle(owner), centerOffset, amount = volley.ProjectileAmount,
                       damage = owner.RangeAttackPower(), alliance = owner.Alliance(),
                       body = owner.StaticData.SpecialAttack1ResourcePath] {
                          // Fired from where the body is, or where it last was if it is gone.
                          const Vec2 from = shooter.Pos() + centerOffset;
                          for (int i = 0; i < amount; ++i)
                              CreateProjectile(
                                  stage, {.BodyResourcePath = body.empty() ? DummyProjectileBodyPath : body,
                                          .SpawnPosition = from,
                                          .Setup = {.Alliance = alliance,
                                                    .Owner = shooter.Get(),
                                                    .BaseDamage = damage,
                                                    .KnockBackPower = 0.1f,
                                                    .Direction = Vec2{0, 1}.Rotated(static_cast<float>(i) * 360.0f /
                                                                                    static_cast<float>(amount)),
                                                    .Speed = 10,
                                                    .CollidingRadius = 0.5f,
                                                    .AliveDistance = 100,
                                                    .HitChances = 1,
                                                    .SplitCount = 0,
                                                    .IsRemovableBySpinBladeObject = true}});
                      });
}

namespace {

// A puddle that ticks at the shot rate for 1.9 s with the monster's special damage.
void LeavePoisonousArea(Stage& stage, Monster& owner, bool) {
    const float speed = owner.StaticData.SpecialAttack1AttackSpeed;
    CreatePoisonousAreaEffect(stage, {.Owner = &owner,
                                      .Position = owner.Pos(),
                                      .LifeTime = 1.9f,
                                      .TickPeriod = speed > 0 ? 1 / speed : MaxFloat,
                                      .Damage = owner.SpecialAttackPower(),
                                      .Radius = owner.StaticData.SpecialAttack1EffectiveRange});
}

// A blinking circle for half a second, then the row's zone for Param1 seconds with radius Param2.
void LeaveBurningZone(Stage& stage, Monster& owner, bool) {
    const Vec2 at = owner.Pos();
    CreateBlinkCircularAttackRangeIndicator(stage, at, owner.StaticData.Param2, 0.5f);
    CreateDelayAreaEffectObject(stage, {.Owner = &owner,
                                        .Delay = 0.5f,
                                        .Damage = owner.SpecialAttackPower(),
                                        .LifeTime = owner.StaticData.Param1,
                                        .AttackRadius = owner.StaticData.Param2,
                                        .Position = at,
                                        .BodyPrefabPath = owner.StaticData.SpecialAttack1ResourcePath});
}

// Param1 shots, Param2 seconds after the death; only a monster that was fighting someone fires.
void FireRowDeathVolley(Stage& stage, Monster& owner, bool hadTarget) {
    if (hadTarget)
        FireDeathVolley(stage, owner,
                        {.ProjectileAmount = ToInt(owner.StaticData.Param1), .Delay = owner.StaticData.Param2});
}

void SummonOnDieHook(Stage& stage, Monster& owner, bool) {
    SummonOnDie(stage, owner);
}

// Monsters that leave something behind chase as melee monsters do but are not woken by hits.
constexpr IdleRecord HookedChaserIdle{.SearchPeriod = 1};

// ... and the shielded one raises its shield once, as it first begins to look.
constexpr IdleRecord ShieldHookedChaserIdle{.SearchPeriod = 1, .RaisesShield = true};

// The burning-zone monster looks and wakes as a melee monster does, even while it is still being summoned, lets go
// of a target it cannot fight at once, and is not turned by a hit from someone else: its chase starts over and its
// next search picks the nearest enemy.
constexpr IdleRecord BurningZoneIdle{.SearchPeriod = 1, .WakeOnHit = true, .SearchesWhileSummoned = true};
constexpr ChaseRecord BurningZoneChase{.StartsOver = true};

// The poisonous-area monster looks and wakes as a melee monster does, even while it is still being summoned, and
// turns on whoever hits it.
constexpr IdleRecord PoisonousAreaIdle{.SearchPeriod = 1, .WakeOnHit = true, .SearchesWhileSummoned = true};

MonsterAIFactory HookedChaser(DeathHook hook, const IdleRecord& first = HookedChaserIdle,
                              const IdleRecord& later = HookedChaserIdle, ChaseRecord chase = {}) {
    return [hook, &first, &later, chase](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return WithDeathHook(ChaseIdleStrategy(first, later, chase), hook);
    };
}

MonsterAIFactory Hooked(MonsterAIType plain, DeathHook hook) {
    return [plain, hook](Monster& owner, std::unique_ptr<MonsterAIBlackboardBase> blackboard) {
        return WithDeathHook(CreateAIStrategy(owner, plain, std::move(blackboard)), hook);
    };
}

}  // namespace

void RegisterDeathHookMonsterAIs() {
    const DeathHook summons{.OnDead = SummonOnDieHook};
    RegisterMonsterAI(MonsterAIType::MeleeSummonOnDieAI, HookedChaser(summons));
    RegisterMonsterAI(MonsterAIType::DashAttackSummonOnDieAI, Hooked(MonsterAIType::DashAttackAI, summons));
    RegisterMonsterAI(MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI,
                      Hooked(MonsterAIType::MultipleHorizontalEliteRangeAttackAI, summons));
    RegisterMonsterAI(MonsterAIType::MultipleVerticalEliteRangeAttackSummonOnDieAI,
                      Hooked(MonsterAIType::MultipleVerticalEliteRangeAttackAI, summons));
    RegisterMonsterAI(MonsterAIType::MultipleRangeAttackOnDieAI, HookedChaser({.OnDead = FireRowDeathVolley}));
    RegisterMonsterAI(MonsterAIType::ShieldMultipleRangeAttackOnDie,
                      HookedChaser({.OnDead = FireRowDeathVolley}, ShieldHookedChaserIdle));
    RegisterMonsterAI(MonsterAIType::PassByMultipleRangeAttackOnDie,
                      Hooked(MonsterAIType::PassByAI, {.OnDead = FireRowDeathVolley}));
    RegisterMonsterAI(MonsterAIType::PoisonousAreaAI,
                      HookedChaser({.OnDead = LeavePoisonousArea}, PoisonousAreaIdle, PoisonousAreaIdle));
    RegisterMonsterAI(MonsterAIType::AreaEffectOnDieAI,
                      HookedChaser({.OnDead = LeaveBurningZone}, BurningZoneIdle, BurningZoneIdle, BurningZoneChase));
}

}  // namespace Vexel
