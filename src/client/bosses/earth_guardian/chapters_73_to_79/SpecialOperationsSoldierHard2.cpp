// The second hard special-operations soldier: an unwarned charge and three fans of bouncing dark balls, three salvos of
// fire pillars running out from him in four lines, and two dozen pillars all over the arena at once.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* READY_ANIMATION_NAME = "skill01-02_ready";
constexpr const char* ATTACK_ANIMATION_NAME = "skill01-02_attack";
constexpr const char* END_ANIMATION_NAME = "skill01-02_end";

// He turns to the hero at once and charges with no warning, aimed between the two middles on its first move; the
// landing and the wind-up of the attack are fitted to 0.4 s each. The first fan takes the way from his middle to the
// hero's, and all three leave his middle of their moment along it.
void EarthGuardian_Boss_SpecialOperationsSoldierHard2DashSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float DASH_END_ANIMATION_DURATION = 0.4f, ATTACK_READY_ANIMATION_DURATION = 0.4f;
    static constexpr float DASH_DURATION = 0.7f, DASH_SPEED = 20;
    static constexpr int FIRE_COUNT = 3;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting DarkBall{.Radius = 0.5f,
                                         .Speed = 10,
                                         .LifeTime = 10,
                                         .KnockBack = 0,
                                         .RotateSpeed = 720,
                                         .Body = "Stages/Projectiles/Dark_Radius0_5"};
    skill.Dash({.Speed = DASH_SPEED,
                .Duration = DASH_DURATION,
                .Landing = nullptr,
                .AimsBetweenCentres = true,
                .Warning = DashWarning::None});
    skill.Stretch("DashEnd", DASH_END_ANIMATION_DURATION);
    skill.Stretch(READY_ANIMATION_NAME, ATTACK_READY_ANIMATION_DURATION);
    const Span attack = skill.LoopTimes(ATTACK_ANIMATION_NAME, FIRE_COUNT);
    skill.Play(END_ANIMATION_NAME);
    auto fireDirection = std::make_shared<Vec2>();
    skill.AtEachHit(attack, [fireDirection](Cast& cast, int volley) {
        if (volley == 0)
            *fireDirection = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 direction : EdgeFan(*fireDirection, Fan))
            Fire(cast, DarkBall, cast.Center(), direction, cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT);
    });
}

// Pillars 3, 6, ... 60 units out from the point along the way, each 0.15 s after the one before, the arena's edge
// not minded.
void CreateFirePillarWaveAttack(const Cast& cast, Vec2 createPositon, Vec2 createDirection) {
    static constexpr float FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO = 1.5f,
                           FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO = 0.33f;
    static constexpr float FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION = 2;
    static constexpr int FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT = 20;
    static constexpr float INDICATOR_DURATION = 0.5f, INDICATOR_TIME_INTERVAL = 0.15f, INDICATOR_RADIUS = 1.5f;
    static constexpr float INDICATOR_INTERVAL_DISTANCE = 3;
    for (int c = 0; c < FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT; ++c)
        CreateFirePillarAreaEffectObject(
            cast.GetStage(),
            {.Owner = &cast.Owner(),
             .Position = createPositon + createDirection * INDICATOR_INTERVAL_DISTANCE * static_cast<float>(c + 1),
             .Delay = INDICATOR_TIME_INTERVAL * static_cast<float>(c),
             .IndicatorDuration = INDICATOR_DURATION,
             .Radius = INDICATOR_RADIUS,
             .Damage = cast.SpecialAttack() * FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO,
             .BurnDamage = cast.SpecialAttack() * FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO,
             .BurnDuration = FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION});
}

// Three cycles of wind-up, attack and end. At each attack's hit he aims anew and turns that way, and four lines run
// out from his middle, each at a random angle within its own quarter of the 120 degrees about the aim.
void EarthGuardian_Boss_SpecialOperationsSoldierHard2FirePillarWaveAction(BossSkill& skill) {
    static constexpr int FIRE_PILLAR_WAVE_ATTACK_AMOUNT = 4, ATTACK_REPEAT_COUNT = 3;
    static constexpr FanShape Salvo{.Count = FIRE_PILLAR_WAVE_ATTACK_AMOUNT, .Sector = 120};
    std::vector<Span> attacks;
    for (int k = 0; k < ATTACK_REPEAT_COUNT; ++k) {
        skill.Play(READY_ANIMATION_NAME);
        attacks.push_back(skill.Play(ATTACK_ANIMATION_NAME));
        skill.Play(END_ANIMATION_NAME);
    }
    for (const Span& attack : attacks)
        skill.After(attack.Hit(), [&skill](Cast& cast) {
            const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
            skill.Face(aim);
            for (const Vec2 direction : SliceFan(aim, Salvo, cast.Dice()))
                CreateFirePillarWaveAttack(cast, cast.Center(), direction);
        });
}

// The places are drawn as the skill begins, so the hero's moves during the wind-up change nothing; the pillars warn
// from the attack's hit.
void EarthGuardian_Boss_SpecialOperationsSoldierHard2RandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AREA_EFFECT_AMOUNT = 24;
    static constexpr float AREA_EFFECT_DAMAGE_RATIO = 1, AREA_EFFECT_RADIUS = 2, INDICATOR_DURATION = 1;
    static constexpr float BURN_DAMAGE_RATIO = 0.2f, BURN_DURATION = 2;
    skill.Play(READY_ANIMATION_NAME);
    const Span attack = skill.Play(ATTACK_ANIMATION_NAME);
    skill.Play(END_ANIMATION_NAME);
    const Cast now = skill.Present();
    const std::vector<Vec2> areaEffectPositions =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), AREA_EFFECT_RADIUS, AREA_EFFECT_AMOUNT, now.Dice());
    skill.After(attack.Hit(), [areaEffectPositions](Cast& cast) {
        for (const Vec2 createPos : areaEffectPositions)
            CreateFirePillarAreaEffectObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Position = createPos,
                                              .Delay = 0,
                                              .IndicatorDuration = INDICATOR_DURATION,
                                              .Radius = AREA_EFFECT_RADIUS,
                                              .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_RATIO,
                                              .BurnDamage = cast.SpecialAttack() * BURN_DAMAGE_RATIO,
                                              .BurnDuration = BURN_DURATION});
    });
}

}  // namespace

extern const BossRow SpecialOperationsSoldierHard2Boss{
    .Name = "EarthGuardian_Boss_SpecialOperationsSoldierHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_SpecialOperationsSoldierHard2AI,
    .Family = BossFamily::StaticList,
    .FirstWait = 2,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_SpecialOperationsSoldierHard2DashSectorReflectionObjectAction",
                EarthGuardian_Boss_SpecialOperationsSoldierHard2DashSectorReflectionObjectAction},
               {"EarthGuardian_Boss_SpecialOperationsSoldierHard2FirePillarWaveAction",
                EarthGuardian_Boss_SpecialOperationsSoldierHard2FirePillarWaveAction},
               {"EarthGuardian_Boss_SpecialOperationsSoldierHard2RandomAreaEffectAction",
                EarthGuardian_Boss_SpecialOperationsSoldierHard2RandomAreaEffectAction}}};

}  // namespace Vexel
