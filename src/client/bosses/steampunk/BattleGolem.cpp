// BattleGolem: three boomerangs thrown at the hero in one swing, and three dashes in a row, each aimed anew.
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One boomerang on each of the swing's "hit1", "hit2" and "hit3", from where the golem stands, 15 units towards
// the hero's feet and back in 2 s.
void BattleGolemBoomerangAction(BossSkill& skill) {
    static constexpr float BoomerangDuration = 2;
    static constexpr float BoomerangSpeed = 15;
    static constexpr float BoomerangRadius = 0.75f;
    static constexpr float BoomerangRotateSpeed = 720;
    const Span attack = SingleExecution(skill);
    for (const char* event : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(event), [](Cast& cast) {
            const Vec2 from = cast.Center();
            CreateBoomerangObject(
                cast.GetStage(),
                {.Owner = &cast.Owner(),
                 .Type = AreaEffectType::BattleGolemBoomerangObject,
                 .Duration = BoomerangDuration,
                 .StartPosition = from,
                 .EndPosition = from + cast.AimFrom(from) * (BoomerangSpeed * BoomerangDuration * 0.5f),
                 .Damage = cast.RangeAttack() * 1,
                 .AttackRadius = BoomerangRadius,
                 .RotatingSpeed = BoomerangRotateSpeed});
        });
}

// Three dashes of 1.5 s at 15 units a second; the last two wind up and land in their own clips.
void BattleGolemMultiDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 15;
    static constexpr float DashDuration = 1.5f;
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Ready = "DashBegin2"});
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Ready = "DashBegin2", .Landing = "DashEnd2"});
}

}  // namespace

extern const BossRow BattleGolemBoss{.Name = "Steampunk_BattleGolem",
                                     .AIType = MonsterAIType::Steampunk_BattleGolemAI,
                                     .Family = BossFamily::StaticList,
                                     .CoolTime = 1.5f,
                                     .Skills = {{"BattleGolemBoomerangAction", BattleGolemBoomerangAction},
                                                {"BattleGolemMultiDashAction", BattleGolemMultiDashAction}}};

}  // namespace Vexel
