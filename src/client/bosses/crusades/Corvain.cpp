// Corvain: three strikes of the ground about him that each scatter six sand fields, three arrows that fly to the
// arena's edge and back, and a mace thrown 15 units at the hero that lays sand where it turns.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

struct CorvainSand {
    int Amount = 0;
    float Indicator = 0;
    float Range = 0;
};

// Fields of radius 2 that hurt every 0.5 s for 5 s, drawn uniformly over the disc about the centre, outside the
// arena too.
void LaySand(const Cast& cast, const CorvainSand& sand, Vec2 centre) {
    static constexpr float SAND_DAMAGE_COEFFICIENT = 1, SandRadius = 2, SandAttackPeriod = 0.5f, SandDuration = 5;
    for (int i = 0; i < sand.Amount; ++i)
        CreateCorvainSandAreaEffect(cast.GetStage(),
                                    {.Owner = &cast.Owner(),
                                     .Delay = 0,
                                     .IndicatorDuration = sand.Indicator,
                                     .Damage = cast.RangeAttack() * SAND_DAMAGE_COEFFICIENT,
                                     .AttackPeriod = SandAttackPeriod,
                                     .LifeTime = SandDuration,
                                     .ObjectRadius = SandRadius,
                                     .Position = PointInDisc(centre, sand.Range, DiscSpread::Uniform, cast.Dice()),
                                     .SlowMoveSpeedRate = 0});
}

// Only the first strike is warned. Each scatters six fields up to 15 from his centre, then his touch strikes the
// circle of 5 about his feet, where the burst shows until the next strike moves it.
void CorvainAreaAttackAction(BossSkill& skill) {
    static constexpr float MELEE_ATTACK_DAMAGE_COEFFICIENT = 1, AttackRange = 5;
    static constexpr CorvainSand Sand{.Amount = 6, .Indicator = 1, .Range = 15};
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    burst.SetLocalScale(1);
    const Span ready = skill.Play("attack02_ready");
    const Span strikes[] = {skill.Play("attack02_1"), skill.Play("attack02_2"), skill.Play("attack02_3")};
    skill.After(skill.Start(), [warnFor = strikes[0].Hit() - ready.Start](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Feet(), AttackRange, warnFor);
    });
    for (const Span& strike : strikes)
        skill.After(strike.Hit(), [&burst](Cast& cast) {
            LaySand(cast, Sand, cast.Center());
            const Vec2 centre = cast.Feet();
            CombatSystem::HitOnTargetArea(
                cast.GetStage(), CircularTargetArea(centre, AttackRange), cast.Owner(),
                {.Damage = cast.ContactAttack() * MELEE_ATTACK_DAMAGE_COEFFICIENT, .KnockBackPivot = centre});
            burst.SetActive(false);
            burst.SetPosition(centre);
            if (auto* rig = burst.FindComponent<Engine::Rig>())
                rig->SetAnimation(0, "attacK2_effu", false);
            burst.SetActive(true);
        });
}

// A wait of 0.2 s before each of three shots; at each shot's hit an arrow leaves the bow for the hero's centre,
// turns at the arena's edge and comes back to where it left.
void CorvainBoomerangArrowAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr float WaitAnimationDuration = 0.2f, DAMAGE_COEFFICIENT = 1;
    static constexpr Returning Arrow{.Type = AreaEffectType::CorvainArrowObject, .Radius = 0.3f, .Speed = 15};
    skill.Play("attack01_ready");
    for (int shot = 0; shot < ATTACK_COUNT; ++shot) {
        skill.Loop("attack01_ready_idle", WaitAnimationDuration);
        const Span attack = skill.Play("attack01_fire");
        skill.After(attack.Hit(), [](Cast& cast) {
            const Vec2 bow = cast.Bone("arrow");
            Fire(cast, Arrow, bow, (cast.TargetCenter() - bow).Normalized(), cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
    skill.Play("attack01_finish");
}

// A band from his hand to the hero warns until the throw; the mace goes 15 out towards where the hero stands then and
// comes back within 2 s, and as it turns five fields fall within 10 of where it turned. He catches it as it is back.
void CorvainMaceThrowAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangDuration = 2, BoomerangSpeed = 15, BoomerangRadius = 0.7f;
    static constexpr float Reach = BoomerangSpeed * BoomerangDuration * 0.5f;
    static constexpr CorvainSand Sand{.Amount = 5, .Indicator = 0.5f, .Range = 10};
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03_attack");
    skill.Loop("attack03_attack_idle", BoomerangDuration - (attack.End - attack.Hit()));
    skill.Play("attack03_catch");
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        auto& body = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body();
        if (Engine::RigBone* hand = body.FindBone("w"); hand && cast.LastTarget())
            CreateBoneToTargetIndicator(cast.GetStage(), cast.Owner(), *hand, *cast.LastTarget(),
                                        {.Thickness = BoomerangRadius * 2, .Distance = Reach, .Duration = warnFor});
    });
    auto turn = std::make_shared<Vec2>();
    skill.After(attack.Hit(), [turn](Cast& cast) {
        const Vec2 hand = cast.Bone("w");
        *turn = hand + cast.AimFrom(hand) * Reach;
        CreateBoomerangObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                .Type = AreaEffectType::CorvainMaceObject,
                                                .Duration = BoomerangDuration,
                                                .StartPosition = hand,
                                                .EndPosition = *turn,
                                                .Damage = cast.RangeAttack() * DAMAGE_COEFFICIENT,
                                                .AttackRadius = BoomerangRadius});
    });
    skill.After(attack.Hit() + BoomerangDuration * 0.5f, [turn](Cast& cast) { LaySand(cast, Sand, *turn); });
}

}  // namespace

extern const BossRow CorvainBoss{.Name = "CorvainAIStrategy",
                                 .AIType = MonsterAIType::Crusades_CorvainAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"CorvainBoomerangArrowAction", CorvainBoomerangArrowAction},
                                            {"CorvainAreaAttackAction", CorvainAreaAttackAction},
                                            {"CorvainMaceThrowAction", CorvainMaceThrowAction}}};

}  // namespace Vexel
