/*
 * Checks the markers hung on special monsters: the circle under the body, the name with its arrow,
 * and the navigation arrow that points to them. Elites come from a schedule or a defence spawn
 * event and a goblin straight from CreateMonster, while one test adds markers by hand.
 * ExpectCircle and ExpectName hold the placement and colours common to them, measured from the
 * monster's collider radius. Bodies are pooled, so some tests also remove the monster and check
 * that its markers go with it. Navigation arrows are counted through Recorder.
 */
#include <gtest/gtest.h>

#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/MonsterMarkers.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"

namespace Vexel {
namespace {

using enum CharacterType;
using Shared::StageEventType;

// A row that opens at 0 and closes at 1. Despite the name it also describes ordinary monsters: the
// event type and the event's own arguments decide which they are.
StageEventStaticData EliteRow(int stageNumber, StageEventType type, CharacterType monster, int amount) {
    return {.StageNumber = stageNumber,
            .EventType = type,
            .BeginAt = 0,
            .EndAt = 1,
            .MonsterType = monster,
            .Amount = amount,
            .TickPeriod = 1,
            .MonsterHPWeight = 1,
            .MonsterAttackPowerWeight = 1,
            .TotalExp = 100,
            .CameraSize = 14};
}

// Leaves out the dead, so the size of the result can be compared with a row's Amount.
std::vector<Monster*> LivingMonsters(Stage& stage) {
    std::vector<Monster*> found;
    for (Character* character : stage.CharactersOf(AllianceType::Monsters))
        if (auto* monster = dynamic_cast<Monster*>(character); monster && !monster->IsDead())
            found.push_back(monster);
    return found;
}

// The circle lies flat under the body: its image as wide as the body and half as high.
void ExpectCircle(const Monster& monster, const char* imagePath) {
    const EmphasisCircle* circle = monster.Circle();
    // A failed assertion leaves only this helper and protects the lines below from null; the
    // calling test goes on.
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetNode().Parent(), &monster.GetNode());
    EXPECT_EQ(circle->GetNode().LocalPosition(), Vec2{});
    const Sprite* image = ResourcePool::Instance().LoadResource<Sprite>(imagePath);
    EXPECT_EQ(circle->Renderer().GetSprite(), image);
    const float width = 2 * monster.ColliderRadius();
    EXPECT_FLOAT_EQ(circle->GetNode().LocalScale().X * image->Size().X, width);
    // Both scales are multiplied by the image's width, which gives half the height for a square
    // image. A radius of 0.5 makes the circle 1 wide and 0.5 high.
    EXPECT_FLOAT_EQ(circle->GetNode().LocalScale().Y * image->Size().X, width / 2);
}

// The name and its arrow in the marker's colour, under the feet by half the body's radius.
void ExpectName(const Monster& monster, Color color) {
    const MonsterNameDisplayer* name = monster.NameDisplayer();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetNode().Parent(), &monster.GetNode());
    // Measured from the body's own origin: a radius of 0.8 puts the name at -0.4.
    EXPECT_EQ(name->GetNode().LocalPosition(), (Vec2{0, -0.5f * monster.ColliderRadius()}));
    EXPECT_EQ(name->Text().Text(), monster.StaticData.MonsterName);
    EXPECT_EQ(name->Text().GetColor(), color);
    EXPECT_EQ(name->ArrowText().GetColor(), color);
}

class MonsterMarkersTest : public MonsterStageTest {};

TEST_F(MonsterMarkersTest, AChapterEliteIsMarkedInRedUntilItDiesAndItsPooledBodyServesTheNextSpawnBare) {
    SpawnHero({0, 0});
    auto owned = std::make_unique<StageEventController>(
        std::vector{EliteRow(4, StageEventType::EliteSpawn, Primitive_EliteSabertooth, 1)}, TheStage->StaticData());
    // Taken before the pointer is moved, because the stage owns the schedule from then on and its
    // timer still has to be started.
    StageEventController& schedule = *owned;
    TheStage->SetSchedule(std::move(owned));
    schedule.StartStageTimer(0);
    // Just past the row's end at 1, when its single elite has to be on the stage.
    RunFor(1.1f);
    std::vector<Monster*> elites = LivingMonsters(*TheStage);
    ASSERT_EQ(elites.size(), 1u);
    Monster& elite = *elites.front();
    ExpectCircle(elite, EmphasisCircle::RED_IMAGE_PATH);
    ExpectName(elite, Color::FromBytes(255, 50, 50, 255));
    EXPECT_FALSE(elite.HasNavigationArrow()) << "only the defence mode points at its elites";

    // Fetched before the kill, since Circle() gives null afterwards. The node goes back to a pool
    // instead of being destroyed, so it can still be asked whether it is active.
    Node& circle = elite.Circle()->GetNode();
    elite.ForceKillSelf(*TheStage);
    EXPECT_EQ(elite.Circle(), nullptr);
    EXPECT_EQ(elite.NameDisplayer(), nullptr);
    EXPECT_FALSE(circle.IsActive()) << "back in the pool";
    // Time for the fallen body to return to its pool; until then the next spawn could not be given
    // the same one.
    RunFor(3);

    // The same type as the elite, to draw the same body, but spawned as an ordinary monster: a
    // marker found on it would be left over from its last life.
    Monster& plain = Spawn(Primitive_EliteSabertooth, {3, 3});
    EXPECT_EQ(&plain, &elite) << "the same pooled body";
    EXPECT_EQ(plain.Circle(), nullptr);
    EXPECT_EQ(plain.NameDisplayer(), nullptr);
}

TEST_F(MonsterMarkersTest, MarkersComeOnceInRedOrBlueAndLeaveWithTheMonster) {
    Monster& monster = Spawn(Primitive_Caveman, {4, 0});
    // Markers exist in red and blue only, and another colour throws instead of falling back to one
    // of them.
    EXPECT_THROW(monster.AddEmphasisCircle(Color::Green), NotImplementedException);
    EXPECT_THROW(monster.AddMonsterNameDisplayer(Color::Yellow), NotImplementedException);
    // Clears whatever the two refusals logged, because TearDown expects an empty list.
    TakeStageErrors();

    monster.AddEmphasisCircle(Color::Blue);
    const EmphasisCircle* first = monster.Circle();
    // The first request wins in full: asking for red after blue changes neither the object nor its
    // picture, so the blue image is expected below.
    monster.AddEmphasisCircle(Color::Red);
    EXPECT_EQ(monster.Circle(), first) << "a second request keeps the first";
    ExpectCircle(monster, EmphasisCircle::BLUE_IMAGE_PATH);
    monster.AddMonsterNameDisplayer(Color::Blue);
    ExpectName(monster, Color::FromBytes(0, 150, 255, 255));
    monster.AddNavigationArrow(*TheStage, false, "Stages/UIs/HUDs/QuestNavigationArrow/QuestNavigationArrow", "X");
    // The second arrow differs only in its text and is ignored, so one is recorded and not two.
    monster.AddNavigationArrow(*TheStage, false, "Stages/UIs/HUDs/QuestNavigationArrow/QuestNavigationArrow", "Y");
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u);

    // Leaving the stage without dying has to take away all three markers, just as a death does.
    monster.DisappearFromStage(*TheStage, false);
    EXPECT_EQ(monster.Circle(), nullptr);
    EXPECT_EQ(monster.NameDisplayer(), nullptr);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
}

TEST_F(MonsterMarkersTest, AGoblinIsMarkedInBlue) {
    SpawnHero({0, 0});
    // Nothing here asks for markers and no frame is run, so they have to be in place when
    // CreateMonster returns.
    Monster& goblin = CreateMonster(
        *TheStage, {.Type = Special_Gem_Goblin,
                    .Data = MonsterInstanceInitialData::CreateForStageMonster({0, 8}, 1, 1, 0, 0, {}),
                    .Blackboard = std::make_unique<RewardGoblinAIBlackboard>(RewardGoblinType::Gem, 3, 1, 3, 4, 6)});
    ExpectCircle(goblin, EmphasisCircle::BLUE_IMAGE_PATH);
    ASSERT_NE(goblin.NameDisplayer(), nullptr);
    ExpectName(goblin, Color::FromBytes(0, 150, 255, 255));
}

class DefenceEliteMarkersTest : public MonsterStageTest {
protected:
    // The stage number matches the rows that the test builds with EliteRow.
    DefenceEliteMarkersTest() : MonsterStageTest(2001, StageType::Defence) {}
};

TEST_F(DefenceEliteMarkersTest, ADefenceEliteIsMarkedInRedWithAnEliteArrowThatGoesWithIt) {
    SpawnHero({0, 0});
    DefenceMonsterSpawnStageEvent elites(EliteRow(2001, StageEventType::TopSectorEliteSpawn, Primitive_Caveman, 2),
                                         DefenceSector::Top, true);
    elites.Begin(*TheStage);
    // The event ends with no time passed since Begin, yet both elites of the row's Amount have to
    // be there after one step.
    elites.End(*TheStage);
    Step();
    std::vector<Monster*> spawned = LivingMonsters(*TheStage);
    ASSERT_EQ(spawned.size(), 2u);
    for (Monster* elite : spawned) {
        ExpectCircle(*elite, EmphasisCircle::RED_IMAGE_PATH);
        EXPECT_NE(elite->NameDisplayer(), nullptr);
        EXPECT_TRUE(elite->HasNavigationArrow());
    }
    ASSERT_EQ(Recorder.NavigationArrowLooks.size(), 2u);
    for (const auto& [id, look] : Recorder.NavigationArrowLooks) {
        EXPECT_EQ(look.TemplatePath, DefenceMonsterSpawnStageEvent::ELITE_NAVIGATION_ARROW_PATH);
        EXPECT_EQ(look.IconText, "ELITE");
        EXPECT_FALSE(look.ShowAlways);
    }
    // One death takes one arrow, 2 - 1 = 1; the other elite keeps its own.
    spawned.front()->ForceKillSelf(*TheStage);
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u);

    // The same event class with its last argument false. The arrow still counted below belongs to
    // the surviving elite, so the number has to stay at 1.
    DefenceMonsterSpawnStageEvent ordinary(EliteRow(2001, StageEventType::TopSectorMonsterSpawn, Primitive_Caveman, 1),
                                           DefenceSector::Top, false);
    ordinary.Begin(*TheStage);
    ordinary.End(*TheStage);
    EXPECT_EQ(Recorder.NavigationArrows.size(), 1u) << "ordinary monsters get no arrow";
}

}  // namespace
}  // namespace Vexel
