// The whole client without a window, in the stage scene: the fixture of the stage scene's tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include <unistd.h>

#include "app/AnsweredFrames.h"
#include "app/App.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/scenes/LobbyScene.h"
#include "client/scenes/StageScene.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/support/RecordingAnalytics.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/skills/SkillSet.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/hud/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/hud/TutorialControllerGroup.h"
#include "client/ui/stage/popups/BossVSSequencePopup.h"
#include "client/ui/stage/popups/CharacterSelectorPopup.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/stage/popups/GoldRoulettePopup.h"
#include "client/ui/stage/popups/ResurrectionPopup.h"
#include "client/ui/stage/popups/SkillBoxPopup.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "client/ui/stage/results/StageResultPopup.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/UIProbe.h"
#include "server/game/GameDatabase.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// A new player's first run, in the whole client without a window.
class StageSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Of this process alone, as other checkouts may run the same test at the same time.
        Home = std::filesystem::path(testing::TempDir()) / ("stage-scene-test-" + std::to_string(getpid())) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(Home);
        Client =
            std::make_unique<App>(AppOptions{.Home = Home, .Headless = true, .SampleAccount = SampleAccount()}, &Host);
        ASSERT_TRUE(RunUntil([this] { return IsStartedUp(); })) << UIProbe::DumpTree();
    }

    // A new player starts in the tutorial's run.
    virtual std::optional<std::string> SampleAccount() const { return std::nullopt; }
    virtual bool IsStartedUp() const { return Scene() != nullptr; }

    void TearDown() override {
        const int errors = Client->ErrorCount();
        Client.reset();
        EXPECT_EQ(errors, MissingMonsterAIErrors() + ExpectedErrors);
        std::filesystem::remove_all(Home.parent_path());
    }

    // Changes the player's record on the server inside the program while the client is closed, then starts it again.
    // The same account logs in again from its stored credentials.
    void EditPlayerAndRestart(const std::function<void(Shared::UserGameData&)>& edit) {
        const std::int64_t accountId = GameClient::Instance().CS().CachedAccountId();
        Client.reset();
        {
            Server::GameDatabase database((Home / "LocalServer.sqlite").string());
            auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(accountId).value()));
            edit(data);
            database.SaveAccountData(accountId, data.ToJson().Dump());
        }
        // Verbose, so that the log file keeps the scene changes' reasons that some tests look for.
        Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true, .Verbose = true}, &Host);
        ASSERT_TRUE(RunUntil([this] { return IsStartedUp(); })) << UIProbe::DumpTree();
    }

    // Errors a test provokes on purpose.
    int ExpectedErrors = 0;

    // Bosses whose fighting is not in the game yet stand idle; each logs that once it is due to act. The bosses of the
    // first chapters fight, and log nothing.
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

    // Where the open pause menu's banned skills start in the row they share with the watch slot, and how many
    // stand in their first line.
    struct PauseMenuBans {
        float Start = 0;
        int FirstLine = 0;
        int Count = 0;
    };
    static PauseMenuBans PauseMenuBanLayout() {
        const Widget* row = UIProbe::Find("PauseMenuPopup/_watchAndBanSkills");
        const Widget* slots = UIProbe::Find("PauseMenuPopup/_banSkillGroup/_slotParent");
        if (!row || !slots)
            return {};
        PauseMenuBans bans{.Start =
                               UIProbe::Find("PauseMenuPopup/_banSkillGroup")->CanvasRect().X - row->CanvasRect().X};
        std::optional<float> firstLine;
        for (const auto& child : slots->Children()) {
            const auto* slot = dynamic_cast<const Widget*>(child.get());
            if (!slot || !slot->IsActive())
                continue;
            ++bans.Count;
            firstLine = firstLine.value_or(slot->CanvasRect().Y);
            if (slot->CanvasRect().Y == *firstLine)
                ++bans.FirstLine;
        }
        return bans;
    }

    // The hero is healed every frame, so that the run lasts as long as its waves.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 240) {
        for (int frame = 0; frame < seconds * FrameClock::TargetFrameRate; ++frame) {
            if (condition())
                return true;
            if (PlayerCharacter* hero = Hero(); hero && Healing && !hero->IsDead())
                hero->RecoverHP(*Scene()->CurrentStage(), hero->MaxHP());
            if (TakingCards && Scene()) {
                StageSceneUIRoot& root = Scene()->UIRootOfStage();
                if (SkillSelectorPopup* cards = root.OpenSkillSelector())
                    cards->Select(0);
                if (root.OpenSkillBoxPopup())
                    root.CloseSkillBoxPopup(true);
            }
            StepAndTakeAnswers(Host, *Client);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    std::filesystem::path Home;
    HeadlessHost Host;
    std::unique_ptr<App> Client;
    bool Healing = true;
    // Skills that kill bring level-ups and skill boxes: take the first card of each, and close the boxes.
    bool TakingCards = false;
};

}  // namespace Vexel
