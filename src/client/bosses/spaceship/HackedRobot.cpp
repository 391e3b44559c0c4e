// The hacked robot: two rings of lightning balls spiralling out, a fan of three bouncing vines, and five antitank
// soldiers called in. His hard twin wears twelve blades that circle him for good, fires twenty rings of slow bolts
// that wind into a spiral, calls two elites, and throws vines that stop now and then to turn on the hero.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Builds the skills of the plain and the hard hacked robot and the two rows that list them. An
// action lays out its clips first and then hangs its shots on times taken from the returned spans,
// or from the skill's start, so position, aim and damage are read when the shot falls due. The two
// robots share the spiral skill and the summon clips. The hard one's blades stand outside his
// skill list and reach his row as its opening.
void HackedRobotSpinObjectAction(BossSkill& skill) {
    // Two rings that widen by 3 units a second. Both robots use this skill, so a change to these
    // numbers is felt in the plain fight and the hard one.
    SpiralRings(skill, {.Ready = "skill01_ready",
                        .Wait = "skill01_ready_idle",
                        .Attack = "skill01_attack",
                        .End = "skill01_end",
                        .FireCount = 2,
                        .AttackRadius = 0.5f,
                        .RadiusUpSpeed = 3,
                        .Type = AreaEffectType::HackedRobotSpinObject});
}

// One fan of three at the hero's feet.
void HackedRobotSectorReflectionObjectAction(BossSkill& skill) {
    // At speed 6 for a life of 12 a vine flies about 72 units, bounces included.
    static constexpr SectorReflection Volley{.Fan = {.Count = 3, .Sector = 100},
                                             .Body = {.Type = AreaEffectType::HackedRobotReflectionObject,
                                                      .Radius = 1,
                                                      .Speed = 6,
                                                      .LifeTime = 12,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 540},
                                             .DamageCoefficient = 1};
    // The last argument is the number of strikes. RepeatedStrikes serves here for its chain of
    // four clips, though the attack clip is played just once.
    const Span attack =
        RepeatedStrikes(skill, {"skill02_ready", "skill02_ready_idle", "skill02_attack", "skill02_end"}, 1);
    // One strike needs one callback, so After is enough. If the count above were raised, AtEachHit
    // would be needed for the later strikes to fire as well.
    skill.After(attack.Hit(),
                [](Cast& cast) { FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center())); });
}

// Shared by the plain and the hard summon. His calling clips are the skill03 ones, so he needs a
// chain of his own in place of Skill04Summon.
constexpr SummonChain Skill03Summon{.Ready = "skill03_ready", .Repeat = "skill03_summon", .End = "skill03_end"};

void HackedRobotSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 5;
    // The weights are those of a single soldier, so five of them bring 1984 of health weight
    // between them.
    static constexpr SummonRecord Soldier{.Type = CharacterType::Spaceship_AntitankSoldier,
                                          .HpWeight = 396.8f,
                                          .AttackPowerWeight = 250,
                                          .Strategy = MonsterAIType::PoisonousRangeAttackAI,
                                          .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Soldier, SummonAmount, SummonTime, Skill03Summon);
}

// Half a second into a second of idling: six pairs of blades a unit out, every 60° from straight up. The inner of
// each pair opens to 3 and circles counter-clockwise, the outer to 6 and clockwise; they last as long as he does.
void Spaceship_Boss_HackedRobotHardSpineBladeAction(BossSkill& skill) {
    // Angles are in degrees. At 3 units a second the inner blades need about 0.67 s to open from 1
    // to 3, and the outer ones about 1.67 s to reach 6. At 45° a second a full circle takes 8 s.
    static constexpr float WAIT_ANIMATION_DURATION = 1, SPIN_BLADE_DAMAGE_COEFFICIENT = 1,
                           SPIN_BLADE_ATTACK_RADIUS = 0.5f, SPIN_BLADE_BODY_ROTATION_SPEED = 720,
                           SPIN_BLADE_INITIAL_DISTANCE = 1, INNER_SPIN_BLADE_EXPANDED_DISTANCE = 3,
                           OUTER_SPIN_BLADE_EXPANDED_DISTANCE = 6, SPIN_BLADE_DISTANCE_EXPANSION_SPEED = 3,
                           INNER_SPIN_BLADE_ANGLE_SPEED = 45, OUTER_SPIN_BLADE_ANGLE_SPEED = -45;
    static constexpr int SPIN_BLADE_AMOUNT = 6;
    // The idle clip gives the skill its length of one second; the blades appear halfway through
    // it.
    skill.Loop("idle", WAIT_ANIMATION_DURATION);
    // Timed from the start of the skill, not from a clip's hit, so changing the idle clip does not
    // move the moment the blades appear.
    skill.After(skill.Start() + 0.5f * WAIT_ANIMATION_DURATION, [](Cast& cast) {
        // Start angles run 0, 60, 120 and so on to 300, and both blades of a pair get the same
        // one. As the two circles turn opposite ways, they close on each other at 90° a second and
        // line up again about every 0.67 s. The life of 9999 is over two and a half hours if
        // counted in seconds, far beyond a fight.
        for (int i = 0; i < SPIN_BLADE_AMOUNT; ++i)
            for (const auto& [reach, turn] :
                 {std::pair{INNER_SPIN_BLADE_EXPANDED_DISTANCE, INNER_SPIN_BLADE_ANGLE_SPEED},
                  std::pair{OUTER_SPIN_BLADE_EXPANDED_DISTANCE, OUTER_SPIN_BLADE_ANGLE_SPEED}})
                CreateMonsterInfinitySpinBladeObject(
                    cast.GetStage(), {.Owner = &cast.Owner(),
                                      .Damage = cast.SpecialAttack() * SPIN_BLADE_DAMAGE_COEFFICIENT,
                                      .LifeTime = 9999,
                                      .AttackRadius = SPIN_BLADE_ATTACK_RADIUS,
                                      .Spiral = {.StartRadius = SPIN_BLADE_INITIAL_DISTANCE,
                                                 .StartAngle = 360.0f / SPIN_BLADE_AMOUNT * static_cast<float>(i),
                                                 .RadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                                 .AngleUpSpeed = turn,
                                                 .BodyRotatingSpeed = SPIN_BLADE_BODY_ROTATION_SPEED,
                                                 .MaxRadius = reach,
                                                 .MaxRadiusUpSpeed = SPIN_BLADE_DISTANCE_EXPANSION_SPEED,
                                                 .MaxAngleUpSpeed = turn},
                                      .BodyPath = "Stages/Projectiles/StoneSmall_Radius0_5"});
    });
}

// Twenty rings of fifteen bolts 0.2 s apart from his centre, each turned 5° further than the one before.
void Spaceship_Boss_HackedRobotHardMultipleCircleProjectileAction(BossSkill& skill) {
    // Twenty rings of fifteen make 300 bolts in one cast, which is worth weighing before either
    // number is raised.
    static constexpr int FIRE_COUNT = 20, PROJECTILE_AMOUNT = 15;
    // The bolts of a ring stand 24° apart, so a turn of 5° sends the next ring into the gaps: the
    // fifth turn, at 25°, lies just 1° past the first ring's lines.
    static constexpr float FIRE_INTERVAL = 0.2f, FIRE_ANGLE_SPACING = 5, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    // At speed 4 a bolt needs 15 s to fly its 60 units, so bolts of one cast are still in the air
    // long after the clips end. Rings follow each other 0.8 units apart.
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 4,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false};
    const Span ready = skill.Play("skill02_ready");
    // The loop's length is worked out from the firing, 20 times 0.2 s or 4 s, so the idle pose
    // lasts as long as the rings do. The last ring leaves at 3.8 s, before the attack clip begins.
    skill.Loop("skill02_ready_idle", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("skill02_attack");
    skill.Play("skill02_end");
    // The firing starts from the end of the ready clip, and the attack clip afterwards fires
    // nothing.
    skill.Times({.First = ready.End, .Count = FIRE_COUNT, .Period = FIRE_INTERVAL, .Strict = true},
                [](Cast& cast, int i) {
                    // The directions depend on the ring's index alone and not on the hero, so the
                    // pattern is the same in each cast and can be learnt.
                    for (const Vec2 direction :
                         Ring({.Count = PROJECTILE_AMOUNT, .Offset = FIRE_ANGLE_SPACING * static_cast<float>(i)}))
                        Fire(cast, Bolt, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

void Spaceship_Boss_HackedRobotHardSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 2;
    // Health and attack weights are left at the defaults of SummonRecord, whereas the soldier's
    // record sets both.
    static constexpr SummonRecord Elite{.Type = CharacterType::Spaceship_EliteC_2,
                                        .Strategy = MonsterAIType::DashAttackSummonOnDieAI,
                                        .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonElitesAtRandomPoints(skill, Skill03Summon, Elite, SUMMON_AMOUNT);
}

// Eight vines over a lopsided fan of 135 from centre to centre at the attack's hit; every 4.5 s each stops for half a
// second to turn on the hero.
void Spaceship_Boss_HackedRobotHardTargetDetectionReflectionObjectAction(BossSkill& skill) {
    static constexpr int REFLECTION_OBJECT_AMOUNT = 8;
    // The speed serves twice below, as the moving speed and as the boost speed, so a vine sets off
    // again at the pace it was fired with.
    static constexpr float FIRE_SECTOR_ANGLE = 135, REFLECTION_DAMAGE_COEFFICIENT = 1, REFLECTION_OBJECT_SPEED = 10;
    // There is no ready_idle clip here, unlike in the plain fan, so the hero gets a shorter
    // warning from the pose.
    skill.Play("skill02_ready");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        // Taken to the hero's centre, where the plain fan aims with AimFrom. It is scaled to
        // length 1, so distance plays no part in the directions built from it.
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        // The same aim serves all eight vines. They also carry the cast's last target, which gives
        // them someone to turn on later in their flight.
        for (const Vec2 direction : LopsidedFan(aim, {.Count = REFLECTION_OBJECT_AMOUNT, .Sector = FIRE_SECTOR_ANGLE}))
            CreateTargetDetectionReflectionAreaEffectObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 0.7f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = direction,
                                           .MovingSpeed = REFLECTION_OBJECT_SPEED,
                                           .RotatingSpeed = 480,
                                           .Damage = cast.RangeAttack() * REFLECTION_DAMAGE_COEFFICIENT,
                                           .LifeTime = 12,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/ThornVineBigRadius0_7"},
                                  .DetectionInterval = 4,
                                  .DetectionDelay = 0.5f,
                                  .BoostSpeed = REFLECTION_OBJECT_SPEED,
                                  .SpeedReturnRate = 1});
    });
}

// Kept at namespace scope because the hard robot's row stores its address: the object has to live
// as long as the row does.
const SkillDefinition SpineBlades{"Spaceship_Boss_HackedRobotHardSpineBladeAction",
                                  Spaceship_Boss_HackedRobotHardSpineBladeAction};

}  // namespace

// The row sets no cool time, so it keeps the default of BossRow, while the hard row sets 1.
extern const BossRow HackedRobotBoss{
    .Name = "Spaceship_HackedRobot",
    .AIType = MonsterAIType::Spaceship_HackedRobotAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"HackedRobotSpinObjectAction", HackedRobotSpinObjectAction},
               {"HackedRobotSectorReflectionObjectAction", HackedRobotSectorReflectionObjectAction},
               {"HackedRobotSummonAction", HackedRobotSummonAction}}};

// The blades are given as the opening and left out of the skill list, so picking from that list
// cannot call up a second set.
extern const BossRow HackedRobotHardBoss{
    .Name = "Spaceship_Boss_HackedRobotHard",
    .AIType = MonsterAIType::Spaceship_Boss_HackedRobotHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"HackedRobotSpinObjectAction", HackedRobotSpinObjectAction},
               {"Spaceship_Boss_HackedRobotHardMultipleCircleProjectileAction",
                Spaceship_Boss_HackedRobotHardMultipleCircleProjectileAction},
               {"Spaceship_Boss_HackedRobotHardSummonAction", Spaceship_Boss_HackedRobotHardSummonAction},
               {"Spaceship_Boss_HackedRobotHardTargetDetectionReflectionObjectAction",
                Spaceship_Boss_HackedRobotHardTargetDetectionReflectionObjectAction}},
    .Opening = &SpineBlades};

}  // namespace Vexel
