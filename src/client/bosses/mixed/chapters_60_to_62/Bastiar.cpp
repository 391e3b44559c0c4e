// Bastiar of the mixed-era chapters: a run that throws slashes to both sides every half second, three rings of
// tentacles closing in on where the hero stood, his Inca blow with its ring of slashes, and from his first idle moment
// a spawner that raises a tentacle under the nearest hero every 3 s for as long as he lives.
#include <memory>

#include "client/bosses/inca/IncaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Four pairs, 0, 0.5, 1 and 1.5 s into the run, each from where he is then and square to the way he runs; a way not
// yet taken is taken from where he stands.
void EraMix_Boss_BastiarDashSideProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, DashSpeed = 15, FireDelay = 0.5f, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_ready",
                                     .Move = "attack01_dash",
                                     .Landing = "",
                                     .WarnsAtFirstFrame = true});
    skill.Every({.First = run.Start, .Duration = DashDuration, .Period = FireDelay},
                [direction = run.Direction](Cast& cast, int) {
                    Vec2 way = *direction;
                    if (way.SqrMagnitude() < 1e-10f)
                        way = (cast.TargetPos() - cast.Feet()).Normalized();
                    const Vec2 from = cast.Center();
                    for (const Vec2 side : {way.Rotated(90), way.Rotated(-90)})
                        Fire(cast, Slash, from, side, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Rings of eight 12, 8 and 4 units round the hero's centre as the first ring fell, half a second apart.
void EraMix_Boss_BastiarOutsideInAreaEffectAction(BossSkill& skill) {
    static constexpr float FireInterval = 0.5f, AreaEffectDamageRatio = 1, IndicatorDuration = 1, AreaEffectRadius = 2;
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    const Span ready = skill.Play("attack03_ready");
    skill.Loop("attack03_idle", FireInterval * MaxFireCount);
    skill.Play("attack03_finish");
    auto targetPosition = std::make_shared<Vec2>();
    for (int i = 0; i < MaxFireCount; ++i)
        skill.After(ready.End + FireInterval * static_cast<float>(i),
                    [targetPosition, n = MaxFireCount - i](Cast& cast) {
                        if (targetPosition->SqrMagnitude() < 1e-10f)
                            *targetPosition = cast.TargetCenter();
                        for (const Vec2 way : Ring({.Count = CircleFireAmount}))
                            CreateIntiTentacleObject(cast.GetStage(),
                                                     {.Owner = &cast.Owner(),
                                                      .Position = *targetPosition + way * (AreaEffectRadius * n * 2),
                                                      .Radius = AreaEffectRadius,
                                                      .IndicatorDuration = IndicatorDuration,
                                                      .Damage = cast.SpecialAttack() * AreaEffectDamageRatio});
                    });
}

// Each use adds a spawner, which lasts until he dies.
void EraMix_Boss_BastiarSummonTentacleCreateObjectAction(BossSkill& skill) {
    static constexpr float TentacleDamageRatio = 1, IndicatorDuration = 1, CreateInterval = 3, TentacleAttackRadius = 1;
    skill.Play("attack03_ready");
    const Span wait = skill.Play("attack03_idle");
    skill.Play("attack03_finish");
    skill.After(wait.End, [](Cast& cast) {
        CreateWoodTentacleCreateObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Damage = cast.SpecialAttack() * TentacleDamageRatio,
                                                         .AttackRadius = TentacleAttackRadius,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .CreateInterval = CreateInterval});
    });
}

const SkillDefinition SummonTentacle{"EraMix_Boss_BastiarSummonTentacleCreateObjectAction",
                                     EraMix_Boss_BastiarSummonTentacleCreateObjectAction};

}  // namespace

extern const BossRow EraMixBastiarBoss{
    .Name = "EraMix_Boss_Bastiar",
    .AIType = MonsterAIType::EraMix_Boss_BastiarAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_BastiarDashSideProjectileAction", EraMix_Boss_BastiarDashSideProjectileAction},
               {"BastiarReflectionProjectileAction", BastiarReflectionProjectileAction},
               {"EraMix_Boss_BastiarOutsideInAreaEffectAction", EraMix_Boss_BastiarOutsideInAreaEffectAction}},
    .Opening = &SummonTentacle};

}  // namespace Vexel
