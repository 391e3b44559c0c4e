// Raizen of the mixed-era chapters, second series: a great bouncing shuriken that rings out small ones every second, a
// ring of shurikens that call lightning down along their way, a fan of boomerangs that chase the hero and come back to
// him, and three rounds of four ninjas who each throw three homing shurikens.
#include <limits>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Thrown at the hero's feet; it bounces about for 12 s and rings out six small shurikens every second from 1 s on.
void EraMix_Boss_RaizenReflectionFireSplitObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageCoefficient = 1, ReflectionObjectLifeTime = 12, FireInterval = 1,
                           ProjectileDamageCoefficient = 0.2f;
    static constexpr int CircleFireAmount = 6;
    static constexpr Straight Small{.Body = "Stages/Projectiles/SengokuProjectileRadius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = true};
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& great = Fire(cast,
                           BouncingMultiHit{.Body = "Stages/Projectiles/ShurikenBig1_5",
                                            .Radius = 1.5f,
                                            .Speed = 6,
                                            .RotateSpeed = 720,
                                            .LifeTime = ReflectionObjectLifeTime,
                                            .HitChances = 999},
                           from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionObjectDamageCoefficient);
        RideEveryRemembering(cast, great,
                             {.First = cast.Now + FireInterval,
                              .Duration = ReflectionObjectLifeTime - FireInterval,
                              .Period = FireInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                     Fire(stage, boss, Small, at, direction,
                                          boss.RangeAttack() * ProjectileDamageCoefficient);
                             });
    });
}

// Eight shurikens from his centre, each calling a strike where it is every 0.1 s for as long as it flies.
void EraMix_Boss_RaizenCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float ProjectileDamageCoefficient = 1, CreateAreaEffectInterval = 0.1f,
                           AreaEffectDamageCoefficient = 0.5f, AreaEffectAttackRadius = 2, IndicatorTime = 0;
    static constexpr Straight Shuriken{.Body = "Stages/Projectiles/ShurikenBlueRotate1_3",
                                       .Radius = 1.3f,
                                       .Speed = 12,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 20,
                                       .RemovableBySpinBlade = false};
    skill.Play("attack04_ready");
    const Span finish = skill.Play("attack04_finish");
    skill.After(finish.Hit(), [](Cast& cast) {
        FireTrailRing(
            cast,
            {.Count = CircleFireAmount,
             .Shot = Shuriken,
             .ShotDamageRatio = ProjectileDamageCoefficient,
             .Period = CreateAreaEffectInterval},
            LightningBehind({.Radius = AreaEffectAttackRadius, .Warning = IndicatorTime}, AreaEffectDamageCoefficient));
    });
}

// Six boomerangs 24 degrees apart from -60 about the hero's centre; each turns on the hero off the arena's edges and
// flies home to Raizen after its fifth.
void EraMix_Boss_RaizenReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr int SectorFireAmount = 6;
    static constexpr float FiringAngle = 24, BeginAngle = -60, ReflectionHomingBoomerangDamageCoefficient = 1;
    static constexpr HomingBoomerang Boomerang{.Radius = 0.65f,
                                               .Speed = 10,
                                               .RotateSpeed = 720,
                                               .ReflectionCount = 5,
                                               .AttackPeriod = 0.5f,
                                               .Body = "Stages/Projectiles/ShurikenBlue0_65"};
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction :
             Arc((cast.TargetCenter() - from).Normalized(), SectorFireAmount, BeginAngle, FiringAngle))
            Throw(cast, Boomerang, from, direction, cast.SpecialAttack() * ReflectionHomingBoomerangDamageCoefficient);
    });
}

// Four ninjas 4 from his feet, 30 degrees apart about the hero, each throwing three shurikens at his centre, each
// within 75 degrees of him, at its own clip's hit; three rounds, each begun once the last one's throw clip is over.
// The ninjas are only pictures: their throws come after the skill and after Raizen has fallen, with the attack he last
// had, but never after the stage has ended.
void EraMix_Boss_RaizenNinjaAttackAction(BossSkill& skill) {
    static constexpr int MaxSpawnCount = 3, ShurikenAmount = 3;
    static constexpr float NinjaAttackDamageCoefficient = 0.3f, ShurikenFiringRange = 150, NinjaDistance = 4;
    static constexpr float NinjaAngles[] = {-45, -15, 15, 45};
    static constexpr Homing Shuriken{.Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken0_5",
                                     .Radius = 0.5f,
                                     .Speed = 15,
                                     .HomingPower = 1,
                                     .LifeTime = 3,
                                     .HitChances = 99999,
                                     .FacesItsWay = false};
    enum class State { NotStarted, BeforeSpawn, AfterSpawn, Finished };
    struct Machine {
        State Current = State::NotStarted;
        std::vector<Vec2> Spots;
        float SpawnAt = 0;
        float EndAt = 0;
        int SpawnCount = MaxSpawnCount;
    };
    const float ready = skill.Measure("attack01_02_ready"), spawn = skill.Measure("attack02"),
                spawnTime = skill.MeasureHit("attack02");
    skill.SetLength((ready + spawn) * MaxSpawnCount);
    skill.Owner().StopMovement();
    auto machine = std::make_shared<Machine>();
    skill.During({.Start = skill.Start(), .End = std::numeric_limits<float>::max()}, [&skill, machine, ready, spawn,
                                                                                      spawnTime](Cast& cast) {
        Machine& m = *machine;
        switch (m.Current) {
            case State::NotStarted: {
                cast.Owner().StopMovement();
                m.SpawnAt = cast.Now + ready + spawnTime;
                m.EndAt = cast.Now + ready + spawn;
                const Vec2 aim = cast.AimFromFeet();
                m.Spots.clear();
                for (const float angle : NinjaAngles)
                    m.Spots.push_back(cast.Feet() + aim.Rotated(angle) * NinjaDistance);
                skill.Show("attack01_02_ready");
                skill.ShowNext("attack02");
                skill.Face(cast.TargetPos() - cast.Feet());
                m.Current = State::BeforeSpawn;
                break;
            }
            case State::BeforeSpawn:
                if (!(cast.Now > m.SpawnAt))
                    break;
                for (const Vec2 spot : m.Spots) {
                    Stage& stage = cast.GetStage();
                    auto toss = WhileAlive(stage, [&stage, boss = RememberedBoss(cast), spot] {
                        const Character* target = boss.LastTarget();
                        const Vec2 aim = ((target ? target->CenterPos() : boss.TargetPos()) - spot).Normalized();
                        for (int i = 0; i < ShurikenAmount; ++i)
                            Fire(stage, boss, Shuriken, spot, Jitter(aim, ShurikenFiringRange / 2, stage.GetRandom()),
                                 boss.SpecialAttack() * NinjaAttackDamageCoefficient);
                    });
                    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                        "Stages/AreaEffects/SengokuNinjaAttack/SengokuNinjaAttack",
                        {.Position = spot, .FlipX = spot.X > cast.Feet().X, .OnHit = std::move(toss)});
                }
                --m.SpawnCount;
                m.Current = State::AfterSpawn;
                break;
            case State::AfterSpawn:
                if (cast.Now > m.EndAt)
                    m.Current = m.SpawnCount > 0 ? State::NotStarted : State::Finished;
                break;
            case State::Finished: break;
        }
    });
}

// Six small stones circle him from a quarter second in, on an orbit that widens to 4, until he falls; each stuns
// whoever it touches and shoves them straight away from him at 5 a second.
void EraMix_Boss_RaizenSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f, SpinBladeAttackRadius = 0.4f, SpinBladePushPower = 5,
                           SpinBladeMaxRadius = 4;
    static constexpr const char* SpinBladeBodyPath = "Stages/Projectiles/StoneSmall_Radius0_4";
    skill.LoopStretched("idle", WaitDuration, 1);
    skill.After(skill.Start() + 0.5f * WaitDuration, [](Cast& cast) {
        SpinBladeRing stones = SixCirclingBlades(SpinBladeBodyPath, SpinBladeMaxRadius);
        stones.AttackRadius = SpinBladeAttackRadius;
        stones.PushPower = SpinBladePushPower;
        CircleSpinBlades(cast, stones);
    });
}

}  // namespace

// The circling stones are no strategy's, but stay a skill that can be started by name.
extern const SkillDefinition EraMixRaizen2SpinBlade{"EraMix_Boss_RaizenSpinBladeAction",
                                                    EraMix_Boss_RaizenSpinBladeAction};

extern const BossRow EraMixRaizen2Boss{
    .Name = "EraMix_Boss_Raizen",
    .AIType = MonsterAIType::EraMix_Boss_RaizenAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 1.5f,
    .CoolTime = 1.5f,
    .Skills = {
        {"EraMix_Boss_RaizenReflectionFireSplitObjectAction", EraMix_Boss_RaizenReflectionFireSplitObjectAction},
        {"EraMix_Boss_RaizenCircleWaveFollowUpProjectileAction", EraMix_Boss_RaizenCircleWaveFollowUpProjectileAction},
        {"EraMix_Boss_RaizenReflectionHomingBoomerangAction", EraMix_Boss_RaizenReflectionHomingBoomerangAction},
        {"EraMix_Boss_RaizenNinjaAttackAction", EraMix_Boss_RaizenNinjaAttackAction}}};

}  // namespace Vexel
