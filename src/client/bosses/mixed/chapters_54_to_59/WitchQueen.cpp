// The witch queen of the mixed-era chapters: dark orbs that bounce about the arena and burst into six, cast in a ring
// of six, a cross of four or a fan of five at the hero.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float SPLIT_OBJECT_DAMAGE_COEFFICIENT = 1, SPLITTED_OBJECT_DAMAGE_COEFFICIENT = 1;

// Bursts after 10 s, or at once where it touches someone, into six every 60 degrees from straight up.
constexpr Splitting DarkOrb{.Type = AreaEffectType::WitchQueenReflectionSplitObject,
                            .Radius = 0.65f,
                            .Speed = 8,
                            .RotateSpeed = 720,
                            .LifeTime = 10,
                            .Bounces = true,
                            .Shards = {.Amount = 6,
                                       .Radius = 0.4f,
                                       .Speed = 15,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 45,
                                       .RemovableBySpinBlade = true}};

// The four clips once each; the orbs leave the boss's centre at the cast's hit.
void CastOrbs(BossSkill& skill, std::function<std::vector<Vec2>(Cast&)> directions) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [directions = std::move(directions)](Cast& cast) {
        for (const Vec2 direction : directions(cast))
            Fire(cast, DarkOrb, cast.Center(), direction, cast.SpecialAttack() * SPLIT_OBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITTED_OBJECT_DAMAGE_COEFFICIENT);
    });
}

// Six from straight up, whatever the hero does.
void EraMix_Boss_WitchQueenReflectionCircleSplitObjectAction(BossSkill& skill) {
    static constexpr int SPLIT_OBJECT_AMOUNT = 6;
    CastOrbs(skill, [](Cast&) { return Ring({.Count = SPLIT_OBJECT_AMOUNT}); });
}

// Up, left, down and right.
void EraMix_Boss_WitchQueenReflectionCrossSplitObjectAction(BossSkill& skill) {
    static constexpr int SPLIT_OBJECT_AMOUNT = 4;
    CastOrbs(skill, [](Cast&) { return Ring({.Count = SPLIT_OBJECT_AMOUNT}); });
}

// Aimed from the wand at the hero's feet, though the orbs leave her centre: the middle one flies beside that line.
void EraMix_Boss_WitchQueenReflectionSectorSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    CastOrbs(skill, [](Cast& cast) { return CentredFan(cast.AimFrom(cast.Bone("fire")), Fan); });
}

}  // namespace

extern const BossRow EraMixWitchQueenBoss{.Name = "EraMix_Boss_WitchQueen",
                                          .AIType = MonsterAIType::EraMix_Boss_WitchQueenAI,
                                          .Family = BossFamily::StaticList,
                                          .CoolTime = 0.6f,
                                          .Skills = {{"EraMix_Boss_WitchQueenReflectionCircleSplitObjectAction",
                                                      EraMix_Boss_WitchQueenReflectionCircleSplitObjectAction},
                                                     {"EraMix_Boss_WitchQueenReflectionSectorSplitObjectAction",
                                                      EraMix_Boss_WitchQueenReflectionSectorSplitObjectAction},
                                                     {"EraMix_Boss_WitchQueenReflectionCrossSplitObjectAction",
                                                      EraMix_Boss_WitchQueenReflectionCrossSplitObjectAction}}};

}  // namespace Vexel
