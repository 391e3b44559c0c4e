// The second hard assault leader of the earth guardians, who fights among the mixed-era bosses: a straight charge,
// three rings of falling rocks closing in on where the hero stood, three lightning balls that split into bouncing
// ones, and eight armed raptors called in over grounds, with a signal over him.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_AssaultLeaderHard2DashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.2f, DashSpeed = 15;
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

// A ring of eight rocks every half second from the wind-up's end, 18, 12 and then 6 out from the hero's centre as it
// was at the first; a centre exactly at the origin counts as none, and is read again.
void EarthGuardian_Boss_AssaultLeaderHard2OutsideInCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    static constexpr float FireInterval = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 3, IndicatorDuration = 1,
                           DropTime = 1;
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    const float wait = skill.Measure("PrepareSingleExecutionRepeat");
    skill.Loop("PrepareSingleExecutionRepeat", FireInterval * MaxFireCount);
    const Span end = skill.Play("SingleExecutionEnd");
    // The held pose's own length counts in the skill's, though the close cuts in after the rings.
    skill.SetLength(ready.Length() + wait + FireInterval * MaxFireCount + end.Length());
    auto targetPosition = std::make_shared<Vec2>();
    skill.Times({.First = ready.End, .Count = MaxFireCount, .Period = FireInterval, .Strict = true},
                [targetPosition](Cast& cast, int i) {
                    if (targetPosition->SqrMagnitude() < 1e-10f)
                        *targetPosition = cast.TargetCenter();
                    const float k = static_cast<float>(MaxFireCount - i);
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        CreateFallingRockAreaEffect(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .Position = *targetPosition + direction * (AreaEffectRadius * k * 2),
                                              .Delay = 0,
                                              .IndicatorTime = IndicatorDuration,
                                              .DropTime = DropTime,
                                              .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                              .Radius = AreaEffectRadius});
                });
}

// −30, 0 and 30 degrees about the aim at the attack's hit; each ball splits at the arena's edge or after 96 units into
// eight that bounce about for 12 s.
void EarthGuardian_Boss_AssaultLeaderHard2SplitReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, SplitObjectDamageratio = 0.5f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            CreateSplitReflectionObject(cast.GetStage(),
                                        {.Body = {.Owner = &cast.Owner(),
                                                  .ObjectRadius = 1,
                                                  .StartPosition = from,
                                                  .MovingDirection = direction,
                                                  .MovingSpeed = 12,
                                                  .Damage = cast.SpecialAttack() * SplitObjectDamageratio,
                                                  .MoveRect = cast.Arena(),
                                                  .BodyImagePath = "Stages/Projectiles/LightningBall2Radius1_0"},
                                         .AliveDistance = 96,
                                         .Bouncers = {.BodyPath = "Stages/Projectiles/LightningBallRadius0_5",
                                                      .Amount = 8,
                                                      .Radius = 0.5f,
                                                      .Speed = 10,
                                                      .RotatingSpeed = 720,
                                                      .Damage = cast.SpecialAttack() * ReflectionObjectDamageRatio,
                                                      .KnockBackPower = 0.1f,
                                                      .LifeTime = 12}});
    });
}

// Eight raptors at points drawn over the whole arena, over grounds that play from the start until they have come,
// with the signal over him; the grounds and the signal go back however the skill ends.
void EarthGuardian_Boss_AssaultLeaderHard2SummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Ready = "PrepareSingleExecutionBegin",
                         .Summon = "PrepareSingleExecutionRepeat",
                         .End = "SingleExecutionEnd",
                         .Type = CharacterType::EarthGuardian_Common_ArmedRaptor,
                         .Count = 8,
                         .HpWeight = 774,
                         .AttackPowerWeight = 487,
                         .Strategy = MonsterAIType::ShieldMeleeAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow EarthGuardianAssaultLeaderHard2Boss{
    .Name = "EarthGuardian_Boss_AssaultLeaderHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_AssaultLeaderHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EarthGuardian_Boss_AssaultLeaderHard2DashAction", EarthGuardian_Boss_AssaultLeaderHard2DashAction},
        {"EarthGuardian_Boss_AssaultLeaderHard2OutsideInCircleAreaEffectAction",
         EarthGuardian_Boss_AssaultLeaderHard2OutsideInCircleAreaEffectAction},
        {"EarthGuardian_Boss_AssaultLeaderHard2SplitReflectionObjectAction",
         EarthGuardian_Boss_AssaultLeaderHard2SplitReflectionObjectAction},
        {"EarthGuardian_Boss_AssaultLeaderHard2SummonAction", EarthGuardian_Boss_AssaultLeaderHard2SummonAction}}};

}  // namespace Vexel
