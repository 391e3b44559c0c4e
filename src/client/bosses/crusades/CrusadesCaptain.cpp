// The crusades captain: three arrows from his bow that fly to the arena's edge and back, and three warned dashes in a
// row, each aimed anew at the hero.
#include <string>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* EffectFolder = "Stages/Characters/SkeletalSkeletons/Crusades/Crusades_CrusadesCaptain/";

// Three draws and shots. Each draw turns him to the hero and shows its glow; at each shot's hit an arrow leaves the
// bow for the hero's centre, turns at the arena's edge and comes back to where it left. Both glows go back to their
// pool however the skill ends; arrows already loosed fly on.
void CrusadesCaptainBoomerangAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Returning Arrow{
        .Type = AreaEffectType::CrusadesCaptainBoomerangObject, .Radius = 0.3f, .Speed = 15};
    Engine::Node& shotGlow = skill.Hold(std::string(EffectFolder) + "CrusadesCaptain_Attack02_Effect");
    Engine::Node& drawGlow = skill.Hold(std::string(EffectFolder) + "CrusadesCaptain_Attack02_ReadyEffect");
    for (int pass = 0; pass < ATTACK_COUNT; ++pass) {
        const Span ready = skill.Play("attack02_ready");
        const Span attack = skill.Play("attack02");
        skill.After(ready.Start, [&skill, &drawGlow](Cast& cast) {
            skill.Face(cast.TargetPos() - cast.Feet());
            ShowAtFeet(drawGlow, cast, "Crusades_CrusadesCaptain_attack02_ready-idle");
        });
        skill.After(attack.Hit(), [&shotGlow](Cast& cast) {
            ShowAtFeet(shotGlow, cast, "FX_Crusades_CrusadesCaptain_attack02");
            const Vec2 bow = cast.Bone("bow");
            const Vec2 way = (cast.TargetCenter() - bow).Normalized();
            Fire(cast, Arrow, bow, way, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

// Dashes of 1.2 s at 18, each taking its way in its own first frame. The first is warned through the wind-up and each
// later one through the stop before it, by a lane twice his touch wide.
void CrusadesCaptainMultiDashAction(BossSkill& skill) {
    static constexpr int DashesCount = 3;
    static constexpr float DashSpeed = 18, DashDuration = 1.2f;
    const float lane = 2 * skill.Owner().CollisionAttackRadius();
    for (int dash = 0; dash < DashesCount; ++dash)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Ready = dash == 0 ? "attack01_ready" : "attack01_stop",
                    .Move = "attack01_dash",
                    .Landing = dash + 1 < DashesCount ? "" : "attack01_stop2",
                    .TurnsAtWindUp = false,
                    .WarnsAtFirstFrame = true,
                    .LaneThickness = lane});
}

}  // namespace

extern const BossRow CrusadesCaptainBoss{
    .Name = "CrusadesCaptain",
    .AIType = MonsterAIType::Crusades_CrusadesCaptainAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"CrusadesCaptainMultiDashAction", CrusadesCaptainMultiDashAction},
               {"CrusadesCaptainBoomerangAction", CrusadesCaptainBoomerangAction}},
};

}  // namespace Vexel
