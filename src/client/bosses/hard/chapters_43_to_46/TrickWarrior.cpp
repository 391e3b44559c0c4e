// The hard trick warrior: two rings of twelve fast spears, each warned by a line; a charge that leaves ten magic
// circles burning round where it stops; two fans of three spinning orbs that grow as they bounce; and three spears
// that stand round the hero and lunge at it five times.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Each ring's lines show as its clip starts and go as the spears leave at the clip's hit, stretched with the clip.
void EraHard_Boss_TrickWarriorCircularFireProjectilesAction(BossSkill& skill) {
    // Spears in a ring are 30 degrees apart. The second ring's 22.5 degrees puts each of its
    // spears 7.5 degrees short of a line from the first ring, not midway between two, so the lanes
    // that were open shift but do not swap evenly.
    static constexpr int FireCount = 2, ProjectileAmount = 12;
    static constexpr float AttackAnimationDuration = 1.5f, AngleOffsetPerFire = 22.5f;
    // The distance of 50 matches the length of the warning lines drawn below. Keep the two equal,
    // or the lines will promise a reach the spears do not have. At this speed the flight takes
    // about a second.
    static constexpr Straight Spear{.Body = "Stages/AreaEffects/Trick_spear",
                                    .Radius = 0.5f,
                                    .Speed = 50,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    skill.Play("PeriodicExecutionBegin");
    // The loop only lays out the timeline: each pass adds one stretched clip and hangs two steps
    // on it, and the spears are fired later, when those steps come due.
    for (int i = 0; i < FireCount; ++i) {
        const Span attack = skill.Stretch("attack01", AttackAnimationDuration);
        const RingShape ring{.Count = ProjectileAmount, .Offset = AngleOffsetPerFire * static_cast<float>(i)};
        // The ring and the warning time are captured by value because both are locals of a loop
        // pass that is over when the step runs. The time is measured on the stretched clip, so the
        // lines last exactly from its start to its hit.
        skill.After(attack.Start, [ring, warnFor = attack.Hit() - attack.Start](Cast& cast) {
            for (const Vec2 direction : Ring(ring))
                CreateDirectionalSquareRangeIndicator(cast.GetStage(), cast.Center(), direction,
                                                      {.Thickness = 1, .Distance = 50, .Duration = warnFor});
        });
        // The same ring shape is used as for the lines, which keeps each spear on its line. The
        // centre is read afresh in both steps, so the match also relies on him standing still
        // between them.
        skill.After(attack.Hit(), [ring](Cast& cast) {
            for (const Vec2 direction : Ring(ring))
                Fire(cast, Spear, cast.Center(), direction, cast.RangeAttack());
        });
    }
}

// The circles lie within 10 of where the charge ends, wherever the hero is.
void EraHard_Boss_TrickWarriorDashAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 10;
    static constexpr float AreaEffectCreateDistance = 10;
    // At 18 units per second for 0.7 s the charge covers about 12.6 units.
    const DashSpan run = skill.Dash({.Speed = 18,
                                     .Duration = 0.7f,
                                     .Ready = "attack02_ready",
                                     .Move = "attack02_dash01",
                                     .Landing = "attack02_clash",
                                     .Warning = DashWarning::None,
                                     .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        // Each circle draws its own point in the disc, so circles may overlap and the pattern
        // differs from one use to the next. The feet are read after the charge; reading them while
        // the skill is being laid out would put the circles round his starting place.
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateFreyaMagicCircleAreaEffectObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .IndicatorDuration = 3,
                                  .Damage = cast.SpecialAttack() * 0.5f,
                                  .AttackPeriod = 0.25f,
                                  .LifeTime = 5,
                                  .ObjectRadius = 2,
                                  .Position = cast.Feet() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance});
    });
}

// Aimed from his centre at the hero's at each throw: −20, 0 and +20 degrees.
void EraHard_Boss_TrickWarriorReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    // Three orbs over 60 degrees are spaced by 60 / 3 = 20, and the centred fan puts the middle
    // one on the aim. The outer two are thus at 20 degrees, not at the sector's edges of 30.
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    skill.Play("PeriodicExecutionBegin2");
    // The repeat count sets the number of throws, since one fan leaves at each hit within the
    // returned span.
    const Span throws = skill.LoopTimes("PeriodicExecutionRepeat2", AttackCount);
    skill.Play("PeriodicExecutionEnd2");
    skill.AtEachHit(throws, [](Cast& cast, int) {
        // The aim is worked out again at every throw, so the second fan follows a hero who has
        // moved. The orbs grow from a radius of 0.75 to 2.2 at 0.3 per second, which takes about
        // 4.8 s of their 14 s.
        for (const Vec2 direction : CentredFan((cast.TargetCenter() - cast.Center()).Normalized(), Fan))
            CreateExpandingReflectionMultiHitAreaEffectObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .ObjectRadius = 0.75f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = direction,
                                           .MovingSpeed = 6,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack(),
                                           .LifeTime = 14,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/TrickWarriorReflectionObject"},
                                  .HitChances = 999,
                                  .RadiusExpandingSpeed = 0.3f,
                                  .MaxRadius = 2.2f});
    });
}

// On the circle round the hero's centre through his throwing hand: at the hand and 45 degrees to either side.
void EraHard_Boss_TrickWarriorSlowHomingSpearAction(BossSkill& skill) {
    static constexpr int FireAmount = 3;
    static constexpr float FireSectorAngle = 90;
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    skill.After(hit, [](Cast& cast) {
        // Without a target there is no centre to place the spears round and nothing for them to
        // lunge at, so none are made. The clips have been queued by then and still play.
        if (!cast.LastTarget())
            return;
        const Vec2 centre = cast.TargetCenter();
        // The offset runs from the hero to the hand, so its length is the radius of the circle:
        // the further off he stands, the further out the spears appear.
        const Vec2 offset = cast.Bone("hand_r") - centre;
        // Here the sector is divided by the gaps, 90 / 2 = 45, so both edges are filled: −45, 0
        // and +45. The count must stay at two or more, as one spear would divide by zero.
        const float step = FireSectorAngle / (FireAmount - 1);
        for (int i = 0; i < FireAmount; ++i)
            CreateTrickWarriorSpearAreaEffectObject(
                cast.GetStage(),
                {.Target = cast.LastTarget(),
                 .Owner = &cast.Owner(),
                 .AttackPosition = centre + offset.Rotated(step * static_cast<float>(i) - FireSectorAngle / 2),
                 .Damage = cast.RangeAttack(),
                 .Speed = 6,
                 .MoveDuration = 1,
                 .WaitDuration = 1,
                 .MoveCount = 5});
    });
}

}  // namespace

// Designated initialisers must follow the order in which the fields are declared, so Picker has to
// stay after Skills. The reflection skill's entry alone carries a third value; the others leave it
// at its default.
extern const BossRow HardTrickWarriorBoss{
    .Name = "EraHard_Boss_TrickWarrior",
    .AIType = MonsterAIType::EraHard_Boss_TrickWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_TrickWarriorSlowHomingSpearAction", EraHard_Boss_TrickWarriorSlowHomingSpearAction},
               {"EraHard_Boss_TrickWarriorDashAreaEffectAction", EraHard_Boss_TrickWarriorDashAreaEffectAction},
               {"EraHard_Boss_TrickWarriorCircularFireProjectilesAction",
                EraHard_Boss_TrickWarriorCircularFireProjectilesAction},
               {"EraHard_Boss_TrickWarriorReflectionObjectAction", EraHard_Boss_TrickWarriorReflectionObjectAction,
                10}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel
