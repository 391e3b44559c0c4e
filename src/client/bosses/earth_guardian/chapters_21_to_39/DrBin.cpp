// Dr. Bin: seven fire pillars on spread-out cells of the arena, three missiles that turn on the hero, and three
// long charges. The hard one drops twenty pillars over the arena with small fans of bouncing frames, lets a long rain
// of missiles cross it, and calls in eight exoskeletons.
#include <memory>

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/FirePillars.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// Each pillar blinks from the first clip until the attack's hit, then rises at once and burns for two seconds.
void DrBinFireAreaEffectAction(BossSkill& skill) {
    static constexpr float RepeatAnimationDuration = 0.3f;
    static constexpr float AreaEffectRadius = 3;
    static constexpr int AreaEffectAmount = 7;
    static constexpr float BurnDamageDuration = 2;
    // Attack power, arena and dice are read once, while the skill is being queued. Places and
    // damage are therefore fixed before the first clip plays, and a later change in his attack
    // does not reach these pillars.
    const Cast now = skill.Present();
    const float areaEffectDamage = now.RangeAttack();
    const float burnDamage = now.RangeAttack() * 0.5f;
    skill.Play("PrepareAreaAttackBegin");
    skill.Loop("PrepareAreaAttackRepeat", RepeatAnimationDuration);
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    // Cells are 1.5 times the radius, 4.5 units, while a pillar is 6 across, so its fire is wider
    // than the cell it was drawn for. The places are kept in one list because the warnings and the
    // pillars must match.
    const std::vector<Vec2> pillars =
        ScatteredOnGrid(now.Arena(), AreaEffectAmount, AreaEffectRadius, 1.5f * AreaEffectRadius, now.Dice());
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    // Hit and start are both times on the same clock, so their difference is how long the warning
    // has to blink: a start at 2 s and a hit at 3.5 s give 1.5 s. Lengthening any clip before the
    // hit lengthens the warning with it.
    for (const Vec2 at : pillars)
        indicators.CreateBlinkCircularAttackRangeIndicator(at, AreaEffectRadius, attack.Hit() - skill.Start());
    // The list and both damages are captured by value, since this function has returned by the
    // time the hit comes. Delay and indicator time are 0 because the blinking circles above have
    // already given the warning; any other value would add a second wait.
    skill.At(attack.Hit(), [pillars, areaEffectDamage, burnDamage](Cast& cast) {
        for (const Vec2 at : pillars)
            CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = at,
                                                               .Delay = 0,
                                                               .IndicatorDuration = 0,
                                                               .Radius = AreaEffectRadius,
                                                               .Damage = areaEffectDamage,
                                                               .BurnDamage = burnDamage,
                                                               .BurnDuration = BurnDamageDuration});
    });
}

// One missile bone is named for each of the three launchers, and the clip names are left at their
// defaults. Damage is passed as a plain number read at queueing time.
void DrBinHomingMissileAction(BossSkill& skill) {
    static constexpr float ProjectileLifeTime = 5;
    LaunchMissiles(skill, {.Launchers = {"missile_a", "missile_a2", "missile_a3"}, .LifeTime = ProjectileLifeTime},
                   skill.Present().RangeAttack());
}

// Each charge covers about 20 units if nothing stops it: 1.35 s at 15 units a second is 20.25.
void DrBinMultiDashAction(BossSkill& skill) {
    ChargeThreeTimes(skill, {.DashDuration = 1.35f, .DashSpeed = 15});
}

// The pillars' places are drawn over the middle of the arena on the skill's first frame; at the attack's hit each
// frame bone sends a fan of two bouncing frames at the hero, and the pillars warn for 2 s before they rise.
void DrBinHardMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 20;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 2, .Sector = 30};
    static constexpr Reflecting Frame{.Type = AreaEffectType::DrBinHardReflectionObject,
                                      .Radius = 1,
                                      .Speed = 12,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    // The list is shared because two callbacks need it at different times: the first fills it, the
    // second reads it. Capturing a plain vector by value would copy it here, while it is still
    // empty, and no pillar would rise.
    auto positions = std::make_shared<std::vector<Vec2>>();
    // This has to run before the attack's hit, which two earlier clips ensure. The radius comes
    // from the same settings that raise the pillars, so the spacing and the pillars' size stay in
    // step.
    skill.After(skill.Start(), [positions](Cast& cast) {
        *positions = DropPositions(cast, AreaEffectAmount, WarnedFirePillars.Radius);
    });
    skill.After(attack.Hit(), [positions](Cast& cast) {
        // Two bones with two frames each make four frames. Each bone aims from its own position,
        // so the two fans are not parallel when the hero is close.
        for (const char* bone : {"frame", "frame2"}) {
            const Vec2 from = cast.Bone(bone);
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Frame, from, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        }
        RaiseFirePillars(cast, *positions, WarnedFirePillars);
    });
}

// The marks play out by the summoning clip's hit, when the exoskeletons rise; the signal closes a summoning clip and
// an end clip after its loop began.
void DrBinHardSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 8;
    const Span ready = skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span summon = skill.Play("AreaAttack");
    const Span end = skill.Play("AreaAttackEnd");
    const Cast now = skill.Present();
    // The points are drawn once at queueing time and used twice, for the marks and for the
    // summoning, so the exoskeletons rise where the marks were shown.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    // The marks last from the first clip's start to the summoning hit, taken as a difference so
    // that the clips' lengths can change freely.
    MarkSoldierGround(skill, points, summon.Hit() - ready.Start);
    // There may be no signal to animate, hence the check; the summoning itself does not depend on
    // it. With a summoning clip of 1.2 s and an end clip of 0.8 s, the delay is 2 s.
    if (Engine::Rig* signal = PulseSignal(skill))
        signal->AddAnimation(0, "SummonExecutionEnd", false, summon.Length() + end.Length());
    // The appear time is tied to the end clip, so replacing that animation also changes how long
    // the exoskeletons take to appear.
    const SummonRecord exoskeleton{.Type = CharacterType::EarthGuardian_Common_Exoskeleton,
                                   .HpWeight = 1837,
                                   .AttackPowerWeight = 300,
                                   .MarkerRadius = -1,
                                   .AppearTime = end.Length(),
                                   .Strategy = MonsterAIType::MeleeAttackAI};
    // Record and points are copied into the callback because both are locals that are gone when
    // the hit comes.
    skill.After(summon.Hit(), [exoskeleton, points](Cast& cast) { Summon(cast, exoskeleton, points); });
}

}  // namespace

// Stands outside the unnamed namespace, so it can be called from other files with a rain of their
// own. The caller chooses the count, duration, width and number of lines; the missile's body,
// speed, reach and damage factor are fixed here.
void DiagonalMissileRain(BossSkill& skill, const DiagonalRain& rain) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    // The rain is captured by value, not by reference: a caller may pass a temporary, as the hard
    // Dr. Bin does below, and that is destroyed long before "hit1" arrives. The callback runs once
    // and creates a single spawner, which is given the whole firing plan.
    skill.After(attack.Event("hit1"), [rain](Cast& cast) {
        CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .FireCount = rain.FireCount,
                                              .FireDuration = rain.FireDuration,
                                              .HorizontalWidth = rain.HorizontalWidth,
                                              .FireLineCount = rain.FireLineCount,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/MissileRadius0_25",
                                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .KnockBackPower = 0,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.25f,
                                              .AliveDistance = 50,
                                              .HitChances = 1,
                                              .SplitCount = 0,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// The 8 s of firing are set apart from the clips, which are queued once each, so the rain's length
// does not follow the animation.
void DrBinHardDiagonalMultipleProjectileAction(BossSkill& skill) {
    DiagonalMissileRain(skill, {.FireCount = 90, .FireDuration = 8, .HorizontalWidth = 14, .FireLineCount = 12});
}

// Family and cool time are not named, so this row keeps the defaults of BossRow, unlike the hard
// one, which sets its family.
extern const BossRow DrBinBoss{.Name = "DrBin",
                               .AIType = MonsterAIType::EarthGuardianDrBinAI,
                               .Skills = {{"FireAreaEffectSkill", DrBinFireAreaEffectAction},
                                          {"HomingMissileSkill", DrBinHomingMissileAction},
                                          {"MultiDashSkill", DrBinMultiDashAction}}};

// The three names here match their functions' names, but the link is the pair itself: renaming a
// function leaves the string, and so the skill's name, as it was.
extern const BossRow DrBinHardBoss{
    .Name = "EarthGuardian_DrBinHard",
    .AIType = MonsterAIType::EarthGuardian_DrBinHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DrBinHardMultipleRandomAreaEffectAction", DrBinHardMultipleRandomAreaEffectAction},
               {"DrBinHardDiagonalMultipleProjectileAction", DrBinHardDiagonalMultipleProjectileAction},
               {"DrBinHardSummonAction", DrBinHardSummonAction}}};

}  // namespace Vexel
