// The investment king: two blows all round him, each loosing a square of sixteen coins that turns and widens across
// the arena, two quick runs, three hammers that each fly one circle through the hero or beside it, and two directors
// called in beside him.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Four columns of four coins 1.2 apart, 1.2 left of the point and turned to each side of a square; the square turns
// counter-clockwise and widens ever faster, and a coin is spent on its first hit.
void CreateSquareFiring(const Cast& cast, Vec2 firePosition) {
    static constexpr int SideProjectileAmount = 4;
    static constexpr float AttackRadius = 0.6f, CreateRadius = 1, AreaEffectLifeTime = 15, DAMAGE_COEFFICIENT = 1;
    static constexpr SpinSquare Square{.Type = AreaEffectType::InvestmentKingSpinObject,
                                       .PerSide = SideProjectileAmount,
                                       .AttackRadius = AttackRadius,
                                       .LifeTime = AreaEffectLifeTime,
                                       .Body = "",
                                       .Spiral = {.StartRadius = CreateRadius,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 45,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0}};
    FireSpinSquare(cast, Square, firePosition, true, Vec2{-1, 0}, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
}

// Each strike is warned by a circle of 6 round him: the first from the start, the second from the first blow's end.
void InvestmentSpinAreaEffectAction(BossSkill& skill) {
    static constexpr float MeleeAttackRadius = 6, WaitDuration = 0.5f, MELEEDAMAGE_COEFFICIENT = 1;
    const auto strike = [](Cast& cast) {
        CreateSquareFiring(cast, cast.Center());
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRadius),
                                      cast.Owner(), {.Damage = cast.SpecialAttack() * MELEEDAMAGE_COEFFICIENT});
    };
    skill.Play("skill01_ready");
    for (int beat = 0; beat < 2; ++beat) {
        const Span wait = skill.Loop("skill01_ready_idle", WaitDuration);
        const Span attack = skill.Play("skill01_attack");
        const float warnFrom = beat == 0 ? skill.Start() : wait.Start;
        skill.After(warnFrom, [warnFor = attack.Hit() - warnFrom](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, warnFor);
        });
        skill.After(attack.Hit(), strike);
    }
    skill.Play("skill01_end");
}

void InvestmentMultiDashAction(BossSkill& skill) {
    TwoQuickDashes(skill);
}

// Three hammers from his centre, each one lap counter-clockwise of the circle through the hero, 5 right of it and 5
// left of it.
void InvestmentCircleBoomerangAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangMoveSpeed = 18, BoomerangBodyRotatingSpeed = 1440;
    static constexpr float BoomerangAttackRadius = 1.1f;
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.Play("skill03_attack");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 beside : {Vec2{0, 0}, Vec2{5, 0}, Vec2{-5, 0}})
            CreateCircleBoomerangObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                          .MoveSpeed = BoomerangMoveSpeed,
                                                          .BodyRotatingSpeed = BoomerangBodyRotatingSpeed,
                                                          .AttackRadius = BoomerangAttackRadius,
                                                          .StartPosition = cast.Center(),
                                                          .TargetPosition = cast.TargetPos() + beside,
                                                          .IsMoveRight = true});
    });
}

void InvestmentSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    SummonRecord director =
        BesideRecord(CharacterType::Modern_EliteInternalDirector, 2156, 225, "Stages/ETCEffects/SummonSmokeChapter3");
    director.Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI;
    SummonBeside(skill, director, SummonAnimationDuration);
}

}  // namespace

extern const BossRow InvestmentKingBoss{.Name = "Modern_Boss_InvestmentKing",
                                        .AIType = MonsterAIType::Modern_InvestmentKingAI,
                                        .Family = BossFamily::StaticList,
                                        .Skills = {{"InvestmentSpinAreaEffectAction", InvestmentSpinAreaEffectAction},
                                                   {"InvestmentMultiDashAction", InvestmentMultiDashAction},
                                                   {"InvestmentCircleBoomerangAction", InvestmentCircleBoomerangAction},
                                                   {"InvestmentSummonAction", InvestmentSummonAction}}};

// The investment king of the dungeon, who calls nobody and rests only 0.75 s.
extern const BossRow DungeonInvestmentKingBoss{
    .Name = "Dungeon_Boss_InvestmentKing",
    .AIType = MonsterAIType::Dungeon_Boss_InvestmentKingAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"InvestmentSpinAreaEffectAction", InvestmentSpinAreaEffectAction},
               {"InvestmentMultiDashAction", InvestmentMultiDashAction},
               {"InvestmentCircleBoomerangAction", InvestmentCircleBoomerangAction}}};

}  // namespace Vexel
