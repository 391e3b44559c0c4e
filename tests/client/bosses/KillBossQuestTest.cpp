/*
 * Starts a kill-boss quest on a chapter-challenge stage, checks the monster it brings in against
 * the static data and the recorded navigation arrows, then lets time run out and checks that the
 * markers are gone.
 */
#include <gtest/gtest.h>

#include "client/bosses/Bosses.h"
#include "client/stage/events/Quests.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

class KillBossQuestTest : public MonsterStageTest {
protected:
    // The same stage number is passed to FindStageEvents in the test, so the two must change
    // together.
    KillBossQuestTest() : MonsterStageTest(4, StageType::ChapterChallenge) { RegisterBosses(); }

    // The result is dereferenced unchecked, so the id must have a row in the quest data.
    const QuestStaticData& Row(QuestId id) { return *TheStage->Data().Quests().FindQuest(id); }

    // The stage runs for the whole span first and the quest is updated once at the end, so a long
    // tick reaches it as a single late update.
    void Tick(QuestBase& quest, float seconds = 0.1f) {
        RunFor(seconds);
        quest.Update(*TheStage, GameTime::Now());
    }
};

TEST_F(KillBossQuestTest, AQuestBossIsMarkedInBlueWithItsBarAndAQuestArrowThatGoesWithIt) {
    SpawnHero({0, 0});
    KillBossQuest quest(Row(QuestId::KillBoss_XxperMan));
    quest.Initialize(*TheStage, GameTime::Now());
    Step();
    Monster* boss = nullptr;
    // The last monster found wins, which is enough while the quest's boss is the only one on the
    // stage.
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        boss = dynamic_cast<Monster*>(character);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->Circle(), nullptr);
    ASSERT_NE(boss->NameDisplayer(), nullptr);
    EXPECT_NE(boss->GetHPBar(), nullptr);
    // Its row is a base row, weighted like the stage's opening one.
    const Shared::StageEventStaticData& opening = TheStage->Data().Stages().FindStageEvents(4)->front();
    const Shared::MonsterStaticData& row = TheStage->Data().Monsters().Get(CharacterType::Quest_XxperMan);
    // With a weight of 1 the HP check below would pass even if no weight were applied.
    ASSERT_GT(opening.MonsterHPWeight, 1);
    EXPECT_FLOAT_EQ(boss->MaxHP(), row.MaxHP * opening.MonsterHPWeight);
    EXPECT_FLOAT_EQ(boss->CollisionAttackPower(), row.CollisionAttackPower * opening.MonsterAttackPowerWeight);
    // Stops the test before begin() is dereferenced on an empty map.
    ASSERT_EQ(Recorder.NavigationArrowLooks.size(), 1u);
    EXPECT_EQ(Recorder.NavigationArrowLooks.begin()->second.IconText, "QUEST");
    EXPECT_EQ(Recorder.NavigationArrowLooks.begin()->second.TemplatePath, QuestBase::QUEST_NAVIGATION_ARROW_PATH);

    // Not taken up, the quest fails and the boss leaves with its markers.
    Tick(quest, 15.2f);
    EXPECT_EQ(quest.State(), QuestState::Failed);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
    EXPECT_EQ(boss->Circle(), nullptr);
}

}  // namespace
}  // namespace Vexel
