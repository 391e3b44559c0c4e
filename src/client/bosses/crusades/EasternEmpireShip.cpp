// The eastern-empire ship stays where it is. It looses three bolts from its bows that burst into rings, hurls stones
// of random sizes from two catapults along shown paths, lands a column of sword brothers before it, and sweeps two
// cannons across a quarter turn each while firing bouncing balls. Its hull is a box that hurts whoever stands in it,
// and while it fights two hull pieces above and below its centre pass every hit they take on to it.
#include <algorithm>
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

// The guns rest pointing left; every aim is that turned by an angle, a positive one turning it down.
constexpr Vec2 Left{-1, 0};
Vec2 FromLeft(float degrees) {
    return Left.Rotated(degrees);
}
Vec2 Toward(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The gun turns towards its aim bone, set 5 along the aim from its muzzle. Like every bone a skill moves, the aims go
// back to their set-up pose however the skill ends, a stun included, rather than staying where the last sweep left
// them.
void Aim(const Cast& cast, Engine::RigBone& aim, const char* muzzle, Vec2 direction) {
    aim.SetWorldPosition(cast.Bone(muzzle) + direction * 5);
}

struct Gun {
    const char* AimBone;
    const char* Muzzle;
};

// Three bolts from the bows at random angles within fixed ranges, the first bow mostly up and the third mostly down,
// never at the hero; the bows swing to them through the wind-up and back to rest over 0.3 s after the shot.
void EasternEmpireShipSplitProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, SPLIT_PROJECTILE_DAMAGE_COEFFICIENT = 0.5f,
                           EndAnimationDuration = 0.3f;
    static constexpr Gun Bows[] = {{"aim_b1", "arrow"}, {"aim_b2", "arrow2"}, {"aim_b3", "arrow3"}};
    static constexpr float Ranges[][2] = {{-70, 30}, {-50, 50}, {-30, 70}};
    static constexpr Splitting Bolt{.Type = AreaEffectType::EasternEmpireSplitObject,
                                    .Radius = 0.7f,
                                    .Speed = 12,
                                    .Bounces = false,
                                    .AliveDistance = 30,
                                    .Shards = {.Amount = 6, .Radius = 0.4f, .Speed = 15, .AliveDistance = 50}};
    skill.Play("attack01_ready");
    skill.Play("attack01_idle");
    const Span attack = skill.Play("attack01_fire");
    skill.Wait(EndAnimationDuration);
    skill.ShowNext("attack01_normal", true);
    const Cast now = skill.Present();
    const float damage = now.RangeAttack() * DAMAGE_COEFFICIENT;
    auto ways = std::make_shared<std::vector<Vec2>>();
    std::vector<Engine::RigBone*> aims;
    for (int k = 0; k < 3; ++k) {
        ways->push_back(FromLeft(now.Dice().Range(Ranges[k][0], Ranges[k][1])));
        aims.push_back(&skill.MoveBone(Bows[k].AimBone));
    }
    const auto swing = [aims, ways](float from, float length, bool back) {
        return [aims, ways, from, length, back](Cast& cast) {
            for (std::size_t k = 0; k < aims.size(); ++k) {
                const float t = (cast.Now - from) / length;
                Aim(cast, *aims[k], Bows[k].Muzzle, back ? Toward((*ways)[k], Left, t) : Toward(Left, (*ways)[k], t));
            }
        };
    };
    skill.During({.Start = skill.Start(), .End = attack.Start},
                 swing(skill.Start(), attack.Start - skill.Start(), false));
    skill.After(attack.Hit(), [ways, damage](Cast& cast) {
        for (std::size_t k = 0; k < ways->size(); ++k)
            Fire(cast, Bolt, cast.Bone(Bows[k].Muzzle), (*ways)[k], damage,
                 cast.RangeAttack() * SPLIT_PROJECTILE_DAMAGE_COEFFICIENT);
    });
    skill.During({.Start = attack.End, .End = attack.End + EndAnimationDuration},
                 swing(attack.End, EndAnimationDuration, true));
}

// Four stones from each catapult, of random sizes and angles, each path shown from the wind-up until the throw; a
// stone smaller than the usual flies faster, and it grows from half its size to its size as it leaves.
void EasternEmpireShipStoneProjectileAction(BossSkill& skill) {
    static constexpr int PROJECTILE_AMOUNT = 4;
    static constexpr float DAMAGE_COEFFICIENT = 1, PROJECTILE_RADIUS = 0.7f, PROJECTILE_MOVING_SPEED = 18,
                           PROJECTILE_ALIVE_DISTANCE = 50, PROJECTILE_SCALEUP_DURATION = 0.25f,
                           PROJECTILE_MIN_SCALE = 0.5f, PROJECTILE_MAX_SCALE = 1.5f;
    static constexpr const char* Catapults[] = {"ud_cp_target1", "ud_cp_target2"};
    struct Stone {
        int Catapult;
        Vec2 Way;
        float Scale;
    };
    skill.Play("attack02_ready");
    skill.Play("attack02_idle");
    const Span attack = skill.Play("attack02_fire");
    skill.Play("attack02_normal");
    const Cast now = skill.Present();
    const float damage = now.RangeAttack() * DAMAGE_COEFFICIENT;
    Random& dice = now.Dice();
    std::vector<Stone> stones;
    for (int i = 0; i < PROJECTILE_AMOUNT; ++i) {
        const float a1 = dice.Range(-20.0f, 80.0f), a2 = dice.Range(-80.0f, 20.0f);
        const float s1 = dice.Range(PROJECTILE_MIN_SCALE, PROJECTILE_MAX_SCALE);
        const float s2 = dice.Range(PROJECTILE_MIN_SCALE, PROJECTILE_MAX_SCALE);
        stones.push_back({0, FromLeft(a1), s1});
        stones.push_back({1, FromLeft(a2), s2});
    }
    for (const Stone& stone : stones)
        CreateDirectionalSquareRangeIndicator(now.GetStage(), now.Bone(Catapults[stone.Catapult]), stone.Way,
                                              {.Thickness = stone.Scale * PROJECTILE_RADIUS * 2,
                                               .Distance = PROJECTILE_ALIVE_DISTANCE,
                                               .Duration = attack.Start - skill.Start()});
    skill.After(attack.Hit(), [stones, damage](Cast& cast) {
        for (const Stone& stone : stones) {
            const Straight body{
                .Body = "Stages/Projectiles/EasternEmpireShipStone",
                .Radius = PROJECTILE_RADIUS * stone.Scale,
                .Speed = stone.Scale <= 1 ? PROJECTILE_MOVING_SPEED * (2 - stone.Scale) : PROJECTILE_MOVING_SPEED,
                .Acceleration = 1,
                .AliveDistance = PROJECTILE_ALIVE_DISTANCE,
                .RemovableBySpinBlade = false};
            Engine::Node& picture = Fire(cast, body, cast.Bone(Catapults[stone.Catapult]), stone.Way, damage).GetNode();
            picture.SetLocalRotation(cast.Dice().Range(0.0f, 360.0f));
            picture.SetLocalScale(stone.Scale);
            GrowIn(picture, PROJECTILE_SCALEUP_DURATION, 0.5f);
        }
    });
}

// As the wind-up ends, five sword brothers of fixed strength land in a column 6 to the left of the ship, from 8 below
// it to 2 above, with no warning.
void EasternEmpireShipSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 5;
    static constexpr float WaitDuration = 0.3f;
    static const SummonRecord Brother{.Type = CharacterType::Crusades_SwordBrother,
                                      .HpWeight = 420,
                                      .AttackPowerWeight = 225,
                                      .MarkerRadius = -1,
                                      .AppearTime = WaitDuration,
                                      .Strategy = MonsterAIType::MeleeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                      .SmokeScale = 1};
    const Span ready = skill.Play("attack03_ready");
    // The wait clip plays in full before the finish, though the skill counts only the wait, so it may end first.
    skill.ShowNext("attack03_idle");
    skill.ShowNext("attack03_finish");
    skill.Wait(WaitDuration + skill.Measure("attack03_finish"));
    skill.After(ready.End, [](Cast& cast) {
        std::vector<Vec2> column;
        for (int i = 0; i < SummonAmount; ++i)
            column.push_back(cast.Feet() + Vec2{-6, 2.5f * static_cast<float>(i) - 8});
        Summon(cast, Brother, column);
    });
}

// The upper cannon sweeps from 20 above the rest to 70 below it and the lower one the other way, from the firing
// clip's hit to its end, a ball from each of them at seven even steps of the sweep.
void EasternEmpireShipReflectionObjectAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 7;
    static constexpr float DAMAGE_COEFFICIENT = 1, EndAnimationDuration = 0.2f;
    static constexpr Gun Cannons[] = {{"aim_C1", "cannon_u"}, {"aim_C2", "cannon_d"}};
    static constexpr Reflecting Ball{.Type = AreaEffectType::EasternEmpireReflectionObject,
                                     .Radius = 0.3f,
                                     .Speed = 8,
                                     .LifeTime = 12,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    const Vec2 starts[] = {FromLeft(-20), FromLeft(20)}, ends[] = {FromLeft(70), FromLeft(-70)};
    const Span ready = skill.Play("attaCK04_ready");
    const Span attack = skill.Play("attaCK04_fire");
    skill.Wait(EndAnimationDuration);
    skill.ShowNext("attaCK04_nomal", true);
    const float damage = skill.Present().RangeAttack() * DAMAGE_COEFFICIENT;
    const float fireAt = attack.Hit(), fireFor = attack.End - attack.Hit();
    Engine::RigBone* aims[] = {&skill.MoveBone(Cannons[0].AimBone), &skill.MoveBone(Cannons[1].AimBone)};
    const auto sweep = [=](Vec2 (*way)(const Vec2*, const Vec2*, int, float), float from, float length) {
        return [=](Cast& cast) {
            for (int k = 0; k < 2; ++k)
                Aim(cast, *aims[k], Cannons[k].Muzzle, way(starts, ends, k, (cast.Now - from) / length));
        };
    };
    using Way = Vec2 (*)(const Vec2*, const Vec2*, int, float);
    const Way raise = [](const Vec2* s, const Vec2*, int k, float t) { return Toward(Left, s[k], t); };
    const Way across = [](const Vec2* s, const Vec2* e, int k, float t) { return Toward(s[k], e[k], t); };
    const Way rest = [](const Vec2*, const Vec2* e, int k, float t) { return Toward(e[k], Left, t); };
    skill.During({.Start = ready.Start, .End = ready.End}, sweep(raise, ready.Start, ready.Length()));
    skill.During({.Start = fireAt, .End = attack.End}, sweep(across, fireAt, fireFor));
    skill.During({.Start = attack.End, .End = attack.End + EndAnimationDuration},
                 sweep(rest, attack.End, EndAnimationDuration));
    // The volleys come while the clip is still firing: a hit at its very end leaves no time for any.
    skill.Times({.First = fireAt,
                 .Count = fireFor > 0 ? ProjectileAmount : 0,
                 .Period = fireFor / ProjectileAmount,
                 .Strict = true},
                [=](Cast& cast, int) {
                    const float t = (cast.Now - fireAt) / fireFor;
                    for (int k = 0; k < 2; ++k)
                        Fire(cast, Ball, cast.Bone(Cannons[k].Muzzle), Toward(starts[k], ends[k], t), damage);
                });
}

// The hull: a box the size of the ship's hit box that follows it and hurts every enemy inside it once a period.
class Hull {
public:
    void Build(Stage& stage, Monster& ship, bool hitsAtOnce) {
        if (auto* collider = ship.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(false);
        _size = ship.GetHitBoxSize();
        Engine::Node& box = stage.RelatedScene().CreateNode("EasternEmpireShipBoxCollider");
        box.AddComponent<Engine::BoxCollider>(Engine::PhysicsLayer::Monster, _size, ship.GetHitBoxOffset());
        _box = Handle<Engine::Node>(box);
        Follow(ship);
        const float speed = ship.StaticData.CollisionAttackSpeed;
        _period = speed > 0 ? 1 / speed : 10;
        _hitAt = GameTime::Now() + (hitsAtOnce ? 0 : _period);
    }

    void Update(Stage& stage, Monster& ship) {
        const float now = GameTime::Now();
        if (now >= _hitAt) {
            if (const Engine::Node* box = _box.Get())
                CombatSystem::HitOnTargetArea(
                    stage, SquareTargetArea(box->Position() + ship.GetHitBoxOffset(), _size, 0), ship,
                    {.Damage = ship.CollisionAttackPower(), .KnockBack = CombatSystem::KnockBackType::Direction});
            _hitAt = now + _period;
        }
        Follow(ship);
    }

    void Remove() {
        if (Engine::Node* box = _box.Get()) {
            box->SetActive(false);
            box->Destroy();
        }
        _box = {};
    }

private:
    void Follow(const Monster& ship) {
        if (Engine::Node* box = _box.Get()) {
            box->SetLocalScale(1);
            box->SetPosition(ship.Pos() + Vec2{0, 0.5f * _size.Y});
        }
    }

    Handle<Engine::Node> _box;
    Vec2 _size;
    float _period = 10;
    float _hitAt = 0;
};

struct ShipRules {
    // The dungeon's ship first hurts one period after it begins to wait.
    bool IdleHitsAtOnce = true;
};

class ShipCombat final : public MonsterAIStrategyBase {
public:
    ShipCombat(const BossRow& row, ShipRules rules) : _row(row), _rules(rules) {
        for (std::size_t i = 0; i < row.Skills.size(); ++i)
            _order.push_back(i);
    }
    ~ShipCombat() override { _hull.Remove(); }

    // Two hull pieces, above and below the ship's centre by three tenths of its hit box, pass their hits on to it.
    void Begin(Stage& stage, Monster& owner) override {
        _next = DrawSkill(_order, NoSkill, stage.GetRandom());
        _coolEndsAt = -_row.CoolTime;
        _hull.Build(stage, owner, true);
        const float height = owner.GetHitBoxSize().Y;
        for (const float side : {0.3f, -0.3f}) {
            const Vec2 point = owner.CenterPos() + Vec2{0, side * height};
            ISummonedMonsterCommandSender& piece =
                SummonMonster(stage,
                              {.Alliance = owner.Alliance(),
                               .Type = CharacterType::Crusades_EasternEmpireShip_Collider,
                               .Data = MonsterInstanceInitialData::CreateForSummonMonster(point, owner)},
                              0);
            piece.SendChainCommand(&owner);
            piece.SendColliderEnable(false);
            if (Character* member = dynamic_cast<SummonedMonsterAIStrategy&>(piece).Summoned())
                _pieces.emplace_back(*member);
        }
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override;

    void End(Stage& stage, Monster&) override { Dismiss(stage); }
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage& stage, Monster&) override {
        Dismiss(stage);
        return nullptr;
    }

private:
    // A piece that is already gone is left alone.
    void Dismiss(Stage& stage) {
        _hull.Remove();
        for (const CharacterHandle& piece : _pieces)
            if (Character* member = piece.Get(); member && !member->IsDead())
                member->ForceKillSelf(stage);
        _pieces.clear();
    }

    const BossRow& _row;
    ShipRules _rules;
    Hull _hull;
    std::vector<CharacterHandle> _pieces;
    std::vector<std::size_t> _order;
    std::size_t _pending = NoSkill;
    std::size_t _next = NoSkill;
    float _coolEndsAt = 0;
};

// Like every boss of its family, the ship ends its first wait and each rest at their very moment.
class ShipIdle final : public MonsterAIStrategyBase {
public:
    ShipIdle(const BossRow& row, ShipRules rules) : _row(row), _rules(rules) {}
    ~ShipIdle() override { _hull.Remove(); }

    void Begin(Stage& stage, Monster& owner) override {
        _begunAt = GameTime::Now();
        owner.StopMovement();
        _hull.Build(stage, owner, _rules.IdleHitsAtOnce);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        _hull.Update(stage, owner);
        Character* target = FindBossTarget(stage, owner, _row.Family);
        if (target && GameTime::Now() >= _begunAt + _row.FirstWait)
            return std::make_unique<ShipCombat>(_row, _rules);
        return nullptr;
    }

    void End(Stage&, Monster&) override { _hull.Remove(); }
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage&, Monster&) override {
        _hull.Remove();
        return nullptr;
    }

private:
    const BossRow& _row;
    ShipRules _rules;
    Hull _hull;
    float _begunAt = 0;
};

StrategyPtr ShipCombat::Update(Stage& stage, Monster& owner) {
    _hull.Update(stage, owner);
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    if (_pending != NoSkill) {
        _coolEndsAt = now + _row.CoolTime;
        _pending = NoSkill;
    }
    Character* target = FindBossTarget(stage, owner, _row.Family);
    if (!target)
        return std::make_unique<ShipIdle>(_row, _rules);
    if (now >= _coolEndsAt) {
        _pending = _next;
        _next = DrawSkill(_order, _pending, stage.GetRandom());
        StartBossSkill(stage, owner, target, _row.Skills[_pending]);
    }
    return nullptr;
}

}  // namespace

extern const BossRow EasternEmpireShipBoss{
    .Name = "BossEasternEmpireShip",
    .AIType = MonsterAIType::Crusades_EasternEmpireShipAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EasternEmpireShipSplitProjectileAction", EasternEmpireShipSplitProjectileAction},
               {"EasternEmpireShipStoneProjectileAction", EasternEmpireShipStoneProjectileAction},
               {"EasternEmpireShipSummonAction", EasternEmpireShipSummonAction},
               {"EasternEmpireShipReflectionObjectAction", EasternEmpireShipReflectionObjectAction}},
    .Mover = BossMover::Stand,
    .OwnIdle = [](const BossRow& row) -> StrategyPtr { return std::make_unique<ShipIdle>(row, ShipRules{}); }};

// The ship of the dungeon lands nobody, rests half a second and first hurts one period after it begins to wait.
extern const BossRow DungeonEasternEmpireShipBoss{
    .Name = "Dungeon_Boss_EasternEmpireShip",
    .AIType = MonsterAIType::Dungeon_Boss_EasternEmpireShipAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"EasternEmpireShipSplitProjectileAction", EasternEmpireShipSplitProjectileAction},
               {"EasternEmpireShipStoneProjectileAction", EasternEmpireShipStoneProjectileAction},
               {"EasternEmpireShipReflectionObjectAction", EasternEmpireShipReflectionObjectAction}},
    .Mover = BossMover::Stand,
    .OwnIdle = [](const BossRow& row) -> StrategyPtr {
        return std::make_unique<ShipIdle>(row, ShipRules{.IdleHitsAtOnce = false});
    }};

}  // namespace Vexel
