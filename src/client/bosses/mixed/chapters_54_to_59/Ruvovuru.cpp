// Ruvovuru of the mixed-era chapters: a ring of red slashes that leave tentacles rising behind them, three waves of
// arrows flying in from beyond the arena, a bouncing fireball that sheds rings of small fireballs, and a purple ball
// that bursts into eleven spinning dark orbs.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

// Declared before the unnamed namespace opens: inside it the same line would name a separate
// object with internal linkage, not the row that belongs to Vexel.
extern const BossRow RuvovuruBoss;

namespace {

// A thin wrapper that gives the borrowed skill the signature the skill table takes. The row is
// only touched when the skill runs, not while the tables are being set up, so it does not matter
// which of the two rows is initialised first. The skill is picked by text, so the compiler will
// not catch a misspelt name.
void RuvovuruDashHomingObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, RuvovuruBoss, "RuvovuruDashHomingObjectAction");
}

// Each slash raises a tentacle where it is every 0.1 s of its 5 s flight, and the trail ends with the slash.
void EraMix_Boss_RuvovuruCircleFollowUpProjectileAction(BossSkill& skill) {
    // At 12 a second, 0.1 s puts the tentacles about 1.2 apart; with a radius of 2 they overlap
    // into an unbroken strip behind each slash. Raising the period or the speed widens that step,
    // and beyond 4 gaps would open between them. 60 of distance at 12 a second gives the 5 s.
    static constexpr TentacleTrail Trail{.Count = 8,
                                         .Shot = {.Body = "Stages/Projectiles/RedSlashObject_Radius1",
                                                  .Radius = 1,
                                                  .Speed = 12,
                                                  .Acceleration = 0.1f,
                                                  .KnockBack = 0.1f,
                                                  .AliveDistance = 60,
                                                  .RemovableBySpinBlade = false},
                                         .ShotDamageRatio = 1,
                                         .Tentacle = {.Radius = 2, .Delay = 0, .IndicatorDuration = 1},
                                         .Period = 0.1f,
                                         .TentacleDamageRatio = 1};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    // The hit is that of the middle clip, so the slashes wait for the opening clip as well. Trail
    // is static, which lets the lambda use it without a capture after this function has returned.
    skill.After(attack.Hit(), [](Cast& cast) { FireTentacleTrails(cast, Trail); });
}

// All 51 paths are drawn as the skill begins; each wave's strips warn from the start of its loop until its arrows
// leave at the loop's hit.
void EraMix_Boss_RuvovuruMultiRectProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileFireCount = 3, ProjectileAmount = 17;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    // The warning strips below take their width and length from this shot, so a change of radius
    // or distance here carries over to them.
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/ArrowRadius0_3",
                                    .Radius = 0.3f,
                                    .Speed = 20,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    const Span ready = skill.Play("SummonExecutionBegin");
    const Span attack = skill.LoopTimes("SummonExecutionRepeat", ProjectileFireCount);
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    struct Path {
        Vec2 Spawn;
        Vec2 Direction;
    };
    // The callbacks run after this function has returned, so the list is held by a shared pointer
    // that each of them copies. Strips and arrows read the same entries, which keeps every arrow
    // on the path that was shown.
    auto paths = std::make_shared<std::vector<Path>>();
    for (int i = 0; i < ProjectileFireCount * ProjectileAmount; ++i) {
        // Each path is aimed at a random point of the arena, not at the hero. Braces evaluate from
        // left to right, so the rolls come in a fixed order: x, y, then the spawn point. Another
        // order would give other paths from the same rolls.
        const Vec2 aim{now.Dice().Range(arena.XMin(), arena.XMax()), now.Dice().Range(arena.YMin(), arena.YMax())};
        const Vec2 spawn = PointBeyondASide(arena, Spawn, now.Dice());
        paths->push_back({spawn, (aim - spawn).Normalized()});
    }
    // The strips of a wave appear one ready clip ahead of that wave's own loop, so the same length
    // fits all three. With a ready clip of 0.5 s, a loop of 1 s and its hit 0.4 s in, warnFor is
    // 0.9: wave 1 is shown at 1.0, its loop starts at 1.5 and its arrows leave at 1.9.
    const float warnFor = ready.Length() + (attack.Hit() - attack.Start);
    for (int wave = 0; wave < ProjectileFireCount; ++wave) {
        // Each wave owns a block of 17 paths: 0 to 16, 17 to 33 and 34 to 50. The index is
        // captured by value because the loop is long over when the callbacks run.
        const auto first = static_cast<std::size_t>(wave * ProjectileAmount);
        skill.After(skill.Start() + static_cast<float>(wave) * attack.Period, [paths, first, warnFor](Cast& cast) {
            for (std::size_t k = first; k < first + ProjectileAmount; ++k)
                CreateDirectionalSquareRangeIndicator(
                    cast.GetStage(), (*paths)[k].Spawn, (*paths)[k].Direction,
                    {.Thickness = Arrow.Radius * 3, .Distance = Arrow.AliveDistance, .Duration = warnFor});
        });
        // The paths are settled by now, but the damage is not: it is taken from the boss's attack
        // at the moment the wave leaves.
        skill.After(attack.Hit(wave), [paths, first](Cast& cast) {
            for (std::size_t k = first; k < first + ProjectileAmount; ++k)
                Fire(cast, Arrow, (*paths)[k].Spawn, (*paths)[k].Direction,
                     cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

// The throw of both balls: the four clips once each, the ball leaving the boss's centre at the hero on the hit.
Span ThrowAtTheHero(BossSkill& skill) {
    // This only lays out the clips and fires nothing; the caller schedules its own ball on the
    // returned span.
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    // This span is the one handed back, since its hit is the moment of release. The closing clip
    // is added after it and does not shift that hit.
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return attack;
}

// The fireball bounces for 12 s and sheds ten small fireballs every second of it, from its first frame on.
void EraMix_Boss_RuvovuruReflectionObjectMultiSplitAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, CircleFireInterval = 1,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr int CircleFireAmount = 10;
    // The life time is the same constant that sets how long the rings go on, so ball and rings end
    // together when it is changed.
    static constexpr BouncingMultiHit Fireball{.Body = "Stages/Projectiles/FireBall_Radius1",
                                               .Radius = 1,
                                               .Speed = 6,
                                               .RotateSpeed = 0,
                                               .LifeTime = ReflectionObjectLifeTime,
                                               .HitChances = 999};
    // At its starting speed a small fireball needs 3 s for its 36 of distance, so about three
    // rings, some thirty small fireballs, are in flight at once.
    static constexpr Straight SmallFireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                            .Radius = 0.5f,
                                            .Speed = 12,
                                            .Acceleration = 0.1f,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 36,
                                            .RemovableBySpinBlade = true};
    const Span attack = ThrowAtTheHero(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& fireball =
            Fire(cast, Fireball, from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        // Starting at cast.Now puts the first ring at the throwing point itself, with the next
        // ones 1 s, 2 s and so on later. The callback works from the stage and the remembered boss
        // instead of the cast, which belongs to the throw alone.
        RideEveryRemembering(
            cast, fireball, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CircleFireInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                // The small ones scale with the range attack, while the great fireball scales with
                // the special attack.
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, SmallFireball, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
    });
}

// The ball covers 96 at 11 a second, a little under 9 s, and its orbs then last 10 s more. The
// damage of both is worked out at the throw, so a later change in the boss's attack does not reach
// the orbs.
void EraMix_Boss_RuvovuruSplitReflectionObjectAction(BossSkill& skill) {
    // The first ratio is for the ball and the second for the orbs it leaves, so one orb hits twice
    // as hard as the ball.
    static constexpr float SplitObjectDamageratio = 0.5f, ReflectionObjectDamageRatio = 1;
    const Span attack = ThrowAtTheHero(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        CreateSplitReflectionObject(cast.GetStage(),
                                    {.Body = {.Owner = &cast.Owner(),
                                              .ObjectRadius = 2,
                                              .StartPosition = from,
                                              .MovingDirection = cast.AimFrom(from),
                                              .MovingSpeed = 11,
                                              .Damage = cast.SpecialAttack() * SplitObjectDamageratio,
                                              .MoveRect = cast.Arena(),
                                              .BodyImagePath = "Stages/Projectiles/PurpleBallRadius2_0"},
                                     .AliveDistance = 96,
                                     .Bouncers = {.BodyPath = "Stages/Projectiles/Dark_Radius0_5",
                                                  .Amount = 11,
                                                  .Radius = 0.5f,
                                                  .Speed = 10,
                                                  .RotatingSpeed = 720,
                                                  .Damage = cast.SpecialAttack() * ReflectionObjectDamageRatio,
                                                  .KnockBackPower = 0.1f,
                                                  .LifeTime = 10}});
    });
}

}  // namespace

// Must stay above the dungeon row, which reads its skills: objects in one source file are
// initialised from top to bottom. An edit to this list changes the hard boss too. Without extern,
// a const at namespace scope would be visible in this file alone.
extern const BossRow EraMixRuvovuruBoss{
    .Name = "EraMix_Boss_Ruvovuru",
    .AIType = MonsterAIType::EraMix_Boss_RuvovuruAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"RuvovuruDashHomingObjectAction", RuvovuruDashHomingObjectAction},
        {"EraMix_Boss_RuvovuruReflectionObjectMultiSplitAction", EraMix_Boss_RuvovuruReflectionObjectMultiSplitAction},
        {"EraMix_Boss_RuvovuruCircleFollowUpProjectileAction", EraMix_Boss_RuvovuruCircleFollowUpProjectileAction},
        {"EraMix_Boss_RuvovuruSplitReflectionObjectAction", EraMix_Boss_RuvovuruSplitReflectionObjectAction},
        {"EraMix_Boss_RuvovuruMultiRectProjectileAction", EraMix_Boss_RuvovuruMultiRectProjectileAction}}};

// The hard Ruvovuru of the dungeon: the mixed-era skills with a shorter rest.
extern const BossRow DungeonRuvovuruHardBoss{.Name = "Dungeon_Boss_RuvovuruHard",
                                             .AIType = MonsterAIType::Dungeon_Boss_RuvovuruHardAI,
                                             .Family = BossFamily::StaticList,
                                             .CoolTime = 1,
                                             .Skills = EraMixRuvovuruBoss.Skills};

}  // namespace Vexel
