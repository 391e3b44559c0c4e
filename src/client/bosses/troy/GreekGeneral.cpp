// The Greek general: three quick spear throws, each spear flying to the arena's edge and back to where it left, and
// two Trojan assault soldiers called in at random points of the arena. Between skills he keeps his distance.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Two soldiers at random points of the arena, drawn and marked in the skill's first frame until the hit of
// "attack_2", and appearing till its end. Like the throws, the clip is set by a step in the skill's first frame.
void GreekGeneralSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_COUNT = 2;
    static const SummonRecord Soldier{.Type = CharacterType::Summon_TrojanAssaultSoldier,
                                      .HpWeight = 105,
                                      .AttackPowerWeight = 34,
                                      .MarkerRadius = 1,
                                      .Strategy = MonsterAIType::RangeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                      .SmokeScale = 1};
    skill.SetsClipsBySteps();
    const Span summon = skill.Play("attack_2");
    auto points = std::make_shared<std::vector<Vec2>>();
    skill.After(summon.Start, [points, markFor = summon.Hit() - summon.Start](Cast& cast) {
        *points = PointsInRect(cast.Arena(), SUMMON_COUNT, cast.Dice());
        MarkSummons(cast, Soldier, *points, markFor);
    });
    skill.After(summon.Hit(), [points, appearFor = summon.End - summon.Hit()](Cast& cast) {
        Summon(cast, Soldier, *points, appearFor);
    });
}

}  // namespace

// Each throw sets "attack_1" by a step, squeezed into half a second, and the spear leaves at its hit; he then stands
// till 3.5 s.
// All three spears turn back at the arena as it was when the skill began.
void GreekGeneralReturningSpearAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr float ATTACK_DURATION = 0.5f, POST_DELAY = 2, DAMAGE_COEFFICIENT = 1;
    static constexpr Returning Spear{.Type = AreaEffectType::GreekGeneralReturningSpear, .Radius = 1, .Speed = 12};
    skill.SetsClipsBySteps();
    skill.Owner().StopMovement();
    const Rect arena = skill.Present().Arena();
    for (int k = 0; k < ATTACK_COUNT; ++k) {
        const Span attack = skill.Stretch("attack_1", ATTACK_DURATION);
        skill.After(attack.Start, [](Cast& cast) {
            cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(cast.TargetPos() - cast.Feet());
        });
        skill.After(attack.Hit(), [arena](Cast& cast) {
            Fire(cast, Spear, cast.Feet(), cast.AimFromFeet(), cast.RangeAttack() * DAMAGE_COEFFICIENT, arena);
        });
    }
    const Span stand = skill.Wait(POST_DELAY);
    skill.After(stand.Start, [](Cast& cast) { cast.Owner().AnimationController().PlayIdleAttackActionInfinitely(); });
}

extern const BossRow GreekGeneralBoss{
    .Name = "GreekGeneral",
    .AIType = MonsterAIType::TroyGreekGeneralAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"ReturningSpear", GreekGeneralReturningSpearAction}, {"Summon", GreekGeneralSummonAction}},
    .Mover = BossMover::KeepDistance};

}  // namespace Vexel
