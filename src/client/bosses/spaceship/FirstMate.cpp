// The first mate: a dash, two fans of bouncing mushrooms, eight homing thorns to either side of the hero from his
// gun arm, and two bosuns called in at random spots. His hard twin throws two big homing mushrooms instead of the fans.
#include <cmath>
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"

#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Builds the skills of five first mate bosses and the rows that list them. A skill action plays
// clips on the BossSkill, keeps the Span that a clip returns, and hangs callbacks on the hit times
// of those spans; a callback gets a Cast, from which it reads aim, damage and arena at the strike
// itself. The plain dash and the homing thorns serve three of the rows, while the later hard forms
// share an unwarned dash, a summon and one helper for shoving mushrooms. Constants used inside the
// callbacks are static, so the lambdas can name them without a capture.
void FirstMateDashAction(BossSkill& skill) {
    // At a steady 15 for 1.2 s he covers 18 units.
    Dash(skill, {.Speed = 15, .Duration = 1.2f});
}

// Two fans of three, each aimed anew at the hero's feet at its own strike.
void FirstMateSectorReflectionObjectAction(BossSkill& skill) {
    // At speed 6 for a life of 10 a mushroom flies about 60 units, bounces included. Two strikes
    // of three put six of them in the arena.
    static constexpr SectorReflection Volley{.Fan = {.Count = 3, .Sector = 100},
                                             .Body = {.Type = AreaEffectType::FirstMateReflectionObject,
                                                      .Radius = 1,
                                                      .Speed = 6,
                                                      .LifeTime = 10,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 720},
                                             .DamageCoefficient = 1};
    // The clips are laid out in the order of these calls, so moving a Play shifts the strikes that
    // come after it.
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    // A braced list is evaluated from left to right, so skill02_attack is sure to be laid out
    // before skill02_attack2.
    const Span attacks[] = {skill.Play("skill02_attack"), skill.Play("skill02_attack2")};
    skill.Play("skill02_end");
    // The callbacks hang on the two hit times, not on the end of the chain, so it does no harm
    // that skill02_end is already laid out by now.
    for (const Span& attack : attacks)
        skill.After(attack.Hit(),
                    [](Cast& cast) { FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center())); });
}

// He stops and turns to the hero; a thorn at each of eight strikes, 45° to the left of the aim, then to the right.
void FirstMateHomingProjectileAction(BossSkill& skill) {
    // Eight strikes split evenly by parity: four thorns go to one side and four to the other.
    static constexpr int AttackCount = 8;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, ShotAngle = 45;
    // A thorn leaves 45° off the aim and has to bend back by its homing. Speed 12 over a life of 8
    // gives it a path of about 96 units to do so.
    static constexpr Homing Thorn{.Body = "Stages/Projectiles/PlantThornRadius0_25",
                                  .Radius = 0.25f,
                                  .Speed = 12,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    // This Cast is taken while the skill is being laid out, so the turn uses where the hero stands
    // at the start. The thorns do not use it: they aim with the Cast of their own strike.
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    // One span covers all eight loops, and AtEachHit below divides it into strikes. The loop count
    // is the number of thorns.
    const Span attack = skill.LoopTimes("skill03_attack", AttackCount);
    skill.Play("skill03_end");
    skill.AtEachHit(attack, [](Cast& cast, int i) {
        // The muzzle is read from the bone at the strike, so a thorn starts where the arm is in
        // the clip at that moment, and the aim is taken from that same point rather than from his
        // centre.
        const Vec2 muzzle = cast.Bone("3attack");
        // Strikes 0, 2, 4 and 6 turn the aim by +45° and strikes 1, 3, 5 and 7 by -45°. An aim
        // straight along +X thus gives (0.71, 0.71) first and (0.71, -0.71) next.
        Fire(cast, Thorn, muzzle, cast.AimFrom(muzzle).Rotated(i % 2 == 0 ? ShotAngle : -ShotAngle),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Shared by the plain summon, which uses it as it stands, and the hard one, which changes a copy.
// A new type, attack weight or smoke here reaches both.
constexpr SummonRecord Bosun{.Type = CharacterType::Spaceship_EliteBosun,
                             .HpWeight = 1984,
                             .AttackPowerWeight = 250,
                             .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};

void FirstMateSummonAction(BossSkill& skill) {
    // Two bosuns come with one cast. How long the call lasts and which clips it plays come from
    // SummonTime and Skill04Summon, which the hard summon uses as well.
    static constexpr int SummonAmount = 2;
    SummonInArena(skill, Bosun, SummonAmount, SummonTime, Skill04Summon);
}

// Two big mushrooms that bounce towards the hero off every wall: the first at the hero, the second straight away.
void FirstMateHardReflectionHomingObjectAction(BossSkill& skill) {
    // The speed of 8 and the life of 12 allow a path of about 96 units, so a mushroom can cross
    // the arena several times and outlast the clips of the skill.
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectMoveSpeed = 8;
    static constexpr ReflectingHoming Mushroom{.Type = AreaEffectType::FirstMateHardReflectionHomingObject,
                                               .Radius = 1.5f,
                                               .Speed = AreaEffectMoveSpeed,
                                               .LifeTime = 12,
                                               .AttackPeriod = 0.5f};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    // The two spans are kept under separate names because their callbacks differ: the second one
    // turns the aim round.
    const Span attack = skill.Play("skill02_attack");
    const Span attack2 = skill.Play("skill02_attack2");
    skill.Play("skill02_end");
    // Centre, aim and damage are read at the hit, so a hero who moves during the ready clips is
    // still aimed at where he is then.
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, Mushroom, cast.Center(), cast.AimFrom(cast.Center()), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
    skill.After(attack2.Hit(), [](Cast& cast) {
        // The aim is taken afresh and then negated. With the hero due right of the boss, (1, 0)
        // becomes (-1, 0), and the mushroom has to come back by bouncing and homing.
        Fire(cast, Mushroom, cast.Center(), -cast.AimFrom(cast.Center()), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void FirstMateHardSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 2;
    // A copy, because Bosun is constexpr and the plain summon reads it too. Type, attack weight
    // and smoke carry over unchanged.
    SummonRecord bosun = Bosun;
    // This is 0.76 of the plain bosun's 1984. It is a number of its own, so a change to the shared
    // record does not move it.
    bosun.HpWeight = 1507.84f;
    bosun.Strategy = MonsterAIType::MeleeAttackAI;
    SummonInArena(skill, bosun, SummonAmount, SummonTime, Skill04Summon);
}

void Spaceship_Boss_FirstMateHard2DashAction(BossSkill& skill) {
    // At a steady 15 for 0.8 s he covers 12 units, against 18 for the plain dash, but with the
    // warning switched off.
    static constexpr float DASH_SPEED = 15, DASH_DURATION = 0.8f;
    Dash(skill, {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warned = false});
}

// Whoever a mushroom hits is stunned and shoved away from it for a moment.
void ShoveAwayFromTheMushroom(Stage& stage, Character& hit, ReactiveReflectionAreaEffectObject& mushroom) {
    // The push at 15 for 0.15 s moves the hero about 2.25 units.
    static constexpr float REFLECTION_0BJECT_PUSH_BACK_DURATION = 0.15f, REFLECTION_0BJECT_PUSH_BACK_SPEED = 15;
    // Points from the mushroom to the hero. Only its angle is used below: an offset of (3, 4)
    // becomes (0.6, 0.8), and atan2 gives about 0.93 radians, or 53°.
    const Vec2 away = (hit.CenterPos() - mushroom.Position()).Normalized();
    // Both effects get this one time and the same duration, so the stun and the push begin and end
    // together.
    const float now = stage.Now();
    hit.StatusEffects().AddOrUpdateStatusEffect(stage, hit, StatusEffectType::PushedBack,
                                                REFLECTION_0BJECT_PUSH_BACK_DURATION, now, std::atan2(away.Y, away.X),
                                                REFLECTION_0BJECT_PUSH_BACK_SPEED);
    // The stun has no direction or speed, hence the two zeros where the push passes its angle and
    // its speed.
    hit.StatusEffects().AddOrUpdateStatusEffect(stage, hit, StatusEffectType::Stun,
                                                REFLECTION_0BJECT_PUSH_BACK_DURATION, now, 0, 0);
}

// Two fans of shoving mushrooms, each aimed anew at the hero's feet at its own strike.
void FireShovingMushrooms(BossSkill& skill, int amount, float speed) {
    // A hit does a fifth of his special attack; much of the threat lies in the stun and shove that
    // come with it.
    static constexpr float DAMAGE_COEFFICIENT = 0.2f, REFLECTION_OBJECT_FIRE_SECTOR_ANGLE = 100;
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attacks[] = {skill.Play("skill02_attack"), skill.Play("skill02_attack2")};
    skill.Play("skill02_end");
    // The amount and speed are captured by value, because they are parameters of this function and
    // the callback runs at the strike, not here.
    for (const Span& attack : attacks)
        skill.After(attack.Hit(), [amount, speed](Cast& cast) {
            // The aim is worked out once per strike, before the loop, so the mushrooms of one fan
            // spread about a single line.
            for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()),
                                                   {.Count = amount, .Sector = REFLECTION_OBJECT_FIRE_SECTOR_ANGLE}))
                CreateReactiveReflectionAreaEffectObject(
                    cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                               .ObjectRadius = 1,
                                               .StartPosition = cast.Center(),
                                               .MovingDirection = direction,
                                               .MovingSpeed = speed,
                                               .RotatingSpeed = 720,
                                               .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                               .LifeTime = 15,
                                               .MoveRect = cast.Arena(),
                                               .BodyImagePath = "Stages/Projectiles/MushroomRadius1_0"},
                                      .OnHitCharacter = ShoveAwayFromTheMushroom});
        });
}

void Spaceship_Boss_FirstMateHard2SectorReflectionObjectAction(BossSkill& skill) {
    // Four at each of two strikes, eight in all. At speed 6 for a life of 15 they fly about 90
    // units.
    FireShovingMushrooms(skill, 4, 6);
}

void Spaceship_Boss_FirstMateHard3SectorReflectionObjectAction(BossSkill& skill) {
    // Six at each of two strikes, twelve in all. At speed 8 they cover about 120 units in the same
    // life of 15.
    FireShovingMushrooms(skill, 6, 8);
}

void Spaceship_Boss_FirstMateHard2SummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 2;
    // No health or attack weight is set, unlike the bosun's record, so both keep the defaults of
    // SummonRecord. The third hard form calls the same predators.
    static constexpr SummonRecord Predator{.Type = CharacterType::Spaceship_ElitePredator,
                                           .Strategy = MonsterAIType::PoisonousAreaAI,
                                           .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonElitesAtRandomPoints(skill, Skill04Summon, Predator, SUMMON_AMOUNT);
}

// Five columns between margins of 2; in each wave all but one safe column light up, the safe one moving a column or
// two from wave to wave.
void Spaceship_Boss_FirstMateHard2VerticalGridAreaEffectAction(BossSkill& skill) {
    VerticalGridOfExplosions(skill, Skill04Summon);
}

// Every other of seven stripes, from the first or the second at random: upright, then lying, then upright again.
// The boss wears a shield of 50 while it casts.
void Spaceship_Boss_FirstMateHard3GridAreaEffectAction(BossSkill& skill) {
    // With seven stripes, a start at 0 lights 0, 2, 4 and 6 and a start at 1 lights 1, 3 and 5, so
    // the stripes left dark are the other set.
    static constexpr int INDICATOR_GRID_AMOUNT = 7, SHIELD_AMOUNT = 50;
    skill.HoldShield(SHIELD_AMOUNT);
    CallWavesOfExplosions(skill, Skill04Summon, [](Cast& cast, int wave) {
        const Rect arena = cast.Arena();
        // Waves are counted from 0, so the middle one of three is the one that lies flat.
        const bool upright = wave != 1;
        // Rolled inside the callback, so one wave tells the hero nothing about which stripes the
        // next will light.
        const int first = cast.Dice().Value() < 0.5f ? 1 : 0;
        // The stripe is as wide as a blast: in an arena 14 wide an upright stripe is 2 across and
        // its blasts have a radius of 1.
        const float across = (upright ? arena.Width : arena.Height) / INDICATOR_GRID_AMOUNT, radius = across / 2;
        const float along = upright ? arena.Height : arena.Width;
        for (int k = first; k < INDICATOR_GRID_AMOUNT; k += 2) {
            // The middle of stripe k. With XMin at 0 and stripes 2 across, stripe 3 has its middle
            // at 7.
            const float middle = (upright ? arena.XMin() : arena.YMin()) + across * static_cast<float>(k) + radius;
            const Vec2 centre = upright ? Vec2{middle, (arena.YMin() + (arena.Height + arena.YMin())) * 0.5f}
                                        : Vec2{(arena.XMin() + (arena.Width + arena.XMin())) * 0.5f, middle};
            // One rectangle warns of the whole stripe, while the damage comes from the row of
            // round blasts laid along it below.
            CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = centre,
                                                               .Width = upright ? across : arena.Width,
                                                               .Height = upright ? arena.Height : across,
                                                               .Duration = ExplosionWaves::INDICATOR_DURATION});
            const float start = (upright ? arena.YMin() : arena.XMin()) + radius;
            // The count rounds up. With a radius of 1, a length of 10 gives five blasts at 1, 3,
            // 5, 7 and 9 from the edge; a length of 11 gives a sixth at 11, centred on the far
            // edge.
            for (int f = 0; static_cast<float>(f) < along / (2 * radius); ++f) {
                const float at = start + 2 * radius * static_cast<float>(f);
                ExplodeAfterTheDelay(cast, upright ? Vec2{middle, at} : Vec2{at, middle}, radius);
            }
        }
    });
}

}  // namespace

// A const at namespace scope is private to its file unless marked extern, so the word is needed
// for other files to link to the row.
extern const BossRow FirstMateBoss{
    .Name = "Spaceship_FirstMate",
    .AIType = MonsterAIType::Spaceship_FirstMateAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"FirstMateDashAction", FirstMateDashAction},
               {"FirstMateSectorReflectionObjectAction", FirstMateSectorReflectionObjectAction},
               {"FirstMateHomingProjectileAction", FirstMateHomingProjectileAction},
               {"FirstMateSummonAction", FirstMateSummonAction}}};

// The dash and the thorns are the plain ones, so a change to either also changes this boss.
extern const BossRow FirstMateHardBoss{
    .Name = "Spaceship_FirstMateHard",
    .AIType = MonsterAIType::Spaceship_FirstMateHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"FirstMateDashAction", FirstMateDashAction},
               {"FirstMateHardReflectionHomingObjectAction", FirstMateHardReflectionHomingObjectAction},
               {"FirstMateHomingProjectileAction", FirstMateHomingProjectileAction},
               {"FirstMateHardSummonAction", FirstMateHardSummonAction}}};

extern const BossRow FirstMateHard2Boss{
    .Name = "Spaceship_Boss_FirstMateHard2",
    .AIType = MonsterAIType::Spaceship_Boss_FirstMateHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_FirstMateHard2DashAction", Spaceship_Boss_FirstMateHard2DashAction},
               {"Spaceship_Boss_FirstMateHard2SectorReflectionObjectAction",
                Spaceship_Boss_FirstMateHard2SectorReflectionObjectAction},
               {"Spaceship_Boss_FirstMateHard2SummonAction", Spaceship_Boss_FirstMateHard2SummonAction},
               {"Spaceship_Boss_FirstMateHard2VerticalGridAreaEffectAction",
                Spaceship_Boss_FirstMateHard2VerticalGridAreaEffectAction}}};

// The dash and the summon are those of the second hard form; the mushrooms and the grid are its
// own.
extern const BossRow FirstMateHard3Boss{
    .Name = "Spaceship_Boss_FirstMateHard3",
    .AIType = MonsterAIType::Spaceship_Boss_FirstMateHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"Spaceship_Boss_FirstMateHard2DashAction", Spaceship_Boss_FirstMateHard2DashAction},
        {"Spaceship_Boss_FirstMateHard2SummonAction", Spaceship_Boss_FirstMateHard2SummonAction},
        {"Spaceship_Boss_FirstMateHard3SectorReflectionObjectAction",
         Spaceship_Boss_FirstMateHard3SectorReflectionObjectAction},
        {"Spaceship_Boss_FirstMateHard3GridAreaEffectAction", Spaceship_Boss_FirstMateHard3GridAreaEffectAction}}};

// The first mate of the dungeon calls nobody in and rests less between the same skills.
extern const BossRow DungeonFirstMateBoss{
    .Name = "Dungeon_Boss_FirstMate",
    .AIType = MonsterAIType::Dungeon_Boss_FirstMateAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"FirstMateDashAction", FirstMateDashAction},
               {"FirstMateSectorReflectionObjectAction", FirstMateSectorReflectionObjectAction},
               {"FirstMateHomingProjectileAction", FirstMateHomingProjectileAction}}};

}  // namespace Vexel
