// The Kraken of the hard era stands at the right of the arena and attacks to its left: ink balls over the field,
// volleys of ink that blur the sight, tentacles that slam one after another and burst into homing thorns, and a
// water laser swept through a fan. Its body and tentacles hurt whatever touches them, and in a fight the tentacles
// block the way. At 60 % of its hit points it turns enraged: more and bigger ink, more thorns.

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/sea/SeaSkills.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "attack02-03-04_ready";
constexpr const char* EffectPath =
    "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/Viking_BossKraken_effct";
constexpr float VisionRadius = 6, VisionRestrictionDuration = 5;

struct InkBalls {
    int Count = 0;
    float Radius = 0;
    float Delay = 0;
};

// The balls fall one by one after the throw over a band of 0.8 of the arena's width that starts a fifth of the band
// left of its edge; each blinks for the last 0.6 of the throw before it is dropped. Those that short closing clips
// leave until after the skill's end never fall.
void ThrowInkBalls(BossSkill& skill, const InkBalls& balls) {
    static constexpr float DamageCoefficient = 1, DropTime = 1, IndicatorDurationRatio = 0.6f;
    const Span ready = skill.Play(ReadyClip);
    const Span firing = skill.Loop("attack03", skill.Measure("attack03"));
    skill.Play("attack03_idle");
    skill.Play("attack03_end");

    Engine::Node& effect = skill.HoldOnBoss(EffectPath);
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetEmptyAnimation(0, 0);
    rig.AddAnimation(0, "attack03_eff", true, ready.Length());
    rig.AddEmptyAnimation(0, 0, firing.Length());

    const Rect arena = skill.Present().Arena();
    const float band = 0.8f * arena.Width;
    const Rect field{arena.XMin() - 0.2f * band, arena.YMin(), band, arena.Height};
    const std::vector<Vec2> drops =
        ScatteredOnGrid(field, balls.Count, balls.Radius, 1.5f * balls.Radius, skill.GetStage().GetRandom());
    const float warning = firing.Length() * IndicatorDurationRatio;
    skill.Times({.First = firing.Start + firing.Length() * (1 - IndicatorDurationRatio),
                 .Count = balls.Count,
                 .Period = balls.Delay,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [drops, warning, balls](Cast& cast, int i) {
                    if (static_cast<std::size_t>(i) < drops.size())
                        cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(
                            drops[static_cast<std::size_t>(i)], balls.Radius, warning);
                });
    skill.Times(
        {.First = firing.End, .Count = balls.Count, .Period = balls.Delay, .Strict = true, .IfLate = LateStep::Dropped},
        [drops, balls](Cast& cast, int i) {
            if (static_cast<std::size_t>(i) >= drops.size())
                return;
            CreateKrakenInkBallAreaEffectObject(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .Position = drops[static_cast<std::size_t>(i)],
                                                 .DropTime = DropTime,
                                                 .Damage = cast.SpecialAttack() * DamageCoefficient,
                                                 .Radius = balls.Radius,
                                                 .VisionRadius = VisionRadius,
                                                 .VisionRestrictionDuration = VisionRestrictionDuration});
        });
}

void EraHard_Boss_KrakenInkBallAction(BossSkill& skill) {
    ThrowInkBalls(skill, {.Count = 8, .Radius = 2, .Delay = 0.1f});
}

void EraHard_Boss_KrakenEnragedInkBallAction(BossSkill& skill) {
    ThrowInkBalls(skill, {.Count = 7, .Radius = 3.5f, .Delay = 0.2f});
}

// A volley at each "hit" of the shooting clip, every shot at its own random angle within 60 degrees of straight
// left; whoever it hits sees little for a while, unless already so.
void ShootInkToTheLeft(BossSkill& skill, int amount, float damageCoefficient) {
    static constexpr float SectorAngle = 120;
    static constexpr Straight Ink{.Body = "Stages/Projectiles/KrakenInkShootProjectile",
                                  .Radius = 0.4f,
                                  .Speed = 35,
                                  .Acceleration = 1,
                                  .AliveDistance = 30,
                                  .RemovableBySpinBlade = false};
    skill.Play(ReadyClip);
    const Span attack = skill.Play("attack03");
    for (const Engine::RigEvent& event : attack.Clip ? attack.Clip->Events : std::vector<Engine::RigEvent>{}) {
        if (event.Name != "hit")
            continue;
        skill.After(attack.Start + event.Time, [amount, damageCoefficient](Cast& cast) {
            for (int i = 0; i < amount; ++i) {
                const float angle = cast.Dice().Range(-SectorAngle / 2, SectorAngle / 2);
                Fire(cast, Ink, cast.Bone("target"), Vec2{-1, 0}.Rotated(angle), cast.RangeAttack() * damageCoefficient,
                     BlurSight(VisionRadius, VisionRestrictionDuration));
            }
        });
    }
}

void EraHard_Boss_KrakenInkShootAction(BossSkill& skill) {
    ShootInkToTheLeft(skill, 2, 0.3f);
}

void EraHard_Boss_KrakenEnragedInkShootAction(BossSkill& skill) {
    ShootInkToTheLeft(skill, 3, 0.5f);
}

struct Slams {
    float AreaDamageCoefficient = 0;
    float ThornDamageCoefficient = 0;
    int ThornAmount = 0;
    float HomingPower = 0;
    float LifeTime = 0;
};

// The body winds up and slams on tracks of its own while the four tentacles strike on theirs, a quarter of a
// tentacle's clip apart: the first three in a random order, the fourth always last. Each slam hurts a circle where
// its tentacle lands and sends out a ring of homing thorns.
void SlamTentacles(BossSkill& skill, const Slams& slams) {
    static constexpr float AreaAttackRadius = 3;
    const Homing thorn{.Body = "Stages/Projectiles/BlackThorn_Radius0_4",
                       .Radius = 0.4f,
                       .Speed = 10,
                       .HomingPower = slams.HomingPower,
                       .LifeTime = slams.LifeTime};
    SlamTentaclesInTurn(skill, true, [slams, thorn](Cast& cast, Vec2 at) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, AreaAttackRadius), cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * slams.AreaDamageCoefficient});
        const Vec2 base = Vec2::Up.Rotated(cast.Dice().Range(0.0f, 359.9f));
        for (const Vec2 direction : Ring({.Count = slams.ThornAmount, .From = base}))
            Fire(cast, thorn, at, direction, cast.RangeAttack() * slams.ThornDamageCoefficient);
    });
}

void EraHard_Boss_KrakenTentacleShockWaveAction(BossSkill& skill) {
    SlamTentacles(skill, {.AreaDamageCoefficient = 1,
                          .ThornDamageCoefficient = 1,
                          .ThornAmount = 3,
                          .HomingPower = 1.5f,
                          .LifeTime = 10});
}

void EraHard_Boss_KrakenEnragedTentacleShockWaveAction(BossSkill& skill) {
    SlamTentacles(skill, {.AreaDamageCoefficient = 0.8f,
                          .ThornDamageCoefficient = 0.5f,
                          .ThornAmount = 4,
                          .HomingPower = 1,
                          .LifeTime = 8});
}

// The beam hurts with the special attack power the Kraken has as it comes out.
void EraHard_Boss_KrakenWaterLaserAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1;
    FireWaterLaser(skill,
                   {.Ready = ReadyClip,
                    .Hold = "attack02-03-04_idle",
                    .Attack = "attack02",
                    .Delay = 0.3f,
                    .BeamScale = 1,
                    .Distance = 15,
                    .Thickness = 0.5f,
                    .Sweep = 115,
                    .AlwaysLeft = true,
                    .VisionRadius = VisionRadius,
                    .VisionRestrictionDuration = VisionRestrictionDuration,
                    .Strict = true},
                   [](const Cast& cast) { return cast.SpecialAttack() * DamageCoefficient; });
}

const BossRow EnragedKraken{
    .Name = "EraHard_Boss_KrakenEnraged",
    .AIType = MonsterAIType::EraHard_Boss_KrakenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_KrakenEnragedTentacleShockWaveAction", EraHard_Boss_KrakenEnragedTentacleShockWaveAction},
               {"EraHard_Boss_KrakenEnragedInkShootAction", EraHard_Boss_KrakenEnragedInkShootAction},
               {"EraHard_Boss_KrakenWaterLaserAction", EraHard_Boss_KrakenWaterLaserAction},
               {"EraHard_Boss_KrakenEnragedInkBallAction", EraHard_Boss_KrakenEnragedInkBallAction}},
    .Picker = BossPicker::AnyReady,
    .Mover = BossMover::Stand};

// The frame of the warning starts nothing more.
constexpr BossEnrage Enrage{.Row = &EnragedKraken, .Threshold = 0.6f, .ActsOnWarningFrame = false};

}  // namespace

extern const BossRow HardKrakenBoss{
    .Name = "EraHard_Boss_Kraken",
    .AIType = MonsterAIType::EraHard_Boss_KrakenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_KrakenTentacleShockWaveAction", EraHard_Boss_KrakenTentacleShockWaveAction},
               {"EraHard_Boss_KrakenInkShootAction", EraHard_Boss_KrakenInkShootAction},
               {"EraHard_Boss_KrakenWaterLaserAction", EraHard_Boss_KrakenWaterLaserAction},
               {"EraHard_Boss_KrakenInkBallAction", EraHard_Boss_KrakenInkBallAction}},
    .Picker = BossPicker::AnyReady,
    .Mover = BossMover::Stand,
    .Enrage = &Enrage,
    .Hook = MakeKrakenTouch};

}  // namespace Vexel
