// Ares of the mixed-era chapters: a charge that ends in three spears bursting into six, a long charge that throws
// bouncing stones to both sides of its way, and a leap out of reach while twenty-five rocks fall about the arena, to
// land on where the hero stood two seconds before.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// −40, 0 and 40 degrees about the aim as the charge stops; each spear bursts into six after 20 units.
void EraMixAresDashSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.5f, DashSpeed = 18, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    // The step between spears is Sector divided by Count, 120 / 3 = 40 degrees, so the outer two
    // fly 40 degrees off the aim and not 60. A change of Count alone also changes the spacing.
    static constexpr FanShape Fan{.Count = 3, .Sector = 120};
    // At a speed of 10 a spear needs about 2 s for its 20 units, which is how long the hero has
    // before it bursts.
    static constexpr Splitting Spear{.Radius = 0.35f,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 6,
                                                .Radius = 0.2f,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/spear_troyRadius0_2"},
                                     .Body = "Stages/Projectiles/Ares_spearRadius0_35"};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    // The aim and the centre are read inside the step, so the spears leave from where the charge
    // stopped, towards where the hero is then. The first damage is the spear's own, the second
    // that of its shards.
    skill.After(run.End, [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Spear, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// A stone to each side of the way, the left first, at 0, 0.3, 0.6 and 0.9 s of the run.
void EraMixAresDashSideReflectionObjectAction(BossSkill& skill) {
    // With a run of 1 s and a period of 0.3 s the fifth pair would fall at 1.2 s, past the end, so
    // four pairs are thrown, eight stones in all.
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1, DashSpeed = 20, FireDelay = 0.3f;
    static constexpr Reflecting Stone{.Radius = 0.75f,
                                      .Speed = 8,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720,
                                      .Body = "Stages/Projectiles/Stone_Radius0_75"};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = FireDelay,
                .Shot = [](Cast& cast, Vec2 direction) {
                    // The sides are taken from the direction of the charge and not from the aim at
                    // the hero, while the centre is read anew for each pair, which strings the
                    // stones out along the way.
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Stone, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

// Out of play from the end of the leap to the impact: nobody can hit him, he hurts nobody by touch and has no
// collider, and he stays where he leapt from. Cut short, he is back in play at once.
void EraMixAresJumpMultiAreaEffectAction(BossSkill& skill) {
    static constexpr float WaitTime = 0.2f, LandingAttackRadius = 5, DAMAGE_COEFFICIENT = 1,
                           ROCK_DAMAGE_COEFFICIENT = 1, AreaEffectDelay = 0.1f, AreaEffectRadius = 1.5f,
                           IndicatorDuration = 3, LandingIndicatorDuration = 2;
    static constexpr int AreaEffectAmount = 25;
    Engine::Node& jumpEffect = skill.Hold("Stages/Characters/SkeletalSkeletons/Troy/Troy_BossAres_jump");
    jumpEffect.SetLocalScale(1);
    jumpEffect.SetActive(false);
    Engine::Node& landingEffect = skill.Hold("Stages/CommonAttackEffect/Fx_Landing_Attack");
    // A radius of 5 gives a scale of 1, so the picture grows in step with the blow: a radius of
    // 7.5 would give 1.5.
    landingEffect.SetLocalScale(LandingAttackRadius / 5);
    landingEffect.SetActive(false);
    const Span leap = skill.Play("attack02_jump");
    // The pause is 0.2 + 0.1 * 25 = 2.7 s, long enough for all the rocks to be started. It must
    // also stay above the 2 s of the landing's warning: with 15 rocks it would be 1.7 s, and the
    // landing spot could be read before he has left the ground.
    skill.Wait(WaitTime + AreaEffectDelay * AreaEffectAmount);
    const Span landing = skill.Play("attack02_landing");
    std::vector<Vec2> dropPositions = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);

    // Undoes the three changes made at the leap's end, so the two must be kept in step. It holds a
    // handle and not a reference, and does nothing when the handle yields no monster, since it may
    // run as the skill is cut short.
    const auto backInPlay = [owner = CharacterHandle(skill.Owner())] {
        auto* boss = dynamic_cast<Monster*>(owner.Get());
        if (!boss)
            return;
        boss->UnsetImmuneToHit();
        boss->SetCheckHitOnCollisionArea(true);
        if (auto* collider = boss->GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
    };
    // Shared because the guard and two steps each keep their own copy of the pointer, and all must
    // see one flag. It is true only between the leap's end and the impact, so the guard changes
    // nothing if the skill stops before or after that.
    auto outOfPlay = std::make_shared<bool>(false);
    skill.Guard([outOfPlay, backInPlay] {
        if (*outOfPlay)
            backInPlay();
    });

    skill.After(leap.Hit(), [&jumpEffect](Cast& cast) {
        jumpEffect.SetActive(true);
        jumpEffect.SetPosition(cast.Feet());
        jumpEffect.GetComponent<Engine::Rig>().SetAnimation(0, "attack02", false);
    });
    skill.After(leap.End, [outOfPlay](Cast& cast) {
        Monster& boss = cast.Owner();
        boss.SetImmuneToHit();
        boss.SetCheckHitOnCollisionArea(false);
        if (auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(false);
        *outOfPlay = true;
    });
    // Counted before the positions move into the step: the order in which a call's arguments are made is not fixed.
    const int rocks = static_cast<int>(dropPositions.size());
    // Rock i starts 0.2 + 0.1 * i s after the leap's end, the last of 25 at 2.6 s, just before the
    // pause runs out.
    skill.Times({.First = leap.End + WaitTime, .Count = rocks, .Period = AreaEffectDelay, .Strict = true},
                [dropPositions = std::move(dropPositions)](Cast& cast, int i) {
                    CreateFallingRockAreaEffect(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .Position = dropPositions[static_cast<std::size_t>(i)],
                                                 .Delay = 0,
                                                 .IndicatorTime = IndicatorDuration,
                                                 .DropTime = 1,
                                                 .Damage = cast.SpecialAttack() * ROCK_DAMAGE_COEFFICIENT,
                                                 .Radius = AreaEffectRadius});
                });
    // Written by the warning step and read by the impact 2 s later. The circle, the blow and his
    // new position all use this one value, so he lands where the warning was shown even if the
    // hero has moved on.
    auto targetPos = std::make_shared<Vec2>();
    skill.After(landing.Hit() - LandingIndicatorDuration, [targetPos](Cast& cast) {
        *targetPos = cast.TargetPos();
        CreateCircularAttackRangeIndicator(cast.GetStage(), *targetPos, LandingAttackRadius, LandingIndicatorDuration);
    });
    skill.After(landing.Hit(), [targetPos, outOfPlay, backInPlay, &landingEffect](Cast& cast) {
        landingEffect.SetActive(true);
        landingEffect.SetPosition(*targetPos);
        landingEffect.GetComponent<Engine::Rig>().SetAnimation(0, "attack", false);
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(*targetPos, LandingAttackRadius),
                                      cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = {},
                                       .KnockBackPower = 0});
        // He is moved before he is put back in play; the other way round his collider would come
        // back on at the place he leapt from. The flag is cleared last, so the guard does not
        // repeat the return.
        cast.Owner().GetNode().SetPosition(*targetPos);
        backInPlay();
        *outOfPlay = false;
    });
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern lets other files
// refer to the row.
extern const BossRow EraMixAresBoss{
    .Name = "EraMix_Ares",
    .AIType = MonsterAIType::EraMix_AresAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixAresDashSectorSplitObjectAction", EraMixAresDashSectorSplitObjectAction},
               {"EraMixAresJumpMultiAreaEffectAction", EraMixAresJumpMultiAreaEffectAction},
               {"EraMixAresDashSideReflectionObjectAction", EraMixAresDashSideReflectionObjectAction}}};

}  // namespace Vexel
