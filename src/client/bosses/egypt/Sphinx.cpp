// The sphinx: columns of strikes falling through the half of the arena on the hero's side, seven sand fields, and a
// fan of bouncing shards from the paw facing the hero. It never walks.
#include "client/bosses/egypt/SphinxSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

bool TargetIsToTheRight(const BossSkill& skill) {
    const Character* target = skill.Target();
    return target && skill.Owner().Pos().X < target->Pos().X;
}

}  // namespace

// The half of the arena on the hero's side, swept by columns 3 apart that fall from its top edge at the speed. The
// skill lasts as long as the left hand's clips, whichever hand strikes, so a right hand slower to wind up than the
// left's whole chain strikes after the end, and nothing falls.
void SphinxFenceHalfProjectileAction(BossSkill& skill, float speed) {
    static constexpr float ProjectileRadius = 1.5f;
    const float damage = skill.Owner().RangeAttackPower();
    const bool sweepsRight = TargetIsToTheRight(skill);
    const char* hand = sweepsRight ? "_l" : "_r";
    const std::string handBone = sweepsRight ? "fist_l" : "fist_l5";
    const float length = skill.Measure("PrepareSingleExecutionBegin_l") +
                         skill.Measure("PrepareSingleExecutionRepeat_l") + skill.Measure("SingleExecutionAction_l") +
                         skill.Measure("SingleExecutionEnd_l");
    const Span begin = skill.Play(std::string("PrepareSingleExecutionBegin") + hand);
    const Span repeat = skill.Play(std::string("PrepareSingleExecutionRepeat") + hand);
    skill.Play(std::string("SingleExecutionAction") + hand);
    skill.Play(std::string("SingleExecutionEnd") + hand);
    skill.SetLength(length);
    Engine::Node& pawEffect = skill.Hold("Stages/SkillEffects/Egypt_BossSphinx_eff2");
    auto& pawClip = pawEffect.GetComponent<Engine::Rig>();
    skill.Guard([&pawClip] { pawClip.SetEmptyAnimation(0); });

    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float left = sweepsRight ? arena.XMin() + arena.Width / 2 : arena.XMin();
    std::vector<float> columns;
    for (float offset = ProjectileRadius; offset < arena.Width / 2; offset += 2 * ProjectileRadius)
        columns.push_back(left + offset);
    // The arrows come in the skill's first frame and outlast the wind-up by 0.2 s.
    skill.At(skill.Start(), [columns, arena, warnFor = begin.Length() + repeat.Length() + 0.2f](Cast& cast) {
        auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
        for (const float x : columns)
            indicators.CreateDirectionalIndicator({x, arena.YMax()}, {0, -1}, 0.7f * arena.Height, 2 * ProjectileRadius,
                                                  warnFor);
    });
    skill.At(
        repeat.End,
        [columns, top = arena.YMax(), damage, handBone, speed, &pawEffect, &pawClip](Cast& cast) {
            for (const float x : columns)
                CreateEgyptSphinxVerticalAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                      .StartPosition = {x, top},
                                                                      .LifeTime = 15,
                                                                      .MoveSpeed = speed,
                                                                      .Radius = ProjectileRadius,
                                                                      .Damage = damage});
            pawClip.SetAnimation(0, "attacK_eff", false);
            pawEffect.SetPosition(cast.Bone(handBone));
            pawEffect.SetLocalScale(0.8f);
            pawEffect.SetActive(true);
        },
        LateStep::Dropped);
}

namespace {

void SphinxFenceHalfProjectileAction(BossSkill& skill) {
    SphinxFenceHalfProjectileAction(skill, 7);
}

// Seven sand fields on cells that do not touch, warning until the sphinx's blow and then hurting for 3.5 s.
void SphinxSandAreaEffectAction(BossSkill& skill) {
    static constexpr float RepeatAnimationDuration = 0.3f, AreaEffectRadius = 2.5f;
    static constexpr int AreaEffectAmount = 7;
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", RepeatAnimationDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    const Cast now = skill.Present();
    for (const Vec2 field :
         ScatteredOnGrid(now.Arena(), AreaEffectAmount, AreaEffectRadius, 1.5f * AreaEffectRadius, now.Dice()))
        CreateSandAreaEffectObject(now.GetStage(), {.Owner = &now.Owner(),
                                                    .IndicatorDuration = attack.Hit() - skill.Start(),
                                                    .Damage = damage,
                                                    .AttackPeriod = 0.25f,
                                                    .LifeTime = 3.5f,
                                                    .ObjectRadius = AreaEffectRadius,
                                                    .Position = field});
}

// Eight shards over 80 degrees at the hero, one more on the clockwise side. As with the sweep, the skill lasts as long
// as the left hand's clips, so a right hand slower to wind up throws after the end, and nothing leaves.
void SphinxReflectionProjectileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 8, .Sector = 80};
    static constexpr Reflecting Shard{.Type = AreaEffectType::EgyptSphinxReflectionObject,
                                      .Radius = 0.25f,
                                      .Speed = 10,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f};
    const float damage = skill.Owner().RangeAttackPower();
    const bool right = TargetIsToTheRight(skill);
    const char* hand = right ? "_r" : "_l";
    const std::string handBone = right ? "fist_l5" : "fist_l";
    const float length = skill.Measure("PeriodicExecutionBegin_l") + skill.Measure("PeriodicExecutionRepeat_l") +
                         skill.Measure("PeriodicExecutionEnd_l");
    skill.Play(std::string("PeriodicExecutionBegin") + hand);
    const Span repeat = skill.Play(std::string("PeriodicExecutionRepeat") + hand);
    skill.Play(std::string("PeriodicExecutionEnd") + hand);
    skill.SetLength(length);
    skill.At(
        repeat.Hit(),
        [damage, handBone](Cast& cast) {
            const Vec2 paw = cast.Bone(handBone);
            for (const Vec2 direction : FloorFan((cast.TargetPos() - paw).Normalized(), Fan))
                GrowIn(Fire(cast, Shard, paw, direction, damage).GetNode(), 0.75f);
        },
        LateStep::Dropped);
}

}  // namespace

extern const BossRow SphinxBoss{.Name = "Sphinx",
                                .AIType = MonsterAIType::EgyptSphinxAI,
                                .Skills = {{"FenceHalfProjectileSkill", SphinxFenceHalfProjectileAction},
                                           {"SandAreaEffectSkill", SphinxSandAreaEffectAction},
                                           {"ReflectionProjectileSkill", SphinxReflectionProjectileAction}},
                                .Mover = BossMover::Stand};

// The sphinx of the dungeon: the same three skills, half a second apart.
extern const BossRow DungeonSphinxBoss{
    .Name = "Dungeon_Boss_Sphinx",
    .AIType = MonsterAIType::Dungeon_Boss_SphinxAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {{"DoSphinxFenceHalfProjectileAction", SphinxFenceHalfProjectileAction},
               {"DoSphinxSandAreaEffectAction", SphinxSandAreaEffectAction},
               {"DoSphinxReflectionProjectileAction", SphinxReflectionProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
