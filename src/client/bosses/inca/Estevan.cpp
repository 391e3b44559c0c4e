// Estevan: a run that sheds a ring of eight spinning blades at its start and 0.75 s in, and two swings all round him,
// each followed by a ring of sixteen fireballs, the second ring between the first one's.
#include "client/bosses/inca/IncaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Each swing: a circle of 7 round him from its start until its hit, then everyone in it is struck and the ring leaves.
void EstevanMeleeProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2, ProjectileAmount = 16;
    static constexpr float MeleeAttackRange = 7, MELEE_DAMAGE_COEFFICIENT = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 15,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = false};
    for (int k = 0; k < AttackCount; ++k) {
        const Span ready = skill.Play("attack01_02_ready");
        const Span attack = skill.Play("attack02_finish");
        skill.After(ready.Start, [warnFor = attack.Hit() - ready.Start](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, warnFor);
        });
        skill.After(attack.Hit(), [k](Cast& cast) {
            CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                          cast.Owner(), {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
            const float attackCountRotate = 360.0f / ProjectileAmount * 0.5f * static_cast<float>(k);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = attackCountRotate}))
                Fire(cast, Fireball, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

}  // namespace

// 1.0 s at 20 with no closing clip: the run loops on until the next thing he does, and the skill ends with the run.
void EstevanDashProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 8;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Blade{.Type = AreaEffectType::EstevanReflectionObject,
                                      .Radius = 0.75f,
                                      .Speed = 8,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    skill.Dash({.Speed = 20,
                .Duration = 1,
                .Ready = "attack01_02_ready",
                .Move = "dash",
                .Landing = nullptr,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.75f,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, Blade, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

extern const BossRow EstevanBoss{.Name = "Inca_BossEstevan",
                                 .AIType = MonsterAIType::IncaEstevanAI,
                                 .Family = BossFamily::StaticList,
                                 .CoolTime = 3,
                                 .Skills = {{"EstevanDashProjectileAction", EstevanDashProjectileAction},
                                            {"EstevanMeleeProjectileAction", EstevanMeleeProjectileAction}}};

}  // namespace Vexel
