// The bomb master of the mixed-era chapters: ten bombs thrown one by one onto a circle round the hero that lie there
// ten seconds, a dash that ends in six bombs round himself, and eight sticks of dynamite dropped about the arena after
// a long warning. Every bomb and stick scatters a ring of six small fireballs as it goes off. Stones circle him
// from his first idle moment.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr int CircleFireAmount = 6;

// The fireballs each class scatters: they differ in damage and, for the dropped sticks, in size.
struct FireballRing {
    float PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    float ProjectileRadius = 0.5f;
};

// Rides the bomb: as it goes off, wherever it lies then, the ring leaves straight up and on counter-clockwise, whether
// the bomb master still stands or not. A bomb gone before then leaves no ring.
void RingAsItGoesOff(const Cast& cast, SmartAreaEffectObjectBase& bomb, float wait, FireballRing ring) {
    RideAtRemembering(cast, bomb, {cast.Now + wait}, [ring](Stage& stage, const RememberedBoss& boss, Vec2 at) {
        const Straight fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                .Radius = ring.ProjectileRadius,
                                .Speed = 12,
                                .Acceleration = 0.1f,
                                .KnockBack = 0.1f,
                                .AliveDistance = 60,
                                .RemovableBySpinBlade = false};
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(stage, boss, fireball, at, direction, boss.RangeAttack() * ring.PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// From the throw's hit to its end, ten throws evenly spread; the circle is centred on the hero anew for each.
void EraMix_Boss_BombMasterBombCircleThrowAction(BossSkill& skill) {
    static constexpr float BOMB_DAMAGE_COEFFICIENT = 1, BombThrowRadius = 3, BombAttackRadius = 2,
                           BombExplosionWaitDuration = 10, BombExplosionDelay = 0.1f;
    static constexpr int BombThrowAmount = 10;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd");
    const float first = attack.Hit();
    skill.Times(
        {.First = first, .Count = BombThrowAmount, .Period = (attack.End - first) / BombThrowAmount, .Strict = true},
        [](Cast& cast, int i) {
            const Vec2 direction = Vec2{0, 1}.Rotated(-360.0f / BombThrowAmount * static_cast<float>(i));
            const float wait = BombExplosionWaitDuration + BombExplosionDelay * static_cast<float>(i);
            auto& bomb = Throw(cast, {.AttackRadius = BombAttackRadius, .Wait = wait}, cast.Center(),
                               cast.TargetCenter() + direction * BombThrowRadius,
                               cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
            RingAsItGoesOff(cast, bomb, wait, {});
        });
}

// A dash at the hero, then six bombs anywhere within 5 of wherever it left him, going off 1.5 s later.
void EraMix_Boss_BombMasterDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15, BOMB_DAMAGE_COEFFICIENT = 0.5f, BombThrowRadius = 5,
                           BombAttackRadius = 2, BombExplosionWaitDuration = 1.5f;
    static constexpr int BombThrowAmount = 6;
    skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    const Span throwing = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(throwing.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (int i = 0; i < BombThrowAmount; ++i) {
            auto& bomb = Throw(cast, {.AttackRadius = BombAttackRadius, .Wait = BombExplosionWaitDuration}, from,
                               PointInDisc(from, BombThrowRadius, DiscSpread::Uniform, cast.Dice()),
                               cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
            RingAsItGoesOff(cast, bomb, BombExplosionWaitDuration, {.PROJECTILE_DAMAGE_COEFFICIENT = 0.3f});
        }
    });
}

// Eight sticks on spread-out points of the arena, chosen as the skill begins: each blinks for 6 s, falls for one
// and scatters its ring as it lands.
void EraMix_Boss_BombMasterRandomDropBombAction(BossSkill& skill) {
    static constexpr int CreateAreaEffectCount = 8;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorTime = 6, DropTime = 1;
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span attack = skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd");
    std::vector<Vec2> createPositions = DropPositions(skill.Present(), CreateAreaEffectCount, AreaEffectRadius);
    skill.After(attack.Hit(), [createPositions = std::move(createPositions)](Cast& cast) {
        for (const Vec2 position : createPositions) {
            auto& dynamite = CreateFallingDynamiteAreaEffect(cast.GetStage(),
                                                             {.Owner = &cast.Owner(),
                                                              .Position = position,
                                                              .IndicatorTime = IndicatorTime,
                                                              .DropTime = DropTime,
                                                              .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                              .Radius = AreaEffectRadius});
            RingAsItGoesOff(cast, dynamite, IndicatorTime + DropTime, {.ProjectileRadius = 0.3f});
        }
    });
}

// From his first idle moment until he dies: six stones half a second into a second's pause, circling him and pushing
// away whoever they touch.
void EraMix_Boss_BombMasterSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    skill.Play("idle");
    skill.SetLength(WaitDuration);
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, {.Count = 6,
                                .Body = "Stages/Projectiles/StoneSmall_Radius0_4",
                                .DamageRatio = 1,
                                .AttackRadius = 0.5f,
                                .LifeTime = 9999,
                                .Spiral = {.StartRadius = 1,
                                           .RadiusUpSpeed = 3,
                                           .AngleUpSpeed = 180,
                                           .RadiusUpAcceleration = 1,
                                           .AngleUpAcceleration = 1,
                                           .BodyRotatingSpeed = 720,
                                           .MaxRadius = 3,
                                           .MaxRadiusUpSpeed = 10,
                                           .MaxAngleUpSpeed = 90},
                                .PushPower = 5});
    });
}

const SkillDefinition SpinBlade{"EraMix_Boss_BombMasterSpinBladeAction", EraMix_Boss_BombMasterSpinBladeAction};

}  // namespace

extern const BossRow EraMixBombMasterBoss{
    .Name = "EraMix_Boss_BombMaster",
    .AIType = MonsterAIType::EraMix_Boss_BombMasterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.75f,
    .Skills = {{"EraMix_Boss_BombMasterDashAction", EraMix_Boss_BombMasterDashAction},
               {"EraMix_Boss_BombMasterRandomDropBombAction", EraMix_Boss_BombMasterRandomDropBombAction},
               {"EraMix_Boss_BombMasterBombCircleThrowAction", EraMix_Boss_BombMasterBombCircleThrowAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
