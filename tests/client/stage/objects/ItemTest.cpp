/*
 * Runs the things that lie on the stage floor through their whole life: dropped, taken or broken,
 * paid out, given back to a pool and used again. A pickup near the hero leaves the floor list
 * first and pays only when its flight ends, so many tests look once during the flight and once
 * after it. Boxes and fences share the stage's list of breakable items, and box gold is drawn from
 * the same supply as monster gold. Rewards that open a window are read from the Recorder. Most
 * tests use the fixture's one stage, while the box spawning test builds a new stage for each case.
 */
#include <functional>

#include "client/foundation/CameraController.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/objects/items/Collectables.h"
#include "client/stage/objects/items/FenceBorders.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/objects/items/RewardBoxes.h"
#include "client/stage/objects/items/RunPickups.h"
#include "client/stage/support/StageTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class ItemTest : public StageTest {
protected:
    // Reserved points count too, so a test need not know whether a payment has already been moved
    // into the current experience.
    std::int64_t ExpGained() const { return Level->CurrentExp() + Level->ReservedExp(); }
    int PickupsOnTheFloor() const { return static_cast<int>(TheStage->AcquirableItems().size()); }
};

TEST_F(ItemTest, ExperienceDroppedOnOneSpotMergesIntoTheTierOfItsSum) {
    // Each pair sits on the two sides of a border: the tiers change at exactly 200, 800 and 2400.
    const struct {
        std::int64_t Amount;
        DropItemType Tier;
    } tiers[] = {{199, DropItemType::ExpS}, {200, DropItemType::ExpM},  {799, DropItemType::ExpM},
                 {800, DropItemType::ExpL}, {2399, DropItemType::ExpL}, {2400, DropItemType::ExpXL}};
    for (const auto& c : tiers)
        EXPECT_EQ(ExpObject::GetItemTypeByAmount(c.Amount), c.Tier) << c.Amount;

    CreateExpObject(*TheStage, 150, {5, 5});
    CreateExpObject(*TheStage, 10, {9, 9});
    // This drop lands about 0.22 units from the one of 150 and joins it: 150 + 100 = 250, which is
    // past 200 and so changes the tier. The drop at {9, 9} is too far away and stays on its own,
    // leaving two pickups.
    ExpObject& merged = CreateExpObject(*TheStage, 100, {5.2f, 5.1f});
    EXPECT_EQ(merged.ExpAmount(), 250);
    EXPECT_EQ(merged.ItemType(), DropItemType::ExpM);
    Step();
    EXPECT_EQ(PickupsOnTheFloor(), 2);

    // The hero's bonus adds its points to each drop, merged total and all:
    // 100 gives 110, 110 + 100 gives 220, 220 + 100 gives 330.
    PlayerCharacter& hero = SpawnHero({-20, -20});
    // The 10 acts as points and not as a percentage of the running total, which would make the
    // second result 210 x 1.1 = 231 instead of 220.
    hero.HeroStats().AdditionalExpRate.SetBaseValue(10);
    for (int i = 0; i < 2; ++i)
        CreateExpObject(*TheStage, 100, {-5, 5});
    EXPECT_EQ(CreateExpObject(*TheStage, 100, {-5, 5}).ExpAmount(), 330);
}

TEST_F(ItemTest, ExperiencePaysWhenItsFlightEnds) {
    SpawnHero({0, 0});
    CreateExpObject(*TheStage, 3, {1, 0});
    // Whether or not the two drops merge, the sum to be paid is 6.
    CreateExpObject(*TheStage, 3, {1, 0});
    Step(2);
    EXPECT_EQ(PickupsOnTheFloor(), 0);  // taken off the floor and flying
    EXPECT_EQ(ExpGained(), 0);
    RunFor(0.4f);
    EXPECT_EQ(ExpGained(), 6);
}

TEST_F(ItemTest, AMagnetSweepsTheFloorOfExperienceOnly) {
    SpawnHero({0, 0});
    // The drops lie 10 units and more from the hero, out of reach without the magnet.
    for (Vec2 far : {Vec2{10, 10}, Vec2{-12, 4}, Vec2{6, -15}})
        CreateExpObject(*TheStage, 1, far);
    CreateGemObject(*TheStage, 5, {15, 15});
    CreateExpMagnetObject(*TheStage, {1, 0});
    RunFor(1);
    EXPECT_EQ(ExpGained(), 3);
    // The gem is the one pickup left, so the sweep picks by kind and not by distance alone.
    ASSERT_EQ(PickupsOnTheFloor(), 1);
    EXPECT_EQ(TheStage->AcquirableItems()[0]->ItemType(), DropItemType::Gem);
    EXPECT_FLOAT_EQ(TheStage->PC()->CustomParameters().GetParameterValue(CustomParameterType::AcquiredExpMagnets), 1);
}

TEST_F(ItemTest, GoldShowsItsCoinByAmountAndPaysTheHero) {
    // The picture changes at 10 and at 50; an amount of 0 has no picture and throws.
    const struct {
        std::int64_t Amount;
        std::string State;
    } coins[] = {{1, "BronzeCoin"}, {9, "BronzeCoin"}, {10, "SliverCoin"}, {49, "SliverCoin"}, {50, "GoldCoin"}};
    for (const auto& c : coins)
        EXPECT_EQ(GoldObject::GetGoldAnimationStateName(c.Amount), c.State) << c.Amount;
    EXPECT_THROW(GoldObject::GetGoldAnimationStateName(0), NotImplementedException);

    PlayerCharacter& hero = SpawnHero({0, 0});
    CreateGoldObject(*TheStage, 12, {0.5f, 0});
    RunFor(0.6f);
    EXPECT_EQ(hero.Gold(), 12);
}

TEST_F(ItemTest, AReusedPickupStartsWholeAfterASlimeFlight) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    HpResorativeObject& heart = CreateHpResorativeObject(*TheStage, {8, 0});
    Step();
    // Taking the heart off the floor list comes first, as in a normal pickup, and the count of 1
    // proves that it was there to take. The slime flight is then started by hand.
    ASSERT_EQ(TheStage->TakeAcquirableItemObjectsInDistance({8, 0}, 1, false, &hero).size(), 1u);
    heart.OnAcquiredWithSlime(hero, *TheStage);
    RunFor(0.2f);
    EXPECT_EQ(heart.Body().Layer, Engine::SortingLayer::HighParticle);
    hero.GetNode().SetPosition({3, 3});  // the slime's flight follows its collector
    RunFor(1);
    EXPECT_TRUE(heart.IsInPool());
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::AcquiredHpResorative), 1);

    // The flight changed the layer, and a reused object keeps its fields, so scale, body offset,
    // layer and the reserved flag all have to be back at their starting values here.
    HpResorativeObject& again = CreateHpResorativeObject(*TheStage, {-8, 0});
    EXPECT_EQ(&again, &heart);
    EXPECT_EQ(again.GetNode().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(again.BodyObject().LocalPosition(), AcquirableItemObject::BODY_INITIAL_LOCAL_POSITION);
    EXPECT_EQ(again.Body().Layer, Engine::SortingLayer::Item);
    EXPECT_FALSE(again.IsReserved());
    RunFor(1.5f);
    EXPECT_TRUE(again.IsFloating());  // every pickup but experience floats after landing
}

TEST_F(ItemTest, CollectablesCountForTheirCollector) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // The last argument selects the kind of element: false must raise the sub count and leave the
    // main count at 0.
    CreateHeroElementObject(*TheStage, {0.5f, 0}, false);
    CreateStarCoreObject(*TheStage, {0, 0.5f});
    CreateRandomEquipmentBoxObject(*TheStage, {-0.5f, 0});
    CreateEventRouletteTicketObject(*TheStage, {0, -0.5f});
    RunFor(0.6f);
    EXPECT_EQ(hero.AcquiredSubHeroElement, 1);
    EXPECT_EQ(hero.AcquiredMainHeroElement, 0);
    EXPECT_EQ(hero.AcquiredStarCores, 1);
    EXPECT_EQ(hero.AcquiredRandomEquipmentBox, 1);
    EXPECT_EQ(hero.AcquiredEventRouletteTickets, 1);
    // Gold is paid as an amount and has no entry among the counted collectables, so the lookup
    // throws.
    EXPECT_THROW(FindCollectableKind(DropItemType::Gold), NotImplementedException);
}

TEST_F(ItemTest, ABombHitsEveryEnemyInViewWhereItsCollectorStands) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // The view's half height is set to 9, which at 20:18 makes its half width 10. One monster
    // stands inside that edge at 9.5 and the other outside at 10.8.
    CameraController::Current().SetOrthographicSize(9);
    TestMonster& near = SpawnMonster({9.5f, 0}, {.MaxHP = 1000, .KnockBackResistance = 1});
    TestMonster& far = SpawnMonster({10.8f, 0}, {.MaxHP = 1000, .KnockBackResistance = 1});
    BombObject& bomb = CreateBombObject(*TheStage, {0.5f, 0});
    RunFor(0.4f);
    EXPECT_LT(near.CurrentHP(), 1000);
    EXPECT_FLOAT_EQ(far.CurrentHP(), 1000);  // outside 9 x 20 / 18 = 10
    EXPECT_TRUE(bomb.Cover().IsActive());
    RunFor(0.4f);
    EXPECT_TRUE(bomb.IsInPool());
    // The cover must hang under the body again when the bomb is pooled, or the next use would
    // start with its parts separated.
    EXPECT_EQ(bomb.Cover().Parent(), &bomb.BodyObject());
    (void)hero;
}

TEST_F(ItemTest, ASkillBoxQueuesItsRewardOnArrival) {
    SpawnHero({0, 0});
    TutorialSkillBoxObject& box = CreateTutorialSkillBoxObject(*TheStage, {0.5f, 0}, DropItemType::Tutorial5SkillBox);
    EXPECT_EQ(box.SelectSkillCount(), 5);
    RunFor(0.6f);
    EXPECT_EQ(Recorder.SkillBoxes, std::vector<int>{5});

    // The fixed seed makes the 10000 rolls repeatable. The shares are 30, 50 and 20 percent for 1,
    // 3 and 5 skills, and as they add up to all the rolls, no other count is expected.
    Random random(11);
    int counts[6] = {};
    for (int i = 0; i < 10000; ++i)
        ++counts[SkillBoxObject::RollSelectSkillCount(random)];
    // The spread of such a count is at most about 50, so 200 leaves wide room for chance but still
    // catches a changed weight.
    EXPECT_NEAR(counts[1], 3000, 200);
    EXPECT_NEAR(counts[3], 5000, 200);
    EXPECT_NEAR(counts[5], 2000, 200);
}

TEST_F(ItemTest, AGoldBoxOpensTheRouletteEvenWhenItsEventEndsInFlight) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    GoldBoxObject& flying = CreateGoldBoxObject(*TheStage, {0.5f, 0}, 300);
    GoldBoxObject& waiting = CreateGoldBoxObject(*TheStage, {15, 15}, 100);
    // Each gold box on the floor has an arrow pointing to it.
    EXPECT_EQ(Recorder.NavigationArrows.size(), 2u);
    Step(2);
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u);  // the taken box lost its arrow at once
    // Both boxes are told to go, but the first has already been taken. It must still pay its 300,
    // while the waiting one goes to the pool without paying and without counting as acquired.
    flying.Disappear(*TheStage);
    waiting.Disappear(*TheStage);
    RunFor(0.6f);
    EXPECT_EQ(Recorder.GoldRoulettes, std::vector<std::int64_t>{300});
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
    EXPECT_TRUE(waiting.IsInPool());
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::AcquiredGoldBoxes), 1);
}

TEST_F(ItemTest, ASupportBoxOffersThreeBonusesAfterTheSkillBoxesQueuedBeforeIt) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    CreateDefenceSupportBoxObject(*TheStage, {0.5f, 0});
    TheStage->EnqueueSkillBoxReward(hero, 3);
    // An open skill box window holds back the reward queue, so the support box arrives during this
    // time without showing its offer.
    Recorder.SkillBoxOpen = true;
    RunFor(0.6f);
    EXPECT_TRUE(Recorder.OneOffEffectOffers.empty());
    Recorder.SkillBoxOpen = false;
    Step();
    EXPECT_EQ(Recorder.SkillBoxes, std::vector<int>{3});
    // The window is marked closed once more before the next step, so the queue can go on to the
    // support box's offer.
    Recorder.SkillBoxOpen = false;
    Step();
    ASSERT_EQ(Recorder.OneOffEffectOffers.size(), 1u);
    EXPECT_EQ(Recorder.OneOffEffectOffers[0].size(), 3u);
}

TEST_F(ItemTest, AnItemBoxDropsByWeightAndTurnsGoldIntoAHeartWhenNoneIsLeft) {
    // A roll counts through the weights in order: up to 2999 is the magnet, 3000 to 7999 gold, and
    // the heart starts at 8000. In the last case a roll of 5000 lands on gold, but none is left,
    // so the heart takes its place.
    const struct {
        int Roll;
        bool HasGold;
        DropItemType Drop;
    } cases[] = {{2999, true, DropItemType::ExpMagnet}, {3000, true, DropItemType::Gold},
                 {7999, true, DropItemType::Gold},      {8000, true, DropItemType::HpResorative},
                 {9999, true, DropItemType::Bomb},      {5000, false, DropItemType::HpResorative}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemBoxObject::SelectItemToDrop(ItemBoxDropItemCandidates(), c.Roll, c.HasGold), c.Drop) << c.Roll;
    // The weights add up to 10, so the valid rolls are 0 to 9 and a roll of 10 finds no item.
    EXPECT_THROW(ItemBoxObject::SelectItemToDrop({{DropItemType::Gold, 10}}, 10, true), NotImplementedException);
}

// Boxes pay from the gold the stage's monsters share, so a run pays out no more than its chapter's total.
TEST_F(ItemTest, BoxGoldComesOutOfTheStagesBudgetUntilItIsSpent) {
    MonsterDrops& drops = TheStage->Extension<MonsterDrops>();
    ItemDropSupply& boxes = TheStage->Extension<ItemDropSupply>();
    const std::int64_t total = drops.GoldSupply().RemainingItems();
    // The test takes 30 and then asks for more than the rest, so the supply has to start above 30
    // for both steps to mean anything.
    ASSERT_GT(total, 30);
    EXPECT_TRUE(boxes.HasItemBoxDropGolds());
    EXPECT_EQ(boxes.TakeItemBoxDropGolds(30), 30);
    EXPECT_EQ(drops.GoldSupply().RemainingItems(), total - 30);
    // Asking for the whole total after 30 are gone returns only what is left, so a request is cut
    // down and the supply never goes below zero.
    EXPECT_EQ(boxes.TakeItemBoxDropGolds(total), total - 30);
    EXPECT_FALSE(boxes.HasItemBoxDropGolds());
    // Monsters draw on the same supply, so the boxes have emptied it for them too.
    EXPECT_EQ(drops.TakeRewardMonsterDropGolds(5), 0);

    PlayerCharacter& hero = SpawnHero({-10, 0});
    // Twelve boxes keep luck out of it: if half the rolls land on gold, as in the table above, a
    // missing swap to hearts would go unnoticed only about once in 4096 runs.
    for (int i = 0; i < 12; ++i)
        CreateItemBoxObject(*TheStage, {10, 2.0f * i}).OnBroken(hero, 10, *TheStage);
    Step();
    for (const IStageAcquirableItem* item : TheStage->AcquirableItems())
        EXPECT_NE(item->ItemType(), DropItemType::Gold);
}

// Item boxes are where a chapter's own gold comes from between its goblins: one a period, a little outside the view
// around the hero, none in a dungeon, and fewer when a difficulty effect lowers the drop percentage.
TEST(ItemBoxSpawning, BringsABoxJustOutOfViewEachPeriodOutsideTheDungeon) {
    const struct {
        int StageNumber;
        StageType Type;
        int Chapter;
        float DropPercentage;
        // A percentage of -1 cancels the spawning altogether, so that case expects no boxes
        // although it is a chapter.
        std::size_t BoxesAfterTwoPeriods;
    } cases[] = {
        {4, StageType::Chapter, 1, 0, 2}, {4, StageType::Chapter, 1, -1, 0}, {3001, StageType::Dungeon, -1, 0, 0}};
    for (const auto& c : cases) {
        StageFixture stage(c.StageNumber, c.Type, c.Chapter);
        const float period = stage.TheStage->StaticData().ItemBoxSpawnPeriodSec;
        // The time sums below need a period above 1 s: the first wait is the period less 0.5 s,
        // and the last must stop before a third box is due.
        ASSERT_GT(period, 1) << c.StageNumber;
        // Set before the first step, so the first update already sees the changed percentage.
        stage.TheStage->Extension<StageDifficulty>().AdditionalItemBoxDropPercentage = c.DropPercentage;
        stage.Step();
        // Periods are counted from the stage's first update and not from its creation.
        const float firstUpdateAt = GameTime::Now();
        const Vec2 at = stage.SpawnHero({1, -2}).Pos();
        // Stops half a second before the first box is due.
        stage.RunFor(firstUpdateAt + period - 0.5f - GameTime::Now());
        EXPECT_TRUE(stage.TheStage->BreakableItemObjects().empty()) << c.StageNumber;
        // Brings the clock to two periods and 0.5 s after the first update: the second box has
        // come and the third has not.
        stage.RunFor(period + 1);
        const auto& boxes = stage.TheStage->BreakableItemObjects();
        ASSERT_EQ(boxes.size(), c.BoxesAfterTwoPeriods) << c.StageNumber << " " << c.DropPercentage;
        for (const IStageBreakableItem* box : boxes) {
            // Fences are in the same list of breakable items, so the type is checked too.
            EXPECT_NE(dynamic_cast<const ItemBoxObject*>(box), nullptr);
            const float distance = Distance(box->Position(), at);
            // Distances are measured from where the hero stood on spawning; it is given no
            // movement here.
            EXPECT_GE(distance, CameraController::InitialOrthographicSize + 1);
            EXPECT_LE(distance, CameraController::InitialOrthographicSize + 3);
        }
        EXPECT_EQ(stage.TakeStageErrors(), std::vector<std::string>{});
    }
}

TEST_F(ItemTest, ABoxHitTwiceBreaksOnceAndStandsWholeWhenReused) {
    PlayerCharacter& hero = SpawnHero({-10, 0});
    ItemBoxObject& box = CreateItemBoxObject(*TheStage, {10, 0});
    Step();
    // OnBroken is called twice in the same frame, as by two overlapping attacks. One drop and a
    // count of 1 show that the second call is ignored.
    box.OnBroken(hero, 10, *TheStage);
    box.OnBroken(hero, 10, *TheStage);
    Step();
    EXPECT_EQ(PickupsOnTheFloor(), 1);
    EXPECT_STREQ(box.AnimationState(), "Broken");
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BrokenItemBoxes), 1);
    RunFor(0.6f);
    EXPECT_TRUE(box.IsInPool());
    EXPECT_TRUE(TheStage->BreakableItemObjects().empty());

    ItemBoxObject& again = CreateItemBoxObject(*TheStage, {-10, 5});
    EXPECT_EQ(&again, &box);
    EXPECT_STREQ(again.AnimationState(), "Idle");
    EXPECT_TRUE(again.ItemCollider().IsEnabled());
    RunFor(2);
    EXPECT_TRUE(again.GetNode().IsActive());  // no leftover check takes it away
    again.OnBroken(hero, 10, *TheStage);
    // Two pickups: the drop of the first use, still lying at the other side, and that of the
    // second. The broken state was therefore cleared for the new use.
    EXPECT_EQ(PickupsOnTheFloor(), 2);
}

TEST_F(ItemTest, AHerosAreaBreaksBoxesWithinOneUnitOfACircleOrRectangleAndStrictlyInsideASector) {
    PlayerCharacter& hero = SpawnHero({-20, 0});
    TestMonster& monster = SpawnMonster({-20, 10});
    const auto circle = [&](Character& by) {
        CombatSystem::HitOnTargetArea(*TheStage, CircularTargetArea({0, 0}, 2), by, {.Damage = 1});
    };
    const auto rectangle = [&](Character& by) {
        CombatSystem::HitOnTargetArea(*TheStage, SquareTargetArea({0, 0}, {4, 2}, 0), by, {.Damage = 1});
    };
    const auto sector = [&](Character& by) {
        CombatSystem::HitOnTargetArea(*TheStage, CircularSectorTargetArea({0, 0}, {1, 0}, 2, 90), by, {.Damage = 1});
    };
    // For the circle, 2 + 1 = 3 is the limit, and for the rectangle half its width plus 1, again
    // 3, so 2.9 breaks and 3.1 does not. The sector has no such margin and its limit is its own
    // radius of 2.
    const struct {
        const char* Shape;
        std::function<void(Character&)> Hit;
        Vec2 Box;
        bool Broken;
    } cases[] = {
        {"circle", circle, {2.9f, 0}, true},       {"circle", circle, {3.1f, 0}, false},
        {"rectangle", rectangle, {2.9f, 0}, true}, {"rectangle", rectangle, {3.1f, 0}, false},
        {"sector", sector, {1.9f, 0}, true},       {"sector", sector, {2.1f, 0}, false},
    };
    for (const auto& c : cases) {
        ItemBoxObject& box = CreateItemBoxObject(*TheStage, c.Box);
        Step();
        // The monster strikes first, on a box that is still whole, so the hero's hit can be tried
        // on the same box afterwards.
        c.Hit(monster);
        EXPECT_STREQ(box.AnimationState(), "Idle") << c.Shape << ": a monster's attack never breaks a box";
        c.Hit(hero);
        EXPECT_STREQ(box.AnimationState(), c.Broken ? "Broken" : "Idle") << c.Shape << " " << c.Box.X;
        RunFor(0.6f);
        // A box that was missed is broken by hand so that it leaves the stage. Left standing, it
        // could be hit in the next case.
        if (!c.Broken)
            box.OnBroken(hero, 1, *TheStage);
        RunFor(0.6f);
        ASSERT_TRUE(TheStage->BreakableItemObjects().empty()) << c.Shape;
    }
}

TEST_F(ItemTest, AFencePushesAHeroAgainstItEveryThreeTenthsOfASecond) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    FenceObject& fence = CreateFenceObject(*TheStage, {0.5f, 0});
    // Without this the first push would move the hero off the fence, and contact would end before
    // the second hit.
    hero.SetImmuneToKnockBack();
    const float full = hero.CurrentHP();
    RunFor(0.05f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), full - 1);
    // The first hit falls within the first 0.05 s, so the second is due between 0.3 and 0.35 s.
    // The checks at 0.25 s and 0.37 s lie on either side of that.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), full - 1);
    RunFor(0.12f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), full - 2);
    EXPECT_TRUE(fence.IsFence());
}

// A border rings its area with posts that touch, a square one along its sides and a round one on its circle; the hero
// is held inside the ring, not in the square round it as by a square border, and lifting the border takes every post
// away.
TEST_F(ItemTest, AFenceBorderHoldsTheHeroWithinItsShapeAndComesDownWhole) {
    const Vec2 center{2, 1};
    // The offset is 13 on each axis, below the half side of 15, but about 18.4 from the centre,
    // beyond the radius of 15. The same spot therefore tells the two shapes apart.
    const Vec2 corner = center + Vec2{13, 13};  // inside the square, outside the ring
    const struct {
        const char* Shape;
        void (*Raise)(Stage&, Vec2, Vec2);
        int Posts;
        bool Round;
    } cases[] = {
        {"square", CreateFenceObjectSquareAreaBorder, 100, false},  // four sides of 30 / 1.2
        {"round", CreateFenceObjectCircularAreaBorder, 79, true},   // 2 pi 15 / 1.2 = 78.5
    };
    PlayerCharacter& hero = SpawnHero(center);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shape);
        c.Raise(*TheStage, center, {30, 30});
        // A round border reports the square around it as its rectangle, so code that needs the
        // true shape must also ask IsFenceRound.
        EXPECT_EQ(TheStage->FenceRect(), Rect::FromCenter(center, {30, 30}));
        EXPECT_EQ(TheStage->IsFenceRound(), c.Round);
        int posts = 0;
        TheStage->ForAllFenceObjects([&](IStageBreakableItem& post) {
            ++posts;
            // A post on the ring is 15 from the centre in a straight line; a post on the square
            // has 15 as the larger of its two axis offsets.
            const Vec2 d = post.Position() - center;
            if (c.Round)
                EXPECT_NEAR(d.Magnitude(), 15, 1e-3f);
            else
                EXPECT_NEAR(std::max(std::abs(d.X), std::abs(d.Y)), 15, 1e-3f);
        });
        EXPECT_EQ(posts, c.Posts);

        hero.GetNode().SetPosition(corner);
        Step();
        if (c.Round) {
            // The hero's edge and not its centre is held at the ring, hence the radius taken off
            // the 15.
            EXPECT_LE(Distance(hero.Pos(), center), 15 - hero.ColliderRadius() + 1e-3f);
            EXPECT_NEAR(hero.Pos().X - center.X, hero.Pos().Y - center.Y, 1e-3f);  // straight in from the corner
        } else {
            EXPECT_EQ(hero.Pos(), corner);
        }

        // The next case raises its border on the same stage, so the posts, the rectangle and the
        // round flag all have to be gone.
        RemoveAllFence(*TheStage);
        EXPECT_FALSE(TheStage->FenceRect());
        EXPECT_FALSE(TheStage->IsFenceRound());
        EXPECT_TRUE(TheStage->BreakableItemObjects().empty());
    }
}

TEST_F(ItemTest, LeavingTheStageWhilePickupsFlyEndsTheirFlights) {
    SpawnHero({0, 0});
    CreateGoldObject(*TheStage, 5, {0.5f, 0});
    CreateExpMagnetObject(*TheStage, {0, 0.5f});
    CreateExpObject(*TheStage, 5, {8, 8});
    // Three frames are enough for the near pickups to be taken, but not for their flights to end.
    Step(3);
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    Controller.reset();
    // The clock runs on longer than a flight takes, so a flight still tied to a destroyed pickup
    // would show itself here.
    RunFor(1);
    EXPECT_EQ(PickupsOnTheFloor(), 0);
    EXPECT_EQ(TheStage->Extension<ItemObjectPool>().IdleCount(DropItemType::Gold), 0);  // destroyed with the scene's
}

}  // namespace
}  // namespace Vexel
