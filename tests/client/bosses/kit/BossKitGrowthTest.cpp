// The kit at the sizes the later bosses need: repeats of tens of thousands of steps, fans cut into random slices,
// dashes whose aim is kept even when there is none, wave balls that only their trails make harmful, riders that go
// on after their boss has died, and hundreds of blasts and monsters at once.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

std::vector<std::string> Journal;
int Runs = 0;

class BossKitGrowthTest : public testing::Test, public BossArena {
protected:
    BossKitGrowthTest() {
        Journal.clear();
        Runs = 0;
    }

    const BossRow& Golem() const { return *FindBoss(MonsterAIType::IceGolemAI); }
};

// Two repeats and a lone step on the same moments: ties keep the order in which they were planned.
void TiedRepeats(BossSkill& skill) {
    const float t = skill.Start();
    skill.SetLength(2);
    skill.Times({.First = t + 0.5f, .Count = 3, .Period = 0.25f},
                [](Cast&, int i) { Journal.push_back(Format("a{0}", i)); });
    skill.Every({.First = t + 0.5f, .Duration = 0.5f, .Period = 0.25f},
                [](Cast&, int i) { Journal.push_back(Format("b{0}", i)); });
    skill.At(t + 0.75f, [](Cast&) { Journal.push_back("c"); });
    // All three at one moment: they come in their index order.
    skill.Times({.First = t + 1.5f, .Count = 3, .Period = 0},
                [](Cast&, int i) { Journal.push_back(Format("d{0}", i)); });
}

TEST_F(BossKitGrowthTest, RepeatsPlannedOneStepAtATimeStillRunInThePlannedOrder) {
    static const SkillDefinition skill{"Tied", TiedRepeats};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    // One long frame past everything but the last three.
    running.Update(TheStage.get(), 1.2f, running.Start() + 1.2f);
    running.Update(TheStage.get(), 0.5f, running.Start() + 1.7f);
    EXPECT_EQ(Journal, (std::vector<std::string>{"a0", "b0", "a1", "b1", "c", "a2", "b2", "d0", "d1", "d2"}));
}

// 112,000 shots over 2.8 s, forty a frame.
void ManyShots(BossSkill& skill) {
    skill.SetLength(3);
    skill.Times({.First = skill.Start(), .Count = 112000, .Period = 0.000025f}, [](Cast&, int i) {
        if (i == Runs)
            ++Runs;
    });
}

TEST_F(BossKitGrowthTest, ARepeatOfOverAHundredThousandStepsRunsEachOnceInOrder) {
    static const SkillDefinition skill{"Many", ManyShots};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.4f);
    EXPECT_NEAR(Runs, 56000, 2100);
    Seconds(2);
    EXPECT_EQ(Runs, 112000);
    EXPECT_TRUE(boss.Action().IsIdle());
    EXPECT_TRUE(TakeStageErrors().empty());
}

TEST(BossDirectionsSlices, EachMemberOfASliceFanLiesInItsOwnSlice) {
    Random random(7);
    const Vec2 aim{0, 1};
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<Vec2> fan = SliceFan(aim, {.Count = 3, .Sector = 90}, random);
        ASSERT_EQ(fan.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const float angle = SignedAngle(aim, fan[static_cast<std::size_t>(i)]);
            EXPECT_GE(angle, -45 + 30 * i - 0.001f) << i;
            EXPECT_LE(angle, -15 + 30 * i + 0.001f) << i;
        }
    }
}

DashAim TestedAim = DashAim::FirstMove;
void DashAimedAsTested(BossSkill& skill) {
    skill.Dash({.Speed = 10,
                .Duration = 1,
                .Ready = "dash_ready",
                .Move = "dash",
                .Landing = "dash_end",
                .Aim = TestedAim,
                .Warning = DashWarning::None});
}

// A boss standing on the hero as its run begins: the aim taken once stays nothing, the other is taken again once the
// hero steps away.
TEST_F(BossKitGrowthTest, ADashAimedOnceOnItsTargetStaysWhereAnotherTriesAgain) {
    static const SkillDefinition skill{"Dash", DashAimedAsTested};
    for (const DashAim aim : {DashAim::FirstMoveOnce, DashAim::FirstMove}) {
        SCOPED_TRACE(aim == DashAim::FirstMove);
        TestedAim = aim;
        Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        Hero->GetNode().SetPosition(boss.Pos());
        BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
        // Frames driven by hand, so that nothing else moves either of them.
        const float runStart = running.Start() + running.Measure("dash_ready");
        Hero->GetNode().SetPosition(boss.Pos());
        running.Update(TheStage.get(), 0.02f, runStart + 0.01f);
        Hero->GetNode().SetPosition({0, -20});
        for (int frame = 1; frame <= 10; ++frame)
            running.Update(TheStage.get(), 0.02f, runStart + 0.01f + 0.02f * static_cast<float>(frame));
        EXPECT_NEAR(boss.Pos().Y, aim == DashAim::FirstMoveOnce ? 0 : -2, 0.01f);
        EXPECT_NEAR(boss.Pos().X, 0, 0.01f);
        boss.ForceKillSelf(*TheStage);
        Seconds(2);
    }
}

// A weaving ball through the hero, harmless alone and hurting with a handler that calls the ordinary hit.
bool WithHandler = false;
void WaveThroughTheHero(BossSkill& skill) {
    static constexpr Wave Ball{.Flight = {.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                          .Radius = 0.5f,
                                          .Speed = 10,
                                          .AliveDistance = 8,
                                          .PassesThrough = true},
                               .Frequency = 4,
                               .Amplitude = 0.2f};
    skill.SetLength(0.1f);
    const Cast now = skill.Present();
    if (WithHandler)
        Fire(now, Ball, now.Feet(), {0, -1}, 100,
             ShotHandlers{.OnHit =
                              [](Stage&, const RememberedBoss&, Character&, Vec2) {
                                  ++Runs;
                                  return true;
                              },
                          .CallsStandardHit = true});
    else
        Fire(now, Ball, now.Feet(), {0, -1}, 100);
}

TEST_F(BossKitGrowthTest, AWaveBallWithoutAHandlerPassesThroughAndOneWithTheOrdinaryHitHurts) {
    static const SkillDefinition skill{"Wave", WaveThroughTheHero};
    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled);
        WithHandler = handled;
        Runs = 0;
        Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        Hero->GetNode().SetPosition({0, -3});
        const float before = Hero->CurrentHP();
        StartBossSkill(*TheStage, boss, Hero, skill);
        for (int i = 0; i < 25; ++i)
            Step();
        EXPECT_EQ(before - Hero->CurrentHP() > 0, handled);
        EXPECT_EQ(Runs, handled ? 1 : 0);
        // Harmless, it flies on past the hero; spent, it is gone.
        EXPECT_EQ(TheStage->AliveProjectileCount(), handled ? 0 : 1);
        boss.ForceKillSelf(*TheStage);
        Seconds(2);
        Hero->RecoverHP(*TheStage, Hero->MaxHP());
    }
}

// A slow ball that drops a spark every half second for four seconds, hurting by the boss's attack.
std::vector<float> SparkDamage;
void TrailOutlivingItsBoss(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideEveryRemembering(now, ball, {.First = skill.Start(), .Duration = 4, .Period = 0.5f},
                         [](Stage&, const RememberedBoss& boss, Vec2) {
                             SparkDamage.push_back(boss.SpecialAttack());
                             Journal.push_back(boss.Alive() ? "alive" : "gone");
                         });
}

TEST_F(BossKitGrowthTest, ARememberingRiderGoesOnAfterItsBossDiesWithTheAttackHeLastHad) {
    static const SkillDefinition skill{"Trail", TrailOutlivingItsBoss};
    SparkDamage.clear();
    Monster& boss = SpawnBoss(Golem());
    const float attack = boss.SpecialAttackPower();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.1f);
    boss.ForceKillSelf(*TheStage);
    Seconds(4);
    ASSERT_EQ(Journal.size(), 9u);
    EXPECT_EQ(Journal.front(), "alive");
    EXPECT_EQ(Journal.back(), "gone");
    for (const float damage : SparkDamage)
        EXPECT_FLOAT_EQ(damage, attack);
}

// A slow ball whose rider, a second and a half on, strikes and fires a homing and a straight shot at where the hero
// stands.
void StrikeOutlivingItsBoss(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    static constexpr Straight Dart{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.5f, .Speed = 10};
    static constexpr Homing Shot{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                 .Radius = 0.5f,
                                 .Speed = 10,
                                 .HomingPower = 10,
                                 .LifeTime = 3};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center() + Vec2{6, 0}, {0, 1}, 1);
    RideEveryRemembering(now, ball, {.First = skill.Start() + 1.5f, .Duration = 0.5f, .Period = 1},
                         [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                             Strike(stage, boss, {.Radius = 1, .Warning = 0.2f}, boss.TargetPos(), 1);
                             Fire(stage, boss, Shot, at, boss.TargetPos() - at, 1);
                             Fire(stage, boss, Dart, at, (boss.TargetPos() - at).Normalized(), 1);
                         });
}

TEST_F(BossKitGrowthTest, WhatAGoneBossStillStrikesAndFiresNamesHimWhenItHits) {
    static const SkillDefinition skill{"Strike", StrikeOutlivingItsBoss};
    Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 4});
    const CharacterType kind = boss.Type;
    std::vector<std::optional<CharacterType>> makers;
    Hero->EventHandlers().AddOnHittedHandler([&](Stage& stage, Character&, Character* attacker, float, Vec2) {
        makers.push_back(attacker ? std::optional(attacker->Type) : MakerOfHitInProgress(stage));
    });
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.1f);
    boss.ForceKillSelf(*TheStage);
    Seconds(3);
    // The blast and the two shots.
    ASSERT_EQ(makers.size(), 3u);
    for (const auto& maker : makers)
        EXPECT_EQ(maker, kind);
}

// Two blasts of their own sizes, one whose skill scales its picture by its radius, a bomb and a batch of one of the
// periodic explosions, a little way apart, once the skill begins.
void BlastsAndABomb(BossSkill& skill) {
    static constexpr Lobbed Bomb{.AttackRadius = 1.5f, .Wait = 0.2f};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    Strike(now, {.Radius = 1, .Warning = 0.2f}, {-4, -4}, 1);
    Strike(now, {.Radius = 2.5f, .Warning = 0.2f}, {4, -4}, 1);
    Strike(now, {.Radius = 1.5f, .Warning = 0.2f, .ParticleScale = 1.5f}, {4, 4}, 1);
    Throw(now, Bomb, now.Center(), {0, 0}, 1);
    CreatePeriodicExplosionAreaEffectObject(
        now.GetStage(),
        {.Owner = &now.Owner(), .ExplosionAmount = 1, .IndicatorDuration = 0.2f, .ExplosionCyclePeriod = 10});
}

// The explosion picture is drawn for radius 1.5, 3 across. A blast scales it by its radius over 1.5 and so fills its
// circle; a skill may scale it by the radius itself, a bomb scales it by its radius over 1.2 and the periodic
// explosions by 4/3 for their radius of 2.
TEST_F(BossKitGrowthTest, ExplosionsAreDrawnAtTheScaleTheirSkillsGive) {
    static const SkillDefinition skill{"BlastsAndABomb", BlastsAndABomb};
    Monster& boss = SpawnBoss(Golem());
    Hero->GetNode().SetPosition({0, -12});
    const auto explosions = [this] {
        std::vector<float> widths;
        for (const auto& root : TheStage->RelatedScene().Roots())
            for (const SpriteAnimationHandler* animation : root->ComponentsInChildren<SpriteAnimationHandler>())
                if (animation->GetNode().IsActive() && animation->IsAlive())
                    widths.push_back(animation->GetSpriteRenderer().Size().X *
                                     animation->GetNode().WorldTransform().AxisX.Magnitude());
        std::ranges::sort(widths);
        return widths;
    };
    const std::vector<float> before = explosions();
    StartBossSkill(*TheStage, boss, Hero, skill);
    std::vector<float> widths;
    for (int frame = 0; frame < 50 && widths.size() < before.size() + 5; ++frame) {
        Frames(1);
        widths = explosions();
    }
    std::erase_if(widths, [&](float width) { return std::ranges::find(before, width) != before.end(); });
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_NEAR(widths[0], 2, 1e-3f);      // radius 1
    EXPECT_NEAR(widths[1], 3.75f, 1e-3f);  // the bomb: 3 x 1.5 / 1.2
    EXPECT_NEAR(widths[2], 4, 1e-3f);      // the periodic explosion: 3 x 4/3
    EXPECT_NEAR(widths[3], 4.5f, 1e-3f);   // scaled by its radius of 1.5
    EXPECT_NEAR(widths[4], 5, 1e-3f);      // radius 2.5
}

// Six hundred blasts in one frame and a hundred and sixty monsters in a second and a half.
void Crowd(BossSkill& skill) {
    skill.SetLength(1.6f);
    const Cast now = skill.Present();
    for (int i = 0; i < 600; ++i)
        Strike(now, {.Radius = 0.5f, .Warning = 0.2f, .Delay = 0.2f},
               {static_cast<float>(i % 30) - 15, static_cast<float>(i / 30) - 10}, 1);
    skill.Times({.First = skill.Start(), .Count = 16, .Period = 0.1f}, [](Cast& cast, int) {
        std::vector<Vec2> points;
        for (int j = 0; j < 10; ++j)
            points.push_back({static_cast<float>(j) - 5, 6});
        Summon(cast, {.Type = CharacterType::EarthGuardian_Common_SoliderA_3, .MarkerRadius = -1}, points);
    });
}

TEST_F(BossKitGrowthTest, HundredsOfBlastsAndMonstersAtOnceAllComeAndGoBack) {
    static const SkillDefinition skill{"Crowd", Crowd};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Frames(2);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 600);
    Seconds(1.7f);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
    EXPECT_EQ(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::ExplosionAreaEffect), 600);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 161u);
    EXPECT_TRUE(TakeStageErrors().empty());
}

}  // namespace
}  // namespace Vexel
