// The shooting champion: three big bullets from his gun, one at each hit of the shot, that burst into rings of eight,
// and six homing bullets from his gun, 45 degrees to either side of the hero by turns.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "skill01-02_ready";
constexpr const char* WaitClip = "skill01-02_ready_Idle";
constexpr const char* EndClip = "skill01-02_end";

Vec2 AimFromGun(const Cast& cast) {
    return cast.AimFrom(cast.Bone("fire"));
}

// Each bullet bursts on a hit, at the arena's edge or after 20 units.
void ShootingChampionSplitProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 3, SplitedProjectileAmount = 8;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting BigBullet{.Type = AreaEffectType::ShootingChampionSplitObject,
                                         .Radius = 0.4f,
                                         .Speed = 10,
                                         .Bounces = false,
                                         .AliveDistance = 20,
                                         .Shards = {.Amount = SplitedProjectileAmount,
                                                    .Radius = 0.2f,
                                                    .Speed = 16,
                                                    .Acceleration = 1,
                                                    .KnockBack = 0.1f,
                                                    .AliveDistance = 80,
                                                    .RemovableBySpinBlade = true}};
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.LoopTimes("skill01_attack", FireCount);
    skill.Play(EndClip);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        Fire(cast, BigBullet, cast.Bone("fire"), AimFromGun(cast),
             cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// He stops and turns to the hero; one bullet at each hit of the shot looped six times, +45 degrees first.
void ShootingChampionHomingProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileFireCount = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, FireAngle = 45;
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 10,
                                   .HomingPower = 2,
                                   .LifeTime = 6,
                                   .HitChances = 1};
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.LoopTimes("skill02_attack", ProjectileFireCount);
    skill.Play(EndClip);
    skill.AtEachHit(attack, [](Cast& cast, int i) {
        const float angle = i % 2 == 0 ? FireAngle : -FireAngle;
        Fire(cast, Bullet, cast.Bone("fire"), AimFromGun(cast).Rotated(angle),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow ShootingChampionBoss{
    .Name = "Modern_Boss_ShootingChampion",
    .AIType = MonsterAIType::Modern_ShootingChampionAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ShootingChampionSplitProjectileAction", ShootingChampionSplitProjectileAction},
               {"ShootingChampionHomingProjectileAction", ShootingChampionHomingProjectileAction}}};

}  // namespace Vexel
