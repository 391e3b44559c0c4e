// The third hard suppression captain: two charges that ring out shells as they go, a ring of lightning balls that
// stop every few seconds to turn on the hero, and three quick fans that sweep round from him.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Each charge aims anew as it starts to move, with no warning, and rings out at its start, halfway and at its end.
void EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction(BossSkill& skill) {
    static constexpr int DASH_COUNT = 2, PROJECTILE_AMOUNT = 8;
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 20, PROJECTILE_FIRE_DELAY = 0.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Shell{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    for (int k = 0; k < DASH_COUNT; ++k)
        skill.Dash({.Speed = DASH_SPEED,
                    .Duration = DASH_DURATION,
                    .Warning = DashWarning::None,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = PROJECTILE_FIRE_DELAY,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2) {
                        for (const Vec2 direction : Ring({.Count = PROJECTILE_AMOUNT}))
                            Fire(cast, Shell, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                    }});
}

// Twelve from the right, 30 degrees apart; each flies 4 s, stops 0.5 s turning to the hero's centre, and flies on
// bouncing until it hits or 12 s are up.
void EarthGuardian_Boss_SuppressionCaptainHard3CircularFireTargetDetectionReflectionObjectAction(BossSkill& skill) {
    static constexpr int REFLECTION_OBJECT_AMOUNT = 12;
    static constexpr float REFLECTION_DAMAGE_COEFFICIENT = 1, REFLECTION_OBJECT_SPEED = 10;
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("AreaAttack");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        const Rect arena = cast.Arena();
        for (const Vec2 direction : Ring({.Count = REFLECTION_OBJECT_AMOUNT, .From = {1, 0}}))
            CreateTargetDetectionReflectionAreaEffectObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 1,
                                           .StartPosition = from,
                                           .MovingDirection = direction,
                                           .MovingSpeed = REFLECTION_OBJECT_SPEED,
                                           .RotatingSpeed = 480,
                                           .Damage = cast.RangeAttack() * REFLECTION_DAMAGE_COEFFICIENT,
                                           .LifeTime = 12,
                                           .MoveRect = arena,
                                           .BodyImagePath = "Stages/Projectiles/LightningBallRadius1_0"},
                                  .DetectionInterval = 4,
                                  .DetectionDelay = 0.5f,
                                  .BoostSpeed = REFLECTION_OBJECT_SPEED,
                                  .SpeedReturnRate = 1});
    });
}

// The first fan at the hero's feet, each later one turned 10 degrees further counter-clockwise; five shells through
// the middles of five equal slices of 160 degrees.
void EarthGuardian_Boss_SuppressionCaptainHard3SectorFireProjectilesAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float BEGIN_ANIMATION_DURATION = 0.2f, ATTACK_ANIMATION_DURATION = 0.4f;
    static constexpr float FIRE_ANGLE_SPACING = 10, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 160};
    static constexpr Straight Shell{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 80,
                                    .RemovableBySpinBlade = false};
    auto lastFireDirection = std::make_shared<std::optional<Vec2>>();
    for (int i = 0; i < FIRE_COUNT; ++i) {
        skill.Stretch("PrepareAreaAttackBegin", BEGIN_ANIMATION_DURATION);
        const Span attack = skill.Stretch("AreaAttack", ATTACK_ANIMATION_DURATION);
        skill.After(attack.Hit(), [lastFireDirection](Cast& cast) {
            const Vec2 from = cast.Center();
            const Vec2 aim =
                lastFireDirection->has_value() ? (*lastFireDirection)->Rotated(FIRE_ANGLE_SPACING) : cast.AimFrom(from);
            *lastFireDirection = aim;
            for (const Vec2 direction : CentredFan(aim, Fan))
                Fire(cast, Shell, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

}  // namespace

extern const BossRow SuppressionCaptainHard3Boss{
    .Name = "SuppressionCaptainHard3",
    .AIType = MonsterAIType::EarthGuardian_Boss_SuppressionCaptainHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction",
                EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction, 0},
               {"EarthGuardian_Boss_SuppressionCaptainHard3CircularFireTargetDetectionReflectionObjectAction",
                EarthGuardian_Boss_SuppressionCaptainHard3CircularFireTargetDetectionReflectionObjectAction, 8},
               {"EarthGuardian_Boss_SuppressionCaptainHard3SectorFireProjectilesAction",
                EarthGuardian_Boss_SuppressionCaptainHard3SectorFireProjectilesAction, 0}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel
