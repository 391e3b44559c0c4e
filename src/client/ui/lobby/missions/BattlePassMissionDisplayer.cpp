/*
 * Shows one pass mission at a time in a row and sends its completion. Initialize has to run before
 * the other methods, since it sets the pointers to the lobby, the player data and the mission that
 * they read. Progress is not stored in the row but looked up in the player data at each update. A
 * claim goes through the button's lock into a sender shared with the claim of all missions at
 * once, which sorts the result codes and calls back. On success the row steps to the following
 * mission and then tells its owner, who refreshes and orders the list.
 */
#include "client/ui/lobby/missions/BattlePassMissionDisplayer.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/missions/MissionGoNow.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

BattlePassMissionDisplayer::BattlePassMissionDisplayer() : MissionRow(false) {
    // The pass experience's own card and medal, as the reward popup shows them, so that the figure says what it counts.
    Image& plate = AddImage(*this, "_rewardExps",
                            {.Size = {RewardSize, RewardSize}, .Pin = {Anchor::Left, {RewardLeft, 0}}, .Input = false});
    plate.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(RewardItemCard::BATTLE_PASS_EXP_FRAME));
    Image& medal = AddImage(plate, "_rewardExpsIcon", {.Input = false});
    // The inset takes 14% off each side, which leaves the medal 72% of the plate: a plate of 100
    // would hold a medal of 72.
    medal.StretchOverParent(Insets(RewardSize * 0.14f));
    medal.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(RewardItemCard::BATTLE_PASS_EXP_ICON));
    _rewardExpsText = &AddText(plate, "_rewardExpsText", "", NumberText().Aligned(TextAlign::Right).OnOneLine(),
                               {.Size = {RewardSize - 12, 50}, .Pin = {Anchor::BottomRight, {-6, 2}}, .Input = false});
}

// Keeps addresses of the lobby, the mission and the player data, not copies, so all three have to
// outlive the row's use. A row can be initialized again for another mission, which replaces
// everything set here.
void BattlePassMissionDisplayer::Initialize(LobbySceneUIRoot& root, const Shared::BattlePassMissionStaticData& mission,
                                            Shared::BattlePassId targetBattlePass, Shared::UserGameData& data,
                                            std::function<void()> onMissionCompleted) {
    _root = &root;
    _targetBattlePass = targetBattlePass;
    _data = &data;
    _onMissionCompleted = std::move(onMissionCompleted);
    // The mission is set first, because the progress is looked up by the achievement and target of
    // `_mission`.
    ShowMission(mission);
    UpdateMissionProgressStatus();
}

void BattlePassMissionDisplayer::GoNowForMission() {
    const auto& achievement =
        Shared::StaticDataRepository::Instance().Missions().GetAchievement(_mission->TargetAchievement);
    GoNowForContent(*_root, BattlePassPopup::TEMPLATE_PATH, achievement.MetaGameContent, _mission->TargetAchievement);
}

void BattlePassMissionDisplayer::RequestCompleteBattlePassMission() {
    // The lock's release travels with the request and is called when the answer arrives, so the
    // button stays locked while the claim is on its way.
    RequestButtonLock::TrySend(*_button, [this](std::function<void()> unlock) {
        SendCompleteBattlePassMissions(
            *_root, _targetBattlePass, {_mission->Id}, "RequestCompleteBattlePassMission", PassMissionRefusals::ByCode,
            std::move(unlock),
            [self = Handle<BattlePassMissionDisplayer>(this)] {
                // The row may be gone by the time the answer comes, hence the handle. It steps to
                // the next mission before the owner is told, as the owner reads the progress of
                // its rows again and sorts them; the other way round, the list would be ordered by
                // the mission just finished.
                if (BattlePassMissionDisplayer* row = self.Get()) {
                    row->DisplayNextBattlePassMission();
                    if (row->_onMissionCompleted)
                        row->_onMissionCompleted();
                }
            },
            // The claim that won moved the row on; the list is only ordered again.
            [self = Handle<BattlePassMissionDisplayer>(this)] {
                // Calls a copy of the callback, which stays alive even if the call leads to this
                // row being initialized again or destroyed.
                if (BattlePassMissionDisplayer* row = self.Get(); row && row->_onMissionCompleted)
                    std::function<void()>(row->_onMissionCompleted)();
            });
    });
}

// `unlock` and `onSucceeded` are called without a check and must not be empty, while `onOutrun`
// may be. `name` is kept as a bare pointer until the answer arrives, so it has to be a literal or
// a string that lasts as long.
void SendCompleteBattlePassMissions(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                    std::vector<Shared::BattlePassMissionId> ids, const char* name,
                                    PassMissionRefusals refusals, std::function<void()> unlock,
                                    std::function<void()> onSucceeded, std::function<void()> onOutrun) {
    Shared::CompleteBattlePassMissionRequest request;
    request.TargetBattlePass = pass;
    request.BattlePassMissionIds = std::move(ids);
    auto onCompleted = [lobby = Handle<LobbySceneUIRoot>(&root), name, refusals, unlock = std::move(unlock),
                        onSucceeded = std::move(onSucceeded),
                        onOutrun = std::move(onOutrun)](Shared::CompleteBattlePassMissionResponse& response) {
        using Code = Shared::CompleteBattlePassMissionResultCode;
        // Runs ahead of every early return below, so the button is released whatever the result
        // code and whether or not the lobby still exists.
        unlock();
        // Without the lobby only what it would show is lost: a stale session, a forged request or a restart still
        // happens.
        LobbySceneUIRoot* root = lobby.Get();
        if (!root && response.ResultCode == Code::Success)
            return;
        // A row's claim and "acquire all" crossed, each sent while the other's mission still showed claimable.
        if (response.ResultCode == Code::AlreadyCompletedMission) {
            Log::I().Warn(Format("[{0}] 이미 완료된 미션 요청으로 실패함. 목록을 새로 고칩니다.", name));
            if (root && onOutrun)
                onOutrun();
            return;
        }
        // Comes after the crossed claim above, which therefore ends in a refresh under either
        // policy. For any other refusal the policy decides: an invalid session is met as abuse
        // under AllAsAbuse, but as an invalid session under ByCode.
        if (refusals == PassMissionRefusals::AllAsAbuse && response.ResultCode != Code::Success) {
            ReactToAbuse(name);
            return;
        }
        switch (response.ResultCode) {
            case Code::Success:
                // The lobby is not null here, since a success without one returned above. A
                // response without an amount shows 0.
                root->AddRewardDisplayerPopup(
                    {Shared::RewardItemData{.RewardItemType = RewardItemType::BattlePassExp,
                                            .Amount = response.RewardBattlePassExps.value_or(0)}});
                onSucceeded();
                return;
            case Code::InvalidSession: ReactToInvalidSession(name); return;
            case Code::NotAchievedTargetAmount:
            case Code::AlreadyCompletedMission:
            case Code::NotCompletedPreviousMission:
            case Code::InvalidMission:
            case Code::InvalidBattlePass:
            case Code::BattlePassNotInProgress:
            case Code::DifferentTargetBattlePass: ReactToAbuse(name); return;
            default: ReactToSystemError(name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Changes only what depends on the mission itself. The bar and the button still show the earlier
// mission until UpdateMissionProgressStatus runs, so a caller has to follow up with it. The target
// is put into the achievement's text, so a text with `{0}` and a target of 5 reads with a 5 in
// that place.
void BattlePassMissionDisplayer::ShowMission(const Shared::BattlePassMissionStaticData& mission) {
    _mission = &mission;
    _rewardExpsText->SetPlainText(std::to_string(mission.RewardExps));
    const auto& achievement =
        Shared::StaticDataRepository::Instance().Missions().GetAchievement(mission.TargetAchievement);
    SetDescription(Format(achievement.Description, mission.TargetAmount));
}

void BattlePassMissionDisplayer::UpdateMissionProgressStatus() {
    // Stand in for a pass that has no record yet: its achievements then read as the default amount
    // and none of its missions as completed. They are static and constant, so all rows share them.
    static const Shared::AchievementAmounts none;
    static const std::set<Shared::BattlePassMissionId> noneCompleted;
    const Shared::AchievementAmounts* amounts = _data->Achievement.BattlePassAchievements.Find(_targetBattlePass);
    const auto* completed = _data->MissionStatusData.CompletedBattlePassMissions.Find(_targetBattlePass);
    const MissionProgress progress{.AchievedAmount = Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                                       amounts ? *amounts : none, _mission->TargetAchievement),
                                   .TargetAmount = _mission->TargetAmount,
                                   .HasCompleted = (completed ? *completed : noneCompleted).contains(_mission->Id)};
    ShowProgress(
        progress, [this] { GoNowForMission(); }, [this] { RequestCompleteBattlePassMission(); });
}

// The last mission of a chain has no follower; the row then keeps the finished one and does not go
// blank.
void BattlePassMissionDisplayer::DisplayNextBattlePassMission() {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    if (const auto next = missions.FindNextBattlePassMission(_mission->Id))
        if (const Shared::BattlePassMissionStaticData* mission = missions.FindBattlePassMission(*next))
            ShowMission(*mission);
}

}  // namespace Vexel
