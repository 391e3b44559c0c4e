// Wuyan of the mixed-era chapters: four volleys at the hero from sixteen points round him, straight and homing by
// turns; a ring of eight rolling stones that bring rocks down along their way; sixteen rocks that each burst into
// thorns; his old rain of arrows; and fifteen riders who call in soldiers of their own.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The attack clip loops with each pass squeezed into 0.4 s, but the volleys are a pass of its own speed apart, so
// those that would fall past the skill's end never come.
void EraMix_Boss_WuyanCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, CircleFireAmount = 16;
    static constexpr float AttackDuration = 0.4f, CircleRadius = 5, ProjectileDamageCoefficient = 0.5f;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    static constexpr Homing HomingSlash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                        .Radius = 0.5f,
                                        .Speed = 12,
                                        .HomingPower = 1.6f,
                                        .LifeTime = 10,
                                        .HitChances = 1,
                                        .FacesItsWay = true};
    const float hit = skill.MeasureHit("attack_slash_ation");
    const float pass = skill.Measure("attack_slash_ation");
    const Span ready = skill.Play("attack_slash_ready");
    skill.LoopStretched("attack_slash_ation", AttackDuration, FireCount);
    skill.Times(
        {.First = ready.End + hit, .Count = FireCount, .Period = pass, .Strict = true, .IfLate = LateStep::Dropped},
        [](Cast& cast, int) {
            const Vec2 centre = cast.Center();
            const std::vector<Vec2> ring = Ring({.Count = CircleFireAmount});
            const float damage = cast.RangeAttack() * ProjectileDamageCoefficient;
            for (int parity : {0, 1})
                for (int k = parity; k < CircleFireAmount; k += 2) {
                    const Vec2 point = centre + ring[static_cast<std::size_t>(k)] * CircleRadius;
                    const Vec2 direction = (cast.TargetPos() - point).Normalized();
                    if (parity == 0)
                        Fire(cast, Slash, point, direction, damage);
                    else
                        Fire(cast, HomingSlash, point, direction, damage);
                }
        });
}

// Each stone calls a rock down where it is every 0.15 s, thirty at most, for as long as it rolls, even once Wuyan
// has fallen: on his side, known as his, with his last power.
void EraMix_Boss_WuyanCircleWaveFollowUpDropStoneAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8, DropStoneAmount = 30;
    static constexpr float ProjectileDamageCoefficient = 1.5f, DropStoneInterval = 0.15f,
                           DropStoneDamageCoefficient = 0.5f, DropStoneAttackRadius = 2,
                           DropStoneIndicatorDuration = 1.5f, DropStoneDropTime = 0;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius1",
                                    .Radius = 1,
                                    .Speed = 13,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& stone = Fire(cast, Stone, from, direction, cast.SpecialAttack() * ProjectileDamageCoefficient);
            RideEveryRemembering(cast, stone,
                                 {.First = cast.Now,
                                  .Duration = DropStoneInterval * static_cast<float>(DropStoneAmount - 1),
                                  .Period = DropStoneInterval},
                                 [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                     CreateFallingRockAreaEffect(
                                         stage, {.Owner = boss.Alive(),
                                                 .Alliance = boss.Alliance(),
                                                 .MadeBy = boss.Kind(),
                                                 .Position = at,
                                                 .Delay = 0,
                                                 .IndicatorTime = DropStoneIndicatorDuration,
                                                 .DropTime = DropStoneDropTime,
                                                 .Damage = boss.SpecialAttack() * DropStoneDamageCoefficient,
                                                 .Radius = DropStoneAttackRadius});
                                 });
        }
    });
}

// Sixteen rocks on spread-out points chosen as the skill begins; each lands 6.7 s after the hit and throws eight
// thorns from where it lands.
void EraMix_Boss_WuyanDropStoneAction(BossSkill& skill) {
    static constexpr int DropStoneAmount = 16;
    static constexpr float DropStoneIndicatorTime = 6;
    static constexpr ThornRock Rock{.DropTime = 0.7f,
                                    .Radius = 2,
                                    .DamageRatio = 0.5f,
                                    .Thorns = 8,
                                    .Thorn = {.Body = "Stages/Projectiles/BlackThorn_Radius0_3",
                                              .Radius = 0.3f,
                                              .Speed = 12,
                                              .Acceleration = 0.1f,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 60,
                                              .RemovableBySpinBlade = true},
                                    .ThornDamageRatio = 0.5f};
    skill.Play("PeriodicExecutionBegin");
    const Span repeat = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    std::vector<Vec2> createPositions = DropPositions(skill.Present(), DropStoneAmount, Rock.Radius);
    skill.After(repeat.Hit(), [createPositions = std::move(createPositions)](Cast& cast) {
        for (const Vec2 position : createPositions)
            DropThornRock(cast, position, DropStoneIndicatorTime, Rock);
    });
}

// Fifteen riders anywhere in the arena; their grounds are the skill's and go back however it ends.
void EraMix_Boss_WuyanSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 15;
    static constexpr GroundSummon Call{.Ready = "SummonExecutionBegin",
                                       .Repeat = "SummonExecutionRepeat",
                                       .End = "SummonExecutionEnd",
                                       .SummonTime = 0.5f};
    static const SummonRecord Rider{.Type = CharacterType::EraMix_Wuyanhorse2,
                                    .HpWeight = 11658,
                                    .AttackPowerWeight = 2230,
                                    .MarkerRadius = -1,
                                    .Strategy = MonsterAIType::ParentWeightedSummonerAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                    .SmokeScale = 1.5f};
    SummonUnderGrounds(skill, Call, {Rider}, SummonAmount);
}

}  // namespace

extern const BossRow EraMixWuyanBoss{
    .Name = "EraMix_Boss_Wuyan",
    .AIType = MonsterAIType::EraMix_Boss_WuyanAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.45f,
    .Skills = {
        {"EraMix_Boss_WuyanCircleProjectileAction", EraMix_Boss_WuyanCircleProjectileAction},
        {"EraMix_Boss_WuyanCircleWaveFollowUpDropStoneAction", EraMix_Boss_WuyanCircleWaveFollowUpDropStoneAction},
        {"EraMix_Boss_WuyanDropStoneAction", EraMix_Boss_WuyanDropStoneAction},
        {"DOWuyanRainOfArrowsAction", WuyanRainOfArrowsAttackAction},
        {"EraMix_Boss_WuyanSummonAction", EraMix_Boss_WuyanSummonAction}}};

}  // namespace Vexel
