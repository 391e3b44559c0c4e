// Brassel: three dashes in a row, a ring of six lightning strikes round himself, and a fan of seven spinning lightning
// balls that bounce about the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/steampunk/SteampunkSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Three dashes of 1.5 s at 15, each aimed anew in its first frame; this body's run clip is spelt "Dashrepeat".
void BrasselMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 3, DashSpeed = 15, DashDuration = 1.5f;
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Move = "Dashrepeat", .WarnsAtFirstFrame = true});
}

// As the second clip begins, six strikes of radius 3, 5 units round his centre from straight up, each warned of for
// 2 s; the hero's position plays no part.
void BrasselMultipleAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float LightningAreaEffectRadius = 3, LightningThrowDistance = 5, LightningIndicatorDuration = 2;
    static constexpr int LightningAmount = 6;
    skill.Play("PeriodicExecutionBegin");
    const Span wait = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(wait.Start, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = LightningAmount}))
            CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .AttackPosition = centre + direction * LightningThrowDistance,
                                                 .AttackRadius = LightningAreaEffectRadius,
                                                 .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                 .Delay = 0,
                                                 .IndicatorTime = LightningIndicatorDuration});
    });
}

}  // namespace

// Seven balls over 150° at the hero, all from his centre at the attack's hit; each vanishes on its first hit or
// after 6 s.
void BrasselSectorReflectionObject(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Reflecting Ball{.Type = AreaEffectType::BrasselReflectionObject,
                                     .Radius = 0.5f,
                                     .Speed = 12,
                                     .LifeTime = 6,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Ball, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

extern const BossRow BrasselBoss{.Name = "Steampunk_Brassel",
                                 .AIType = MonsterAIType::Steampunk_BrasselAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"BrasselMultiDashAction", BrasselMultiDashAction},
                                            {"BrasselMultipleAreaEffectAction", BrasselMultipleAreaEffectAction},
                                            {"BrasselSectorReflectionObject", BrasselSectorReflectionObject}}};

}  // namespace Vexel
