// The three-leaps bug of the mixed-era chapters: its old rain of poison, twice as thick; its old bouncing poison
// balls, more and faster; and one poison ball spat from its mouth that turns on the hero at every wall and bursts into
// a puddle.
#include "client/bosses/ice_age/ThreeLeapsBugSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Both at the bug's special attack: the drops at its full strength, the balls' puddles at half.
void DoIceThreeLeapsBugPoisonAction(BossSkill& skill) {
    IceThreeLeapsBugPoisonAction(skill, {.AttackFiringRange = 10,
                                         .AttackAreaRange = 2.5f,
                                         .FirePeriod = 0.1f,
                                         .AnimationDelayTime = 0.8f,
                                         .AttackCount = 16,
                                         .ExplosionWaitTime = 2.5f,
                                         .DropPoisonTime = 0.5f,
                                         .AreaEffectLifeTime = 4,
                                         .DamageRatio = 1,
                                         .OfSpecialAttack = true});
}

void DoIceThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill) {
    IceThreeLeapsBugMultipleDirectionFiringAction(skill, {.MoveSpeed = 10,
                                                          .AttackCount = 8,
                                                          .FirePeriod = 0.2f,
                                                          .FireRotationAngle = 13,
                                                          .AreaEffectLifeTime = 8,
                                                          .DamageRatio = 1,
                                                          .AreaEffectDamageRatio = 0.5f,
                                                          .OfSpecialAttack = true});
}

// The ball bursts on the first frame it touches anyone, or after 12 s; the puddle hits whoever stands in it every
// quarter second for 5 s, and outlives the bug.
void ThreeLeapsBugPoisonHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, POISON_DAMAGE_COEFFICIENT = 1;
    const Span attack = skill.Play("attack_2");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 mouth = cast.Bone("fire_B");
        CreateThreeLeapsBugPoisonHomingObject(cast.GetStage(),
                                              {.Owner = &cast.Owner(),
                                               .Target = cast.LastTarget(),
                                               .ObjectRadius = 1.5f,
                                               .StartPosition = mouth,
                                               .MovingDirection = cast.AimFrom(mouth),
                                               .MovingSpeed = 6,
                                               .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                               .LifeTime = 12,
                                               .PoisonousAreaDuration = 5,
                                               .PoisonousAreaRadius = 1.5f,
                                               .PoisonousAreaDamage = cast.SpecialAttack() * POISON_DAMAGE_COEFFICIENT,
                                               .MoveRect = cast.Arena()});
    });
}

}  // namespace

extern const BossRow EraMixThreeLeapsBugBoss{
    .Name = "EraMix_ThreeLeapsBug",
    .AIType = MonsterAIType::EraMix_ThreeLeapsBugAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DoIceThreeLeapsBugPoisonAction", DoIceThreeLeapsBugPoisonAction},
               {"DoIceThreeLeapsBugMultipleDirectionFiringAction", DoIceThreeLeapsBugMultipleDirectionFiringAction},
               {"ThreeLeapsBugPoisonHomingObjectAction", ThreeLeapsBugPoisonHomingObjectAction}}};

}  // namespace Vexel
