/*
 * Takes stage quests through their life: waiting to start, in progress, then finished with success
 * or failed. A quest is built from its data row, initialised once and then updated by the test
 * with the game's time, while the test moves the hero, kills monsters or lets time pass to bring
 * about the next step. The Recorder keeps the panel's lines and the navigation arrows, so the
 * tests can check what the player is shown as well as the quest's state. Most of them play the
 * rescue of a captive, one a boss hunt, and one a bare quest that logs the order of its steps.
 */
#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/events/Quests.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/objects/items/EnvironmentObjects.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

class QuestTest : public MonsterStageTest {
protected:
    QuestTest() : MonsterStageTest(4, StageType::ChapterChallenge) {}

    // The row is dereferenced without a check, so the id must be one the static data holds.
    const QuestStaticData& Row(QuestId id) { return *TheStage->Data().Quests().FindQuest(id); }

    // Frames run first and then the quest is updated a single time, however long the stretch. A
    // test that needs the quest to act along the way has to call this in small steps.
    void Tick(QuestBase& quest, float seconds = 0.1f) {
        RunFor(seconds);
        quest.Update(*TheStage, GameTime::Now());
    }
};

TEST_F(QuestTest, FreeingTheCaptiveBringsItAlongAsACompanionAndClearsItsGuards) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Zavod));
    quest.Initialize(*TheStage, GameTime::Now());
    const Vec2 prison = quest.PrisonPosition();
    // The prison stands 20 units from the hero's place at the start, in a direction the test does
    // not know, so later positions are reckoned from the prison.
    EXPECT_NEAR(Distance(prison, {0, 0}), 20, 0.01f);
    ASSERT_NE(quest.Prison(), nullptr);
    EXPECT_EQ(quest.Prison()->GetNode().Position(), prison);
    ASSERT_EQ(Recorder.NavigationArrowLooks.size(), 1u);
    EXPECT_EQ(Recorder.NavigationArrowLooks.begin()->second.IconText, "Quest");
    // The arrow follows the prison's node itself, so its address is compared and not its position.
    EXPECT_EQ(Recorder.NavigationArrows.begin()->second, &quest.Prison()->GetNode());
    Tick(quest);
    // From 20 units away the hero is too far to set the quest going.
    EXPECT_EQ(quest.State(), QuestState::WaitingToStart);

    // Eight units is near enough to begin but not to free the captive. Other tests here begin at
    // 9.5 and are still waiting at 10.5.
    hero.GetNode().SetPosition(prison + Vec2{0, 8});
    Tick(quest);
    ASSERT_EQ(quest.State(), QuestState::InProgress);
    EXPECT_EQ(quest.LivingPatrollers(), RescueCharacterQuest::MAX_PATROLLER_MONSTERS_AMOUNT);

    // Patrollers that fall are replaced once they have lain for five seconds, even when their bodies went to others.
    TheStage->KillAllMonsterAllianceCharacters();
    // The fight goes on for six more seconds, and the hero has to live through it.
    hero.SetImmuneToHit();
    Tick(quest, 1);
    EXPECT_EQ(quest.LivingPatrollers(), 0);
    // With the second before, the patrollers have been dead for about 6 seconds, past the five
    // after which they are replaced. At 1 second none had come back.
    Tick(quest, 5);
    EXPECT_EQ(quest.LivingPatrollers(), RescueCharacterQuest::MAX_PATROLLER_MONSTERS_AMOUNT);

    hero.GetNode().SetPosition(prison + Vec2{1, 0});
    // The quest is updated without running a frame, so the success, the cleared guards and the
    // companion must all come out of this one update.
    quest.Update(*TheStage, GameTime::Now());
    EXPECT_EQ(quest.State(), QuestState::FinishedWithSuccess);
    EXPECT_EQ(quest.LivingPatrollers(), 0);
    EXPECT_TRUE(Recorder.NavigationArrows.empty());
    EXPECT_FALSE(quest.Prison()->Captive().GetNode().IsActive()) << "the captive has left its cell";
    // The leader was created first, so the companion is the last in the list.
    ASSERT_EQ(TheStage->PlayerCharacters().size(), 2u);
    EXPECT_EQ(TheStage->PlayerCharacters().back()->Type, CharacterType::Zavod);
    // Its row: an ordinary one, started with its own time, then cleared. The companion joins on the spot, with no
    // panel of its own: only the heroes that fly in get one.
    const std::vector<std::string>& panels = Recorder.Objectives;
    ASSERT_GE(panels.size(), 3u);
    EXPECT_EQ(panels[0], "quest");
    // The panel gets whole seconds: the cast cuts off a fraction and does not round it.
    EXPECT_EQ(panels[1],
              "quest started: " + std::to_string(static_cast<int>(Row(QuestId::RescueCharacter_Zavod).QuestTime)));
    EXPECT_NE(std::find(panels.begin(), panels.end(), "quest cleared"), panels.end());
    // Reaching the end of the list means that no line began with the prefix of an ally's panel.
    EXPECT_EQ(
        std::find_if(panels.begin(), panels.end(), [](const std::string& line) { return line.starts_with("ally: "); }),
        panels.end());
}

// The freed hero joins at level 1 in its plain kit, but fights with what the player's hero wears and the account has
// earned: deck, pieces, evolution, collections and guild standing, and the affinity the player has with that kit.
TEST_F(QuestTest, AFreedHeroFightsWithTheLeadersPiecesDeckAndStanding) {
    const auto& data = TheStage->Data();
    // The leader's values are chosen to stand out: grade B, level 7 and affinity 9 must not turn
    // up on the freed hero, while its deck, armour, evolution, collections and guild figures must.
    HeroLoadout leader{
        .UserSkillDeck = {Shared::SkillId::SpinBlade, Shared::SkillId::Meteor, Shared::SkillId::AttackSpeedUp},
        .StaticData = &data.Heroes().Get(Shared::HeroType::Direraz),
        .HeroData = {.HeroType = Shared::HeroType::Direraz, .Grade = Shared::Grade::B, .Level = 7},
        .DisguiseKitId = Shared::DisguiseKitId::Direraz_Default,
        .EquippedEquipments = {{.EquipmentId = Shared::EquipmentId::PredatorArmor, .Grade = Shared::Grade::C}},
        .EvolutionData = {.HighestBasicEvolutionID = 2},
        .AffinityLevel = 9,
        .CompletedCollections = {Shared::CollectionId::PellowCollection1},
        .GuildReputationLevel = 3,
        .GuildRank = 5,
        .SkillCounts = std::pair{1, 1}};
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(leader);
    hero.GetNode().SetPosition({});
    hero.SetImmuneToHit();
    RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Zavod));
    // Answers 4 for the freed hero's kit and 0 for others. As the leader has 9, the level found
    // later shows where it came from. It is set before the rescue, which is when the companion is
    // made.
    quest.AffinityLevelOfOwnedKit = [](Shared::DisguiseKitId kit) {
        return kit == Shared::DisguiseKitId::Zavod_Default ? 4 : 0;
    };
    quest.Initialize(*TheStage, GameTime::Now());
    // The hero comes in two moves, near enough to begin and then right up to the prison, with a
    // state check after each.
    hero.GetNode().SetPosition(quest.PrisonPosition() + Vec2{0, 8});
    Tick(quest);
    ASSERT_EQ(quest.State(), QuestState::InProgress);
    hero.GetNode().SetPosition(quest.PrisonPosition());
    quest.Update(*TheStage, GameTime::Now());
    ASSERT_EQ(quest.State(), QuestState::FinishedWithSuccess);

    ASSERT_EQ(TheStage->PlayerCharacters().size(), 2u);
    // The companion is judged by the loadout it was created with, read back from the stage.
    const HeroLoadout& freed = TheStage->PlayerCharacters().back()->Loadout();
    // Type, grade, level and promotion points are the freed hero's own: grade D and level 1, where
    // the leader has B and 7.
    EXPECT_EQ(freed.HeroData.HeroType, Shared::HeroType::Zavod);
    EXPECT_EQ(freed.HeroData.Grade, Shared::Grade::D);
    EXPECT_EQ(freed.HeroData.Level, 1);
    EXPECT_EQ(freed.HeroData.PromotionPoint, 0);
    EXPECT_NE(freed.HeroData.InstanceId, Shared::HeroInstanceId::Invalid);
    EXPECT_EQ(freed.DisguiseKitId, Shared::DisguiseKitId::Zavod_Default);
    EXPECT_EQ(freed.AffinityLevel, 4);
    EXPECT_TRUE(freed.DisguiseEffects.empty());
    // From here on the values are the leader's: what it wears and what the account has earned pass
    // to the companion unchanged.
    EXPECT_EQ(freed.UserSkillDeck, leader.UserSkillDeck);
    ASSERT_EQ(freed.EquippedEquipments.size(), 1u);
    EXPECT_EQ(freed.EquippedEquipments[0].EquipmentId, Shared::EquipmentId::PredatorArmor);
    EXPECT_EQ(freed.EquippedEquipments[0].Grade, Shared::Grade::C);
    EXPECT_EQ(freed.EvolutionData.HighestBasicEvolutionID, 2);
    EXPECT_EQ(freed.CompletedCollections, leader.CompletedCollections);
    EXPECT_EQ(freed.GuildReputationLevel, 3);
    EXPECT_EQ(freed.GuildRank, 5);
}

TEST_F(QuestTest, TheGuardsAppearOnARingRoundThePrisonThatTurnsOnePlaceEveryTwoSeconds) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    hero.SetImmuneToHit();
    RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Zavod));
    quest.Initialize(*TheStage, GameTime::Now());
    const Vec2 prison = quest.PrisonPosition();
    // At 9.5 units the hero sets the quest going but stays well outside the guards' ring of 3.5,
    // so the captive is not freed while the ring turns.
    hero.GetNode().SetPosition(prison + Vec2{0, 9.5f});
    Tick(quest);
    ASSERT_EQ(quest.State(), QuestState::InProgress);
    RunFor(0.02f);  // the guards join the stage's characters in the next frame
    // Guard i stands at 3.5 from the prison, i twelfths of a turn from its right.
    std::vector<Character*> guards;
    for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
        if (monster->Type == CharacterType::Quest_PrisonGuard)
            guards.push_back(monster);
    ASSERT_EQ(guards.size(), 12u);
    const auto place = [&](int i) {
        // Adding 12 keeps the index from going negative, because the remainder of a negative
        // number is negative in C++. Guard 0 after one step asks for place -1, which becomes 11,
        // that is 330 degrees.
        const float angle = 2 * Pi * static_cast<float>((i + 12) % 12) / 12;
        return prison + 3.5f * Vec2{std::cos(angle), std::sin(angle)};
    };
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(Distance(guards[i]->Pos(), place(i)), 0, 0.01f);
        EXPECT_TRUE(guards[i]->Action().IsBeingSummoned()) << "they come for the length of their appearing clip";
    }
    // Once they have come, each walks on to the place before its own, and on again two seconds later.
    for (const int step : {1, 2}) {
        for (float t = 0; t < 2; t += 0.1f)
            Tick(quest);
        // Neighbouring places lie 2 * 3.5 * sin(15°), about 1.8 units, apart, so a tolerance of
        // 0.3 cannot take one place for the next.
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(Distance(guards[i]->Pos(), place(i - step)), 0, 0.3f) << "guard " << i << ", step " << step;
    }
    hero.GetNode().SetPosition(prison);
    quest.Update(*TheStage, GameTime::Now());
    ASSERT_EQ(quest.State(), QuestState::FinishedWithSuccess);
    // No frame has run since the rescue, so the pointers gathered earlier still lead to the
    // guards, now dead.
    for (const Character* guard : guards)
        EXPECT_TRUE(guard->IsDead());
}

// The quest monster rows are base rows: the stage's opening row weights them, as the chapter's own monsters are.
TEST_F(QuestTest, TheGuardsAndPatrollersTakeTheWeightsOfTheStagesOpeningRow) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    hero.SetImmuneToHit();
    RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Zavod));
    quest.Initialize(*TheStage, GameTime::Now());
    // Starting the quest brings in both kinds of monster, guards and patrollers, and both are
    // checked below.
    hero.GetNode().SetPosition(quest.PrisonPosition() + Vec2{0, 9.5f});
    Tick(quest);
    ASSERT_EQ(quest.State(), QuestState::InProgress);
    RunFor(0.02f);
    // Stage 4 is the one the fixture plays, and its first event row holds the weights.
    const Shared::StageEventStaticData& opening = TheStage->Data().Stages().FindStageEvents(4)->front();
    // Were a weight 1, weighted and plain values would be equal and the checks below would pass
    // without proving anything.
    ASSERT_GT(opening.MonsterHPWeight, 1);
    ASSERT_GT(opening.MonsterAttackPowerWeight, 1);
    int checked = 0;
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters)) {
        // The cast is to a reference, so a character on this side that is not a monster throws
        // instead of being passed over.
        const auto& monster = dynamic_cast<const Monster&>(*character);
        const Shared::MonsterStaticData& row = TheStage->Data().Monsters().Get(monster.Type);
        EXPECT_FLOAT_EQ(monster.MaxHP(), row.MaxHP * opening.MonsterHPWeight);
        EXPECT_FLOAT_EQ(monster.CollisionAttackPower(), row.CollisionAttackPower * opening.MonsterAttackPowerWeight);
        ++checked;
    }
    // The count proves that the loop met every guard and patroller. Without it an empty list would
    // pass.
    EXPECT_EQ(checked,
              RescueCharacterQuest::MAX_GUARD_MONSTERS_AMOUNT + RescueCharacterQuest::MAX_PATROLLER_MONSTERS_AMOUNT);
}

TEST_F(QuestTest, ThePrisonIsNeverBuiltOnALowWall) {
    SpawnHero({0, 0});
    // A wall over more than half of the circle on which prisons are drawn.
    Node& wall = TheStage->RelatedScene().CreateNode<Node>("wall");
    wall.SetPosition({20, 0});
    // Prisons are drawn 20 units from the hero at the origin. A wall of radius 30 centred at (20,
    // 0) covers that circle up to about 97 degrees on either side, some 54 percent of it.
    wall.AddComponent<Engine::CircleCollider>(Engine::PhysicsLayer::LowWall, 30.f);
    // One prison could miss the wall by luck. If directions are drawn evenly, ten in a row would
    // do so only about 4 times in 10,000.
    for (int i = 0; i < 10; ++i) {
        RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Zavod));
        quest.Initialize(*TheStage, GameTime::Now());
        EXPECT_EQ(Engine::Physics::Current().OverlapPoint(quest.PrisonPosition(), Engine::PhysicsLayer::LowWall),
                  nullptr)
            << "prison " << i << " at " << quest.PrisonPosition().X << ", " << quest.PrisonPosition().Y;
        // The quest is handed a time 16 seconds ahead, past the 15 it waits for the hero, so it
        // fails at once without the frames being played. The next round then starts with no quest
        // still open.
        quest.Update(*TheStage, GameTime::Now() + 16);
        ASSERT_EQ(quest.State(), QuestState::Failed);
    }
}

// A quest that writes its own steps beside its panel's, to show which comes first.
class StepsQuest final : public QuestBase {
public:
    // The log is held by reference and is meant to be the panel's own list, so that panel lines
    // and quest steps fall into one sequence. It has to outlive the quest.
    StepsQuest(const QuestStaticData& row, std::vector<std::string>& log) : QuestBase(row), _log(log) {}
    // The test flips these switches between updates, and the quest reads them the next time it
    // asks whether it may start or complete.
    bool CanStart = false;
    bool CanComplete = false;

protected:
    void BegunWaitingToStart(Stage&, float) override { _log.push_back("begun waiting"); }
    // The two questions write nothing to the log, which therefore shows only steps taken and not
    // how often the quest asked.
    bool IsAbleToStartQuest(Stage&, float) override { return CanStart; }
    void WaitedToStart(Stage&, float) override { _log.push_back("waited"); }
    void Started(Stage&, float) override { _log.push_back("started"); }
    void Progressed(Stage&, float) override { _log.push_back("progressed"); }
    bool IsAbleToCompleteQuest(Stage&, float) override { return CanComplete; }
    void CompletedWithSuccess(Stage&, float) override { _log.push_back("completed"); }
    void FinishedWithFailure(Stage&, float) override { _log.push_back("finished with failure"); }

private:
    std::vector<std::string>& _log;
};

// The panel moves first and the quest's own step follows it, at every turn of its life.
// The hunt pays for the marked boss's death only: a boss swept off the arena by the stage's own boss coming in was
// never beaten, and its hunt is lost there and then, before or after it began.
TEST_F(QuestTest, AHuntedBossPaysOnlyForItsDeathNotForBeingSweptAway) {
    // The marked boss stands where it is: its own fight belongs to the bosses.
    RegisterMonsterAI(MonsterAIType::QuestEarthGuardianAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                       [](Stage&, Monster&, Character&) { return nullptr; });
    });
    SpawnHero({0, 0});
    const QuestStaticData& row = Row(QuestId::KillBoss_XxperMan);
    // Counts the skill boxes lying on the stage, which is how the hunt pays.
    const auto skillBoxes = [this] {
        return std::ranges::count_if(TheStage->AcquirableItems(), [](const IStageAcquirableItem* item) {
            return item->ItemType() == DropItemType::SkillBox;
        });
    };
    // The cases are a boss killed during the hunt, one swept away during it, and one swept away
    // before it began. Only the first pays.
    const struct {
        bool IsStarted;
        bool IsKilled;
        QuestState Afterwards;
        std::ptrdiff_t SkillBoxes;
    } cases[] = {
        {true, true, QuestState::FinishedWithSuccess, 1},
        {true, false, QuestState::Failed, 0},
        {false, false, QuestState::Failed, 0},
    };
    for (const auto& c : cases) {
        // A box paid in an earlier case may still be lying there, so each case is judged by the
        // difference.
        const std::ptrdiff_t boxesBefore = skillBoxes();
        KillBossQuest quest(row);
        quest.Initialize(*TheStage, GameTime::Now());
        ASSERT_NE(quest.Boss(), nullptr);
        quest.Boss()->MoveDir = c.IsStarted ? Vec2{1, 0} : Vec2{};  // the boss sets off, and the hunt is on
        quest.Update(*TheStage, GameTime::Now());
        ASSERT_EQ(quest.State(), c.IsStarted ? QuestState::InProgress : QuestState::WaitingToStart);
        // Either way the boss is gone from the fight. The quest has to tell a death from a
        // removal, and the outcome and the reward hang on that.
        if (c.IsKilled)
            quest.Boss()->ForceKillSelf(*TheStage);
        else
            TheStage->RemoveAllMonstersOnBossSpawn();
        Tick(quest);
        // A failure prints the two flags side by side: "10" is a hunt that had started and whose
        // boss was swept away.
        EXPECT_EQ(quest.State(), c.Afterwards) << c.IsStarted << c.IsKilled;
        EXPECT_EQ(skillBoxes() - boxesBefore, c.SkillBoxes) << c.IsStarted << c.IsKilled;
    }
}

TEST_F(QuestTest, EachStepShowsOnThePanelBeforeTheQuestTakesIt) {
    SpawnHero({0, 0});
    const QuestStaticData& row = Row(QuestId::RescueCharacter_Zavod);
    const std::string started = "quest started: " + std::to_string(static_cast<int>(row.QuestTime));
    StepsQuest cleared(row, Recorder.Objectives);
    cleared.Initialize(*TheStage, GameTime::Now());
    // The first update finds the quest unable to start and logs "waited". The second starts it,
    // the third logs "progressed", and the fourth completes it.
    Tick(cleared);
    cleared.CanStart = true;
    Tick(cleared);
    Tick(cleared);
    cleared.CanComplete = true;
    Tick(cleared);
    // Each hook appears once: the update that starts the quest does not log another "waited", and
    // the one that completes it does not log another "progressed".
    EXPECT_EQ(Recorder.Objectives, (std::vector<std::string>{"quest", "begun waiting", "waited", started, "started",
                                                             "progressed", "quest cleared", "completed"}));
    // The panel and the quests write to this same list, so it is emptied in place for the second
    // quest.
    Recorder.Objectives.clear();
    StepsQuest unanswered(row, Recorder.Objectives);
    unanswered.Initialize(*TheStage, GameTime::Now());
    // One update just past the waiting time is enough: the quest fails straight away, without a
    // "waited" before it.
    Tick(unanswered, QuestBase::QUEST_START_WAIT_TIME + 0.1f);
    EXPECT_EQ(Recorder.Objectives,
              (std::vector<std::string>{"quest", "begun waiting", "quest failed", "finished with failure"}));
}

TEST_F(QuestTest, AQuestNotTakenUpWithinFifteenSecondsFails) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    RescueCharacterQuest quest(Row(QuestId::RescueCharacter_Direraz));
    quest.Initialize(*TheStage, GameTime::Now());
    hero.GetNode().SetPosition(quest.PrisonPosition() + Vec2{0, -10.5f});  // in sight of it, not near enough
    // The two ticks stand on either side of the limit: 14.9 seconds is still in time, 14.9 + 0.2 =
    // 15.1 is too late.
    Tick(quest, 14.9f);
    EXPECT_EQ(quest.State(), QuestState::WaitingToStart);
    Tick(quest, 0.2f);
    EXPECT_EQ(quest.State(), QuestState::Failed);
    EXPECT_EQ(TheStage->PlayerCharacters().size(), 1u);
    // The prison lets its captive go and fades away, with no companion coming of it; the empty object stays.
    ASSERT_NE(quest.Prison(), nullptr);
    // The captive disappears in the same update that fails the quest, before the prison itself has
    // faded.
    EXPECT_FALSE(quest.Prison()->Captive().GetNode().IsActive());
    // The failed quest goes on being updated, and half a second later the prison is caught in the
    // middle of its fading.
    Tick(quest, 0.5f);
    // The picture is only for looking at, and no check depends on it. It is taken only when
    // pictures are being kept, and the camera is moved for it.
    if (Engine::IsKeepingPictures()) {
        GetOrCreateMainCamera(TheStage->RelatedScene()).GetNode().SetPosition(quest.PrisonPosition() + Vec2{0, -5});
        Engine::KeepPicture(Engine::CaptureWorld({1080, 1920}), "rescue-failed-prison-fading");
    }
    // Together with the half second before, this makes 2.2 seconds since the failure, by which
    // time both parts of the prison must have been switched off.
    Tick(quest, 1.7f);
    ASSERT_NE(quest.Prison(), nullptr);
    EXPECT_FALSE(quest.Prison()->Ceiling().GetNode().IsActive());
    EXPECT_FALSE(quest.Prison()->Floor().GetNode().IsActive());
    EXPECT_EQ(TheStage->PlayerCharacters().size(), 1u);
    // The whole list is compared, so it also shows that the quest never reported a start and that
    // the two updates after the failure did not report it again.
    EXPECT_EQ(Recorder.Objectives, (std::vector<std::string>{"quest", "quest failed"}));
}

}  // namespace
}  // namespace Vexel
