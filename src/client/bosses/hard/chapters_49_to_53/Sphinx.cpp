// The hard sphinx: two sweeps of strips down six of eight lanes, one lane of each half left safe and the others
// marked by arrows first; eighty rocks over the whole arena; five stones thrown from a fist that leave sand behind
// them and burst into three bouncing pebbles; and his sweep of the hero's half, faster. He never walks.
#include <set>

#include "client/bosses/egypt/SphinxSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Volley v falls at the first wind-up, v attacks and max(0, v − 1) later wind-ups, plus the stretched hit: the
// second volley counts none of the wind-ups between. Its arrows show a second before.
void EraHard_Boss_SphinxTopDownVerticalProjectilesAction(BossSkill& skill) {
    static constexpr int LineAmount = 8, FireCount = 2;
    static constexpr float BeginAnimationDuration = 0.75f, BetweenAttackDuration = 0.5f, AttackAnimationDuration = 2,
                           IndicatorDuration = 1;
    skill.Stretch("PrepareSingleExecutionBegin", BeginAnimationDuration);
    const Span attack = skill.Stretch("SingleExecutionAction", AttackAnimationDuration);
    for (int v = 1; v < FireCount; ++v) {
        skill.Stretch("PrepareSingleExecutionBegin", BetweenAttackDuration);
        skill.Stretch("SingleExecutionAction", AttackAnimationDuration);
    }
    const float end = skill.Play("SingleExecutionEnd").End;
    skill.SetLength(end - BetweenAttackDuration * (FireCount - 1) - skill.Start());
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float laneWidth = arena.Width / LineAmount;
    const float scaledHit = attack.Hit() - attack.Start;
    for (int v = 0; v < FireCount; ++v) {
        const std::set<int> safe{now.Dice().Range(0, LineAmount / 2), now.Dice().Range(LineAmount / 2, LineAmount)};
        std::vector<float> lanes;
        for (int lane = 0; lane < LineAmount; ++lane)
            if (!safe.contains(lane))
                lanes.push_back(arena.X + laneWidth / 2 + laneWidth * static_cast<float>(lane));
        const float fireAt = skill.Start() + BeginAnimationDuration +
                             BetweenAttackDuration * static_cast<float>(std::max(0, v - 1)) +
                             AttackAnimationDuration * static_cast<float>(v) + scaledHit;
        skill.After(fireAt - IndicatorDuration, [lanes, arena, laneWidth](Cast& cast) {
            for (const float x : lanes)
                cast.GetStage().Extension<AreaIndicatorManager>().CreateDirectionalIndicator(
                    {x, arena.YMax()}, {0, -1}, arena.Height, laneWidth, IndicatorDuration);
        });
        skill.After(fireAt, [lanes, top = arena.YMax(), laneWidth](Cast& cast) {
            for (const float x : lanes)
                CreateEgyptSphinxVerticalAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                      .StartPosition = {x, top},
                                                                      .LifeTime = 15,
                                                                      .MoveSpeed = 15,
                                                                      .Radius = laneWidth / 2,
                                                                      .Damage = cast.SpecialAttack() * 1.5f});
        });
    }
}

// Every rock is there from the start and strikes at the attack's hit, blinking until it falls for at most a second.
void EraHard_Boss_SphinxRandomDropStoneAction(BossSkill& skill) {
    static constexpr int AreaEffectCreateAmount = 80;
    static constexpr float ReadyAnimationDuration = 2, AreaEffectRadius = 2, DropTime = 1;
    skill.Stretch("PrepareSingleExecutionBegin", ReadyAnimationDuration);
    const float impact = skill.Play("SingleExecutionAction").Hit() - skill.Start();
    skill.Play("SingleExecutionEnd");
    const float dropTime = std::min(impact, DropTime);
    const Cast now = skill.Present();
    for (const Vec2 point :
         CombatSystem::GetRandomInsideRectPositions(now.Arena(), AreaEffectRadius, AreaEffectCreateAmount, now.Dice()))
        CreateFallingRockAreaEffect(now.GetStage(), {.Owner = &now.Owner(),
                                                     .Position = point,
                                                     .IndicatorTime = std::max(impact - dropTime, 0.0f),
                                                     .DropTime = dropTime,
                                                     .Damage = now.SpecialAttack(),
                                                     .Radius = AreaEffectRadius});
}

// Three pebbles from where a stone ends, the first on along its way, even once the sphinx is gone.
void BurstIntoPebbles(Stage& stage, const RememberedBoss& sphinx, Vec2 at, Vec2 way) {
    static constexpr Reflecting Pebble{
        .Radius = 0.4f, .Speed = 10, .LifeTime = 8, .RotateSpeed = 720, .Body = "Stages/Projectiles/Stone_Radius0_4"};
    for (const Vec2 direction : Ring({.Count = 3, .From = way}))
        Fire(stage, sphinx, Pebble, at, direction, sphinx.RangeAttack() * 0.5f, MonsterBodies::ArenaOf(stage));
}

// A stone bursts once: on the hero it hits, on a fence, or where its 60 units run out; other boxes it passes by.
void ThrowFollowUpStone(const Cast& cast, Vec2 from, Vec2 way) {
    static constexpr float ProjectileSpeed = 12, ProjectileAliveDistance = 60;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/VikingLeaderStoneProjectile",
                                    .Radius = 1,
                                    .Speed = ProjectileSpeed,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = ProjectileAliveDistance,
                                    .RemovableBySpinBlade = false};
    const auto burst = [sphinx = RememberedBoss(cast)](Stage& stage, ProjectileObject& stone) {
        BurstIntoPebbles(stage, sphinx, stone.Position(), stone.Direction());
    };
    ProjectileSetup setup = SetupOf(cast, Stone, way, cast.RangeAttack());
    setup.OnHitCharacter = [burst](Stage& stage, Character& hit, Vec2 at, ProjectileObject& stone) {
        stone.TryHitCharacter(stage, hit, at, stone);
        burst(stage, stone);
        return true;
    };
    setup.OnHitStageObject = [burst](Stage& stage, Engine::Collider& collider, ProjectileObject& stone) {
        const auto* item = collider.GetNode().FindComponent<IStageBreakableItem>();
        if (!item || !item->IsFence())
            return false;
        burst(stage, stone);
        return true;
    };
    setup.OnFinished = [burst](Stage& stage, ProjectileObject& stone, bool isHit) {
        if (!isHit)
            burst(stage, stone);
    };
    ProjectileObject& stone =
        CreateProjectile(cast.GetStage(), {.BodyResourcePath = Stone.Body, .SpawnPosition = from, .Setup = setup});
    RideEveryRemembering(cast, stone,
                         {.First = cast.Now, .Duration = ProjectileAliveDistance / ProjectileSpeed, .Period = 0.4f},
                         [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                             CreateSandAreaEffectObject(stage, {.Owner = boss.Alive(),
                                                                .Alliance = boss.Alliance(),
                                                                .MadeBy = boss.Kind(),
                                                                .Damage = boss.SpecialAttack(),
                                                                .AttackPeriod = 0.25f,
                                                                .LifeTime = 8,
                                                                .ObjectRadius = 1.5f,
                                                                .Position = at});
                         });
}

// The fist on the hero's side throws, a hero strictly to his right getting the right one; the skill always lasts as
// long as the left hand's clips.
void EraHard_Boss_SphinxSectorFollwUpProjectileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 100};
    const Cast now = skill.Present();
    const bool right = now.Feet().X < now.TargetPos().X;
    const char* hand = right ? "_r" : "_l";
    const std::string bone = right ? "fist_l5" : "fist_l";
    skill.SetLength(skill.Measure("PeriodicExecutionBegin_l") + skill.Measure("PeriodicExecutionRepeat_l") +
                    skill.Measure("PeriodicExecutionEnd_l"));
    skill.Play(std::string("PeriodicExecutionBegin") + hand);
    const float hit = skill.Play(std::string("PeriodicExecutionRepeat") + hand).Hit();
    skill.Play(std::string("PeriodicExecutionEnd") + hand);
    skill.After(hit, [bone](Cast& cast) {
        const Vec2 fist = cast.Bone(bone);
        for (const Vec2 way : EdgeFan((cast.TargetCenter() - fist).Normalized(), Fan))
            ThrowFollowUpStone(cast, fist, way);
    });
}

void SphinxFenceHalfProjectileAction(BossSkill& skill) {
    SphinxFenceHalfProjectileAction(skill, 10.5f);
}

}  // namespace

extern const BossRow HardSphinxBoss{
    .Name = "EraHard_Boss_Sphinx",
    .AIType = MonsterAIType::EraHard_Boss_SphinxAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"SphinxFenceHalfProjectileAction", SphinxFenceHalfProjectileAction},
               {"EraHard_Boss_SphinxSectorFollwUpProjectileAction", EraHard_Boss_SphinxSectorFollwUpProjectileAction},
               {"EraHard_Boss_SphinxRandomDropStoneAction", EraHard_Boss_SphinxRandomDropStoneAction},
               {"EraHard_Boss_SphinxTopDownVerticalProjectilesAction",
                EraHard_Boss_SphinxTopDownVerticalProjectilesAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
