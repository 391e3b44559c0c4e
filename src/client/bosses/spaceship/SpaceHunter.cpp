// The space hunter: two dashes, a lightning ball from his hand that turns on the hero off every wall, a stream of ten
// homing slashes sprayed round the aim, and a mace-bearer called in. His hard twin rains rocks instead of calling.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void SpaceHunterMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2;
    Dashes(skill, {.Speed = 15, .Duration = 1.5f}, static_cast<int>(DashCount));
}

// One ball from the "ball" bone, at the hero's feet.
void SpaceHunterReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr ReflectingHoming Ball{.Type = AreaEffectType::SpaceHunterReflectionHomingObject,
                                           .Radius = 1.8f,
                                           .Speed = 6,
                                           .LifeTime = 12,
                                           .AttackPeriod = 0.5f};
    skill.Play("skill02_ready");
    skill.Play("skill02_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 hand = cast.Bone("ball");
        Fire(cast, Ball, hand, cast.AimFrom(hand), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

struct RandomDirectionStream {
    bool StopsFirst = true;
    float LifeTime = 0;
};

// Ten slashes 0.1 s apart from the attack's start, each turned off the aim by its own angle within ±45°, drawn as
// the skill begins. The attack loops on through the stream, but the skill counts it once.
void FireRandomDirectionStream(BossSkill& skill, const RandomDirectionStream& stream) {
    static constexpr int ProjectileFireCount = 10;
    static constexpr float ProjectileFireDelay = 0.1f, PROJECTILE_DAMAGE_COEFFICIENT = 1, Spread = 45;
    const Homing slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                       .Radius = 0.5f,
                       .Speed = 15,
                       .HomingPower = 2,
                       .LifeTime = stream.LifeTime,
                       .HitChances = 1};
    const Cast now = skill.Present();
    if (stream.StopsFirst)
        skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play("skill03_ready");
    const Span wait = skill.Play("skill03_ready_idle");
    const Span attack = skill.Loop("skill03_attack", ProjectileFireDelay * ProjectileFireCount);
    const Span end = skill.Play("skill03_end");
    skill.SetLength(ready.Length() + wait.Length() + skill.Measure("skill03_attack") + end.Length());
    for (int i = 0; i < ProjectileFireCount; ++i) {
        const float angle = now.Dice().Range(-Spread, Spread);
        skill.After(attack.Start + ProjectileFireDelay * static_cast<float>(i), [slash, angle](Cast& cast) {
            Fire(cast, slash, cast.Center(), cast.AimFrom(cast.Center()).Rotated(angle),
                 cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

void SpaceHunterRandomDirectionHomingObjectAction(BossSkill& skill) {
    FireRandomDirectionStream(skill, {.StopsFirst = true, .LifeTime = 3});
}

void SpaceHunterSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 1;
    static constexpr SummonRecord MaceBearer{.Type = CharacterType::Spaceship_EliteMace,
                                             .HpWeight = 2989,
                                             .AttackPowerWeight = 310,
                                             .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonAtRandomPoints(skill, {.Summon = "skill04_Summon"}, MaceBearer, SummonAmount);
}

// Eight rocks round the hero as the summoning clip begins, each warned of for 3 s.
void SpaceHunterHardRandomAreaEffectAction(BossSkill& skill) {
    static constexpr RockRain Rocks{.Amount = 8, .Radius = 2.5f, .Reach = 15, .Warning = 3, .DamageCoefficient = 1};
    const Span ready = skill.Play("skill04_ready");
    skill.Play("skill04_Summon");
    skill.Play("skill04_end");
    skill.After(ready.End, [](Cast& cast) { RockVolley(cast, Rocks); });
}

}  // namespace

extern const BossRow SpaceHunterBoss{
    .Name = "Spaceship_SpaceHunter",
    .AIType = MonsterAIType::Spaceship_SpaceHunterAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SpaceHunterMultiDashAction", SpaceHunterMultiDashAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction},
               {"SpaceHunterRandomDirectionHomingObjectAction", SpaceHunterRandomDirectionHomingObjectAction},
               {"SpaceHunterSummonAction", SpaceHunterSummonAction}}};

extern const BossRow SpaceHunterHardBoss{
    .Name = "Spaceship_SpaceHunterHard",
    .AIType = MonsterAIType::Spaceship_SpaceHunterHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SpaceHunterMultiDashAction", SpaceHunterMultiDashAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction},
               {"SpaceHunterRandomDirectionHomingObjectAction", SpaceHunterRandomDirectionHomingObjectAction},
               {"SpaceHunterHardRandomAreaEffectAction", SpaceHunterHardRandomAreaEffectAction}}};

}  // namespace Vexel
