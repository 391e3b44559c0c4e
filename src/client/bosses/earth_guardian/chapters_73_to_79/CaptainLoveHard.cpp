// The hard Captain Love of the era and of the dungeon: a lightning generator and six circling stars for the rest of
// the fight, taken up once as she first stands free; a warned dash that calls lightning down in two lines beside her
// way at its start and at its end; a ring of weaving lightning balls that leave lightning behind them; and her fans
// of bouncing hearts.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_CaptainLoveHardCreateLightningCreateObjectAndSpinBladeAction(BossSkill& skill) {
    static constexpr float DamageRatio = 1, IndicatorDuration = 1, CreateInterval = 3, AttackRadius = 1;
    static constexpr float SpinBladeDamageRatio = 1;
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        CreateLightningCreateObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                      .Damage = cast.SpecialAttack() * DamageRatio,
                                                      .AttackRadius = AttackRadius,
                                                      .IndicatorDuration = IndicatorDuration,
                                                      .CreateInterval = CreateInterval});
        // The blades of the others, reaching further and a little wider.
        SpinBladeRing stars = SixCirclingBlades("Stages/Projectiles/StarRadius0_6", 6);
        stars.DamageRatio = SpinBladeDamageRatio;
        stars.AttackRadius = 0.6f;
        CircleSpinBlades(cast, stars);
    });
}

// Two volleys, as the run starts and as it ends: pairs 2 ahead of and 2 behind her, 4, 8 and 12 to either side,
// the nearest first and the next 0.25 s later each.
void EarthGuardian_Boss_CaptainLoveHardDashLightningAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 18, CreateInterval = 1, AreaEffectDamageRatio = 1;
    static constexpr float AreaEffectRadius = 2, IndicatorDuration = 1, Delay = 0.25f;
    static constexpr int CreateAmount = 3;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Landing = "DashEnd_3",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = CreateInterval,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 d) {
                    const Vec2 from = cast.Feet();
                    const Vec2 left = d.Rotated(90), right = d.Rotated(-90);
                    for (int i = 0; i < CreateAmount; ++i) {
                        const float f = AreaEffectRadius * 2 * static_cast<float>(i + 1);
                        for (const Vec2 at :
                             {from + d * AreaEffectRadius + left * f, from + d * AreaEffectRadius + right * f,
                              from - d * AreaEffectRadius + left * f, from - d * AreaEffectRadius + right * f})
                            CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                                {.Owner = &cast.Owner(),
                                                                 .AttackPosition = at,
                                                                 .AttackRadius = AreaEffectRadius,
                                                                 .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                                 .Delay = Delay * static_cast<float>(i),
                                                                 .IndicatorTime = IndicatorDuration});
                    }
                }});
}

// The balls pass through the hero and fly their 50 units, striking every 0.2 s on the way.
void EarthGuardian_Boss_CaptainLoveHardCircleWaveFollowUpProjectile(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.6f;
    static constexpr WaveTrailRing Balls{.Amount = 6,
                                         .Radius = 1,
                                         .KnockBack = 0.1f,
                                         .StrikeRadius = 2,
                                         .StrikeDamageRatio = 0.5f,
                                         .AliveDistance = 50,
                                         .Amplitude = 2,
                                         .StrikeInterval = 0.2f};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(ready.End + AttackAnimationDuration * 0.5f, [](Cast& cast) { FireWaveTrailRing(cast, Balls); });
}

const SkillDefinition GeneratorAndStars{
    "EarthGuardian_Boss_CaptainLoveHardCreateLightningCreateObjectAndSpinBladeAction",
    EarthGuardian_Boss_CaptainLoveHardCreateLightningCreateObjectAndSpinBladeAction};

const std::vector<SkillDefinition> HardSkills{
    {"EarthGuardian_Boss_CaptainLoveHardDashLightningAction", EarthGuardian_Boss_CaptainLoveHardDashLightningAction},
    {"EarthGuardian_Boss_CaptainLoveHardCircleWaveFollowUpProjectile",
     EarthGuardian_Boss_CaptainLoveHardCircleWaveFollowUpProjectile},
    {"CaptainLoveSectorProjectileAction", CaptainLoveSectorProjectileAction}};

}  // namespace

extern const BossRow CaptainLoveHardBoss{.Name = "CaptainLoveHard",
                                         .AIType = MonsterAIType::EarthGuardian_Boss_CaptainLoveHardAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 1.5f,
                                         .Skills = HardSkills,
                                         .Opening = &GeneratorAndStars};

extern const BossRow DungeonCaptainLoveHardBoss{.Name = "Dungeon_Boss_CaptainLoveHard",
                                                .AIType = MonsterAIType::Dungeon_Boss_CaptainLoveHardAI,
                                                .Family = BossFamily::StaticList,
                                                .CoolTime = 1,
                                                .Skills = HardSkills,
                                                .Opening = &GeneratorAndStars};

}  // namespace Vexel
