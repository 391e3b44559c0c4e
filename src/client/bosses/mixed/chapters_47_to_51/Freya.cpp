// Freya of the mixed eras: a ring of eight homing spirits, a dash that ends in a slash and a fan of bouncing dark
// orbs that burst into eight, twenty magic circles spread over the arena, and eight turning fans of purple balls.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The ring leaves 0.33 s into the attack, whatever its events, each spirit from half a unit out.
void EraMixFreyaCircleHomingObjectAction(BossSkill& skill) {
    static constexpr float HitTimingOnAttackAnimation = 0.33f, CreateCircleMinDistance = 0.5f,
                           HomingProjectileDamageRatio = 1;
    static constexpr int CircleFireAmount = 8;
    static constexpr Homing Spirit{.Body = "Stages/AreaEffects/DuvedudorHomingObject",
                                   .Radius = 0.35f,
                                   .Speed = 12,
                                   .HomingPower = 2,
                                   .LifeTime = 12,
                                   .HitChances = 1};
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03_att");
    skill.After(attack.Start + HitTimingOnAttackAnimation, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Spirit, centre + direction * CreateCircleMinDistance, direction,
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// One of two slashes closes the dash at random; the skill lasts as long as the left one either way. The fan is aimed
// as the run ends and leaves at the slash's hit, so a right slash whose hit comes after the left one's end loses it.
void EraMixFreyaDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.5f, REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr Splitting DarkOrb{.Radius = 1,
                                       .Speed = 8,
                                       .RotateSpeed = 720,
                                       .LifeTime = 6,
                                       .Shards = {.Amount = 8,
                                                  .Radius = 0.2f,
                                                  .Speed = 12,
                                                  .Acceleration = 1,
                                                  .KnockBack = 0.1f,
                                                  .AliveDistance = 50,
                                                  .RemovableBySpinBlade = true,
                                                  .Body = "Stages/AreaEffects/Freya_HomingRadius0_2"},
                                       .Body = "Stages/Projectiles/Dark_Radius1"};
    const bool right = skill.Present().Dice().Range(0, 2) == 1;
    const DashSpan run = skill.Dash({.Speed = 15,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_ready",
                                     .Move = "attack01",
                                     .Landing = "",
                                     .WarnsAtFirstFrame = true});
    const Span slash = skill.Play(right ? "attack01_slash_r" : "attack01_slash_l");
    skill.SetLength(run.End - skill.Start() + skill.Measure("attack01_slash_l"));
    auto fireDirection = std::make_shared<Vec2>();
    skill.After(run.End,
                [fireDirection](Cast& cast) { *fireDirection = (cast.TargetPos() - cast.Center()).Normalized(); });
    skill.After(
        slash.Hit(),
        [fireDirection](Cast& cast) {
            for (const Vec2 direction : CentredFan(*fireDirection, Fan))
                Fire(cast, DarkOrb, cast.Center(), direction,
                     cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                     cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
        },
        LateStep::Dropped);
}

// The places are drawn as the skill begins; each circle blinks 1.5 s, then hurts for 5 s.
void EraMixFreyaMultiAreaEffectAction(BossSkill& skill) {
    static constexpr float DamageRatio = 1, AreaEffectDuration = 5, AreaEffectRadius = 2, IndicatorDuration = 1.5f;
    static constexpr int AreaEffectAmount = 20;
    skill.Play("attack02_04_ready");
    const Span attack = skill.Play("attack02_04_end");
    const std::vector<Vec2> dropPositions = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.After(attack.Hit(), [dropPositions](Cast& cast) {
        for (const Vec2 position : dropPositions)
            CreateFreyaMagicCircleAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                     .Delay = 0,
                                                                     .IndicatorDuration = IndicatorDuration,
                                                                     .Damage = cast.SpecialAttack() * DamageRatio,
                                                                     .AttackPeriod = 0.25f,
                                                                     .LifeTime = AreaEffectDuration,
                                                                     .ObjectRadius = AreaEffectRadius,
                                                                     .Position = position,
                                                                     .SlowMoveSpeedRate = 0});
    });
}

// Eight fans from the loop's start to its end, both included, about the aim taken at the first; each turned 5
// degrees further, from -17.5 to 17.5.
void EraMixFreyaMultiSectorProjectileAction(BossSkill& skill) {
    static constexpr float FireCount = 7, FireInterval = 0.5f, RotateAngle = 5, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 150};
    static constexpr Straight PurpleBall{.Body = "Stages/Projectiles/PurpleBallRadius0_5",
                                         .Radius = 0.5f,
                                         .Speed = 12,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .AliveDistance = 100,
                                         .RemovableBySpinBlade = false};
    skill.Play("attack02_04_ready");
    const Span loop = skill.Loop("attack02_04", FireCount * FireInterval);
    skill.Play("attack02_04_end");
    auto fireDir = std::make_shared<Vec2>();
    skill.Every({.First = loop.Start, .Duration = FireCount * FireInterval, .Period = FireInterval},
                [fireDir](Cast& cast, int volley) {
                    const Vec2 centre = cast.Center();
                    if (fireDir->SqrMagnitude() < 1e-10f)
                        *fireDir = (cast.TargetPos() - centre).Normalized();
                    const float offset = FireCount * RotateAngle * -0.5f + RotateAngle * static_cast<float>(volley);
                    for (const Vec2 direction : CentredFan(fireDir->Rotated(offset), Fan))
                        Fire(cast, PurpleBall, centre, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

}  // namespace

extern const BossRow EraMixFreyaBoss{
    .Name = "EraMix_Freya",
    .AIType = MonsterAIType::EraMix_Boss_FreyaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixFreyaCircleHomingObjectAction", EraMixFreyaCircleHomingObjectAction},
               {"EraMixFreyaMultiAreaEffectAction", EraMixFreyaMultiAreaEffectAction},
               {"EraMixFreyaDashSplitObjectAction", EraMixFreyaDashSplitObjectAction},
               {"EraMixFreyaMultiSectorProjectileAction", EraMixFreyaMultiSectorProjectileAction}}};

}  // namespace Vexel
