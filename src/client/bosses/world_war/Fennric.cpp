// Fennric: a dash that scatters rings of bursting shells, two short dashes, a fan of three bouncing bullets, and
// two elite troopers called in anywhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Two dashes of half a second, each aimed anew in the first frame of its run; he hurts only by running into the hero.
void FennricMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2;
    for (int dash = 0; static_cast<float>(dash) < DashCount; ++dash)
        skill.Dash({.Speed = 23,
                    .Duration = 0.5f,
                    .Ready = "DashBegin2",
                    .Move = "DashRepeat3",
                    .Landing = "DashEnd2",
                    .WarnsAtFirstFrame = true});
}

// Three bouncing bullets over 90°.
void FennricSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Reflecting Bullet{
        .Type = AreaEffectType::FennricReflectionObject, .Radius = 0.4f, .Speed = 8, .LifeTime = 8, .KnockBack = 0.1f};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Two elite troopers at random points of the arena.
void FennricSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Trooper{.Type = CharacterType::WorldWar_EliteAssaultTrooper,
                                      .HpWeight = 1180.98f,
                                      .AttackPowerWeight = 127.49f,
                                      .Strategy = MonsterAIType::DashAttackSummonOnDieAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    SummonInArena(skill, Trooper, SummonAmount, SummonTime);
}

}  // namespace

// Every half second of the run, its end included, a ring of eight bursting shells from straight up.
void FennricDashCircleSplitObjectAction(BossSkill& skill) {
    static constexpr float ProjectileFireDelay = 0.5f;
    static constexpr int ProjectileAmount = 8;
    skill.Dash({.Speed = 15,
                .RunClips = {"DashRepeat", "DashRepeat2", "DashRepeat"},
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, BurstingShell{.Type = AreaEffectType::ZaydunSplitObject}, cast.Center(), direction);
                }});
}

extern const BossRow FennricBoss{
    .Name = "WorldWar_Fennric",
    .AIType = MonsterAIType::WorldWar_FennricAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"FennricDashCircleSplitObjectAction", FennricDashCircleSplitObjectAction},
               {"FennricSectorReflectionObjectAction", FennricSectorReflectionObjectAction},
               {"FennricMultiDashAction", FennricMultiDashAction},
               {"FennricSummonAction", FennricSummonAction}}};

// Fennric of the dungeon calls nobody in.
extern const BossRow DungeonFennricBoss{
    .Name = "Dungeon_Boss_Fennric",
    .AIType = MonsterAIType::Dungeon_Boss_FennricAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.1f,
    .Skills = {{"FennricDashCircleSplitObjectAction", FennricDashCircleSplitObjectAction},
               {"FennricSectorReflectionObjectAction", FennricSectorReflectionObjectAction},
               {"FennricMultiDashAction", FennricMultiDashAction}}};

}  // namespace Vexel
