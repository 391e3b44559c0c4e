// Aladdin of the mixed-era chapters and his hard self: a 2 s charge that throws a bouncing purple ball at the hero
// every second, the ring of six stones that leave trails of sand, four rocks on the hero one after another, and his
// old waves of sand. The hard one's balls burst into eight as they end, and he adds three waves of eight sand fields
// about the hero and a great stone that bounces about until it bursts into eight small ones.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

extern const BossRow AladdinBoss;

namespace {

// Eight directions a whole step apart from one random turn.
std::vector<Vec2> TurnedRing(Stage& stage, int count) {
    return Ring({.Count = count, .Offset = stage.GetRandom().Range(0.0f, 360.0f)});
}

// The charge of 2 s at 15 and a ball from his centre at the hero's feet as it starts, a second in and as it ends.
template <typename Ball>
void DashAndThrow(BossSkill& skill, Ball ball) {
    static constexpr float DashDuration = 2, DashSpeed = 15, FireInterval = 1;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireInterval,
                .ShotsToTheEnd = true,
                .Shot = [ball](Cast& cast, Vec2) { ball(cast, cast.Center(), cast.AimFromCenter()); }});
}

// Each ball lasts 14 s, turning towards the hero off every edge.
void EraMix_Boss_AladdinDashReflectionObjectAction(BossSkill& skill) {
    DashAndThrow(skill, [](Cast& cast, Vec2 from, Vec2 direction) {
        static constexpr float ReflectionHomingAreaEffectDamageRatio = 0.5f;
        Fire(cast,
             ReflectingHoming{.Body = "Stages/Projectiles/PurpleBallRadius1_5",
                              .Radius = 1.5f,
                              .Speed = 10,
                              .RotateSpeed = 720,
                              .LifeTime = 14,
                              .AttackPeriod = 0.25f},
             from, direction, cast.SpecialAttack() * ReflectionHomingAreaEffectDamageRatio);
    });
}

// The hard balls last 5 s, hit without ending, and burst into eight as their time is up, even once Aladdin has
// fallen.
void EraMix_Boss_AladdinHardDashReflectionObjectAction(BossSkill& skill) {
    DashAndThrow(skill, [](Cast& cast, Vec2 from, Vec2 direction) {
        static constexpr float REFLECTION_HOMING_AREA_EFFECT_DAMAGE_COEFFICIENT = 1,
                               SPLITTED_PROJECTILE_DAMAGE_COEFFICIENT = 0.3f, SPLITTED_PROJECTILE_SPEED = 10,
                               SPLITTED_PROJECTILE_ALIVE_DURATION = 5;
        static constexpr int SPLITTED_PROJECTILE_AMOUNT = 8;
        static constexpr Straight Splinter{
            .Body = "Stages/AreaEffects/Freya_Homing",
            .Radius = 0.5f,
            .Speed = SPLITTED_PROJECTILE_SPEED,
            .Acceleration = 0,
            .KnockBack = 0,
            .AliveDistance = SPLITTED_PROJECTILE_ALIVE_DURATION * SPLITTED_PROJECTILE_SPEED,
            .RemovableBySpinBlade = true};
        CreateReactiveReflectionHomingAreaEffectObject(
            cast.GetStage(),
            {.Body = {.Owner = &cast.Owner(),
                      .Target = cast.LastTarget(),
                      .ObjectRadius = 1.5f,
                      .StartPosition = from,
                      .MovingDirection = direction,
                      .MovingSpeed = 10,
                      .RotatingSpeed = 720,
                      .Damage = cast.SpecialAttack() * REFLECTION_HOMING_AREA_EFFECT_DAMAGE_COEFFICIENT,
                      .LifeTime = 5,
                      .MoveRect = cast.Arena(),
                      .BodyImagePath = "Stages/Projectiles/PurpleBallRadius1_0"},
             .AttackPeriod = 0.25f,
             .OnFinished = [boss = RememberedBoss(cast)](Stage& stage, ReactiveReflectionHomingAreaEffectObject& ball) {
                 for (const Vec2 way : TurnedRing(stage, SPLITTED_PROJECTILE_AMOUNT))
                     Fire(stage, boss, Splinter, ball.Position(), way,
                          boss.SpecialAttack() * SPLITTED_PROJECTILE_DAMAGE_COEFFICIENT);
             }});
    });
}

// Three waves half a second apart from the attack's hit, each of eight fields strewn within 12 of the hero.
void EraMix_Boss_AladdinHardMultiSandAreaEffectAction(BossSkill& skill) {
    static constexpr SandBurst Sand{.SandAreaEffectAmount = 8,
                                    .SandCreateRadius = 12,
                                    .SandIndicatorDuration = 1,
                                    .SandAttackPeriod = 0.25f,
                                    .SandLifeTime = 4,
                                    .SandObjectRadius = 2};
    ThrowSandWaves(skill, Sand, {.Count = 3, .Period = 0.5f});
}

// The great stone leaves at the attack's hit for the hero's centre and bursts once: on its first hit, or as its
// 10 s run out, whether or not Aladdin still stands.
void EraMix_Boss_AladdinHardReflectionSplitReflectionObjectAction(BossSkill& skill) {
    static constexpr float SPLIT_OBJECT_DAMAGE_COEFFICIENT = 1, SPLITTED_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr int SPLITTED_OBJECT_AMOUNT = 8;
    static constexpr Reflecting Small{.Radius = 1,
                                      .Speed = 10,
                                      .LifeTime = 10,
                                      .KnockBack = 0,
                                      .RotateSpeed = 720,
                                      .Body = "Stages/Projectiles/StoneSmall_Radius1_0"};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const auto burst = [boss = RememberedBoss(cast)](Stage& stage, ReactiveReflectionAreaEffectObject& stone) {
            const Rect arena = MonsterBodies::ArenaOf(stage);
            for (const Vec2 way : TurnedRing(stage, SPLITTED_OBJECT_AMOUNT))
                Fire(stage, boss, Small, stone.Position(), way,
                     boss.SpecialAttack() * SPLITTED_OBJECT_DAMAGE_COEFFICIENT, arena);
        };
        const Vec2 from = cast.Center();
        CreateReactiveReflectionAreaEffectObject(
            cast.GetStage(),
            {.Body = {.Owner = &cast.Owner(),
                      .ObjectRadius = 2,
                      .StartPosition = from,
                      .MovingDirection = (cast.TargetCenter() - from).Normalized(),
                      .MovingSpeed = 6,
                      .RotatingSpeed = 480,
                      .Damage = cast.SpecialAttack() * SPLIT_OBJECT_DAMAGE_COEFFICIENT,
                      .LifeTime = 10,
                      .MoveRect = cast.Arena(),
                      .BodyImagePath = "Stages/Projectiles/Stone_Radius1"},
             .OnHitCharacter = [burst](Stage& stage, Character&,
                                       ReactiveReflectionAreaEffectObject& stone) { burst(stage, stone); },
             .OnFinished = burst});
    });
}

// Six stones from his centre at the middle of the close; each lays a field of sand where it is every 0.1 s for as long
// as it flies.
void EraMix_Boss_AladdinCircleFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, AreaEffectCreateInterval = 0.1f;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius1",
                                    .Radius = 1,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    static constexpr SandPatch Sand{.Warning = 0, .AttackPeriod = 0.25f, .LifeTime = 8, .Radius = 2};
    static constexpr float SandDamageRatio = 0.5f;
    skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    const Span attack = skill.Play("SummonExecutionEnd");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        FireTrailRing(cast,
                      {.Count = CircleFireAmount,
                       .Shot = Stone,
                       .ShotDamageRatio = PROJECTILE_DAMAGE_COEFFICIENT,
                       .Period = AreaEffectCreateInterval},
                      SandBehind(Sand, SandDamageRatio));
    });
}

// Four rocks half a second apart, each on the hero's feet as it is called, warned for 0.25 s and falling for 0.5 s.
void EraMix_Boss_AladdinDropStoneAction(BossSkill& skill) {
    static constexpr int AreaEffectCreateCount = 4;
    static constexpr float AreaEffectCreateInterval = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           IndicatorDuration = 0.25f, DropTime = 0.5f;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AreaEffectCreateInterval * AreaEffectCreateCount);
    skill.Play("SummonExecutionEnd");
    skill.Times(
        {.First = ready.End, .Count = AreaEffectCreateCount, .Period = AreaEffectCreateInterval, .Strict = true},
        [](Cast& cast, int) {
            CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Position = cast.TargetPos(),
                                                          .Delay = 0,
                                                          .IndicatorTime = IndicatorDuration,
                                                          .DropTime = DropTime,
                                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                          .Radius = AreaEffectRadius});
        });
}

void AladdinMultiSandAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, AladdinBoss, "AladdinMultiSandAreaEffectAction");
}

// Two passes of the repeated attack: at the first hit eight bullets leave from 5 out of his centre, at the second eight
// homing bodies from between them.
void EraMix_Boss_AladdinMixCircleProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float CreateDistance = 5, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f, HomingProjectileDamageRatio = 0.5f;
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/PurpleBulletRadius0_3",
                                     .Radius = 0.3f,
                                     .Speed = 10,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    static constexpr Homing Shot{.Body = "Stages/AreaEffects/Ruvovuru_Homing",
                                 .Radius = 0.6f,
                                 .Speed = 15,
                                 .HomingPower = 2,
                                 .LifeTime = 8,
                                 .HitChances = 1};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", 2);
    skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(0), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : Ring({.Count = CircleFireAmount}))
            Fire(cast, Bullet, centre + way * CreateDistance, way, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
    skill.After(attack.Hit(1), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : Ring({.Count = CircleFireAmount, .Offset = 360.0f / CircleFireAmount * 0.5f}))
            Fire(cast, Shot, centre + way * CreateDistance, way, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

}  // namespace

// The two rings are no strategy's, but stay a skill that can be started by name.
extern const SkillDefinition EraMixAladdinMixCircleProjectile{"EraMix_Boss_AladdinMixCircleProjectileAction",
                                                              EraMix_Boss_AladdinMixCircleProjectileAction};

extern const BossRow EraMixAladdinBoss{
    .Name = "EraMix_Boss_Aladdin",
    .AIType = MonsterAIType::EraMix_Boss_AladdinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMix_Boss_AladdinDashReflectionObjectAction", EraMix_Boss_AladdinDashReflectionObjectAction},
        {"AladdinMultiSandAreaEffectAction", AladdinMultiSandAreaEffectAction},
        {"EraMix_Boss_AladdinDropStoneAction", EraMix_Boss_AladdinDropStoneAction},
        {"EraMix_Boss_AladdinCircleFollowUpProjectileAction", EraMix_Boss_AladdinCircleFollowUpProjectileAction}}};

extern const BossRow EraMixAladdinHardBoss{
    .Name = "EraMix_Boss_AladdinHard",
    .AIType = MonsterAIType::EraMix_Boss_AladdinHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_AladdinHardDashReflectionObjectAction", EraMix_Boss_AladdinHardDashReflectionObjectAction},
        {"EraMix_Boss_AladdinHardReflectionSplitReflectionObjectAction",
         EraMix_Boss_AladdinHardReflectionSplitReflectionObjectAction},
        {"EraMix_Boss_AladdinHardMultiSandAreaEffectAction", EraMix_Boss_AladdinHardMultiSandAreaEffectAction},
        {"EraMix_Boss_AladdinCircleFollowUpProjectileAction", EraMix_Boss_AladdinCircleFollowUpProjectileAction}}};

// The hard Aladdin of the dungeon's vault: the mixed-era Aladdin's skills with a shorter rest.
extern const BossRow DungeonAladdinHardBoss{.Name = "Dungeon_Boss_AladdinHard",
                                            .AIType = MonsterAIType::Dungeon_Boss_AladdinHardAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1,
                                            .Skills = EraMixAladdinBoss.Skills};

}  // namespace Vexel
