#include <gtest/gtest.h>

#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/objects/DeadEffects.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

using enum CharacterType;

// A caveman deals 50 a touch, once a second.
TEST_F(MonsterStageTest, TouchesTheHeroAtOnceAndThenOncePerInterval) {
    PlayerCharacter& hero = SpawnHero();
    const float start = hero.CurrentHP();
    Monster& caveman = Spawn(Primitive_Caveman, {0.5f, 0});
    caveman.SetCheckHitOnCollisionArea(true);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), start - 50);
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), start - 50);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), start - 100);
}

TEST_F(MonsterStageTest, MeleeMonsterWaitsForAnEnemyInRangeThenWalksAtIt) {
    Monster& far = Spawn(Primitive_Caveman, {0, -15});
    RunFor(1);
    EXPECT_EQ(far.Pos(), (Vec2{0, -15}));  // nobody on the arena yet

    SpawnHero({0, 0});
    RunFor(2.5f);
    // The next search, at most a second later, wakes it; from then on it walks at 2 a second.
    EXPECT_GT(far.Pos().Y, -15 + 2 * 1.4f);
    EXPECT_LT(far.Pos().Y, -15 + 2 * 2.6f);
    EXPECT_NEAR(far.Pos().X, 0, 1e-3f);
}

TEST_F(MonsterStageTest, AHitWakesAMeleeMonsterThatGoesBackToIdleWhenItFindsNobodyToChase) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Step(1);
    hero.SetImmuneToHit();
    Monster& caveman = Spawn(Primitive_Caveman, {0, 10});
    RunFor(0.5f);  // past its appearing, which shields it from hits
    EXPECT_NE(dynamic_cast<GenericIdleAIStrategy*>(caveman.Controller()->Current()), nullptr);
    caveman.Hitted(*TheStage, &hero, 1, false, {0, 1}, caveman.Pos(), {});
    EXPECT_NE(dynamic_cast<ChaseCombatAIStrategy*>(caveman.Controller()->Current()), nullptr);
    Step(2);
    EXPECT_NE(dynamic_cast<GenericIdleAIStrategy*>(caveman.Controller()->Current()), nullptr);
}

TEST_F(MonsterStageTest, AxisRunnerPicksOneAxisTowardsItsTargetAndATieRunsVertically) {
    const struct {
        Vec2 Owner, Target, Expected;
    } cases[] = {
        {{0, 0}, {3, 3}, {0, 1}},  {{0, 0}, {-3, 1}, {-1, 0}}, {{5, 0}, {0, 0}, {-1, 0}},
        {{0, 5}, {0, 0}, {0, -1}}, {{-5, 0}, {0, 0}, {1, 0}},
    };
    PlayerCharacter& hero = SpawnHero();
    Monster& monster = Spawn(Primitive_Caveman, {});
    for (const auto& c : cases) {
        monster.GetNode().SetPosition(c.Owner);
        hero.GetNode().SetPosition(c.Target);
        EXPECT_EQ(AxisRunnerCombatAIStrategy::GetMoveDirection(hero, monster), c.Expected) << c.Target.X;
    }
}

TEST_F(MonsterStageTest, UnregisteredAITypesAreErrorsUnlessTheyHaveAlwaysFoughtAsMelee) {
    Spawn(Primitive_Caveman, {});
    Monster& monster = Spawn(Primitive_Caveman, {3, 0});
    EXPECT_THROW(CreateAIStrategy(monster, MonsterAIType::EgyptRaAI, nullptr), NotImplementedException);
    const StrategyPtr fallback = CreateAIStrategy(monster, MonsterAIType::WereWolfAI, nullptr);
    EXPECT_NE(dynamic_cast<GenericIdleAIStrategy*>(fallback.get()), nullptr);
    EXPECT_EQ(TakeStageErrors(), Lines{"WereWolfAI 작업 안 됨. 구현해주세요."});
}

TEST_F(MonsterStageTest, AShieldAbsorbsWholeHitsAndNeitherItNorTheSkipHitFlagOutliveTheirSpawn) {
    PlayerCharacter& hero = SpawnHero({0, 30});
    Monster& first = Spawn(Primitive_Boar, {});
    RunFor(0.5f);
    first.CreateShield().IncreaseShieldAmount(2);
    EXPECT_EQ(first.Hitted(*TheStage, &hero, 10, false, {}, {}, {}), 0);
    EXPECT_EQ(first.GetShield()->Amount(), 1);
    EXPECT_FLOAT_EQ(first.CurrentHP(), 450);
    first.AnimationController().SkipHitAnimation(true);
    first.ForceKillSelf(*TheStage);
    RunFor(0.6f);  // its death clip, then it goes back to the pool

    Monster& second = Spawn(Primitive_Boar, {});
    EXPECT_EQ(&second, &first);  // the pool hands the same body back
    RunFor(0.5f);
    EXPECT_FALSE(second.IsShieldActive());
    EXPECT_FALSE(second.AnimationController().IsSkipHitAnimation());
    EXPECT_GT(second.Hitted(*TheStage, &hero, 10, false, {}, {}, {}), 0);
}

TEST_F(MonsterStageTest, AMonsterShieldPulsesFlashesAtEachHitAndBurstsWhenEmptied) {
    PlayerCharacter& hero = SpawnHero({0, 30});
    Monster& boar = Spawn(Primitive_Boar, {});
    RunFor(0.5f);
    Shield& shield = boar.CreateShield();
    auto* bubble = dynamic_cast<MonsterShield*>(&shield);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(shield.IsShown());
    shield.IncreaseShieldAmount(3);
    EXPECT_TRUE(shield.IsShown());
    EXPECT_EQ(bubble->Picture()->GetNode().LocalScale().X, boar.GetHitBoxSize().X * 0.4f);
    RunFor(0.7f);
    EXPECT_NEAR(bubble->Picture()->Alpha(), MonsterShield::FadeMinValue, 0.05f) << "the pulse fades it";

    boar.Hitted(*TheStage, &hero, 10, false, {}, {}, {});
    Step();
    EXPECT_TRUE(bubble->ShowsHitSprite());
    RunFor(0.25f);
    EXPECT_FALSE(bubble->ShowsHitSprite()) << "back to whole after the flash";
    boar.Hitted(*TheStage, &hero, 10, false, {}, {}, {});
    boar.Hitted(*TheStage, &hero, 10, false, {}, {}, {});
    EXPECT_EQ(shield.Amount(), 0);
    EXPECT_TRUE(shield.IsShown()) << "it bursts before it goes";
    RunFor(0.25f);
    EXPECT_FALSE(shield.IsShown());
    EXPECT_FLOAT_EQ(boar.CurrentHP(), boar.MaxHP());
    EXPECT_GT(boar.Hitted(*TheStage, &hero, 10, false, {}, {}, {}), 0);

    // Filled again, it shows whole and opaque.
    shield.IncreaseShieldAmount(1);
    EXPECT_TRUE(shield.IsShown());
    EXPECT_FALSE(bubble->ShowsHitSprite());
    EXPECT_FLOAT_EQ(bubble->Picture()->Alpha(), 1);

    // Filled again while it still bursts, it stays drawn for as long as it holds.
    boar.Hitted(*TheStage, &hero, 10, false, {}, {}, {});
    Step();
    ASSERT_TRUE(shield.IsShown()) << "bursting";
    shield.IncreaseShieldAmount(2);
    RunFor(0.5f);
    EXPECT_TRUE(shield.IsActive());
    EXPECT_TRUE(shield.IsShown());
    EXPECT_FALSE(bubble->ShowsHitSprite());
    EXPECT_GT(bubble->Picture()->Alpha(), MonsterShield::FadeMinValue - 0.05f);
}

TEST_F(MonsterStageTest, DeathDropsTheExperienceGoldAndItemsOfTheSpawnOnce) {
    SpawnHero({0, 30});
    Monster& boar = Spawn(Primitive_Boar, {},
                          MonsterInstanceInitialData::CreateForStageMonster(
                              {}, 1, 1, 70, 5, {DropItemType::SkillBox, DropItemType::Bomb}));
    boar.ForceKillSelf(*TheStage);
    boar.Dead(*TheStage, {});
    EXPECT_EQ(Drops().DroppedExp(), 70);
    EXPECT_EQ(Drops().DroppedGold(), 5);
    EXPECT_EQ(Drops().DroppedItems(DropItemType::SkillBox), 1);
    EXPECT_EQ(TheStage->EliminatedMonsters(), 1);
    EXPECT_EQ(TakeStageErrors(), Lines{"Bomb은 몬스터에서 스폰할 수 없음"});
}

// The fourth chapter hands out 4 equipment tickets over its bosses. Each boss gives some as it falls, by the
// tickets left and the bosses still to come after it.
class ChapterBossDropsTest : public MonsterStageTest {
protected:
    static constexpr std::int64_t Tickets = 4;

    void SetUp() override {
        ASSERT_EQ(TheStage->Data().Chapters().FindChapterByStageNumber(4)->TotalRandomEquipmentTicket, Tickets);
        SpawnHero({0, 30});
    }

    // Kills a schedule's bosses one by one; checks each boss's share with `expectShare(given, left, bossesAfter)`.
    template <class Check>
    void KillBosses(int bosses, Check expectShare) {
        const std::vector<StageEventStaticData> rows(static_cast<std::size_t>(bosses),
                                                     {.StageNumber = 4,
                                                      .EventType = Shared::StageEventType::BossSpawn,
                                                      .BeginAt = 1000,
                                                      .EndAt = 1001,
                                                      .MonsterType = Primitive_Boar,
                                                      .Amount = 1});
        TheStage->SetSchedule(std::make_unique<StageEventController>(rows, TheStage->StaticData()));
        for (int i = 0; i < bosses; ++i) {
            const std::int64_t left = Drops().RemainingRandomEquipmentElements();
            const std::int64_t bossesAfter = bosses - TheStage->EliminatedBosses() - 1;
            const int droppedBefore = Drops().DroppedItems(DropItemType::RandomEquipmentElement);
            CreateMonster(*TheStage, {.Type = Primitive_Boar, .Data = {.SpawnPoint = {0, 0}}, .IsBoss = true})
                .ForceKillSelf(*TheStage);
            const int given = Drops().DroppedItems(DropItemType::RandomEquipmentElement) - droppedBefore;
            EXPECT_EQ(Drops().RemainingRandomEquipmentElements(), left - given);
            expectShare(given, left, bossesAfter);
        }
    }
};

// Fewer tickets than bosses: one whenever the tickets left outnumber the bosses after it, else one by a coin, so
// the last boss has handed out every ticket.
TEST_F(ChapterBossDropsTest, WithFewerTicketsThanBossesEveryTicketIsOutByTheLastBoss) {
    KillBosses(6, [](int given, std::int64_t left, std::int64_t bossesAfter) {
        if (left > bossesAfter)
            EXPECT_EQ(given, 1) << left << " left, " << bossesAfter << " bosses after";
        else
            EXPECT_LE(given, 1) << left << " left, " << bossesAfter << " bosses after";
    });
    EXPECT_EQ(Drops().RemainingRandomEquipmentElements(), 0);
}

// Enough tickets: between one and the tickets left less the bosses after it, plus one.
TEST_F(ChapterBossDropsTest, WithEnoughTicketsEachBossGivesAtLeastOne) {
    KillBosses(2, [](int given, std::int64_t left, std::int64_t bossesAfter) {
        EXPECT_GE(given, 1);
        EXPECT_LE(given, std::min(left, left - bossesAfter + 1));
    });
}

bool CatchesShots(const Monster& monster) {
    for (Engine::Collider* collider :
         Engine::Physics::Current().OverlapCircle(monster.Pos(), 0.5f, Engine::ProjectileTargets))
        if (collider->GetNode().Parent() == &monster.GetNode())
            return true;
    return false;
}

// A body that has fallen or left lets shots fly on and stops crowding; a death, and leaving the stage unless told
// otherwise, throws its bones.
TEST_F(MonsterStageTest, AFallenOrDepartedBodyStopsCatchingShotsAndOnlyLeavingQuietlyThrowsNoBones) {
    SpawnHero({0, 30});
    Monster& fallen = Spawn(Primitive_Boar, {0, 0});
    Monster& quiet = Spawn(Primitive_Boar, {6, 0});
    Monster& departed = Spawn(Primitive_Boar, {-6, 0});
    RunFor(0.5f);
    const DeadEffectManager& debris = TheStage->Extension<DeadEffectManager>();
    for (const Monster* monster : {&fallen, &quiet, &departed})
        EXPECT_TRUE(CatchesShots(*monster));
    fallen.ForceKillSelf(*TheStage);
    EXPECT_FALSE(CatchesShots(fallen));
    EXPECT_EQ(debris.RunningBurstCount(), 1);
    quiet.DisappearFromStage(*TheStage, false);
    EXPECT_FALSE(CatchesShots(quiet));
    EXPECT_EQ(debris.RunningBurstCount(), 1);
    departed.DisappearFromStage(*TheStage);
    EXPECT_FALSE(CatchesShots(departed));
    EXPECT_EQ(debris.RunningBurstCount(), 2);
}

// At each hit a small body bounces up to a fifth larger and back in 0.43 s, a big one (radius above 1) a twentieth in
// 0.19 s, and a hit during a bounce starts it over; a hit on a shield or on the fallen leaves the body as it is. A body
// at rest again keeps no tween.
TEST_F(MonsterStageTest, AHitBouncesTheBodyByItsSizeUnlessAShieldTakesItOrTheBodyHasFallen) {
    SpawnHero({0, 30});
    const struct {
        CharacterType Type;
        float Peak, Trough, Length;
    } cases[] = {{Primitive_Boar, 1.2f, 0.9f, 0.43f}, {Defence_Spaceship, 1.05f, 0.95f, 0.19f}};
    for (const auto& c : cases) {
        Monster& monster = Spawn(c.Type, {0, 0});
        RunFor(0.5f);
        const auto bounce = [&](float hitAgainAfter = 0) {
            monster.Hitted(*TheStage, nullptr, 1, false, {}, monster.Pos(), {});
            if (hitAgainAfter > 0) {
                RunFor(hitAgainAfter);
                monster.Hitted(*TheStage, nullptr, 1, false, {}, monster.Pos(), {});
            }
            float peak = 1, trough = 1, settledAt = 0;
            for (float t = 0; t < 0.6f; t += 0.02f) {
                Step();
                const float scale = monster.Body().LocalScale().X;
                peak = std::max(peak, scale);
                trough = std::min(trough, scale);
                if (scale != 1)
                    settledAt = t + 0.02f;
            }
            return std::array{peak, trough, settledAt};
        };
        const auto [peak, trough, settledAt] = bounce();
        EXPECT_NEAR(peak, c.Peak, 0.01f) << EnumName(c.Type);
        EXPECT_NEAR(trough, c.Trough, 0.01f) << EnumName(c.Type);
        EXPECT_NEAR(settledAt, c.Length, 0.025f) << EnumName(c.Type);
        EXPECT_EQ(Engine::World::Current().GetTweener().ScaleStepsCount(), 0u) << EnumName(c.Type);
        EXPECT_NEAR(bounce(c.Length / 2)[2], c.Length, 0.025f) << EnumName(c.Type);

        monster.CreateShield().IncreaseShieldAmount(1);
        EXPECT_EQ(bounce()[0], 1) << EnumName(c.Type);
        monster.ForceKillSelf(*TheStage);
        EXPECT_EQ(bounce()[0], 1) << EnumName(c.Type);
    }
}

// The bounce as it was first written, a sequence of four scale tweens built at each hit, kept here to hold the
// cheaper form to the same scale at every frame.
class TweenedBounce {
public:
    explicit TweenedBounce(bool big) : _big(big) {}

    // What a hit does to the body: back to rest, and unless the hit felled it, the bounce starts over.
    void Hit(bool fell) {
        _body.SetLocalScale(1);
        if (fell)
            return;
        struct Step {
            float Scale, Duration;
        };
        static constexpr Step Small[] = {{1.2f, 0.13f}, {0.9f, 0.1f}, {1.15f, 0.1f}, {1, 0.1f}};
        static constexpr Step Big[] = {{1.05f, 0.07f}, {0.95f, 0.05f}, {1.01f, 0.04f}, {1, 0.03f}};
        _sequence.Kill();
        _sequence = Engine::Tweens::Sequence(_body);
        for (const Step& step : _big ? Big : Small)
            _sequence.Append(Engine::Tweens::Scale(_body, step.Scale, step.Duration));
    }
    Vec2 Scale() const { return _body.LocalScale(); }
    bool IsBouncing() const { return _sequence.IsActive(); }

private:
    bool _big;
    Node& _body = Node::Create("tweened body");
    Engine::Tween _sequence;
};

// One hit, a second in mid-bounce, one on the frame a bounce ends, a felling hit mid-bounce (the bounce plays out on
// the fallen body), and a body given back to its pool and spawned again mid-bounce.
TEST_F(MonsterStageTest, AHitsBounceGivesTheBodyTheScaleOfTheTweenedBounceAtEveryFrame) {
    SpawnHero({0, 30});
    for (const CharacterType type : {Primitive_Boar, Defence_Spaceship}) {
        Monster* monster = &Spawn(type, {0, 0});
        RunFor(0.5f);
        TweenedBounce tweened(monster->IsBigSizeMonster());
        int frame = 0;
        const auto hit = [&](float damage = 1) {
            monster->Hitted(*TheStage, nullptr, damage, false, {}, monster->Pos(), {});
            tweened.Hit(monster->IsDead());
        };
        const auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i, ++frame) {
                Step();
                const Vec2 body = monster->Body().LocalScale(), expected = tweened.Scale();
                ASSERT_TRUE(body.X == expected.X && body.Y == expected.Y)
                    << EnumName(type) << " frame " << frame << ": " << body.X << " against " << expected.X;
            }
        };
        hit();
        run(5);
        hit();
        while (tweened.IsBouncing())
            run(1);
        hit();
        run(30);

        hit();
        run(3);
        hit(1e9f);
        ASSERT_TRUE(monster->IsDead());
        run(30);

        Monster& again = Spawn(type, {2, 0});
        RunFor(0.5f);
        monster = &again;
        hit();
        run(2);
        again.ForceKillSelf(*TheStage);
        again.WillBeRemovedFromStageAt = Engine::GameTime::Now();
        run(2);
        Monster& reused = Spawn(type, {-2, 0});
        EXPECT_EQ(&reused, &again) << EnumName(type);
        run(30);
    }
}

std::vector<Node*> ShownIndicators(Stage& stage, const char* kind) {
    std::vector<Node*> shown;
    for (const auto& root : stage.RelatedScene().Roots())
        if (root->Name() == kind && root->IsActive())
            shown.push_back(root.get());
    return shown;
}

// An elite's aimed shot is announced by a lane 70 long and 2 wide along its flight and an arrow 15 long, until the
// shot leaves; an ordinary shooter gives no warning.
TEST_F(MonsterStageTest, AnElitesShotIsAnnouncedAlongItsFlightUntilItLeaves) {
    PlayerCharacter& hero = SpawnHero({0, 40});
    for (const bool elite : {false, true}) {
        Monster& shooter = CreateMonster(
            *TheStage, {.Type = Primitive_StoneThrower, .Data = {.SpawnPoint = {0, 0}}, .IsElite = elite});
        RunFor(0.5f);
        shooter.ResetAttackDelay();
        ASSERT_TRUE(shooter.TryRangeAttack(*TheStage, hero));
        Step();
        const std::vector<Node*> lanes = ShownIndicators(*TheStage, "SquareAttackRange");
        EXPECT_EQ(ShownIndicators(*TheStage, "DirectionalSquareRange").size(), elite ? 1u : 0u);
        ASSERT_EQ(lanes.size(), elite ? 1u : 0u);
        if (elite) {
            const Vec2 direction = (hero.CenterPos() - shooter.CenterPos()).Normalized();
            EXPECT_NEAR(Distance(lanes[0]->Position(), shooter.Pos() + direction * 35), 0, 1e-3f);
            EXPECT_NEAR(lanes[0]->LocalRotation(), direction.Angle(), 1e-3f);
        }
        RunFor(1.2f);
        EXPECT_TRUE(ShownIndicators(*TheStage, "SquareAttackRange").empty());
        shooter.ForceKillSelf(*TheStage);
        RunFor(1);
    }
}

// A boss that shares its life with its guards dies once, however many of them are hit after it fell; every one of
// those hits still takes the guard down with it.
TEST_F(MonsterStageTest, AGuardHitAfterTheBossItSharesLifeWithFellKillsOnlyTheGuard) {
    SpawnHero({0, 30});
    Monster& boss = Spawn(Primitive_Boar, {});
    Monster& first = Spawn(Primitive_Boar, {3, 0});
    Monster& second = Spawn(Primitive_Boar, {-3, 0});
    first.ChainTarget(&boss);
    second.ChainTarget(&boss);
    RunFor(0.5f);
    first.Hitted(*TheStage, nullptr, boss.MaxHP() * 2, false, {1, 0}, first.Pos(), {});
    second.Hitted(*TheStage, nullptr, 10, false, {1, 0}, second.Pos(), {});
    EXPECT_TRUE(boss.IsDead());
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{});
}

class RaidDropsTest : public MonsterStageTest {
protected:
    RaidDropsTest() : MonsterStageTest(1001, StageType::Raid, -1) {}

    // Kills as many monsters as the raid's waves bring.
    void KillTheWholeRaid() {
        const auto* rows = TheStage->Data().Stages().FindStageEvents(TheStage->StageNumber());
        ASSERT_NE(rows, nullptr);
        const int monsters = StageDropItemSupplier::Create(1, *rows).RemainingMonsters();
        ASSERT_GT(monsters, 1);
        for (int i = 0; i < monsters; ++i)
            Spawn(Primitive_Caveman, {20, 20}).ForceKillSelf(*TheStage);
    }
};

// The first raid drops 4 main hero elements or 4 equipment elements over its monsters, and offers no boxes; its
// gold is shared out only when gold is the reward chosen.
TEST_F(RaidDropsTest, ARaidSharesOutOnlyTheRewardChosenForItOverItsMonsters) {
    using enum Shared::RaidRewardType;
    const struct {
        Shared::RaidRewardType Reward;
        int HeroElements, EquipmentElements;
        bool Gold;
    } cases[] = {{MainHeroElement, 4, 0, false},
                 {RandomEquipmentElement, 0, 4, false},
                 {RandomEquipmentBox, 0, 0, false},
                 {Gold, 0, 0, true}};
    for (const auto& c : cases) {
        MonsterDrops& drops = Drops();
        const int heroElementsBefore = drops.DroppedItems(DropItemType::MainHeroElement);
        const int equipmentElementsBefore = drops.DroppedItems(DropItemType::RandomEquipmentElement);
        drops.ChooseRaidReward(c.Reward);
        EXPECT_EQ(drops.GoldSupply().HasItemsToDrop(), c.Gold) << EnumName(c.Reward);
        KillTheWholeRaid();
        EXPECT_EQ(drops.DroppedItems(DropItemType::MainHeroElement) - heroElementsBefore, c.HeroElements)
            << EnumName(c.Reward);
        EXPECT_EQ(drops.DroppedItems(DropItemType::RandomEquipmentElement) - equipmentElementsBefore,
                  c.EquipmentElements)
            << EnumName(c.Reward);
        EXPECT_EQ(drops.DroppedItems(DropItemType::RandomEquipmentBox), 0) << EnumName(c.Reward);
    }
}

}  // namespace
}  // namespace Vexel
