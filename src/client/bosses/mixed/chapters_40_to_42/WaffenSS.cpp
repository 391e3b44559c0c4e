// The WaffenSS of the mixed-era chapters: six bursts of three bullets sweeping clockwise from one spot, two bursts of
// five homing bullets, two rings of explosions about the hero, and two marksmen at his sides.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The shooting clip looped the times, one burst at its hit in each pass, and the close after them.
Span ShootingPasses(BossSkill& skill, const char* shooting, int passes) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes(shooting, passes);
    skill.Play("SingleExecutionEnd");
    return attack;
}

// Every burst leaves from where his centre was at the first, about the aim taken then, turned 10 degrees more
// clockwise each time.
void EraMixWaffenSSRotateSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 6;
    static constexpr float RotateAngle = -10, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletBigRadius0_4",
                                     .Radius = 0.4f,
                                     .Speed = 10,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    const Span attack = ShootingPasses(skill, "SingleExecutionAction2", FireCount);
    struct Aim {
        Vec2 From;
        Vec2 Direction;
    };
    auto aim = std::make_shared<std::optional<Aim>>();
    skill.AtEachHit(attack, [aim](Cast& cast, int burst) {
        if (!*aim)
            *aim = Aim{cast.Center(), (cast.TargetPos() - cast.Center()).Normalized()};
        const Vec2 way = (*aim)->Direction.Rotated(RotateAngle * static_cast<float>(burst));
        for (const Vec2 direction : CentredFan(way, Fan))
            Fire(cast, Bullet, (*aim)->From, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Each burst aims anew.
void EraMixWaffenSSSectorHomingAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 10,
                                   .HomingPower = 2,
                                   .LifeTime = 12,
                                   .HitChances = 1};
    const Span attack = ShootingPasses(skill, "SingleExecutionAction", FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Rings about where the hero's centre is at the wind-up's hit: six small ones from straight above, eight wide ones
// from 30 degrees round.
void EraMixWaffenSSAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, IndicatorDuration = 2;
    static constexpr int InnerAreaEffectAmount = 6, OutterAreaEffectAmount = 8;
    static constexpr float InnerAreaEffectCreateDistance = 3, OutterAreaEffectCreateDistance = 6;
    static constexpr Blast Inner{.Radius = 1.5f, .Warning = IndicatorDuration};
    static constexpr Blast Outer{.Radius = 3, .Warning = IndicatorDuration};
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(ready.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.TargetCenter();
        const float damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT;
        for (const Vec2 direction : Ring({.Count = InnerAreaEffectAmount}))
            Strike(cast, Inner, centre + direction * InnerAreaEffectCreateDistance, damage);
        for (const Vec2 direction : Ring({.Count = OutterAreaEffectAmount, .Offset = 30}))
            Strike(cast, Outer, centre + direction * OutterAreaEffectCreateDistance, damage);
    });
}

void EraMixWaffenSSSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    static const SummonRecord Marksman = [] {
        SummonRecord record = BesideRecord(CharacterType::EraMix_EliteSpecialMarksmanB, 2170, 270,
                                           "Stages/ETCEffects/SummonSmokeChapter3");
        record.Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI;
        return record;
    }();
    SummonBeside(
        skill, Marksman, SummonAnimationDuration,
        {.Ready = "PeriodicExecutionBegin", .Repeat = "PeriodicExecutionRepeat", .End = "PeriodicExecutionEnd"});
}

}  // namespace

extern const BossRow EraMixWaffenSSBoss{
    .Name = "EraMix_WaffenSS",
    .AIType = MonsterAIType::EraMix_WaffenSSAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixWaffenSSRotateSectorProjectileAction", EraMixWaffenSSRotateSectorProjectileAction},
               {"EraMixWaffenSSSectorHomingAction", EraMixWaffenSSSectorHomingAction},
               {"EraMixWaffenSSAreaEffectAction", EraMixWaffenSSAreaEffectAction},
               {"EraMixWaffenSSSummonAction", EraMixWaffenSSSummonAction}}};

}  // namespace Vexel
