// The mammoth chief of the mixed eras: a charge that sheds a ring of homing thorns, eight rocks dropped on
// well-spread places of the arena, and an axe swing over the half circle before him that hurls five bouncing rocks.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MammothChiefSwing.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// The thorns leave every 0.6 s into the run while it lasts, not at its start: one ring in a run of 1 s.
void EraMixMammothChiefDashHomingProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1, DashSpeed = 18, ProjectileFireDelay = 0.6f;
    static constexpr int HomingProjectileAmount = 6;
    static constexpr Homing Thorn{.Body = "Stages/Projectiles/BlackThorn_Radius0_2",
                                  .Radius = 0.2f,
                                  .Speed = 10,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "dash_ready",
                                     .Move = "dash",
                                     .Landing = "dash_end",
                                     .WarnsAtFirstFrame = true});
    // The rings are queued here, before the run takes place, each as its own step counted from the
    // run's start rather than the skill's. The bound is inclusive: s goes 0.6, then 1.2, which is
    // past 1 and ends the loop, while a run of 1.2 s would shed two rings. The delay must stay
    // above zero, or the loop never ends.
    for (float s = ProjectileFireDelay; s <= DashDuration; s += ProjectileFireDelay)
        skill.After(run.Start + s, [](Cast& cast) {
            // Read when the step fires, so the ring opens where the dash has carried him by then,
            // and read once so that all six thorns share one origin.
            const Vec2 from = cast.Center();
            for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
                Fire(cast, Thorn, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Each drop shows the chief's own blinking warning and the rock's, the two of one size and time.
void EraMixMammothChiefMultipleRandomAreaEffectAction(BossSkill& skill) {
    // One radius serves both the choice of places and the rocks, so a change to it alters both
    // together.
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2, IndicatorDuration = 1;
    static constexpr int AreaEffectAmount = 8;
    const Span attack = skill.Play("attack");
    // Both steps run after this function has returned, so they share the list through the pointer.
    // The first fills it and the second reads it; until the first has run it is empty.
    auto positions = std::make_shared<std::vector<Vec2>>();
    skill.After(skill.Start(),
                [positions](Cast& cast) { *positions = DropPositions(cast, AreaEffectAmount, AreaEffectRadius); });
    skill.After(attack.Hit(), [positions](Cast& cast) {
        DropRocks(cast, *positions, AreaEffectRadius, IndicatorDuration, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The rocks leave along the half disc's middle and push a little; the stroke follows him.
void EraMixMammothChiefSectorReflectionObjectAction(BossSkill& skill) {
    // The swing itself is defined outside the unnamed namespace, so that code elsewhere can call
    // it with other settings.
    SwingMammothChiefAxe(skill, {.RockKnockBack = 0.1f, .StrokeFollowsBoss = true});
}

}  // namespace

// The aim is taken once, at the skill's start, and kept in one shared sector. The warning, the
// rocks, the sprite and the blow all use it, so what lands at the hit matches what was shown, even
// if the hero or the chief has moved since.
void SwingMammothChiefAxe(BossSkill& skill, const MammothChiefSwing& swing) {
    static constexpr float DAMAGE_COEFFICIENT = 1, SectorAngle = 180, MeleeAttackRadius = 8;
    static constexpr FanShape Fan{.Count = 5, .Sector = SectorAngle};
    // Built on each call because its knock-back comes from the caller. The hit step copies it, and
    // the follow flag too, since the swing is only a reference and may be gone by then.
    const Reflecting rock{.Type = AreaEffectType::EramixMammothChiefReflectionObject,
                          .Radius = 1,
                          .Speed = 6,
                          .LifeTime = 12,
                          .KnockBack = swing.RockKnockBack,
                          .RotateSpeed = 720};
    const Span attack = skill.Play("attack");
    // The origin and the upward direction are placeholders, overwritten by the first step.
    auto targetArea = std::make_shared<CircularSectorTargetArea>(Vec2{}, Vec2::Up, MeleeAttackRadius, SectorAngle);
    // The warning lasts from the start to the hit: with a hit 0.8 s in, it is asked for 0.8 s.
    skill.After(skill.Start(), [targetArea, warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        const Vec2 from = cast.Center();
        *targetArea = CircularSectorTargetArea(from, cast.AimFrom(from), MeleeAttackRadius, SectorAngle);
        cast.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(*targetArea,
                                                                                                   warnFor);
    });
    skill.After(attack.Hit(), [targetArea, rock, followsBoss = swing.StrokeFollowsBoss](Cast& cast) {
        const Vec2 centre = targetArea->Center(), way = targetArea->Direction();
        for (const Vec2 direction : CentredFan(way, Fan))
            Fire(cast, rock, centre, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        // Mirrors the sprite for a swing to the left; straight up or down counts as right. Aimed
        // at (-1, 0), it is placed 4 units left of the centre with a scale of (-4, 4).
        const float flip = way.X < 0 ? -1.0f : 1.0f;
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            "Stages/AttackActionEffects/AXE_Human_Attackeffect", centre + way * (MeleeAttackRadius / 2),
            Vec2{4 * flip, 4}, followsBoss ? &cast.Owner().GetNode() : nullptr);
        // The knock-back pivots on the stored centre, not on where the chief stands at the hit.
        CombatSystem::HitOnTargetArea(cast.GetStage(), *targetArea, cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT, .KnockBackPivot = centre});
    });
}

// A const at namespace scope is private to its source file unless declared extern, which lets
// other files refer to this row.
extern const BossRow EraMixMammothChiefBoss{
    .Name = "EraMix_MammothChief",
    .AIType = MonsterAIType::EraMix_MammothChiefAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixMammothChiefDashHomingProjectileAction", EraMixMammothChiefDashHomingProjectileAction},
               {"EraMixMammothChiefSectorReflectionObjectAction", EraMixMammothChiefSectorReflectionObjectAction},
               {"EraMixMammothChiefMultipleRandomAreaEffectAction", EraMixMammothChiefMultipleRandomAreaEffectAction}}};

}  // namespace Vexel
