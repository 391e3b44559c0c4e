// The fixture of the stage modes' tests: a player well into the game, who has every mode open, and the ways in and
// out of a run of each mode.
#pragma once

#include "app/StageSceneFixture.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

// A player well into the game, who has every mode open. Waits on server answers and advert loads allow a minute of
// frames: the local server answers in real time, which a busy machine stretches, and a wait ends when its answer is in.
class StageModesTest : public StageSceneTest {
protected:
    std::optional<std::string> SampleAccount() const override { return "late"; }
    bool IsStartedUp() const override { return IsInTheLobby(); }
    // The lobby is built behind the loading screen, and taken as entered once that has gone.
    static bool IsInTheLobby() {
        return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() != nullptr && !EngineGlobal::Scenes().IsLoading();
    }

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

}  // namespace Vexel
