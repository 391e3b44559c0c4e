// The Neo XxperMan of the era and of the dungeon: a carpet bombing of the arena for as long as he lives, taken up
// once as he first stands free; a warned dash ending in an impact and six lines of chain explosions running out to
// a hundred units; a clockwise sweep of seven burning bodies that bounce about the arena; and two rows of fire
// pillars above and below him that go off from left to right.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Each action lays out a timeline of clips on its BossSkill, keeps the spans it needs and hangs
// callbacks on their moments. The action's own body thus runs through as the skill begins, while
// the effects come later, through the Cast handed to each callback. What must stay as it was at
// the start is read from Present() and captured by copy; what is read from the callback's Cast
// belongs to that later moment. The skills in NeoSkills and the separate opening serve both boss
// rows at the end, so changing one changes both bosses.
void Dungeon_Boss_NeoXxperManCarpetBombingAction(BossSkill& skill) {
    static constexpr float CarpetBombInterval = 2, MissileDropDuration = 0.33f, MissileAttackRadius = 1;
    static constexpr float MissileDamageCoefficient = 1, MissileIndicatorDuration = 1.5f;
    static constexpr int MissileAmountAtOnce = 10;
    skill.Play("SummonExecutionBegin");
    // Of the three clips only this one has its span kept, because the bombing is timed from its
    // hit.
    const Span summon = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    // One callback is enough: the effect is given its own AttackInterval of 2 s and ten missiles
    // at a time, so nothing here repeats. The damage figure is worked out once, from his special
    // attack at this hit.
    skill.After(summon.Hit(), [](Cast& cast) {
        CreateCarpetBombingAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .MissileAmountAtOnce = MissileAmountAtOnce,
                                                        .MissileDropDuration = MissileDropDuration,
                                                        .AttackRadius = MissileAttackRadius,
                                                        .Damage = cast.SpecialAttack() * MissileDamageCoefficient,
                                                        .IndicatorDuration = MissileIndicatorDuration,
                                                        .AttackInterval = CarpetBombInterval,
                                                        .AttackArea = cast.Arena()});
    });
}

// The warning shows the first aim; the run takes a second one as the wind-up ends. The collider is off from then to
// the impact, and back however the dash ends. One pass of the run clip, quickened, lasts the run.
void Dungeon_Boss_NeoXxperManDashImpactChainExplosionAction(BossSkill& skill) {
    // These three hang together: 15 units a second for 0.5 s is 7.5 units. Speed and duration
    // drive the run while the distance only sets the length of the warning lane, so changing one
    // alone makes the lane longer or shorter than the ground he covers.
    static constexpr float DashDuration = 0.5f, DashSpeed = 15, DashDistance = 7.5f;
    static constexpr float DashIndicatorThicknessCoefficient = 2, DashIndicatorDuration = 0.25f;
    static constexpr float ImpactAttackRadius = 2, ExplosionAttackRadius = 1.5f, ExplosionDamageCoefficient = 1;
    static constexpr float ExplosionIndicatorDuration = 1.5f, LinearChainExplosionInterval = 0.2f;
    // Kept below twice the explosion radius so that a line has no gaps: circles of radius 1.5 set
    // 2 apart overlap by 1 unit along the line.
    static constexpr float LinearChainExplosionDistance = 2;
    static constexpr int ExplosionAmount = 6, LinearChainExplosionAmount = 50;
    skill.Owner().StopMovement();
    // Twice the collision attack radius is the full width of his contact circle, so a radius of
    // 0.8 gives a lane 1.6 wide.
    const float thickness = skill.Owner().CollisionAttackRadius() * DashIndicatorThicknessCoefficient;
    // The overlap is what remains of the 0.25 s warning after the DashBegin clip: a clip of 0.1 s
    // gives 0.15, and one longer than 0.25 s gives a negative value. The returned span covers the
    // run, and the two callbacks below are timed from it.
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .MoveClip = DashMove::OnePassOverTheRun,
                                     .Aim = DashAim::FirstMoveOnce,
                                     .WarnsAtFirstFrame = true,
                                     .LaneThickness = thickness,
                                     .WarningOverlap = DashIndicatorDuration - skill.Measure("DashBegin"),
                                     .WarningLength = DashDistance});
    skill.After(run.Start, [&skill](Cast&) { skill.SwitchOffCollider(); });
    // The impact waits for the hit of the landing clip, counted from the end of the run, so a
    // change to DashEnd's hit moves the collider's return, the blow and the chains together.
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        // The check guards only the switch: with no circle collider on the node, the impact and
        // the chains still follow.
        if (auto* collider = cast.Owner().GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
        // Read once, so the impact and all 300 chain explosions deal damage from the same figure,
        // even those that go off many seconds later.
        const float power = cast.SpecialAttack();
        // The knock-back pivot is the centre of the hit circle itself, his feet at the impact.
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(cast.Feet(), ImpactAttackRadius), cast.Owner(),
            {.Damage = power, .KnockBack = CombatSystem::KnockBackType::Pivot, .KnockBackPivot = cast.Feet()});
        // The chains start from the point of impact; every position is worked out within this
        // callback, so his later steps do not shift explosions still to come.
        const Vec2 from = cast.Feet();
        // All strikes are created now and only their delays spread them out. On each line k = 0
        // stands 2 units out with no delay, k = 1 at 4 units after 0.2 s, and k = 49 at 100 units
        // after 9.8 s. The k + 1 keeps the first explosion off the impact point, and the six lines
        // advance in step.
        for (const Vec2 line : Ring({.Count = ExplosionAmount}))
            for (int k = 0; k < LinearChainExplosionAmount; ++k)
                Strike(cast,
                       {.Radius = ExplosionAttackRadius,
                        .Warning = ExplosionIndicatorDuration,
                        .Delay = LinearChainExplosionInterval * static_cast<float>(k),
                        .ParticleScale = ExplosionAttackRadius},
                       from + line * (LinearChainExplosionDistance * static_cast<float>(k + 1)),
                       power * ExplosionDamageCoefficient);
    });
}

// The way is fixed as the skill begins and the walls as it begins too; the sweep runs clockwise from 60 degrees off
// it in steps of 120 / 7, the last leaving short of −60.
void Dungeon_Boss_NeoXxperManSectorSequentialFiringAction(BossSkill& skill) {
    static constexpr int IgnitingReflectiveObjectAmount = 7;
    static constexpr float IgnitingReflectiveObjectFiringSectorAngle = 120,
                           IgnitingReflectiveObjectFiringInterval = 0.13f;
    static constexpr float IgnitingReflectiveObjectDamageCoefficient = 1,
                           IgnitingReflectiveObjectBurnDamageCoefficient = 1;
    const Cast now = skill.Present();
    const Vec2 toTarget = now.TargetCenter() - now.Center();
    // With the two centres practically on one point there is no direction to normalise, so the way
    // stays a default Vec2 instead of being divided by a length near zero.
    const Vec2 way = toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized();
    const Rect walls = now.Arena();
    const Span begin = skill.Play("PeriodicExecutionBegin");
    // The loop lasts 0.13 * 7 = 0.91 s. The first body leaves as it begins and the seventh 0.78 s
    // later, so the whole sweep fits inside the loop with one interval to spare.
    skill.Loop("PeriodicExecutionRepeat", IgnitingReflectiveObjectFiringInterval * IgnitingReflectiveObjectAmount);
    skill.Play("PeriodicExecutionEnd");
    skill.After(begin.End, [&skill, way](Cast&) { skill.Face(way); });
    // The way and the walls are captured by copy because these shots come after the action's own
    // locals are gone. The constants need no capture, being static.
    skill.Times(
        {.First = begin.End,
         .Count = IgnitingReflectiveObjectAmount,
         .Period = IgnitingReflectiveObjectFiringInterval,
         .Strict = true},
        [way, walls](Cast& cast, int i) {
            // Dividing the sector by the count, not by the gaps between shots, is what leaves the
            // far edge empty: i = 0 gives 60 degrees, i = 3 about 8.6, i = 4 about −8.6 and i = 6
            // about −42.9. No body therefore flies straight along the way. The sector is a float,
            // so the division keeps its fraction.
            const float angle =
                IgnitingReflectiveObjectFiringSectorAngle * 0.5f -
                IgnitingReflectiveObjectFiringSectorAngle / IgnitingReflectiveObjectAmount * static_cast<float>(i);
            // Start point and both damages are taken afresh for each body at its own shot. The
            // contact damage scales with his range attack but the burn with his special attack, so
            // the two coefficients are not interchangeable.
            CreateIgnitingReflectiveObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .ObjectRadius = 0.7f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = way.Rotated(angle),
                                           .MovingSpeed = 13,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.RangeAttack() * IgnitingReflectiveObjectDamageCoefficient,
                                           .LifeTime = 10,
                                           .MoveRect = walls},
                                  .BurnDamage = cast.SpecialAttack() * IgnitingReflectiveObjectBurnDamageCoefficient,
                                  .BurnDuration = 1});
        });
}

// Both rows stand where he stood as the skill began, at odd multiples of 2.6 off his line, and go off from their
// leftmost pillar a tenth of a second apart.
void Dungeon_Boss_NeoXxperManSequentialFirePillarAction(BossSkill& skill) {
    static constexpr float RepeatDuration = 2, DistanceBetweenOwnerAndFirePillars = 5, IndicatorDuration = 0.65f;
    static constexpr float FirePillarAttackRadius = 2.5f, FirePillarGap = 0.1f, FirePillarInterval = 0.1f;
    static constexpr float FirePillarDamageCoefficient = 1, BurnDamageCoefficient = 1, BurnDuration = 1;
    // The pillars are timed from the end of this clip, so their warnings run while he holds the
    // two-second loop, ahead of the closing clips.
    const Span begin = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", RepeatDuration);
    skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    const Cast now = skill.Present();
    const Vec2 at = now.Feet();
    // Half the spacing between neighbours: 2.5 + 0.1 = 2.6. With centres 5.2 apart, circles of
    // radius 2.5 leave a strip 0.2 wide between them, and his own column falls in such a strip.
    const float step = FirePillarAttackRadius + FirePillarGap;
    const PillarRun run{.First = step, .Step = 2 * step, .Radius = FirePillarAttackRadius};
    // The rows lie 5 above and 5 below his feet; at radius 2.5 their circles reach no nearer than
    // 2.5 to his line, which leaves a band 5 units high between them.
    std::vector<std::vector<Vec2>> rows{FirePillarRow(at, at.Y + DistanceBetweenOwnerAndFirePillars, now.Arena(), run),
                                        FirePillarRow(at, at.Y - DistanceBetweenOwnerAndFirePillars, now.Arena(), run)};
    skill.After(begin.End, [rows = std::move(rows)](Cast& cast) {
        const float power = cast.SpecialAttack();
        // The delay starts again from zero in each row, so both rows advance together; it follows
        // the index, which makes the order of points in a row the order of firing. The fifth
        // pillar, j = 4, waits 0.4 s. An empty row creates nothing.
        for (const std::vector<Vec2>& row : rows)
            for (std::size_t j = 0; j < row.size(); ++j)
                CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                   .Position = row[j],
                                                                   .Delay = FirePillarInterval * static_cast<float>(j),
                                                                   .IndicatorDuration = IndicatorDuration,
                                                                   .Radius = FirePillarAttackRadius,
                                                                   .Damage = power * FirePillarDamageCoefficient,
                                                                   .BurnDamage = power * BurnDamageCoefficient,
                                                                   .BurnDuration = BurnDuration});
    });
}

// Kept out of NeoSkills because the rows refer to it separately, as their Opening. They hold its
// address, so it must live as long as they do, as a namespace-scope object does.
const SkillDefinition CarpetBombing{"Dungeon_Boss_NeoXxperManCarpetBombingAction",
                                    Dungeon_Boss_NeoXxperManCarpetBombingAction};

// Must stay above the two rows: objects in one source file are initialised from top to bottom, and
// the rows read this list as they are built.
const std::vector<SkillDefinition> NeoSkills{
    {"Dungeon_Boss_NeoXxperManDashImpactChainExplosionAction", Dungeon_Boss_NeoXxperManDashImpactChainExplosionAction},
    {"Dungeon_Boss_NeoXxperManSectorSequentialFiringAction", Dungeon_Boss_NeoXxperManSectorSequentialFiringAction},
    {"Dungeon_Boss_NeoXxperManSequentialFirePillarAction", Dungeon_Boss_NeoXxperManSequentialFirePillarAction}};

}  // namespace

// The extern is needed for the row to be named from another source file, since a const at
// namespace scope is otherwise private to its own.
extern const BossRow NeoXxperManBoss{.Name = "NeoXxperMan",
                                     .AIType = MonsterAIType::EarthGuardian_Boss_NeoXxperManAI,
                                     .Family = BossFamily::StaticList,
                                     .CoolTime = 1,
                                     .Skills = NeoSkills,
                                     .Opening = &CarpetBombing};

// Differs from the row above only in its name and AI type.
extern const BossRow DungeonNeoXxperManBoss{.Name = "Dungeon_Boss_NeoXxperMan",
                                            .AIType = MonsterAIType::Dungeon_Boss_NeoXxperManAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1,
                                            .Skills = NeoSkills,
                                            .Opening = &CarpetBombing};

}  // namespace Vexel
