// The hard cactus men of the era and of the dungeon: three rings of sand closing in on where the hero stood, the
// outermost first; a ring of six bouncing lightning balls; a warned dash ending in a ring of six homing red slashes;
// ten warned blasts over the arena; and, in the era only, two shielded felis men called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Queues the wind-up, the attack clip played "attacks" times over, and the recovery, in the order
// of the calls. The span handed back covers only the attack part, so a caller that times a shot by
// its Hit() counts from the attack clip and not from the start of the wind-up.
Span FourClips(BossSkill& skill, int attacks = 1) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", attacks);
    skill.Play("SingleExecutionEnd");
    return attack;
}

// Every zone is laid as the skill begins, about where the hero stands then, each ring waiting its own delay.
void EarthGuardian_Boss_CatusMenHardCircleCloserAreaEffectAction(BossSkill& skill) {
    static constexpr float FireDelay = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 1;
    static constexpr float AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 5;
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    // The returned span is dropped because nothing here waits for the clip: each zone carries its
    // own delay. The three attack loops only keep him swinging, one for each ring.
    FourClips(skill, MaxFireCount);
    const Cast now = skill.Present();
    // Read once, before the loops, so that all 24 zones share one middle even if the hero walks
    // off while the later rings are still waiting.
    const Vec2 centre = now.TargetPos();
    // The factor MaxFireCount - i shrinks as the delay grows: i = 0 lies 2 * 3 * 2 = 12 out with
    // no delay, i = 1 lies 8 out after 0.5 s, i = 2 lies 4 out after 1 s. The step of 4 is one
    // zone's diameter, so zones along the same direction touch. The innermost reach in to 4 - 2 =
    // 2, which leaves the centre itself uncovered.
    for (int i = 0; i < MaxFireCount; ++i)
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            CreateSandAreaEffectObject(
                now.GetStage(),
                {.Owner = &now.Owner(),
                 .Delay = FireDelay * static_cast<float>(i),
                 .IndicatorDuration = IndicatorDuration,
                 .Damage = now.SpecialAttack() * AreaEffectDamageRatio,
                 .AttackPeriod = AreaEffectAttackPeriod,
                 .LifeTime = AreaEffectLifeTime,
                 .ObjectRadius = AreaEffectRadius,
                 .Position = centre + direction * (AreaEffectRadius * static_cast<float>(MaxFireCount - i) * 2)});
}

void EarthGuardian_Boss_CatusMenHardCircleReflectionObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 6;
    static constexpr float ReflectionObjectDamageRatio = 1;
    // Static, so the callback below can use it without a capture and it still exists when the shot
    // is due, after this function has returned.
    static constexpr Reflecting Ball{.Type = AreaEffectType::ReflectionObject,
                                     .Radius = 1,
                                     .Speed = 8,
                                     .LifeTime = 10,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720,
                                     .Body = "Stages/Projectiles/LightningBallRadius1_0"};
    const Span attack = FourClips(skill);
    // His middle and his attack power are read when the hit comes, not when the skill is laid out,
    // so the balls start from wherever he stands by then.
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    });
}

// The slashes leave as the run stops, each 1.5 out from his middle.
void EarthGuardian_Boss_CatusMenHardDashCircleHomingObjectAction(BossSkill& skill) {
    // At 15 a second for 1 s the run covers about 15 units; changing either number moves the place
    // where the slashes appear.
    static constexpr float DashDuration = 1, DashSpeed = 15, HomingProjectileDamageRatio = 0.5f;
    static constexpr int CircleFireAmount = 6;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                  .Radius = 0.75f,
                                  .Speed = 12,
                                  .HomingPower = 1.5f,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const DashSpan run =
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Landing = "DashEnd_3", .WarnsAtFirstFrame = true});
    // Timed by the end of the run itself, so the length of the landing clip has no bearing on when
    // the slashes leave.
    skill.After(run.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        // Six directions are 60 degrees apart, and at 1.5 out neighbours also start 1.5 from each
        // other. That equals a slash's diameter, so they begin touching but not overlapping.
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Slash, centre + direction * (Slash.Radius * 2), direction,
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// The points are drawn as the skill begins, before the warnings.
void EarthGuardian_Boss_CatusMenHardRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 10;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 2;
    const Span attack = FourClips(skill);
    const Cast now = skill.Present();
    // The capture's initialiser runs while the skill is being laid out, which is what fixes the
    // points early; the callback then owns its copy of the list and needs nothing from "now".
    // Moving the draw into the body would pick the points at the hit instead, and take the dice at
    // another moment.
    skill.After(attack.Hit(), [points = CombatSystem::GetRandomInsideRectPositions(
                                   now.Arena(), AreaEffectRadius, AreaEffectAmount, now.Dice())](Cast& cast) {
        // All ten warnings open together at the hit, and each blast follows 2 s later. Damage
        // comes from the cast at the hit, unlike the points.
        for (const Vec2 point : points)
            Strike(cast, {.Radius = AreaEffectRadius, .Warning = IndicatorDuration}, point,
                   cast.SpecialAttack() * AreaEffectDamageRatio);
    });
}

// The marks and the signal are his only while he calls: they go back however the call ends.
void EarthGuardian_Boss_CatusMenHardSummonAction(BossSkill& skill) {
    static constexpr float SummonHPWeight = 5082, SummonAttackPowerWeight = 442.5f;
    // No clips are queued here; the whole course of the call is left to CallSoldiers.
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_FelisMan_2,
                         .Count = 2,
                         .HpWeight = SummonHPWeight,
                         .AttackPowerWeight = SummonAttackPowerWeight,
                         .Strategy = MonsterAIType::ShieldEliteSummonAI,
                         .QueuesSignalEnd = true});
}

// Shared by both rows below. It has to stay above them: objects in one source file are initialised
// from top to bottom, and WithSummon() reads this list while the era row is being built.
const std::vector<SkillDefinition> DungeonSkills{
    {"EarthGuardian_Boss_CatusMenHardDashCircleHomingObjectAction",
     EarthGuardian_Boss_CatusMenHardDashCircleHomingObjectAction},
    {"EarthGuardian_Boss_CatusMenHardCircleReflectionObjectAction",
     EarthGuardian_Boss_CatusMenHardCircleReflectionObjectAction},
    {"EarthGuardian_Boss_CatusMenHardRandomAreaEffectAction", EarthGuardian_Boss_CatusMenHardRandomAreaEffectAction},
    {"EarthGuardian_Boss_CatusMenHardCircleCloserAreaEffectAction",
     EarthGuardian_Boss_CatusMenHardCircleCloserAreaEffectAction}};

// Works on a copy, so adding the summon leaves the dungeon's list at four skills while the era's
// has five.
std::vector<SkillDefinition> WithSummon() {
    std::vector<SkillDefinition> skills = DungeonSkills;
    skills.push_back({"EarthGuardian_Boss_CatusMenHardSummonAction", EarthGuardian_Boss_CatusMenHardSummonAction});
    return skills;
}

}  // namespace

// A const at namespace scope is private to its source file by default; "extern" is what lets other
// files refer to this row.
extern const BossRow CatusMenHardBoss{.Name = "CatusMenHard",
                                      .AIType = MonsterAIType::EarthGuardian_Boss_CatusMenHardAI,
                                      .Family = BossFamily::StaticList,
                                      .CoolTime = 2,
                                      .Skills = WithSummon()};

// Rests 1 s against the era's 2, with the same four attacks and no summon.
extern const BossRow DungeonCatusMenHardBoss{.Name = "Dungeon_Boss_CatusMenHard",
                                             .AIType = MonsterAIType::Dungeon_Boss_CatusMenHardAI,
                                             .Family = BossFamily::StaticList,
                                             .CoolTime = 1,
                                             .Skills = DungeonSkills};

}  // namespace Vexel
