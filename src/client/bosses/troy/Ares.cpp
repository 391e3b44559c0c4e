// Ares: a straight dash, and a leap in which he vanishes, marks the hero's spot and lands on it a second later.
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// 1.2 s at 15 as warned, but the run goes on 0.2 s into "DashEnd", 3 units past the warning. The lane shows as the
// skill begins; he faces the hero only as he starts to run.
void AresDashAction(BossSkill& skill) {
    skill.Dash({.Speed = 15, .Duration = 1.2f, .Frames = DashFrames::Polled, .TurnsAtWindUp = false, .Overrun = 0.2f});
}

void PlayEffect(Engine::Node& effect, Vec2 at, const char* clip) {
    effect.SetPosition(at);
    effect.SetActive(true);
    effect.GetComponent<Engine::Rig>().SetAnimation(0, clip, false);
}

// He leaps, is gone and cannot be hit while the hero's spot warns, then lands on it at the landing's hit and strikes
// everyone within 5. Cut short, he shows up again where he took off.
void AresLandingAttackAction(BossSkill& skill) {
    static constexpr float IndicatorTime = 1, AttackRadius = 5, IndicatorRadius = 5.5f;
    static constexpr const char* JumpEffectPath = "Stages/Characters/SkeletalSkeletons/Troy/Troy_BossAres_jump";
    static constexpr const char* LandingEffectPath = "Stages/CommonAttackEffect/Fx_Landing_Attack";
    const float damage = skill.Owner().CollisionAttackPower();
    Engine::Node& jumpEffect = skill.Hold(JumpEffectPath);
    Engine::Node& landingEffect = skill.Hold(LandingEffectPath);
    landingEffect.SetLocalScale(AttackRadius / 5);
    const Span jump = skill.Play("attack02_jump");
    const Engine::RigClip* landing = skill.Animator().FindAnimation("attack02_landing");
    const float landingHit = SkeletalMonsterAnimationController::FindHitTime(landing);
    const float hitAt = jump.End + IndicatorTime + landingHit;
    skill.SetLength(jump.Length() + IndicatorTime + skill.Measure("attack02_landing"));

    skill.At(jump.Hit(), [&jumpEffect](Cast& cast) { PlayEffect(jumpEffect, cast.Feet(), "attack02"); });
    auto spot = std::make_shared<Vec2>();
    skill.At(jump.End, [&skill, spot](Cast& cast) {
        Monster& owner = cast.Owner();
        owner.GetNode().SetActive(false);
        skill.Guard([boss = CharacterHandle(owner)] {
            if (Character* shown = boss.Get())
                shown->GetNode().SetActive(true);
        });
        skill.Immune();
        *spot = cast.TargetCenter();
        CreateCircularAttackRangeIndicator(cast.GetStage(), *spot, IndicatorRadius, IndicatorTime);
    });
    skill.At(hitAt, [&skill, &landingEffect, spot, damage](Cast& cast) {
        PlayEffect(landingEffect, *spot, "attack");
        skill.Show("attack02_landing");
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(*spot, AttackRadius), cast.Owner(),
                                      {.Damage = damage, .KnockBackPivot = {0, 0}, .KnockBackPower = 0});
        Monster& owner = cast.Owner();
        owner.GetNode().SetPosition(*spot);
        // The hero's centre may stand above the walkable edge; he lands where he can be reached.
        cast.GetStage().ForceClampCharacterToCurrentRect(owner);
        owner.GetNode().SetActive(true);
        owner.UnsetImmuneToHit();
    });
}

}  // namespace

extern const BossRow AresBoss{
    .Name = "Ares",
    .AIType = MonsterAIType::TroyAresAI,
    .Skills = {{"DashSkill", AresDashAction}, {"LandingAttackSkill", AresLandingAttackAction}}};

}  // namespace Vexel
