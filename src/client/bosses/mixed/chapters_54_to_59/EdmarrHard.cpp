// The hard Edmarr of the mixed-era chapters: his spinning shield and fan of bursting stones, waves of lightning that
// march out in a fan towards the hero and burst into bolts, and six shielded coil soldiers called in with sixteen
// sand fields.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow EraMixEdmarrBoss;

namespace {

void EraMixEdmarrReflectionHomingObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixEdmarrBoss, "EraMixEdmarrReflectionHomingObjectAction");
}

void EraMixEdmarrSectorSplitObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixEdmarrBoss, "EraMixEdmarrSectorSplitObjectAction");
}

// Wave n holds n strikes 4.5 × n units out, in the way taken at the first wave; each wave leaves from where he then
// stands. Every strike bursts into six bolts as its warning ends. A late hit leaves the last waves past the skill's
// end, and they are lost.
void EraMix_Boss_EdmarrHardSectorLightningAction(BossSkill& skill) {
    static constexpr float IdleAnimationDuration = 0.4f, FireInterval = 0.25f, SectorAngle = 90,
                           AreaEffectDamageRatio = 1, AreaEffectRadius = 1.5f, IndicatorDuration = 1, Delay = 0,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 4, CircleFireAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false};
    skill.Play("attack03_ready");
    skill.Play("attack03_ready_idle");
    const Span attack = skill.Play("attack03");
    skill.Play("idle");
    skill.SetLength(attack.End - skill.Start() + IdleAnimationDuration);
    struct Waves {
        Vec2 Direction;
        int Count = 1;
    };
    auto waves = std::make_shared<Waves>();
    skill.Every({.First = attack.Hit(),
                 .Duration = FireInterval * FireCount,
                 .Period = FireInterval,
                 .IfLate = LateStep::Dropped},
                [waves](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    if (waves->Direction.SqrMagnitude() < 1e-10f)
                        waves->Direction = cast.AimFrom(from);
                    const int n = waves->Count++;
                    for (const Vec2 direction : CentredFan(waves->Direction, {.Count = n, .Sector = SectorAngle})) {
                        auto& strike = CreateZeusLightningAreaEffectObject(
                            cast.GetStage(),
                            {.Owner = &cast.Owner(),
                             .AttackPosition = from + direction * (static_cast<float>(n) * AreaEffectRadius * 3),
                             .AttackRadius = AreaEffectRadius,
                             .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                             .Delay = Delay,
                             .IndicatorTime = IndicatorDuration});
                        RideAtRemembering(cast, strike, {cast.Now + Delay + IndicatorDuration},
                                          [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                              for (const Vec2 way : Ring({.Count = CircleFireAmount}))
                                                  Fire(stage, boss, Bolt, at, way,
                                                       boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                                          });
                    }
                });
}

// The soldiers anywhere in the arena, then the sand on cells kept apart in its middle nine tenths, both drawn as the
// skill begins; all come at the summoning clip's hit.
void EraMix_Boss_EdmarrHardSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 6;
    static const SummonRecord Soldier{.Type = CharacterType::EraMix_TeslaCoilSoldier,
                                      .HpWeight = 2622,
                                      .AttackPowerWeight = 427.5f,
                                      .Strategy = MonsterAIType::ShieldMeleeAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonAmidSand(skill, Soldier, SummonAmount);
}

}  // namespace

extern const BossRow EraMixEdmarrHardBoss{
    .Name = "EraMix_Boss_EdmarrHard",
    .AIType = MonsterAIType::EraMix_Boss_EdmarrHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixEdmarrReflectionHomingObjectAction", EraMixEdmarrReflectionHomingObjectAction},
               {"EraMixEdmarrSectorSplitObjectAction", EraMixEdmarrSectorSplitObjectAction},
               {"EraMix_Boss_EdmarrHardSectorLightningAction", EraMix_Boss_EdmarrHardSectorLightningAction},
               {"EraMix_Boss_EdmarrHardSummonAction", EraMix_Boss_EdmarrHardSummonAction}}};

}  // namespace Vexel
