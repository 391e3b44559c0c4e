// SolderMan: a warned charge and three narrowing fans of muzzle flashes, a charge and a fan of bursting balls from
// his glow, and one fixing man called in. The hard one keeps the first charge and adds ten missiles, three bursts of
// mirrored spirals and a shield-bearing elite called in without a signal.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The charge both skills open with: aimed as it starts to move, warned by a lane that follows the hero.
void SolderManDash(BossSkill& skill) {
    // If the speed holds through the run, 15 units a second for 0.5 s carries him about 7.5 units.
    // Both numbers serve every skill that opens with this charge.
    static constexpr float DashDuration = 0.5f;
    static constexpr float DashSpeed = 15;
    // The lane is twice his collision radius, so the warning is as wide as the body that hurts and
    // stays so if that radius changes. Callers queue the charge before their own clips, which puts
    // the shots after the run.
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Frames = DashFrames::Polled,
                .Landing = "DashEnd_3",
                .TurnsAtWindUp = false,
                .LaneThickness = 2 * skill.Owner().CollisionAttackRadius()});
}

// Queues the whole chain up front: charge, wind-up, three plays of the firing clip, close. The
// fans are then hung on the times that the queued clips give back. All four rows below use this
// one function, so a change to its numbers reaches the plain, hard and dungeon bosses alike.
void SolderManDashAndMultiProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr int ProjectileAmount = 9;
    static constexpr float SectorAngle = 170;
    static constexpr float ProjectileDecreaseAngle = 5;
    static constexpr float ProjectileSizeUpDuration = 0.2f;
    static constexpr Straight Muzzle{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 12,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    // Read once as the skill begins and copied into each fan, so the three fans hurt alike even if
    // his attack changes during the charge. The hard skills below read theirs as they fire
    // instead.
    const float damage = skill.Present().RangeAttack();
    SolderManDash(skill);
    skill.Play("PeriodicExecutionBegin");
    // The span knows how many plays it holds and when each one hits; the loop below runs on that
    // count, so the number of fans follows AttackCount alone.
    const Span fire = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    // Each fan in the frame that reaches its hit.
    for (int index = 0; index < fire.Loops; ++index)
        skill.At(fire.Hit(index), [damage, index](Cast& cast) {
            // The sector is 170 degrees for the first fan, 165 for the second and 160 for the
            // third. The count stays at nine, so the flashes also stand a little closer together
            // each time.
            const float sector = SectorAngle - ProjectileDecreaseAngle * static_cast<float>(index);
            // The aim is taken inside the callback, so each fan points at where the hero is when
            // it leaves, not where he was when the skill began.
            for (const Vec2 direction : FloorFan(cast.AimFromCenter(), {.Count = ProjectileAmount, .Sector = sector}))
                GrowIn(Fire(cast, Muzzle, cast.Center(), direction, damage).GetNode(), ProjectileSizeUpDuration);
        });
}

// After the shared charge he holds the ready clip briefly, then looses one fan of five balls at
// the hit of the single attack clip.
void SolderManSplitProjectileAction(BossSkill& skill) {
    static constexpr float FireDelay = 0.3f;
    static constexpr int ProjectileAmount = 5;
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr float SectorAngle = 90;
    // Each ball that bursts gives six shards, so one fan can put up to thirty of them in the
    // arena. The shards are smaller and faster than the ball: radius 0.3 against 0.7, speed 15
    // against 10.
    static constexpr Splitting Ball{
        .Type = AreaEffectType::SolderManSplitObject,
        .Radius = 0.7f,
        .Speed = 10,
        .Bounces = false,
        .AliveDistance = 30,
        .Shards = {
            .Amount = 6, .Radius = 0.3f, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 50}};
    const float damage = skill.Present().RangeAttack();
    // The shards hurt as much as the ball itself. The value has its own name because Fire takes
    // the two damages separately.
    const float splitDamage = damage;
    SolderManDash(skill);
    skill.Play("PrepareSingleExecutionBegin");
    // The ready clip loops for 0.3 s, which sets the pause between the wind-up and the shot.
    skill.Loop("PrepareSingleExecutionRepeat", FireDelay);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.At(attack.Hit(), [damage, splitDamage](Cast& cast) {
        // The bone is read in the firing frame, since the pose moves it. The same point serves as
        // the start and as the origin of the aim; aiming from his middle instead would shift the
        // fan off the hero.
        const Vec2 glow = cast.Bone("glow3");
        for (const Vec2 direction : FloorFan(cast.AimFrom(glow), {.Count = ProjectileAmount, .Sector = SectorAngle}))
            GrowIn(Fire(cast, Ball, glow, direction, damage, splitDamage).GetNode(), ProjectileSizeUpDuration);
    });
}

void SolderManSummonAction(BossSkill& skill) {
    // The weights are fixed numbers, so changing the boss's own weights leaves the called man as
    // he is.
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_FixingMan,
                         .Count = 1,
                         .HpWeight = 438,
                         .AttackPowerWeight = 86,
                         .Stops = true});
}

// The dungeon's call: eight living rocks at random points of the arena, weighted as the solder man is.
void Dungeon_Boss_SolderManSummonAction(BossSkill& skill) {
    static constexpr int SummonCount = 8;
    // Each rock gets the full starting weights of the boss, not an eighth of them, so raising the
    // count raises the total strength of the call.
    const Monster& boss = skill.Owner();
    CallSoldiers(skill, {.Type = CharacterType::Dungeon_Tanker,
                         .Count = SummonCount,
                         .HpWeight = boss.InitialHPWeight,
                         .AttackPowerWeight = boss.InitialAttackPowerWeight});
}

// Ten missiles 0.1 s apart, each turned off the hero by an angle drawn for it as the skill begins.
void SolderManHardRandomDirectionHomingObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, ProjectileFireDelay = 0.1f;
    static constexpr int ProjectileFireCount = 10;
    static constexpr Homing Missile{.Body = "Stages/Projectiles/MissileRadius0_25",
                                    .Radius = 0.5f,
                                    .Speed = 15,
                                    .HomingPower = 2,
                                    .LifeTime = 6,
                                    .HitChances = 1};
    // He stops and turns to the hero once, before the clips. The missiles do not depend on this
    // facing, as each takes its own aim when it leaves.
    skill.Owner().StopMovement();
    skill.Face(skill.Present().TargetPos() - skill.Owner().Pos());
    skill.Play("PeriodicExecutionBegin");
    // The clip loops for 0.1 * 10 = 1 s, long enough for the whole volley: the last missile leaves
    // 0.9 s after the loop starts.
    const Span attack = skill.Loop("PeriodicExecutionRepeat", ProjectileFireDelay * ProjectileFireCount);
    skill.Play("PeriodicExecutionEnd");
    // The angle is drawn in the capture, so all ten draws happen here in order, before any missile
    // flies. Drawing inside the body would spread them over the volley and change the order in
    // which the dice are used.
    for (int i = 0; i < ProjectileFireCount; ++i)
        skill.After(attack.Start + ProjectileFireDelay * static_cast<float>(i),
                    [angle = skill.Present().Dice().Range(-45.f, 45.f)](Cast& cast) {
                        // The drawn angle is added to the aim of this moment: with the hero at 90
                        // degrees, a draw of -30 sends the missile off at 60, and homing bends it
                        // from there.
                        Fire(cast, Missile, cast.Center(), cast.AimFromCenter().Rotated(angle),
                             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                    });
}

// Three bursts half a second apart, each six arms turning clockwise and six counter-clockwise from his middle.
void SolderManHardSpinAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, FireDelay = 0.5f;
    static constexpr int FireCount = 3, FireAmount = 6;
    // The shape common to all arms. The start angle is left out because each arm is given its own
    // below.
    static constexpr SpiralParameters Spiral{.StartRadius = 0.5f,
                                             .RadiusUpSpeed = 3,
                                             .AngleUpSpeed = 45,
                                             .RadiusUpAcceleration = 1,
                                             .AngleUpAcceleration = 1,
                                             .BodyRotatingSpeed = 0};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    // The clip plays three times, but the bursts run on FireDelay and not on its hits: they come
    // 0, 0.5 and 1 s after the first play starts, whatever the clip's length.
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = attack.Start, .Count = FireCount, .Period = FireDelay, .Strict = true}, [](Cast& cast, int) {
        // Each pass makes a mirrored pair, so a burst is twelve bodies and the skill thirty-six.
        for (int k = 0; k < FireAmount; ++k) {
            SpiralParameters spiral = Spiral;
            // The arms start at 0, 60, 120, 180, 240 and 300 degrees. This must be set before the
            // mirrored twin is made, because the twin is built from this copy.
            spiral.StartAngle = 360.f / FireAmount * static_cast<float>(k);
            for (const SpiralParameters& arm : {spiral.Mirrored(), spiral})
                CreateSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                       .Type = AreaEffectType::SolderManHardSpinObject,
                                                       .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                       .StartPosition = cast.Center(),
                                                       .LifeTime = 15,
                                                       .AttackRadius = 0.5f,
                                                       .Spiral = arm});
        }
    });
}

void SolderManHardSummonAction(BossSkill& skill) {
    // Fixed weights again, apart from the boss's own.
    static constexpr float SummonHPWeight = 2273.6f, SummonAttackPowerWeight = 235;
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_DW,
                         .Count = 1,
                         .HpWeight = SummonHPWeight,
                         .AttackPowerWeight = SummonAttackPowerWeight,
                         .Strategy = MonsterAIType::ShieldEliteSummonAI,
                         .Signal = false});
}

}  // namespace

// The actions above are local to this file and are reached through these rows. The extern gives
// the row external linkage, which a const at namespace scope lacks by default. Family and CoolTime
// are not set here, so this row takes the defaults of BossRow.
extern const BossRow SolderManBoss{.Name = "SolderMan",
                                   .AIType = MonsterAIType::EarthGuardianSolderManAI,
                                   .Skills = {{"DashAndMultiProjectileSkill", SolderManDashAndMultiProjectileAction},
                                              {"SplitProjectileSkill", SolderManSplitProjectileAction},
                                              {"SummonSkill", SolderManSummonAction}}};

// The solder man of the dungeon calls living rocks in place of his fixer.
extern const BossRow DungeonSolderManBoss{
    .Name = "Dungeon_Boss_SolderMan",
    .AIType = MonsterAIType::Dungeon_Boss_SolderManAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoSolderManDashAndMultiProjectileAction", SolderManDashAndMultiProjectileAction},
               {"DoSolderManSplitProjectileAction", SolderManSplitProjectileAction},
               {"Dungeon_Boss_SolderManSummonAction", Dungeon_Boss_SolderManSummonAction}}};

// The names belong to the row, not to the function: the charge listed here is the same function
// that the first row lists as DashAndMultiProjectileSkill.
extern const BossRow SolderManHardBoss{
    .Name = "EarthGuardian_SolderManHard",
    .AIType = MonsterAIType::EarthGuardian_SolderManHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"DoSolderManDashAndMultiProjectileAction", SolderManDashAndMultiProjectileAction},
               {"SolderManHardSpinAreaEffectAction", SolderManHardSpinAreaEffectAction},
               {"SolderManHardRandomDirectionHomingObjectAction", SolderManHardRandomDirectionHomingObjectAction},
               {"SolderManHardSummonAction", SolderManHardSummonAction}}};

// The hard solder man of the dungeon calls nobody and rests only 0.75 s.
extern const BossRow DungeonSolderManHardBoss{
    .Name = "Dungeon_Boss_SolderManHard",
    .AIType = MonsterAIType::Dungeon_Boss_SolderManHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"DoSolderManDashAndMultiProjectileAction", SolderManDashAndMultiProjectileAction},
               {"SolderManHardSpinAreaEffectAction", SolderManHardSpinAreaEffectAction},
               {"SolderManHardRandomDirectionHomingObjectAction", SolderManHardRandomDirectionHomingObjectAction}}};

}  // namespace Vexel
