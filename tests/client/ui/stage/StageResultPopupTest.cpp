// The stage result popup: its times and badges, the reveal line by line, the cards and the level bar, and the button
// that leaves the stage.
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "client/ui/stage/results/StageResultPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/support/SampleData.h"

#include "client/ui/stage/StageSceneUIRootFixture.h"

namespace Vexel {
namespace {

// The result popup without a server: a root as a fresh account leaves it (level 2, 50 experience).
class StageResultPopupTest : public StageSceneUIRootTest {
protected:
    StageResultPopup& Open(StagePlayResult result, float goldBuffPercent = 0, float runningTime = 100) {
        auto& popup = StageRoot->CreateAndAddPopup<StageResultPopup>(StageResultPopup::TEMPLATE_PATH, false);
        popup.Initialize({.PlayResult = result,
                          .Type = StageType::Chapter,
                          .ChapterName = "Chapter 2",
                          .StageRunningtime = runningTime,
                          .KillCount = 1234567},
                         [](bool) {});
        popup.SetPreviousAccountForPreview(2, 50, goldBuffPercent);
        Popup = &popup;
        return popup;
    }

    std::string Text(const char* name) const { return Popup->FindDescendant(name)->FindComponent<Label>()->Text(); }
    bool Shown(const char* name) const { return Popup->FindDescendant(name)->IsActiveInHierarchy(); }

    StageResultPopup* Popup = nullptr;
};

TEST_F(StageResultPopupTest, TimesReadAsWholeMinutesAndSeconds) {
    const struct {
        float Seconds;
        const char* Expected;
    } cases[] = {{125.9f, "2:05"}, {59, "0:59"}, {3600, "60:00"}, {0, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultTimeText(c.Seconds), c.Expected) << c.Seconds;
    EXPECT_EQ(ObjectiveAmountText(5, 5, true), "<color=green>5</color> / 5");
    EXPECT_EQ(ObjectiveAmountText(3.7f, 5, false), "<color=red>4</color> / 5");
    // The badge rounds its percent, while the base amounts divide by its whole part.
    const struct {
        float Percent;
        const char* Expected;
    } badges[] = {{12.9f, "+13%"}, {12.4f, "+12%"}, {50, "+50%"}, {1250, "+1,250%"}};
    for (const auto& c : badges)
        EXPECT_EQ(GoldBuffPercentText(c.Percent), c.Expected) << c.Percent;
}

// A cleared run's trophy stands above "Cleared!" and never covers it, in English and in Korean (it was drawn over
// the middle of the word).
TEST_F(StageResultPopupTest, TheTrophyLeavesTheClearedTitleFree) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        texts.SetLanguage(language);
        StageResultPopup& popup = Open(StagePlayResult::Cleared);
        popup.OnSaved({.RewardGold = 450, .IncrementGold = 1240});
        StepSeconds(10);
        Widget& trophy = *popup.FindDescendant("_successTitle")->FindComponent<Widget>();
        Label& title = *popup.FindDescendant("_successTitleText")->FindComponent<Label>();
        ASSERT_TRUE(title.IsActiveInHierarchy());
        EXPECT_EQ(title.Text(), Localize("UI_CLEAR"));
        EXPECT_FALSE(title.Overflows()) << title.Text();
        EXPECT_FALSE(trophy.CanvasRect().Overlaps(title.CanvasRect())) << title.Text();
        EXPECT_GT(trophy.CanvasRect().Y, title.CanvasRect().Y) << "the trophy above the word";
        const Rect panel = popup.FindDescendant("_panel")->FindComponent<Widget>()->CanvasRect();
        EXPECT_GE(trophy.CanvasRect().YMax(), panel.Y);
        EXPECT_LE(trophy.CanvasRect().YMax(), panel.YMax()) << "inside the panel";
        EXPECT_FALSE(title.CanvasRect().Overlaps(
            popup.FindDescendant("_chapterNameLabel")->FindComponent<Widget>()->CanvasRect()));
        popup.Close(true);
        Step();
    }
    texts.SetLanguage(before);
}

TEST_F(StageResultPopupTest, NothingShowsUntilTheServerAnswersAndTheButtonComesLast) {
    StageResultPopup& popup = Open(StagePlayResult::Cleared);
    StepSeconds(2);
    EXPECT_FALSE(Shown("_chapterNameText"));
    EXPECT_FALSE(popup.ConfirmButton().IsActiveInHierarchy());
    popup.OnSaved({.RewardGold = 450, .IncrementGold = 1240});
    StepSeconds(0.3f);
    EXPECT_TRUE(popup.IsRevealing());
    EXPECT_FALSE(popup.ConfirmButton().IsActiveInHierarchy());
    StepSeconds(10);
    EXPECT_FALSE(popup.IsRevealing());
    EXPECT_TRUE(popup.ConfirmButton().IsActiveInHierarchy());
    EXPECT_EQ(Text("_chapterNameText"), "Chapter 2");
    EXPECT_EQ(Text("_killCountText"), "1,234,567");
    EXPECT_EQ(Text("_goldResultText"), "1,240");
    EXPECT_EQ(Text("_clearResultText"), "450");
    // Both amounts are gold, and both rows show its icon in full.
    for (const char* icon : {"_goldIconImage", "_clearIconImage"}) {
        ASSERT_NE(popup.FindDescendant(icon), nullptr) << icon;
        ASSERT_TRUE(Shown(icon)) << icon;
        EXPECT_EQ(Text(icon), "💰") << icon;
        EXPECT_FLOAT_EQ(popup.FindDescendant(icon)->FindComponent<Label>()->Alpha(), 1) << icon;
    }
}

TEST_F(StageResultPopupTest, AGoldBonusCountsToTheBaseAmountFirstAndThenToWhatWasPaid) {
    StageResultPopup& popup = Open(StagePlayResult::Failed, 50);
    popup.OnSaved({.IncrementGold = 300});
    std::vector<std::string> shown;
    for (int frame = 0; frame < 500 && popup.IsRevealing(); ++frame) {
        Step();
        const std::string gold = Text("_goldResultText");
        if (Shown("_goldResultText") && (shown.empty() || shown.back() != gold))
            shown.push_back(gold);
        if (Shown("_goldBuffBackground")) {
            EXPECT_EQ(Text("_goldBuffPercentText"), "+50%");
        }
    }
    EXPECT_NE(std::ranges::find(shown, "200"), shown.end());
    const auto paused = std::ranges::find(shown, "200");
    ASSERT_NE(paused, shown.end());
    EXPECT_NE(std::find(paused, shown.end(), "0"), shown.end()) << "it counts again from 0";
    EXPECT_EQ(shown.back(), "300");
    EXPECT_FALSE(Shown("_clearLabel"));
}

TEST_F(StageResultPopupTest, WithoutABonusTheBadgeNeverShows) {
    StageResultPopup& popup = Open(StagePlayResult::Cleared);
    popup.OnSaved({.RewardGold = 100, .IncrementGold = 300});
    for (int frame = 0; frame < 500 && popup.IsRevealing(); ++frame) {
        Step();
        ASSERT_FALSE(Shown("_goldBuffBackground"));
    }
    EXPECT_EQ(Text("_goldResultText"), "300");
}

TEST_F(StageResultPopupTest, ACardForEveryRewardAboveZeroInItsFixedOrder) {
    StageResultPopup& popup = Open(StagePlayResult::Cleared);
    popup.DisplayRewards(
        {.GainedGem = 12,
         .RandomEquipmentTicketResults = {{Shared::EquipmentSlot::Ring, 0}, {Shared::EquipmentSlot::Armor, 2}},
         .MainHeroTicketResults = 0,
         .EventRouletteTicketResults = 3,
         .FirstClearRewardSpecialDNA = 5,
         .GainedBoardGameDices = {{"NoSuchGame", 4}}});
    std::vector<std::string> amounts;
    for (RewardItemCard* card : popup.RewardItems())
        amounts.push_back(card->AmountText());
    // Gems, then the special DNA, the armour tickets and the roulette tickets; the zero and the unknown game none.
    ASSERT_EQ(popup.RewardItems().size(), 4u);
    EXPECT_EQ(popup.RewardItems()[0]->GetItemType(), ItemType::Gem);
    EXPECT_EQ(amounts[1], "5");
    EXPECT_EQ(amounts[2], "2");
    EXPECT_EQ(amounts[3], "3");
    // Each comes in as the reveal reaches it, and a second answer makes no more.
    popup.OnSaved({.GainedGem = 12});
    popup.OnSaved({.GainedGem = 12, .FirstClearRewardGem = 3});
    EXPECT_EQ(popup.RewardItems().size(), 1u);
    EXPECT_FALSE(popup.RewardItems()[0]->IsActive());
    popup.SkipReveal();
    EXPECT_TRUE(popup.RewardItems()[0]->IsActive());
    EXPECT_TRUE(Shown("_rewardItemBackground"));
}

// Nothing cuts the reveal short: a tap on the popup while it plays leaves the buttons hidden until its end.
TEST_F(StageResultPopupTest, ATapDuringTheRevealChangesNothingAndTheButtonsComeAtItsEnd) {
    StageResultPopup& popup = Open(StagePlayResult::Cleared);
    popup.OnSaved({.IncrementAccountExp = 10, .RewardGold = 100, .IncrementGold = 300});
    StepSeconds(0.5f);
    ASSERT_TRUE(popup.IsRevealing());
    // Beside the panel, on the popup's own ground.
    const Rect ground = popup.CanvasRect();
    UIProbe::TapAt({ground.XMin() + 20, ground.YMin() + 20});
    Step();
    EXPECT_TRUE(popup.IsRevealing());
    EXPECT_FALSE(popup.ConfirmButton().IsActiveInHierarchy());
    StepSeconds(30);
    EXPECT_FALSE(popup.IsRevealing());
    EXPECT_TRUE(popup.ConfirmButton().IsActiveInHierarchy());
}

// The panel has the room of the whole result from the first line on, so the title and each line stay where they come
// in (the panel used to grow with every line and push all above it up).
TEST_F(StageResultPopupTest, ThePanelAndItsTitleStandStillThroughTheReveal) {
    for (const StagePlayResult result : {StagePlayResult::Cleared, StagePlayResult::Failed}) {
        StageResultPopup& popup = Open(result);
        popup.OnSaved({.IncrementAccountExp = 10, .RewardGold = 100, .IncrementGold = 300, .GainedGem = 30});
        const auto rectOf = [&popup](const char* name) {
            return popup.FindDescendant(name)->FindComponent<Widget>()->CanvasRect();
        };
        const char* title = result == StagePlayResult::Cleared ? "_titles" : "_failTitle";
        // Past the popup's own opening scale.
        StepSeconds(0.4f);
        const Rect panel = rectOf("_panel"), titleAtFirst = rectOf(title);
        Rect chapterName;
        bool chapterNameSeen = false;
        for (int frame = 0; frame < 1000 && popup.IsRevealing(); ++frame) {
            Step();
            const Rect now = rectOf("_panel");
            ASSERT_FLOAT_EQ(now.Y, panel.Y) << frame;
            ASSERT_FLOAT_EQ(now.Height, panel.Height) << frame;
            ASSERT_FLOAT_EQ(rectOf(title).Y, titleAtFirst.Y) << frame;
            if (Shown("_chapterNameLabel") && !chapterNameSeen) {
                chapterName = rectOf("_chapterNameLabel");
                chapterNameSeen = true;
            }
        }
        EXPECT_FALSE(popup.IsRevealing());
        ASSERT_TRUE(chapterNameSeen);
        EXPECT_FLOAT_EQ(rectOf("_chapterNameLabel").Y, chapterName.Y);
        // Everything fits: the buttons lie inside the panel.
        EXPECT_GE(popup.ConfirmButton().CanvasRect().Y, panel.Y);
        popup.Close(true);
        Step();
    }
}

TEST_F(StageResultPopupTest, ARunThatEarnedOnlyGoldShowsNoFrameForCards) {
    StageResultPopup& popup = Open(StagePlayResult::Failed);
    popup.OnSaved({.GainedGem = 0});
    popup.SkipReveal();
    EXPECT_TRUE(popup.RewardItems().empty());
    EXPECT_FALSE(Shown("_rewardItemBackground"));
    EXPECT_TRUE(Shown("_goldResultText"));
}

// A failed run animates one level-up however far the gain reaches: the level after the one it began at, the bar
// full and the count running to all that the gain carried past the first requirement.
TEST_F(StageResultPopupTest, AClearFillsTheLevelBarThroughEveryLevelAndAFailureThroughTheFirstOnly) {
    const auto& levels = Shared::StaticDataRepository::Instance().AccountLevels();
    // From 50 experience at level 2, exactly to level 5.
    const std::int64_t gain = levels.GetExpForLevelUp(2) - 50 + levels.GetExpForLevelUp(3) + levels.GetExpForLevelUp(4);
    const std::int64_t carried = levels.GetExpForLevelUp(3) + levels.GetExpForLevelUp(4);
    const struct {
        StagePlayResult Result;
        std::vector<std::string> Levels;
        std::int64_t FinalExp, FinalRequired;
        float FinalBar;
    } cases[] = {
        {StagePlayResult::Cleared, {"Lv 2", "Lv 3", "Lv 4", "Lv 5"}, 0, levels.GetExpForLevelUp(5), 0},
        {StagePlayResult::Failed, {"Lv 2", "Lv 3"}, carried, levels.GetExpForLevelUp(3), 1},
    };
    for (const auto& c : cases) {
        StageResultPopup& popup = Open(c.Result);
        popup.OnSaved({.IncrementAccountExp = gain});
        std::vector<std::string> shown;
        // Each level-up counts all that the run carried past the requirement before the next one.
        std::map<std::string, std::int64_t> highestCount;
        for (int frame = 0; frame < 1000 && popup.IsRevealing(); ++frame) {
            Step();
            if (!Shown("_levelText"))
                continue;
            const std::string level = Text("_levelText");
            if (shown.empty() || shown.back() != level)
                shown.push_back(level);
            if (const std::string count = Replace(Text("_currentExpText"), ",", ""); !count.empty())
                highestCount[level] = std::max<std::int64_t>(highestCount[level], std::stoll(count));
        }
        EXPECT_EQ(shown, c.Levels);
        EXPECT_EQ(highestCount["Lv 3"], carried);
        EXPECT_EQ(std::stoll(Replace(Text("_currentExpText"), ",", "")), c.FinalExp);
        EXPECT_EQ(Text("_maxExpText"), ToText(c.FinalRequired, "N0"));
        EXPECT_EQ(Popup->FindDescendant("_expSlider")->FindComponent<HudBar>()->Value(), c.FinalBar)
            << "full when the count runs past the requirement";
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / Format("ResultLevelBar{0}.png", EnumName(c.Result)));
        StageRoot->CloseAndDestroyPopup(popup, nullptr, true);
        Step();
    }
}

TEST_F(StageResultPopupTest, AtTheHighestLevelTheBarStandsFullWithoutFigures) {
    const auto& levels = Shared::StaticDataRepository::Instance().AccountLevels();
    const int top = levels.MaxLevel();
    // Already at the top, and reaching it in this run.
    const struct {
        int Level;
        std::int64_t Exp, Gain;
    } cases[] = {{top, 0, 500}, {top - 1, 10, levels.GetExpForLevelUp(top - 1) + 200}};
    for (const auto& c : cases) {
        for (const StagePlayResult result : {StagePlayResult::Cleared, StagePlayResult::Failed}) {
            StageResultPopup& popup = Open(result);
            popup.SetPreviousAccountForPreview(c.Level, c.Exp, 0);
            popup.OnSaved({.IncrementAccountExp = c.Gain});
            for (int frame = 0; frame < 1000 && popup.IsRevealing(); ++frame) {
                Step();
                if (Shown("_maxExpText")) {
                    ASSERT_EQ(Text("_maxExpText").find("9,223"), std::string::npos);
                }
            }
            EXPECT_EQ(Text("_levelText"), Format("Lv {0}", top)) << c.Level;
            EXPECT_EQ(Text("_maxExpText"), "Max level") << c.Level;
            EXPECT_FALSE(Shown("_currentExpText"));
            EXPECT_FALSE(Shown("_slashText"));
            EXPECT_EQ(Popup->FindDescendant("_expSlider")->FindComponent<HudBar>()->Value(), 1) << c.Level;
            StageRoot->CloseAndDestroyPopup(popup, nullptr, true);
            Step();
        }
    }
}

// The result popup in a stage scene of its own, which its confirm button leaves for the next scene.
class StageResultExitTest : public UITest {
protected:
    StageResultExitTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        SceneChanger& scenes = EngineGlobal::Scenes();
        scenes.RegisterScene(SceneType::Stage, [this](Scene& scene) -> BaseScene& {
            StageRoot = &scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
            StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 1, std::nullopt);
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Stage);
        });
        scenes.RegisterScene(SceneType::Restarter, [](Scene& scene) -> BaseScene& {
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Restarter);
        });
        scenes.ChangeTo(SceneType::Stage, nullptr, "play");
        StepSeconds(0.1f);
    }

    StageSceneUIRoot* StageRoot = nullptr;
};

// The confirm button closes the popup with its animation and changes scene in the same tap. The stage scene goes
// before the animation ends; that is still a popup closed as it should be, and leaving logs nothing about it.
TEST_F(StageResultExitTest, ConfirmingLeavesTheStageWithNoPopupBehindAndNoWarning) {
    ASSERT_EQ(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::Stage);
    auto& popup = StageRoot->CreateAndAddPopup<StageResultPopup>(StageResultPopup::TEMPLATE_PATH, false);
    int completions = 0;
    popup.Initialize({.PlayResult = StagePlayResult::Cleared, .Type = StageType::Chapter, .ChapterName = "Chapter 2"},
                     [this, &popup, &completions](bool skip) {
                         StageRoot->CloseAndDestroyPopup(
                             popup, [&completions] { ++completions; }, skip);
                     });
    popup.SetPreviousAccountForPreview(2, 50, 0);
    popup.OnSaved({.RewardGold = 100, .IncrementGold = 300});
    StepSeconds(30);
    ASSERT_TRUE(popup.ConfirmButton().IsActiveInHierarchy());
    const Handle<StageResultPopup> result(popup);
    Logger.Clear();

    UIProbe::Tap("_confirmButton");
    EXPECT_TRUE(StageRoot->HasAnyPopup()) << "closing, it is still in the list";
    StepSeconds(0.5f);

    EXPECT_NE(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::Stage);
    EXPECT_FALSE(result) << "the popup went with its scene";
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{});
    EXPECT_EQ(Logger.Lines(LogLevel::Info),
              Lines{"Stage 씬에서 Restarter 씬으로 전환합니다. 씬 전환 이유: 스테이지 종료"})
        << "and no removal ran for it afterwards";
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Vexel
