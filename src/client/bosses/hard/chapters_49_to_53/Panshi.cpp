// Panshi of the hard era turns six rings of lava balls into a spiral, calls three waves of fire pillars over the
// arena, and slashes round himself into blades that rebound about the arena: a ring of them after a wide slash, a
// fan at the hero after a narrower one.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Rings of sixteen 0.1 s apart from the cast's hit, each turned 5 degrees further clockwise; he holds his idle pose
// while the rings outlast the cast.
void EraHard_Boss_PanshiMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 5, Amount = 16;
    static constexpr float RotateAngle = -5, FireInterval = 0.1f, DamageCoefficient = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LavaBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 10,
                                   .Acceleration = 1,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    skill.Play("attack01_ready");
    const Span cast = skill.Play("attack01");
    const float outlast = cast.Hit() + FireInterval * FireCount - cast.End;
    if (outlast > 0)
        skill.Loop("idle", outlast);
    skill.Every(
        {.First = cast.Hit(), .Duration = FireInterval * FireCount, .Period = FireInterval}, [](Cast& now, int index) {
            for (const Vec2 direction : Ring({.Count = Amount, .Offset = RotateAngle * static_cast<float>(index)}))
                Fire(now, Ball, now.Center(), direction, now.RangeAttack() * DamageCoefficient);
        });
}

// At the cast's hit, thirty pillars in three waves of ten spread over the arena, each wave half a second after the
// last, each pillar blinking for 3 s before it erupts.
void EraHard_Boss_PanshiRandomFireAttackAction(BossSkill& skill) {
    static constexpr int CreateCount = 3, CreateAmount = 10;
    static constexpr float CreateDelay = 0.5f, Radius = 2.5f, IndicatorDuration = 3;
    static constexpr float DamageRatio = 1, BurnDamageRatio = 0.33f, BurnDuration = 2;
    const Span ready = skill.Play("attack01_ready");
    const float attack = skill.Measure("attack01");
    skill.Loop("attack01", attack);
    skill.After(ready.End + skill.MeasureHit("attack01"), [](Cast& cast) {
        const Rect arena = cast.Arena();
        for (int wave = 0; wave < CreateCount; ++wave)
            for (const Vec2 at : CombatSystem::GetRandomInsideRectPositions(arena, Radius, CreateAmount, cast.Dice()))
                CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                   .Position = at,
                                                                   .Delay = CreateDelay * static_cast<float>(wave),
                                                                   .IndicatorDuration = IndicatorDuration,
                                                                   .Radius = Radius,
                                                                   .Damage = cast.SpecialAttack() * DamageRatio,
                                                                   .BurnDamage = cast.SpecialAttack() * BurnDamageRatio,
                                                                   .BurnDuration = BurnDuration});
    });
}

struct Slash {
    float Radius = 0;
    // The blades' directions, given the way from his feet to the hero's.
    std::vector<Vec2> (*Blades)(Vec2 toHero) = nullptr;
};

// A circle round him warns until the slash's hit; the slash strikes it with his bare attack power and pushes, the
// blades leave his centre with his range attack power as the skill began, growing in, and the pen stroke shows.
void SlashIntoBlades(BossSkill& skill, const Slash& slash) {
    static constexpr Reflecting Blade{.Type = AreaEffectType::PanshiReflectionObject,
                                      .Radius = 0.8f,
                                      .Speed = 12,
                                      .LifeTime = 14,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    static constexpr float SizeUpDuration = 0.15f;
    const float areaDamage = skill.Owner().CollisionAttackPower();
    const float bladeDamage = skill.Owner().RangeAttackPower();
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02");
    CreateCircularAttackRangeIndicator(skill.GetStage(), skill.Owner().Pos(), slash.Radius,
                                       attack.Hit() - skill.Start());
    Engine::Node& pen = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    pen.SetLocalScale(slash.Radius * 0.125f);
    skill.After(attack.Hit(), [slash, areaDamage, bladeDamage, &pen](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet(), slash.Radius), cast.Owner(),
                                      {.Damage = areaDamage, .KnockBackPivot = cast.Feet(), .KnockBackPower = 1});
        for (const Vec2 direction : slash.Blades(cast.TargetPos() - cast.Feet()))
            GrowIn(Fire(cast, Blade, cast.Center(), direction, bladeDamage).GetNode(), SizeUpDuration);
        pen.SetActive(true);
        pen.SetPosition(cast.Center());
        auto& rig = pen.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    });
}

void EraHard_Boss_PanshiSlashCircleProjectileAction(BossSkill& skill) {
    SlashIntoBlades(skill, {.Radius = 8, .Blades = [](Vec2) { return Ring({.Count = 8}); }});
}

// Six blades 15 degrees apart from 45 clockwise of the hero up to 30 beyond him: one flies straight at him.
void EraHard_Boss_PanshiSlashSectorProjectileAction(BossSkill& skill) {
    SlashIntoBlades(skill,
                    {.Radius = 6, .Blades = [](Vec2 toHero) { return FloorFan(toHero, {.Count = 6, .Sector = 90}); }});
}

}  // namespace

extern const BossRow HardPanshiBoss{
    .Name = "EraHard_Boss_Panshi",
    .AIType = MonsterAIType::EraHard_Boss_PanshiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_PanshiSlashSectorProjectileAction", EraHard_Boss_PanshiSlashSectorProjectileAction},
               {"EraHard_Boss_PanshiSlashCircleProjectileAction", EraHard_Boss_PanshiSlashCircleProjectileAction},
               {"EraHard_Boss_PanshiRandomFireAttackAction", EraHard_Boss_PanshiRandomFireAttackAction},
               {"EraHard_Boss_PanshiMultiCircleProjectileAction", EraHard_Boss_PanshiMultiCircleProjectileAction}}};

}  // namespace Vexel
