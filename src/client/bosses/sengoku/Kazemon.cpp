// Kazemon: three swings that each throw three homing slashes, fifteen warned lines all round him along which black
// slashes fly, and a charge that sheds rings of slashes and ends in a cut round him.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Each wave aims anew at the hero as its wind-up begins; its three shots leave 0.2 s apart from the swing's hit, the
// first turned 15 degrees one way and the last 15 the other. A wave begins once the swing before it has ended and its
// third shot has left, so a swing whose hit lies late puts the later waves back; the skill still lasts three wind-ups
// and swings, and what that leaves to come after its end is lost.
void KazemonContinuousRangeSlashesAction(BossSkill& skill) {
    static constexpr float SLASH_PROJECTILE_ANGLE = 30, ProjectilePeriod = 0.2f, ProjectileScaleUpDuration = 0.15f;
    static constexpr int MAX_SLASH_COUNT = 3;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/KazemonSlashHomingProjectile",
                                  .Radius = 0.8f,
                                  .Speed = 12,
                                  .HomingPower = 1.5f,
                                  .LifeTime = 5,
                                  .HitChances = 1,
                                  .FacesItsWay = true};
    const float slashDamage = skill.Owner().RangeAttackPower();
    skill.Owner().StopMovement();
    skill.SetLength((skill.Measure("attack01_ready") + skill.Measure("attack01_at1")) * MAX_SLASH_COUNT);
    for (int wave = 0; wave < MAX_SLASH_COUNT; ++wave) {
        const Span ready = skill.Play("attack01_ready");
        const Span slash = skill.Play("attack01_at1");
        auto directions = std::make_shared<std::vector<Vec2>>();
        skill.After(
            ready.Start,
            [&skill, directions](Cast& cast) {
                cast.Owner().StopMovement();
                const Vec2 aim = cast.AimFromFeet();
                *directions = {aim.Rotated(SLASH_PROJECTILE_ANGLE / 2), aim, aim.Rotated(-SLASH_PROJECTILE_ANGLE / 2)};
                skill.Face(aim);
            },
            LateStep::Dropped);
        skill.Times(
            {.First = slash.Hit(), .Count = 3, .Period = ProjectilePeriod, .Strict = true, .IfLate = LateStep::Dropped},
            [directions, slashDamage](Cast& cast, int shot) {
                const Vec2 direction = (*directions)[static_cast<std::size_t>(shot)];
                GrowIn(Fire(cast, Slash, cast.Center(), direction, slashDamage).GetNode(), ProjectileScaleUpDuration);
            });
        // The swing's last frame holds until the third shot has gone.
        const float thirdShot = slash.Hit() + 2 * ProjectilePeriod;
        if (thirdShot > slash.End)
            skill.Wait(thirdShot - slash.End);
    }
}

// The fifteen ways are drawn as he winds up, each anywhere round the way to the hero, and warned of until the throw;
// the slashes then leave from where he stands at that moment and pass through everyone they meet.
void KazemonRandomRangeSlashesAction(BossSkill& skill) {
    static constexpr float WAITING_TIME = 1, SLASH_DIRECTION_RANDOM_ANGLE = 180;
    static constexpr int MAX_SLASH_COUNT = 15;
    static constexpr Straight BlackSlash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                                         .Radius = 1,
                                         .Speed = 20,
                                         .Acceleration = 0,
                                         .KnockBack = 0,
                                         .AliveDistance = 45,
                                         .HitChances = 99999,
                                         .RemovableBySpinBlade = false};
    const float slashDamage = skill.Owner().RangeAttackPower();
    skill.Play("attack03_ready");
    skill.Loop("attack03_idle", WAITING_TIME);
    const Span slash = skill.Play("attack03");
    const Cast now = skill.Present();
    const Vec2 targetDirection = (now.TargetCenter() - now.Center()).Normalized();
    std::vector<Vec2> slashDirections;
    for (int i = 0; i < MAX_SLASH_COUNT; ++i) {
        slashDirections.push_back(
            targetDirection.Rotated(now.Dice().Range(-SLASH_DIRECTION_RANDOM_ANGLE, SLASH_DIRECTION_RANDOM_ANGLE)));
        CreateDirectionalSquareRangeIndicator(now.GetStage(), now.Center(), slashDirections.back(),
                                              {.Thickness = 2 * BlackSlash.Radius,
                                               .Distance = BlackSlash.AliveDistance,
                                               .Duration = slash.Hit() - skill.Start()});
    }
    skill.At(slash.Hit(), [slashDirections, slashDamage](Cast& cast) {
        for (const Vec2 direction : slashDirections)
            Fire(cast, BlackSlash, cast.Center(), direction, slashDamage);
    });
}

// 1.5 s at 15 along the way to the hero as the run begins, warned of by a lane that follows him through the wind-up;
// a ring of eight from straight up every half second of the run, and at the finishing clip's hit a cut round him.
void KazemonDashProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, DashSpeed = 15, ProjectilePeriod = 0.5f, SlashRadius = 8;
    static constexpr float ProjectileScaleUpDuration = 0.25f;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight BlackSlash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                         .Radius = 0.75f,
                                         .Speed = 10,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .AliveDistance = 50,
                                         .HitChances = 1,
                                         .RemovableBySpinBlade = false};
    const float projectileDamage = skill.Owner().RangeAttackPower();
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const Span run =
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = "attack02_ready",
                    .Move = "attack02_idle",
                    .Landing = "attack02_finish",
                    .TurnsAtWindUp = false,
                    .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                    .ShotPeriod = ProjectilePeriod,
                    .ShotsStrict = false,
                    .ShotsBeforeMove = true,
                    .Shot = [projectileDamage](Cast& cast, Vec2) {
                        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                            GrowIn(Fire(cast, BlackSlash, cast.Center(), direction, projectileDamage).GetNode(),
                                   ProjectileScaleUpDuration);
                    }});
    skill.At(run.End + skill.MeasureHit("attack02_finish"),
             [slashDamage](Cast& cast) { CutAround(cast, cast.Feet(), SlashRadius, slashDamage); });
}

}  // namespace

extern const BossRow KazemonBoss{.Name = "Kazemon",
                                 .AIType = MonsterAIType::SengokuKazemonAI,
                                 .Family = BossFamily::StaticList,
                                 .CoolTime = 3,
                                 .Skills = {{"ContinuousRangeSlashes", KazemonContinuousRangeSlashesAction},
                                            {"DashAndSlash", KazemonDashProjectileAction},
                                            {"RandomRangeSlashes", KazemonRandomRangeSlashesAction}}};

}  // namespace Vexel
