// The hard Heiyun: a charge that ends in twenty fire pillars round him, two lines of pillars that cross where the
// hero stands, thirty-five burning arrows from outside the arena, and his slash of the circle, with more blades.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

void FirePillar(const Cast& cast, Vec2 at, const FirePillarParameters& pillar) {
    FirePillarParameters owned = pillar;
    owned.Owner = &cast.Owner();
    owned.Position = at;
    owned.Damage = cast.SpecialAttack();
    CreateFirePillarAreaEffectObject(cast.GetStage(), owned);
}

// The run stops as far before the dash clip's end as its hit lies after its start; the pillars come where he stops,
// each within 10 of where he stands as it is placed.
void EraHard_Boss_HeiyunDashAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 20;
    static constexpr float AreaEffectCreateDistance = 10;
    const DashSpan run = skill.Dash({.Speed = 20,
                                     .Ready = "attack02_ready",
                                     .Landing = nullptr,
                                     .RunClips = {"attack02"},
                                     .Warning = DashWarning::None,
                                     .WarnsAtFirstFrame = true,
                                     .Overrun = -skill.MeasureHit("attack02")});
    skill.After(run.End, [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            FirePillar(
                cast, cast.Feet() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance,
                {.IndicatorDuration = 1, .Radius = 2.5f, .BurnDamage = cast.SpecialAttack() * 0.2f, .BurnDuration = 2});
    });
}

// The column has as many steps as the arena is wide and the row as many as it is high, so on a wide arena the column
// runs on below the floor while the row stops short of the right edge. Both lines are laid out where the hero stands
// in the skill's first frame.
void EraHard_Boss_HeiyunFirePillarAction(BossSkill& skill) {
    static constexpr float ReadyAnimationDuration = 1, Radius = 2, Step = 2 * Radius, AreaEffectDelay = 0.2f;
    struct Layout {
        Vec2 Up, Left;
        int Across = 0, Down = 0;
    };
    skill.Stretch("attack01_ready", ReadyAnimationDuration);
    const float hit = skill.Play("attack01").Hit();
    auto layout = std::make_shared<Layout>();
    skill.After(skill.Start(), [layout, warnFor = hit - skill.Start()](Cast& cast) {
        const Rect arena = cast.Arena();
        const Vec2 up{cast.TargetPos().X, arena.YMax() - Radius};
        const Vec2 left{arena.X + Radius, cast.TargetPos().Y};
        const int across = static_cast<int>(arena.Width / Step);
        const int down = static_cast<int>(arena.Height / Step);
        *layout = {.Up = up, .Left = left, .Across = across, .Down = down};
        CreateSquareAttackRangeIndicator(cast.GetStage(),
                                         {.Center = {up.X, up.Y + Radius - Step * static_cast<float>(across + 1) / 2},
                                          .Width = 2 * Step,
                                          .Height = Step * static_cast<float>(across + 1),
                                          .Duration = warnFor});
        CreateSquareAttackRangeIndicator(cast.GetStage(),
                                         {.Center = {left.X - Radius + Step * static_cast<float>(down + 1) / 2, left.Y},
                                          .Width = Step * static_cast<float>(down + 1),
                                          .Height = 2 * Step,
                                          .Duration = warnFor});
    });
    skill.After(hit, [layout](Cast& cast) {
        const auto pillar = [&cast](int i) {
            return FirePillarParameters{.Delay = AreaEffectDelay * static_cast<float>(i),
                                        .Radius = Radius,
                                        .BurnDamage = cast.SpecialAttack() * 0.5f,
                                        .BurnDuration = 2};
        };
        const auto [up, left, across, down] = *layout;
        for (int i = 0; i <= across; ++i)
            for (const float side : {-Radius, Radius})
                FirePillar(cast, {up.X + side, up.Y - Step * static_cast<float>(i)}, pillar(i));
        for (int i = 0; i <= down; ++i)
            for (const float side : {-Radius, Radius})
                FirePillar(cast, {left.X + Step * static_cast<float>(i), left.Y + side}, pillar(i));
    });
}

// Each arrow from 10 to 15 beyond an edge at a point of the arena, its path marked until they fly; one that hits
// burns for 2 s, by his power as it lands.
void EraHard_Boss_HeiyunMultipleRandomPosProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 35;
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 25,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    struct Shot {
        Vec2 From;
        Vec2 Way;
    };
    std::vector<Shot> shots;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim = PointsInRect(arena, 1, now.Dice())[0];
        const Vec2 from = PointBeyondASide(arena, Spawn, now.Dice());
        const Vec2 way = (aim - from).Normalized();
        shots.push_back({from, way});
        CreateDirectionalSquareRangeIndicator(
            now.GetStage(), from, way,
            {.Thickness = Arrow.Radius * 3, .Distance = Arrow.AliveDistance, .Duration = hit - skill.Start()});
    }
    skill.After(hit, [shots = std::move(shots)](Cast& cast) {
        const ShotHandlers burning{
            .OnHit =
                [](Stage& stage, const RememberedBoss& boss, Character& hitCharacter, Vec2) {
                    if (StatusEffect* laid = hitCharacter.StatusEffects().AddOrUpdateStatusEffect(
                            stage, hitCharacter, StatusEffectType::Burn, 2, stage.Now(), boss.SpecialAttack() * 0.5f,
                            0))
                        laid->RememberMaker(boss.Kind());
                    return true;
                },
            .CallsStandardHit = true};
        for (const Shot& shot : shots)
            Fire(cast, Arrow, shot.From, shot.Way, cast.RangeAttack(), burning);
    });
}

void BossHeiyunAreaAttackCircleReflectionProjectileAction(BossSkill& skill) {
    BladeSlash slash = HeiyunAreaAttack;
    slash.Amount = 10;
    slash.Speed = 13;
    slash.LifeTime = 14;
    SlashAndBlades(skill, slash);
}

}  // namespace

extern const BossRow HardHeiyunBoss{
    .Name = "EraHard_Boss_Heiyun",
    .AIType = MonsterAIType::EraHard_Boss_HeiyunAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraHard_Boss_HeiyunDashAreaEffectAction", EraHard_Boss_HeiyunDashAreaEffectAction},
        {"EraHard_Boss_HeiyunMultipleRandomPosProjectileAction", EraHard_Boss_HeiyunMultipleRandomPosProjectileAction},
        {"EraHard_Boss_HeiyunFirePillarAction", EraHard_Boss_HeiyunFirePillarAction},
        {"BossHeiyunAreaAttackCircleReflectionProjectileAction",
         BossHeiyunAreaAttackCircleReflectionProjectileAction}}};

}  // namespace Vexel
