// The Trojan horse: six stars of eight spears from its back, each turned a little further, and ten soldiers out of
// its belly as its summoning clip ends. It walks on its own gait, always facing left.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Volley a leaves 0.1 + 0.5a s in, its star turned 10a degrees from straight up; volleys past the clip's end are lost.
void TrojanHorseProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 6, ProjectileAmount = 8;
    static constexpr float OpenDelay = 0.1f, AttackDelay = 0.5f, ProjectileRotateToAttackCount = 10,
                           ProjectileSizeUpDuration = 0.2f;
    static constexpr Straight Spear{.Body = "Stages/Projectiles/spear_troy",
                                    .Radius = 0.5f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    const float damage = skill.Owner().RangeAttackPower();
    const Span attack = skill.Play("attack1");
    for (int a = 0; a < AttackCount; ++a) {
        const float at = attack.Start + OpenDelay + AttackDelay * static_cast<float>(a);
        if (at > attack.End)
            break;
        skill.At(at, [a, damage](Cast& cast) {
            const Vec2 from = cast.Bone("spear02");
            for (const Vec2 direction :
                 Ring({.Count = ProjectileAmount, .Offset = ProjectileRotateToAttackCount * static_cast<float>(a)}))
                GrowIn(Fire(cast, Spear, from, direction, damage).GetNode(), ProjectileSizeUpDuration);
        });
    }
}

// Five Greek soldiers, then five Trojan assault soldiers, each 1.5 below its bone, all sent at the horse's target and
// drawn in their places from the frame they come; only when the clip has run to its end.
void TrojanHorseSummonArmyAction(BossSkill& skill) {
    static constexpr const char* SoldierASpawnBones[] = {"Sol_ud2", "Sol_ud3", "Sol_ud4", "Sol_ud5", "Sol_ud6"};
    static constexpr const char* SoldierBSpawnBones[] = {"SolB_ud2", "SolB_ud4", "SolB_ud6", "SolB_ud8", "SolB_ud10"};
    static constexpr float SummonTrojanSoldierHPWeight = 105, SummonTrojanSoldierAttackPowerWeight = 34,
                           SummonGreekSpearmanHPWeight = 93, SummonGreekSpearmanAttackPowerWeight = 68;
    static const SummonRecord Spearman{.Type = CharacterType::Summon_GreekSoldier,
                                       .HpWeight = SummonGreekSpearmanHPWeight,
                                       .AttackPowerWeight = SummonGreekSpearmanAttackPowerWeight,
                                       .MarkerRadius = -1,
                                       .AppearTime = 0,
                                       .ChasesTarget = true,
                                       .SortsAtOnce = true};
    static const SummonRecord Trojan{.Type = CharacterType::Summon_TrojanAssaultSoldier,
                                     .HpWeight = SummonTrojanSoldierHPWeight,
                                     .AttackPowerWeight = SummonTrojanSoldierAttackPowerWeight,
                                     .MarkerRadius = -1,
                                     .AppearTime = 0,
                                     .ChasesTarget = true,
                                     .SortsAtOnce = true};
    skill.Play("attack2");
    skill.OnFinish([](Cast& cast) {
        const auto below = [&cast](const char* bone) { return cast.Bone(bone) - Vec2{0, 1.5f}; };
        for (const char* bone : SoldierASpawnBones)
            Summon(cast, Spearman, {below(bone)});
        for (const char* bone : SoldierBSpawnBones)
            Summon(cast, Trojan, {below(bone)});
    });
}

}  // namespace

void MoveTrojanHorse(Stage&, Monster& owner, Vec2 moveVector) {
    const CharacterActionController& action = owner.Action();
    if (action.IsStunned() || action.IsDead() || action.IsAppearing())
        return;
    const Vec2 direction = moveVector.Magnitude() <= 1e-5f ? Vec2{} : moveVector.Normalized();
    owner.GetNode().Translate(direction * (GameTime::Delta() * owner.Stats().MoveSpeed.Value()));
    auto* animator = dynamic_cast<SkeletalMonsterAnimationController*>(&owner.AnimationController());
    if (!animator)
        return;
    animator->UpdateBodyDirectionByMoveDirection({-1, 0});
    const Engine::RigClip* gait = animator->FindAnimation(direction.X <= 0 ? "move_f" : "move_b");
    if (gait && animator->GetCurrentAnimation() != gait)
        animator->SetAnimation(gait, true);
}

extern const BossRow TrojanHorseBoss{
    .Name = "TrojanHorse",
    .AIType = MonsterAIType::TroyTrojanHorseAI,
    .Skills = {{"SummonArmySkill", TrojanHorseSummonArmyAction}, {"ProjectileSkill", TrojanHorseProjectileAction}},
    .Mover = BossMover::Own,
    .MoveBetween = MoveTrojanHorse};

}  // namespace Vexel
