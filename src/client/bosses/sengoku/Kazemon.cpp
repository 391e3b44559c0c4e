// Kazemon: three swings that each throw three homing slashes, fifteen warned lines all round him along which black
// slashes fly, and a charge that sheds rings of slashes and ends in a cut round him.
#include <algorithm>
#include <memory>
#include <vector>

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
// first turned 15 degrees one way and the last 15 the other. A wave is a state machine: each state begins in the
// frame after the one that switched to it, so the swing starts in the frame past the later of the wind-up's end and
// that switch, the shots come in the frames past the later of their moments and the swing's start, and the next wave
// begins in the frame after the one past both this swing's end and its third shot. Stopping him shows his idle, so he
// is stopped before each wind-up shows. The waves drift a frame or two later each; the skill still lasts three
// wind-ups and swings, and what a late wave leaves past that is lost.
struct SlashWaves {
    float ReadyLength = 0;
    float SlashLength = 0;
    float SlashTime = 0;
    float Damage = 0;
    int SlashCount = 0;
};

void KazemonSlashWave(BossSkill& skill, std::shared_ptr<SlashWaves> waves, Cast& begun) {
    static constexpr float SLASH_PROJECTILE_ANGLE = 30, ProjectilePeriod = 0.2f, ProjectileScaleUpDuration = 0.15f;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/KazemonSlashHomingProjectile",
                                  .Radius = 0.8f,
                                  .Speed = 12,
                                  .HomingPower = 1.5f,
                                  .LifeTime = 5,
                                  .HitChances = 1,
                                  .FacesItsWay = true};
    begun.Owner().StopMovement();
    const Vec2 aim = begun.AimFromFeet();
    const std::vector<Vec2> directions{aim.Rotated(SLASH_PROJECTILE_ANGLE / 2), aim,
                                       aim.Rotated(-SLASH_PROJECTILE_ANGLE / 2)};
    const float startSlashAt = begun.Now + waves->ReadyLength;
    const float firstSlashAt = startSlashAt + waves->SlashTime;
    const float endSlashAt = startSlashAt + waves->SlashLength;
    skill.Show("attack01_ready");
    skill.Face(aim);
    const auto afterSlash = [&skill, waves](Cast& ended) {
        if (waves->SlashCount < 1)
            return;
        skill.After(
            ended.Now, [&skill, waves](Cast& next) { KazemonSlashWave(skill, waves, next); }, LateStep::Dropped);
    };
    const auto swing = [&skill, waves, directions, firstSlashAt, endSlashAt, afterSlash](Cast& swung) {
        skill.Show("attack01_at1");
        for (int shot = 0; shot < 3; ++shot) {
            const float shotAt = firstSlashAt + ProjectilePeriod * static_cast<float>(shot);
            skill.After(
                std::max(shotAt, swung.Now),
                [&skill, waves, direction = directions[static_cast<std::size_t>(shot)], shot, endSlashAt,
                 afterSlash](Cast& cast) {
                    GrowIn(Fire(cast, Slash, cast.Center(), direction, waves->Damage).GetNode(),
                           ProjectileScaleUpDuration);
                    if (shot < 2)
                        return;
                    --waves->SlashCount;
                    skill.After(std::max(endSlashAt, cast.Now), afterSlash, LateStep::Dropped);
                },
                LateStep::Dropped);
        }
    };
    skill.After(std::max(startSlashAt, begun.Now), swing, LateStep::Dropped);
}

void KazemonContinuousRangeSlashesAction(BossSkill& skill) {
    static constexpr int MAX_SLASH_COUNT = 3;
    auto waves = std::make_shared<SlashWaves>(SlashWaves{.ReadyLength = skill.Measure("attack01_ready"),
                                                         .SlashLength = skill.Measure("attack01_at1"),
                                                         .SlashTime = skill.MeasureHit("attack01_at1"),
                                                         .Damage = skill.Owner().RangeAttackPower(),
                                                         .SlashCount = MAX_SLASH_COUNT});
    skill.SetLength((waves->ReadyLength + waves->SlashLength) * MAX_SLASH_COUNT);
    skill.Owner().StopMovement();
    skill.After(skill.Start(), [&skill, waves](Cast& first) { KazemonSlashWave(skill, waves, first); });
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
