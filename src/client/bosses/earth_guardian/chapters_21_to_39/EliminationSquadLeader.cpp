// The elimination squad leader: the search leader's bursting stars, a half-circle fan of five spinning stars that
// bounce about the arena and burst into small ones, and two bursts of six homing shots scattered about the hero.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

namespace Vexel {
namespace {

// The attack plays twice; a shot leaves at each of its "hit1" to "hit6" in both plays, each aimed anew from the
// boss's middle and turned by its own draw within 45 degrees either way.
void EliminationSquadLeaderRandomDirHomingObjectAction(BossSkill& skill) {
    static constexpr float SectorAngle = 90, HomingProjectileDamageRatio = 1;
    static constexpr Homing Shot{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                 .Radius = 0.3f,
                                 .Speed = 12,
                                 .HomingPower = 2,
                                 .LifeTime = 4,
                                 .HitChances = 1};
    static constexpr const char* Hits[] = {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.LoopTimes("skill01_attack", 2);
    skill.Play("skill01_end");
    for (int play = 0; play < 2; ++play)
        for (const char* hit : Hits)
            skill.After(attack.Event(hit, play), [](Cast& cast) {
                Fire(cast, Shot, cast.Center(), Jitter(cast.AimFromCenter(), SectorAngle / 2, cast.Dice()),
                     cast.SpecialAttack() * HomingProjectileDamageRatio);
            });
}

// Five at −72, −36, 0, 36 and 72 degrees about the way from the boss's middle to the hero.
void EliminationSquadLeaderSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectSpeed = 10;
    SectorSplitStars(skill, ReflectionObjectSpeed);
}

}  // namespace

extern const BossRow EliminationSquadLeaderBoss{
    .Name = "EliminationSquadLeader",
    .AIType = MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"SearchLeaderHardSplitSpinMoveObjectAction", SearchLeaderHardSplitSpinMoveObjectAction},
        {"EliminationSquadLeaderSectorSplitObjectAction", EliminationSquadLeaderSectorSplitObjectAction},
        {"EliminationSquadLeaderRandomDirHomingObjectAction", EliminationSquadLeaderRandomDirHomingObjectAction}}};

}  // namespace Vexel
