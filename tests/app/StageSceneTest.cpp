#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <unistd.h>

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
#include "client/ui/stage/BossVSSequencePopup.h"
#include "client/ui/stage/CharacterSelectorPopup.h"
#include "client/ui/stage/DungeonStartingSkillPopup.h"
#include "client/ui/stage/GoldRoulettePopup.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "client/ui/stage/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/ResurrectionPopup.h"
#include "client/ui/stage/SkillBoxPopup.h"
#include "client/ui/stage/StageCommentPopups.h"
#include "client/ui/stage/StagePopups.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/StageResultPopup.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/TutorialControllerGroup.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/InputField.h"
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
namespace {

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
        EXPECT_EQ(errors, MissingMonsterAIErrors());
        std::filesystem::remove_all(Home.parent_path());
    }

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
            Host.Step(*Client);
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
    TakingCards = true;

    const std::int64_t goldBefore = GameClient::Instance().CS().UserGameData()->Gold;
    // The chapter's boss takes the experience bar's place while it lives.
    ASSERT_TRUE(RunUntil([&] { return root.BossBar().IsActive(); }));
    EXPECT_FALSE(root.ExpBar().IsActive());
    EXPECT_EQ(root.BossBar().HPSlider().Value(), 1);  // nothing here can hurt it yet
    // A hero of level 2 cannot beat a boss that fights back in time; the test ends the fight as the boss comes.
    ASSERT_TRUE(RunUntil([&] {
        Scene()->CurrentStage()->KillAllMonsterAllianceCharacters();
        return !root.BossBar().IsActive();
    }));
    EXPECT_TRUE(root.ExpBar().IsActive());
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() && root.OpenResult()->IsSaved(); }, 120))
        << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_GE(data.ClearedHighestChapter, 0);
    EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
    // A tap plays the reveal to its end; a second one adds nothing.
    StageResultPopup& result = *root.OpenResult();
    UIProbe::Tap("_skipRevealArea");
    UIProbe::Tap("_skipRevealArea");
    EXPECT_FALSE(result.IsRevealing());
    EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
    const std::int64_t clearGold = Shared::StaticDataRepository::Instance().Chapters().FindChapter(0)->RewardGold;
    EXPECT_EQ(result.FindDescendant("_clearResultText")->FindComponent<Label>()->Text(), ToText(clearGold, "N0"));
    EXPECT_EQ(result.FindDescendant("_goldResultText")->FindComponent<Label>()->Text(),
              ToText(*root.SavedGold - clearGold, "N0"));
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 2));
    UIProbe::Tap("_confirmButton");
    // Closing, it takes no second tap.
    EXPECT_FALSE(result.ConfirmButton().Interactable());
    EXPECT_TRUE(RunUntil([] { return Scene() == nullptr; }, 60));
}

TEST_F(StageSceneTest, ABuffTextFollowsTheHeroForTwoSecondsAndGoesBackToThePool) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // The tutorial shows how to steer once its hero is in.
    ASSERT_TRUE(RunUntil([&] { return root.TutorialController() != nullptr; }, 2));
    EXPECT_TRUE(root.TutorialController()->IsEnabled());
    root.DisplayPlayerCharacterBuff(*Hero(), "ATK +10%");
    root.DisplayPlayerCharacterBuff(*Hero(), "SPD +5%");
    std::vector<PlayerCharacterBuffDisplayer*> shown;
    for (const auto& child : root.Children())
        if (auto* displayer = dynamic_cast<PlayerCharacterBuffDisplayer*>(child.get());
            displayer && displayer->IsActive())
            shown.push_back(displayer);
    ASSERT_EQ(shown.size(), 2u);
    PlayerCharacterBuffDisplayer& first = *shown[0];
    EXPECT_EQ(first.BuffText().Text(), "ATK +10%");
    const float started = GameTime::Now();
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 0.6f; }, 5));
    EXPECT_FLOAT_EQ(first.BuffText().Alpha(), 1);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "TutorialHintAndBuffText.png");
    // Wherever the hero and the camera go, the text stands above and to the right of the hero.
    Hero()->GetNode().Translate({2, 0});
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 0.8f; }, 5));
    const Vec2 viewport =
        CameraController::Current().MainCamera().WorldToViewport(Hero()->Pos() + PlayerCharacterBuffDisplayer::OFFSET);
    EXPECT_NEAR(first.AnchoredPosition().X, (viewport.X - 0.5f) * root.Size().X, 1);
    EXPECT_NEAR(first.AnchoredPosition().Y, (viewport.Y - 0.5f) * root.Size().Y, 1);
    EXPECT_GT(first.AnchoredPosition().X, 0);
    EXPECT_GT(first.AnchoredPosition().Y, 0);
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 2.1f; }, 5));
    EXPECT_FALSE(first.IsActive());
}

TEST_F(StageSceneTest, TheTutorialsPauseMenuShowsTheHerosSkillsAndCannotGiveUp) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
    RunUntil([] { return false; }, 0.3f);
    EXPECT_EQ(UIProbe::Find("_giveUpButton"), nullptr);
    EXPECT_NE(UIProbe::Find("_activeSkillIcon0"), nullptr) << "the basic skill";
    EXPECT_EQ(UIProbe::Find("_activeSkillIcon1"), nullptr);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "PauseMenuInTheTutorial.png");
    UIProbe::Tap("_continueButton");
    EXPECT_TRUE(RunUntil([] { return !Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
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

namespace Vexel {
namespace {

TEST_F(StageSceneTest, TheGuildChatWindowKeepsItsNewestLinesAndShowsWhatPlayersWroteAsWritten) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    // The corner is kept per account; what does not read as one is the bottom left.
    const std::string key =
        "StageChattingWindowPosition_" + std::to_string(GameClient::Instance().CS().CachedAccountId());
    Preferences::Current().SetString(key, "Upstairs");
    EXPECT_EQ(StageChattingWindow::Position(), StageChattingWindowPosition::Left);
    StageChattingWindow::SetPosition(StageChattingWindowPosition::Right);
    EXPECT_EQ(Preferences::Current().GetString(key), "Right");
    EXPECT_EQ(StageChattingWindow::Position(), StageChattingWindowPosition::Right);

    StageChattingWindow& chat = Scene()->UIRootOfStage().ChattingWindow();
    chat.ApplyPosition(StageChattingWindowPosition::Left);
    chat.AddNewChattingMessage("Nova#1234", "first");
    chat.AddNewSystemMessage("Quill joined the guild.");
    chat.AddNewChattingMessage("Quill", "<color=red>loud</color>");
    RunUntil([] { return false; }, 0.1f);
    const std::vector<std::string> lines = {"", "", "Nova: first", "Quill joined the guild.",
                                            "Quill: <color=red>loud</color>"};
    for (int i = 0; i < StageChattingWindow::LineCount; ++i)
        EXPECT_EQ(chat.LineText(i), lines[i]) << i;
    EXPECT_NE(UIProbe::TextOf(chat).find("<color=red>loud</color>"), std::string::npos) << UIProbe::TextOf(chat);
    for (int i = 0; i < 6; ++i)
        chat.AddNewChattingMessage("Nova", std::to_string(i));
    RunUntil([] { return false; }, 0.1f);
    EXPECT_EQ(chat.LineText(0), "Nova: 1");
    EXPECT_EQ(chat.LineText(4), "Nova: 5");
}

TEST_F(StageSceneTest, AReviewRequestSavesTheRunFirstAndSendsACommentOfAtMost512CharactersBeforeTheLobby) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    auto& request = root.CreateAndAddPopup<StageCommentRequestPopup>(StageCommentRequestPopup::TEMPLATE_PATH, true);
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(0);
    ASSERT_NE(chapter, nullptr);
    request.Initialize(*chapter, 10, 0, 0, 0, 42.7f, 0, 0, 5,
                       [&](bool skip) { root.CloseAndDestroyPopup(request, nullptr, skip); });
    RunUntil([] { return false; }, 0.2f);
    if (!request.IsServerRequestCompleted()) {
        UIProbe::Tap("_writeCommentButton");
        EXPECT_NE(UIProbe::Find("CommonPopup"), nullptr) << "asked to wait";
        RunUntil([] { return false; }, 0.2f);
        UIProbe::Tap("CommonPopup/_centerButton");
    }
    ASSERT_TRUE(RunUntil([&] { return request.IsServerRequestCompleted(); }, 60));
    RunUntil([] { return false; }, 0.5f);
    UIProbe::Tap("_writeCommentButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_commentInputField") != nullptr; }, 2)) << UIProbe::DumpTree();
    auto& field = *dynamic_cast<InputField*>(UIProbe::Find("_commentInputField"));
    const auto send = [] { return dynamic_cast<const VexelButton*>(UIProbe::Find("_sendButton"))->Interactable(); };
    EXPECT_FALSE(send());
    field.SetText(std::string(513, 'a'));
    EXPECT_FALSE(send());
    field.SetText(std::string(512, 'a'));
    EXPECT_TRUE(send());
    field.SetText("");
    EXPECT_FALSE(send());
    field.SetText("Great little game");
    RunUntil([] { return false; }, 0.3f);
    UIProbe::Tap("_sendButton");
    EXPECT_TRUE(RunUntil([] { return Scene() == nullptr; }, 60)) << UIProbe::DumpTree();
    EXPECT_TRUE(GameClient::Instance().CS().UserGameData()->IsWriteReviewComment);
}

TEST_F(StageSceneTest, ALevelUpWithNothingLeftToLearnOffersMeatThatHealsAQuarterAndGoldWhileTheBonusLasts) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    Healing = false;
    PlayerCharacter& hero = *Hero();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    LevelUpBonusGold& bonus = Scene()->CurrentStage()->Extension<LevelUpBonusGold>();
    const std::int64_t remaining = bonus.Remaining();
    hero.ForceAdjustCurrentHP(-hero.CurrentHP() + 1);
    root.AskSkillChoice(hero, {{}});
    ASSERT_NE(root.OpenSkillSelector(), nullptr);
    EXPECT_NE(UIProbe::Find("_skillCard0"), nullptr);
    // The gold card takes its portion as it is shown.
    EXPECT_EQ(UIProbe::Find("_skillCard1") != nullptr, remaining > 0);
    EXPECT_EQ(bonus.Remaining(), remaining - std::min(remaining, bonus.LevelUpBonusGoldPerUnit()));
    EXPECT_EQ(UIProbe::Find("_skillCard2"), nullptr);
    root.OpenSkillSelector()->Select(0);
    EXPECT_NEAR(hero.CurrentHP(), 1 + hero.MaxHP() * 0.25f, 0.01f);
    EXPECT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
}

TEST_F(StageSceneTest, ASkillBoxTeachesItsSkillsInOrderOnlyOnContinueAndASkipEndsTheRevealSooner) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const float speed = GameTime::Scale();
    root.OpenSkillBox(*Hero(), 3);
    root.OpenSkillBox(*Hero(), 3);  // refused: one is open
    SkillBoxPopup* popup = root.OpenSkillBoxPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(root.IsSkillBoxOpen());
    EXPECT_EQ(GameTime::Scale(), 0);
    const std::vector<Shared::SkillKey> granted = popup->AcquiredSkills();
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_EQ(popup->CoinIndices(), (std::vector<int>{3, 1, 5}));
    const IHeroSkillSet& skills = *Hero()->Skills();
    std::vector<int> levelsBefore;
    for (const Shared::SkillKey& key : granted)
        levelsBefore.push_back(skills.GetSkillLevel(key.Id));

    ASSERT_TRUE(RunUntil([&] { return popup->IsRevealStarted(); }, 2));
    EXPECT_TRUE(popup->IsMediumFireworkPlaying() || !popup->IsFullFireworkPlaying());
    UIProbe::Tap("_skipButton");
    // A full reveal of three capsules takes some 3.5 s; skipped, it ends within a few frames.
    ASSERT_TRUE(RunUntil([&] { return popup->IsRevealFinished(); }, 0.5f));
    for (std::size_t i = 0; i < granted.size(); ++i)
        EXPECT_EQ(skills.GetSkillLevel(granted[i].Id), levelsBefore[i]) << "nothing is learnt before continue";
    EXPECT_EQ(UIProbe::Find("_skipButton"), nullptr);
    UIProbe::Tap("_continueButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillBoxPopup() == nullptr; }, 2));
    // Each grant names the level it brings; one skill may rise several times in one box.
    for (const Shared::SkillKey& key : granted)
        EXPECT_GE(skills.GetSkillLevel(key.Id), key.Level);
    EXPECT_EQ(GameTime::Scale(), speed);
}

TEST_F(StageSceneTest, InAutoPlayASkillBoxContinuesByItselfThreeSecondsAfterTheReveal) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const IHeroSkillSet& skills = *Hero()->Skills();
    const std::vector<Shared::SkillKey> granted =
        Hero()->SkillDeck().SelectSkillsToLearnBySkillBox(skills, 1, Scene()->CurrentStage()->GetRandom());
    ASSERT_EQ(granted.size(), 1u);
    auto& popup = root.CreateAndAddPopup<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH, true);
    int closes = 0;
    popup.Initialize(Handle<PlayerCharacter>(*Hero()), granted, granted, true, Scene()->CurrentStage()->GetRandom(),
                     [&](bool) { ++closes; });
    ASSERT_TRUE(RunUntil([&] { return popup.IsRevealFinished(); }, 5));
    EXPECT_EQ(popup.CoinIndices(), std::vector<int>{3});
    EXPECT_FALSE(popup.IsMediumFireworkPlaying());
    EXPECT_FALSE(popup.IsFullFireworkPlaying());
    EXPECT_NE(UIProbe::TextOf(popup).find("3 s"), std::string::npos) << UIProbe::TextOf(popup);
    RunUntil([] { return false; }, 2.5f);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(RunUntil([&] { return closes == 1; }, 1));
    EXPECT_EQ(skills.GetSkillLevel(granted[0].Id), granted[0].Level);
    root.CloseAndDestroyPopup(popup, nullptr, true);
}

TEST_F(StageSceneTest, ABoxWithNothingToTeachHealsATenthPerMeatScaledByTheEatingRate) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    Healing = false;
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    PlayerCharacter& hero = *Hero();
    hero.ForceAdjustCurrentHP(-hero.CurrentHP() + 1);
    auto& popup = root.CreateAndAddPopup<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH, true);
    Random random(11);
    popup.Initialize(Handle<PlayerCharacter>(hero), {}, {}, false, random, [](bool) {});
    const auto& rewards = popup.Rewards();
    ASSERT_FALSE(rewards.empty());
    ASSERT_LE(rewards.size(), 5u);
    EXPECT_EQ(popup.CoinIndices().size(), rewards.size());
    const auto meats = std::ranges::count(rewards, SkillSelectorRewardType::Meat, &SkillBoxPopup::Reward::Type);
    std::int64_t gold = 0;
    for (const auto& reward : rewards)
        gold += reward.Amount;
    const std::int64_t goldBefore = hero.Gold();
    ASSERT_TRUE(RunUntil([&] { return popup.IsRevealFinished(); }, 10));
    EXPECT_EQ(hero.CurrentHP(), 1) << "nothing is applied before continue";
    UIProbe::Tap("_continueButton");
    const float expected =
        1 + hero.MaxHP() * 0.1f * static_cast<float>(meats) * hero.HeroStats().EatingHPRecoveryRate.Value();
    EXPECT_NEAR(hero.CurrentHP(), std::min(expected, hero.MaxHP()), 0.01f);
    EXPECT_GE(hero.Gold(), goldBefore + gold);
}

TEST_F(StageSceneTest, TheGoldRoulettePaysItsSectorOnceWhetherTheSpinIsSkippedOrNot) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    PlayerCharacter& hero = *Hero();
    const float rate = hero.HeroStats().GoldIncreaseRate.Value();
    const auto paid = [rate](std::int64_t amount) {
        return amount + static_cast<std::int64_t>(rate * static_cast<float>(amount));
    };
    for (const bool skip : {true, false}) {
        root.OpenGoldRoulette(hero, 100);
        GoldRoulettePopup* popup = root.OpenGoldRoulettePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GameTime::Scale(), 0);
        const std::int64_t before = hero.Gold();
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_spinButton") != nullptr; }, 1));
        UIProbe::Tap("_spinButton");
        if (skip) {
            RunUntil([] { return false; }, 0.5f);
            EXPECT_FALSE(popup->HasResult());
            UIProbe::Tap("_skipButton");
            EXPECT_TRUE(popup->HasResult());
        } else {
            ASSERT_TRUE(RunUntil([&] { return popup->HasResult(); }, 6));
        }
        const int index = popup->SectorIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, GoldRoulettePopup::SectorCount);
        const float turns = (popup->FinalAngle() - static_cast<float>(index + 1) * 45) / 360;
        EXPECT_TRUE(turns == 5 || turns == 6) << turns;
        EXPECT_FLOAT_EQ(popup->WheelRotation(), popup->FinalAngle());
        // The sector drawn stands under the pointer at the top of the wheel.
        float highest = -1e9f;
        int top = -1;
        for (int i = 0; i < GoldRoulettePopup::SectorCount; ++i) {
            const Node* card = UIProbe::Find("_rewardItemCard" + std::to_string(i));
            ASSERT_NE(card, nullptr);
            if (card->Position().Y > highest) {
                highest = card->Position().Y;
                top = i;
            }
        }
        EXPECT_EQ(top, index);
        const std::int64_t amount = GoldRoulettePopup::GetGoldCoefficient(GoldRoulettePopup::SIZE_ORDER[index]) * 100;
        EXPECT_EQ(hero.Gold(), before + paid(amount));
        RunUntil([] { return false; }, 0.5f);
        EXPECT_EQ(hero.Gold(), before + paid(amount)) << "paid once";
        UIProbe::Tap("_continueButton");
        ASSERT_TRUE(RunUntil([&] { return root.OpenGoldRoulettePopup() == nullptr; }, 2));
        EXPECT_GT(GameTime::Scale(), 0);
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// A player well into the game, who has every mode open. Waits on server answers and advert loads allow a minute of
// frames: the local server answers in real time, which a busy machine stretches, and a wait ends when its answer is in.
class StageModesTest : public StageSceneTest {
protected:
    std::optional<std::string> SampleAccount() const override { return "late"; }
    bool IsStartedUp() const override { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }

    // Asks the server to start the run, as the lobby's mode pages do, and waits for its answer.
    template <class Request>
    int Enter(Request request) {
        std::optional<int> code;
        GameClient::Instance().CS().Call(
            std::move(request), [&](typename Request::Response& response) { code = ToNumber(response.ResultCode); },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
        RunUntil([&] { return code.has_value(); }, 120);
        return code.value_or(-1);
    }

    struct Run {
        StageType Type;
        int ChapterNumber = 0;
        Shared::ChapterChallengeType ChallengeType{};
        int ModeNumber = 0;
    };

    void Play(const Run& run) {
        auto setup = std::make_shared<StageSceneInitialData>();
        setup->Type = run.Type;
        setup->ChapterNumber = run.ChapterNumber;
        setup->ChallengeType = run.ChallengeType;
        setup->ModeNumber = run.ModeNumber;
        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
    }

    struct Mode {
        Run Setup;
        std::function<int()> Enter;
    };

    // A run of each mode but the laboratory, with the request that starts it on the server.
    std::vector<Mode> Modes() {
        const int cleared = GameClient::Instance().CS().UserGameData()->ClearedHighestChapter;
        const auto* raid = Shared::StaticDataRepository::Instance().Raids().FindRaidByChapterRequirement(cleared);
        EXPECT_NE(raid, nullptr);
        if (!raid)
            return {};
        const Mode modes[] = {
            {{.Type = StageType::Chapter, .ChapterNumber = 2},
             [&] {
                 Shared::EnterChapterRequest request;
                 request.ChapterNumber = 2;
                 request.MainChapterRewardMultiplier = 1;
                 request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                 return Enter(request);
             }},
            {{.Type = StageType::ChapterChallenge,
              .ChapterNumber = 1,
              .ChallengeType = Shared::ChapterChallengeType::Hard},
             [&] {
                 Shared::EnterChapterChallengeRequest request;
                 request.ChapterNumber = 1;
                 request.ChallengeType = Shared::ChapterChallengeType::Hard;
                 request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                 return Enter(request);
             }},
            {{.Type = StageType::Raid, .ModeNumber = raid->RaidNumber},
             [&] {
                 Shared::EnterRaidRequest request;
                 request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                 return Enter(request);
             }},
            {{.Type = StageType::Defence, .ModeNumber = 1},
             [&] {
                 Shared::EnterDefenceRequest request;
                 request.DefenceNumber = 1;
                 request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                 return Enter(request);
             }},
            {{.Type = StageType::Dungeon, .ModeNumber = 1},
             [&] {
                 Shared::EnterDungeonRequest request;
                 request.DungeonNumber = 1;
                 request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                 return Enter(request);
             }},
        };
        return {std::begin(modes), std::end(modes)};
    }

    // Struck down, with the revival offer up.
    bool Fall() {
        Healing = false;
        Stage& stage = *Scene()->CurrentStage();
        return RunUntil([&] {
            if (!Hero()->IsDead() && !Hero()->IsFakeDead())
                Hero()->Hitted(stage, nullptr, Hero()->MaxHP() * 100, false, {1, 0}, Hero()->Pos(), "");
            return Scene()->UIRootOfStage().OpenResurrection() != nullptr;
        });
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
        Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
        ASSERT_TRUE(RunUntil([this] { return IsStartedUp(); })) << UIProbe::DumpTree();
    }

    // Plays the run until its hero stands in the arena.
    void StartRun(const Mode& mode) {
        ASSERT_EQ(mode.Enter(), 0);
        EXPECT_NE(GameClient::Instance().CS().UserGameData()->StagePlayStatus, Shared::StagePlayStatus::NotInStage);
        Play(mode.Setup);
        ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
    }

    static AnalyticsEvent GivenUpEventOf(StageType type) {
        switch (type) {
            case StageType::Chapter: return AnalyticsEvent::ChapterGivenUp;
            case StageType::ChapterChallenge: return AnalyticsEvent::ChapterChallengeGivenUp;
            case StageType::Raid: return AnalyticsEvent::RaidGivenUp;
            case StageType::Defence: return AnalyticsEvent::DefenceGivenUp;
            default: return AnalyticsEvent::DungeonGivenUp;
        }
    }
    // An event that reached the online service with these parameters among its own, in this order.
    static bool SentOnline(const RecordingAnalytics& analytics, AnalyticsEvent event, const std::string& part = "") {
        const std::string start = "Online " + AnalyticsEvents::EventName(event) + " ";
        return std::ranges::any_of(analytics.Sent, [&](const std::string& line) {
            return line.starts_with(start) && line.find(part) != std::string::npos;
        });
    }
    static AnalyticsEvent EndedEventOf(StageType type) {
        switch (type) {
            case StageType::Chapter: return AnalyticsEvent::ChapterEnded;
            case StageType::ChapterChallenge: return AnalyticsEvent::ChapterChallengeEnded;
            case StageType::Raid: return AnalyticsEvent::RaidEnded;
            case StageType::Defence: return AnalyticsEvent::DefenceEnded;
            default: return AnalyticsEvent::DungeonEnded;
        }
    }

    // Without revivals. A shield or a dodge may take a blow, and a hero's own effects may raise it once, so it is
    // struck down until the run is over.
    void StrikeDownUntilTheRunEnds(Stage& stage) {
        Healing = false;
        stage.ActivatePlayerResurrectionSkip();
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!Hero()->IsDead())
                    Hero()->Hitted(stage, nullptr, Hero()->MaxHP() * 100, false, {1, 0}, Hero()->Pos(), "");
                return stage.HasStagePlayResult();
            },
            30));
    }

    // A dungeon's fight begins once its starting skills are drawn.
    void StartDungeonFight() {
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        ASSERT_TRUE(RunUntil([&] { return root.OpenDungeonStartingSkillSelection() != nullptr; }, 60));
        ASSERT_TRUE(RunUntil([&] { return !root.OpenDungeonStartingSkillSelection()->IsDrawing(); }, 60));
        UIProbe::Tap("_skillRefreshDungeonStartButton");
        ASSERT_TRUE(RunUntil([&] { return root.OpenDungeonStartingSkillSelection() == nullptr; }, 30));
    }
};

TEST_F(StageModesTest, AFallenHeroRisesByAnAdvertOnlyOnceItsRewardIsGrantedAndByGemsInTheNextRun) {
    const Mode chapter = Modes().front();
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    // The first advert closes without its reward. The adverts are loaded as the game's start-up would.
    Adverts& ads = UIServices::Current().Ads;
    ads.PreloadAndCacheAdUnit(ads.ADUNIT_HIGH);
    const auto realAdverts = ads.TryPlayAdUnit;
    std::function<void()> closeAdvert;
    ads.TryPlayAdUnit = [&](const std::string&, std::function<void(const std::string&)>, std::function<void()> opened,
                            std::function<void()> closed) {
        opened();
        closeAdvert = closed;
        return true;
    };
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const auto adReady = [] {
        const auto* button = dynamic_cast<const VexelButton*>(UIProbe::Find("_vvipAdButton"));
        return button && button->Interactable();
    };
    ASSERT_TRUE(RunUntil(adReady, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_vvipAdButton");
    ASSERT_TRUE(closeAdvert);
    // The countdown waits while the advert plays.
    RunUntil([] { return false; }, ResurrectionPopup::RealCountdownSeconds + 2);
    ASSERT_NE(root.OpenResurrection(), nullptr);
    closeAdvert();
    closeAdvert = nullptr;
    RunUntil([] { return false; }, 0.5f);
    ASSERT_NE(root.OpenResurrection(), nullptr) << "the offer stands again";
    EXPECT_FALSE(Scene()->CurrentStage()->HasStagePlayResult() && root.OpenResult());

    ads.TryPlayAdUnit = realAdverts;
    ASSERT_TRUE(RunUntil(adReady, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_vvipAdButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_EQ(root.OpenResult(), nullptr);
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_FALSE(Shared::ChapterLogic::IsAbleToResurrectByWatchingAd(data.ResurrectedByWatchingAdAt,
                                                                     GameClient::Instance().CS().UtcNow(), {}));

    // The next run offers no advert today, and pays with a revival coin or, without one, with gems.
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_giveUpButton") != nullptr; }, 2));
    UIProbe::Tap("_giveUpButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
    UIProbe::Tap("CommonPopup/_leftButton");
    ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }));
    Healing = true;
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall());
    EXPECT_EQ(UIProbe::Find("_vvipAdButton"), nullptr);
    const std::int64_t coins = data.ResurrectionCoin;
    const std::int64_t gems = data.GetTotalGemAmount();
    RecordingAnalytics analytics{IPlatform::Current()};
    UIProbe::Tap("_payButton");
    StageSceneUIRoot& again = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil([&] { return again.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    if (coins > 0) {
        EXPECT_EQ(data.ResurrectionCoin, coins - 1);
        EXPECT_EQ(data.GetTotalGemAmount(), gems);
        EXPECT_FALSE(SentOnline(analytics, AnalyticsEvent::ConsumeMoney));
    } else {
        EXPECT_EQ(data.GetTotalGemAmount(), gems - Shared::GameConstants::RESURRECTION_GEM_COST);
        EXPECT_TRUE(SentOnline(analytics, AnalyticsEvent::ConsumeMoney,
                               Format("\"moneyType\":\"Gem\",\"amount\":{0},\"resultAmount\":{1},\"source\":"
                                      "\"Resurrect\",\"sourceCategory\":\"Content\"",
                                      Shared::GameConstants::RESURRECTION_GEM_COST, data.GetTotalGemAmount())))
            << Join(analytics.Sent, "\n");
    }
}

TEST_F(StageModesTest, AFallenHeroRisesForARevivalCoinBeforeItsGems) {
    EditPlayerAndRestart([](Shared::UserGameData& data) { data.ResurrectionCoin = 1; });
    ASSERT_FALSE(HasFatalFailure());
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const std::int64_t gems = data.GetTotalGemAmount();
    EXPECT_EQ(UIProbe::Find("_payButtonPriceText")->FindComponent<Label>()->Text(), "1/1");
    UIProbe::Tap("_payButton");
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_EQ(data.ResurrectionCoin, 0);
    EXPECT_EQ(data.GetTotalGemAmount(), gems);
}

TEST_F(StageModesTest, ADungeonDrawsItsStartingSkillsFreeThenForGemsAndStartsOnlyBetweenDraws) {
    StartRun(Modes().back());
    ASSERT_FALSE(HasFatalFailure());
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil([&] { return root.OpenDungeonStartingSkillSelection() != nullptr; }, 60))
        << EnumName(Hero()->GetEntryStatus()) << " " << EnumName(Scene()->CurrentStage()->GetStageType());
    DungeonStartingSkillSelectionPopup& popup = *root.OpenDungeonStartingSkillSelection();
    EXPECT_EQ(GameTime::Scale(), 0);
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const auto start = [] {
        return dynamic_cast<const VexelButton*>(UIProbe::Find("_skillRefreshDungeonStartButton"));
    };
    // Each draw: start stays off until its skills are shown, and a tap on it meanwhile does nothing.
    const auto draw = [&](int expectedLeft) {
        EXPECT_TRUE(popup.IsDrawing());
        EXPECT_FALSE(start()->Interactable());
        UIProbe::Tap("_skillRefreshDungeonStartButton");
        EXPECT_NE(root.OpenDungeonStartingSkillSelection(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return !popup.IsDrawing(); }, 60)) << UIProbe::DumpTree();
        EXPECT_TRUE(start()->Interactable());
        EXPECT_EQ(data.LeftDungeonSkillSelectChances, expectedLeft);
    };
    const int allowance = Shared::GameConstants::DUNGEON_FREE_SKILL_SELECT_COUNT +
                          Shared::GameConstants::DUNGEON_PAIED_SKILL_SELECT_COUNT;
    draw(allowance - 1);
    EXPECT_NE(UIProbe::TextOf(popup).find("3 free redraws left"), std::string::npos) << UIProbe::TextOf(popup);
    for (int left = allowance - 2; left >= 3; --left) {
        UIProbe::Tap("_skillRefreshButton");
        draw(left);
    }
    EXPECT_NE(UIProbe::TextOf(popup).find("3 paid redraws left"), std::string::npos) << UIProbe::TextOf(popup);
    EXPECT_NE(UIProbe::TextOf(*UIProbe::Find("_skillRefreshButton")).find("45"), std::string::npos);
    const std::int64_t gems = data.GetTotalGemAmount();
    UIProbe::Tap("_skillRefreshButton");
    draw(2);
    EXPECT_EQ(data.GetTotalGemAmount(), gems - Shared::GameConstants::DUNGEON_SKILL_SELECT_GEM_COST);
    EXPECT_EQ(popup.CodeBreaker().ShownCode(),
              DungeonStartingSkillCodeBreakerDisplayer::CodeOf(popup.Skills().TranscendentSkillCount()));

    // The hero fights with the last draw, as far as its skills are in the game.
    const IHeroSkillSet& skills = *Hero()->Skills();
    for (const auto& reveal : popup.Skills().LastReveals()) {
        if (SkillSet::HasSkillClass(reveal.Skill.Id, reveal.Skill.Level)) {
            EXPECT_TRUE(skills.HasSkill(reveal.Skill.Id)) << EnumName(reveal.Skill.Id);
        }
    }
    const std::vector<Shared::SkillKey> popupSkills = root.DungeonStartingSkills;
    UIProbe::Tap("_skillRefreshDungeonStartButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenDungeonStartingSkillSelection() == nullptr; }, 30));
    EXPECT_TRUE(root.IsDungeonStarted());
    EXPECT_GT(GameTime::Scale(), 0);

    // The hero comes into sight with its boss, and still fights with the draw.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Level-ups take the first card; the boss's entrance waits for a touch in a started dungeon.
            if (SkillSelectorPopup* offer = root.OpenSkillSelector(); offer && !offer->IsClosing())
                offer->Select(0);
            else if (const BossVSSequencePopup* entrance = root.OpenBossVSSequence();
                     entrance && entrance->IsWaitingForTouch() && root.Popups().size() == 1)
                dynamic_cast<VexelButton*>(UIProbe::Find("_dungeonTouchToStartButton"))->onClick().Invoke();
            return Hero()->GetEntryStatus() == EntryStatus::Entered;
        },
        240))
        << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.1f);
    for (const auto& reveal : popupSkills) {
        if (SkillSet::HasSkillClass(reveal.Id, reveal.Level)) {
            EXPECT_EQ(Hero()->Skills()->GetSkillLevel(reveal.Id), reveal.Level) << EnumName(reveal.Id);
        }
    }
}

TEST_F(StageModesTest, ARunCutOffByAClosedGameGoesOnFromItsLastSaveAtTheNextLaunch) {
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    Hero()->ReserveToGainExp(Hero()->Level().ExpToNextLevel() * 3);
    // Level-ups ask for skills; the first card each time.
    ASSERT_TRUE(RunUntil(
        [] {
            SkillSelectorPopup* offer = Scene()->UIRootOfStage().OpenSkillSelector();
            if (offer && !offer->IsClosing())
                offer->Select(0);
            return Hero()->Level().Level() >= 3 && !offer;
        },
        20));
    // Past a save, which comes every 10 s of play.
    RunUntil([] { return false; }, 11);
    const std::optional<PlayerStageProgress> saved = ReadPlayerStageProgress();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MainChapterKey, 2);
    EXPECT_GE(saved->CurrentLevel, 3);
    EXPECT_FALSE(saved->AcquiredSkills.empty());

    // The same player launches the game again.
    Client.reset();
    Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; })) << UIProbe::DumpTree();
    UIProbe::Tap("CommonPopup/_leftButton");
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }))
        << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(Scene()->CurrentStage()->ChapterNumber(), 2);
    EXPECT_EQ(Hero()->Level().Level(), saved->CurrentLevel);
    EXPECT_GE(Scene()->CurrentStage()->StageRunningTime(), saved->StageRunningTime);
    for (const auto& [id, level] : saved->AcquiredSkills)
        EXPECT_EQ(Hero()->Skills()->GetSkillLevel(id), level) << EnumName(id);
    EXPECT_FALSE(GameClient::ReadArchivedStageProgressJson()) << "a resumed run keeps no record";
}

TEST_F(StageModesTest, TheLobbyLoadsEveryAdvertUnitSoThatAnAdvertButtonCanLightUp) {
    const Adverts& ads = UIServices::Current().Ads;
    for (const std::string& unit : {ads.ADUNIT_HIGH, ads.ADUNIT_MID, ads.ADUNIT_LOW})
        EXPECT_TRUE(RunUntil([&] { return ads.IsAdAvailable(unit); }, 60)) << unit;
}

TEST_F(StageModesTest, GivingUpEndsTheRunOfEveryModeOnTheServerAndGoesBackToTheLobby) {
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(EnumName(mode.Setup.Type));
        StartRun(mode);
        if (HasFatalFailure())
            return;
        if (mode.Setup.Type == StageType::Dungeon)
            StartDungeonFight();
        if (HasFatalFailure())
            return;
        UIProbe::Tap("_pauseButton");
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_giveUpButton") != nullptr; }, 2));
        UIProbe::Tap("_giveUpButton");
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
        UIProbe::Tap("CommonPopup/_leftButton");
        EXPECT_EQ(AnalyticsClient::Instance().LastEvent(), GivenUpEventOf(mode.Setup.Type));
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }))
            << UIProbe::DumpTree();
        EXPECT_EQ(GameClient::Instance().CS().UserGameData()->StagePlayStatus, Shared::StagePlayStatus::NotInStage);
    }
}

TEST_F(StageModesTest, AFallenHeroEndsTheRunOfEveryModeWithItsResultKeptOnTheServer) {
    TakingCards = true;
    RecordingAnalytics analytics{IPlatform::Current()};
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(EnumName(mode.Setup.Type));
        StartRun(mode);
        if (HasFatalFailure())
            return;
        if (mode.Setup.Type == StageType::Dungeon)
            StartDungeonFight();
        if (HasFatalFailure())
            return;
        Stage& stage = *Scene()->CurrentStage();
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        Hero()->GainGold(70);
        const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
        const std::int64_t goldBefore = data.Gold;
        analytics.Sent.clear();
        StrikeDownUntilTheRunEnds(stage);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil([&] { return root.OpenResult() && root.OpenResult()->IsSaved(); }, 120))
            << UIProbe::DumpTree();
        EXPECT_TRUE(SentOnline(analytics, EndedEventOf(mode.Setup.Type)));
        EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
        // The gold that a saved chapter brought is told as gained, against what the player had before.
        if (mode.Setup.Type == StageType::Chapter) {
            EXPECT_TRUE(
                SentOnline(analytics, AnalyticsEvent::GainMoney,
                           Format("\"moneyType\":\"Gold\",\"amount\":{0},\"resultAmount\":{1},"
                                  "\"source\":\"FinishChapter\",\"sourceCategory\":\"Content\",\"productName\":\"2\"",
                                  *root.SavedGold, data.Gold)))
                << Join(analytics.Sent, "\n");
        }
        EXPECT_EQ(GameClient::Instance().CS().UserGameData()->StagePlayStatus, Shared::StagePlayStatus::NotInStage);
        // The button comes once the result has been revealed.
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 20)) << UIProbe::DumpTree();
        UIProbe::Tap("_confirmButton");
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }))
            << UIProbe::DumpTree();
        Healing = true;
    }
}

TEST_F(StageModesTest, AClearedChapterFailedAgainOffersAnotherRunThatTheServerStartsForItsStamina) {
    const Mode chapter = Modes().front();
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    StrikeDownUntilTheRunEnds(*Scene()->CurrentStage());
    ASSERT_FALSE(HasFatalFailure());
    // Both buttons come at the end of the reveal.
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_oneMoreButton") != nullptr; }, 30)) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::Find("_confirmButton"), nullptr);
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const int required = Shared::StaticDataRepository::Instance().Chapters().FindChapter(2)->RequiredStamina;
    EXPECT_EQ(UIProbe::Find("_oneMoreButtonStaminaAmount")->FindComponent<Label>()->Text(), std::to_string(required));
    UIProbe::Tap("_oneMoreButton");
    Healing = true;
    // The old run, which has its result, gives way to a new one once the server has let it start.
    ASSERT_TRUE(RunUntil(
        [] {
            return Scene() && !Scene()->CurrentStage()->HasStagePlayResult() && Hero() && Hero()->GetNode().IsActive();
        },
        60))
        << UIProbe::DumpTree();
    EXPECT_EQ(Scene()->CurrentStage()->ChapterNumber(), 2);
    EXPECT_NE(data.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

TEST_F(StageModesTest, ADefenceSupportBoxOffersThreeBonusesAndTheOneTakenActsOnTheRocket) {
    const Mode defence = Modes()[3];
    ASSERT_EQ(defence.Setup.Type, StageType::Defence);
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    Character& rocket = DefendedRocket(*Scene()->CurrentStage());
    const float maxHP = rocket.MaxHP();
    root.OpenOneOffEffectChoice(
        *Hero(), {OneOffEffectId::IncreaseRocketMaxHp, OneOffEffectId::OneOffMagnet, OneOffEffectId::RecoverRocketHp});
    ASSERT_NE(root.OpenSkillSelector(), nullptr);
    EXPECT_EQ(GameTime::Scale(), 0);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_skillCard2") != nullptr; }, 2));
    EXPECT_EQ(UIProbe::Find("_skillRefreshButton"), nullptr);
    const std::string shown = UIProbe::TextOf(*root.OpenSkillSelector());
    EXPECT_NE(shown.find(Localize("UI_ONE_OFF_EFFECT_INCREASE_ROCKET_MAX_HP_NAME")), std::string::npos) << shown;
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceSupportBonuses.png");
    }
    UIProbe::Tap("_skillCard0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
    EXPECT_FLOAT_EQ(rocket.MaxHP(), maxHP * 1.1f);
    EXPECT_GT(GameTime::Scale(), 0);
}

TEST_F(StageModesTest, ADefenceStarCoreBonusGoesToTheHeroPickedOnACardAndAlliesYetToArriveCannotBePicked) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    Stage& stage = *Scene()->CurrentStage();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    stage.EnqueueSkillBoxReward(*Hero(), 3, true);
    ASSERT_TRUE(RunUntil([&] { return root.OpenCharacterSelector() != nullptr; }, 2)) << UIProbe::DumpTree();
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_EQ(root.OpenSkillBoxPopup(), nullptr);
    const CharacterSelectorPopup& popup = *root.OpenCharacterSelector();
    EXPECT_NE(UIProbe::TextOf(popup).find(Localize("UI_STAR_CORE_BONUS")), std::string::npos);
    // Allies that arrive later in the run wait dimmed with the seconds to go; the cards past the party are hidden.
    for (std::size_t i = 0; i < popup.Buttons().size(); ++i) {
        const CharacterSelectorButton& card = *popup.Buttons()[i];
        if (i >= stage.PlayerCharacters().size()) {
            EXPECT_FALSE(card.IsActive()) << i;
            continue;
        }
        const PlayerCharacter& ally = *stage.PlayerCharacters()[i];
        if (!ally.IsAIPC() || ally.GetEntryStatus() == EntryStatus::Entered)
            continue;
        EXPECT_TRUE(card.IsDimmed()) << i;
        EXPECT_FALSE(card.Interactable()) << i;
        const int seconds = static_cast<int>(ally.ArriveInDefenceSectorAt() - stage.StageRunningTime());
        EXPECT_EQ(card.ArrivalTimeDescriptionText().Text(), Localize("UI_CALLABLE_CONDITION", std::max(0, seconds)));
    }
    EXPECT_FALSE(popup.Buttons()[0]->IsDimmed());
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_characterSelectorButton0") != nullptr; }, 2));
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceCharacterSelector.png");
    }
    UIProbe::Tap("_characterSelectorButton0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillBoxPopup() != nullptr; }, 2)) << UIProbe::DumpTree();
    EXPECT_EQ(root.OpenCharacterSelector(), nullptr);
}

}  // namespace
}  // namespace Vexel
