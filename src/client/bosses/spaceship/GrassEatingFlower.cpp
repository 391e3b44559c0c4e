// The grass-eating flower stands where it grew: six fans of bouncing vines all down the first aim, three rings of
// thorns spiralling out, turning by turns the other way, and three missiles at the hero. Its hard twin spirals slower,
// calls two shielded scorpions and lobs thirteen poison balls about itself.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Every fan leaves from where the first left, down the way the first took; a point or way that is still zero is
// taken anew.
void GrassEatingFlowerSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 6;
    static constexpr SectorReflection Volley{.Fan = {.Count = 3, .Sector = 90},
                                             .Body = {.Type = AreaEffectType::GrassEatingFlowerReflectionObject,
                                                      .Radius = 0.7f,
                                                      .Speed = 12,
                                                      .LifeTime = 5,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 360},
                                             .DamageCoefficient = 1};
    const Span attack =
        RepeatedStrikes(skill, {"skill01_ready", "skill01_ready_idle", "skill01_attack", "skill01_end"}, FireCount);
    struct Aim {
        Vec2 From;
        Vec2 Way;
    };
    auto aim = std::make_shared<Aim>();
    skill.AtEachHit(attack, [aim](Cast& cast, int) {
        if (aim->From.SqrMagnitude() < 1e-10f)
            aim->From = cast.Center();
        if (aim->Way.SqrMagnitude() < 1e-10f)
            aim->Way = cast.AimFrom(aim->From);
        FireSectorReflection(cast, Volley, aim->From, aim->Way);
    });
}

// Rings of thorns that open out at the radius speed, the wait clip not counted in the skill's length.
void SpiralThorns(BossSkill& skill, float radiusUpSpeed) {
    SpiralRings(skill, {.Ready = "skill02_ready",
                        .Wait = "skill02_ready_idle",
                        .Attack = "skill02_attack",
                        .End = "skill02_end",
                        .FireCount = 3,
                        .AttackRadius = 0.45f,
                        .RadiusUpSpeed = radiusUpSpeed,
                        .Type = AreaEffectType::GrassEatingFlowerSpinObject,
                        .CountsTheWait = false});
}

void GrassEatingFlowerSpinObjectAction(BossSkill& skill) {
    SpiralThorns(skill, 3);
}

void Spaceship_Boss_GressEatingFlowerHardSpinMoveObjectAction(BossSkill& skill) {
    SpiralThorns(skill, 1);
}

// A missile at the hit of each of three attack loops, at where the hero is then.
void GrassEatingFlowerMultiProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Missile{.Body = "Stages/Projectiles/spaceship_misile",
                                      .Radius = 0.35f,
                                      .Speed = 16,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    const Span attack =
        RepeatedStrikes(skill, {"skill03_ready", "skill03_ready_idle", "skill03_attack", "skill03_end"}, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        Fire(cast, Missile, cast.Center(), cast.AimFrom(cast.Center()), cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

void Spaceship_Boss_GressEatingFlowerHardSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 2;
    static constexpr SummonRecord Scorpion{.Type = CharacterType::Spaceship_EliteScorpion,
                                           .Strategy = MonsterAIType::ShieldEliteSummonAI,
                                           .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonElitesAtRandomPoints(skill, {.Ready = "skill03_ready", .Repeat = "skill03_ready_idle", .End = "skill03_end"},
                               Scorpion, SUMMON_AMOUNT);
}

void Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction(BossSkill& skill) {
    LobPoisonBalls(skill, "skill03_ready");
}

}  // namespace

extern const BossRow GrassEatingFlowerBoss{
    .Name = "Spaceship_GrassEatingFlower",
    .AIType = MonsterAIType::Spaceship_GrassEatingFlowerAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"GrassEatingFlowerSectorReflectionObjectAction", GrassEatingFlowerSectorReflectionObjectAction},
               {"GrassEatingFlowerSpinObjectAction", GrassEatingFlowerSpinObjectAction},
               {"GrassEatingFlowerMultiProjectileAction", GrassEatingFlowerMultiProjectileAction}},
    .Mover = BossMover::Stand};

extern const BossRow GrassEatingFlowerHardBoss{
    .Name = "Spaceship_Boss_GrassEatingFlowerHard",
    .AIType = MonsterAIType::Spaceship_Boss_GrassEatingFlowerHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_GressEatingFlowerHardSpinMoveObjectAction",
                Spaceship_Boss_GressEatingFlowerHardSpinMoveObjectAction},
               {"Spaceship_Boss_GressEatingFlowerHardSummonAction", Spaceship_Boss_GressEatingFlowerHardSummonAction},
               {"Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction",
                Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction},
               {"GrassEatingFlowerSectorReflectionObjectAction", GrassEatingFlowerSectorReflectionObjectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
