// The Trojan horse of the mixed-era chapters: a long rain of fire arrows up the arena's diagonal, two series of
// slowly turning fireball rings, and an elite phalanx called onto the field while ten soldiers climb out of its body.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The clip loops, one pass stretched over the skill's 2 s. The rain goes on for 6.5 s after the skill, unless the
// horse dies first.
void EraMix_BossTrojanHorseDiagonalMultipleProjectileAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 2, DAMAGE_COEFFICIENT = 1;
    skill.LoopStretched("attack1", AttackAnimationDuration, 1);
    skill.After(skill.Start() + 0.5f * AttackAnimationDuration, [](Cast& cast) {
        CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .FireCount = 65,
                                              .FireDuration = 6.5f,
                                              .HorizontalWidth = 16,
                                              .FireLineCount = 10,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/FireArrowRadius0_4",
                                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.4f,
                                              .AliveDistance = 50,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// Two series of nine rings fill the clip with a second's pause between them; each ring turns 3 degrees on from the
// last, across both series. The period comes from the clip, so a clip no longer than the pause fires nothing.
void EraMix_BossTrojanHorseMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 8, CircleFireAmount = 5;
    static constexpr float FireDelay = 1, RotationAngle = 3, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBall_Radius1",
                                       .Radius = 1,
                                       .Speed = 14,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = false};
    const Span attack = skill.Play("attack1");
    const std::optional<float> fireInterval =
        skill.PositivePeriod((attack.Length() - FireDelay) / (2 * FireCount), "\"attack1\" less the pause");
    if (!fireInterval)
        return;
    const float series = FireCount * *fireInterval;
    auto currentAngle = std::make_shared<float>(0);
    const auto ring = [currentAngle](Cast& cast, int) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = *currentAngle}))
            Fire(cast, Fireball, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        *currentAngle += RotationAngle;
    };
    skill.Every({.First = attack.Start, .Duration = series, .Period = *fireInterval}, ring);
    skill.Every({.First = attack.Start + series + FireDelay, .Duration = series, .Period = *fireInterval}, ring);
}

// The phalanx comes halfway through the clip, wherever it was drawn in the arena; the soldiers come only when the
// clip has run to its end, each 1.5 below its bone, and go straight for the horse's target.
void EraMix_BossTrojanHorseSummonAction(BossSkill& skill) {
    static constexpr const char* SoldierASpawnBones[] = {"Sol_ud2", "Sol_ud3", "Sol_ud4", "Sol_ud5", "Sol_ud6"};
    static constexpr const char* SoldierBSpawnBones[] = {"SolB_ud2", "SolB_ud4", "SolB_ud6", "SolB_ud8", "SolB_ud10"};
    static constexpr int SummonAmount = 1;
    static constexpr float SummonTime = 1;
    static const SummonRecord Phalanx{.Type = CharacterType::EraMix_ElitePhalanx,
                                      .HpWeight = 3210,
                                      .AttackPowerWeight = 400,
                                      .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    static const SummonRecord Spearman{.Type = CharacterType::Summon_GreekSoldier,
                                       .HpWeight = 2439,
                                       .AttackPowerWeight = 400,
                                       .MarkerRadius = -1,
                                       .AppearTime = 0,
                                       .ChasesTarget = true,
                                       .SortsAtOnce = true};
    static const SummonRecord Trojan{.Type = CharacterType::Summon_TrojanAssaultSoldier,
                                     .HpWeight = 2439,
                                     .AttackPowerWeight = 400,
                                     .MarkerRadius = -1,
                                     .AppearTime = 0,
                                     .ChasesTarget = true,
                                     .SortsAtOnce = true};
    const Span summon = skill.Play("attack2");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    const float half = 0.5f * summon.Length();
    MarkSummons(now, Phalanx, points, half + SummonTime);
    skill.After(summon.At(0.5f), [points, half](Cast& cast) { Summon(cast, Phalanx, points, half); });
    skill.OnFinish([](Cast& cast) {
        const auto below = [&cast](const char* bone) { return cast.Bone(bone) - Vec2{0, 1.5f}; };
        for (const char* bone : SoldierASpawnBones)
            Summon(cast, Spearman, {below(bone)});
        for (const char* bone : SoldierBSpawnBones)
            Summon(cast, Trojan, {below(bone)});
    });
}

}  // namespace

extern const BossRow EraMixTrojanHorseBoss{
    .Name = "EraMix_TrojanHorse",
    .AIType = MonsterAIType::EraMix_BossTrojanHorseAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMix_BossTrojanHorseMultiCircleProjectileAction", EraMix_BossTrojanHorseMultiCircleProjectileAction},
               {"EraMix_BossTrojanHorseDiagonalMultipleProjectileAction",
                EraMix_BossTrojanHorseDiagonalMultipleProjectileAction},
               {"EraMix_BossTrojanHorseSummonAction", EraMix_BossTrojanHorseSummonAction}},
    .Mover = BossMover::Own,
    .MoveBetween = MoveTrojanHorse};

}  // namespace Vexel
