// Ares of the hard era dashes twice scattering rings of spinning blades that bounce about the arena, dashes once and
// throws a fan of spears that burst into small ones, and leaps off the screen to land on the hero's spot, rolling
// out stones that leave burning sand behind them.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr float DashDuration = 0.7f, DashSpeed = 22;

// Each dash aims as it starts to run; a ring of six leaves his centre as it starts and again half a second on.
void EraHard_Boss_AresDashProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 2, Amount = 6;
    static constexpr float FirePeriod = 0.5f, DamageCoefficient = 1;
    static constexpr Reflecting Blade{.Type = AreaEffectType::EstevanReflectionObject,
                                      .Radius = 0.75f,
                                      .Speed = 8,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash(
            {.Speed = DashSpeed, .Duration = DashDuration, .Warning = DashWarning::None, .WarnsAtFirstFrame = true});
        skill.Every({.First = run.Start, .Duration = DashDuration, .Period = FirePeriod}, [](Cast& cast, int) {
            for (const Vec2 direction : Ring({.Count = Amount}))
                Fire(cast, Blade, cast.Center(), direction, cast.SpecialAttack() * DamageCoefficient);
        });
    }
}

// A lane warns of the dash; as it ends, five spears over 96 degrees about the hero, each bursting into six.
void EraHard_Boss_AresDashSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1, SplitDamageCoefficient = 1;
    static constexpr Splitting Spear{.Type = AreaEffectType::SplitObject,
                                     .Radius = 0.35f,
                                     .Speed = 12,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 6,
                                                .Radius = 0.2f,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/spear_troyRadius0_2"},
                                     .Body = "Stages/Projectiles/Ares_spearRadius0_35"};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()), {.Count = 5, .Sector = 120}))
            Fire(cast, Spear, cast.Center(), direction, cast.SpecialAttack() * DamageCoefficient,
                 cast.SpecialAttack() * SplitDamageCoefficient);
    });
}

void PlayEffect(Engine::Node& effect, Vec2 at, const char* clip) {
    effect.SetPosition(at);
    effect.SetActive(true);
    effect.GetComponent<Engine::Rig>().SetAnimation(0, clip, false);
}

// Eight stones from his centre, each leaving a patch of sand every 0.1 s for as long as it rolls.
void RollStones(const Cast& cast) {
    static constexpr int Amount = 8;
    static constexpr float Speed = 12, AliveDistance = 60, SandInterval = 0.1f, DamageCoefficient = 1;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius1",
                                    .Radius = 1,
                                    .Speed = Speed,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = AliveDistance,
                                    .RemovableBySpinBlade = false};
    for (const Vec2 direction : Ring({.Count = Amount})) {
        ProjectileObject& stone = Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * DamageCoefficient);
        RideEveryRemembering(cast, stone,
                             {.First = cast.Now, .Duration = AliveDistance / Speed, .Period = SandInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 CreateSandAreaEffectObject(stage, {.Owner = boss.Alive(),
                                                                    .Alliance = boss.Alliance(),
                                                                    .MadeBy = boss.Kind(),
                                                                    .Damage = boss.SpecialAttack(),
                                                                    .AttackPeriod = 0.25f,
                                                                    .LifeTime = 2,
                                                                    .ObjectRadius = 2,
                                                                    .Position = at});
                             });
    }
}

// He leaps and is gone, beyond reach, while the hero's spot warns; a second later he is back there in his landing,
// and at its hit he strikes everyone within 5 and rolls out his stones. Cut short, he shows up again where he took
// off, hittable.
void EraHard_Boss_AresLandingAttackAction(BossSkill& skill) {
    static constexpr float IndicatorDuration = 1, AttackRadius = 5, IndicatorRadius = 5.5f;
    Engine::Node& jumpEffect = skill.Hold("Stages/Characters/SkeletalSkeletons/Troy/Troy_BossAres_jump");
    Engine::Node& landingEffect = skill.Hold("Stages/CommonAttackEffect/Fx_Landing_Attack");
    landingEffect.SetLocalScale(AttackRadius / 5);
    const Span jump = skill.Play("attack02_jump");
    const float landAt = jump.End + IndicatorDuration;
    const float hitAt = landAt + skill.MeasureHit("attack02_landing");
    skill.SetLength(jump.Length() + IndicatorDuration + skill.Measure("attack02_landing"));

    skill.After(jump.Hit(), [&jumpEffect](Cast& cast) { PlayEffect(jumpEffect, cast.Feet(), "attack02"); });
    auto spot = std::make_shared<Vec2>();
    skill.After(jump.End, [&skill, spot](Cast& cast) {
        cast.Owner().GetNode().SetActive(false);
        skill.Guard([boss = CharacterHandle(cast.Owner())] {
            if (Character* shown = boss.Get())
                shown->GetNode().SetActive(true);
        });
        skill.Immune();
        *spot = cast.TargetCenter();
        CreateCircularAttackRangeIndicator(cast.GetStage(), *spot, IndicatorRadius, IndicatorDuration);
    });
    skill.After(landAt, [&skill, spot](Cast& cast) {
        cast.Owner().GetNode().SetPosition(*spot);
        cast.Owner().GetNode().SetActive(true);
        skill.Show("attack02_landing");
    });
    skill.After(hitAt, [&landingEffect, spot](Cast& cast) {
        PlayEffect(landingEffect, *spot, "attack");
        cast.Owner().UnsetImmuneToHit();
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(*spot, AttackRadius), cast.Owner(),
                                      {.Damage = cast.ContactAttack()});
        RollStones(cast);
    });
}

}  // namespace

extern const BossRow HardAresBoss{
    .Name = "EraHard_Boss_Ares",
    .AIType = MonsterAIType::EraHard_Boss_AresAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_AresDashProjectileAction", EraHard_Boss_AresDashProjectileAction},
               {"EraHard_Boss_AresDashSectorSplitObjectAction", EraHard_Boss_AresDashSectorSplitObjectAction},
               {"EraHard_Boss_AresLandingAttackAction", EraHard_Boss_AresLandingAttackAction}}};

}  // namespace Vexel
