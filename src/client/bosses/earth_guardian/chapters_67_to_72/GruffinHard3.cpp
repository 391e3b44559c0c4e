// The third hard Gruffin: two rings of waving lightning balls, the second turned against the first; a charge that
// ends in a ring of seven bursting stars about his aim; and two ringing orbs at once. He opens the fight with two
// rings of blades, the inner turning one way and the outer the other.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/earth_guardian/GruffinOrbs.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The whole chain twice over; ring i turned by 22 degrees × i.
void EarthGuardian_Boss_GruffinHard3CircleWaveProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_COUNT = 2, FIRE_ANGLE_SPACING = 22;
    for (int i = 0; static_cast<float>(i) < FIRE_COUNT; ++i) {
        skill.Play("PeriodicExecutionBegin");
        const Span attack = skill.Play("PeriodicExecutionRepeat");
        skill.Play("PeriodicExecutionEnd");
        skill.After(attack.Hit(), [i](Cast& cast) { WaveBallRing(cast, FIRE_ANGLE_SPACING * static_cast<float>(i)); });
    }
}

// No warning; the ring's first star goes straight along the aim at the landing.
void EarthGuardian_Boss_GruffinHard3DashCircleProjectileAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 12;
    static constexpr int FIRE_AMOUNT = 7;
    const DashSpan run = skill.Dash(
        {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warning = DashWarning::None, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = FIRE_AMOUNT, .From = cast.AimFrom(from)}))
            ThrowBurstingStar(cast, from, direction);
    });
}

// Two orbs 45 degrees apart about the aim.
void EarthGuardian_Boss_GruffinHard3FollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Sector{.Count = 2, .Sector = 45};
    const Span attack = PeriodicExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : EdgeFan(cast.AimFrom(from), Sector))
            ThrowRingingOrb(cast, from, direction);
    });
}

// Halfway through a second of idling, six pairs of blades that do not shove; neither ring speeds up.
void EarthGuardian_Boss_GruffinHard3SpinBladeAction(BossSkill& skill) {
    static constexpr float WAIT_ANIMATION_DURATION = 1, SPIN_BLADE_DAMAGE_COEFFICIENT = 1;
    static constexpr int SPIN_BLADE_AMOUNT = 6;
    static constexpr float INNER_SPIN_BLADE_EXPANDED_DISTANCE = 3, OUTER_SPIN_BLADE_EXPANDED_DISTANCE = 6;
    static constexpr float INNER_SPIN_BLADE_ANGLE_SPEED = 45, OUTER_SPIN_BLADE_ANGLE_SPEED = -45;
    static constexpr float SPIN_BLADE_DISTANCE_EXPANSION_SPEED = 3;
    skill.Loop("idle", WAIT_ANIMATION_DURATION);
    skill.After(skill.Start() + WAIT_ANIMATION_DURATION * 0.5f, [](Cast& cast) {
        const auto blade = [&cast](float startAngle, float angleSpeed, float maxRadius) {
            SpiralParameters spiral{.StartRadius = 1,
                                    .StartAngle = startAngle,
                                    .RadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                    .AngleUpSpeed = angleSpeed,
                                    .BodyRotatingSpeed = 720,
                                    .MaxRadius = maxRadius,
                                    .MaxRadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                    .MaxAngleUpSpeed = angleSpeed};
            CreateMonsterInfinitySpinBladeObject(cast.GetStage(),
                                                 {.Owner = &cast.Owner(),
                                                  .Damage = cast.SpecialAttack() * SPIN_BLADE_DAMAGE_COEFFICIENT,
                                                  .LifeTime = 9999,
                                                  .AttackRadius = 0.5f,
                                                  .Spiral = spiral,
                                                  .BodyPath = "Stages/Projectiles/LightningBallRadius0_5"});
        };
        static constexpr float Step = 360.0f / SPIN_BLADE_AMOUNT;
        for (float startAngle = 0; startAngle < 360; startAngle += Step) {
            blade(startAngle, INNER_SPIN_BLADE_ANGLE_SPEED, INNER_SPIN_BLADE_EXPANDED_DISTANCE);
            blade(startAngle, OUTER_SPIN_BLADE_ANGLE_SPEED, OUTER_SPIN_BLADE_EXPANDED_DISTANCE);
        }
    });
}

const SkillDefinition SpinBlade{"EarthGuardian_Boss_GruffinHard3SpinBladeAction",
                                EarthGuardian_Boss_GruffinHard3SpinBladeAction};

}  // namespace

extern const BossRow GruffinHard3Boss{.Name = "GruffinHard3",
                                      .AIType = MonsterAIType::EarthGuardian_Boss_GruffinHard3AI,
                                      .Family = BossFamily::StaticList,
                                      .CoolTime = 1,
                                      .Skills = {{"EarthGuardian_Boss_GruffinHard3CircleWaveProjectileAction",
                                                  EarthGuardian_Boss_GruffinHard3CircleWaveProjectileAction},
                                                 {"EarthGuardian_Boss_GruffinHard3FollowUpAttackReflectionObjectAction",
                                                  EarthGuardian_Boss_GruffinHard3FollowUpAttackReflectionObjectAction},
                                                 {"EarthGuardian_Boss_GruffinHard3DashCircleProjectileAction",
                                                  EarthGuardian_Boss_GruffinHard3DashCircleProjectileAction}},
                                      .Opening = &SpinBlade};

}  // namespace Vexel
