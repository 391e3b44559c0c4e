// The pirate vice-captain: two dashes, a leap onto the hero that lands with a blow over a wide circle and six
// explosions round its rim, fifteen ice rocks one after another round the hero, and a rain of carrots up across the
// arena. His hard twin lays explosions beside his dash; the second hard twin leaps further and warns less.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

void PirateViceCaptainMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2;
    Dashes(skill, {.Speed = 18, .Duration = 1.2f}, static_cast<int>(DashCount));
}

void Spaceship_Boss_PirateViceCaptainHard2MultiDashAction(BossSkill& skill) {
    static constexpr float DASH_COUNT = 2;
    Dashes(skill, {.Speed = 22, .Duration = 1.2f, .Warned = false}, static_cast<int>(DASH_COUNT));
}

struct JumpLanding {
    // Seconds in the air, which the landing circle warns for.
    float IndicatorDuration = 0;
    float AttackRadius = 0;
    float AreaEffectIndiactorDuration = 0;
};

// He leaps at the end of the take-off and stands at once where the hero's centre was, untouchable, harmless and
// not solid until the landing's hit: then the blow over the circle, pushing out from its middle, and the explosions
// on its rim from straight above.
void LeapOntoTarget(BossSkill& skill, const JumpLanding& jump) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 4;
    static constexpr int AreaEffectAmount = 6;
    const Blast explosion{.Radius = AreaEffectRadius,
                          .Warning = jump.AreaEffectIndiactorDuration,
                          .Particle = "Stages/ETCEffects/missile_boom"};
    const Span ready = skill.Play("skill02_ready");
    skill.Loop("skill02_ready_idle", jump.IndicatorDuration);
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    auto landing = std::make_shared<Vec2>();
    auto airborne = TakeToTheAir(skill);
    skill.After(ready.End, [&skill, jump, landing, airborne](Cast& cast) {
        airborne->TakeOff();
        *landing = cast.TargetCenter();
        skill.Owner().GetNode().SetPosition(*landing);
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.TargetCenter(), jump.AttackRadius,
                                           jump.IndicatorDuration);
    });
    skill.After(attack.Hit(), [jump, explosion, landing, airborne](Cast& cast) {
        airborne->Land();
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(*landing, jump.AttackRadius), cast.Owner(),
            {.Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT, .KnockBackPivot = *landing, .KnockBackPower = 1});
        for (const Vec2 direction : Ring({.Count = AreaEffectAmount}))
            Strike(cast, explosion, *landing + direction * jump.AttackRadius,
                   cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void PirateViceCaptainJumpLandingAction(BossSkill& skill) {
    LeapOntoTarget(skill, {.IndicatorDuration = 2.5f, .AttackRadius = 11, .AreaEffectIndiactorDuration = 2});
}

void PirateViceCaptainHardJumpLandingAction(BossSkill& skill) {
    LeapOntoTarget(skill, {.IndicatorDuration = 1.75f, .AttackRadius = 11, .AreaEffectIndiactorDuration = 2});
}

void Spaceship_Boss_PirateViceCaptainHard2JumpLandingAction(BossSkill& skill) {
    LeapOntoTarget(skill, {.IndicatorDuration = 1.75f, .AttackRadius = 13, .AreaEffectIndiactorDuration = 1});
}

void PirateViceCaptainRandomMultiAreaEffectObjectAction(BossSkill& skill) {
    static constexpr float AttackDelay = 0.15f;
    RockStream(skill, {"skill03_ready", "", "skill03_attack", "skill03_end"},
               {.Amount = 15, .Radius = 2.5f, .Reach = 10, .Warning = 3, .DamageCoefficient = 1}, AttackDelay);
}

void Spaceship_Boss_PirateViceCaptainHard2RandomMultiAreaEffectObjectAction(BossSkill& skill) {
    static constexpr float ATTACK_DELAY = 0.15f;
    RockStream(skill, {"skill03_ready", "", "skill03_attack", "skill03_end"},
               {.Amount = 15, .Radius = 2.5f, .Reach = 10, .Warning = 3, .DamageCoefficient = 2}, ATTACK_DELAY);
}

// Eighty carrots over 9 s along ten lanes 12 wide about where he stands at the attack's hit.
void PirateViceCaptainDiagonalMultipleProjectileAction(BossSkill& skill) {
    skill.Play("skill04_ready");
    skill.Play("skill04_idle");
    const Span attack = skill.Play("skill04_attack");
    skill.Play("skill04_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        RainCarrots(cast, {.FireCount = 80, .FireDuration = 9, .HorizontalWidth = 12, .FireLineCount = 10});
    });
}

// Pairs of explosions 4 units either side of him at 0, 0.4, 0.8 and 1.2 s into the run.
void PirateViceCaptainHardAreaEffectDashAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectCreateDelay = 0.4f, AreaEffectCreateDistance = 4,
                           DashDuration = 1.5f;
    static constexpr Blast Explosion{.Radius = 2, .Warning = 1, .Particle = "Stages/ETCEffects/missile_boom"};
    const DashSpan run = Dash(skill, {.Speed = 15, .Duration = DashDuration});
    OffsetLoop(skill, run.Start, {.Period = AreaEffectCreateDelay, .Duration = DashDuration},
               [way = run.Direction](Cast& cast, int) {
                   for (const Vec2 side : Sides(*way))
                       Strike(cast, Explosion, cast.Center() + side * AreaEffectCreateDistance,
                              cast.SpecialAttack() * DAMAGE_COEFFICIENT);
               });
}

}  // namespace

extern const BossRow PirateViceCaptainBoss{
    .Name = "Spaceship_PirateViceCaptain",
    .AIType = MonsterAIType::Spaceship_PirateViceCaptainAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"PirateViceCaptainMultiDashAction", PirateViceCaptainMultiDashAction},
        {"PirateViceCaptainJumpLandingAction", PirateViceCaptainJumpLandingAction},
        {"PirateViceCaptainRandomMultiAreaEffectObjectAction", PirateViceCaptainRandomMultiAreaEffectObjectAction},
        {"PirateViceCaptainDiagonalMultipleProjectileAction", PirateViceCaptainDiagonalMultipleProjectileAction}}};

extern const BossRow PirateViceCaptainHardBoss{
    .Name = "Spaceship_PirateViceCaptainHard",
    .AIType = MonsterAIType::Spaceship_PirateViceCaptainHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"PirateViceCaptainHardAreaEffectDashAction", PirateViceCaptainHardAreaEffectDashAction},
        {"PirateViceCaptainHardJumpLandingAction", PirateViceCaptainHardJumpLandingAction},
        {"PirateViceCaptainRandomMultiAreaEffectObjectAction", PirateViceCaptainRandomMultiAreaEffectObjectAction},
        {"PirateViceCaptainDiagonalMultipleProjectileAction", PirateViceCaptainDiagonalMultipleProjectileAction}}};

// The diagonal rain of the second hard twin is the plain one under its own name.
extern const BossRow PirateViceCaptainHard2Boss{
    .Name = "Spaceship_PirateViceCaptainHard2",
    .AIType = MonsterAIType::Spaceship_Boss_PirateViceCaptainHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"Spaceship_Boss_PirateViceCaptainHard2DiagonalMultipleProjectileAction",
         PirateViceCaptainDiagonalMultipleProjectileAction},
        {"Spaceship_Boss_PirateViceCaptainHard2JumpLandingAction",
         Spaceship_Boss_PirateViceCaptainHard2JumpLandingAction},
        {"Spaceship_Boss_PirateViceCaptainHard2MultiDashAction", Spaceship_Boss_PirateViceCaptainHard2MultiDashAction},
        {"Spaceship_Boss_PirateViceCaptainHard2RandomMultiAreaEffectObjectAction",
         Spaceship_Boss_PirateViceCaptainHard2RandomMultiAreaEffectObjectAction}}};

// The vice-captain of the dungeon rests less between the same skills.
extern const BossRow DungeonPirateViceCaptainBoss{
    .Name = "Dungeon_Boss_PirateViceCaptain",
    .AIType = MonsterAIType::Dungeon_Boss_PirateViceCaptainAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.8f,
    .Skills = {
        {"PirateViceCaptainMultiDashAction", PirateViceCaptainMultiDashAction},
        {"PirateViceCaptainJumpLandingAction", PirateViceCaptainJumpLandingAction},
        {"PirateViceCaptainRandomMultiAreaEffectObjectAction", PirateViceCaptainRandomMultiAreaEffectObjectAction},
        {"PirateViceCaptainDiagonalMultipleProjectileAction", PirateViceCaptainDiagonalMultipleProjectileAction}}};

}  // namespace Vexel
