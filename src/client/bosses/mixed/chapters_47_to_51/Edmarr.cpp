// Edmarr of the mixed-era chapters: two charges, a spinning shield that bounces about the arena turning on the hero
// at every wall, a fan of three stones that burst into rings, and ten hippos called in with sixteen sand fields.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Each charge warns as its wind-up begins and aims on its own first frame.
void EraMixEdmarrMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2, DashSpeed = 20, DashDuration = 0.5f;
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = "attack01_ready",
                    .Move = "attack01_dash",
                    .Landing = "attack01_finish",
                    .WarnsAtFirstFrame = true});
}

// The shield flies 15 s whatever it hits, each hero at most once every half second.
void EraMixEdmarrReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast,
             ReflectingHoming{.Type = AreaEffectType::EraMixEdmarrReflectionHomingObject,
                              .Radius = 3,
                              .Speed = 10,
                              .RotateSpeed = 480,
                              .LifeTime = 15,
                              .AttackPeriod = 0.5f},
             cast.Center(), (cast.TargetPos() - cast.Center()).Normalized(), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void EraMixEdmarrSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Stone{.Type = AreaEffectType::EraMixEdmarrSplitObject,
                                     .Radius = 1.5f,
                                     .Speed = 7,
                                     .Bounces = false,
                                     .AliveDistance = 10,
                                     .Shards = {.Amount = 8,
                                                .Radius = 0.5f,
                                                .Speed = 12,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 120,
                                                .RemovableBySpinBlade = true}};
    skill.Play("attack03_ready");
    skill.Play("attack03_ready_idle");
    const Span attack = skill.Play("attack03");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            Fire(cast, Stone, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The hippos anywhere in the arena, warned of from the skill's first frame and rising for the rest of the summoning
// clip; the sand on cells kept apart in its middle nine tenths, laid as they come.
void EraMixEdmarrSummonAndAreaEffectAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    static const SummonRecord Hippo{.Type = CharacterType::EraMix_Hippo,
                                    .HpWeight = 2208,
                                    .AttackPowerWeight = 305,
                                    .Strategy = MonsterAIType::MeleeAttackAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonAmidSand(skill, Hippo, SummonAmount);
}

}  // namespace

extern const BossRow EraMixEdmarrBoss{
    .Name = "EraMix_Edmarr",
    .AIType = MonsterAIType::EraMix_EdmarrAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixEdmarrMultiDashAction", EraMixEdmarrMultiDashAction},
               {"EraMixEdmarrSectorSplitObjectAction", EraMixEdmarrSectorSplitObjectAction},
               {"EraMixEdmarrSummonAndAreaEffectAction", EraMixEdmarrSummonAndAreaEffectAction},
               {"EraMixEdmarrReflectionHomingObjectAction", EraMixEdmarrReflectionHomingObjectAction}}};

// The hard Edmarr of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonEdmarrHardBoss{
    .Name = "Dungeon_Boss_EdmarrHard",
    .AIType = MonsterAIType::Dungeon_Boss_EdmarrHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {EraMixEdmarrBoss.Skills[0], EraMixEdmarrBoss.Skills[1], EraMixEdmarrBoss.Skills[3]}};

}  // namespace Vexel
