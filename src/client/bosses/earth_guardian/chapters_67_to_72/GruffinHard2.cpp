// The second hard Gruffin: a ring of waving lightning balls, a charge that ends in a fan of bursting stars, and a
// slow orb that rings out laser balls for twelve seconds. He opens the fight with six blades that circle him until
// he dies and shove away whoever they touch.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/earth_guardian/GruffinOrbs.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_GruffinHard2CircleWaveProjectileAction(BossSkill& skill) {
    const Span attack = PeriodicExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) { WaveBallRing(cast, 0); });
}

// Five stars over 120 degrees at the hero's feet as seen from his middle where the charge ends.
void EarthGuardian_Boss_GruffinHard2DashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 12;
    static constexpr FanShape Sector{.Count = 5, .Sector = 120};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Sector))
            ThrowBurstingStar(cast, from, direction);
    });
}

void EarthGuardian_Boss_GruffinHard2FollowUpAttackReflectionObjectAction(BossSkill& skill) {
    const Span attack = PeriodicExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) { ThrowRingingOrb(cast, cast.Center(), cast.AimFromCenter()); });
}

// The blades come a tenth of a second before the last clip ends.
void EarthGuardian_Boss_GruffinHard2SpinBladeAction(BossSkill& skill) {
    static constexpr float SpinBladeMaxRadius = 3.5f, SpinBladePushPower = 5;
    skill.Play("_attack02_ready");
    skill.Play("_attack02_loop");
    const Span attack = skill.Play("_attack02_start");
    skill.After(attack.End - 0.1f, [](Cast& cast) {
        SpinBladeRing ring = SixCirclingBlades("Stages/Projectiles/LightningBallRadius0_5", SpinBladeMaxRadius);
        ring.PushPower = SpinBladePushPower;
        CircleSpinBlades(cast, ring);
    });
}

const SkillDefinition SpinBlade{"EarthGuardian_Boss_GruffinHard2SpinBladeAction",
                                EarthGuardian_Boss_GruffinHard2SpinBladeAction};

}  // namespace

extern const BossRow GruffinHard2Boss{.Name = "GruffinHard2",
                                      .AIType = MonsterAIType::EarthGuardian_Boss_GruffinHard2AI,
                                      .Family = BossFamily::StaticList,
                                      .Skills = {{"EarthGuardian_Boss_GruffinHard2CircleWaveProjectileAction",
                                                  EarthGuardian_Boss_GruffinHard2CircleWaveProjectileAction},
                                                 {"EarthGuardian_Boss_GruffinHard2FollowUpAttackReflectionObjectAction",
                                                  EarthGuardian_Boss_GruffinHard2FollowUpAttackReflectionObjectAction},
                                                 {"EarthGuardian_Boss_GruffinHard2DashSectorProjectileAction",
                                                  EarthGuardian_Boss_GruffinHard2DashSectorProjectileAction}},
                                      .Opening = &SpinBlade};

}  // namespace Vexel
