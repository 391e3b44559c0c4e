// Runs of every mode: how each ends, what the HUD and the pause menu show, and what the hero brings into the run.
#include "app/StageModesFixture.h"
#include "client/devtools/CheatCommandConsole.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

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
    EXPECT_NE(UIProbe::TextOf(popup).find("Free redraws left: 3"), std::string::npos) << UIProbe::TextOf(popup);
    for (int left = allowance - 2; left >= 3; --left) {
        UIProbe::Tap("_skillRefreshButton");
        draw(left);
    }
    EXPECT_NE(UIProbe::TextOf(popup).find("Paid redraws left: 3"), std::string::npos) << UIProbe::TextOf(popup);
    EXPECT_NE(UIProbe::TextOf(*UIProbe::Find("_skillRefreshButton")).find("45"), std::string::npos);
    const std::int64_t gems = data.GetTotalGemAmount();
    UIProbe::Tap("_skillRefreshButton");
    draw(2);
    EXPECT_EQ(data.GetTotalGemAmount(), gems - Shared::GameConstants::DUNGEON_SKILL_SELECT_GEM_COST);
    EXPECT_EQ(popup.CodeBreaker().ShownCode(),
              DungeonStartingSkillCodeBreakerDisplayer::CodeOf(popup.Skills().TranscendentSkillCount()));

    // The hero fights with the last draw, as far as its skills are in the game.
    const IHeroSkillSet& skills = *Hero()->Skills();
    for (const auto& reveal : popup.Skills().LastReveals())
        EXPECT_TRUE(skills.HasSkill(reveal.Skill.Id)) << EnumName(reveal.Skill.Id);
    std::vector<Shared::SkillKey> popupSkills;
    for (const auto& reveal : popup.Skills().LastReveals())
        popupSkills.push_back(reveal.Skill);
    EXPECT_FALSE(Scene()->CurrentStage()->IsDungeonStarted());
    UIProbe::Tap("_skillRefreshDungeonStartButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenDungeonStartingSkillSelection() == nullptr; }, 30));
    EXPECT_TRUE(root.IsDungeonStarted());
    EXPECT_TRUE(Scene()->CurrentStage()->IsDungeonStarted());
    EXPECT_GT(GameTime::Scale(), 0);

    // The hero comes into sight with its boss, and still fights with the draw and what it learnt since.
    ASSERT_TRUE(RunUntilTheDungeonHeroComesIntoSight()) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.1f);
    for (const auto& reveal : popupSkills)
        EXPECT_GE(Hero()->Skills()->GetSkillLevel(reveal.Id), reveal.Level) << EnumName(reveal.Id);
}

// The HUD comes up once the hero has landed, not through its flight in: then its first figures are those the run is
// played with, as what the kit, the pieces and the account bring in is counted as the hero enters, and auto-play does
// not steer a hero that is still in the air.
TEST_F(StageModesTest, TheHUDComesUpOnceTheHeroHasLandedWithWhatItBroughtIntoTheRun) {
    const char* const hud[] = {"_joystick",         "_wallet",    "_expBarGroup",    "_stageTimer",
                               "_stagePCStatGroup", "_killCount", "_autoPlayButton", "_autoPlayHUDGroup"};
    const int cleared = GameClient::Instance().CS().UserGameData()->ClearedHighestChapter;
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(EnumName(mode.Setup.Type));
        ASSERT_EQ(mode.Enter(), 0);
        Play(mode.Setup);
        ASSERT_TRUE(RunUntil([] { return Hero() != nullptr; })) << UIProbe::DumpTree();
        std::vector<std::string> shownInFlight;
        ASSERT_TRUE(RunUntil([&] {
            if (Hero()->GetEntryStatus() == EntryStatus::Entered)
                return true;
            for (const char* name : hud)
                if (UIProbe::Find(name) && std::ranges::find(shownInFlight, name) == shownInFlight.end())
                    shownInFlight.push_back(name);
            return false;
        }));
        EXPECT_TRUE(shownInFlight.empty()) << Join(shownInFlight, ", ");
        RunUntil([] { return false; }, 0.1f);
        const StageType type = mode.Setup.Type;
        const bool autoPlay = type == StageType::ChapterChallenge || type == StageType::Raid ||
                              (type == StageType::Chapter && mode.Setup.ChapterNumber <= cleared);
        for (const char* name : {"_wallet", "_expBarGroup", "_stageTimer", "_stagePCStatGroup", "_killCount"})
            EXPECT_NE(UIProbe::Find(name), nullptr) << name;
        EXPECT_EQ(UIProbe::Find("_autoPlayButton") != nullptr, autoPlay);
        EXPECT_EQ(Scene()->Controller()->IsAutoPlayActivated(), autoPlay);
        // A dungeon's hero waits out of sight, and out of the player's hands, until its boss comes.
        EXPECT_EQ(UIProbe::Find("_joystick") != nullptr, type != StageType::Dungeon);
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_stagePCStatGroup/_attackPowerText")),
                  Shared::NumericText::ToShortNumericText(ToInt(Hero()->Stats().AttackPower.Value())));
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_stagePCStatGroup/_hpText")),
                  Shared::NumericText::ToShortNumericText(ToInt(Hero()->CurrentHP())) + "/" +
                      Shared::NumericText::ToShortNumericText(ToInt(Hero()->MaxHP())));
        if (type == StageType::Dungeon) {
            StartDungeonFight();
            if (HasFatalFailure())
                return;
            // The hero flies in as its boss comes, and the player has it in hand from then on.
            ASSERT_TRUE(RunUntilTheDungeonHeroComesIntoSight()) << UIProbe::DumpTree();
            EXPECT_NE(UIProbe::Find("_joystick"), nullptr);
            EXPECT_TRUE(Scene()->Controller()->IsValid());
            StageSceneUIRoot& root = Scene()->UIRootOfStage();
            ASSERT_TRUE(RunUntil(
                [&] {
                    if (SkillSelectorPopup* offer = root.OpenSkillSelector(); offer && !offer->IsClosing())
                        offer->Select(0);
                    return root.Popups().empty();
                },
                30))
                << UIProbe::DumpTree();
        }
        TapGiveUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
    }
}

// The auto-play panel lists what a level-up card or a skill box has taught as soon as the choice is made, while its
// popup still scales out.
TEST_F(StageModesTest, TheAutoPlayPanelShowsWhatWasLearntAsThePopupBeginsToClose) {
    // A chapter challenge plays on auto-play.
    StartRun(Modes()[1]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const auto& panel =
        *root.AutoPlayPanel().FindDescendant("_acquiredSkillGroup")->FindComponent<AcquiredSkillGroup>();
    const auto shown = [&panel] {
        std::vector<Shared::SkillId> ids;
        for (const auto* slots : {&panel.ActiveSkills(), &panel.PassiveSkills()})
            for (const AcquiredSkillSlot* slot : *slots)
                if (slot->SkillId() != Shared::SkillId::Invalid)
                    ids.push_back(slot->SkillId());
        std::ranges::sort(ids);
        return ids;
    };
    const auto held = [] {
        std::vector<Shared::SkillId> ids;
        // The watch has a slot of its own, which this test leaves out.
        const auto& skills = Shared::StaticDataRepository::Instance().Skills();
        for (const Shared::SkillKey& key : Hero()->Skills()->GetAcquiredSkillKeys())
            if (skills.GetSkillType(key.Id) != Shared::SkillType::Watch)
                ids.push_back(key.Id);
        std::ranges::sort(ids);
        return ids;
    };

    root.OpenSkillBox(*Hero(), 3);
    SkillBoxPopup* box = root.OpenSkillBoxPopup();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(RunUntil([&] { return box->IsRevealStarted(); }, 2));
    UIProbe::Tap("_skipButton");
    ASSERT_TRUE(RunUntil([&] { return box->IsRevealFinished(); }, 0.5f));
    // Its grants may all raise skills the panel lists already, so the panel is emptied first.
    root.AutoPlayPanel().UpdateAcquiredSkillGroup({});
    ASSERT_TRUE(shown().empty());
    UIProbe::Tap("_continueButton");
    ASSERT_TRUE(box->IsClosing());
    EXPECT_EQ(shown(), held());
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillBoxPopup() == nullptr; }, 2));

    // Then level-ups until one offers a skill the hero does not hold yet; the others take their first card.
    for (int levelUp = 0;; ++levelUp) {
        ASSERT_LT(levelUp, 5) << "no level-up offered a new skill";
        Hero()->ReserveToGainExp(Hero()->Level().ExpToNextLevel());
        ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() != nullptr; }));
        SkillSelectorPopup& offer = *root.OpenSkillSelector();
        const std::vector<Shared::SkillId> before = shown();
        const auto& candidates = offer.Candidates();
        const auto fresh = std::ranges::find_if(
            candidates, [&](const Shared::SkillKey& key) { return std::ranges::find(before, key.Id) == before.end(); });
        offer.Select(fresh == candidates.end() ? 0 : static_cast<int>(fresh - candidates.begin()));
        ASSERT_TRUE(offer.IsClosing());
        const bool learntNew = held() != before;
        EXPECT_EQ(shown(), held()) << "level-up " << levelUp;
        ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
        if (learntNew)
            break;
    }
}

TEST_F(StageModesTest, TheLobbyLoadsEveryAdvertUnitSoThatAnAdvertButtonCanLightUp) {
    const Adverts& ads = UIServices::Current().Ads;
    for (const std::string& unit : {ads.ADUNIT_HIGH, ads.ADUNIT_MID, ads.ADUNIT_LOW})
        EXPECT_TRUE(RunUntil([&] { return ads.IsAdAvailable(unit); }, 60)) << unit;
}

TEST_F(StageModesTest, GivingUpEndsTheRunOfEveryModeOnTheServerAndGoesBackToTheLobby) {
    std::vector<std::string> reasons;
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(EnumName(mode.Setup.Type));
        StartRun(mode);
        if (HasFatalFailure())
            return;
        if (mode.Setup.Type == StageType::Dungeon)
            StartDungeonFight();
        if (HasFatalFailure())
            return;
        TapGiveUp();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(AnalyticsClient::Instance().LastEvent(), GivenUpEventOf(mode.Setup.Type));
        ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
        EXPECT_EQ(GameClient::Instance().CS().UserGameData()->StagePlayStatus, Shared::StagePlayStatus::NotInStage);
        reasons.push_back("씬 전환 이유: " + GiveUpReason(mode.Setup.Type));
    }
    // Each scene change names the mode that was given up; the log is complete once the client has closed.
    Client.reset();
    std::ifstream log(Home / "Logs" / "vexel.log");
    std::vector<std::string> logged;
    for (std::string line; std::getline(log, line);)
        if (line.find("Stage 씬에서 Lobby 씬으로 전환합니다") != std::string::npos)
            logged.push_back(line.substr(line.find("씬 전환 이유: ")));
    EXPECT_EQ(logged, reasons);
    Client = std::make_unique<App>(AppOptions{.Home = Home, .Headless = true}, &Host);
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
        // From the result to its popup the fight stands still: no shot flies on, no monster falls, the clock waits.
        const std::int64_t kills = stage.EliminatedMonsters();
        const int shots = stage.AliveProjectileCount();
        const float running = stage.StageRunningTime();
        ASSERT_TRUE(RunUntil([&] { return root.OpenResult() != nullptr; }, 10)) << UIProbe::DumpTree();
        EXPECT_EQ(stage.EliminatedMonsters(), kills);
        EXPECT_EQ(stage.AliveProjectileCount(), shots);
        EXPECT_EQ(stage.StageRunningTime(), running);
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
        ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
        Healing = true;
    }
}

// The sample player wears a watch, so the pause menu keeps its slot open and puts the skills left out of the deck
// beside it in two lines.
TEST_F(StageModesTest, ThePauseMenuOfAPlayerWithAWatchPutsTheLeftOutSkillsBesideItsSlotInTwoLines) {
    ASSERT_TRUE(GameClient::Instance().IsWatchSlotUnlocked());
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
    RunUntil([] { return false; }, 0.3f);
    EXPECT_NE(UIProbe::Find("_watchSkillIcons"), nullptr);
    const PauseMenuBans bans = PauseMenuBanLayout();
    ASSERT_GT(bans.Count, 1);
    EXPECT_NEAR(bans.Start, PauseMenuPopup::BanSkillGroupXBesideWatchSlot, 0.5f);
    EXPECT_EQ(bans.FirstLine, (bans.Count + 1) / 2);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "PauseMenuWithAWatch.png");

    // Without a watch the slot shuts, and the same skills start the row in one line of up to ten.
    UIProbe::Tap("_continueButton");
    ASSERT_TRUE(RunUntil([] { return !Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
    Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    std::vector<Shared::EquipmentInstanceId> watches;
    for (const auto& [id, equipment] : data.Equipments)
        if (Shared::StaticDataRepository::Instance().Equipments().Find(equipment.EquipmentId)->Slot ==
            Shared::EquipmentSlot::Watch)
            watches.push_back(id);
    for (const Shared::EquipmentInstanceId& id : watches)
        data.Equipments.Remove(id);
    ASSERT_FALSE(GameClient::Instance().IsWatchSlotUnlocked());
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
    RunUntil([] { return false; }, 0.3f);
    EXPECT_EQ(UIProbe::Find("_watchSkillIcons"), nullptr);
    const PauseMenuBans oneLine = PauseMenuBanLayout();
    EXPECT_EQ(oneLine.Count, bans.Count);
    EXPECT_NEAR(oneLine.Start, 0, 0.5f);
    EXPECT_EQ(oneLine.FirstLine, std::min(bans.Count, 10));
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "PauseMenuWithoutAWatch.png");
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

TEST_F(StageModesTest, ALaboratoryPlaysItsLentHeroInPlaceOfThePlayersOwn) {
    const auto& data = Shared::StaticDataRepository::Instance();
    auto setup = std::make_shared<StageSceneInitialData>();
    setup->Type = StageType::Laboratory;
    setup->ModeNumber = 1;
    setup->LentHero = HeroLoadout{.UserSkillDeck = {SkillId::DeathTouch, SkillId::DurationUp},
                                  .StaticData = &data.Heroes().Get(HeroType::Gum),
                                  .HeroData = {.HeroType = HeroType::Gum, .Grade = Shared::Grade::S, .Level = 120},
                                  .DisguiseKitId = Shared::DisguiseKitId::Gum_Spy};
    ASSERT_TRUE(RunUntil([] { return !EngineGlobal::Scenes().IsLoading(); }));
    EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
    EXPECT_EQ(Scene()->CurrentStage()->GetStageType(), StageType::Laboratory);
    EXPECT_EQ(Hero()->Loadout().HeroData.HeroType, HeroType::Gum);
    EXPECT_EQ(Hero()->Loadout().HeroData.Level, 120);
    EXPECT_EQ(Hero()->DisguiseKitId(), Shared::DisguiseKitId::Gum_Spy);
}

// The console's clear shows what it reports, no kills whatever the run had reached; a laboratory's, which keeps
// nothing on the server, still reveals its result screen and lets the player go on.
TEST_F(StageModesTest, TheConsolesClearShowsTheKillsItReportsAndLetsThePlayerGoOn) {
    // The console outlives its scene here, as nothing of a production run looks after it.
    const struct Forget {
        ~Forget() { CheatCommandConsole::DestroyInstance(); }
    } forget;
    for (const StageType mode : {StageType::Chapter, StageType::ChapterChallenge, StageType::Raid, StageType::Defence,
                                 StageType::Laboratory}) {
        SCOPED_TRACE(EnumName(mode));
        const bool isLaboratory = mode == StageType::Laboratory;
        ASSERT_TRUE(RunUntil([] { return !EngineGlobal::Scenes().IsLoading(); }));
        if (isLaboratory)
            Play({.Type = mode, .ModeNumber = 1});
        else
            for (const Mode& run : Modes())
                if (run.Setup.Type == mode)
                    StartRun(run);
        ASSERT_TRUE(RunUntil([&] {
            return Hero() && Hero()->GetNode().IsActive() && Scene()->CurrentStage()->GetStageType() == mode;
        })) << UIProbe::DumpTree();
        Stage& stage = *Scene()->CurrentStage();
        CheatCommandConsole::DestroyInstance();
        CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
        CheatCommandConsole& console = *CheatCommandConsole::Instance();
        const auto type = [&](const char* line) {
            console.InputText = line;
            console.EnterLine();
        };
        type("spawnmonster Primitive_Raptor 3");
        type("killmonster");
        ASSERT_GT(stage.EliminatedMonsters(), 0);
        type("stageclear");
        CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        ASSERT_NE(root.OpenResult(), nullptr);
        StageResultPopup& result = *root.OpenResult();
        // The run stands still behind its result: experience still on its way there raises no level.
        const int level = Hero()->Level().Level();
        Hero()->ReserveToGainExp(Hero()->Level().ExpToNextLevel() * 3);
        ASSERT_TRUE(RunUntil([&] { return result.IsSaved() && !result.IsRevealing(); }, 60)) << UIProbe::DumpTree();
        EXPECT_EQ(root.OpenSkillSelector(), nullptr);
        EXPECT_EQ(Hero()->Level().Level(), level);
        EXPECT_EQ(result.FindDescendant("_killCountText")->FindComponent<Label>()->Text(), "0");
        // Nothing of a challenge's objective is reported achieved.
        if (mode == StageType::ChapterChallenge) {
            const float target = stage.Extension<ChallengeObjectiveChecker>().Objective().TargetAmount;
            EXPECT_EQ(result.FindDescendant("_challengeObjectiveAmountText")->FindComponent<Label>()->Text(),
                      ObjectiveAmountText(0, target, target <= 0));
        }
        EXPECT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 5));
        if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
            RunUntil([] { return false; }, 1);
            HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) /
                                                   ("ConsoleClear" + EnumName(mode) + ".png"));
        }
    }
}

// A challenge whose objective is to take a skill always has that skill in the hero's deck, whatever the draw.
TEST_F(StageModesTest, AChallengeThatAsksForASkillPutsItInTheHerosDeck) {
    const auto& data = Shared::StaticDataRepository::Instance();
    const auto* challenge = data.Chapters().FindChapterChallenge(2, Shared::ChapterChallengeType::Nightmare);
    ASSERT_NE(challenge, nullptr);
    ASSERT_EQ(challenge->ChallengeObjectiveType, Shared::ChallengeObjectiveType::AcquireTargetSkill);
    const SkillId skill = challenge->ChallengeObjectiveTargetSkill;
    ASSERT_NE(skill, SkillId::Invalid);
    const auto* hard = data.Chapters().FindChapterChallenge(2, Shared::ChapterChallengeType::Hard);
    ASSERT_NE(hard, nullptr);
    ASSERT_NE(hard->ChallengeObjectiveType, Shared::ChallengeObjectiveType::AcquireTargetSkill);
    // Only a challenge with a skill to take forces one.
    const struct {
        StageType Type;
        Shared::ChapterChallengeType ChallengeType;
        std::optional<SkillId> Forced;
    } cases[] = {{StageType::ChapterChallenge, Shared::ChapterChallengeType::Nightmare, skill},
                 {StageType::ChapterChallenge, Shared::ChapterChallengeType::Hard, std::nullopt},
                 {StageType::Chapter, Shared::ChapterChallengeType::Nightmare, std::nullopt}};
    for (const auto& c : cases) {
        StageSceneInitialData setup;
        setup.Type = c.Type;
        setup.ChapterNumber = 2;
        setup.ChallengeType = c.ChallengeType;
        EXPECT_EQ(ForcedSkillOf(data, setup), c.Forced) << EnumName(c.Type) << " " << EnumName(c.ChallengeType);
    }

    // Nightmare opens once Hard is cleared.
    EditPlayerAndRestart([](Shared::UserGameData& player) {
        player.ClearedChapterChallenges.Set(2, Shared::ChapterChallengeType::Hard);
    });
    // The player's season deck leaves the skill out, so no draw can bring it.
    StartRun({{.Type = StageType::ChapterChallenge,
               .ChapterNumber = 2,
               .ChallengeType = Shared::ChapterChallengeType::Nightmare},
              [&] {
                  Shared::EnterChapterChallengeRequest request;
                  request.ChapterNumber = 2;
                  request.ChallengeType = Shared::ChapterChallengeType::Nightmare;
                  request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
                  const int code = Enter(request);
                  CSClient& cs = GameClient::Instance().CS();
                  std::vector<SkillId> season(Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.begin(),
                                              Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.end());
                  std::erase(season, skill);
                  cs.ReplaceCache(std::make_unique<Shared::UserGameData>(*cs.UserGameData()), cs.GuildInfo(), season,
                                  cs.ServiceFinalChapterNumber());
                  EXPECT_EQ(std::ranges::count(cs.UserSkillDeck(), skill), 0);
                  return code;
              }});
    EXPECT_TRUE(Hero()->SkillDeck().ContainsSkill(skill));
}

// The run's hero fights with what the account adds to it: the alchemy of what it wears, its kit's affinity, the
// completed collections and the guild.
TEST_F(StageModesTest, TheHeroBringsItsAlchemyAffinityCollectionsAndGuildIntoTheRun) {
    CSClient& cs = GameClient::Instance().CS();
    Shared::UserGameData& data = *cs.UserGameData();
    const auto* rows = PutTheHeroInAKitWithAffinity(data);
    ASSERT_TRUE(rows);
    const auto& affinityRows = *rows;
    // The first piece worn has opened alchemy grades C and B.
    const Shared::EquipmentInstanceId piece =
        data.EquipmentInventory().GetEquippedEquipments().begin()->second.InstanceId;
    Shared::AlchemyData alchemy{.Grade = Shared::AlchemyGrade::B, .AdditionalEffectParametersByGrade = {}};
    alchemy.AdditionalEffectParametersByGrade.Set(Shared::AlchemyGrade::C, 3);
    alchemy.AdditionalEffectParametersByGrade.Set(Shared::AlchemyGrade::B, 4);
    data.Equipments.Find(piece)->AlchemyData = alchemy;

    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    PlayerCharacter& hero = *Hero();
    const HeroLoadout& loadout = hero.Loadout();
    EXPECT_EQ(loadout.AffinityLevel, affinityRows.back().AffinityLevel);
    EXPECT_EQ(loadout.CompletedCollections, CompletedCollectionsOf(data));
    EXPECT_EQ(loadout.GuildReputationLevel, cs.GuildReputationLevel());
    EXPECT_EQ(loadout.GuildRank, cs.GuildRank());
    const auto effectCount = [&] {
        return dynamic_cast<ConditionalEffectManager&>(*hero.ConditionalEffects()).ConditionalEffects().size();
    };
    const std::size_t withAll = effectCount();
    // The same hero without the alchemy and the affinity.
    HeroLoadout plain = loadout;
    plain.AffinityLevel = 0;
    for (Shared::EquipmentData& equipment : plain.EquippedEquipments)
        if (equipment.InstanceId == piece)
            equipment.AlchemyData.reset();
    hero.InitializePlayerCharacter(*Scene()->CurrentStage(), plain);
    EXPECT_EQ(withAll, effectCount() + 2 * 2 + affinityRows.size());
}

// A dungeon run leaves the kit's affinity out, however high it stands.
TEST_F(StageModesTest, ADungeonRunCountsNoAffinity) {
    ASSERT_TRUE(PutTheHeroInAKitWithAffinity(*GameClient::Instance().CS().UserGameData()));
    const Mode dungeon = Modes()[4];
    ASSERT_EQ(dungeon.Setup.Type, StageType::Dungeon);
    StartRun(dungeon);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Hero()->Loadout().AffinityLevel, 0);
}

// Only the tutorial sends its gem goblin after the second level's skill: no other chapter, nor a challenge of the
// first chapter, nor a raid.
TEST_F(StageModesTest, TheSecondLevelsSkillOfAnyRunButTheTutorialSendsNoGemGoblin) {
    for (const Mode& mode : Modes()) {
        if (mode.Setup.Type != StageType::Chapter && mode.Setup.Type != StageType::ChapterChallenge &&
            mode.Setup.Type != StageType::Raid)
            continue;
        SCOPED_TRACE(EnumName(mode.Setup.Type));
        StartRun(mode);
        ASSERT_FALSE(HasFatalFailure());
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        const LevelCalculator& level = Hero()->Level();
        Hero()->ReserveToGainExp(level.ExpToNextLevel() - level.CurrentExp());
        // A run may open with an offer of its own before the level-up's.
        ASSERT_TRUE(RunUntil(
            [&] {
                SkillSelectorPopup* offer = root.OpenSkillSelector();
                if (offer && !offer->IsClosing() && level.Level() < 2)
                    offer->Select(0);
                return offer && !offer->IsClosing() && level.Level() == 2;
            },
            10));
        root.OpenSkillSelector()->Select(0);
        ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 10));
        const float chosen = GameTime::Now();
        bool isGoblinSeen = false;
        // The hero's kills may bring the third level meanwhile, and its offer stops the clock: take its first card.
        TakingCards = true;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const Character* monster : Scene()->CurrentStage()->CharactersOf(AllianceType::Monsters))
                    isGoblinSeen |= monster->Type == CharacterType::Special_Gem_Goblin;
                return GameTime::Now() - chosen > 3;
            },
            10));
        TakingCards = false;
        EXPECT_FALSE(isGoblinSeen);
        TapGiveUp();
        ASSERT_TRUE(RunUntil(IsInTheLobby));
    }
}

// The result offers another run only of a chapter cleared before this run, and compares the survival time with the
// best only on a failed run of the first chapter not yet cleared: a first clear, whose answer raises the highest
// cleared chapter, offers no other run either.
TEST_F(StageModesTest, OnlyAChapterClearedBeforeTheRunOffersAnotherRunAndOnlyTheNextOneComparesTheBestTime) {
    const struct Forget {
        ~Forget() { CheatCommandConsole::DestroyInstance(); }
    } forget;
    const int cleared = GameClient::Instance().CS().UserGameData()->ClearedHighestChapter;
    const struct {
        int Chapter;
        StagePlayResult Result;
        bool OffersAnotherRun, ShowsBestRecord;
    } cases[] = {
        {cleared, StagePlayResult::Failed, true, false},
        {cleared + 1, StagePlayResult::Failed, false, true},
        {cleared + 1, StagePlayResult::Cleared, false, false},
    };
    TakingCards = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.Chapter, EnumName(c.Result)));
        ASSERT_TRUE(RunUntil([] { return !EngineGlobal::Scenes().IsLoading(); }));
        Shared::EnterChapterRequest request;
        request.ChapterNumber = c.Chapter;
        request.MainChapterRewardMultiplier = 1;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        ASSERT_EQ(Enter(request), 0);
        Play({.Type = StageType::Chapter, .ChapterNumber = c.Chapter});
        ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
        if (c.Result == StagePlayResult::Failed) {
            StrikeDownUntilTheRunEnds(*Scene()->CurrentStage());
            ASSERT_FALSE(HasFatalFailure());
        } else {
            CheatCommandConsole::DestroyInstance();
            CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
            CheatCommandConsole& console = *CheatCommandConsole::Instance();
            console.InputText = "stageclear";
            console.EnterLine();
            CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
        }
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 30)) << UIProbe::DumpTree();
        EXPECT_EQ(UIProbe::Find("_oneMoreButton") != nullptr, c.OffersAnotherRun);
        EXPECT_EQ(UIProbe::Find("_bestRecordTimeText") != nullptr, c.ShowsBestRecord);
        UIProbe::Tap("_confirmButton");
        ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
        Healing = true;
    }
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, cleared + 1);
}

// Between a run's end and its result screen the pause button opens no menu, and a give-up that got there all the same
// would not be sent: the result is saved as it is, a clear with its rewards.
TEST_F(StageModesTest, GivingUpARunWhoseResultIsDecidedLeavesItToItsResultScreen) {
    TakingCards = true;
    RecordingAnalytics analytics{IPlatform::Current()};
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    StrikeDownUntilTheRunEnds(*Scene()->CurrentStage());
    ASSERT_FALSE(HasFatalFailure());
    UIProbe::Tap("_pauseButton");
    if (RunUntil([] { return UIProbe::Find("_homeButton") != nullptr; }, 1)) {
        ADD_FAILURE() << "the pause menu opened after the result";
        UIProbe::Tap("_homeButton");
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
        UIProbe::Tap("CommonPopup/_leftButton");
    }
    ASSERT_TRUE(RunUntil([] { return !Scene() || Scene()->UIRootOfStage().OpenResult(); }, 10)) << UIProbe::DumpTree();
    ASSERT_NE(Scene(), nullptr) << "the run was given up after its result";
    EXPECT_FALSE(SentOnline(analytics, AnalyticsEvent::ChapterGivenUp));
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 30)) << UIProbe::DumpTree();
    EXPECT_TRUE(SentOnline(analytics, AnalyticsEvent::ChapterEnded));
    UIProbe::Tap("_confirmButton");
    ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
}

// On a slow connection the run goes on while its give-up is out. Until the answer comes, the run is closed on the
// server already: a second give-up, or a result of the hero's fall, would be refused there and restart the game.
TEST_F(StageModesTest, AGiveUpThatIsOutIsTheLastThatTheRunSends) {
    RecordingAnalytics analytics{IPlatform::Current()};
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    Stage& stage = *Scene()->CurrentStage();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    TapGiveUp();
    ASSERT_FALSE(HasFatalFailure());
    // The answer comes with the next frame. Within this one the player gives up again, the menu's buttons pressed
    // past the blocker that covers the screen while a request is out, and the hero's fall is decided and its result
    // due, reported as the stage reports a run's end.
    const auto press = [](const char* name) {
        auto* button = dynamic_cast<VexelButton*>(UIProbe::Find(name));
        ASSERT_NE(button, nullptr) << name << UIProbe::DumpTree();
        button->onClick().Invoke();
    };
    root.AddPausePopup();
    press("_homeButton");
    ASSERT_FALSE(HasFatalFailure());
    press("CommonPopup/_leftButton");
    ASSERT_FALSE(HasFatalFailure());
    root.ReportMonsterBaseStats({}, nullptr);
    root.ReportStageResult(StageReport{.Result = StagePlayResult::Failed});
    root.ShowStageResult(stage, StagePlayResult::Failed);
    EXPECT_EQ(root.OpenResult(), nullptr);
    ASSERT_TRUE(RunUntil(IsInTheLobby)) << UIProbe::DumpTree();
    const std::string givenUp = "Online " + AnalyticsEvents::EventName(AnalyticsEvent::ChapterGivenUp) + " ";
    EXPECT_EQ(std::ranges::count_if(analytics.Sent, [&](const std::string& line) { return line.starts_with(givenUp); }),
              1);
    EXPECT_FALSE(SentOnline(analytics, AnalyticsEvent::ChapterEnded));
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

}  // namespace
}  // namespace Vexel
