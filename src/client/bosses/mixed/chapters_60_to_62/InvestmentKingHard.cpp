// The hard investment king of the mixed-era chapters: two unwarned charges at the hero, three blows round him that
// each loose a square of sixteen coins turning and widening across the arena, and his mixed-era self's hammers and
// gold coin.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Each charge turns to the hero as it winds up and takes its way in its first running frame.
void EraMix_Boss_InvestmentKingHardMultiDashAction(BossSkill& skill) {
    static constexpr float DASH_COUNT = 2, DASH_SPEED = 20, DASH_DURATION = 0.8f;
    for (int i = 0; static_cast<float>(i) < DASH_COUNT; ++i)
        skill.Dash(
            {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warning = DashWarning::None, .WarnsAtFirstFrame = true});
}

// Four rows of four coins 1.2 left of the point, a row turned to each side of a square that then turns
// counter-clockwise about the point and widens; a coin is spent on its first hit.
void CreateSquareFiring(const Cast& cast, Vec2 p) {
    static constexpr int SPIN_OBJECT_AMOUNT = 4;
    static constexpr float SPIN_OBJECT_DAMAGE_COEFFICIENT = 1, SPIN_0BJECT_CREATE_RADIUS = 1,
                           SPIN_OBJECT_ATTACK_RADIUS = 0.6f, SPIN_OBJECT_LIFE_TIME = 15,
                           SPIN_OBJECT_RADIUS_UP_SPEED = 1, SPIN_OBJECT_ANGLE_UP_SPEED = 45,
                           SPIN_OBJECT_RADIUS_UP_ACCELERATION = 1, SPIN_OBJECT_ANGLE_UP_ACCELERATION = 1;
    static constexpr SpinSquare Square{.Type = AreaEffectType::InvestmentKingSpinObject,
                                       .PerSide = SPIN_OBJECT_AMOUNT,
                                       .AttackRadius = SPIN_OBJECT_ATTACK_RADIUS,
                                       .LifeTime = SPIN_OBJECT_LIFE_TIME,
                                       .Body = "",
                                       .Spiral = {.StartRadius = SPIN_0BJECT_CREATE_RADIUS,
                                                  .RadiusUpSpeed = SPIN_OBJECT_RADIUS_UP_SPEED,
                                                  .AngleUpSpeed = SPIN_OBJECT_ANGLE_UP_SPEED,
                                                  .RadiusUpAcceleration = SPIN_OBJECT_RADIUS_UP_ACCELERATION,
                                                  .AngleUpAcceleration = SPIN_OBJECT_ANGLE_UP_ACCELERATION,
                                                  .BodyRotatingSpeed = 0,
                                                  .MaxRadius = 9999,
                                                  .MaxRadiusUpSpeed = 9999,
                                                  .MaxAngleUpSpeed = 9999}};
    FireSpinSquare(cast, Square, p, true, Vec2{-1, 0}, cast.SpecialAttack() * SPIN_OBJECT_DAMAGE_COEFFICIENT);
}

// Each blow is warned by a circle of 6 where he stands as its warning begins: the first from the start, the others
// from the end of the blow before. The blow and its square are centred where he stands as it falls.
void EraMix_Boss_InvestmentKingHardSpinAreaEffectAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr float MELEE_DAMAGE_COEFFICIENT = 1, AREA_ATTACK_RADIUS = 6, WAIT_DURATION = 0.4f;
    skill.Play("skill01_ready");
    for (int i = 0; i < ATTACK_COUNT; ++i) {
        const Span wait = skill.Loop("skill01_ready_idle", WAIT_DURATION);
        const Span attack = skill.Play("skill01_attack");
        const float warnFrom = i == 0 ? skill.Start() : wait.Start;
        skill.After(warnFrom, [warnFor = attack.Hit() - warnFrom](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), AREA_ATTACK_RADIUS, warnFor);
        });
        skill.After(attack.Hit(), [](Cast& cast) {
            CreateSquareFiring(cast, cast.Center());
            CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), AREA_ATTACK_RADIUS),
                                          cast.Owner(),
                                          {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT,
                                           .KnockBackPivot = {0, 0},
                                           .KnockBackPower = 0});
        });
    }
    skill.Play("skill01_end");
}

}  // namespace

extern const BossRow EraMixInvestmentKingHardBoss{
    .Name = "EraMix_Boss_InvestmentKingHard",
    .AIType = MonsterAIType::EraMix_Boss_InvestmentKingHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_InvestmentKingHardMultiDashAction", EraMix_Boss_InvestmentKingHardMultiDashAction},
        {"EraMixInvestmentKingReflectionHomingBoomerangAction", EraMixInvestmentKingReflectionHomingBoomerangAction},
        {"EraMix_Boss_InvestmentKingHardSpinAreaEffectAction", EraMix_Boss_InvestmentKingHardSpinAreaEffectAction},
        {"EraMixInvestmentKingFollowUpAttackReflectionObjectAction",
         EraMixInvestmentKingFollowUpAttackReflectionObjectAction}}};

}  // namespace Vexel
