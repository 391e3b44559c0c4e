// The hard Loki of the mixed-era chapters: a spear that bounces about the arena turning on the hero and comes home,
// his splitting homing balls and his dash through the portals, and a vanishing that brings him down beside the hero
// in a wide blow and a ring of slashes that leave magic circles behind them.
#include "base/Math.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Builds two skills of its own, borrows two from the row declared here, and lists the four
// together. The own skills lay their clips on the BossSkill and hang callbacks on the resulting
// times. The vanishing is the intricate one: its first callback makes him untouchable, the second
// picks the landing point, and the third strikes there and restores him. The last two share that
// point through a pointer, and a guard restores him too if the blow is never reached.
extern const BossRow EraMixLokiBoss;

namespace {

void EraMix_Boss_LokiHardHomingBoomerangObjectAction(BossSkill& skill) {
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr HomingBoomerang Spear{.Radius = 0.5f,
                                           .Speed = 6,
                                           .RotateSpeed = 0,
                                           .ReflectionCount = 3,
                                           .AttackPeriod = 0.25f,
                                           .Body = "Stages/AreaEffects/Loki_Spear"};
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    // The spear leaves from the hand as it stands at the hit, and the aim is taken from that same
    // point. Aiming from his centre would send it along a line beside the hero.
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Bone("hand_r");
        Throw(cast, Spear, from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
    });
}

void EraMixLokiReflectionHomingSplitObjectAction(BossSkill& skill) {
    // Found by name in EraMixLokiBoss, so a rename in that row has to be repeated here, and
    // changes to the skill there reach this boss as well.
    RunBorrowedSkill(skill, EraMixLokiBoss, "EraMixLokiReflectionHomingSplitObjectAction");
}

void EraMixLokiPortalDashAndAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixLokiBoss, "EraMixLokiPortalDashAndAreaEffectAction");
}

// Untouchable from the vanishing until the blow, and again himself at the blow or however the skill ends.
void Reappear(Monster& boss) {
    // Reverses the three changes made as he vanishes; any further state changed there needs its
    // reverse here. A full cast can come through twice, at the blow and from the guard, so
    // whatever is added must bear being repeated. A boss without a circle collider still gets the
    // other two back.
    if (auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>())
        collider->SetEnabled(true);
    boss.SetCheckHitOnCollisionArea(true);
    boss.UnsetImmuneToHit();
}

// He comes down within 10 of the hero, kept inside the arena, under a warning that lasts until the blow; each slash
// lays a magic circle every 0.1 s of its flight.
void EraMix_Boss_LokiHardCircleFollowUpProjectileAction(BossSkill& skill) {
    // WaitDuration sets the hidden loop and the landing time alike, and CircularTargetAreaRadius
    // sizes both the warning and the blow; one constant for each pair keeps what is shown equal to
    // what happens.
    static constexpr float WaitDuration = 0.3f, RandomPositionRange = 10, CircularAttackDamageRatio = 1,
                           CircularAttackKnobackPower = 0.1f, CircularTargetAreaRadius = 8,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.5f, AreaEffectCreateInterval = 0.1f,
                           AreaEffectDamageRatio = 0.3f, AreaEffectRadius = 2, IndicatorDuration = 0,
                           AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 8, Delay = 0;
    static constexpr int CircleFireAmount = 6;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1_2",
                                    .Radius = 1.2f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    // The clips run die, hide for 0.3 s, attack02, idle. The idle span is not kept, as nothing is
    // timed by it.
    const Span ready = skill.Play("die");
    skill.Loop("hide", WaitDuration);
    const Span attack = skill.Play("attack02");
    skill.Play("idle");
    // Holds a handle, not a reference, because the guard may run when the boss is already gone.
    // dynamic_cast turns a null pointer into null, so in that case nothing is restored.
    skill.Guard([boss = CharacterHandle(skill.Owner())] {
        if (auto* monster = dynamic_cast<Monster*>(boss.Get()))
            Reappear(*monster);
    });
    // The point is not known until he lands, after the callbacks have been made. Both lambdas copy
    // the pointer and so see one Vec2; captured by value, the blow would keep the blank point from
    // this line.
    auto landing = std::make_shared<Vec2>();
    // Takes effect at the very start, so he cannot be hit while the die clip is still playing.
    skill.After(skill.Start(), [](Cast& cast) {
        Monster& boss = cast.Owner();
        if (auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(false);
        boss.SetCheckHitOnCollisionArea(false);
        boss.SetImmuneToHit();
    });
    // This moment is also the start of attack02, so the warning lasts from there to the hit: a hit
    // 0.4 s into the clip gives 0.4 s of warning.
    skill.After(ready.End + WaitDuration, [landing, warnFor = attack.Hit() - attack.Start](Cast& cast) {
        const Rect arena = cast.Arena();
        // Drawn about the hero first and clamped after. With the arena's right edge at 20 and the
        // hero at 18, a draw of 26 lands on 20, so near a wall many landings fall right on the
        // edge.
        const Vec2 at = PointInDisc(cast.TargetPos(), RandomPositionRange, DiscSpread::Uniform, cast.Dice());
        *landing = {Clamp(at.X, arena.XMin(), arena.XMax()), Clamp(at.Y, arena.YMin(), arena.YMax())};
        CreateCircularAttackRangeIndicator(cast.GetStage(), *landing, CircularTargetAreaRadius, warnFor);
        cast.Owner().GetNode().SetPosition(*landing);
    });
    skill.After(attack.Hit(), [landing](Cast& cast) {
        // Strikes about the stored point, not his present position, so the blow covers the circle
        // that was shown even if he has been moved since.
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(*landing, CircularTargetAreaRadius),
                                      cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * CircularAttackDamageRatio,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = *landing,
                                       .KnockBackPower = CircularAttackKnobackPower});
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& slash = Fire(cast, Slash, *landing, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            // Duration is the flight time at launch speed, 60 / 12 = 5 s, which makes about 50
            // circles a slash. They lie 12 * 0.1 = 1.2 apart with a radius of 2, so neighbours
            // overlap into an unbroken trail.
            RideEveryRemembering(
                cast, slash,
                {.First = cast.Now, .Duration = Slash.AliveDistance / Slash.Speed, .Period = AreaEffectCreateInterval},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    // The figures come from the remembered boss, not from cast, because a slash
                    // can still be laying circles after the skill is over or the boss dead.
                    CreateFreyaMagicCircleAreaEffectObject(stage,
                                                           {.Owner = boss.Alive(),
                                                            .Alliance = boss.Alliance(),
                                                            .MadeBy = boss.Kind(),
                                                            .Delay = Delay,
                                                            .IndicatorDuration = IndicatorDuration,
                                                            .Damage = boss.SpecialAttack() * AreaEffectDamageRatio,
                                                            .AttackPeriod = AreaEffectAttackPeriod,
                                                            .LifeTime = AreaEffectLifeTime,
                                                            .ObjectRadius = AreaEffectRadius,
                                                            .Position = at,
                                                            .SlowMoveSpeedRate = 0});
                });
        }
        // Without this he would stay untouchable through the idle clip, until the guard ran at the
        // skill's end.
        Reappear(cast.Owner());
    });
}

}  // namespace

// The two borrowed skills keep the names they have in the other row; those strings and the ones
// passed to RunBorrowedSkill are separate copies.
extern const BossRow EraMixLokiHardBoss{
    .Name = "EraMix_Boss_LokiHard",
    .AIType = MonsterAIType::EraMix_Boss_LokiHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"EraMix_Boss_LokiHardHomingBoomerangObjectAction", EraMix_Boss_LokiHardHomingBoomerangObjectAction},
        {"EraMixLokiReflectionHomingSplitObjectAction", EraMixLokiReflectionHomingSplitObjectAction},
        {"EraMixLokiPortalDashAndAreaEffectAction", EraMixLokiPortalDashAndAreaEffectAction},
        {"EraMix_Boss_LokiHardCircleFollowUpProjectileAction", EraMix_Boss_LokiHardCircleFollowUpProjectileAction}}};

}  // namespace Vexel
