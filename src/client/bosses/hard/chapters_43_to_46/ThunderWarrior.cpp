// The hard thunder warrior: three charges that drop pairs of strikes to both sides, a bouncing hammer that sheds a
// ring of bolts every second, his hammer thrown out and back that spreads eight spokes of strikes near its far point,
// and columns of strikes running down nine of twelve lanes.
#include <set>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

void Strike(const Cast& cast, const ZeusLightningParameters& lightning) {
    ZeusLightningParameters owned = lightning;
    owned.Owner = &cast.Owner();
    CreateZeusLightningAreaEffectObject(cast.GetStage(), owned);
}

// Pairs every 0.2 s of each charge, its end included, 2.5 units to either side of his feet.
void EraHard_Boss_ThunderWarriorDashAndFireDualLightningAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr float LightningDistanceFromOwner = 2.5f;
    for (int dash = 0; dash < DashCount; ++dash)
        skill.Dash({.Speed = 22,
                    .Duration = 1,
                    .Warning = DashWarning::None,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = 0.2f,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        for (const Vec2 side : Sides(direction))
                            Strike(cast, {.AttackPosition = cast.Feet() + side * LightningDistanceFromOwner,
                                          .AttackRadius = 3,
                                          .Damage = cast.SpecialAttack(),
                                          .IndicatorTime = 0.8f});
                    }});
}

// Thrown from his centre at the hero's feet; a ring of ten bolts at once and every second while it lives.
void EraHard_Boss_ThunderWarriorFollowUpAttackObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectLifeTime = 14;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningYellowRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100};
    const float hit = skill.Play("attack01").Hit();
    skill.Play("attack01_end");
    skill.After(hit, [](Cast& cast) {
        auto& hammer =
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/AreaEffects/VikingThunderWarrior/VikingThunderHammerRadius1_5",
                                  .Radius = 1.5f,
                                  .Speed = 8,
                                  .RotateSpeed = 720,
                                  .LifeTime = ReflectionObjectLifeTime,
                                  .HitChances = 999},
                 cast.Center(), cast.AimFromCenter(), cast.SpecialAttack());
        RideEveryRemembering(cast, hammer, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = 1},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 for (const Vec2 direction : Ring({.Count = 10}))
                                     Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * 0.2f);
                             });
    });
}

// Eight spokes of twelve strikes, 1 to 17.5 units out, each a quarter second later than the one inside it.
void LightningSpokes(const Cast& cast, Vec2 centre) {
    static constexpr int CreateCount = 12;
    static constexpr float Radius = 1.5f, Delay = 0.25f;
    for (const Vec2 direction : Ring({.Count = 8}))
        for (int j = 0; j < CreateCount; ++j)
            Strike(cast, {.AttackPosition = centre + direction * (Radius * static_cast<float>(j) + 1),
                          .AttackRadius = Radius,
                          .Damage = cast.SpecialAttack(),
                          .Delay = Delay * static_cast<float>(j)});
}

// The hammer hurts by his special attack power as he throws it. Halfway through its flight, all but at its far
// point, the spokes spread from where it is.
void EraHard_Boss_ThunderWarriorLightningHammerAction(BossSkill& skill) {
    const ThrownHammer thrown = ThrowLightningHammer(skill, {.AfterTheHit = true, .PowerAtTheThrow = true});
    skill.After(thrown.ThrownAt + thrown.Flight / 2, [hammer = thrown.Hammer](Cast& cast) {
        if (const Engine::Node* flying = hammer->Get())
            LightningSpokes(cast, flying->Position());
    });
}

// Three distinct safe lanes of twelve, drawn until there are three; neighbours may both be safe.
void EraHard_Boss_ThunderWarriorLightningObjectAction(BossSkill& skill) {
    static constexpr int VerticalIndicatorAmount = 9, SafeAreaAmount = 3,
                         Lanes = VerticalIndicatorAmount + SafeAreaAmount;
    static constexpr float VerticalIndicatorWidth = 2.6f, VerticalIndicatorDuration = 1, Spacing = 2;
    const float ready = skill.Play("skill04_ready").End;
    skill.Loop("skill04_idle", VerticalIndicatorDuration);
    skill.Play("skill04_end");
    skill.After(ready, [](Cast& cast) {
        const Rect arena = cast.Arena();
        std::set<int> safe;
        while (static_cast<int>(safe.size()) < SafeAreaAmount)
            safe.insert(cast.Dice().Range(0, Lanes));
        const float laneWidth = arena.Width / Lanes;
        const int rows = static_cast<int>(arena.Height / Spacing);
        for (int lane = 0; lane < Lanes; ++lane) {
            if (safe.contains(lane))
                continue;
            const float x = arena.X + laneWidth / 2 + laneWidth * static_cast<float>(lane);
            CreateDirectionalSquareRangeIndicator(
                cast.GetStage(), {x, arena.YMax()}, {0, -1},
                {.Thickness = VerticalIndicatorWidth, .Distance = arena.Height, .Duration = VerticalIndicatorDuration});
            for (int j = 0; j < rows; ++j)
                Strike(cast, {.AttackPosition = {x, arena.YMax() - Spacing * (static_cast<float>(j) + 0.5f)},
                              .AttackRadius = 1.3f,
                              .Damage = cast.SpecialAttack(),
                              .Delay = VerticalIndicatorDuration + 0.05f * static_cast<float>(j),
                              .StunDuration = 1});
        }
    });
}

}  // namespace

extern const BossRow HardThunderWarriorBoss{
    .Name = "EraHard_Boss_ThunderWarrior",
    .AIType = MonsterAIType::EraHard_Boss_ThunderWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_ThunderWarriorLightningHammerAction", EraHard_Boss_ThunderWarriorLightningHammerAction},
               {"EraHard_Boss_ThunderWarriorFollowUpAttackObjectAction",
                EraHard_Boss_ThunderWarriorFollowUpAttackObjectAction},
               {"EraHard_Boss_ThunderWarriorDashAndFireDualLightningAction",
                EraHard_Boss_ThunderWarriorDashAndFireDualLightningAction},
               {"EraHard_Boss_ThunderWarriorLightningObjectAction", EraHard_Boss_ThunderWarriorLightningObjectAction}}};

}  // namespace Vexel
