#include "client/stage/bosses/sengoku/SengokuSkills.h"

#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

Engine::Node& HoldCut(BossSkill& skill) {
    return skill.Hold("Stages/AttackActionEffects/Tiehan_Pen_effect");
}

void ShowCut(Engine::Node& cut, const Cast& cast, float radius) {
    cut.SetActive(true);
    cut.SetPosition(cast.Feet());
    cut.SetLocalScale(0.125f * radius);
    auto& rig = cut.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "slash_eff", false);
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
}

void CutAround(const Cast& cast, Vec2 at, float radius, float damage) {
    CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, radius), cast.Owner(), {.Damage = damage});
}

}  // namespace Vexel
