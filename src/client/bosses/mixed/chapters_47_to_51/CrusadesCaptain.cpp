// The crusades captain of the mixed eras: two warned dashes, three arrows from his bow that fly to the arena's edge
// and back, a fan of six bouncing fire arrows, and twelve footmen called into the arena.
#include <string>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* EffectFolder = "Stages/Characters/SkeletalSkeletons/Crusades/Crusades_CrusadesCaptain/";
constexpr const char* ReadyGlowClip = "Crusades_CrusadesCaptain_attack02_ready-idle";
constexpr const char* ShotGlowClip = "FX_Crusades_CrusadesCaptain_attack02";

// The two glows of his bow, held by the skill and given back however it ends.
struct BowGlows {
    Engine::Node* Ready;
    Engine::Node* Shot;
};
BowGlows HoldBowGlows(BossSkill& skill) {
    return {&skill.Hold(std::string(EffectFolder) + "CrusadesCaptain_Attack02_ReadyEffect"),
            &skill.Hold(std::string(EffectFolder) + "CrusadesCaptain_Attack02_Effect")};
}

// Each dash warned through its own wind-up and aimed in its own first frame; the last ends with the second stop.
void EraMixCrusadesCaptainMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2, DashSpeed = 18, DashDuration = 0.4f;
    for (int dash = 0; static_cast<float>(dash) < DashCount; ++dash)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = "attack01_ready",
                    .Move = "attack01_dash",
                    .Landing = static_cast<float>(dash + 1) < DashCount ? "attack01_stop" : "attack01_stop2",
                    .WarnsAtFirstFrame = true});
}

// Draw, aim, shot, then draw and shot twice more; each arrow leaves the bow at the shot's hit for where the hero then
// stands, bounces once off the arena's edge and flies back to him.
void EraMixCrusadesCaptainReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr int ShotCount = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr HomingBoomerang Arrow{.Type = AreaEffectType::EraMixCrusadesReflectionHomingBoomerangObject,
                                           .Radius = 0.3f,
                                           .Speed = 12,
                                           .RotateSpeed = 0,
                                           .ReflectionCount = 1,
                                           .AttackPeriod = 0.5f};
    const BowGlows glows = HoldBowGlows(skill);
    for (int shot = 0; shot < ShotCount; ++shot) {
        const Span ready = skill.Play("attack02_ready");
        if (shot == 0)
            skill.Play("attack02_ready-idle");
        const Span attack = skill.Play("attack02");
        skill.After(ready.Start, [glows](Cast& cast) { ShowAtFeet(*glows.Ready, cast, ReadyGlowClip); });
        skill.After(attack.Start, [glows](Cast& cast) { ShowAtFeet(*glows.Shot, cast, ShotGlowClip); });
        skill.After(attack.Hit(), [](Cast& cast) {
            const Vec2 bow = cast.Bone("bow");
            Throw(cast, Arrow, bow, (cast.TargetPos() - bow).Normalized(), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

// Six at -62.5 to 62.5 degrees about the aim, none straight at the hero; the shot loops until the skill ends.
void EraMixCrusadesCaptainSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    static constexpr Reflecting FireArrow{.Type = AreaEffectType::EraMixCrusadesReflectionObject,
                                          .Radius = 0.4f,
                                          .Speed = 10,
                                          .LifeTime = 12,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 0};
    const BowGlows glows = HoldBowGlows(skill);
    skill.Play("attack02_ready");
    skill.Play("attack02_ready-idle");
    const Span attack = skill.Play("attack02");
    skill.ShowNext("attack02", true);
    skill.After(skill.Start(), [glows](Cast& cast) { ShowAtFeet(*glows.Ready, cast, ReadyGlowClip); });
    skill.After(attack.Start, [glows](Cast& cast) { ShowAtFeet(*glows.Shot, cast, ShotGlowClip); });
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, FireArrow, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void EraMixCrusadesCaptainSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack03_ready", .Repeat = "attack03_summon", .End = "attack03_end"},
                   .Type = CharacterType::EraMix_CrusadesGoot,
                   .Amount = 12,
                   .HpWeight = 1869.6f,
                   .AttackPowerWeight = 312.5f,
                   .Strategy = MonsterAIType::MeleeAttackAI,
                   .SummonTime = 0.5f});
}

}  // namespace

extern const BossRow EraMixCrusadesCaptainBoss{
    .Name = "EraMix_CrusadesCaptain",
    .AIType = MonsterAIType::EraMix_CrusadesCaptainAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMixCrusadesCaptainMultiDashAction", EraMixCrusadesCaptainMultiDashAction},
        {"EraMixCrusadesCaptainReflectionHomingBoomerangAction", EraMixCrusadesCaptainReflectionHomingBoomerangAction},
        {"EraMixCrusadesCaptainSectorReflectionObjectAction", EraMixCrusadesCaptainSectorReflectionObjectAction},
        {"EraMixCrusadesCaptainSummonAction", EraMixCrusadesCaptainSummonAction}}};

}  // namespace Vexel
