// A main chapter's run cut off by a closed game goes on at the next launch; other runs are not kept.
#include "app/StageModesFixture.h"
#include "client/foundation/scenes/SceneInitialData.h"

namespace Vexel {
namespace {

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
    // Past a save, which comes every 10 s of play. Kills may bring more level-ups or skill boxes, which pause the
    // play until a card is taken: take the first card, or the wait would stand still behind the offer.
    TakingCards = true;
    std::optional<PlayerStageProgress> saved;
    ASSERT_TRUE(RunUntil(
        [&] {
            saved = ReadPlayerStageProgress();
            return saved && saved->CurrentLevel >= 3;
        },
        30));
    TakingCards = false;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MainChapterKey, 2);
    EXPECT_GE(saved->CurrentLevel, 3);
    EXPECT_FALSE(saved->AcquiredSkills.empty());
    // The last save before the game closes finds the hero hurt and with refreshes it did not start with, which the
    // next launch must not hand back whole.
    Stage& cutOff = *Scene()->CurrentStage();
    Hero()->IncreaseSkillRefreshChances(2);
    Hero()->SetCurrnetHP(Hero()->MaxHP() * 0.4f);
    const float hp = Hero()->CurrentHP();
    const int refreshes = Hero()->LeftSkillRefreshChances();
    const int resurrections = Hero()->LeftResurrectCount();
    const std::int64_t exp = Hero()->Level().CurrentExp();
    cutOff.ForceSaveCurrentProgress(cutOff.Now());
    saved = ReadPlayerStageProgress();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->CurrentHP, hp);
    EXPECT_EQ(saved->LeftSkillRefreshChances, refreshes);
    EXPECT_EQ(saved->LeftResurrectCount, resurrections);
    EXPECT_EQ(saved->CurrentExp, exp);

    // The same player launches the game again.
    Client.reset();
    Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; })) << UIProbe::DumpTree();
    UIProbe::Tap("CommonPopup/_leftButton");
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }))
        << UIProbe::DumpTree();
    // The hero comes back as it was saved, not as a run's start would make it.
    EXPECT_FLOAT_EQ(Hero()->CurrentHP(), saved->CurrentHP);
    EXPECT_LT(Hero()->CurrentHP(), Hero()->MaxHP());
    EXPECT_EQ(Hero()->LeftSkillRefreshChances(), saved->LeftSkillRefreshChances);
    EXPECT_EQ(Hero()->LeftResurrectCount(), saved->LeftResurrectCount);
    EXPECT_EQ(Hero()->Level().CurrentExp(), saved->CurrentExp);
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(Scene()->CurrentStage()->ChapterNumber(), 2);
    EXPECT_EQ(Hero()->Level().Level(), saved->CurrentLevel);
    EXPECT_GE(Scene()->CurrentStage()->StageRunningTime(), saved->StageRunningTime);
    // The run's deck is drawn anew, and still holds what the hero had, so that it goes on levelling.
    for (const auto& [id, level] : saved->AcquiredSkills) {
        EXPECT_EQ(Hero()->Skills()->GetSkillLevel(id), level) << EnumName(id);
        EXPECT_TRUE(Hero()->SkillDeck().ContainsSkill(id)) << EnumName(id);
    }
    EXPECT_EQ(Client->ErrorCount(), 0);
    EXPECT_FALSE(GameClient::ReadArchivedStageProgressJson()) << "a resumed run keeps no record";
    // The HUD comes up with the hero, at the level it took back.
    EXPECT_NE(UIProbe::Find("_joystick"), nullptr);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_levelBadge")), "Lv. " + std::to_string(saved->CurrentLevel));
}

// Only a main chapter's run is kept for the next launch: another mode drops a record left behind, and so does coming
// back to the lobby, after which that run is over.
TEST_F(StageModesTest, AKeptRunIsDroppedWhenAnotherModeStartsAndWhenTheLobbyShows) {
    const auto keepARun = [] { WritePlayerStageProgress({.MainChapterKey = 2, .CurrentLevel = 3}); };
    keepARun();
    ASSERT_TRUE(ReadPlayerStageProgress());
    StartRun(Modes()[2]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Scene()->CurrentStage()->GetStageType(), StageType::Raid);
    EXPECT_FALSE(ReadPlayerStageProgress()) << "a raid drops the chapter's run";

    keepARun();
    ASSERT_TRUE(ReadPlayerStageProgress());
    EngineGlobal::Scenes().ChangeTo(
        SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*GameClient::Instance().CS().UserGameData()),
        "테스트");
    EXPECT_TRUE(RunUntil([] { return !ReadPlayerStageProgress(); }, 30)) << "the lobby drops the run";
    EXPECT_NE(EngineGlobal::Scenes().GetCurrentScene<LobbyScene>(), nullptr);
}

// A run saved while its entry show is still on plays the show again at the next launch, and the show brings the hero
// in once: entering it as the resume does as well would set its effects up twice, and the watch it wears would add its
// skill to the deck a second time, which the deck refuses with an error.
TEST_F(StageModesTest, ARunCutOffDuringItsEntryShowBringsTheHeroInOnceAtTheNextLaunch) {
    const Mode chapter = Modes().front();
    ASSERT_EQ(chapter.Enter(), 0);
    Play(chapter.Setup);
    ASSERT_TRUE(RunUntil([] { return Hero() != nullptr; })) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.5f);
    ASSERT_EQ(Hero()->GetEntryStatus(), EntryStatus::NotEntered);
    Scene()->CurrentStage()->ForceSaveCurrentProgress(Scene()->CurrentStage()->Now());
    const std::optional<PlayerStageProgress> saved = ReadPlayerStageProgress();
    ASSERT_TRUE(saved);
    ASSERT_LT(saved->StageRunningTime, 0.1f);

    Client.reset();
    Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; })) << UIProbe::DumpTree();
    UIProbe::Tap("CommonPopup/_leftButton");
    // Past the show, whose end lets the clock run.
    ASSERT_TRUE(RunUntil([] { return Hero() && Scene()->CurrentStage()->StageRunningTime() > 1; }))
        << UIProbe::DumpTree();
    EXPECT_EQ(Hero()->GetEntryStatus(), EntryStatus::Entered);
    EXPECT_EQ(Client->ErrorCount(), 0);
}

}  // namespace
}  // namespace Vexel
