// The two Anubis masks of the hard era. Both dash at the hero throwing bandages to both sides, send bowed rows of
// bolts to the four sides twice, and throw stones that break into spiralling small stones. The first also strikes
// round itself into a ring of bursting stones; the second strikes the ground into six lines of falling rocks and
// throws its stones in a ring, breaking them on fences too.
#include <cmath>
#include <numbers>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/items/ItemObjects.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {

extern const BossRow EraMixAnubisMaskBoss;

namespace {

// A dash of a second at the hero; every quarter second of it a bandage leaves its centre to each side of the run.
void EraHard_Boss_AnubisMaskDashReflectionObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, FireInterval = 0.25f, DamageRatio = 1;
    static constexpr Reflecting Bandage{.Radius = 0.75f,
                                        .Speed = 14,
                                        .LifeTime = 10,
                                        .RotateSpeed = 720,
                                        .Body = "Stages/Projectiles/BandageRadius0_75"};
    // The "idle" after the run belongs to the skill's length.
    const DashSpan run = skill.Dash({.Speed = 18,
                                     .Duration = DashDuration,
                                     .Ready = "attack_ready",
                                     .Move = "attack",
                                     .Landing = "idle",
                                     .Warning = DashWarning::None,
                                     .WarnsAtFirstFrame = true});
    skill.Every({.First = run.Start, .Duration = DashDuration, .Period = FireInterval},
                [direction = run.Direction](Cast& cast, int) {
                    for (const Vec2 side : Sides(*direction))
                        Fire(cast, Bandage, cast.Center(), side, cast.SpecialAttack() * DamageRatio);
                });
}

// Four rows to the sides, each of bolts on an arc of radius 10 through the fire point that bows back from it, the
// bolts 1.2 diameters apart along it, all of a row flying the row's way.
void BowedRows(const Cast& cast, Vec2 from, Vec2 facing, int perSide) {
    static constexpr float ArcRadius = 10, ProjectileRadius = 0.7f, DamageCoefficient = 1;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/BossRa_ProjectileRadius0_7",
                                   .Radius = ProjectileRadius,
                                   .Speed = 18,
                                   .Acceleration = 1,
                                   .AliveDistance = 75,
                                   .RemovableBySpinBlade = false};
    const float theta = facing.Angle();
    const float step = 2 * ProjectileRadius * 1.2f / ArcRadius * 180 / std::numbers::pi_v<float>;
    for (int side = 0; side < 4; ++side) {
        const Vec2 way = Vec2::Up.Rotated(theta + 90 * static_cast<float>(side));
        for (int j = 1 - perSide; j <= perSide - 1; j += 2) {
            const Vec2 bowed = way.Rotated(static_cast<float>(j) * 0.5f * step);
            Fire(cast, Bolt, from - way * ArcRadius + bowed * ArcRadius, way, cast.RangeAttack() * DamageCoefficient);
        }
    }
}

// Two bursts at the attack's hits, the second turned 45 degrees, and 0.3 s of the idle, played once, after them.
void RowsToTheSides(BossSkill& skill, int perSide) {
    static constexpr float EndWaitDuration = 0.3f;
    skill.Play("attacK2_ready");
    const Span attack = skill.LoopTimes("attacK2", 2);
    skill.Play("idle");
    skill.SetLength(attack.End - skill.Start() + EndWaitDuration);
    skill.AtEachHit(attack, [perSide](Cast& cast, int burst) {
        BowedRows(cast, cast.Center(), Vec2::Up.Rotated(45.0f * static_cast<float>(burst)), perSide);
    });
}

void EraHard_Boss_AnubisMaskMultiProjectileAction(BossSkill& skill) {
    RowsToTheSides(skill, 4);
}

void EraHard_Boss_AnubisMask2MultiProjectileAction(BossSkill& skill) {
    RowsToTheSides(skill, 5);
}

// Eight small stones that spiral out clockwise about where a stone broke, out to 4 and faster as they go.
void BreakIntoSpiral(Stage& stage, const RememberedBoss& boss, Vec2 at, float lifeTime) {
    static constexpr float DamageCoefficient = 2;
    const SpiralRing ring{.Body = "Stages/Projectiles/Stone_Radius0_4",
                          .Count = 8,
                          .AttackRadius = 0.4f,
                          .LifeTime = lifeTime,
                          .Spiral = SlowSpiral};
    FireSpiralRing(stage, boss, ring, at, true, boss.SpecialAttack() * DamageCoefficient);
}

// A fan of three stones at the hero over 180 degrees; each breaks once, where it hits or where its 8 units run out.
void EraHard_Boss_AnubisMaskSplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1, SmallStoneLifeTime = 9;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 5,
                                    .Acceleration = 1,
                                    .AliveDistance = 8,
                                    .RemovableBySpinBlade = false};
    skill.Play("attacK2_ready");
    const Span attack = skill.Play("attacK2");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()), {.Count = 3, .Sector = 180}))
            Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * DamageCoefficient,
                 [](Stage& stage, const RememberedBoss& boss, Vec2 at, float) {
                     BreakIntoSpiral(stage, boss, at, SmallStoneLifeTime);
                 });
    });
}

// Four stones in a ring, the first at the hero; each breaks once, on the hero, on a fence or where its 20 units run
// out, and passes any other breakable item.
void EraHard_Boss_AnubisMask2SplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1, SmallStoneLifeTime = 12;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .AliveDistance = 20,
                                    .RemovableBySpinBlade = false};
    skill.Play("attacK2_ready");
    const Span attack = skill.Play("attacK2");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = 4, .From = cast.AimFrom(cast.Center())})) {
            ProjectileSetup setup = SetupOf(cast, Stone, direction, cast.RangeAttack() * DamageCoefficient);
            const auto breakAt = [boss = RememberedBoss(cast)](Stage& stage, Vec2 at) {
                BreakIntoSpiral(stage, boss, at, SmallStoneLifeTime);
            };
            setup.OnHitCharacter = [breakAt](Stage& stage, Character& hit, Vec2 at, ProjectileObject& stone) {
                stone.TryHitCharacter(stage, hit, at, stone);
                breakAt(stage, stone.Position());
                return true;
            };
            setup.OnHitStageObject = [breakAt](Stage& stage, Engine::Collider& collider, ProjectileObject& stone) {
                const auto* item = collider.GetNode().FindComponent<IStageBreakableItem>();
                if (!item || !item->IsFence())
                    return false;
                breakAt(stage, stone.Position());
                return true;
            };
            setup.OnFinished = [breakAt](Stage& stage, ProjectileObject& stone, bool isHit) {
                if (!isHit)
                    breakAt(stage, stone.Position());
            };
            CreateProjectile(
                cast.GetStage(),
                {.BodyResourcePath = Stone.Body, .SpawnPosition = cast.Center(), .Setup = std::move(setup)});
        }
    });
}

void EraMixAnubisMaskMeleeAttackSplitObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixAnubisMaskBoss, "EraMixAnubisMaskMeleeAttackSplitObjectAction");
}

// The ground struck at the hit: whoever stands within 2 is hit, and six lines of rocks run out from it, a rock every
// 2 units landing 0.2 s after the one before; rocks that would fall outside the arena are left out.
void EraHard_Boss_AnubisMask2ImpactChainExplosionAction(BossSkill& skill) {
    static constexpr int Lines = 6, RocksPerLine = 50;
    static constexpr float ImpactRadius = 2, RockRadius = 1.5f, IndicatorDuration = 1.5f, Interval = 0.2f, Spacing = 2,
                           DamageCoefficient = 1;
    const Span attack = skill.Play("attacK2");
    skill.After(attack.Hit(), [](Cast& cast) {
        CombatSystem::CharacterSet hit;
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), ImpactRadius), cast.Owner(),
                                      {.Damage = cast.SpecialAttack(),
                                       .KnockBackPivot = cast.Feet(),
                                       .HittedCharacterCollector = &hit,
                                       .ExceptedCharacters = &hit});
        const Rect arena = cast.Arena();
        for (const Vec2 direction : Ring({.Count = Lines}))
            for (int k = 0; k < RocksPerLine; ++k) {
                const Vec2 at = cast.Feet() + direction * (Spacing * static_cast<float>(k + 1));
                if (at.X < arena.XMin() || at.X >= arena.XMax() || at.Y < arena.YMin() || at.Y >= arena.YMax())
                    continue;
                CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                              .Position = at,
                                                              .Delay = Interval * static_cast<float>(k),
                                                              .IndicatorTime = IndicatorDuration - 1,
                                                              .DropTime = 1,
                                                              .Damage = cast.SpecialAttack() * DamageCoefficient,
                                                              .Radius = RockRadius});
            }
    });
}

}  // namespace

extern const BossRow HardAnubisMaskBoss{
    .Name = "EraHard_Boss_AnubisMask",
    .AIType = MonsterAIType::EraHard_Boss_AnubisMaskAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_AnubisMaskSplitSpinMoveObjectAction", EraHard_Boss_AnubisMaskSplitSpinMoveObjectAction},
               {"EraHard_Boss_AnubisMaskMultiProjectileAction", EraHard_Boss_AnubisMaskMultiProjectileAction},
               {"EraHard_Boss_AnubisMaskDashReflectionObjectAction", EraHard_Boss_AnubisMaskDashReflectionObjectAction},
               {"EraMixAnubisMaskMeleeAttackSplitObjectAction", EraMixAnubisMaskMeleeAttackSplitObjectAction}}};

extern const BossRow HardAnubisMask2Boss{
    .Name = "EraHard_Boss_AnubisMask2",
    .AIType = MonsterAIType::EraHard_Boss_AnubisMask2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraHard_Boss_AnubisMaskDashReflectionObjectAction", EraHard_Boss_AnubisMaskDashReflectionObjectAction},
        {"EraHard_Boss_AnubisMask2SplitSpinMoveObjectAction", EraHard_Boss_AnubisMask2SplitSpinMoveObjectAction},
        {"EraHard_Boss_AnubisMask2ImpactChainExplosionAction", EraHard_Boss_AnubisMask2ImpactChainExplosionAction},
        {"EraHard_Boss_AnubisMask2MultiProjectileAction", EraHard_Boss_AnubisMask2MultiProjectileAction}}};

}  // namespace Vexel
