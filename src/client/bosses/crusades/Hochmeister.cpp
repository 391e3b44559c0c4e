// Hochmeister: three warned dashes in a row, each aimed anew at the hero, and a shock wave of radius 10 that hurts and
// shoves away everyone inside it. His hard twin measures the wave from his centre rather than his feet, follows it
// with a ring of eight red slashes and throws a pair of them sideways every 0.3 s of each dash.
#include <vector>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

struct HochmeisterStyle {
    // The wave is measured from centre to centre instead of from feet to feet.
    bool FromCentre = false;
    bool Slashes = false;
};
constexpr HochmeisterStyle Plain{}, Hard{.FromCentre = true, .Slashes = true};

void RedSlash(const Cast& cast, Vec2 way) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    Fire(cast, Slash, cast.Center(), way, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
}

// The warning blinks through the wind-up from the skill's first frame, when he also turns to the hero; as the wind-up
// ends, not at the attack's hit, everyone within 10 is shoved away and then hurt.
void AreaAttack(BossSkill& skill, HochmeisterStyle style) {
    static constexpr float AttackRadius = 10, DamageCoefficient = 1;
    static constexpr int ProjectileAmount = 8;
    skill.Owner().StopMovement();
    const Span ready = skill.Play("attack02_ready");
    skill.Play("attack02");
    skill.After(skill.Start(), [&skill, style, warnFor = ready.Length()](Cast& cast) {
        const Vec2 from = style.FromCentre ? cast.Center() : cast.Feet();
        cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(from, AttackRadius,
                                                                                                  warnFor);
        skill.Face((style.FromCentre ? cast.TargetCenter() : cast.TargetPos()) - from);
    });
    skill.After(ready.End, [style](Cast& cast) {
        const Vec2 centre = style.FromCentre ? cast.Center() : cast.Feet();
        std::vector<Character*> caught;
        cast.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(cast.Owner().Alliance()),
                                                  CircularTargetArea(centre, AttackRadius), caught);
        for (Character* character : caught) {
            PushAway(cast, *character, centre, style.FromCentre ? character->CenterPos() : character->Pos());
            character->Hitted(cast.GetStage(), &cast.Owner(), cast.SpecialAttack() * DamageCoefficient, false, {},
                              character->Pos(), "");
        }
        if (style.Slashes)
            for (const Vec2 way : Ring({.Count = ProjectileAmount}))
                RedSlash(cast, way);
    });
}

// Dashes of 1.5 s at 20. The first is warned through the wind-up and each later one through the stop before it;
// each keeps the way it took as it began, even none: a dash that finds the hero on the boss's feet stays put.
void MultipleDashes(BossSkill& skill, HochmeisterStyle style) {
    static constexpr float DashesCount = 3, DashSpeed = 20, DashDuration = 1.5f, ProjectilePeriod = 0.3f;
    skill.Owner().StopMovement();
    for (int dash = 0; dash < DashesCount; ++dash) {
        DashRecord run{.Speed = DashSpeed,
                       .Duration = DashDuration,
                       .Ready = dash == 0 ? "attack01_ready" : "attack01_stop",
                       .Move = "attack01_dash",
                       .Landing = dash + 1 < DashesCount ? "" : "attack01_stop2",
                       .Aim = DashAim::FirstMoveOnce,
                       .WarnsAtFirstFrame = true};
        if (style.Slashes) {
            run.ShotPeriod = ProjectilePeriod;
            run.Shot = [](Cast& cast, Vec2 direction) {
                for (const Vec2 way : Sides(direction))
                    RedSlash(cast, way);
            };
        }
        skill.Dash(run);
    }
}

void HochmeisterAreaAttackAction(BossSkill& skill) {
    AreaAttack(skill, Plain);
}
void HochmeisterMultipleDashesAction(BossSkill& skill) {
    MultipleDashes(skill, Plain);
}
void HochmeisterHardAreaAttackAction(BossSkill& skill) {
    AreaAttack(skill, Hard);
}
void HochmeisterHardMultipleDashesAction(BossSkill& skill) {
    MultipleDashes(skill, Hard);
}

}  // namespace

extern const BossRow HochmeisterBoss{.Name = "BossHochmeister",
                                     .AIType = MonsterAIType::CrusadesHochmeisterAI,
                                     .Family = BossFamily::StaticList,
                                     .CoolTime = 1.5f,
                                     .Skills = {{"HochmeisterMultipleDashesAction", HochmeisterMultipleDashesAction},
                                                {"HochmeisterAreaAttackAction", HochmeisterAreaAttackAction}}};

extern const BossRow HochmeisterHardBoss{
    .Name = "BossHochmeisterHard",
    .AIType = MonsterAIType::CrusadesHochmeisterHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"HochmeisterHardMultipleDashesAction", HochmeisterHardMultipleDashesAction},
               {"HochmeisterHardAreaAttackAction", HochmeisterHardAreaAttackAction}}};

}  // namespace Vexel
