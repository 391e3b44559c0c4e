// Jouzen of the mixed eras: ten wooden tentacles after a long warning, a fan of five great bouncers that turn at the
// walls towards the hero and burst into eight, two waves of spiralling beads, the second the mirror of the first, and
// his three rings of red balls.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Five at -72, -36, 0, 36 and 72 degrees about the aim.
void EraMix_BossJouzenHomingReflectionSplitObjectAction(BossSkill& skill) {
    // The step between neighbours is the sector divided by the count, 180 / 5 = 36 degrees, not by
    // the four gaps, which would give 45; so the outermost pair lies 72 degrees off the aim
    // instead of 90.
    static constexpr FanShape Fan{.Count = 5, .Sector = 180};
    // Both ratios multiply the special attack power. One burst throws eight pieces at 0.2 each,
    // 1.6 in all, so together they carry more than the bouncer's own 1.
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.2f;
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    // Place, aim and damage are read inside the callback, so the fan leaves from where the boss
    // stands and points at where the hero is at the hit, not at the start of the ready clip.
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 origin = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(origin), Fan))
            CreateReflectionHomingSplitObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 0.9f,
                                           .StartPosition = origin,
                                           .MovingDirection = direction,
                                           .MovingSpeed = 10,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                                           .LifeTime = 8,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/JouzenBigProjectile"},
                                  .Projectiles = {.BodyPath = "Stages/Projectiles/JouzenSmallProjectile",
                                                  .Amount = 8,
                                                  .Radius = 0.45f,
                                                  .Speed = 15,
                                                  .Acceleration = 1,
                                                  .Damage = cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT,
                                                  .KnockBackPower = 0.1f,
                                                  .AliveDistance = 100,
                                                  .IsSpinBladeCollide = true}});
    });
}

// The places are drawn as the skill begins and do not follow the hero.
void EraMix_BossJouzenRandomAreaEffectObjectAction(BossSkill& skill) {
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 3, Delay = 0;
    static constexpr int AreaEffectAmount = 10;
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    const Cast now = skill.Present();
    // The draw takes the same radius as the tentacles below, so a change of AreaEffectRadius
    // reaches both.
    const std::vector<Vec2> hitPositions = DropPositions(now, AreaEffectAmount, AreaEffectRadius);
    // The list is captured by value because the callback outlives the local one. The 3 s of
    // warning are handed over only here, so they cannot begin while the ready clip is still
    // playing.
    skill.After(attack.Hit(), [hitPositions](Cast& cast) {
        RaiseTentacles(cast, hitPositions,
                       {.Radius = AreaEffectRadius, .Delay = Delay, .IndicatorDuration = IndicatorDuration},
                       cast.SpecialAttack() * AreaEffectDamageRatio);
    });
}

// Each wave from where he stands at its moment, 0.8 s apart.
void EraMix_BossJouzenSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float FireDelay = 0.8f, DAMAGE_COEFFICIENT = 1;
    // No cap on the radius or on the two speeds is named, so the defaults of the spiral type hold
    // for these beads.
    static constexpr SpiralRing Beads{.Body = "Stages/AreaEffects/SpinBeads",
                                      .Count = 3,
                                      .AttackRadius = 2,
                                      .LifeTime = 15,
                                      .Spiral = {.StartRadius = 1,
                                                 .RadiusUpSpeed = 5,
                                                 .AngleUpSpeed = 120,
                                                 .RadiusUpAcceleration = 1,
                                                 .AngleUpAcceleration = 1,
                                                 .BodyRotatingSpeed = 0}};
    skill.Play("attack01_ready");
    skill.Play("attack01_idle");
    const Span attack = skill.Play("attack01");
    // The loop only registers two callbacks: with a hit at 0.5 s, the left wave is set for 0.5 s
    // and the right one for 1.3 s. The flag is captured by value so that each callback keeps its
    // own turn.
    for (const bool isLeftRotate : {true, false})
        skill.After(attack.Hit() + (isLeftRotate ? 0 : FireDelay), [isLeftRotate](Cast& cast) {
            // The argument is the opposite of the loop's flag: the left wave passes false, the
            // right one true.
            FireSpiralRing(cast, Beads, cast.Center(), !isLeftRotate, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

}  // namespace

// A const at namespace scope is private to its file unless marked extern, so the keyword is what
// lets other code link to this row.
extern const BossRow EraMixJouzenBoss{
    .Name = "EraMix_Jouzen",
    .AIType = MonsterAIType::EraMix_BossJouzenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMix_BossJouzenRandomAreaEffectObjectAction", EraMix_BossJouzenRandomAreaEffectObjectAction},
        {"EraMix_BossJouzenHomingReflectionSplitObjectAction", EraMix_BossJouzenHomingReflectionSplitObjectAction},
        {"EraMix_BossJouzenSpinMoveObjectAction", EraMix_BossJouzenSpinMoveObjectAction},
        {"JouzenCircleProjectilesAction", JouzenCircleProjectilesAction}}};

}  // namespace Vexel
