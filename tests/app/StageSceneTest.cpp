#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/App.h"
#include "client/foundation/EngineGlobal.h"
#include "client/scenes/StageScene.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/ui/stage/ResurrectionPopup.h"
#include "client/ui/stage/StagePopups.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {
namespace {

// A new player's first run, in the whole client without a window.
class StageSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Of this process alone, as other checkouts may run the same test at the same time.
        Home = std::filesystem::path(testing::TempDir()) / ("stage-scene-test-" + std::to_string(getpid())) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(Home);
        Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
        ASSERT_TRUE(RunUntil([] { return Scene() != nullptr; })) << UIProbe::DumpTree();
    }

    void TearDown() override {
        const int errors = Client->ErrorCount();
        Client.reset();
        EXPECT_EQ(errors, MissingMonsterAIErrors());
        std::filesystem::remove_all(Home.parent_path());
    }

    // Bosses whose fighting is not in the game yet stand idle; each logs that once it is due to act.
    int MissingMonsterAIErrors() const {
        std::ifstream log(Home / "Logs" / "vexel.log");
        int count = 0;
        for (std::string line; std::getline(log, line);)
            if (line.ends_with("has no strategy registered."))
                ++count;
        return count;
    }

    static StageScene* Scene() { return EngineGlobal::Scenes().GetCurrentScene<StageScene>(); }
    static PlayerCharacter* Hero() {
        return Scene() && Scene()->CurrentStage() ? Scene()->CurrentStage()->PC() : nullptr;
    }

    // The hero is healed every frame, so that the run lasts as long as its waves.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 240) {
        for (int frame = 0; frame < seconds * FrameClock::TargetFrameRate; ++frame) {
            if (condition())
                return true;
            if (PlayerCharacter* hero = Hero(); hero && Healing && !hero->IsDead())
                hero->RecoverHP(*Scene()->CurrentStage(), hero->MaxHP());
            Host.Step(*Client);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    std::filesystem::path Home;
    HeadlessHost Host;
    std::unique_ptr<App> Client;
    bool Healing = true;
};

TEST_F(StageSceneTest, ALevelUpCardRestoresTheSpeedAndAClearIsSavedBeforeTheGameGoesOn) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const float speed = GameTime::Scale();
    Hero()->ReserveToGainExp(Hero()->Level().ExpToNextLevel());
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() != nullptr; }))
        << "level " << Hero()->Level().Level() << ", experience " << Hero()->Level().CurrentExp() << " of "
        << Hero()->Level().ExpToNextLevel() << ", reserved " << Hero()->Level().ReservedExp() << ", entry "
        << EnumName(Hero()->GetEntryStatus()) << "\n"
        << UIProbe::DumpTree();
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_EQ(Hero()->Level().Level(), 2);
    UIProbe::Tap("_skillCard0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }));
    EXPECT_EQ(GameTime::Scale(), speed);

    const std::int64_t goldBefore = GameClient::Instance().CS().UserGameData()->Gold;
    // The chapter's boss takes the experience bar's place while it lives.
    ASSERT_TRUE(RunUntil([&] { return root.BossBar().IsActive(); }));
    EXPECT_FALSE(root.ExpBar().IsActive());
    EXPECT_EQ(root.BossBar().HPSlider().Value(), 1);  // nothing here can hurt it yet
    ASSERT_TRUE(RunUntil([&] { return !root.BossBar().IsActive(); }));
    EXPECT_TRUE(root.ExpBar().IsActive());
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() && root.OpenResult()->IsSaved(); })) << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_GE(data.ClearedHighestChapter, 0);
    EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
    EXPECT_NE(UIProbe::TextOf(*root.OpenResult()).find(std::to_string(*root.SavedGold)), std::string::npos);
    UIProbe::Tap("_okButton");
    EXPECT_TRUE(RunUntil([] { return Scene() == nullptr; }, 60));
}

TEST_F(StageSceneTest, GivingUpEndsTheRunOnTheServerAndLeavesTheStage) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_giveUpButton") != nullptr; }, 2));
    UIProbe::Tap("_giveUpButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
    UIProbe::Tap("CommonPopup/_leftButton");
    EXPECT_TRUE(RunUntil([] { return Scene() == nullptr; }, 60)) << UIProbe::DumpTree();
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(StageSceneTest, TheRevivalOfferDeclinesByItselfTwentySecondsAfterItOpened) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    std::vector<bool> answers;
    root.AddResurrectionPopup(2, [&](bool revived) { answers.push_back(revived); });
    root.AddResurrectionPopup(2, [&](bool revived) { answers.push_back(revived); });  // refused: one is open
    EXPECT_EQ(GameTime::Scale(), 0);
    RunUntil([] { return false; }, ResurrectionPopup::RealCountdownSeconds - 1);
    EXPECT_NE(root.OpenResurrection(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }, 2));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 2));
}

}  // namespace
}  // namespace Vexel
