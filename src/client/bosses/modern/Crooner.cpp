// The crooner: a fan of seven sound waves laid out one by one, three fans of seven small waves on the beats of his
// song, two runs with a wind-up each, and two disc jockeys called in beside him who go straight for the hero.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// From the attack's start a wave every 0.2 s, all from where he stood at the first along the aim it took, the fan
// swept from its most clockwise member to its most counter-clockwise one.
void CroonerSectorReflectionObjectDelayFireAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 7;
    static constexpr float SectorAngle = 90, FireDelay = 0.2f, DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Wave{.Type = AreaEffectType::CroonerReflectionObject,
                                     .Radius = 0.9f,
                                     .Speed = 8,
                                     .LifeTime = 16,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 0};
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.Loop("skill01_attack", FireDelay * ProjectileAmount);
    skill.Play("skill01_end");
    struct Aim {
        Vec2 From;
        Vec2 Way;
    };
    auto aim = std::make_shared<Aim>();
    skill.Times(
        {.First = attack.Start, .Count = ProjectileAmount, .Period = FireDelay, .Strict = true},
        [aim](Cast& cast, int k) {
            if (aim->From.SqrMagnitude() < 1e-10f)
                aim->From = cast.Center();
            if (aim->Way.SqrMagnitude() < 1e-10f)
                aim->Way = cast.AimFrom(aim->From);
            const std::vector<Vec2> fan = CentredFan(aim->Way, {.Count = ProjectileAmount, .Sector = SectorAngle});
            Fire(cast, Wave, aim->From, fan[static_cast<std::size_t>(k)], cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Two runs of 0.8 s at 18, the first wound up with "skill03_ready", the second with "skill03_ready2"; each lane lasts
// its own wind-up.
void CroonerMultiDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 18, DashDuration = 0.8f;
    for (const char* windUp : {"skill03_ready", "skill03_ready2"})
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = windUp,
                    .Move = "skill03_dash",
                    .Landing = "skill03_end",
                    .WarnsAtFirstFrame = true});
}

void CroonerSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    SummonRecord jockey =
        BesideRecord(CharacterType::Modern_EliteDiscJockey, 2077.6f, 220, "Stages/ETCEffects/SummonSmokeChapter4");
    jockey.ChasesTarget = true;
    SummonBeside(skill, jockey, SummonAnimationDuration,
                 {.Ready = "skill04_ready", .Repeat = "skill04_summon", .End = "skill04_end"});
}

}  // namespace

// A fan at each of "hit1", "hit2" and "hit3" of the song, aimed anew each time; the waves face their way and do not
// spin.
void CroonerSectorMultiReflectionObjectFireAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 7, .Sector = 90};
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting SmallWave{.Type = AreaEffectType::CroonerReflectionSmallObject,
                                          .Radius = 0.45f,
                                          .Speed = 12,
                                          .LifeTime = 8,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 0};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    for (const char* beat : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(beat), [](Cast& cast) {
            for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
                Fire(cast, SmallWave, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

extern const BossRow CroonerBoss{
    .Name = "Modern_Boss_Crooner",
    .AIType = MonsterAIType::Modern_CroonerAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"CroonerSectorReflectionObjectDelayFireAction", CroonerSectorReflectionObjectDelayFireAction},
               {"CroonerSectorMultiReflectionObjectFireAction", CroonerSectorMultiReflectionObjectFireAction},
               {"CroonerMultiDashAction", CroonerMultiDashAction},
               {"CroonerSummonAction", CroonerSummonAction}}};

// The crooner of the dungeon, who calls nobody and rests a second.
extern const BossRow DungeonCroonerBoss{
    .Name = "Dungeon_Boss_Crooner",
    .AIType = MonsterAIType::Dungeon_Boss_CroonerAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"CroonerSectorReflectionObjectDelayFireAction", CroonerSectorReflectionObjectDelayFireAction},
               {"CroonerSectorMultiReflectionObjectFireAction", CroonerSectorMultiReflectionObjectFireAction},
               {"CroonerMultiDashAction", CroonerMultiDashAction}}};

}  // namespace Vexel
