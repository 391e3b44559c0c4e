// Panshi of the mixed-era chapters: a great lightning ball that bounces about the arena for 14 s and sheds a ring of
// eight red balls spiralling out every 2 s, and a wide slash round him that looses spinning blades, in a ring after
// the wider slash and in a fan at the hero after the narrower one.
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The red balls wind clockwise from 1 out to 4 about where the great ball shed them. The great ball's picture is
// 1 across each way, so it is drawn half as large again to fill its hit.
void EraMix_Boss_PanshiFireSpinMoveObjectReflectionObjectAction(BossSkill& skill) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_RATIO = 1, REFLECTION_OBJECT_SPEED = 6,
                           REFLECTION_OBJECT_LIFE_TIME = 14, REFLECTION_OBJECT_RADIUS = 1.5f,
                           REFLECTION_OBJECT_ROTATE_SPEED = 0, FIRE_INTERVAL = 2, DAMAGE_COEFFICIENT = 0.2f,
                           BallPictureRadius = 1;
    static constexpr int REFLECTION_OBJECT_HIT_CHANCES = 999;
    static constexpr SpiralRing RedBalls{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                         .Count = 8,
                                         .AttackRadius = 0.5f,
                                         .LifeTime = 6,
                                         .Spiral = SlowSpiral};
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& ball =
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                  .Radius = REFLECTION_OBJECT_RADIUS,
                                  .Speed = REFLECTION_OBJECT_SPEED,
                                  .RotateSpeed = REFLECTION_OBJECT_ROTATE_SPEED,
                                  .LifeTime = REFLECTION_OBJECT_LIFE_TIME,
                                  .HitChances = REFLECTION_OBJECT_HIT_CHANCES},
                 from, (cast.TargetPos() - from).Normalized(), cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_RATIO);
        ball.GetNode().SetLocalScale(REFLECTION_OBJECT_RADIUS / BallPictureRadius);
        RideEveryRemembering(cast, ball,
                             {.First = cast.Now + FIRE_INTERVAL,
                              .Duration = REFLECTION_OBJECT_LIFE_TIME - 2 * FIRE_INTERVAL,
                              .Period = FIRE_INTERVAL},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 FireSpiralRing(stage, boss, RedBalls, at, true,
                                                boss.SpecialAttack() * DAMAGE_COEFFICIENT);
                             });
    });
}

// The slash: its warning and its picture, which the skill holds and gives back however it ends. Both damages are
// the boss's as the skill begins, the blow his touch and the blades his ranged power.
struct PanshiSlash {
    float Radius = 0;
    std::vector<Vec2> (*Blades)(const Cast& cast, int amount) = nullptr;
    int Amount = 0;
};

void PanshiSlashAndBlades(BossSkill& skill, const PanshiSlash& slash) {
    static constexpr Reflecting Blade{.Type = AreaEffectType::PanshiReflectionObject,
                                      .Radius = 0.8f,
                                      .Speed = 10,
                                      .LifeTime = 14,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    static constexpr float REFLECTION_OBJECT_SIZE_UP_DURATION = 0.15f;
    const Cast now = skill.Present();
    const float areaEffectDamage = now.ContactAttack(), projectileDamage = now.RangeAttack();
    const Span ready = skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02");
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Feet(), slash.Radius, attack.Hit() - ready.Start);
    Engine::Node& effect = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    effect.SetLocalScale(slash.Radius * 0.125f);
    effect.SetActive(false);
    skill.After(attack.Hit(), [slash, &effect, areaEffectDamage, projectileDamage](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), slash.Radius), cast.Owner(),
                                      {.Damage = areaEffectDamage, .KnockBackPivot = cast.Feet(), .KnockBackPower = 1});
        const Vec2 from = cast.Center();
        for (const Vec2 direction : slash.Blades(cast, slash.Amount)) {
            auto& blade = Fire(cast, Blade, from, direction, projectileDamage);
            GrowIn(blade.GetNode(), REFLECTION_OBJECT_SIZE_UP_DURATION);
        }
        effect.SetActive(true);
        effect.SetPosition(from);
        auto& rig = effect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    });
}

void EraMix_Boss_PanshiSlashCircleProjectileAction(BossSkill& skill) {
    PanshiSlashAndBlades(
        skill, {.Radius = 8, .Blades = [](const Cast&, int amount) { return Ring({.Count = amount}); }, .Amount = 8});
}

// The fan turns (S / n) × (i − ⌊n / 2⌋) from the way from his feet to the hero's: one blade straight at the hero
// and one more on the clockwise side.
void EraMix_Boss_PanshiSlashSectorProjectileAction(BossSkill& skill) {
    static constexpr float SECTOR_ANGLE = 90;
    PanshiSlashAndBlades(skill, {.Radius = 6,
                                 .Blades =
                                     [](const Cast& cast, int amount) {
                                         return FloorFan(cast.TargetPos() - cast.Feet(),
                                                         {.Count = amount, .Sector = SECTOR_ANGLE});
                                     },
                                 .Amount = 6});
}

}  // namespace

extern const BossRow EraMixPanshiBoss{
    .Name = "EraMix_Boss_Panshi",
    .AIType = MonsterAIType::EraMix_Boss_PanshiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_PanshiFireSpinMoveObjectReflectionObjectAction",
                EraMix_Boss_PanshiFireSpinMoveObjectReflectionObjectAction},
               {"EraMix_Boss_PanshiSlashSectorProjectileAction", EraMix_Boss_PanshiSlashSectorProjectileAction},
               {"EraMix_Boss_PanshiSlashCircleProjectileAction", EraMix_Boss_PanshiSlashCircleProjectileAction}}};

}  // namespace Vexel
