// Zeus of the mixed-era chapters: a fan of three bouncing lightning balls that burst into rings of bolts, one great
// ball that turns on the hero at every wall and rings bolts every second, his old rain of lightning, and ten
// spearmen. He never walks.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The balls leave as the clip starts, not at its hit.
void EraMixZeusSectorSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 120};
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Ball{.Radius = 1,
                                    .Speed = 8,
                                    .RotateSpeed = 720,
                                    .LifeTime = 8,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.3f,
                                               .Speed = 12,
                                               .Acceleration = 0.1f,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 100,
                                               .RemovableBySpinBlade = true,
                                               .Body = "Stages/Projectiles/LightningRadius0_3"},
                                    .Body = "Stages/Projectiles/LightningBall2Radius1_0"};
    skill.Play("attack01");
    skill.After(skill.Start(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

void EraMixZeusSpeicalReflectionHomingObjectAction(BossSkill& skill) {
    const Span attack = skill.Play("attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        CreateEraMixZeusSpecialReflectionHomingObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Target = cast.LastTarget(),
                              .StartPosition = cast.Center(),
                              .MovingDirection = (cast.TargetPos() - cast.Center()).Normalized(),
                              .MoveRect = cast.Arena()});
    });
}

void EraMixZeusSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack02_ready", .Repeat = "attack02_ing", .End = "attack02_end"},
                   .Type = CharacterType::EraMix_GreekSpearman,
                   .Amount = 10,
                   .HpWeight = 3124.8f,
                   .AttackPowerWeight = 320,
                   .Strategy = MonsterAIType::ShieldMeleeAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

}  // namespace

extern const BossRow EraMixZeusBoss{
    .Name = "EraMix_Zeus",
    .AIType = MonsterAIType::EraMix_ZeusAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixZeusSpeicalReflectionHomingObjectAction", EraMixZeusSpeicalReflectionHomingObjectAction},
               {"EraMixZeusSectorSplitObjectAction", EraMixZeusSectorSplitObjectAction},
               {"DoZeusRandomLightningAction", ZeusRandomLightningAction},
               {"EraMixZeusSummonAction", EraMixZeusSummonAction}},
    .Mover = BossMover::Stand};

// The hard Zeus of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonZeusHardBoss{
    .Name = "Dungeon_Boss_ZeusHard",
    .AIType = MonsterAIType::Dungeon_Boss_ZeusHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.35f,
    .Skills = {EraMixZeusBoss.Skills[0], EraMixZeusBoss.Skills[1], EraMixZeusBoss.Skills[2]},
    .Mover = BossMover::Stand};

}  // namespace Vexel
