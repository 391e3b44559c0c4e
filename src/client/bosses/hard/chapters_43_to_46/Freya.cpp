// Freya of the hard era charges and slashes into a fan of dark orbs that bounce about and burst into bolts, calls
// in a pair of Valkyries under her summoning circle, sends volley after volley of slow-homing orbs in a turning
// fan, and throws a ring of bursting orbs.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr const char* OrbBody = "Stages/Projectiles/Dark_Radius1";
constexpr const char* BoltBody = "Stages/AreaEffects/Freya_HomingRadius0_2";

// A charge of 0.8 s at where the hero stands as it starts, a slash to one side drawn at random and squeezed into
// 0.7 s, and at the slash's hit a fan of seven bouncing orbs about the aim taken as the charge ended.
void EraHard_Boss_FreyaDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.8f, EndAnimationDuration = 0.7f, DamageCoefficient = 1;
    static constexpr Splitting Orb{.Radius = 1,
                                   .Speed = 8,
                                   .RotateSpeed = 720,
                                   .LifeTime = 10,
                                   .Shards = {.Amount = 8,
                                              .Radius = 0.2f,
                                              .Speed = 12,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 50,
                                              .RemovableBySpinBlade = true,
                                              .Body = BoltBody},
                                   .Body = OrbBody};
    const char* slash = skill.GetStage().GetRandom().Range(0, 2) == 0 ? "attack01_slash_l" : "attack01_slash_r";
    const DashSpan run = skill.Dash({.Speed = 20,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_ready",
                                     .Move = "attack01",
                                     .Landing = nullptr,
                                     .Warning = DashWarning::None,
                                     .WarnsAtFirstFrame = true});
    const Span end = skill.Stretch(slash, EndAnimationDuration);
    auto aim = std::make_shared<Vec2>();
    skill.After(run.End, [aim](Cast& cast) { *aim = cast.AimFrom(cast.Center()); });
    skill.After(end.Hit(), [aim](Cast& cast) {
        for (const Vec2 direction : CentredFan(*aim, {.Count = 7, .Sector = 150}))
            Fire(cast, Orb, cast.Center(), direction, cast.SpecialAttack() * DamageCoefficient,
                 cast.SpecialAttack() * DamageCoefficient);
    });
}

// Both Valkyries on one point 5 above her, or 5 below where that would pass the top of the stage.
void EraHard_Boss_FreyaEliteSummonAction(BossSkill& skill) {
    static constexpr float SummonDelay = 0.5f, SummonYOffset = 5;
    static const SummonRecord ValkyrieA{.Type = CharacterType::EraHard_EliteValkyrieA,
                                        .InheritWeights = true,
                                        .MarkerRadius = -1,
                                        .AppearTime = SummonDelay,
                                        .Strategy = MonsterAIType::MultipleVerticalEliteRangeAttackAI,
                                        .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                        .SmokeScale = 1};
    static const SummonRecord ValkyrieB{.Type = CharacterType::EraHard_EliteValkyrieB,
                                        .InheritWeights = true,
                                        .MarkerRadius = -1,
                                        .AppearTime = SummonDelay,
                                        .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackAI};
    const Span ready = skill.Play("attack02_04_ready");
    skill.Play("attack02_04_end");
    skill.After(ready.Hit(), [](Cast& cast) {
        const Vec2 feet = cast.Feet();
        const bool tooHigh = feet.Y + SummonYOffset > cast.GetStage().StaticData().Height * 0.5f;
        const Vec2 point = feet + Vec2{0, tooHigh ? -SummonYOffset : SummonYOffset};
        Summon(cast, ValkyrieA, {point});
        Summon(cast, ValkyrieB, {point});
        ShowSummonCircle(point, {.In = 0.2f, .Hold = SummonDelay, .Out = 0.2f});
    });
}

// Nine volleys 0.2 s apart of seven homing orbs over 240 degrees, all about the aim of the first volley, the fan
// turning 15 degrees further each time from 60 degrees back.
void EraHard_Boss_FreyaMultiSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 8;
    static constexpr float FireInterval = 0.2f, RotateAngle = 15, DamageCoefficient = 0.8f;
    static constexpr Homing Orb{
        .Body = "Stages/AreaEffects/Freya_Homing", .Radius = 0.5f, .Speed = 12, .HomingPower = 0.5f, .LifeTime = 10};
    const Span ready = skill.Play("attack02_04_ready");
    skill.Loop("attack02_04", FireInterval * FireCount);
    skill.Play("attack02_04_end");
    auto aim = std::make_shared<Vec2>();
    skill.Every({.First = ready.End, .Duration = FireInterval * FireCount, .Period = FireInterval},
                [aim](Cast& cast, int volley) {
                    if (aim->SqrMagnitude() < 1e-10f)
                        *aim = cast.AimFrom(cast.Center());
                    const float offset = RotateAngle * FireCount * -0.5f + RotateAngle * static_cast<float>(volley);
                    for (const Vec2 direction : CentredFan(aim->Rotated(offset), {.Count = 7, .Sector = 240}))
                        Fire(cast, Orb, cast.Center(), direction, cast.RangeAttack() * DamageCoefficient);
                });
}

// The cast squeezed into 0.7 s and its close into as much; at the cast's hit a ring of six bursting orbs.
void EraHard_Boss_FreyaWitchQueenCircleSplitObjectAction(BossSkill& skill) {
    static constexpr float AnimationDuration = 0.7f, DamageCoefficient = 1;
    static constexpr Splitting Orb{.Radius = 0.65f,
                                   .Speed = 8,
                                   .RotateSpeed = 720,
                                   .LifeTime = 10,
                                   .Shards = {.Amount = 6,
                                              .Radius = 0.2f,
                                              .Speed = 15,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 45,
                                              .RemovableBySpinBlade = true,
                                              .Body = BoltBody},
                                   .Body = OrbBody};
    const Span cast = skill.Stretch("attack02_04_ready", AnimationDuration);
    skill.Stretch("attack02_04_end", AnimationDuration);
    skill.After(cast.Hit(), [](Cast& now) {
        for (const Vec2 direction : Ring({.Count = 6}))
            Fire(now, Orb, now.Center(), direction, now.SpecialAttack() * DamageCoefficient,
                 now.SpecialAttack() * DamageCoefficient);
    });
}

}  // namespace

extern const BossRow HardFreyaBoss{
    .Name = "EraHard_Boss_Freya",
    .AIType = MonsterAIType::EraHard_Boss_FreyaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_FreyaEliteSummonAction", EraHard_Boss_FreyaEliteSummonAction, 6},
               {"EraHard_Boss_FreyaDashSplitObjectAction", EraHard_Boss_FreyaDashSplitObjectAction, 0},
               {"EraHard_Boss_FreyaWitchQueenCircleSplitObjectAction",
                EraHard_Boss_FreyaWitchQueenCircleSplitObjectAction, 0},
               {"EraHard_Boss_FreyaMultiSectorProjectileAction", EraHard_Boss_FreyaMultiSectorProjectileAction, 0}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel
