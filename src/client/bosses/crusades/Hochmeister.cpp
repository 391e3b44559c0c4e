// Hochmeister: three warned dashes in a row, each aimed anew at the hero, and a shock wave of radius 10 about his feet
// that hurts and shoves away everyone inside it.
#include <vector>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// The warning blinks through the wind-up; as it ends, not at the attack's hit, everyone within 10 of his feet is
// shoved away and then hurt.
void HochmeisterAreaAttackAction(BossSkill& skill) {
    static constexpr float AttackRadius = 10, DamageCoefficient = 1;
    skill.Owner().StopMovement();
    const Span ready = skill.Play("attack02_ready");
    skill.Play("attack02");
    const Cast now = skill.Present();
    now.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(now.Feet(), AttackRadius,
                                                                                             ready.Length());
    skill.Face(now.TargetPos() - now.Feet());
    skill.At(ready.End, [](Cast& cast) {
        std::vector<Character*> caught;
        cast.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(cast.Owner().Alliance()),
                                                  CircularTargetArea(cast.Feet(), AttackRadius), caught);
        for (Character* character : caught) {
            PushAway(cast, *character, cast.Feet(), character->Pos());
            character->Hitted(cast.GetStage(), &cast.Owner(), cast.SpecialAttack() * DamageCoefficient, false, {},
                              character->Pos(), "");
        }
    });
}

// Dashes of 1.5 s at 20. The first is warned through the wind-up and each later one through the stop before it;
// each keeps the way it took as it began.
void HochmeisterMultipleDashesAction(BossSkill& skill) {
    static constexpr float DashesCount = 3, DashSpeed = 20, DashDuration = 1.5f;
    skill.Owner().StopMovement();
    for (int dash = 0; dash < DashesCount; ++dash)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = dash == 0 ? "attack01_ready" : "attack01_stop",
                    .Move = "attack01_dash",
                    .Landing = dash + 1 < DashesCount ? "" : "attack01_stop2"});
}

}  // namespace

extern const BossRow HochmeisterBoss{
    .Name = "Hochmeister",
    .AIType = MonsterAIType::CrusadesHochmeisterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"MultipleDashes", HochmeisterMultipleDashesAction}, {"AreaAttack", HochmeisterAreaAttackAction}}};

}  // namespace Vexel
