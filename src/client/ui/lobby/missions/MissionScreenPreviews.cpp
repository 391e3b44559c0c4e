#include "client/ui/lobby/missions/MissionScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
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
    data.MissionStatusData.CompletedDailyMissions = {NormalMissionId::Daily_Attend};
    // Level 4 of the festival pass, its first two free rewards taken.
    Shared::BattlePassStatusData pass = Shared::BattlePassStatusData::CreateNew(Shared::BattlePassId::ZodovevoFestival);
    pass.BattlePassLevel = 4;
    pass.BattlePassExps = 40;
    pass.AcquiredRewards.Set(Shared::BattlePassRewardType::Free, {1, 2});
    data.BattlePassStatuses.Set(pass.TargetBattlePass, pass);
    return data;
}

LobbySceneUIRoot& PreviewLobby(Scene& scene) {
    auto& root = scene.CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    root.Initialize(SamplePlayer(), {});
    return root;
}

BattlePassPopup& OpenBattlePass(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene);
    BattlePassPopup* popup = AddBattlePassPopup(root, Shared::BattlePassId::ZodovevoFestival);
    Tweens::Complete(*popup, true);
    return *popup;
}

MissionCenterPopup& OpenMissionCenter(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene);
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<MissionCenterPopup>(MissionCenterPopup::Kind, close);
    Shared::UserGameData& data = root.MutablePlayerData();
    popup->Initialize(close, true, root, data.Achievement, data.MissionStatusData, data.ClearedHighestChapter);
    Tweens::Complete(*popup, true);
    return *popup;
}

}  // namespace

void RegisterMissionScreenPreviews(ScreenPreviews& previews) {
    previews.Register(MissionCenterPopup::TEMPLATE_PATH, [](Scene& scene) { OpenMissionCenter(scene); });
    previews.Register(std::string(MissionCenterPopup::TEMPLATE_PATH) + "/Weekly", [](Scene& scene) {
        MissionCenterPopup& popup = OpenMissionCenter(scene);
        popup._weeklyMissionsButton->onClick().Invoke();
    });
    previews.Register(BattlePassPopup::TEMPLATE_PATH, [](Scene& scene) { OpenBattlePass(scene); });
    previews.Register(std::string(BattlePassPopup::TEMPLATE_PATH) + "/Missions",
                      [](Scene& scene) { OpenBattlePass(scene).DisplayMissions(); });
}

}  // namespace Vexel
