// The shooting champion of the mixed-era chapters: his modern homing and splitting shots, one fast bullet after 2 s of
// aiming behind a shield of 50, and stunning bolts down four of five lanes of the arena. Both new skills add their
// coefficient to his ranged attack power rather than multiply it.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

extern const BossRow ShootingChampionBoss;

namespace {

void ShootingChampionHomingProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, ShootingChampionBoss, "ShootingChampionHomingProjectileAction");
}

void ShootingChampionSplitProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, ShootingChampionBoss, "ShootingChampionSplitProjectileAction");
}

// The shield is set to 50 as he starts and to nothing at the end; a shot cut short, by a stun too, leaves it. The
// aiming line runs from the muzzle to the hero for 2 s; the bullet goes where the hero's centre is at the shot.
void EraMix_Boss_ShootingChampionAimedProjectileAction(BossSkill& skill) {
    static constexpr int SHIELD_AMOUNT = 50;
    static constexpr float INDICATOR_DURATION = 2, PROJECTILE_DAMAGE_COEFFICIENT = 10, AimingLength = 50;
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletBigRadius0_4",
                                     .Radius = 0.4f,
                                     .Speed = 50,
                                     .Acceleration = 0,
                                     .KnockBack = 0,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    const Span ready = skill.Play("skill01-02_ready");
    skill.Loop("skill01-02_ready_Idle", INDICATOR_DURATION);
    const Span fire = skill.Play("skill02_attack");
    skill.Play("skill01-02_end");
    skill.HoldShield(SHIELD_AMOUNT);
    skill.After(ready.End, [](Cast& cast) {
        // Drawn at a fallen hero too: the shot still goes where he lies.
        if (Character* target = cast.LastTarget())
            CreateDashAttackRangeIndicator(
                cast.GetStage(), cast.Owner(), *target,
                {.Thickness = 2 * Bullet.Radius, .Distance = AimingLength, .Duration = INDICATOR_DURATION},
                cast.Bone("w_h") - cast.Feet());
    });
    skill.After(fire.Hit(), [](Cast& cast) {
        const Vec2 muzzle = cast.Bone("w_h");
        Fire(cast, Bullet, muzzle, (cast.TargetCenter() - muzzle).Normalized(),
             cast.RangeAttack() + PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// The arena but 2 at each side in five lanes; one drawn at random stays safe. The others are marked for 0.5 s and
// take three bolts from the top edge at 0.8 s, at a sixth, a half and five sixths of their width. A bolt hurts, then
// stuns until 1.5 s after it was fired.
void EraMix_Boss_ShootingChampionVerticalGridProjectileAction(BossSkill& skill) {
    static constexpr int GRID_CELL_AMOUNT = 5, PROJECTILE_AMOUNT_PER_GRID_CELL = 3;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, GRID_CELL_SIDE_MARGIN = 2, INDICATOR_DURATION = 0.5f,
                           PROJECTILE_FIRE_DEALY = 0.8f, PROJECTILE_STUN_DURATION = 1.5f;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 30,
                                   .Acceleration = 0,
                                   .KnockBack = 0,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    const float readyLength = skill.Measure("skill01-02_ready");
    skill.Play("skill01-02_ready");
    skill.Loop("skill01-02_ready_Idle", std::max(0.0f, PROJECTILE_FIRE_DEALY - readyLength));
    skill.Play("skill02_attack");
    skill.Play("skill01-02_end");
    skill.SetLength(PROJECTILE_FIRE_DEALY + skill.Measure("skill02_attack") + skill.Measure("skill01-02_end"));
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float width = (arena.Width - 2 * GRID_CELL_SIDE_MARGIN) / GRID_CELL_AMOUNT;
    const int safe = now.Dice().Range(0, GRID_CELL_AMOUNT);
    for (int lane = 0; lane < GRID_CELL_AMOUNT; ++lane) {
        if (lane == safe)
            continue;
        const float middle = arena.XMin() + GRID_CELL_SIDE_MARGIN + width / 2 + width * static_cast<float>(lane);
        CreateSquareAttackRangeIndicator(now.GetStage(), {.Center = {middle, arena.YMin() + arena.Height / 2},
                                                          .Width = width,
                                                          .Height = arena.Height,
                                                          .Angle = 0,
                                                          .Duration = INDICATOR_DURATION});
        skill.After(skill.Start() + PROJECTILE_FIRE_DEALY, [middle, width, top = arena.YMax()](Cast& cast) {
            const float spacing = width / PROJECTILE_AMOUNT_PER_GRID_CELL;
            for (int i = 0; i < PROJECTILE_AMOUNT_PER_GRID_CELL; ++i)
                Fire(cast, Bolt, {middle - width / 2 + spacing / 2 + spacing * static_cast<float>(i), top}, {0, -1},
                     cast.RangeAttack() + PROJECTILE_DAMAGE_COEFFICIENT,
                     [firedAt = cast.Now](Stage& stage, Character& hit) {
                         hit.StatusEffects().AddOrUpdateStatusEffect(stage, hit, StatusEffectType::Stun,
                                                                     PROJECTILE_STUN_DURATION, firedAt);
                     });
        });
    }
}

}  // namespace

extern const BossRow EraMixShootingChampionBoss{
    .Name = "EraMix_Boss_ShootingChampion",
    .AIType = MonsterAIType::EraMix_Boss_ShootingChampionAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_ShootingChampionAimedProjectileAction", EraMix_Boss_ShootingChampionAimedProjectileAction},
               {"EraMix_Boss_ShootingChampionVerticalGridProjectileAction",
                EraMix_Boss_ShootingChampionVerticalGridProjectileAction},
               {"ShootingChampionHomingProjectileAction", ShootingChampionHomingProjectileAction},
               {"ShootingChampionSplitProjectileAction", ShootingChampionSplitProjectileAction}}};

}  // namespace Vexel
