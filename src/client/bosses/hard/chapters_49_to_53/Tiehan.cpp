// Tiehan of the hard era sweeps twice round himself into rings of slashes, charges three times into fans of great
// slashes that burst into rings, and charges twice trailing his weapon and shedding rings of slashes.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

float BodyScaleX(const Monster& owner) {
    return static_cast<const SkeletalMonsterAnimationController&>(owner.AnimationController()).Body().ScaleX;
}

// Twice: a circle of 7 warns as he raises his weapon for 0.75 s, then at the sweep's hit everyone in the circle
// round his centre is struck and sixteen slashes leave it, growing in, the second ring turned 5 degrees.
void EraHard_Boss_TiehanAreaEffectProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2, Amount = 16;
    static constexpr float ReadyDuration = 0.75f, AreaAttackRadius = 7, RotateToAttackCount = 5;
    static constexpr float SizeUpDuration = 0.15f;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1_2",
                                    .Radius = 1.2f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    skill.SetsClipsBySteps();
    Engine::Node& pen = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    pen.SetLocalScale(AreaAttackRadius * 0.125f);
    for (int i = 0; i < AttackCount; ++i) {
        const Span ready = skill.Stretch("attack_ready", ReadyDuration);
        const Span sweep = skill.Play("attack2");
        skill.After(ready.Start, [](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), AreaAttackRadius, ReadyDuration);
        });
        skill.After(sweep.Hit(), [i, &pen](Cast& cast) {
            const Vec2 centre = cast.Center();
            CombatSystem::HitOnTargetArea(
                cast.GetStage(), CircularTargetArea(centre, AreaAttackRadius), cast.Owner(),
                {.Damage = cast.ContactAttack(), .KnockBack = CombatSystem::KnockBackType::Direction});
            for (const Vec2 direction : Ring({.Count = Amount, .Offset = RotateToAttackCount * static_cast<float>(i)}))
                GrowIn(Fire(cast, Slash, centre, direction, cast.RangeAttack()).GetNode(), SizeUpDuration);
            pen.SetActive(true);
            pen.SetPosition(centre);
            auto& rig = pen.GetComponent<Engine::Rig>();
            rig.SetAnimation(0, "slash_eff", false);
            rig.ScaleX = BodyScaleX(cast.Owner());
        });
    }
}

// Three charges, each aimed as it starts to run; at the hit of the slash that ends each, three great slashes leave
// his centre from 30 degrees clockwise of the charge in steps of 20, each bursting into twelve after 20 units or at
// the arena's edge.
void EraHard_Boss_TiehanDashSlashAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr float DamageCoefficient = 1, SplitDamageCoefficient = 1;
    static constexpr Splitting GreatSlash{.Type = AreaEffectType::SplitObject,
                                          .Radius = 2.5f,
                                          .Speed = 10,
                                          .Bounces = false,
                                          .AliveDistance = 20,
                                          .Shards = {.Amount = 12,
                                                     .Radius = 1,
                                                     .Speed = 20,
                                                     .Acceleration = 1,
                                                     .KnockBack = 0.1f,
                                                     .AliveDistance = 100,
                                                     .RemovableBySpinBlade = false,
                                                     .Body = "Stages/Projectiles/BlackSlash_Radius1"},
                                          .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = 22,
                                         .Duration = 0.6f,
                                         .Ready = "attack_ready",
                                         .Move = "_dash",
                                         .Landing = "attack",
                                         .Warning = DashWarning::None,
                                         .WarnsAtFirstFrame = true});
        skill.After(run.End + skill.MeasureHit("attack"), [direction = run.Direction](Cast& cast) {
            for (const Vec2 way : LopsidedFan(*direction, {.Count = 3, .Sector = 60}))
                Fire(cast, GreatSlash, cast.Center(), way, cast.SpecialAttack() * DamageCoefficient,
                     cast.SpecialAttack() * SplitDamageCoefficient);
        });
    }
}

// The rings a charge sheds: from its start every period while strictly before its end.
int RingsWithin(float duration, float period) {
    int rings = 0;
    for (float t = 0; t < duration; t += period)
        ++rings;
    return rings;
}

// Two long charges with his weapon trailing; every 0.3 s of a charge a ring of ten slashes leaves his centre.
void EraHard_Boss_TiehanProjectileDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2, Amount = 10;
    static constexpr float DashDuration = 1.3f, Period = 0.3f;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                                    .Radius = 1,
                                    .Speed = 16,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    Engine::Node& pen = skill.HoldOnBoss("Stages/AttackActionEffects/Tiehan_Pen_effect");
    pen.SetLocalScale({BodyScaleX(skill.Owner()), 1});
    pen.SetActive(true);
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = 22,
                                         .Duration = DashDuration,
                                         .Ready = "attack_ready",
                                         .Move = "dash",
                                         .Landing = "attack",
                                         .Warning = DashWarning::None,
                                         .WarnsAtFirstFrame = true});
        skill.After(run.Start, [&pen](Cast&) {
            auto& rig = pen.GetComponent<Engine::Rig>();
            rig.SetAnimation(0, "dash2", true);
            rig.AddEmptyAnimation(0, 0, DashDuration);
        });
        skill.Times({.First = run.Start, .Count = RingsWithin(DashDuration, Period), .Period = Period, .Strict = true},
                    [](Cast& cast, int) {
                        for (const Vec2 direction : Ring({.Count = Amount}))
                            Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack());
                    });
    }
}

}  // namespace

extern const BossRow HardTiehanBoss{
    .Name = "EraHard_Boss_Tiehan",
    .AIType = MonsterAIType::EraHard_Boss_TiehanAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_TiehanAreaEffectProjectileAction", EraHard_Boss_TiehanAreaEffectProjectileAction},
               {"EraHard_Boss_TiehanProjectileDashAction", EraHard_Boss_TiehanProjectileDashAction},
               {"EraHard_Boss_TiehanDashSlashAction", EraHard_Boss_TiehanDashSlashAction}}};

}  // namespace Vexel
