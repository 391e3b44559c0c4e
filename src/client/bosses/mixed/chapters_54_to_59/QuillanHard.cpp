// The hard Quillans of the mixed-era chapters. The first charges twice into fans of bolts and keeps the mixed-era
// Quillan's other skills; the second keeps the charges and the stunning lightning, and behind a shield of fifty hits
// either fires a spiral of twenty rings of slow bolts or brings lightning down on all lanes of the arena but one.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

extern const BossRow EraMixQuillanBoss;

namespace {

// Each charge is warned of in its own first frame, runs 7.5 units and ends in a fan aimed anew from his centre.
void EraMix_Boss_QuillanHardDashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashCount = 2, DashSpeed = 15, DashDuration = 0.5f;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 16,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    for (int i = 0; static_cast<float>(i) < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
        skill.After(run.End, [](Cast& cast) {
            const Vec2 from = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Bolt, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

void EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixQuillanBoss, "EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction");
}

void EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixQuillanBoss, "EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction");
}

void EraMix_Boss_QuillanMultiCircleAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixQuillanBoss, "EraMix_Boss_QuillanMultiCircleAreaEffectAction");
}

void EraMix_Boss_QuillanStunLightningAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixQuillanBoss, "EraMix_Boss_QuillanStunLightningAction");
}

constexpr int SHIELD_AMOUNT = 50;

void EraMix_Boss_QuillanHard2MassiveCircleProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 0.35f;
    static constexpr int FIRE_COUNT = 20;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("SummonExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    FireRingSpiral(skill, ready.End,
                   {.Rings = FIRE_COUNT,
                    .Interval = FIRE_INTERVAL,
                    .AngleSpacing = 7,
                    .Amount = 30,
                    .Body = "Stages/Projectiles/LightningRadius0_25",
                    .Speed = 6,
                    .Radius = 0.25f,
                    .DamageCoefficient = 0.5f});
}

constexpr int INDICATOR_GRID_AMOUNT = 5;

// One lane of the arena, 2 units in from its sides: a band warns half a second, and a column of strikes from the
// bottom edge up lands 3 s after the wave, the last reaching past the top when the height is not a multiple of w.
void CreateSingleLineAreaEffect(Cast& cast, int lineIndex) {
    static constexpr float INDICATOR_DURATION = 0.5f, AREA_EFFECT_DELAY = 3, AREA_EFFECT_DAMAGE_COEFFICIENT = 10,
                           AREA_EFFECT_SIDE_SPACE = 2;
    if (lineIndex < 0 || lineIndex >= INDICATOR_GRID_AMOUNT) {
        Log::I().Warn(Format("잘못된 매개변수입니다. lineIndex: {0}", lineIndex));
        return;
    }
    const Rect arena = cast.Arena();
    const float w = (arena.Width - 2 * AREA_EFFECT_SIDE_SPACE) / INDICATOR_GRID_AMOUNT, r = w / 2;
    const float x = arena.XMin() + AREA_EFFECT_SIDE_SPACE + r + w * static_cast<float>(lineIndex);
    cast.GetStage().Extension<AreaIndicatorManager>().CreateSquareAttackRangeIndicator(
        {x, arena.YMin() + arena.Height / 2}, w, arena.Height, 0, INDICATOR_DURATION);
    const int count = static_cast<int>(std::ceil(arena.Height / w));
    for (int m = 0; m < count; ++m)
        CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                            {.Owner = &cast.Owner(),
                                             .AttackPosition = {x, arena.YMin() + r + w * static_cast<float>(m)},
                                             .AttackRadius = r,
                                             .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                             .Delay = AREA_EFFECT_DELAY,
                                             .IndicatorTime = 0});
}

// The three safe lanes are drawn as the skill begins, each one or two lanes from the last.
void EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr float INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SummonExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    const std::vector<int> safe = SafeLanes(INDICATOR_GRID_AMOUNT, ATTACK_COUNT, 2, skill.Present().Dice());
    for (int wave = 0; wave < ATTACK_COUNT; ++wave)
        skill.After(ready.End + INDICATOR_INTERVAL * static_cast<float>(wave),
                    [safeLane = safe[static_cast<std::size_t>(wave)]](Cast& cast) {
                        for (int lane = 0; lane < INDICATOR_GRID_AMOUNT; ++lane)
                            if (lane != safeLane)
                                CreateSingleLineAreaEffect(cast, lane);
                    });
}

}  // namespace

extern const BossRow EraMixQuillanHardBoss{
    .Name = "EraMix_Boss_QuillanHard",
    .AIType = MonsterAIType::EraMix_Boss_QuillanHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_QuillanHardDashSectorProjectileAction", EraMix_Boss_QuillanHardDashSectorProjectileAction},
               {"EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction",
                EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction},
               {"EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction",
                EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction},
               {"EraMix_Boss_QuillanMultiCircleAreaEffectAction", EraMix_Boss_QuillanMultiCircleAreaEffectAction},
               {"EraMix_Boss_QuillanStunLightningAction", EraMix_Boss_QuillanStunLightningAction}}};

extern const BossRow EraMixQuillanHard2Boss{
    .Name = "EraMix_Boss_QuillanHard2",
    .AIType = MonsterAIType::EraMix_Boss_QuillanHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"EraMix_Boss_QuillanHardDashSectorProjectileAction", EraMix_Boss_QuillanHardDashSectorProjectileAction},
        {"EraMix_Boss_QuillanStunLightningAction", EraMix_Boss_QuillanStunLightningAction},
        {"EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction", EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction},
        {"EraMix_Boss_QuillanHard2MassiveCircleProjectileAction",
         EraMix_Boss_QuillanHard2MassiveCircleProjectileAction}}};

}  // namespace Vexel
