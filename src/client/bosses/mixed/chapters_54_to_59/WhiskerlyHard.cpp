// The hard Whiskerly of the mixed-era chapters: two unwarned charges at the hero, a lopsided fan of five gold coins
// that stop now and then to turn on him, ten fans with shields about the arena, and a shield of 30 of his own.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Each charge turns to the hero as it winds up and takes its way in its first frame; nothing warns of it.
void EraMix_Boss_WhiskerlyHardMultiDashAction(BossSkill& skill) {
    static constexpr float DASH_COUNT = 2, DASH_SPEED = 18, DASH_DURATION = 0.8f;
    for (int i = 0; static_cast<float>(i) < DASH_COUNT; ++i)
        skill.Dash(
            {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warning = DashWarning::None, .WarnsAtFirstFrame = true});
}

// From -67.5 degrees of the hero's centre in steps of 27, so the middle coin flies 13.5 degrees clockwise of him. Each
// coin flies 4 s, stops 0.5 s turning to the hero, and flies on at him, bouncing, until it hits or 12 s are up.
void EraMix_Boss_WhiskerlyHardTargetDetectionReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 135};
    static constexpr float REFLECTION_DAMAGE_COEFFICIENT = 1;
    skill.Play("skill02_ready");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : LopsidedFan((cast.TargetCenter() - from).Normalized(), Fan))
            CreateTargetDetectionReflectionAreaEffectObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 1,
                                           .StartPosition = from,
                                           .MovingDirection = direction,
                                           .MovingSpeed = 10,
                                           .RotatingSpeed = 480,
                                           .Damage = cast.RangeAttack() * REFLECTION_DAMAGE_COEFFICIENT,
                                           .LifeTime = 12,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/GoldCoinRadius0_9"},
                                  .DetectionInterval = 4,
                                  .DetectionDelay = 0.5f,
                                  .BoostSpeed = 10,
                                  .SpeedReturnRate = 1});
    });
}

// Ten fans at points drawn anywhere over the arena, warned of from the start; they take the boss's weights and come as
// the close begins, rising for as long as it lasts.
void EraMix_Boss_WhiskerlyHardSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 10;
    static constexpr float SUMMON_TIME = 1;
    const SummonRecord fan{.Type = CharacterType::Modern_FemaleAudience,
                           .InheritWeights = true,
                           .AppearTime = skill.Measure("SummonExecutionEnd"),
                           .Strategy = MonsterAIType::ShieldMeleeAI,
                           .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                           .SmokeScale = 1.5f};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SUMMON_TIME);
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    SummonAt(skill, ready.End + SUMMON_TIME, fan, PointsInRect(now.Arena(), SUMMON_AMOUNT, now.Dice()));
}

// The shield is set to 30, not added to what is left of an earlier one.
void EraMix_Boss_WhiskerlyHardShieldAction(BossSkill& skill) {
    static constexpr float CREATE_SHIELD_TIME = 1;
    static constexpr int SHIELD_AMOUNT = 30;
    const Span ready = skill.Play("skill03_ready");
    skill.Stretch("skill03_attack", CREATE_SHIELD_TIME);
    skill.Play("skill03_end");
    skill.After(ready.End + CREATE_SHIELD_TIME, [](Cast& cast) {
        Monster& boss = cast.Owner();
        if (!boss.GetShield())
            boss.CreateShield();
        boss.GetShield()->ChangeShieldAmount(SHIELD_AMOUNT);
    });
}

}  // namespace

extern const BossRow EraMixWhiskerlyHardBoss{
    .Name = "EraMix_Boss_WhiskerlyHard",
    .AIType = MonsterAIType::EraMix_Boss_WhiskerlyHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_WhiskerlyHardMultiDashAction", EraMix_Boss_WhiskerlyHardMultiDashAction},
               {"EraMix_Boss_WhiskerlyHardTargetDetectionReflectionObjectAction",
                EraMix_Boss_WhiskerlyHardTargetDetectionReflectionObjectAction},
               {"EraMix_Boss_WhiskerlyHardSummonAction", EraMix_Boss_WhiskerlyHardSummonAction},
               {"EraMix_Boss_WhiskerlyHardShieldAction", EraMix_Boss_WhiskerlyHardShieldAction}}};

}  // namespace Vexel
