/*
 * Registers builders that each open one mission screen on a lobby made for a sample player, keyed
 * by the template path of the screen. Each builder hands a fresh SamplePlayer to PreviewLobby,
 * then works on the player data held by the returned root, because popups read and keep references
 * into that data. Whatever a screen shows must be set before the popup reads it. Where popups are
 * opened directly, the close requester filled on opening is passed on to Initialize. Running
 * tweens are completed on most screens, so that they stand in their settled look. A suffix on the
 * path, such as /Weekly, names a second state of the same screen.
 */
#include "client/ui/lobby/missions/MissionScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/AdventurePopup.h"
#include "client/ui/lobby/missions/BattlePassButton.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/DailyRoulettePopup.h"
#include "client/ui/lobby/missions/LinearPassPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;

// Ten chapters in, part way through the day's and the week's missions: some claimed, some ready, some under way.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 12;
    data.ClearedHighestChapter = 10;
    // One reading of the clock stamps all the records below, so their times agree with each other
    // to the tick.
    const DateTime now = UIServices::Current().UtcNow();
    Shared::Achievement& achievement = data.Achievement;
    achievement.DailyAchievementsUpdatedAt = now;
    achievement.WeeklyAchievementsUpdatedAt = now;
    achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    achievement.DailyAchievements.Set(AchievementId::EnterMainChapter, 2);
    achievement.DailyAchievements.Set(AchievementId::KillMonsters, 180);
    achievement.WeeklyAchievements.Set(AchievementId::Attend, 3);
    achievement.WeeklyAchievements.Set(AchievementId::KillMonsters, 2400);
    data.MissionStatusData.DailyMissionsUpdatedAt = now;
    data.MissionStatusData.WeeklyMissionsUpdatedAt = now;
    // Attendance is the one daily mission listed as claimed. The chapter and monster counts above
    // have no entry here, so they can show as ready or under way.
    data.MissionStatusData.CompletedDailyMissions = {NormalMissionId::Daily_Attend};
    // Level 4 of the festival pass, its first two free rewards taken.
    Shared::BattlePassStatusData pass = Shared::BattlePassStatusData::CreateNew(Shared::BattlePassId::ZodovevoFestival);
    pass.BattlePassLevel = 4;
    pass.BattlePassExps = 40;
    pass.AcquiredRewards.Set(Shared::BattlePassRewardType::Free, {1, 2});
    // Stored under the id the pass itself carries. OpenBattlePass looks it up with At by that same
    // id, so leaving this out would leave its popup without a pass.
    data.BattlePassStatuses.Set(pass.TargetBattlePass, pass);
    // Three hours and a half since the last harvest, with two pieces of one kind among what piled up.
    Shared::HarvestStatusData& harvest = data.HarvestStatusData;
    harvest.HarvestedAt = now - TimeSpan::FromMinutes(210);
    // This falls 208 minutes after HarvestedAt, as 210 less 2, so the amounts below stand for a
    // calculation made shortly before the preview.
    harvest.CalculatedAt = now - TimeSpan::FromMinutes(2);
    harvest.AccumulatedGolds = 4200;
    harvest.AccumulatedGems = 15;
    harvest.AccumulatedAccountExps = 630;
    harvest.AccumulatedSupplyBoxes = 1;
    harvest.AccumulatedArmorTickets = 2;
    harvest.AccumulatedRingTickets = 1;
    harvest.AccumulatedEquipments = {{Shared::EquipmentId::InvaderArmor, Shared::Grade::C},
                                     {Shared::EquipmentId::InvaderArmor, Shared::Grade::C}};
    harvest.QuickHarvestLeftChances = 2;
    harvest.QuickHarvestUpdatedAt = now;
    // The quick harvest popup works out the stamina from this count, the time of last use, the
    // subscriptions and the clock. Stamping the last use with now leaves no elapsed time to add to
    // the 9.
    data.Stamina = 9;
    data.StaminaLastUsedAt = now;
    return data;
}

// Ends the running tweens of a popup just opened and turns its pointer into a reference. The
// pointer is used without a test, so the caller must know that the popup did open.
template <class T>
T& Completed(T* popup) {
    Tweens::Complete(*popup, true);
    return *popup;
}

// The popup itself, past its content's lock: the preview's lobby has not yet run the pass that opens contents.
template <class T>
T& OpenUnlocked(LobbySceneUIRoot& root, BasePopup::CloseRequester& close) {
    // Only the path is filled in, unlike the popup's own Kind, which can carry a Gate. With no
    // gate given here the content's lock is not asked for. The back key settings stay at their
    // defaults as well.
    const LobbyPopupKind kind{.TemplatePath = T::TEMPLATE_PATH};
    return Completed(root.AddPopupOfKind<T>(kind, close));
}

// Shared by the plain preview and the /Missions one, which goes on to switch the returned popup to
// its missions.
BattlePassPopup& OpenBattlePass(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    BasePopup::CloseRequester close;
    auto& popup = OpenUnlocked<BattlePassPopup>(root, close);
    // The popup must be bound to the data inside the lobby root. The SamplePlayer result passed
    // above was a temporary and no longer exists at this line.
    Shared::UserGameData& data = root.MutablePlayerData();
    popup.Initialize(close, true, root, data, data.BattlePassStatuses.At(Shared::BattlePassId::ZodovevoFestival));
    // OpenUnlocked has already completed the tweens of the opening. This second pass ends those
    // started by Initialize.
    Tweens::Complete(popup, true);
    return popup;
}

MissionCenterPopup& OpenMissionCenter(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    BasePopup::CloseRequester close;
    auto& popup = OpenUnlocked<MissionCenterPopup>(root, close);
    Shared::UserGameData& data = root.MutablePlayerData();
    // The popup receives the achievement counts and the mission records separately, both out of
    // the same player data, so they must come from one player to fit together.
    popup.Initialize(close, true, root, data.Achievement, data.MissionStatusData, data.ClearedHighestChapter);
    Tweens::Complete(popup, true);
    return popup;
}

// The roulette in a state of the day; the special wheel stays on sale for five more hours.
void OpenDailyRoulette(Scene& scene, Shared::RouletteState state) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    const DateTime now = UIServices::Current().UtcNow();
    Shared::DailyRouletteStatusData& status = root.MutablePlayerData().DailyRouletteStatusData;
    // Replaces the whole status, so fields not named here fall back to their defaults. It has to
    // come before Initialize, which receives this same object.
    status = {.RouletteState = state, .UpdatedAt = now, .EndOfSpecialRouletteAt = now + TimeSpan::FromHours(5)};
    BasePopup::CloseRequester close;
    auto& popup = OpenUnlocked<DailyRoulettePopup>(root, close);
    popup.Initialize(close, false, root, status, {});
    // Ends only the tweens of the white image after Initialize. Others that Initialize may start
    // are left running, unlike in the battle pass and mission center builders.
    Tweens::Complete(*popup._maskedWhiteImage, true);
}

}  // namespace

// Each path with a suffix is built through std::string, since two C strings cannot be joined with
// a plus. The paths double as keys, so every state needs its own.
void RegisterMissionScreenPreviews(ScreenPreviews& previews) {
    previews.Register(MissionCenterPopup::TEMPLATE_PATH, [](Scene& scene) { OpenMissionCenter(scene); });
    previews.Register(std::string(MissionCenterPopup::TEMPLATE_PATH) + "/Weekly", [](Scene& scene) {
        MissionCenterPopup& popup = OpenMissionCenter(scene);
        // Runs the handlers of the weekly button just as a tap would, so the preview goes through
        // the same switch as the player.
        popup._weeklyMissionsButton->onClick().Invoke();
    });
    // The main page once the sample player's chapters have opened its contents, the pass buttons among them.
    previews.Register(BattlePassButton::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The condition does all the work: it is called again until it reports nothing more to
        // open, which takes the sample player through each unlock in turn.
        while (root.CheckAndOpenContentUnlockPopup()) {
        }
        // An announcement left open by the loop would cover the main page, so it is hidden. With
        // none open there is nothing to do.
        if (UnlockContentPopup* announcement = root.Locker().OpenPopup())
            announcement->SetActive(false);
    });
    previews.Register(BattlePassPopup::TEMPLATE_PATH, [](Scene& scene) { OpenBattlePass(scene); });
    previews.Register(std::string(BattlePassPopup::TEMPLATE_PATH) + "/Missions",
                      [](Scene& scene) { OpenBattlePass(scene).DisplayMissions(); });
    previews.Register(AdventurePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        auto& statuses = root.MutablePlayerData().AdventureStatusesData;
        Shared::AdventureStatusData level =
            Shared::AdventureStatusData::CreateNew(Shared::AdventureId::LevelAdventure_01);
        level.AcquiredNormalRewardsHighestTargetAmount = 3;
        // AddAdventurePopup is given only the root, so the status has to be in the root's data
        // before that call.
        statuses.Set(level.TargetAdventureId, level);
        Completed(AddAdventurePopup(root));
    });
    previews.Register(std::string(AdventurePopup::TEMPLATE_PATH) + "/Chapter", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        Shared::AdventureStatusData chapter =
            Shared::AdventureStatusData::CreateNew(Shared::AdventureId::ChapterAdventure_02);
        chapter.HasBoughtAdvancedAdventure = true;
        root.MutablePlayerData().AdventureStatusesData.Set(chapter.TargetAdventureId, chapter);
        AdventurePopup& popup = Completed(AddAdventurePopup(root));
        // The chapter tab is chosen first, then the order within it. Index 1 counts from zero and
        // so means the second toggle, in line with ChapterAdventure_02 stored above.
        popup._chapterToggle->SetIsOn(true);
        popup._orderToggles[1]->SetIsOn(true);
    });
    previews.Register(LinearPassPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // Two rewards of the first pass taken; the sample player is past its chapters, so the pass is opened by hand.
        Shared::UserGameData& data = root.MutablePlayerData();
        data.LinearPassLastAcquiredRewardOrders.Set(Shared::LinearPassId::Ostrel, 2);
        BasePopup::CloseRequester close;
        // Goes through the popup's own Kind rather than OpenUnlocked, so whatever that kind asks
        // for applies here too.
        auto& popup = Completed(root.AddPopupOfKind<LinearPassPopup>(LinearPassPopup::Kind, close));
        popup.Initialize(close, false, root, Shared::LinearPassId::Ostrel, data.LinearPassLastAcquiredRewardOrders, 3);
    });
    previews.Register(DailyRoulettePopup::TEMPLATE_PATH,
                      [](Scene& scene) { OpenDailyRoulette(scene, Shared::RouletteState::NormalRouletteForFree); });
    previews.Register(std::string(DailyRoulettePopup::TEMPLATE_PATH) + "/Advert", [](Scene& scene) {
        OpenDailyRoulette(scene, Shared::RouletteState::NormalRouletteForWatchingAd);
    });
    previews.Register(std::string(DailyRoulettePopup::TEMPLATE_PATH) + "/Special", [](Scene& scene) {
        OpenDailyRoulette(scene, Shared::RouletteState::SpecialRouletteForPurchase);
    });
    previews.Register(HarvestPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        auto& popup = OpenUnlocked<HarvestPopup>(root, close);
        popup.Initialize(close, true, root, {}, root.MutablePlayerData().HarvestStatusData, 10);
    });
    previews.Register(QuickHarvestPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        auto& popup = OpenUnlocked<QuickHarvestPopup>(root, close);
        // The empty callback is allowed, as the popup tests it before calling. The 10 repeats the
        // ClearedHighestChapter of the sample player and picks the reward bundle, so the two
        // should change together.
        popup.Initialize(close, false, root, {}, root.MutablePlayerData().HarvestStatusData, 10);
    });
}

}  // namespace Vexel
