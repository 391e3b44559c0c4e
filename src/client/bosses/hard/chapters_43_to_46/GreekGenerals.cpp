// The two Greek generals of the hard era. Each opens a fight with six blades that circle him for the rest of his
// life, throws spears that turn on the hero at the arena's edges before coming home, fans straight spears at the
// hero and calls in shield-bearers at random points. The second throws wider and calls elite heavy soldiers, and
// takes aim twice for a fast spear of his own.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// Both the position lookup through Bone and the rig lookup through FindBone use this name, so the
// aiming band starts at the very bone the fast spear leaves from.
constexpr const char* SpearThrowBone = "r_hand";

// Spears from the right hand, from half the sector to one side to half to the other, each turning on the hero off
// the arena's edges five times and then flying home.
void HomingBoomerangs(BossSkill& skill, int amount, float sectorAngle, float speed) {
    // Being static, these constants can be used inside the lambda without a capture; the
    // parameters have to be captured.
    static constexpr float DamageRatio = 1, Radius = 0.5f, AttackPeriod = 0.25f;
    static constexpr int ReflectionCount = 5;
    const Span attack = skill.Play("attack_1");
    // The lambda runs only at the hit, after this function has returned, so the three parameters
    // are captured by value.
    skill.After(attack.Hit(), [amount, sectorAngle, speed](Cast& cast) {
        // The hand is read once at the hit, and serves as both the start of the spears and the
        // point the aim is taken from, so the fan opens about the line from hand to hero even
        // though the arm has moved during the clip.
        const Vec2 hand = cast.Bone(SpearThrowBone);
        // EdgeFan puts a spear on each rim of the sector: 2 over 30 degrees leave 15 degrees to
        // either side of the hero, with none between, and 4 over 60 have their outer pair 30
        // degrees off.
        for (const Vec2 direction : EdgeFan(cast.AimFrom(hand), {.Count = amount, .Sector = sectorAngle}))
            CreateReflectionHomingBoomerangObject(cast.GetStage(),
                                                  {.Body = {.Owner = &cast.Owner(),
                                                            .Target = cast.LastTarget(),
                                                            .ObjectRadius = Radius,
                                                            .StartPosition = hand,
                                                            .MovingDirection = direction,
                                                            .MovingSpeed = speed,
                                                            .Damage = cast.SpecialAttack() * DamageRatio,
                                                            .MoveRect = cast.Arena(),
                                                            .BodyImagePath = "Stages/AreaEffects/Trick_spear"},
                                                   .ReflectionCount = ReflectionCount,
                                                   .AttackPeriod = AttackPeriod});
    });
}

// The throw squeezed into 1.8 s, and a fan of straight spears at its hit about the line to the hero.
void SpearFan(BossSkill& skill, int amount, float sectorAngle) {
    static constexpr float AnimationDuration = 1.8f, DamageCoefficient = 1;
    // Unlike the homing spears these take neither a target nor a reflection count, so the
    // direction given at the throw is all that steers them.
    static constexpr Straight Spear{.Body = "Stages/Projectiles/GreekGeneralSpear",
                                    .Radius = 0.25f,
                                    .Speed = 15,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    // The hit is read from the stretched span, not from the clip's own length, so a change of
    // AnimationDuration moves the throw along with the picture.
    const Span attack = skill.Stretch("attack_1", AnimationDuration);
    skill.After(attack.Hit(), [amount, sectorAngle](Cast& cast) {
        // The aim is worked out once, before the first pass of the loop, so all spears share it.
        // They start from the body's centre and not from the hand, and the aim is taken from there
        // as well.
        for (const Vec2 direction : CentredFan(cast.AimFrom(cast.Center()), {.Count = amount, .Sector = sectorAngle}))
            Fire(cast, Spear, cast.Center(), direction, cast.SpecialAttack() * DamageCoefficient);
    });
}

// Six blades from 1 unit out, spiralling to 4 as they speed up, for as long as he lives.
void CirclingBlades(BossSkill& skill, float bodyRotationSpeed) {
    // The blades' start angles divide the circle by this count: 360 / 6 gives 0, 60, 120, 180, 240
    // and 300 degrees. The 360.0f keeps the division in floating point, so a count that does not
    // divide 360 would still close the circle evenly.
    static constexpr int Amount = 6;
    static constexpr float DamageRatio = 1;
    const Span cast = skill.Play("attack_2");
    skill.After(cast.Hit(), [bodyRotationSpeed](Cast& now) {
        // All six are made in one frame with the same spiral apart from the start angle, so they
        // widen and turn together and keep their 60 degrees of spacing.
        for (int i = 0; i < Amount; ++i)
            CreateMonsterInfinitySpinBladeObject(now.GetStage(),
                                                 {.Owner = &now.Owner(),
                                                  .Damage = now.SpecialAttack() * DamageRatio,
                                                  .LifeTime = 9999,
                                                  .AttackRadius = 0.5f,
                                                  .Spiral = {.StartRadius = 1,
                                                             .StartAngle = 360.0f / Amount * static_cast<float>(i),
                                                             .RadiusUpSpeed = 3,
                                                             .AngleUpSpeed = 45,
                                                             .RadiusUpAcceleration = 1,
                                                             .AngleUpAcceleration = 1,
                                                             .BodyRotatingSpeed = bodyRotationSpeed,
                                                             .MaxRadius = 4,
                                                             .MaxRadiusUpSpeed = 10,
                                                             .MaxAngleUpSpeed = 180},
                                                  .BodyPath = "Stages/Projectiles/TrickWarriorReflectionObject"});
    });
}

// Circles of 1 at random points until the hit, then the monsters, appearing until the clip ends.
void CallToArms(BossSkill& skill, const SummonRecord& record, int amount) {
    const Span summon = skill.Play("attack_2");
    const Cast now = skill.Present();
    // The points are drawn once, while the skill is being laid out, and used for both the marks
    // and the monsters. Drawing them again at the hit would bring the monsters in away from their
    // marks.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), amount, now.Dice());
    // The marks are set at once, not through After, which fits because attack_2 is the skill's
    // first clip. With another clip played before it they would start early and, lasting only the
    // wind-up, be gone before the hit.
    MarkSummons(now, record, points, summon.Hit() - summon.Start);
    // Record and points are copied into the lambda because it outlives this call. The clip is
    // split at its hit: if it ran 1 s with the hit at 0.4 s, the marks would last 0.4 s and the
    // monsters take 0.6 s to appear.
    skill.After(summon.Hit(), [record, points, appearFor = summon.End - summon.Hit()](Cast& cast) {
        Summon(cast, record, points, appearFor);
    });
}

constexpr const char* SummonSmoke = "Stages/ETCEffects/SummonSmokeChapter4";

void EraHard_Boss_GreekGeneralHomingBoomerangObjectAction(BossSkill& skill) {
    HomingBoomerangs(skill, 2, 30, 8);
}

// With an even count no spear leaves straight at the hero; the middle two pass on either side of
// the line to him.
void EraHard_Boss_GreekGeneralSectorReflectionObjectAction(BossSkill& skill) {
    SpearFan(skill, 6, 120);
}

// The argument sets only the rotating speed of the blade's body, 0 here and 720 for the second
// general; path, count and damage are the same for both.
void EraHard_Boss_GreekGeneralSpinBladeObjectAction(BossSkill& skill) {
    CirclingBlades(skill, 0);
}

void EraHard_Boss_GreekGeneralSummonAction(BossSkill& skill) {
    // Built on the first call and kept for later ones; CallToArms copies it into its delayed step.
    static const SummonRecord Spearman{.Type = CharacterType::EraHard_GreekSpearman,
                                       .InheritWeights = true,
                                       .MarkerRadius = 1,
                                       .Strategy = MonsterAIType::ShieldMeleeAI,
                                       .Smoke = SummonSmoke,
                                       .SmokeScale = 1};
    CallToArms(skill, Spearman, 12);
}

void EraHard_Boss_GreekGeneral2HomingBoomerangObjectAction(BossSkill& skill) {
    HomingBoomerangs(skill, 4, 60, 10);
}

void EraHard_Boss_GreekGeneral2SectorReflectionObjectAction(BossSkill& skill) {
    SpearFan(skill, 9, 180);
}

void EraHard_Boss_GreekGeneral2SpinBladeObjectAction(BossSkill& skill) {
    CirclingBlades(skill, 720);
}

void EraHard_Boss_GreekGeneral2SummonAction(BossSkill& skill) {
    static const SummonRecord HeavySoldier{.Type = CharacterType::EraHard_EliteTrojanHeavySoldier,
                                           .InheritWeights = true,
                                           .MarkerRadius = 1,
                                           .Strategy = MonsterAIType::ShieldEliteSummonAI,
                                           .Smoke = SummonSmoke,
                                           .SmokeScale = 1};
    CallToArms(skill, HeavySoldier, 2);
}

// Twice: a band from the right hand to the hero grows over the wind-up while he turns to the hero, and a fast spear
// leaves for where the hero's centre is then. Its damage is his range attack power and 10 more.
void EraHard_Boss_GreekGeneral2AimedProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    // Radius and Reach feed both the spear and its warning: the band is 2 * 0.5 = 1 thick and 50
    // long, matching the spear's width and flight. Change them here and the two stay in step.
    static constexpr float DamageAdded = 10, Radius = 0.5f, Reach = 50;
    static constexpr Straight Spear{.Body = "Stages/AreaEffects/Trick_spear",
                                    .Radius = Radius,
                                    .Speed = 50,
                                    .AliveDistance = Reach,
                                    .RemovableBySpinBlade = false};
    // Both throws are laid out in one pass. Each Play follows the clip before it, so the second
    // round's times already lie after the first throw.
    for (int i = 0; i < FireCount; ++i) {
        const Span throwing = skill.Play("attack_1");
        const float windUp = throwing.Hit() - throwing.Start;
        // The band waits for its own throw's start; made directly in the loop, the second one
        // would show during the first wind-up.
        skill.After(throwing.Start, [windUp](Cast& cast) {
            // The cast is unchecked, so this skill may be given only to a boss whose animation
            // controller is the skeletal one.
            auto& body = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body();
            // Without the bone or a last target only the band is left out; the turning and the
            // throw are steps of their own and still run.
            if (Engine::RigBone* hand = body.FindBone(SpearThrowBone); hand && cast.LastTarget())
                CreateBoneToTargetIndicator(cast.GetStage(), cast.Owner(), *hand, *cast.LastTarget(),
                                            {.Thickness = Radius * 2, .Distance = Reach, .Duration = windUp});
        });
        // The call expects a direction of movement but is fed the line to the hero, so he faces
        // the hero while standing. It ends at the hit, after which this step no longer turns him.
        skill.During({.Start = throwing.Start, .End = throwing.Hit()}, [](Cast& cast) {
            cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(cast.TargetCenter() - cast.Center());
        });
        skill.After(throwing.Hit(), [](Cast& cast) {
            const Vec2 hand = cast.Bone(SpearThrowBone);
            // The hero's centre is read at the release, so moving during the wind-up does not
            // shake off the aim, while moving after it does. With a range attack power of 100 the
            // damage is 110.
            Fire(cast, Spear, hand, (cast.TargetCenter() - hand).Normalized(), cast.RangeAttack() + DamageAdded);
        });
    }
}

// Reached through the row's Opening pointer and left out of its Skills. Listed there too, each use
// would add six more blades to those still circling, since their lifetime is 9999. The row keeps
// only the address, so the definition must live as long as the row, as it does at namespace scope.
const SkillDefinition SpinBlade{"EraHard_Boss_GreekGeneralSpinBladeObjectAction",
                                EraHard_Boss_GreekGeneralSpinBladeObjectAction};
const SkillDefinition SpinBlade2{"EraHard_Boss_GreekGeneral2SpinBladeObjectAction",
                                 EraHard_Boss_GreekGeneral2SpinBladeObjectAction};

}  // namespace

// A const at namespace scope is private to its file by default; extern gives the row the outside
// linkage that lets other files refer to it.
extern const BossRow HardGreekGeneralBoss{
    .Name = "EraHard_Boss_GreekGeneral",
    .AIType = MonsterAIType::EraHard_Boss_GreekGeneralAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_GreekGeneralSectorReflectionObjectAction",
                EraHard_Boss_GreekGeneralSectorReflectionObjectAction},
               {"EraHard_Boss_GreekGeneralHomingBoomerangObjectAction",
                EraHard_Boss_GreekGeneralHomingBoomerangObjectAction},
               {"EraHard_Boss_GreekGeneralSummonAction", EraHard_Boss_GreekGeneralSummonAction}},
    .Opening = &SpinBlade};

// The rotation is the first general's with his own wider versions of the three skills, plus the
// aimed throw, which has no counterpart in the other row.
extern const BossRow HardGreekGeneral2Boss{
    .Name = "EraHard_Boss_GreekGeneral2",
    .AIType = MonsterAIType::EraHard_Boss_GreekGeneral2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_GreekGeneral2SectorReflectionObjectAction",
                EraHard_Boss_GreekGeneral2SectorReflectionObjectAction},
               {"EraHard_Boss_GreekGeneral2HomingBoomerangObjectAction",
                EraHard_Boss_GreekGeneral2HomingBoomerangObjectAction},
               {"EraHard_Boss_GreekGeneral2SummonAction", EraHard_Boss_GreekGeneral2SummonAction},
               {"EraHard_Boss_GreekGeneral2AimedProjectileAction", EraHard_Boss_GreekGeneral2AimedProjectileAction}},
    .Opening = &SpinBlade2};

}  // namespace Vexel
