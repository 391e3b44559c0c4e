// The second hard Captain Military and the Neo Captain Military of the era and of the dungeon: walls that drop into the
// arena at intervals for the rest of the fight, a hail of missiles sent diagonally across it for ever, a short dash
// with his collider off, a ring of six bouncing lightning balls, and three rows of fire pillars above, through and
// below him.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Walls drop from the summoning clip's hit on, 15 at a time, every 11 s, the times told.
void CreateWalls(BossSkill& skill, int maxDropCount) {
    static constexpr int WallAmountAtOnce = 15;
    static constexpr float IndicatorRadius = 1, IndicatorDuration = 1.5f, DropInterval = 11;
    skill.Play("SummonExecutionBegin");
    const Span summon = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    // The callback runs later, when CreateWalls has returned, so it keeps its own copy of
    // maxDropCount. The constants are static constexpr and need no capture. The arena and the
    // owner are read from the cast at the hit, not while the clips are being laid out.
    skill.After(summon.Hit(), [maxDropCount](Cast& cast) {
        CreateDropWallAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                   .WallAmountAtOnce = WallAmountAtOnce,
                                                   .IndicatorRadius = IndicatorRadius,
                                                   .IndicatorDuration = IndicatorDuration,
                                                   .DropInterval = DropInterval,
                                                   .MaxDropCount = maxDropCount,
                                                   .WalkableArea = cast.Arena()});
    });
}

// The era's captain and the Neo Captain share CreateWalls and differ only in the limit they hand
// it, 3 here against 7. A change to the wall count, the warning or the interval in CreateWalls
// reaches both.
void EarthGUardian_Boss_CaptainMilitaryHard2CreateWallAction(BossSkill& skill) {
    static constexpr int MAX_DROP_COUNT = 3;
    CreateWalls(skill, MAX_DROP_COUNT);
}

void Dungeon_Boss_NeoCaptainMilitaryCreateWallAction(BossSkill& skill) {
    CreateWalls(skill, 7);
}

// The emitter fires 112,000 missiles in its lines over 9,999 s, for the rest of the fight.
void EarthGuardian_Boss_CaptainMilitaryHard2DiagonalMultipleProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, FIRE_DURATION = 9999, HORIZONTAL_WIDTH = 16.8f;
    // 112,000 shots over 9,999 s come to about 11.2 a second, so the two numbers must change
    // together if the density of the hail is to stay as it is.
    static constexpr int FIRE_COUNT = 112000, FIRE_LINE_COUNT = 15;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    // The emitter is made as the first clip ends, ahead of the repeat clip, whereas the walls wait
    // for the hit of the second. BaseDamage is worked out once, at that moment, from the special
    // attack he has then.
    skill.After(ready.End, [](Cast& cast) {
        CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .FireCount = FIRE_COUNT,
                                              .FireDuration = FIRE_DURATION,
                                              .HorizontalWidth = HORIZONTAL_WIDTH,
                                              .FireLineCount = FIRE_LINE_COUNT,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/MissileRadius0_25",
                                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.25f,
                                              .AliveDistance = 50,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// 8.8 units, aimed as the wind-up ends, with nobody able to bump into him; his collider comes back however the dash
// ends. The run clip is quickened so that one pass of it lasts the run.
void CaptainMilitaryDash(BossSkill& skill) {
    static constexpr float DashDuration = 0.4f, DashSpeed = 22;
    // This acts at once, while the skill is still being laid out, and so comes before the wind-up
    // and the run that are queued below.
    skill.Owner().StopMovement();
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "DashBegin2",
                                     .MoveClip = DashMove::OnePassOverTheRun,
                                     .Landing = "DashEnd_3",
                                     .Aim = DashAim::FirstMoveOnce,
                                     .Warning = DashWarning::None,
                                     .WarnsAtFirstFrame = true});
    // The collider goes off as the run starts, not with the wind-up, so he can still be bumped
    // into during DashBegin2. The switch belongs to the skill and not to the cast, hence the
    // capture by reference: the skill has to outlive this callback.
    skill.After(run.Start, [&skill](Cast&) { skill.SwitchOffCollider(); });
}

// Sends six balls out from his centre, 60 degrees apart, at the hit of the middle clip. The
// directions come from the ring alone and take no account of where the hero stands. The callers
// choose only how long the balls live and how hard they push.
void CircleOfLightningBalls(BossSkill& skill, float lifeTime, float knockBack) {
    static constexpr int CircleFireAmount = 6;
    static constexpr float ReflectionObjectDamageRatio = 1;
    // Built afresh at each call because two of its fields come from the parameters. The callback
    // takes it by value, as this local is gone by the time the hit comes.
    const Reflecting ball{.Type = AreaEffectType::ReflectionObject,
                          .Radius = 1,
                          .Speed = 8,
                          .LifeTime = lifeTime,
                          .KnockBack = knockBack,
                          .RotateSpeed = 180,
                          .Body = "Stages/Projectiles/LightningBall2Radius1_0"};
    skill.Play("PrepareSingleExecutionBegin");
    const Span action = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(action.Hit(), [ball](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, ball, cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    });
}

// What sets one captain's pillars apart from the other's: the length of the warning and two
// separate multipliers of his special attack, one for the hit and one for the burn. A field left
// out stays 0, and a coefficient of 0 makes that damage nothing.
struct PillarRows {
    float IndicatorDuration = 0;
    float DamageCoefficient = 0;
    float BurnDamageCoefficient = 0;
};

// The rows stand where the boss stood as the skill began and all rise as the first clip ends.
void RowsOfFirePillars(BossSkill& skill, const PillarRows& rows) {
    // The gap is added to the radius of each pillar, so neighbours in a row stand twice the gap
    // apart at their edges: centres 4.2 apart less two radii of 2 leave 0.2. Rows 5 apart leave a
    // strip 1 wide between them.
    static constexpr float DistanceBetweenOwnerAndFirePillars = 5, FirePillarAttackRadius = 2, FirePillarGap = 0.1f;
    // An interval of 0 lets whole rows rise together. With 0.1 the fourth pillar of a row would
    // come 0.3 s after its first, and the three rows would still run side by side, as the count
    // starts again in each.
    static constexpr float FirePillarInterval = 0, BurnDuration = 1;
    const Span begin = skill.Play("PrepareSingleExecutionBegin");
    skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    // Present gives a cast for this very moment, so his feet and the arena are fixed here. Reading
    // them in the callback would move the rows to wherever he stood as the first clip ended.
    const Cast now = skill.Present();
    const Vec2 at = now.Feet();
    const Rect arena = now.Arena();
    // 4.2 apart, the nearest 2.1 to either side of him.
    const PillarRun run{.First = FirePillarAttackRadius + FirePillarGap,
                        .Step = 2 * (FirePillarAttackRadius + FirePillarGap),
                        .Radius = FirePillarAttackRadius};
    // With his feet at a height of 3 the rows lie at 8, 3 and -2.
    std::vector<std::vector<Vec2>> all{FirePillarRow(at, at.Y + DistanceBetweenOwnerAndFirePillars, arena, run),
                                       FirePillarRow(at, at.Y, arena, run),
                                       FirePillarRow(at, at.Y - DistanceBetweenOwnerAndFirePillars, arena, run)};
    // The callback takes over the lists of positions, which are not used here again, and copies
    // rows. That copy matters: the callers pass a temporary that ends with their call, so a
    // reference to it would dangle.
    skill.After(begin.End, [all = std::move(all), rows](Cast& cast) {
        // Unlike the positions, the special attack is read as the pillars are made, once for all
        // of them.
        const float power = cast.SpecialAttack();
        for (const std::vector<Vec2>& row : all)
            for (std::size_t j = 0; j < row.size(); ++j)
                CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                   .Position = row[j],
                                                                   .Delay = FirePillarInterval * static_cast<float>(j),
                                                                   .IndicatorDuration = rows.IndicatorDuration,
                                                                   .Radius = FirePillarAttackRadius,
                                                                   .Damage = power * rows.DamageCoefficient,
                                                                   .BurnDamage = power * rows.BurnDamageCoefficient,
                                                                   .BurnDuration = BurnDuration});
    });
}

// At speed 8 a ball that lives 6 s covers about 48 units, bounces included, and it pushes nobody
// back.
void EarthGuardian_Boss_CaptainMilitaryHard2CircleReflectionObjectAction(BossSkill& skill) {
    CircleOfLightningBalls(skill, 6, 0);
}

// A life of 13 s gives about 104 units of flight at the same speed, so these balls fill the arena
// for over twice as long.
void Dungeon_Boss_NeoCaptainMilitaryCircleReflectionObjectAction(BossSkill& skill) {
    CircleOfLightningBalls(skill, 13, 0.1f);
}

void EarthGuardian_Boss_CaptainMilitaryHard2FirePillarRowAction(BossSkill& skill) {
    RowsOfFirePillars(skill, {.IndicatorDuration = 1.65f, .DamageCoefficient = 0.5f, .BurnDamageCoefficient = 0.5f});
}

// The warning is a whole second shorter than the hard captain's and both multipliers are doubled:
// a special attack of 100 gives 100 for the hit and 100 for the burn, against 50 and 50.
void Dungeon_Boss_NeoCaptainMilitaryFirePillarRowAction(BossSkill& skill) {
    RowsOfFirePillars(skill, {.IndicatorDuration = 0.65f, .DamageCoefficient = 1, .BurnDamageCoefficient = 1});
}

// The hard captain opens with his walls and then, once he is free again, his hail of missiles: a stun that cuts the
// walls short does not cost him the hail.
const SkillDefinition HardWalls{"EarthGUardian_Boss_CaptainMilitaryHard2CreateWallAction",
                                EarthGUardian_Boss_CaptainMilitaryHard2CreateWallAction};
// Kept out of the skill list and used as an opening only. Each call makes another emitter without
// looking for one already running, so repeated casts would pile up hails.
const SkillDefinition HardHail{"EarthGuardian_Boss_CaptainMilitaryHard2DiagonalMultipleProjectileAction",
                               EarthGuardian_Boss_CaptainMilitaryHard2DiagonalMultipleProjectileAction};
const SkillDefinition NeoWalls{"Dungeon_Boss_NeoCaptainMilitaryCreateWallAction",
                               Dungeon_Boss_NeoCaptainMilitaryCreateWallAction};

// Both Neo rows below use this list, so a change here alters the era's boss and the dungeon's
// alike. It has to stand above them, since objects in one source file are initialised from top to
// bottom.
const std::vector<SkillDefinition> NeoSkills{
    {"Dungeon_Boss_NeoCaptainMilitaryDashAction", CaptainMilitaryDash},
    {"Dungeon_Boss_NeoCaptainMilitaryCircleReflectionObjectAction",
     Dungeon_Boss_NeoCaptainMilitaryCircleReflectionObjectAction},
    {"Dungeon_Boss_NeoCaptainMilitaryFirePillarRowAction", Dungeon_Boss_NeoCaptainMilitaryFirePillarRowAction}};

}  // namespace

// The extern is needed: a const object at namespace level is otherwise visible in its own source
// file only. Of the three rows here this one alone has a second opening.
extern const BossRow CaptainMilitaryHard2Boss{
    .Name = "CaptainMilitaryHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_CaptainMilitaryHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"EarthGuardian_Boss_CaptainMilitaryHard2DashAction", CaptainMilitaryDash},
               {"EarthGuardian_Boss_CaptainMilitaryHard2CircleReflectionObjectAction",
                EarthGuardian_Boss_CaptainMilitaryHard2CircleReflectionObjectAction},
               {"EarthGuardian_Boss_CaptainMilitaryHard2FirePillarRowAction",
                EarthGuardian_Boss_CaptainMilitaryHard2FirePillarRowAction}},
    .Opening = &HardWalls,
    .FollowingOpening = &HardHail,
    .GoesOnAsFollowingOpeningBegins = false};

extern const BossRow NeoCaptainMilitaryBoss{.Name = "NeoCaptainMilitary",
                                            .AIType = MonsterAIType::EarthGuardian_Boss_NeoCaptainMilitaryAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1.5f,
                                            .Skills = NeoSkills,
                                            .Opening = &NeoWalls};

// Differs from the era's Neo Captain in its name, its AI type and its cool time, 0.5 against 1.5;
// the skills and the opening are the same objects.
extern const BossRow DungeonNeoCaptainMilitaryBoss{.Name = "Dungeon_Boss_NeoCaptainMilitary",
                                                   .AIType = MonsterAIType::Dungeon_Boss_NeoCaptainMilitaryAI,
                                                   .Family = BossFamily::StaticList,
                                                   .CoolTime = 0.5f,
                                                   .Skills = NeoSkills,
                                                   .Opening = &NeoWalls};

}  // namespace Vexel
