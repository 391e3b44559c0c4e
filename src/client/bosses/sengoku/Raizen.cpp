// Raizen: a short warned dash that ends in a cut round him and a ring of eight black slashes, three waves of four
// ninjas that each throw a homing shuriken, and red-naginata soldiers called in all over the arena. He also has a
// longer dash that ends in a wide cut, a skill that no strategy of his draws.
#include <algorithm>
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// He dashes 7.5 units along the way he looks as the wind-up ends, taken once: standing on the hero then, he stays
// put for the whole dash. At the finish's hit he cuts everything within 6 of him, without a push, and throws the
// slashes out from straight up.
void RaizenDashAndProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.5f, DashSpeed = 15, AreaAttackRadius = 6;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight BlackSlash{.Body = "Stages/Projectiles/BlackSlash_Radius1_2",
                                         .Radius = 1.2f,
                                         .Speed = 15,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .AliveDistance = 45,
                                         .RemovableBySpinBlade = false};
    Engine::Node& slash = skill.Hold("Stages/AttackActionEffects/Tiehan_Pen_effect");
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_02_ready",
                                     .Move = "attack01_dash",
                                     .Landing = "attack01_finish",
                                     .Aim = DashAim::FirstMoveOnce,
                                     .WarnsAtFirstFrame = true});
    const float hit =
        SkeletalMonsterAnimationController::FindHitTime(skill.Animator().FindAnimation("attack01_finish"));
    skill.After(run.End + hit, [&slash, direction = run.Direction](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), AreaAttackRadius), cast.Owner(),
                                      {.Damage = cast.ContactAttack(), .KnockBackPivot = cast.Feet()});
        slash.SetActive(true);
        slash.SetPosition(cast.Feet());
        slash.SetLocalScale(0.125f * AreaAttackRadius);
        auto& rig = slash.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX = direction->X < 0 ? -1 : 1;
        for (const Vec2 way : Ring({.Count = ProjectileAmount}))
            Fire(cast, BlackSlash, cast.Center(), way, cast.RangeAttack());
    });
}

// 10 units at 15 along the way to the hero as the skill starts, fixed whatever the hero then does, and warned of
// through the wind-up by a strip and an arrow; where the dash ends a blinking circle stands until the finish's hit,
// which cuts everyone within 9 of him, pushing nobody. A state machine: each state begins in the frame after the one
// that switched to it, so each waits for the frame past the later of its moment and the switch; they are written last
// first, as each one starts the next. Its moments are fixed as it starts, so the cut keeps to them even when a long
// frame ends the dash late. No strategy passes the cut's damage, so it deals his touch's power, as the finish of his
// other dash does.
void RaizenDashAndSlashAction(BossSkill& skill) {
    static constexpr float DASH_DISTANCE = 10, DASH_SPEED = 15, SLASH_RADIUS = 9;
    static constexpr const char* SLASH_EFFECT_PATH = "Stages/AttackActionEffects/Tiehan_Pen_effect";
    static constexpr const char *ReadyAnimation = "attack01_02_ready", *DashAnimation = "attack01_dash",
                                *SlashAnimation = "attack01_finish";
    const float slashDamage = skill.Owner().CollisionAttackPower();
    Engine::Node& slashEffect = skill.Hold(SLASH_EFFECT_PATH);
    skill.Guard([&slashEffect] { slashEffect.GetComponent<Engine::Rig>().SetEmptyAnimation(0); });
    const float readyLength = skill.Measure(ReadyAnimation);
    const float slashHitTime = skill.MeasureHit(SlashAnimation);
    skill.SetLength(readyLength + DASH_DISTANCE / DASH_SPEED + skill.Measure(SlashAnimation));
    skill.Owner().StopMovement();
    const Cast begun = skill.Present();
    const Vec2 dashDirection = (begun.TargetPos() - begun.Feet()).Normalized();
    const float startDashAt = skill.Start() + readyLength;
    const float endDashAt = startDashAt + DASH_DISTANCE / DASH_SPEED;
    const float slashHitAt = endDashAt + slashHitTime;

    const auto slash = [&slashEffect, dashDirection, slashDamage](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), SLASH_RADIUS), cast.Owner(),
                                      {.Damage = slashDamage, .KnockBackPivot = cast.Feet()});
        slashEffect.SetActive(true);
        slashEffect.SetPosition(cast.Feet());
        slashEffect.SetLocalScale(1);
        auto& rig = slashEffect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX = dashDirection.X < 0 ? -1 : 1;
    };
    const auto dash = [&skill, dashDirection, endDashAt, slashHitAt, slashHitTime, slash](Cast& ready) {
        skill.Show(DashAnimation, true);
        // Each frame moves him before it asks whether the dash is over, the frame past its end included.
        skill.During({.Start = ready.Now, .End = endDashAt, .ClosingFrame = true, .ClosesPastEnd = true},
                     [dashDirection](Cast& cast) {
                         cast.Owner().GetNode().Translate(dashDirection * (DASH_SPEED * cast.Delta));
                     });
        skill.After(std::max(endDashAt, ready.Now), [&skill, slashHitAt, slashHitTime, slash](Cast& landed) {
            landed.Owner().StopMovement();
            skill.Show(SlashAnimation);
            landed.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(
                landed.Feet(), SLASH_RADIUS, slashHitTime);
            skill.After(std::max(slashHitAt, landed.Now), slash);
        });
    };
    skill.After(skill.Start(), [&skill, dashDirection, readyLength, startDashAt, dash](Cast& first) {
        first.Owner().StopMovement();
        skill.Show(ReadyAnimation);
        skill.Face(dashDirection);
        auto& indicators = first.GetStage().Extension<AreaIndicatorManager>();
        const float thickness = 2 * first.Owner().CollisionAttackRadius();
        indicators.CreateSquareAttackRangeIndicator(first.Feet() + dashDirection * (DASH_DISTANCE / 2), DASH_DISTANCE,
                                                    thickness, dashDirection.Angle(), readyLength);
        indicators.CreateDirectionalIndicator(first.Feet(), dashDirection, DASH_DISTANCE, thickness, readyLength);
        skill.After(std::max(startDashAt, first.Now), dash);
    });
}

// Each wave re-aims a fan of four ninjas 4 units out at where the hero stands; each ninja, at its own hit, throws a
// shuriken from 4.5 above it at the hero, which keeps hurting for its 1.5 s however often it hits. A wave is a state
// machine: each state begins in the frame after the one that switched to it, so the ninjas come in the frame past the
// later of their moment and that switch, and the next wave begins in the frame after the one past this wave's end.
// Stopping him shows his idle, so he is stopped before each wind-up shows. The waves drift a frame or two later each;
// the skill still lasts three wind-ups and calls, and what a late wave leaves past that is lost.
struct NinjaWaves {
    float ReadyLength = 0;
    float SpawnLength = 0;
    float SpawnTime = 0;
    float Damage = 0;
    int SpawnCount = 0;
};

void RaizenNinjaWave(BossSkill& skill, std::shared_ptr<NinjaWaves> waves, Cast& begun) {
    static constexpr float NinjaDistance = 4, NinjaStep = 15, ShurikenHeight = 4.5f;
    static constexpr Homing Shuriken{.Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken",
                                     .Radius = 1,
                                     .Speed = 18,
                                     .HomingPower = 1.5f,
                                     .LifeTime = 1.5f,
                                     .HitChances = 99999,
                                     .FacesItsWay = false};
    begun.Owner().StopMovement();
    const float spawnAt = begun.Now + waves->ReadyLength + waves->SpawnTime;
    const float endAt = begun.Now + waves->ReadyLength + waves->SpawnLength;
    const Vec2 aim = (begun.TargetPos() - begun.Feet()).Normalized();
    std::vector<Vec2> spots;
    for (const int k : {-3, -1, 1, 3})
        spots.push_back(begun.Feet() + aim.Rotated(NinjaStep * static_cast<float>(k)) * NinjaDistance);
    skill.Show("attack01_02_ready");
    skill.ShowNext("attack02");
    skill.Face(begun.TargetPos() - begun.Feet());
    const auto afterSpawn = [&skill, waves](Cast& spawned) {
        if (waves->SpawnCount < 1)
            return;
        skill.After(
            spawned.Now, [&skill, waves](Cast& next) { RaizenNinjaWave(skill, waves, next); }, LateStep::Dropped);
    };
    skill.After(
        std::max(spawnAt, begun.Now),
        [&skill, waves, spots, endAt, afterSpawn](Cast& cast) {
            for (const Vec2 spot : spots) {
                // The ninja is only a picture: it throws on its own clock, after the skill and after Raizen has
                // fallen if need be, but never after the stage has ended.
                Stage& stage = cast.GetStage();
                auto toss = WhileAlive(stage, [&stage, boss = RememberedBoss(cast), spot, damage = waves->Damage] {
                    const Vec2 from = spot + Vec2{0, ShurikenHeight};
                    Fire(stage, boss, Shuriken, from, (boss.TargetPos() - from).Normalized(), damage);
                });
                EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                    "Stages/AreaEffects/SengokuNinjaAttack/SengokuNinjaAttack",
                    {.Position = spot, .FlipX = spot.X > cast.Feet().X, .OnHit = std::move(toss)});
            }
            --waves->SpawnCount;
            skill.After(std::max(endAt, cast.Now), afterSpawn, LateStep::Dropped);
        },
        LateStep::Dropped);
}

void RaizenNinjaAttackAction(BossSkill& skill) {
    static constexpr int MAX_SPAWN_COUNT = 3;
    auto waves = std::make_shared<NinjaWaves>(NinjaWaves{.ReadyLength = skill.Measure("attack01_02_ready"),
                                                         .SpawnLength = skill.Measure("attack02"),
                                                         .SpawnTime = skill.MeasureHit("attack02"),
                                                         .Damage = skill.Owner().RangeAttackPower(),
                                                         .SpawnCount = MAX_SPAWN_COUNT});
    skill.SetLength((waves->ReadyLength + waves->SpawnLength) * MAX_SPAWN_COUNT);
    skill.Owner().StopMovement();
    skill.After(skill.Start(), [&skill, waves](Cast& first) { RaizenNinjaWave(skill, waves, first); });
}

// Five to eight soldiers, drawn as the call begins, a second after the wind-up.
void RaizenSummonMonstersAction(BossSkill& skill) {
    static const SummonRecord Naginata{.Type = CharacterType::Sengoku_Summoned_RedNaginata,
                                       .HpWeight = 265,
                                       .AttackPowerWeight = 144,
                                       .MarkerRadius = -1,
                                       .Strategy = MonsterAIType::MeleeAttackAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                       .SmokeScale = 1};
    const int count = skill.Present().Dice().Range(5, 9);
    SummonUnderGrounds(skill,
                       {.Ready = "attack03_ready",
                        .Repeat = "attack03_idle",
                        .End = "attack03_finish",
                        .SummonTime = 1,
                        .StopsBoss = true},
                       {Naginata}, count);
}

// The dungeon's call: ten cave bats at random points of the arena, weighted as Raizen is, a second after the wind-up.
void Dungeon_Boss_RaizenSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    static const SummonRecord Bat{.Type = CharacterType::Dungeon_Fast,
                                  .InheritWeights = true,
                                  .MarkerRadius = -1,
                                  .Strategy = MonsterAIType::MeleeAttackAI,
                                  .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                  .SmokeScale = 1};
    SummonUnderGrounds(
        skill, {.Ready = "attack03_ready", .Repeat = "attack03_idle", .End = "attack03_finish", .SummonTime = 1}, {Bat},
        SummonAmount);
}

}  // namespace

// No strategy of his draws this dash, but it can still be started by name.
extern const SkillDefinition RaizenDashAndSlash{"RaizenDashAndSlashAction", RaizenDashAndSlashAction};

extern const BossRow RaizenBoss{.Name = "Raizen",
                                .AIType = MonsterAIType::SengokuRaizenAI,
                                .Family = BossFamily::StaticList,
                                .CoolTime = 1,
                                .Skills = {{"DashAndProjectile", RaizenDashAndProjectileAction},
                                           {"NinjaAttack", RaizenNinjaAttackAction},
                                           {"SummonMonsters", RaizenSummonMonstersAction}}};

// Raizen of the dungeon calls cave bats in place of his soldiers.
extern const BossRow DungeonRaizenBoss{
    .Name = "Dungeon_Boss_Raizen",
    .AIType = MonsterAIType::Dungeon_Boss_RaizenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"RaizenDashAndProjectileAction", RaizenDashAndProjectileAction},
               {"DoRaizenNinjaAttackAction", RaizenNinjaAttackAction},
               {"Dungeon_Boss_RaizenSummonAction", Dungeon_Boss_RaizenSummonAction}}};

}  // namespace Vexel
