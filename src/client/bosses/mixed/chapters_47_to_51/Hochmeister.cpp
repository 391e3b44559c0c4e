// The Hochmeister of the mixed eras: two dashes at the hero, sixteen falling rocks spread over the arena, and a shock
// wave that throws back everyone near him before seven red slashes bounce away from him.
#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// The second dash is warned through the stop after the first and aimed anew.
void EraMixHochmeisterMultiDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 20, DashDuration = 0.5f;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .Landing = "",
                .WarnsAtFirstFrame = true});
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack01_stop",
                .Move = "attack01_dash",
                .Landing = "attack01_stop2"});
}

// Each spot shows the Hochmeister's warning and the rock's own, the two of one size and time.
void EraMixHochmeisterMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2.5f, IndicatorDuration = 3;
    static constexpr int AreaEffectAmount = 16;
    skill.Play("attack02_ready");
    skill.Play("attack02_ready-idle");
    const Span attack = skill.Play("attack02");
    auto positions = std::make_shared<std::vector<Vec2>>();
    skill.After(skill.Start(),
                [positions](Cast& cast) { *positions = DropPositions(cast, AreaEffectAmount, AreaEffectRadius); });
    skill.After(attack.Hit(), [positions](Cast& cast) {
        DropRocks(cast, *positions, AreaEffectRadius, IndicatorDuration, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The wave and the slashes come as the wind-up ends, whatever the attack's own hit; whoever is caught is thrown back
// before the blow lands.
void EraMixHochmeisterSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float ATTACK_RADIUS = 10, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Reflecting RedSlash{.Type = AreaEffectType::EraMixHochmeisterRedReflectionObject,
                                         .Radius = 0.75f,
                                         .Speed = 15,
                                         .LifeTime = 10,
                                         .KnockBack = 0.1f,
                                         .RotateSpeed = 0};
    skill.Owner().StopMovement();
    const Span ready = skill.Play("attack02_ready");
    skill.Play("attack02");
    skill.After(skill.Start(), [&skill, warnFor = ready.Length()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), ATTACK_RADIUS, warnFor);
        skill.Face(cast.TargetCenter() - cast.Center());
    });
    skill.After(ready.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        std::vector<Character*> caught;
        cast.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(cast.Owner().Alliance()),
                                                  CircularTargetArea(centre, ATTACK_RADIUS), caught);
        for (Character* character : caught) {
            PushAway(cast, *character, centre, character->CenterPos());
            character->Hitted(cast.GetStage(), &cast.Owner(), cast.SpecialAttack() * DAMAGE_COEFFICIENT, false, {},
                              character->Pos(), "");
        }
        for (const Vec2 direction : CentredFan(cast.AimFrom(centre), Fan))
            Fire(cast, RedSlash, centre, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow EraMixHochmeisterBoss{
    .Name = "EraMix_Hochmeister",
    .AIType = MonsterAIType::EraMix_HochmeisterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixHochmeisterMultiDashAction", EraMixHochmeisterMultiDashAction},
               {"EraMixHochmeisterSectorReflectionObjectAction", EraMixHochmeisterSectorReflectionObjectAction},
               {"EraMixHochmeisterMultipleRandomAreaEffectAction", EraMixHochmeisterMultipleRandomAreaEffectAction}}};

}  // namespace Vexel
