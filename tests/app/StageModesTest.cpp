#include "app/StageSceneFixture.h"
#include "base/Math.h"
#include "client/devtools/CheatCommandConsole.h"
#include "client/devtools/DevelopmentStageCommands.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/stage/StageServerRequests.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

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

    // Dresses the selected hero in a kit of its own with affinity rows, at the highest level they ask, and gives back
    // those rows; none when the hero has no such kit.
    static const std::vector<Shared::AffinityEffectStaticData>* PutTheHeroInAKitWithAffinity(
        Shared::UserGameData& data) {
        const auto& staticData = Shared::StaticDataRepository::Instance();
        const HeroType heroType = data.GetSelectedHeroData()->HeroType;
        std::optional<Shared::DisguiseKitId> kit;
        for (const Shared::DisguiseKitId id : EnumValues<Shared::DisguiseKitId>())
            if (staticData.Affinities().FindAffinityEffects(id) &&
                staticData.Disguises().GetDisguiseKit(id).TargetHero == heroType)
                kit = id;
        EXPECT_TRUE(kit) << EnumName(heroType) << " has no kit with affinity";
        if (!kit)
            return nullptr;
        const auto* rows = staticData.Affinities().FindAffinityEffects(*kit);
        if (!data.DisguiseKits.Contains(*kit))
            data.DisguiseKits.Set(*kit, {.Id = *kit});
        data.DisguiseKits.Find(*kit)->AffinityLevel = rows->back().AffinityLevel;
        data.SelectedDisguiseKits.Set(heroType, *kit);
        return rows;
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
    // Gives the run up from the pause menu and confirms it.
    void TapGiveUp() {
        UIProbe::Tap("_pauseButton");
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_homeButton") != nullptr; }, 2));
        UIProbe::Tap("_homeButton");
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
        UIProbe::Tap("CommonPopup/_leftButton");
    }

    // Level-ups take the first card; the boss's entrance waits for a touch in a started dungeon.
    bool RunUntilTheDungeonHeroComesIntoSight() {
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        return RunUntil(
            [&] {
                if (SkillSelectorPopup* offer = root.OpenSkillSelector(); offer && !offer->IsClosing())
                    offer->Select(0);
                else if (const BossVSSequencePopup* entrance = root.OpenBossVSSequence();
                         entrance && entrance->IsWaitingForTouch() && root.Popups().size() == 1)
                    dynamic_cast<VexelButton*>(UIProbe::Find("_dungeonTouchToStartButton"))->onClick().Invoke();
                return Hero()->Body().IsActive();
            },
            240);
    }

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
    // Its close ends the offer; without a reward the run has failed.
    closeAdvert();
    closeAdvert = nullptr;
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() != nullptr; }, 10)) << UIProbe::DumpTree();
    EXPECT_EQ(root.OpenResurrection(), nullptr);
    EXPECT_TRUE(Hero()->IsDead());
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_confirmButton");
    ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }));

    ads.TryPlayAdUnit = realAdverts;
    Healing = true;
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    StageSceneUIRoot& second = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil(adReady, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_vvipAdButton");
    ASSERT_TRUE(RunUntil([&] { return second.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    // The advert's close takes the offer away; the hero rises when the server's answer is in, which a busy machine
    // delays by any number of frames.
    ASSERT_TRUE(RunUntil([] { return !Hero()->IsDead(); }, 60)) << UIProbe::DumpTree();
    EXPECT_EQ(second.OpenResult(), nullptr);
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_FALSE(Shared::ChapterLogic::IsAbleToResurrectByWatchingAd(data.ResurrectedByWatchingAdAt,
                                                                     GameClient::Instance().CS().UtcNow(), {}));

    // The next run offers no advert today, and pays with a revival coin or, without one, with gems. The run goes on
    // meanwhile, and a level-up's cards cover the pause button until one is taken.
    TakingCards = true;
    ASSERT_TRUE(RunUntil([&] { return !second.HasAnyPopup(); }, 10)) << UIProbe::DumpTree();
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_homeButton") != nullptr; }, 2));
    UIProbe::Tap("_homeButton");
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

TEST_F(StageModesTest, AFallenHeroRisesForARevivalCoinBeforeItsGemsAndTheCountdownRunsOnWhileThePaymentIsOnItsWay) {
    EditPlayerAndRestart([](Shared::UserGameData& data) {
        data.ResurrectionCoin = 1;
        data.PaidGem = 0;
        data.FreeGem = Shared::GameConstants::RESURRECTION_GEM_COST;
    });
    ASSERT_FALSE(HasFatalFailure());
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const std::int64_t gems = data.GetTotalGemAmount();
    EXPECT_EQ(UIProbe::Find("_payButtonPriceText")->FindComponent<Label>()->Text(), "1/1");
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    RunUntil([] { return false; }, 1);
    const float fill = root.OpenResurrection()->CountdownFill();
    UIProbe::Tap("_payButton");
    // While the payment is on its way the countdown runs on, and a tap on "No" waits for the answer.
    ASSERT_TRUE(root.OpenResurrection() && root.OpenResurrection()->IsPaying());
    UIProbe::Tap("_exitButton");
    EXPECT_FALSE(root.OpenResurrection()->IsClosing());
    float shown = fill;
    RunUntil(
        [&] {
            const ResurrectionPopup* popup = root.OpenResurrection();
            if (popup)
                shown = popup->CountdownFill();
            return !popup || !popup->IsPaying();
        },
        60);
    EXPECT_LT(shown, fill);
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_FALSE(Scene()->CurrentStage()->HasStagePlayResult());
    EXPECT_EQ(data.ResurrectionCoin, 0);
    EXPECT_EQ(data.GetTotalGemAmount(), gems);

    // Felled again in the same run, the hero is offered a second revival, and the server grants it for gems.
    Healing = true;
    RunUntil([] { return false; }, 2);
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    EXPECT_EQ(UIProbe::Find("_payButtonPriceText")->FindComponent<Label>()->Text(), "75");
    RunUntil([] { return false; }, 0.5f);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "RevivalAgain.png");
    UIProbe::Tap("_payButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_FALSE(Scene()->CurrentStage()->HasStagePlayResult());
    EXPECT_EQ(data.GetTotalGemAmount(), 0);
    EXPECT_EQ(data.StageResurrectCount, 2);

    // With nothing left to pay, a third fall offers a greyed revival, and "No" ends the run.
    Healing = true;
    RunUntil([] { return false; }, 2);
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    EXPECT_FALSE(dynamic_cast<const VexelButton*>(UIProbe::Find("_payButton"))->Interactable());
    UIProbe::Tap("_exitButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() != nullptr; }, 10)) << UIProbe::DumpTree();
    EXPECT_TRUE(Hero()->IsDead());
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
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }))
            << UIProbe::DumpTree();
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
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }))
            << UIProbe::DumpTree();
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
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }))
            << UIProbe::DumpTree();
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
    // Bonuses, not skills: no level banner, held skills, refresh or bans.
    for (const char* absent : {"_skillRefreshButton", "_levelupText", "_acquiredSkillGroup", "_banSkillGroup"})
        EXPECT_EQ(UIProbe::Find(absent), nullptr) << absent;
    const std::string shown = UIProbe::TextOf(*root.OpenSkillSelector());
    EXPECT_NE(shown.find(Localize("UI_ONE_OFF_EFFECT_INCREASE_ROCKET_MAX_HP_NAME")), std::string::npos) << shown;
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceSupportBonuses.png");
    }
    UIProbe::Tap("_skillCard0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
    // Percentages add up: the bonus adds a tenth of the rocket's base to what the guild's ranking may already give.
    EXPECT_FLOAT_EQ(rocket.MaxHP(), maxHP + rocket.Stats().MaxHP.BaseValue() * 0.1f);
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
    EXPECT_NE(UIProbe::TextOf(popup).find("⭐"), std::string::npos) << "the star-core sticker group";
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

TEST_F(StageModesTest, ADefenceLevelUpAsksWhichHeroLearnsUnderTheLeadersTitleSticker) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    bool chosen = false;
    root.ChooseCharacter(CharacterChoice::LevelUp, *Hero(), [&](PlayerCharacter&) { chosen = true; });
    ASSERT_NE(root.OpenCharacterSelector(), nullptr) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::TextOf(*root.OpenCharacterSelector()).find(Localize("UI_SKILLSELECTOR_TITLE")),
              std::string::npos);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_characterSelectorButton0") != nullptr; }, 2));
    EXPECT_NE(UIProbe::Find("_titleSticker"), nullptr);
    UIProbe::Tap("_characterSelectorButton0");
    EXPECT_TRUE(RunUntil([&] { return chosen; }, 2));
    // The popup comes back for a skill box with that occasion's sticker group alone.
    ASSERT_TRUE(RunUntil([&] { return root.OpenCharacterSelector() == nullptr; }, 2));
    root.ChooseCharacter(CharacterChoice::SkillBox, *Hero(), [](PlayerCharacter&) {});
    ASSERT_NE(root.OpenCharacterSelector(), nullptr);
    EXPECT_EQ(UIProbe::Find("_titleSticker"), nullptr) << UIProbe::DumpTree();
}

// The choice that an ally's first revival brings wears that ally's title sticker, not the leader's.
TEST_F(StageModesTest, ADefenceAllysRevivalChoiceWearsTheAllysTitleSticker) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    Stage& stage = *Scene()->CurrentStage();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const HeroType allyType = Hero()->StaticData().HeroType == HeroType::Zavod ? HeroType::Direraz : HeroType::Zavod;
    const PlayerCharacter& ally = stage.CreateAIPC(
        PCAIType::FollowLeader,
        {.StaticData = &stage.Data().Heroes().Get(allyType),
         .HeroData = {.InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = allyType, .Level = 1},
         .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(allyType),
         .SkillCounts = std::pair{-1, -1}},
        false, Hero()->Pos(), DefenceSector::None, 0);
    const auto stickerOf = [&](const PlayerCharacter& hero) {
        return ResourcePool::Instance().LoadResource<Sprite>(
            stage.Data().CharacterImagePaths().Get(hero.StaticData().HeroType).SkillSelectorTitleStickerGroupPath);
    };
    ASSERT_NE(stickerOf(ally), stickerOf(*Hero()));
    root.ChooseCharacter(CharacterChoice::SkillAfterFirstRevival, ally, [](PlayerCharacter&) {});
    ASSERT_NE(root.OpenCharacterSelector(), nullptr);
    const auto* sticker = dynamic_cast<const Image*>(UIProbe::Find("_titleSticker"));
    ASSERT_NE(sticker, nullptr) << UIProbe::DumpTree();
    EXPECT_EQ(sticker->GetSprite(), stickerOf(ally));
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceAllyRevivalChoice.png");
    }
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

// The sub heroes deployed in a defence guard the top, left and right sectors with their own kits and pieces, and with
// what the account adds to every hero, as the leader does.
TEST_F(StageModesTest, TheDefenceGuardsFightWithTheirOwnBuildAndWhatTheAccountAddsToEveryHero) {
    const auto& staticData = Shared::StaticDataRepository::Instance();
    Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const HeroType leaderType = data.GetSelectedHeroData()->HeroType;
    // Three other heroes, each in a kit of its own with affinity rows, at the highest level they ask.
    std::vector<Shared::HeroData> sectorHeroes;
    std::vector<std::size_t> affinityRowCounts;
    for (const Shared::DisguiseKitId kit : EnumValues<Shared::DisguiseKitId>()) {
        const auto* rows = staticData.Affinities().FindAffinityEffects(kit);
        if (!rows || sectorHeroes.size() == 3)
            continue;
        const HeroType type = staticData.Disguises().GetDisguiseKit(kit).TargetHero;
        if (type == leaderType ||
            std::ranges::any_of(sectorHeroes, [&](const Shared::HeroData& hero) { return hero.HeroType == type; }))
            continue;
        const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Level = 20};
        data.Heroes.Set(hero.InstanceId, hero);
        data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId});
        if (!data.DisguiseKits.Contains(kit))
            data.DisguiseKits.Set(kit, {.Id = kit});
        data.DisguiseKits.Find(kit)->AffinityLevel = rows->back().AffinityLevel;
        data.SelectedDisguiseKits.Set(type, kit);
        sectorHeroes.push_back(hero);
        affinityRowCounts.push_back(rows->size());
    }
    ASSERT_EQ(sectorHeroes.size(), 3u);
    // The top guard wears a piece of its own.
    Shared::EquipmentData piece = data.EquipmentInventory().GetEquippedEquipments().begin()->second;
    piece.InstanceId = Shared::EquipmentInstanceId::CreateNew();
    data.Equipments.Set(piece.InstanceId, piece);
    const auto slot = data.EquipmentInventory().GetEquippedEquipments().begin()->first;
    std::ranges::find(data.SubHeroTemplates, sectorHeroes[0].InstanceId, &Shared::HeroTemplate::SelectedHero)
        ->EquipmentSlots.Set(slot, piece.InstanceId);

    const Mode defence = Modes()[3];
    ASSERT_EQ(defence.Enter(), 0);
    auto setup = std::make_shared<StageSceneInitialData>();
    setup->Type = StageType::Defence;
    setup->ModeNumber = defence.Setup.ModeNumber;
    setup->SectorHeroes = sectorHeroes;
    EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
    Stage& stage = *Scene()->CurrentStage();
    const HeroLoadout& leader = Hero()->Loadout();
    ASSERT_EQ(stage.PlayerCharacters().size(), 4u);
    const DefenceSector sectors[] = {DefenceSector::Top, DefenceSector::Left, DefenceSector::Right};
    const auto& row = *staticData.Defences().FindDefence(setup->ModeNumber);
    const float arrivals[] = {row.TopSectorCharacterArrivalTime, row.LeftSectorCharacterArrivalTime,
                              row.RightSectorCharacterArrivalTime};
    for (std::size_t i = 0; i < 3; ++i) {
        PlayerCharacter& guard = *stage.PlayerCharacters()[i + 1];
        const HeroLoadout& loadout = guard.Loadout();
        ASSERT_TRUE(guard.IsAIPC()) << i;
        EXPECT_EQ(loadout.HeroData.HeroType, sectorHeroes[i].HeroType) << i;
        EXPECT_FLOAT_EQ(guard.ArriveInDefenceSectorAt(), arrivals[i]) << i;
        EXPECT_EQ(loadout.DisguiseKitId, data.SelectedDisguiseKits.GetOr(sectorHeroes[i].HeroType, {})) << i;
        EXPECT_EQ(loadout.EquippedEquipments.size(), i == 0 ? 1u : 0u) << i;
        EXPECT_EQ(loadout.UserSkillDeck, leader.UserSkillDeck) << i;
        EXPECT_EQ(loadout.EvolutionData.HighestBasicEvolutionID, leader.EvolutionData.HighestBasicEvolutionID) << i;
        EXPECT_EQ(loadout.CompletedCollections, leader.CompletedCollections) << i;
        EXPECT_EQ(loadout.GuildReputationLevel, leader.GuildReputationLevel) << i;
        EXPECT_EQ(loadout.GuildRank, leader.GuildRank) << i;
        // The kit's affinity rows are among its conditional effects.
        const auto effectCount = [&] {
            return dynamic_cast<ConditionalEffectManager&>(*guard.ConditionalEffects()).ConditionalEffects().size();
        };
        const std::size_t withAffinity = effectCount();
        HeroLoadout plain = loadout;
        plain.AffinityLevel = 0;
        guard.InitializeAIPC(stage, plain, true, *Hero(), sectors[i], guard.ArriveInDefenceSectorAt());
        EXPECT_EQ(withAffinity, effectCount() + affinityRowCounts[i]) << i;
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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
        ASSERT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr; }));
    }
}

}  // namespace
}  // namespace Vexel
