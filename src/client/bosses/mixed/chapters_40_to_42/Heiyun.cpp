// Heiyun of the mixed-era chapters: a dash that scatters fire pillars where it stops, a swing of the circle round him
// that also throws six fireballs leaving explosions behind them, and thirty fire arrows shot in from beyond the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The dash clip plays once; the run lasts it less its hit, so the pillars rise where he stopped rather than where
// the clip ends.
void EraMixHeiyunDashAreaEffectAction(BossSkill& skill) {
    static constexpr float DashSpeed = 15;
    static constexpr int AreaEffectAmount = 10;
    // A pillar can reach 10 units from his feet: its middle lies up to 7.5 units off and its own
    // radius adds 2.5. The burn takes a fifth of the special attack as its damage, where the
    // pillar itself takes the whole.
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2.5f, AreaEffectCreateDistance = 7.5f,
                           IndicatorDuration = 1, Delay = 0, BURNDAMAGE_COEFFICIENT = 0.2f, BurnDuration = 2;
    const float dashClip = skill.Measure("attack02");
    // For example, a clip of 1 s with its hit at 0.3 s gives a run of 0.7 s, which covers about
    // 10.5 units at speed 15.
    const float dashDuration = dashClip - skill.MeasureHit("attack02");
    const DashSpan dash = skill.Dash({.Speed = DashSpeed,
                                      .Duration = dashDuration,
                                      .Ready = "attack02_ready",
                                      .Move = "attack02",
                                      .MoveClip = DashMove::PlaysOnce,
                                      .Landing = nullptr,
                                      .WarnsAtFirstFrame = true});
    // The length is the wind-up before the run plus the whole clip, not just the run. With a 1 s
    // clip hit at 0.3 s, the pillars are called 0.7 s into the run and the skill lasts 0.3 s more
    // while the clip plays out.
    skill.SetLength(dash.Start - skill.Start() + dashClip);
    // His feet are read when the run is over, so the scatter centres on the place he really
    // reached. Each pillar draws its own point, so circles may overlap.
    skill.After(dash.End, [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateFirePillarAreaEffectObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .Position = cast.Feet() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance,
                                  .Delay = Delay,
                                  .IndicatorDuration = IndicatorDuration,
                                  .Radius = AreaEffectRadius,
                                  .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                  .BurnDamage = cast.SpecialAttack() * BURNDAMAGE_COEFFICIENT,
                                  .BurnDuration = BurnDuration});
    });
}

// Each fireball drops an explosion every 0.2 s for as long as it could fly, until it is spent, whether Heiyun still
// stands or not.
void EraMixHeiyunFollowUpAttackProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackRadius = 8;
    static constexpr int FireAmount = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, EXPLOSION_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/LavaBallRadius1_0",
                                       .Radius = 1,
                                       .Speed = 12,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 100,
                                       .RemovableBySpinBlade = false};
    // At its starting speed of 12 a fireball covers 2.4 units between two explosions. Their
    // circles are 3 units wide, so neighbours overlap and the trail has no gaps; a longer interval
    // or a smaller radius would open them.
    static constexpr float ExplosionInterval = 0.2f;
    static constexpr Blast Explosion{.Radius = 1.5f, .Warning = 0, .Delay = 1};
    Engine::Node& slash = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    // The scale is 1 at a radius of 8 and grows in step with it, so the picture keeps matching the
    // circle that hurts.
    slash.SetLocalScale(MeleeAttackRadius * 0.125f);
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    skill.After(attack.Hit(), [&slash](Cast& cast) {
        // Six directions 60 degrees apart, whatever the hero's position; only the swing's moment
        // decides when they leave.
        for (const Vec2 direction : Ring({.Count = FireAmount})) {
            auto& fireball =
                Fire(cast, Fireball, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            // The trail may run for 100 / 12, about 8.3 s, which can outlast both the skill and
            // its caster. The step therefore works from the stage and the remembered boss it is
            // handed, and must not capture the cast or its owner.
            RideEveryRemembering(
                cast, fireball,
                {.First = cast.Now, .Duration = Fireball.AliveDistance / Fireball.Speed, .Period = ExplosionInterval},
                [](Stage& stage, const RememberedBoss& heiyun, Vec2 at) {
                    Strike(stage, heiyun, Explosion, at, heiyun.SpecialAttack() * EXPLOSION_DAMAGE_COEFFICIENT);
                });
        }
        // The swing itself hits once, at this moment, with contact attack rather than the range
        // attack of the fireballs.
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRadius), cast.Owner(),
            {.Damage = cast.ContactAttack(), .KnockBack = CombatSystem::KnockBackType::Direction});
        // The held picture is shown only now, and placed at the same centre as the hit circle.
        slash.SetActive(true);
        slash.SetPosition(cast.Center());
        auto& rig = slash.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        // Copying the body's horizontal scale mirrors the slash along with him. The cast is
        // unchecked, so this skill needs an owner whose animation controller is the skeletal one.
        rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    });
}

// Each arrow starts 10 to 15 units beyond a random side and flies at a random point of the arena; its lane warns
// until the shot, and a hit sets the hero burning by Heiyun's power as it lands, not as the arrow left.
void EraMixHeiyunMultipleRandomPosProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 30;
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 25,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    static constexpr float BurnDuration = 2, BURNDAMAGE_COEFFICIENT = 0.5f;
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    // The lanes are drawn while the skill is being laid out, not at the shot, because their
    // warnings must already be on the ground during the wind-up.
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    // Start and unit direction are kept together so that each arrow flies exactly the lane that
    // was shown.
    struct Lane {
        Vec2 Start;
        Vec2 Direction;
    };
    std::vector<Lane> lanes;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim{now.Dice().Range(arena.XMin(), arena.XMax()), now.Dice().Range(arena.YMin(), arena.YMax())};
        const Vec2 start = PointBeyondASide(arena, Spawn, now.Dice());
        const Vec2 direction = (aim - start).Normalized();
        lanes.push_back({start, direction});
        // The lane is 1.2 units thick against the arrow's width of 0.8, and as long as its flight.
        // The hit is a moment on the same clock as the skill's start, so their difference is the
        // time left to warn.
        CreateDirectionalSquareRangeIndicator(
            now.GetStage(), start, direction,
            {.Thickness = Arrow.Radius * 3, .Distance = Arrow.AliveDistance, .Duration = attack.Hit() - skill.Start()});
    }
    // The lanes are captured by value, since the local list is gone by the time the shot comes.
    // All thirty arrows leave together.
    skill.After(attack.Hit(), [lanes](Cast& cast) {
        for (const Lane& lane : lanes)
            Fire(cast, Arrow, lane.Start, lane.Direction, cast.RangeAttack() * DAMAGE_COEFFICIENT,
                 [boss = RememberedBoss(cast)](Stage& stage, Character& hit) {
                     // The boss is remembered by value because an arrow may land well after the
                     // shot. When no status effect comes back there is nothing to credit to him,
                     // hence the null check.
                     const float burn = boss.SpecialAttack() * BURNDAMAGE_COEFFICIENT;
                     if (StatusEffect* laid = hit.StatusEffects().AddOrUpdateStatusEffect(
                             stage, hit, StatusEffectType::Burn, BurnDuration, stage.Now(), burn))
                         laid->RememberMaker(boss.Kind());
                 });
    });
}

}  // namespace

// The skills above are local to this file and are reached through this row; extern gives the
// constant external linkage, which a const would otherwise lack. No cool time is set here, so the
// row's default applies.
extern const BossRow EraMixHeiyunBoss{
    .Name = "EraMix_Heiyun",
    .AIType = MonsterAIType::EraMix_Boss_HeiyunAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixHeiyunDashAreaEffectAction", EraMixHeiyunDashAreaEffectAction},
               {"EraMixHeiyunFollowUpAttackProjectileAction", EraMixHeiyunFollowUpAttackProjectileAction},
               {"EraMixHeiyunMultipleRandomPosProjectileAction", EraMixHeiyunMultipleRandomPosProjectileAction}}};

}  // namespace Vexel
