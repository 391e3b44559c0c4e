// The head miner: a fan of spinning, bouncing gold pieces and eight shovel miners called in; his hard twin also
// fires a fan of three big lumps that burst into rings of bullets.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/western/WesternSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

// The body only lays out four clips in order and books one callback; the gold pieces are made
// later, when the attack clip reaches its hit. It stands outside the unnamed namespace, so other
// files can link to it, and both rows below use it unchanged.
void HeadMinerReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    static constexpr Reflecting Gold{.Type = AreaEffectType::GoldReflectionObject,
                                     .Radius = 0.5f,
                                     .Speed = 10,
                                     .LifeTime = 10,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    // The aim is taken once, as the callback runs, so the fan follows the hero's movement up to
    // the hit and all six pieces share that aim. Gold and Fan are static, which lets the lambda
    // name them without capturing them.
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Gold, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

namespace {

// Three lumps over 90° that burst into eight bullets after 30 units, at the arena's edge or on whoever they touch.
void HeadMinerHardSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1,
                           WaitDuration = 0.7f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    // The reach is set as a distance, not a lifetime: at a steady 7 units a second, 30 units take
    // about 4.3 s. With three lumps of eight shards each, one cast can release 24 bullets.
    static constexpr Splitting Lump{
        .Type = AreaEffectType::HeadMinerHardSplitObject,
        .Radius = 1.35f,
        .Speed = 7,
        .Bounces = false,
        .AliveDistance = 30,
        .Shards = {
            .Amount = 8, .Radius = 0.5f, .Speed = 10, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 100}};
    skill.Play("PrepareSingleExecutionBegin");
    // Looping the ready clip for 0.7 s sets the wind-up by time instead of by the clip's own
    // length. The attack clip is added after it, so changing WaitDuration moves the hit as well.
    skill.Loop("PrepareSingleExecutionRepeatd", WaitDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    // Both damages are worked out at launch, the first for the lump and the second for its shards,
    // so a later change in his special attack does not alter a lump already in flight.
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Lump, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Eight shovel miners at random points of the arena, standing until they see someone.
void CallMiners(BossSkill& skill, float hpWeight, float attackPowerWeight) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 8;
    // The two weights are all that differs between the normal and the hard call; number, timing,
    // strategy and smoke are shared, so a change here affects both bosses.
    SummonInArena(skill,
                  {.Type = CharacterType::Western_ShovelMiner,
                   .HpWeight = hpWeight,
                   .AttackPowerWeight = attackPowerWeight,
                   .Strategy = MonsterAIType::MeleeAttackAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"},
                  SummonAmount, SummonTime);
}

void HeadMinerSummonAction(BossSkill& skill) {
    CallMiners(skill, 399.6f, 94.7f);
}

void HeadMinerHardSummonAction(BossSkill& skill) {
    CallMiners(skill, 426, 100.6f);
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so the word must stay
// for other files to reach the row. CoolTime is not set here and keeps BossRow's default.
extern const BossRow HeadMinerBoss{.Name = "WesternHeadMiner",
                                   .AIType = MonsterAIType::WesternHeadMinerAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"HeadMinerReflectionObjectAction", HeadMinerReflectionObjectAction},
                                              {"HeadMinerSummonAction", HeadMinerSummonAction}}};

extern const BossRow HeadMinerHardBoss{
    .Name = "WesternHeadMinerHard",
    .AIType = MonsterAIType::WesternHeadMinerHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"HeadMinerReflectionObjectAction", HeadMinerReflectionObjectAction},
               {"HeadMinerHardSectorSplitObjectAction", HeadMinerHardSectorSplitObjectAction},
               {"HeadMinerHardSummonAction", HeadMinerHardSummonAction}}};

}  // namespace Vexel
