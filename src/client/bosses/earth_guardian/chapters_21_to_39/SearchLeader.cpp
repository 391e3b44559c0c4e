// The search leader: a ring of twelve large lightning balls, and six homing balls that leave by turns to the left
// and the right of the hero. The hard one's balls live longer, and it throws two stars that burst into spirals
// where they touch someone or as their flight ends; the elimination squad leader throws the same stars.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

namespace {

// The wind-up, its waiting clip, the attack and the end, each once; the attack's span.
Span ReadyWaitAttack(BossSkill& skill, const char* prefix) {
    const std::string name(prefix);
    skill.Play(name + "_ready");
    skill.Play(name + "_ready_idle");
    const Span attack = skill.Play(name + "_attack");
    skill.Play(name + "_end");
    return attack;
}

void SearchLeaderCircleProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileAliveDistance = 80;
    const Span attack = ReadyWaitAttack(skill, "skill02");
    skill.After(attack.Hit(), [](Cast& cast) { LightningBallRing(cast, ProjectileAliveDistance); });
}

// One ball at each of the attack's "hit1" to "hit6", 45 degrees to the left of the way from the boss's feet to the
// hero's for the first, third and fifth, to the right for the others, whatever order the events come in.
void FireHomingByTurns(BossSkill& skill, float projectileLifeTime) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr const char* Hits[] = {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
    Homing ball{.Body = "Stages/Projectiles/LaserBallRadius0_5",
                .Radius = 0.5f,
                .Speed = 10,
                .HomingPower = 2,
                .LifeTime = projectileLifeTime};
    skill.Owner().StopMovement();
    skill.Face(skill.Present().TargetPos() - skill.Owner().Pos());
    const Span attack = ReadyWaitAttack(skill, "skill01");
    for (int k = 0; k < 6; ++k)
        skill.After(attack.Event(Hits[k]), [ball, angle = k % 2 == 0 ? 45.f : -45.f](Cast& cast) {
            Fire(cast, ball, cast.Center(), cast.AimFromFeet().Rotated(angle),
                 cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

void SearchLeaderMultipleHomingProjectionAction(BossSkill& skill) {
    FireHomingByTurns(skill, 6);
}

void SearchLeaderHardHomingProjectileAction(BossSkill& skill) {
    FireHomingByTurns(skill, 8);
}

}  // namespace

// A star hurts nobody itself: it bursts where it touches someone, or where it has flown its 8 units; one taken away
// with travel left and no touch does not burst.
void SearchLeaderHardSplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr float SectorAngle = 90;
    static constexpr int ProjectileAmount = 2;
    static constexpr Straight Star{.Body = "Stages/Projectiles/StarRadius0_6",
                                   .Radius = 0.6f,
                                   .Speed = 5,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 8,
                                   .RemovableBySpinBlade = false};
    // Eight sparks spiralling out from where it bursts, every 45 degrees, each ending at its first hit or after 9 s.
    static const ShotHandlers Bursts = BurstingInto({.Ring = {.Type = AreaEffectType::SearchLeaderHardSpinObject,
                                                              .Count = 8,
                                                              .AttackRadius = 0.3f,
                                                              .LifeTime = 9,
                                                              .Spiral = StarSparkSpiral}});
    const Span attack = ReadyWaitAttack(skill, "skill02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 aim = cast.AimFromCenter();
        for (int i = 0; i < ProjectileAmount; ++i)
            Fire(cast, Star, cast.Center(), Jitter(aim, SectorAngle / 2, cast.Dice()),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT, Bursts);
    });
}

extern const BossRow SearchLeaderBoss{
    .Name = "EarthGuardian_SearchLeader",
    .AIType = MonsterAIType::EarthGuardian_SearchLeaderAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SearchLeaderCircleProjectileAction", SearchLeaderCircleProjectileAction},
               {"SearchLeaderMultipleHomingProjectionAction", SearchLeaderMultipleHomingProjectionAction}}};

extern const BossRow SearchLeaderHardBoss{
    .Name = "EarthGuardian_SearchLeaderHard",
    .AIType = MonsterAIType::EarthGuardian_SearchLeaderHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"SearchLeaderHardHomingProjectileAction", SearchLeaderHardHomingProjectileAction},
               {"SearchLeaderHardSplitSpinMoveObjectAction", SearchLeaderHardSplitSpinMoveObjectAction}}};

}  // namespace Vexel
