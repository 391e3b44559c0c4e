// The investment king of the mixed eras: rings of weaving money, each turned 5 degrees further, a short dash and a
// ring of homing money, a great gold coin that bounces for 14 s throwing rings of silver, money hammers that bounce
// at the hero and come home, and six money blades that circle him from his first moment to his last.
#include <limits>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A ring at the hit of each loop; the period's end counts too, so a fourth ring comes when the hit lies before the
// closing clip's length, and is lost otherwise.
void EraMixInvestmentKingCircleWaveProjectileActioncs(BossSkill& skill) {
    static constexpr int FireCount = 3, FireAmount = 8;
    static constexpr float RotateOffsetAngle = 5, WaveProjectileDamageRatio = 1;
    static constexpr Wave Money{.Flight = {.Body = "Stages/Projectiles/MoneyRadius0_8",
                                           .Radius = 0.8f,
                                           .Speed = 12,
                                           .Acceleration = 1,
                                           .KnockBack = 0.1f,
                                           .AliveDistance = 100,
                                           .RemovableBySpinBlade = false},
                                .Frequency = 6,
                                .Amplitude = 1};
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.LoopTimes("skill01_attack", FireCount);
    skill.Play("skill01_end");
    const std::optional<float> period = skill.PositivePeriod(attack.Period, "skill01_attack");
    if (!period)
        return;
    skill.Every(
        {.First = attack.Hit(), .Duration = FireCount * *period, .Period = *period, .IfLate = LateStep::Dropped},
        [](Cast& cast, int ring) {
            Fire(cast,
                 {.Bullet = Money,
                  .Shape = {.Count = FireAmount, .Offset = RotateOffsetAngle * static_cast<float>(ring)}},
                 cast.Center(), cast.RangeAttack() * WaveProjectileDamageRatio);
        });
}

// The ring leaves as the run ends, not at the landing's hit.
void EraMixInvestmentKingDashCircleHomingObjectAction(BossSkill& skill) {
    static constexpr int FireAmount = 6;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Homing Money{.Body = "Stages/Projectiles/MoneyRadius0_6",
                                  .Radius = 0.6f,
                                  .Speed = 10,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const DashSpan run = skill.Dash({.Speed = 13, .Duration = 0.7f, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = FireAmount}))
            Fire(cast, Money, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// A great gold coin at the throw's hit that bounces for 14 s, throwing its first ring of ten in its first update and
// one a second after that for as long as it lasts, boss or no boss.
struct GoldCoin {
    int HitChances = 0;
    const char* SmallCoinBody = "";
};
void ThrowGoldCoin(BossSkill& skill, const GoldCoin& coin) {
    static constexpr float DAMAGE_COEFFICIENT = 1, ReflectionObjectLifeTime = 14, CircleFireInterval = 1,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int FireAmount = 10;
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.Play("skill03_attack");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [coin](Cast& cast) {
        const Vec2 origin = cast.Center();
        auto& thrown = Fire(cast,
                            BouncingMultiHit{.Body = "Stages/Projectiles/GoldCoinRadius0_9",
                                             .Radius = 1,
                                             .Speed = 6,
                                             .RotateSpeed = 720,
                                             .LifeTime = ReflectionObjectLifeTime,
                                             .HitChances = coin.HitChances},
                            origin, cast.AimFrom(origin), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        const Straight small{.Body = coin.SmallCoinBody,
                             .Radius = 0.5f,
                             .Speed = 15,
                             .Acceleration = 1,
                             .KnockBack = 0.1f,
                             .AliveDistance = 50,
                             .RemovableBySpinBlade = true};
        RideEveryRemembering(
            cast, thrown, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CircleFireInterval},
            [small](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = FireAmount}))
                    Fire(stage, boss, small, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
    });
}

}  // namespace

void EraMixInvestmentKingFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    ThrowGoldCoin(skill, {.HitChances = 999, .SmallCoinBody = "Stages/Projectiles/SilverCoinRadius0_45"});
}

namespace {

// The dungeon's coin hits without limit and throws small gold coins.
void Dungeon_Boss_InvestmentKingHardFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    ThrowGoldCoin(skill, {.HitChances = std::numeric_limits<int>::max(),
                          .SmallCoinBody = "Stages/Projectiles/GoldCoinRadius0_45"});
}

}  // namespace

// A hammer at the hit of each loop, and a third on the period's end when it falls inside the skill; otherwise it is
// lost.
void EraMixInvestmentKingReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr int ReflectionHomingBoomerangAmount = 2;
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr HomingBoomerang Hammer{.Radius = 1.1f,
                                            .Speed = 10,
                                            .RotateSpeed = 720,
                                            .ReflectionCount = 4,
                                            .AttackPeriod = 0.5f,
                                            .Body = "Stages/Projectiles/MoneyHammerRadius1_1"};
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.LoopTimes("skill03_attack", ReflectionHomingBoomerangAmount);
    skill.Play("skill03_end");
    const std::optional<float> period = skill.PositivePeriod(attack.Period, "skill03_attack");
    if (!period)
        return;
    skill.Every({.First = attack.Hit(),
                 .Duration = ReflectionHomingBoomerangAmount * *period,
                 .Period = *period,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    Throw(cast, Hammer, from, cast.AimFrom(from),
                          cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
                });
}

namespace {

// Each use adds six more.
void EraMixInvestmentKingSpinBladeAction(BossSkill& skill) {
    static constexpr int FireAmount = 6;
    static constexpr float WaitDuration = 1, SpinBladeDamageRatio = 1;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", WaitDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(ready.End + WaitDuration, [](Cast& cast) {
        CircleSpinBlades(cast, {.Count = FireAmount,
                                .Body = "Stages/Projectiles/MoneyRadius0_6",
                                .DamageRatio = SpinBladeDamageRatio,
                                .AttackRadius = 0.6f,
                                .Spiral = SlowSpiral});
    });
}

const SkillDefinition SpinBlade{"EraMixInvestmentKingSpinBladeAction", EraMixInvestmentKingSpinBladeAction};

}  // namespace

extern const BossRow EraMixInvestmentKingBoss{
    .Name = "EraMix_InvestmentKing",
    .AIType = MonsterAIType::EraMix_Boss_InvestmentKingAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixInvestmentKingDashCircleHomingObjectAction", EraMixInvestmentKingDashCircleHomingObjectAction},
               {"EraMixInvestmentKingCircleWaveProjectileActioncs", EraMixInvestmentKingCircleWaveProjectileActioncs},
               {"EraMixInvestmentKingReflectionHomingBoomerangAction",
                EraMixInvestmentKingReflectionHomingBoomerangAction},
               {"EraMixInvestmentKingFollowUpAttackReflectionObjectAction",
                EraMixInvestmentKingFollowUpAttackReflectionObjectAction}},
    .Opening = &SpinBlade};

// The investment king of the dungeon's hard vault opens with his blades too, and throws the dungeon's coin.
extern const BossRow DungeonInvestmentKingHardBoss{
    .Name = "Dungeon_Boss_InvestmentKingHard",
    .AIType = MonsterAIType::Dungeon_Boss_InvestmentKingHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.8f,
    .Skills = {{"EraMixInvestmentKingDashCircleHomingObjectAction", EraMixInvestmentKingDashCircleHomingObjectAction},
               {"EraMixInvestmentKingCircleWaveProjectileActioncs", EraMixInvestmentKingCircleWaveProjectileActioncs},
               {"EraMixInvestmentKingReflectionHomingBoomerangAction",
                EraMixInvestmentKingReflectionHomingBoomerangAction},
               {"Dungeon_Boss_InvestmentKingHardFollowUpAttackReflectionObjectAction",
                Dungeon_Boss_InvestmentKingHardFollowUpAttackReflectionObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
