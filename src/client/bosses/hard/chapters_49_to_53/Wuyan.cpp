// Wuyan of the hard era opens each fight by setting up a rain of arrows that comes every ten seconds for as long as
// he lives. He strikes round himself into ten bouncing objects, calls three elites under summoning grounds, slashes
// rings of blades that fly and home in at the hero, and drops twenty rocks over the arena that break into stones.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Two slashes of 0.4 s; at each, counted from its start by the slash clip's own unstretched hit, sixteen blades on a
// ring of 5 round his centre leave for where the hero is: the even ones straight, then the odd ones homing. A hit
// later than the slash's 0.4 s leaves the last ring still to come as the skill ends, and it is lost.
void EraHard_Boss_WuyanCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2, Amount = 16;
    static constexpr float AttackDuration = 0.4f, CircleRadius = 5, Speed = 13;
    static constexpr float DamageCoefficient = 0.5f, HomingDamageCoefficient = 0.35f;
    static constexpr Straight Blade{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = Speed,
                                    .Acceleration = 1,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    static constexpr Homing HomingBlade{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                        .Radius = 0.75f,
                                        .Speed = Speed,
                                        .HomingPower = 1.6f,
                                        .LifeTime = 12};
    const Span ready = skill.Play("attack_slash_ready");
    for (int i = 0; i < FireCount; ++i)
        skill.Stretch("attack_slash_ation", AttackDuration);
    const float hit = skill.MeasureHit("attack_slash_ation");
    skill.Times({.First = ready.End + hit,
                 .Count = FireCount,
                 .Period = AttackDuration,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const std::vector<Vec2> ring = Ring({.Count = Amount});
                    for (const int parity : {0, 1})
                        for (std::size_t j = static_cast<std::size_t>(parity); j < ring.size(); j += 2) {
                            const Vec2 from = cast.Center() + ring[j] * CircleRadius;
                            const Vec2 aim = cast.AimFrom(from);
                            if (parity == 0)
                                Fire(cast, Blade, from, aim, cast.RangeAttack() * DamageCoefficient);
                            else
                                Fire(cast, HomingBlade, from, aim, cast.RangeAttack() * HomingDamageCoefficient);
                        }
                });
}

// At the cast's hit twenty rocks are set over the middle of the arena, each blinking for 2 to 8 s before it falls
// for 0.7 s; as it lands it breaks into three stones.
void EraHard_Boss_WuyanDropStoneAction(BossSkill& skill) {
    static constexpr int Amount = 20;
    static constexpr float IndicatorMin = 2, IndicatorMax = 8;
    static constexpr ThornRock Rock{.DropTime = 0.7f,
                                    .Radius = 2,
                                    .DamageRatio = 0.5f,
                                    .Thorns = 3,
                                    .Thorn = {.Body = "Stages/Projectiles/StoneSmall_Radius0_4",
                                              .Radius = 0.4f,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 60,
                                              .RemovableBySpinBlade = true},
                                    .ThornDamageRatio = 0.5f};
    skill.Play("PeriodicExecutionBegin");
    const Span cast = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> spots =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), Rock.Radius, Amount, now.Dice());
    skill.After(cast.Hit(), [spots](Cast& at) {
        for (const Vec2 spot : spots)
            DropThornRock(at, spot, at.Dice().Range(IndicatorMin, IndicatorMax), Rock);
    });
}

// Set up as the clip runs its whole length, and lasting as long as he lives: every ten seconds archers in six of
// twelve lanes along the top and the right of the arena shoot down and to the left across it.
void EraHard_Boss_WuyanPeriodicRainOfArrowsAttackAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1;
    skill.Play("attack_action");
    skill.OnFinish([](Cast& cast) {
        CreatePeriodicRainOfArrowObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .CellAmount = 12,
                                                          .ArcherAmount = 6,
                                                          .ProjectileDamage = cast.RangeAttack() * DamageCoefficient,
                                                          .ProjectileSpeed = 30,
                                                          .ProjectileAliveDistance = 50,
                                                          .SpawnPeriod = 10,
                                                          .FenceArea = cast.Arena()});
    });
}

// A circle of 7 round his centre warns over the wind-up; at the strike's hit everyone in it is struck and ten
// objects burst out, growing in, to bounce about the arena, under a brush stroke drawn against his facing.
void EraHard_Boss_WuyanReflectionAreaEffectObjectAction(BossSkill& skill) {
    static constexpr float AreaAttackRadius = 7, SizeUpDuration = 0.15f;
    static constexpr Reflecting Object{.Type = AreaEffectType::WuyanReflectionObject,
                                       .Radius = 1,
                                       .Speed = 12,
                                       .LifeTime = 14,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 720};
    skill.SetsClipsBySteps();
    Engine::Node& pen = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    pen.SetLocalScale(AreaAttackRadius * 0.125f);
    const Span ready = skill.Play("attack_slash_ready");
    const Span strike = skill.Play("attack_slash_ation");
    skill.After(ready.Start, [warning = ready.Length()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), AreaAttackRadius, warning);
    });
    skill.After(strike.Hit(), [&pen](Cast& cast) {
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(cast.Center(), AreaAttackRadius), cast.Owner(),
            {.Damage = cast.ContactAttack(), .KnockBack = CombatSystem::KnockBackType::Direction});
        for (const Vec2 direction : Ring({.Count = 10}))
            GrowIn(Fire(cast, Object, cast.Center(), direction, cast.RangeAttack()).GetNode(), SizeUpDuration);
        pen.SetActive(true);
        pen.SetPosition(cast.Center());
        auto& rig = pen.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "slash_eff", false);
        rig.ScaleX =
            -static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    });
}

// Three grounds at random points of the arena and a larger one under him; after a second of casting the elites come
// out of them in smoke, appearing for as long as his close: a dashing Hucheng, a shooting Leping, a dashing Gaoshu.
void EraHard_Boss_WuyanSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 3;
    static constexpr float SummonTime = 1;
    static const std::vector<SummonRecord> Elites = {
        {.Type = CharacterType::EraHard_EliteHucheng,
         .InheritWeights = true,
         .MarkerRadius = -1,
         .Strategy = MonsterAIType::MultiDashAI,
         .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
         .SmokeScale = 1},
        {.Type = CharacterType::EraHard_EliteLeping,
         .InheritWeights = true,
         .MarkerRadius = -1,
         .Strategy = MonsterAIType::MultipleVerticalEliteRangeAttackAI,
         .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
         .SmokeScale = 1},
        {.Type = CharacterType::EraHard_EliteGaoshu,
         .InheritWeights = true,
         .MarkerRadius = -1,
         .Strategy = MonsterAIType::MultiDashAI,
         .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
         .SmokeScale = 1},
    };
    SummonUnderGrounds(skill,
                       {.Ready = "SummonExecutionBegin",
                        .Repeat = "SummonExecutionRepeat",
                        .End = "SummonExecutionEnd",
                        .SummonTime = SummonTime,
                        .StopsBoss = true},
                       Elites, SummonAmount);
}

const SkillDefinition RainOfArrows{"EraHard_Boss_WuyanPeriodicRainOfArrowsAttackAction",
                                   EraHard_Boss_WuyanPeriodicRainOfArrowsAttackAction};

}  // namespace

extern const BossRow HardWuyanBoss{
    .Name = "EraHard_Boss_Wuyan",
    .AIType = MonsterAIType::EraHard_Boss_WuyanAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_WuyanReflectionAreaEffectObjectAction",
                EraHard_Boss_WuyanReflectionAreaEffectObjectAction},
               {"EraHard_Boss_WuyanSummonAction", EraHard_Boss_WuyanSummonAction},
               {"EraHard_Boss_WuyanCircleProjectileAction", EraHard_Boss_WuyanCircleProjectileAction},
               {"EraHard_Boss_WuyanDropStoneAction", EraHard_Boss_WuyanDropStoneAction}},
    .Opening = &RainOfArrows};

}  // namespace Vexel
