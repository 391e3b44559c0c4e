// The black cyclops of the mixed-era chapters and his hard self: a charge that ends in a fan of five homing orbs,
// three rings of tentacles closing in on where the hero stood, his old smash that bursts into orbs, and stones that
// circle him from his first idle moment until he dies: six that push away whoever they touch, or for the hard one two
// rings of six turning against each other.
#include <utility>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow BlackCyclopsBoss;

namespace {

constexpr Homing Orb{.Body = "Stages/AreaEffects/Ruvovuru_Homing",
                     .Radius = 0.6f,
                     .Speed = 15,
                     .HomingPower = 2,
                     .LifeTime = 8,
                     .HitChances = 1,
                     .FacesItsWay = true};

// The run, then as it stops the fan from his centre at where the hero stands; the fan's shape is the variant's.
template <typename Fan>
void DashAndFan(BossSkill& skill, float speed, Fan fan) {
    static constexpr float DashDuration = 1, HomingProjectileDamageRatio = 1;
    static constexpr FanShape Sector{.Count = 5, .Sector = 100};
    const DashSpan run = skill.Dash({.Speed = speed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [fan](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : fan((cast.TargetPos() - from).Normalized(), Sector))
            Fire(cast, Orb, from, direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// A fan centred on the aim: −40 to 40 degrees.
void EraMix_Boss_BlackCyclopsDashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DashSpeed = 18;
    DashAndFan(skill, DashSpeed, [](Vec2 aim, const FanShape& fan) { return CentredFan(aim, fan); });
}

// Slower, and the fan leans clockwise: −50 to 30 degrees.
void EraMix_Boss_BlackCyclopsHardDashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 12;
    DashAndFan(skill, DASH_SPEED, [](Vec2 aim, const FanShape& fan) { return LopsidedFan(aim, fan); });
}

// One ring of eight tentacles a pass, 12, 8 and then 4 out from the hero's centre as it was at the first; a centre
// exactly at the origin counts as none, and is read again.
void EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction(BossSkill& skill) {
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 1, Delay = 0;
    skill.Play("PrepareSingleExecutionBegind");
    const Span attack = skill.LoopTimes("SingleExecutionAction", MaxFireCount);
    skill.Play("SingleExecutionEnd");
    auto targetPosition = std::make_shared<Vec2>();
    skill.Times({.First = attack.Hit(), .Count = MaxFireCount, .Period = attack.Period, .Strict = true},
                [targetPosition](Cast& cast, int i) {
                    if (targetPosition->SqrMagnitude() < 1e-10f)
                        *targetPosition = cast.TargetCenter();
                    const float n = static_cast<float>(MaxFireCount - i);
                    std::vector<Vec2> points;
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        points.push_back(*targetPosition + direction * (AreaEffectRadius * n * 2));
                    RaiseTentacles(cast, points,
                                   {.Radius = AreaEffectRadius, .Delay = Delay, .IndicatorDuration = IndicatorDuration},
                                   cast.SpecialAttack() * AreaEffectDamageRatio);
                });
}

void BlackCyclopsSplitObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, BlackCyclopsBoss, "BlackCyclopsSplitObjectAction");
}

// The skill lasts its idle clip, the stones come half a second in.
void EraMix_Boss_BlackCyclopsSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    skill.Loop("idle", skill.Measure("idle"));
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        SpinBladeRing stones = SixCirclingBlades("Stages/Projectiles/StoneSmall_Radius0_5", 3);
        stones.PushPower = 5;
        CircleSpinBlades(cast, stones);
    });
}

// An inner ring out to 3 turning counter-clockwise and an outer one out to 6 turning clockwise, at a steady 45 degrees
// a second; these stones push nobody. They are made pair by pair, the inner stone of each angle first.
void EraMix_Boss_BlackCyclopsHardSpinBladeAction(BossSkill& skill) {
    static constexpr int SPIN_BLADE_AMOUNT = 6;
    static constexpr const char* SPIN_BLADE_BODY_PATH = "Stages/Projectiles/StoneSmall_Radius0_5";
    static constexpr float WAIT_ANIMATION_DURATION = 1, SPIN_BLADE_DAMAGE_COEFFICIENT = 1,
                           SPIN_BLADE_ATTACK_RADIUS = 0.5f, SPIN_BLADE_BODY_ROTATION_SPEED = 720,
                           SPIN_BLADE_INITIAL_DISTANCE = 1, SPIN_BLADE_DISTANCE_EXPANSION_SPEED = 3,
                           INNER_SPIN_BLADE_EXPANDED_DISTANCE = 3, OUTER_SPIN_BLADE_EXPANDED_DISTANCE = 6,
                           INNER_SPIN_BLADE_ANGLE_SPEED = 45, OUTER_SPIN_BLADE_ANGLE_SPEED = -45, LifeTime = 9999;
    // Each ring's largest radius and turn rate, the inner first.
    static constexpr std::pair<float, float> Rings[] = {
        {INNER_SPIN_BLADE_EXPANDED_DISTANCE, INNER_SPIN_BLADE_ANGLE_SPEED},
        {OUTER_SPIN_BLADE_EXPANDED_DISTANCE, OUTER_SPIN_BLADE_ANGLE_SPEED}};
    skill.Loop("idle", WAIT_ANIMATION_DURATION);
    skill.After(skill.Start() + WAIT_ANIMATION_DURATION * 0.5f, [](Cast& cast) {
        for (float startAngle = 0; startAngle < 360; startAngle += 360.0f / SPIN_BLADE_AMOUNT)
            for (const auto& [expanded, angleSpeed] : Rings)
                CreateMonsterInfinitySpinBladeObject(
                    cast.GetStage(), {.Owner = &cast.Owner(),
                                      .Damage = cast.SpecialAttack() * SPIN_BLADE_DAMAGE_COEFFICIENT,
                                      .LifeTime = LifeTime,
                                      .AttackRadius = SPIN_BLADE_ATTACK_RADIUS,
                                      .Spiral = {.StartRadius = SPIN_BLADE_INITIAL_DISTANCE,
                                                 .StartAngle = startAngle,
                                                 .RadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                                 .AngleUpSpeed = angleSpeed,
                                                 .BodyRotatingSpeed = SPIN_BLADE_BODY_ROTATION_SPEED,
                                                 .MaxRadius = expanded,
                                                 .MaxRadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                                 .MaxAngleUpSpeed = angleSpeed},
                                      .BodyPath = SPIN_BLADE_BODY_PATH});
    });
}

const SkillDefinition SpinBlade{"EraMix_Boss_BlackCyclopsSpinBladeAction", EraMix_Boss_BlackCyclopsSpinBladeAction};
const SkillDefinition HardSpinBlade{"EraMix_Boss_BlackCyclopsHardSpinBladeAction",
                                    EraMix_Boss_BlackCyclopsHardSpinBladeAction};

}  // namespace

extern const BossRow EraMixBlackCyclopsBoss{.Name = "EraMix_Boss_BlackCyclops",
                                            .AIType = MonsterAIType::EraMix_Boss_BlackCyclopsAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1.5f,
                                            .Skills = {{"EraMix_Boss_BlackCyclopsDashSectorProjectileAction",
                                                        EraMix_Boss_BlackCyclopsDashSectorProjectileAction},
                                                       {"BlackCyclopsSplitObjectAction", BlackCyclopsSplitObjectAction},
                                                       {"EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction",
                                                        EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction}},
                                            .Opening = &SpinBlade};

extern const BossRow EraMixBlackCyclopsHardBoss{
    .Name = "EraMix_Boss_BlackCyclopsHard",
    .AIType = MonsterAIType::EraMix_Boss_BlackCyclopsHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_BlackCyclopsHardDashSectorProjectileAction",
                EraMix_Boss_BlackCyclopsHardDashSectorProjectileAction},
               {"EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction", EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction},
               {"BlackCyclopsSplitObjectAction", BlackCyclopsSplitObjectAction}},
    .Opening = &HardSpinBlade};

}  // namespace Vexel
