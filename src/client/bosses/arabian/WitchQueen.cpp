// The witch queen: magic orbs from the tip of her staff that fly straight and burst into rings of six bolts, thrown
// in a full circle, in a cross or in a fan at the hero.
#include <vector>

#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

using Spread = std::vector<Vec2> (*)(const Cast& cast, Vec2 staff);

// Every orb leaves the staff's tip at the cast's hit, in one frame, and bursts at the arena's edge, after 20 units or
// on whoever it touches.
void ThrowFromStaff(BossSkill& skill, Spread spread) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Orb{.Type = AreaEffectType::WitchQueenSplitObject,
                                   .Radius = 0.65f,
                                   .Speed = 10,
                                   .Bounces = false,
                                   .AliveDistance = 20,
                                   .Shards = SixBolts};
    const Span attack = ReadyWaitExecution(skill);
    skill.After(attack.Hit(), [spread](Cast& cast) {
        const Vec2 staff = cast.Bone("fire");
        for (const Vec2 way : spread(cast, staff))
            Fire(cast, Orb, staff, way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Six orbs, the first straight up and the others every 60 degrees counter-clockwise, wherever the hero is.
void WitchQueenCircleSplitObjectAction(BossSkill& skill) {
    ThrowFromStaff(skill, [](const Cast&, Vec2) { return Ring({.Count = 6}); });
}

// Four orbs: up, left, down and right.
void WitchQueenCrossSplitObjectAction(BossSkill& skill) {
    ThrowFromStaff(skill, [](const Cast&, Vec2) { return Ring({.Count = 4}); });
}

// Five orbs over 120 degrees about the way from the staff to the hero: the outermost leave at 48 degrees.
void WitchQueenSectorSplitObjectAction(BossSkill& skill) {
    ThrowFromStaff(skill, [](const Cast& cast, Vec2 staff) {
        return CentredFan(cast.AimFrom(staff), {.Count = 5, .Sector = 120});
    });
}

}  // namespace

extern const BossRow WitchQueenBoss{
    .Name = "WitchQueen",
    .AIType = MonsterAIType::Arabian_WitchQueenAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"WitchQueenCircleSplitObjectAction", WitchQueenCircleSplitObjectAction},
               {"WitchQueenCrossSplitObjectAction", WitchQueenCrossSplitObjectAction},
               {"WitchQueenSectorSplitObjectAction", WitchQueenSectorSplitObjectAction}},
};

}  // namespace Vexel
