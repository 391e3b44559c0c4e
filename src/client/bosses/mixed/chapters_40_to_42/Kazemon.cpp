// Kazemon of the mixed eras: one huge slow slash that cuts through everything, a dash that ends in a fan of six
// bouncing shuriken along its way, and three thrown slashes that burst into six.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EraMix_BossKazemonBigProjectileAction(BossSkill& skill) {
    BigProjectile(skill, {.Ready = "attack03_ready",
                          .Wait = "attack03_idle",
                          .Attack = "attack03",
                          .DamageCoefficient = 1,
                          .Slash = {.Body = "Stages/Projectiles/BlackSlash_Radius5_0",
                                    .Radius = 5,
                                    .Speed = 4,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .HitChances = 99,
                                    .RemovableBySpinBlade = false}});
}

// Wound up over two clips, under a lane that lasts both; the shuriken leave along the dash, never along the aim.
void EraMix_BossKazemonDashReflectionObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 12, ReflectionObjectDamageRatio = 1;
    static constexpr FanShape Fan{.Count = 6, .Sector = 120};
    static constexpr Reflecting Shuriken{.Radius = 0.75f,
                                         .Speed = 12,
                                         .LifeTime = 10,
                                         .KnockBack = 0.1f,
                                         .RotateSpeed = 720,
                                         .Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken"};
    const auto dashDirection = DashAfterWindUp(skill, {.Ready = "attack02_ready",
                                                       .Wait = "attack02",
                                                       .Dash = "attack02_idle",
                                                       .Speed = DashSpeed,
                                                       .Duration = DashDuration});
    const Span end = skill.Play("attack02_finish");
    skill.After(end.Hit(), [dashDirection](Cast& cast) {
        for (const Vec2 direction : CentredFan(*dashDirection, Fan))
            Fire(cast, Shuriken, cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    });
}

// A throw at the hit of each loop of the attack, three loops, and a fourth a period after the third. That one falls
// past the skill's end unless the clip's hit comes at its very start; then it lies on the end and comes only when the
// last frame passes it. "idle" waits out all three loops, not just the one that plays as it is queued, and the skill
// ends with the third.
void EraMix_BossKazemonSplitObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Splitting Slash{.Radius = 2.5f,
                                     .Speed = 10,
                                     .LifeTime = 10,
                                     .Bounces = false,
                                     .AliveDistance = 100,
                                     .Shards = {.Amount = 6,
                                                .Radius = 0.5f,
                                                .Speed = 12,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 45,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius0_5"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
    skill.Play("attack01_ready");
    const Span attack = skill.LoopTimes("attack01_at1", FireCount);
    skill.Play("idle");
    skill.SetLength(attack.End - skill.Start());
    const std::optional<float> period = skill.PositivePeriod(attack.Period, "attack01_at1");
    if (!period)
        return;
    skill.Every(
        {.First = attack.Hit(), .Duration = *period * FireCount, .Period = *period, .IfLate = LateStep::Dropped},
        [](Cast& cast, int) {
            const Vec2 from = cast.Center();
            Fire(cast, Slash, from, cast.AimFrom(from), cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
        });
}

}  // namespace

extern const BossRow EraMixKazemonBoss{
    .Name = "EraMix_Kazemon",
    .AIType = MonsterAIType::EraMix_BossKazemonAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossKazemonSplitObjectAction", EraMix_BossKazemonSplitObjectAction},
               {"EraMix_BossKazemonDashReflectionObjectAction", EraMix_BossKazemonDashReflectionObjectAction},
               {"EraMix_BossKazemonBigProjectileAction", EraMix_BossKazemonBigProjectileAction}}};

}  // namespace Vexel
