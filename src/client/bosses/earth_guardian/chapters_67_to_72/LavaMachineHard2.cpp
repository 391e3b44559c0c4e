// The second and third hard lava machines stand where they are: rings of ten lava balls from the launcher, every
// ring from where the launcher was at the first and turned a little further; fire pillars at points spread over the
// arena, the third's each loosing three fireballs as it erupts; and homing boomerangs that come back to the machine.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

struct LavaRings {
    float RotationAngle = 0;
    // The rings come at the hit and every half second after: three counted, or four when the end counts too.
    bool EndCounts = false;
};

void FireLavaRings(BossSkill& skill, const LavaRings& rings) {
    static constexpr int FireCount = 3, CircleFireAmount = 10;
    static constexpr float FireInterval = 0.5f, ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting LavaBall{.Type = AreaEffectType::ReflectionObject,
                                         .Radius = 0.5f,
                                         .Speed = 6,
                                         .LifeTime = 12,
                                         .KnockBack = 0.1f,
                                         .Body = "Stages/Projectiles/LavaBallRadius0_5"};
    const Span attack = skill.Play("attack");
    skill.Loop("idle", FireInterval * FireCount);
    auto firePos = std::make_shared<Vec2>();
    const auto volley = [firePos, step = rings.RotationAngle](Cast& cast, int index) {
        // A launcher standing exactly on the origin counts as not yet taken.
        if (firePos->SqrMagnitude() < 1e-10f)
            *firePos = cast.Bone("attack");
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = step * static_cast<float>(index)}))
            Fire(cast, LavaBall, *firePos, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    };
    // Counted by index, so that rounding never loses the one at the end.
    skill.Times(
        {.First = attack.Hit(), .Count = FireCount + (rings.EndCounts ? 1 : 0), .Period = FireInterval, .Strict = true},
        volley);
}

struct Pillars {
    int Amount = 0;
    float IndicatorDuration = 0;
    // Fireballs each pillar looses as it erupts; none throws nothing.
    int Fireballs = 0;
};

void RaisePillars(Cast& cast, const std::vector<Vec2>& points, const Pillars& pillars) {
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, BurnDamageRatio = 0.2f, BurnDuration = 2;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.3f;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_3",
                                       .Radius = 0.3f,
                                       .Speed = 10,
                                       .Acceleration = 0.1f,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 75};
    const float power = cast.SpecialAttack();
    for (const Vec2 point : points) {
        auto& pillar =
            CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = point,
                                                               .Delay = 0,
                                                               .IndicatorDuration = pillars.IndicatorDuration,
                                                               .Radius = AreaEffectRadius,
                                                               .Damage = power * AreaEffectDamageRatio,
                                                               .BurnDamage = power * BurnDamageRatio,
                                                               .BurnDuration = BurnDuration});
        if (pillars.Fireballs > 0)
            RideAtRemembering(cast, pillar, {cast.Now + pillars.IndicatorDuration},
                              [count = pillars.Fireballs](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                  for (const Vec2 direction : Ring({.Count = count}))
                                      Fire(stage, boss, Fireball, at, direction,
                                           boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                              });
    }
}

struct Boomerangs {
    float FireDelay = 0;
    float DamageRatio = 0;
    float Speed = 0;
    int ReflectionCount = 0;
};

void ThrowBoomerang(Cast& cast, const Boomerangs& boomerangs) {
    const HomingBoomerang body{.Radius = 0.5f,
                               .Speed = boomerangs.Speed,
                               .ReflectionCount = boomerangs.ReflectionCount,
                               .AttackPeriod = 0.25f,
                               .Body = "Stages/AreaEffects/LavaMachineSplitObject"};
    Throw(cast, body, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * boomerangs.DamageRatio);
}

void EarthGuardian_Boss_LavaMachineHard2CircleProjectileAction(BossSkill& skill) {
    FireLavaRings(skill, {.RotationAngle = 5, .EndCounts = true});
}

void EarthGuardian_Boss_LavaMachineHard3CircleProjectileAction(BossSkill& skill) {
    FireLavaRings(skill, {.RotationAngle = 15});
}

void EarthGuardian_Boss_LavaMachineHard2RandomAreaEffectAction(BossSkill& skill) {
    static constexpr Pillars Random{.Amount = 8, .IndicatorDuration = 1};
    const Span attack = skill.Play("attack");
    const Cast now = skill.Present();
    skill.After(attack.Hit(),
                [points = CombatSystem::GetRandomInsideRectPositions(now.Arena(), 2, Random.Amount, now.Dice())](
                    Cast& cast) { RaisePillars(cast, points, Random); });
}

// The clip is squeezed into 0.8 s, and its hit with it; the pillars erupt after the skill is over.
void EarthGuardian_Boss_LavaMachineHard3MultiFirePillarObjectAction(BossSkill& skill) {
    static constexpr float ATTACK_ANIMATION_DURATION = 0.8f;
    static constexpr Pillars Erupting{.Amount = 12, .IndicatorDuration = 2, .Fireballs = 3};
    const Span attack = skill.Stretch("attack", ATTACK_ANIMATION_DURATION);
    const Cast now = skill.Present();
    skill.After(attack.Hit(),
                [points = CombatSystem::GetRandomInsideRectPositions(now.Arena(), 2, Erupting.Amount, now.Dice())](
                    Cast& cast) { RaisePillars(cast, points, Erupting); });
}

// Ticks 0.3 s apart from the hit to 0.6 s past it, end included; one that falls past the skill's end never comes.
void EarthGuardian_Boss_LavaMachineHard2ReflectionBoomerangAction(BossSkill& skill) {
    static constexpr float IdleDuration = 0.3f;
    static constexpr int FireCount = 2;
    static constexpr Boomerangs Hard2{.FireDelay = 0.3f, .DamageRatio = 1, .Speed = 12, .ReflectionCount = 3};
    const Span attack = skill.Play("attack");
    skill.Loop("idle", IdleDuration);
    skill.Every({.First = attack.Hit(),
                 .Duration = Hard2.FireDelay * FireCount,
                 .Period = Hard2.FireDelay,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) { ThrowBoomerang(cast, Hard2); });
}

void EarthGuardian_Boss_LavaMachineHard3ReflectionBoomerangAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 2;
    static constexpr Boomerangs Hard3{.FireDelay = 0.5f, .DamageRatio = 0.8f, .Speed = 13, .ReflectionCount = 4};
    const Span attack = skill.Play("attack");
    const float length = std::max(attack.Length(), attack.Hit() - attack.Start + Hard3.FireDelay * FIRE_COUNT) + 0.1f;
    skill.Loop("idle", length - attack.Length());
    skill.Times({.First = attack.Hit(), .Count = FIRE_COUNT, .Period = Hard3.FireDelay, .Strict = true},
                [](Cast& cast, int) { ThrowBoomerang(cast, Hard3); });
}

}  // namespace

extern const BossRow LavaMachineHard2Boss{.Name = "LavaMachineHard2",
                                          .AIType = MonsterAIType::EarthGuardian_Boss_LavaMachineHard2AI,
                                          .Family = BossFamily::StaticList,
                                          .CoolTime = 2,
                                          .Skills = {{"EarthGuardian_Boss_LavaMachineHard2CircleProjectileAction",
                                                      EarthGuardian_Boss_LavaMachineHard2CircleProjectileAction},
                                                     {"EarthGuardian_Boss_LavaMachineHard2RandomAreaEffectAction",
                                                      EarthGuardian_Boss_LavaMachineHard2RandomAreaEffectAction},
                                                     {"EarthGuardian_Boss_LavaMachineHard2ReflectionBoomerangAction",
                                                      EarthGuardian_Boss_LavaMachineHard2ReflectionBoomerangAction}},
                                          .Mover = BossMover::Stand};

// Any skill may come again at once: each waits no time of its own, only the common second.
extern const BossRow LavaMachineHard3Boss{
    .Name = "LavaMachineHard3",
    .AIType = MonsterAIType::EarthGuardian_Boss_LavaMachineHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_LavaMachineHard3CircleProjectileAction",
                EarthGuardian_Boss_LavaMachineHard3CircleProjectileAction, 0},
               {"EarthGuardian_Boss_LavaMachineHard3ReflectionBoomerangAction",
                EarthGuardian_Boss_LavaMachineHard3ReflectionBoomerangAction, 0},
               {"EarthGuardian_Boss_LavaMachineHard3MultiFirePillarObjectAction",
                EarthGuardian_Boss_LavaMachineHard3MultiFirePillarObjectAction, 0}},
    .Picker = BossPicker::AnyReady,
    .Mover = BossMover::Stand};

}  // namespace Vexel
