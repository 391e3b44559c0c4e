// The assault leader: a fan of four spinning slashes that bounce about the arena with a blast round him, and three
// soldiers called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Unlike the suppression captain's fan, this one has an end clip. The lambda captures nothing, as
// FanBody is a plain function pointer, so its constants live inside it.
void AssaultLeaderProjectileAction(BossSkill& skill) {
    FanAndBlast(skill, {.HasEnd = true, .ProjectileAmount = 4, .FireAngle = 105, .AreaAttackRadius = 2},
                [](Cast& cast, Vec2 direction, float damage) {
                    static constexpr float ProjectileSizeUpDuration = 0.75f;
                    // At speed 10 for 12 s a slash can cover about 120 units, bounces included, so
                    // slashes of an earlier cast may still be about when the next fan leaves.
                    static constexpr Reflecting Slash{.Type = AreaEffectType::AssaultLeaderReflectionObject,
                                                      .Radius = 0.9f,
                                                      .Speed = 10,
                                                      .LifeTime = 12,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 720};
                    // Fire starts the slash on its way first, and GrowIn then works on the node of
                    // that same body, so it swells while already under way.
                    GrowIn(Fire(cast, Slash, cast.Center(), direction, damage).GetNode(), ProjectileSizeUpDuration);
                });
}

// All three clips replace the call's default ones, and the boss stands still for it, which
// SoldierCall does not ask by default. The soldiers rise during the end clip, so a call cut short
// before that brings none.
void AssaultLeaderSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Ready = "PrepareSingleExecutionBegin",
                         .Summon = "PrepareSingleExecutionRepeat",
                         .End = "SingleExecutionEnd",
                         .Type = CharacterType::EarthGuardian_Common_SoliderA_3,
                         .Count = 3,
                         .HpWeight = 1374,
                         .AttackPowerWeight = 266,
                         .Stops = true});
}

}  // namespace

// Two skills, either of which may follow itself.
extern const BossRow AssaultLeaderBoss{
    .Name = "AssaultLeader",
    .AIType = MonsterAIType::EarthGuardianAssaultLeaderAI,
    .Skills = {{"ProjectileSkill", AssaultLeaderProjectileAction}, {"SummonSkill", AssaultLeaderSummonAction}}};

}  // namespace Vexel
