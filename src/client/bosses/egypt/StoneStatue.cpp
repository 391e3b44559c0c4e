// The stone statue: a stone thrown at the hero that bursts into three where it ends, and a stamp that strikes all
// round it and sends sixteen stones out.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Builds the statue's two attacks and the row that lists them. Each queues one clip, reads the
// damage up front and hangs its blow on the clip's hit moment. Thrown stones, shards and ringed
// stones use the same body, so the size left on a stone matters to whichever shot takes it next,
// and every shot here sets its scale after firing.
constexpr const char* Stone = "Stages/Projectiles/EgyptStoneStatueStone";

void BossStoneStatueProjectileAttackAction(BossSkill& skill) {
    // It passes through every hero it meets and flies its whole way.
    static constexpr Straight Thrown{.Body = Stone,
                                     .Radius = 1,
                                     .Speed = 12,
                                     .Acceleration = 5,
                                     .AliveDistance = 15,
                                     .HitChances = 999,
                                     .RemovableBySpinBlade = false};
    // Derived from the thrown stone, so a change there carries over: radius 1 * 0.7 = 0.7 and
    // speed 12 * 1.5 = 18.
    static constexpr Straight Shard{.Body = Stone,
                                    .Radius = Thrown.Radius * 0.7f,
                                    .Speed = Thrown.Speed * 1.5f,
                                    .Acceleration = 5,
                                    .AliveDistance = 25,
                                    .RemovableBySpinBlade = false};
    const float damage = skill.Owner().SpecialAttackPower();
    const Span throwing = skill.Play("B");
    skill.At(throwing.Hit(), [damage](Cast& cast) {
        // The stone leaves 2 above his centre, and the aim is taken from that raised point so that
        // the line still passes through the hero's centre.
        const Vec2 from = cast.Center() + Vec2{0, 2};
        const Vec2 toHero = cast.TargetCenter() - from;
        // The last argument runs when the stone ends, in a later frame than this cast, so it works
        // from the stage and the remembered statue it is handed and captures nothing but the
        // damage. The shards are fired without such a callback and do not burst again.
        ProjectileObject& stone =
            Fire(cast, Thrown, from, toHero.Normalized(), damage,
                 [damage](Stage& stage, const RememberedBoss& statue, Vec2 at, float scale) {
                     for (const Vec2 direction : Ring({.Count = 3}))
                         Fire(stage, statue, Shard, at, direction, damage).GetNode().SetLocalScale(scale * 0.7f);
                 });
        // Stones share one pool with their shards, so each sets its own size rather than keep a shard's.
        stone.GetNode().SetLocalScale(1);
    });
}

void BossStoneStatueAreaAttackAction(BossSkill& skill) {
    // Shared by the warning circle and the blow, so what is shown matches what is struck.
    static constexpr float AttackRadius = 8;
    static constexpr Straight Ringed{
        .Body = Stone, .Radius = 1, .Speed = 10, .Acceleration = 5, .AliveDistance = 20, .RemovableBySpinBlade = false};
    const float contact = skill.Owner().CollisionAttackPower();
    // Each ringed stone carries half the special power: 40 gives 20.
    const float stoneDamage = skill.Owner().SpecialAttackPower() * 0.5f;
    const Span stamp = skill.Play("A");
    const Cast now = skill.Present();
    // Drawn as the skill is built and lasting until the blow, the time from the clip's start to
    // its hit moment.
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Center(), AttackRadius, stamp.Hit() - stamp.Start);
    for (const char* effect :
         {"Stages/AreaEffects/Egypt_BossStoneStatue_FX_A", "Stages/AreaEffects/Egypt_BossStoneStatue_FX_A2"}) {
        Engine::Node& held = skill.Hold(effect);
        held.GetComponent<Engine::Rig>().SetAnimation(0, "A", false);
        held.SetActive(true);
        held.SetPosition(now.Feet());
    }
    // The centre is taken afresh at the blow, for the area and the stones alike. The stamp itself
    // deals contact power and knocks back from the area's centre.
    skill.At(stamp.Hit(), [contact, stoneDamage](Cast& cast) {
        const CircularTargetArea area(cast.Center(), AttackRadius);
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = contact, .KnockBackPivot = area.Center});
        for (const Vec2 direction : Ring({.Count = 16}))
            Fire(cast, Ringed, cast.Center(), direction, stoneDamage).GetNode().SetLocalScale(1);
    });
}

}  // namespace

extern const BossRow StoneStatueBoss{
    .Name = "StoneStatue",
    .AIType = MonsterAIType::EgyptStoneStatueAI,
    .Skills = {{"Projectile", BossStoneStatueProjectileAttackAction}, {"AreaAttack", BossStoneStatueAreaAttackAction}}};

}  // namespace Vexel
