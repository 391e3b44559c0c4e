// Marshden: a ring of big bouncing bullets that burst into four, two rounds of a dash and a fan from his gun, and ten
// homing bullets from his gun in a widening zigzag.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/western/WesternSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Gives a unit vector from the given point to the middle of the hero, so shots leaving the gun are
// aimed from the gun and not from Marshden's own centre. From (0, 0) to a hero at (3, 4) it gives
// (0.6, 0.8).
Vec2 AimAtTargetCentre(const Cast& cast, Vec2 from) {
    return (cast.TargetCenter() - from).Normalized();
}

// Eight big bullets from 2 units out, from straight up; each bounces, and bursts into four on its first hit or
// after 4 s.
void MarshdenCircleSplitObjectAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 8, SplitedProjectileAmount = 4;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1,
                           ProjectileOffsetDistance = 2;
    skill.Play("PrepareSingleExecutionBegin3");
    skill.Play("PrepareSingleExecutionRepeatd3");
    const Span attack = skill.Play("SingleExecutionAction3");
    skill.Play("SingleExecutionEnd3");
    // This one is limited by time where the head miner's lump is limited by distance: 4 s at a
    // steady 8 units a second is 32 units of path. Eight bullets bursting into four make up to 32
    // shards a cast.
    static constexpr Splitting BigBullet{.Type = AreaEffectType::MarshdenReflectionSplitObject,
                                         .Radius = 0.4f,
                                         .Speed = 8,
                                         .LifeTime = 4,
                                         .Shards = {.Amount = SplitedProjectileAmount,
                                                    .Radius = 0.2f,
                                                    .Speed = 10,
                                                    .Acceleration = 1,
                                                    .KnockBack = 0.1f,
                                                    .AliveDistance = 60}};
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        // The same direction sets both the starting point and the flight, so each bullet moves
        // straight outwards. With the centre at (5, 5) and direction (0, 1), it starts at (5, 7).
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, BigBullet, centre + direction * ProjectileOffsetDistance, direction,
                 cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Twice: a dash, then four big bouncing bullets over 90° from the gun, down the aim he takes as he raises it.
void MarshdenDashReflectionObjectAction(BossSkill& skill) {
    // DashCount is a float only because it shares a declaration with the damage coefficient, hence
    // the cast in the loop below.
    static constexpr float DashCount = 2, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 4, .Sector = 90};
    static constexpr Reflecting BigBullet{.Type = AreaEffectType::WesternBigBulletReflectionObject,
                                          .Radius = 0.4f,
                                          .Speed = 10,
                                          .LifeTime = 8,
                                          .KnockBack = 0.1f};
    // Both rounds are laid out at once, before any of their callbacks run; each gets its own
    // spans, and its own aim, so the second round cannot overwrite the first.
    for (int cycle = 0; static_cast<float>(cycle) < DashCount; ++cycle) {
        skill.Dash({.Speed = 15, .Duration = 1.5f, .WarnsAtFirstFrame = true});
        const Span ready = skill.Play("PrepareSingleExecutionBegin");
        const Span attack = skill.Play("SingleExecutionAction");
        skill.Play("SingleExecutionEnd");
        // One callback writes the aim and a later one reads it, both after this function has
        // returned, so it lives on the heap and each lambda holds a share. A local captured by
        // reference would be gone by then.
        auto aim = std::make_shared<Vec2>();
        // The aim is fixed as the gun starts to come up, which gives the hero the rest of the
        // wind-up to step out of the fan. This must run before the hit callback, and does, since
        // the attack clip follows this one.
        skill.After(ready.Start, [&skill, aim](Cast& cast) {
            *aim = AimAtTargetCentre(cast, cast.Bone("fire"));
            skill.Face(*aim);
        });
        skill.After(attack.Hit(), [aim](Cast& cast) {
            // The muzzle is read afresh because the bone may have moved since the aim was taken;
            // only the direction is kept from earlier.
            const Vec2 muzzle = cast.Bone("fire");
            for (const Vec2 direction : CentredFan(*aim, Fan))
                Fire(cast, BigBullet, muzzle, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

}  // namespace

// Plays no clips itself: the caller lays out the attack and passes its span, and the bullets are
// spread from the hit to the end of that span. Amount divides that time, so it must be above zero.
void FireHomingSalvo(BossSkill& skill, const Span& attack, const HomingSalvo& salvo) {
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 15,
                                   .HomingPower = 1,
                                   .LifeTime = 12,
                                   .HitChances = 1};
    const float first = attack.Hit();
    // With a hit at 1 s, an end at 3 s and ten bullets, the gap is 0.2 s and the last is due at
    // 2.8 s, one gap before the end. The coefficient is copied into the lambda because salvo may
    // be a temporary, as it is in the call below.
    skill.Times({.First = first,
                 .Count = salvo.Amount,
                 .Period = (attack.End - first) / static_cast<float>(salvo.Amount),
                 .Strict = true},
                [coefficient = salvo.DamageCoefficient](Cast& cast, int i) {
                    // The integer division pairs the shots, and each pair opens 20° wider, even
                    // shots counter-clockwise and odd ones clockwise: 20, -20, 40, -40 and so on,
                    // to -100 for the tenth. No bullet starts straight at the hero; homing has to
                    // bring it round.
                    const float angle = static_cast<float>(i / 2 + 1) * 20 * (i % 2 == 0 ? 1.0f : -1.0f);
                    // Muzzle and aim are both read again for each bullet, so the zigzag stays
                    // centred on the hero as he moves.
                    const Vec2 muzzle = cast.Bone("fire");
                    Fire(cast, Bullet, muzzle, AimAtTargetCentre(cast, muzzle).Rotated(angle),
                         cast.SpecialAttack() * coefficient);
                });
}

namespace {

// Ten homing bullets over the rest of the attack, up to 100 degrees off the hero.
void MarshdenHomingObjectAction(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeatd2");
    const Span attack = skill.Play("SingleExecutionAction2");
    skill.Play("SingleExecutionEnd2");
    // The attack span must come from the clip just laid out, since its hit and end set the pace of
    // the salvo; a longer clip spaces the ten bullets further apart.
    FireHomingSalvo(skill, attack, {.Amount = 10, .DamageCoefficient = 1});
}

}  // namespace

// The three actions are shared with the dungeon row below, so a change to one of them reaches both
// bosses; only the name, the AI type and the cool time differ.
extern const BossRow MarshdenBoss{.Name = "WesternMarshden",
                                  .AIType = MonsterAIType::WesternMarshdenAI,
                                  .Family = BossFamily::StaticList,
                                  .CoolTime = 1.7f,
                                  .Skills = {{"MarshdenDashReflectionObjectAction", MarshdenDashReflectionObjectAction},
                                             {"MarshdenHomingObjectAction", MarshdenHomingObjectAction},
                                             {"MarshdenCircleSplitObjectAction", MarshdenCircleSplitObjectAction}}};

// Marshden of the dungeon, quicker between the same skills.
extern const BossRow DungeonMarshdenBoss{
    .Name = "Dungeon_Boss_Marshden",
    .AIType = MonsterAIType::Dungeon_Boss_MarshdenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"MarshdenDashReflectionObjectAction", MarshdenDashReflectionObjectAction},
               {"MarshdenHomingObjectAction", MarshdenHomingObjectAction},
               {"MarshdenCircleSplitObjectAction", MarshdenCircleSplitObjectAction}}};

}  // namespace Vexel
