// Marshden of the mixed-era chapters: his western dash and splitting ring, bullets that bounce about and come back to
// him, three salvos of twelve homing bullets from the gun, and a ring of eight miners about him.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/western/WesternSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow MarshdenBoss;

namespace {

void MarshdenDashReflectionObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, MarshdenBoss, "MarshdenDashReflectionObjectAction");
}

void MarshdenCircleSplitObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, MarshdenBoss, "MarshdenCircleSplitObjectAction");
}

// A throw at the hit of each of the five shots, and a sixth as far into the close, which comes only when the shot's
// hit falls before the close is over, and is lost otherwise.
void EraMix_Boss_MarshdenBoomerangAction(BossSkill& skill) {
    static constexpr int FireCount = 5;
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr HomingBoomerang Bullet{.Radius = 0.4f,
                                            .Speed = 15,
                                            .RotateSpeed = 0,
                                            .ReflectionCount = 3,
                                            .AttackPeriod = 0.25f,
                                            .Body = "Stages/Projectiles/BulletBigRadius0_4"};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span shots = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    const std::optional<float> period = skill.PositivePeriod(shots.Period, "the length of \"SingleExecutionAction\"");
    if (!period)
        return;
    skill.Every({.First = shots.Hit(), .Duration = shots.Length(), .Period = *period, .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    Throw(cast, Bullet, cast.Center(), cast.AimFromCenter(),
                          cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
                });
}

// Three salvos of twelve homing bullets, each spread from its hit to the end of its clip, up to 120 degrees off the
// hero's centre to the left and right by turns.
void EraMix_Boss_MarshdenHomingObjectAction(BossSkill& skill) {
    static constexpr int Salvos = 3;
    static constexpr HomingSalvo Salvo{.Amount = 12, .DamageCoefficient = 1};
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeatd2");
    for (int salvo = 0; salvo < Salvos; ++salvo)
        FireHomingSalvo(skill, skill.Play("SingleExecutionAction2"), Salvo);
    skill.Play("SingleExecutionEnd2");
}

// Eight miners on a ring of 3 about his feet, every 45 degrees from straight up, in or out of the arena; each spot is
// marked from the start, sized from the miner, and they rise over the close.
void EraMix_Boss_MarshdenSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 8;
    static constexpr float SummonTime = 1, SummonRingRadius = 3;
    SummonRecord miner{.Type = CharacterType::EraMix_PanMiner,
                       .HpWeight = 3542.4f,
                       .AttackPowerWeight = 471,
                       .Strategy = MonsterAIType::ShieldMeleeAI,
                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                       .SmokeScale = 1.5f};
    miner.AppearTime = skill.Measure("SingleExecutionEnd3");
    skill.Play("PrepareSingleExecutionBegin3");
    skill.Play("PrepareSingleExecutionRepeatd3");
    const Span summon = skill.Loop("SingleExecutionAction3", SummonTime);
    skill.Play("SingleExecutionEnd3");
    std::vector<Vec2> points;
    const Vec2 feet = skill.Present().Feet();
    for (const Vec2 direction : Ring({.Count = SummonAmount}))
        points.push_back(feet + direction * SummonRingRadius);
    SummonAt(skill, summon.End, miner, std::move(points));
}

}  // namespace

extern const BossRow EraMixMarshdenBoss{
    .Name = "EraMix_Boss_Marshden",
    .AIType = MonsterAIType::EraMix_Boss_MarshdenAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MarshdenDashReflectionObjectAction", MarshdenDashReflectionObjectAction},
               {"MarshdenCircleSplitObjectAction", MarshdenCircleSplitObjectAction},
               {"EraMix_Boss_MarshdenHomingObjectAction", EraMix_Boss_MarshdenHomingObjectAction},
               {"EraMix_Boss_MarshdenBoomerangAction", EraMix_Boss_MarshdenBoomerangAction},
               {"EraMix_Boss_MarshdenSummonAction", EraMix_Boss_MarshdenSummonAction}}};

// The hard Marshden of the dungeon: the same but the miners, and quicker between skills.
extern const BossRow DungeonMarshdenHardBoss{.Name = "Dungeon_Boss_MarshdenHard",
                                             .AIType = MonsterAIType::Dungeon_Boss_MarshdenHardAI,
                                             .Family = BossFamily::StaticList,
                                             .CoolTime = 1,
                                             .Skills = {EraMixMarshdenBoss.Skills[0], EraMixMarshdenBoss.Skills[1],
                                                        EraMixMarshdenBoss.Skills[2], EraMixMarshdenBoss.Skills[3]}};

}  // namespace Vexel
