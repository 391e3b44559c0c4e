// Bastiar: three runs at the hero with no pause between them, four riflemen called in on pulsing circles, and a blow
// all round him that looses a ring of eight spinning slashes.
#include "client/bosses/inca/IncaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Each wind-up takes over from the run before it the moment that run ends, and the last run ends the skill.
void BastiarDashAction(BossSkill& skill) {
    static constexpr float DashCount = 3, DashSpeed = 18, DashDuration = 1.2f;
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = "attack01_ready",
                    .Move = "attack01_dash",
                    .Landing = nullptr,
                    .WarnsAtFirstFrame = true});
}

// The call is held 1.5 s, not the usual second, so the circles last the wind-up and 1.5 s.
void BastiarSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 4;
    static constexpr float SummonTime = 1.5f;
    SummonInArena(skill,
                  {.Type = CharacterType::Inca_SpainRifle,
                   .HpWeight = 116,
                   .AttackPowerWeight = 315,
                   .BlinkingMarker = true,
                   .Strategy = MonsterAIType::MultipleVerticalRangeAttackAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"},
                  SummonAmount, SummonTime,
                  {.Ready = "attack03_ready", .Repeat = "attack03_idle", .End = "attack03_finish"});
}

}  // namespace

// A circle of 5 round him from the next frame until the blow; then everyone in it is struck and eight slashes leave
// him, straight up first and every 45 degrees, spinning clockwise.
void BastiarReflectionProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackRange = 5, MELEE_DAMAGE_COEFFICIENT = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 8;
    static constexpr Reflecting Slash{.Type = AreaEffectType::BastiarReflectionObject,
                                      .Radius = 0.75f,
                                      .Speed = 10,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = -720};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack2");
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, warnFor);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                      cast.Owner(), {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, Slash, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

extern const BossRow BastiarBoss{.Name = "IncaBastiar",
                                 .AIType = MonsterAIType::IncaBastiarAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"BastiarDashAction", BastiarDashAction},
                                            {"BastiarSummonAction", BastiarSummonAction},
                                            {"BastiarReflectionProjectileAction", BastiarReflectionProjectileAction}}};

}  // namespace Vexel
