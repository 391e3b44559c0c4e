// The alchemy guild leader: a dash that lobs five poison potions about him halfway, a fan of five potions that burst
// into poison pools where they stop, and eight alchemists called in at random points of the arena; his hard twin also
// fires three fans of dark bolts.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/steampunk/PotionFan.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Half a second into the run, five potions from where he is then to spots within 10 units of it; each spot blinks for
// a second before its potion is thrown, and the pool there lasts 5 s.
void AlchemyGuildLeaderDashAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AreaEffectAmount = 5;
    static constexpr float AreaEffectRadius = 2, AreaEffectCreateDistance = 10, IndicatorDuration = 1,
                           AreaEffectLifeTime = 5, AreaEffectCreateAt = 0.5f, DashDuration = 1, DashSpeed = 15;
    const Span run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.Start + AreaEffectCreateAt, [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i) {
            const Vec2 from = cast.Center();
            CreatePoisonPotion(cast.GetStage(), {.Owner = &cast.Owner(),
                                                 .StartPosition = from,
                                                 .EndPosition = PointInDisc(from, AreaEffectCreateDistance,
                                                                            DiscSpread::Uniform, cast.Dice()),
                                                 .WaitTime = IndicatorDuration,
                                                 .AttackRadius = AreaEffectRadius,
                                                 .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                 .AttackDuration = AreaEffectLifeTime});
        }
    });
}

// Five potions over 120° at the hero, stopping after 12 units; their pools bite for 5 s.
void AlchemyGuildLeaderSectorPoisonPotionFireAction(BossSkill& skill) {
    FirePotionFan(skill, {.AliveDistance = 12, .AreaEffectLifeTime = 5});
}

// A fan of three dark bolts over 60° on each of the three swings, aimed anew each time.
void AlchemyGuildLeaderSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 3;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/Dark_Radius0_5",
                                   .Radius = 0.4f,
                                   .Speed = 16,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .HitChances = 1,
                                   .RemovableBySpinBlade = true};
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Bolt, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

// Eight alchemists, a second after the call, that leave poison where they fall.
void AlchemyGuildLeaderSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 8;
    static const SummonRecord Alchemist{.Type = CharacterType::Steampunk_Alchemist,
                                        .HpWeight = 280.7f,
                                        .AttackPowerWeight = 135.12f,
                                        .Strategy = MonsterAIType::PoisonousAreaAI,
                                        .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Alchemist, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow AlchemyGuildLeaderBoss{
    .Name = "Steampunk_AlchemyGuildLeader",
    .AIType = MonsterAIType::Steampunk_AlchemyGuildLeaderAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"AlchemyGuildLeaderDashAreaEffectAction", AlchemyGuildLeaderDashAreaEffectAction},
               {"AlchemyGuildLeaderSectorPoisonPotionFireAction", AlchemyGuildLeaderSectorPoisonPotionFireAction},
               {"AlchemyGuildLeaderSummonAction", AlchemyGuildLeaderSummonAction}}};

extern const BossRow AlchemyGuildLeaderHardBoss{
    .Name = "Steampunk_AlchemyGuildLeaderHard",
    .AIType = MonsterAIType::Steampunk_AlchemyGuildLeaderHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"AlchemyGuildLeaderDashAreaEffectAction", AlchemyGuildLeaderDashAreaEffectAction},
               {"AlchemyGuildLeaderSectorPoisonPotionFireAction", AlchemyGuildLeaderSectorPoisonPotionFireAction},
               {"AlchemyGuildLeaderSummonAction", AlchemyGuildLeaderSummonAction},
               {"AlchemyGuildLeaderSectorProjectileAction", AlchemyGuildLeaderSectorProjectileAction}}};

}  // namespace Vexel
