// Theodrin: a warned dash that scatters poison potions about him as it nears its end, a ring of six fire pillars about
// him while flames burn on his body, and six potions thrown in from beyond the arena's left edge about the hero.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

struct PotionThrow {
    float PoisonRadius = 0;
    float ThrowRadius = 0;
    float PoisonDuration = 0;
};

// A potion from the point onto a spot drawn uniformly within the throw radius of the centre, landing after the wait
// and, when there is one, a random extra of up to `extraWait`; the spot is drawn before the extra.
void ThrowPotion(Cast& cast, const PotionThrow& potion, Vec2 from, Vec2 centre, float wait, float extraWait,
                 float damage) {
    const Vec2 spot = PointInDisc(centre, potion.ThrowRadius, DiscSpread::Uniform, cast.Dice());
    if (extraWait > 0)
        wait += cast.Dice().Range(0.0f, extraWait);
    CreatePoisonPotion(cast.GetStage(), {.Owner = &cast.Owner(),
                                         .StartPosition = from,
                                         .EndPosition = spot,
                                         .WaitTime = wait,
                                         .AttackRadius = potion.PoisonRadius,
                                         .Damage = damage,
                                         .AttackDuration = potion.PoisonDuration});
}

// A dash of 1.5 s at 20, warned through the wind-up by a lane twice his touch wide; 0.5 s before it ends five
// potions leave his centre, with no wait, for spots within 10 of it.
void TheodrinDashAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1.5f, DashSpeed = 20, PotionThrowTiming = 0.5f;
    static constexpr int POTION_AMOUNT = 5;
    static constexpr PotionThrow Potion{.PoisonRadius = 3, .ThrowRadius = 10, .PoisonDuration = 5};
    const float damage = skill.Present().RangeAttack() * DAMAGE_COEFFICIENT;
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .TurnsAtWindUp = false,
                                     .LaneThickness = 2 * skill.Owner().CollisionAttackRadius()});
    skill.After(run.End - PotionThrowTiming, [damage](Cast& cast) {
        for (int i = 0; i < POTION_AMOUNT; ++i)
            ThrowPotion(cast, Potion, cast.Center(), cast.Center(), 0, 0, damage);
    });
}

// Six pillars 6 from his centre, the first straight above him, warned for as long as the wind-up lasts; each then
// strikes whoever stands within 3 and burns them for 3 s. The flames on his body go with the three clips and are
// put back however the skill ends.
void TheodrinFireAttackAction(BossSkill& skill) {
    static constexpr int FireAmount = 6;
    static constexpr float FireCreateDistance = 6, FireAttackRadius = 3, BurnDuration = 3, DAMAGE_COEFFICIENT = 1,
                           BURNDAMAGE_COEFFICIENT = 0.5f;
    const Span ready = skill.Play("attack03_ready");
    skill.Play("attack03_ready_idle");
    skill.Play("attack03_finish");
    const Cast now = skill.Present();
    const float damage = now.RangeAttack() * DAMAGE_COEFFICIENT, burn = now.RangeAttack() * BURNDAMAGE_COEFFICIENT;
    Engine::Node& flames =
        skill.HoldOnBoss("Stages/Characters/SkeletalSkeletons/Crusades/Crusades_Theodrin/Crusades_Theodrin_eff");
    flames.SetActive(true);
    auto& rig = flames.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "attack03_ready_eff", false);
    rig.AddAnimation(0, "attack03_ready_idle_eff", false, 0);
    rig.AddAnimation(0, "attack03_finish_eff", false, 0);
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(now.Owner().AnimationController()).Body().ScaleX;
    skill.Guard([&rig] { rig.SetEmptyAnimation(0); });
    skill.After(skill.Start(), [damage, burn, warnFor = ready.Length()](Cast& cast) {
        for (const Vec2 way : Ring({.Count = FireAmount}))
            CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = cast.Center() + way * FireCreateDistance,
                                                               .Delay = 0,
                                                               .IndicatorDuration = warnFor,
                                                               .Radius = FireAttackRadius,
                                                               .Damage = damage,
                                                               .BurnDamage = burn,
                                                               .BurnDuration = BurnDuration});
    });
}

// Six potions from 5 beyond the arena's left edge at its mid-height, wherever he stands, onto spots within 10 of the
// hero's centre; each lands once the throw is done and a wait of up to 0.5 s of its own has passed.
void TheodrinThrowPoisonPotionAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, WAIT_ANIMATION_DURATION = 0.5f, POTION_THROW_RANDOM_DELAY_MAX = 0.5f;
    static constexpr int POTION_AMOUNT = 6;
    static constexpr PotionThrow Potion{.PoisonRadius = 3, .ThrowRadius = 10, .PoisonDuration = 5};
    skill.Owner().StopMovement();
    const Span ready = skill.Play("attack02_ready");
    skill.Loop("attack02_ready_idle", WAIT_ANIMATION_DURATION);
    skill.Play("attack02");
    skill.After(skill.Start(), [readyFor = ready.Length()](Cast& cast) {
        const Rect arena = cast.Arena();
        const Vec2 from{arena.XMin() - 5, arena.YMin() + arena.Height * 0.5f};
        for (int i = 0; i < POTION_AMOUNT; ++i)
            ThrowPotion(cast, Potion, from, cast.TargetCenter(), readyFor + WAIT_ANIMATION_DURATION,
                        POTION_THROW_RANDOM_DELAY_MAX, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow TheodrinBoss{.Name = "BossTheodrin",
                                  .AIType = MonsterAIType::Crusades_TheodrinAI,
                                  .Family = BossFamily::StaticList,
                                  .CoolTime = 1.5f,
                                  .Skills = {{"TheodrinThrowPoisonPotionAction", TheodrinThrowPoisonPotionAction},
                                             {"TheodrinDashAction", TheodrinDashAction},
                                             {"TheodrinFireAttackAction", TheodrinFireAttackAction}}};

}  // namespace Vexel
