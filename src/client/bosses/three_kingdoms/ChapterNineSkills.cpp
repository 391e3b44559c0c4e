/*
 * Carries out skill pieces that bosses call from their own actions: a circular slash that releases
 * bouncing blades, a field of fire pillars, and the picture and record used when calling soldiers.
 * The slash lays out its clips first and then schedules the strike at the attack clip's hit, so
 * its damage is fixed at the start while positions are read at the hit. Fire pillars take two
 * calls, one that picks the points and one that sets pillars on them.
 */
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"

#include "client/bosses/kit/Bodies.h"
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

void SlashAndBlades(BossSkill& skill, const BladeSlash& slash) {
    static constexpr float ReflectionObjectSizeUpDuration = 0.15f;
    static constexpr const char* SlashEffectPath = "Stages/CommonAttackEffect/Pen_effect";
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const float bladeDamage = skill.Owner().RangeAttackPower();
    const float facing = skill.Animator().Body().ScaleX;
    skill.Play(slash.Ready);
    const Span attack = skill.Play(slash.Attack);
    const Cast now = skill.Present();
    // The warning lasts from the skill's start to the hit: a hit 1.4 s in gives a circle shown for
    // 1.4 s.
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Feet(), slash.AttackRadius, attack.Hit() - skill.Start());
    if (slash.ReadyEffect) {
        Engine::Node& ready = skill.Hold(slash.ReadyEffect);
        ready.SetLocalScale(1 / slash.AttackRadius);
        ready.SetPosition(now.Feet());
        ready.SetActive(true);
        auto& rig = ready.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "attack03_ready_eff", false);
        rig.ScaleX = facing;
    }
    Engine::Node& effect = skill.Hold(SlashEffectPath);
    effect.SetLocalScale(slash.SlashEffectScale);
    // The callback runs later, at the hit, so the slash and the damage are copied; the effect is a
    // reference to a node the skill holds.
    skill.At(attack.Hit(), [slash, slashDamage, bladeDamage, &effect](Cast& cast) {
        const CircularTargetArea area(cast.Feet(), slash.AttackRadius);
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = slashDamage, .KnockBackPivot = area.Center, .KnockBackPower = 1});
        const Reflecting blade{.Type = slash.Type,
                               .Radius = slash.Radius,
                               .Speed = slash.Speed,
                               .LifeTime = slash.LifeTime,
                               .KnockBack = 0.1f,
                               .RotateSpeed = 720};
        // A ring ignores Sector and the hero. A fan is aimed by where the hero stands at the hit,
        // so moving during the wind-up turns it.
        const std::vector<Vec2> directions =
            slash.Spread == BladeSpread::Ring
                ? Ring({.Count = slash.Amount})
                : FloorFan(cast.TargetPos() - cast.Feet(), {.Count = slash.Amount, .Sector = slash.Sector});
        for (const Vec2 direction : directions)
            GrowIn(Fire(cast, blade, cast.Center(), direction.Normalized(), bladeDamage).GetNode(),
                   ReflectionObjectSizeUpDuration);
        effect.SetActive(true);
        effect.SetPosition(cast.Center());
        auto& rig = effect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        // Read again rather than reusing the facing from the start, so the slash matches the body
        // as it stands at the hit.
        const float bodyScale =
            static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
        rig.ScaleX = slash.SlashAgainstFacing ? -bodyScale : bodyScale;
    });
}

// Can return fewer points than Count when the cells run out and Shortfall leaves the rest out, so
// go by the size of the result.
std::vector<Vec2> FirePillarPoints(const FireField& field, Random& random) {
    return ScatteredOnGrid(field.Area, field.Count, field.Radius, field.CellSize, random, field.Shortfall);
}

// Reads just the radius and the damage and burn figures of the field; the points are used as
// given, and an empty list places nothing.
void SetFirePillars(const Cast& cast, const FireField& field, const std::vector<Vec2>& points, float warning) {
    for (const Vec2 point : points)
        CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                           .Position = point,
                                                           .Delay = 0,
                                                           .IndicatorDuration = warning,
                                                           .Radius = field.Radius,
                                                           .Damage = field.Damage,
                                                           .BurnDamage = field.BurnDamage,
                                                           .BurnDuration = field.BurnDuration});
}

void ShowSummoningOnBoss(BossSkill& skill) {
    Engine::Node& summoning = skill.HoldOnBoss("Stages/ETCEffects/ThreeKingdom_Summon");
    summoning.SetActive(true);
    auto& rig = summoning.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "summon", false);
    rig.AddEmptyAnimation(0);
}

SummonRecord CircleSummoned(Shared::CharacterType type, float hpWeight, float attackPowerWeight) {
    // The -1 marker radius goes with having no ground warning, since the herald circle gives the
    // 0.2 s notice.
    return {.Type = type,
            .HpWeight = hpWeight,
            .AttackPowerWeight = attackPowerWeight,
            .MarkerRadius = -1,
            .Herald = "Stages/SkillEffects/SummonChapter4Circle",
            .HeraldLead = 0.2f,
            .ChasesTarget = true,
            .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
            .SmokeScale = 1};
}

}  // namespace Vexel
