// Montevar: ten burning arrows shot across the ground round the hero down lanes shown first, a blow round him that
// looses a ring of eight homing bolts, and a run that sheds a ring of eight bolts every half second.
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

struct Arrow {
    Vec2 Start;
    Vec2 Direction;
};

// Each arrow crosses a point within 7 of where the hero stood as the skill began, from 30 units off in a random way,
// and flies 30 beyond it; the lanes show until the arrows leave, and an arrow that hits burns for 3 s, by the power
// he last had once he is gone.
void MontevarArrowAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 10;
    static constexpr float TargetRadius = 7, ProjectileAliveDistance = 60, BurnDuration = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1, BURNDAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight FireArrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                                        .Radius = 0.4f,
                                        .Speed = 25,
                                        .AliveDistance = ProjectileAliveDistance,
                                        .RemovableBySpinBlade = false};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02_finish");
    const Cast now = skill.Present();
    std::vector<Arrow> arrows;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim = PointInDisc(now.TargetPos(), TargetRadius, DiscSpread::Uniform, now.Dice());
        const Vec2 way = PointInDisc({}, 1, DiscSpread::Uniform, now.Dice()).Normalized();
        const Vec2 start = aim + way * (ProjectileAliveDistance * 0.5f);
        arrows.push_back({start, (aim - start).Normalized()});
    }
    skill.After(skill.Start(), [arrows, showFor = attack.Hit() - skill.Start()](Cast& cast) {
        for (const Arrow& arrow : arrows)
            CreateDirectionalSquareRangeIndicator(
                cast.GetStage(), arrow.Start, arrow.Direction,
                {.Thickness = FireArrow.Radius, .Distance = ProjectileAliveDistance, .Duration = showFor});
    });
    skill.After(attack.Hit(), [arrows](Cast& cast) {
        for (const Arrow& arrow : arrows)
            Fire(cast, FireArrow, arrow.Start, arrow.Direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                 [boss = RememberedBoss(cast)](Stage& stage, Character& hit) {
                     const float burn = boss.SpecialAttack() * BURNDAMAGE_COEFFICIENT;
                     if (StatusEffect* laid = hit.StatusEffects().AddOrUpdateStatusEffect(
                             stage, hit, StatusEffectType::Burn, BurnDuration, GameTime::Now(), burn))
                         laid->RememberMaker(boss.Kind());
                 });
    });
}

// A circle of 5 round him from the next frame until the blow; everyone in it is struck, for nothing, and eight bolts
// leave 1.5 out from him, straight up first, and turn towards the hero.
void MontevarHomingProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackRange = 5, HomingPorjectileOffsetRange = 1.5f;
    // The blow lands on everyone in the circle for no damage: its bolts are what hurt.
    static constexpr float MELEE_DAMAGE_COEFFICIENT = 0, HOMING_DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 8;
    static constexpr Homing Bolt{.Body = "Stages/AreaEffects/PardelHomingProjectile",
                                 .Radius = 1,
                                 .Speed = 12,
                                 .HomingPower = 1,
                                 .LifeTime = 12,
                                 .HitChances = 1};
    skill.Play("attack01_ready");
    skill.Play("attack01_idle");
    const Span attack = skill.Play("attack01_finish");
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, warnFor);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                      cast.Owner(), {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, Bolt, cast.Center() + direction * HomingPorjectileOffsetRange, direction,
                 cast.SpecialAttack() * HOMING_DAMAGE_COEFFICIENT);
    });
}

// 1.0 s at 20 with a ring at 0, 0.5 and 1.0 s of the run, its end included; spin blades do not cut these.
void MontevarDashProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 8;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Bolt{.Body = "Stages/AreaEffects/PardelProjectile",
                                   .Radius = 0.5f,
                                   .Speed = 10,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    skill.Dash({.Speed = 20,
                .Duration = 1,
                .Ready = "attack03_ready",
                .Move = "attack03_dash",
                .Landing = "attack03_stop",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.5f,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, Bolt, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                }});
}

}  // namespace

extern const BossRow MontevarBoss{.Name = "IncaMontevar",
                                  .AIType = MonsterAIType::IncaMontevarAI,
                                  .Family = BossFamily::StaticList,
                                  .CoolTime = 2.5f,
                                  .Skills = {{"MontevarArrowAction", MontevarArrowAction},
                                             {"MontevarHomingProjectileAction", MontevarHomingProjectileAction},
                                             {"MontevarDashProjectileAction", MontevarDashProjectileAction}}};

// Montevar of the dungeon, quicker between the same skills.
extern const BossRow DungeonMontevarBoss{.Name = "Dungeon_Boss_Montevar",
                                         .AIType = MonsterAIType::Dungeon_Boss_MontevarAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 1.2f,
                                         .Skills = {{"MontevarArrowAction", MontevarArrowAction},
                                                    {"MontevarHomingProjectileAction", MontevarHomingProjectileAction},
                                                    {"MontevarDashProjectileAction", MontevarDashProjectileAction}}};

}  // namespace Vexel
