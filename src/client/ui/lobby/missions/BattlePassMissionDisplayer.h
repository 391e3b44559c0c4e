// A mission row of a battle pass, which shows the pass experience the mission gives and, once it is completed, the
// mission that follows it.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/common/cards/MissionRow.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class BattlePassMissionDisplayer final : public MissionRow {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/BattlePasses/BattlePassMissionDisplayer";

    BattlePassMissionDisplayer();
    void Initialize(LobbySceneUIRoot& root, const Shared::BattlePassMissionStaticData& mission,
                    Shared::BattlePassId targetBattlePass, Shared::UserGameData& data,
                    std::function<void()> onMissionCompleted);
    Shared::BattlePassMissionId BattlePassMissionId() const { return _mission->Id; }
    void UpdateMissionProgressStatus();
    void DisplayNextBattlePassMission();
    void RequestCompleteBattlePassMission();
    void GoNowForMission();

    // The pass experience the mission gives, in the place of the reward card of the other mission rows.
    Label* _rewardExpsText = nullptr;

private:
    void ShowMission(const Shared::BattlePassMissionStaticData& mission);

    LobbySceneUIRoot* _root = nullptr;
    const Shared::BattlePassMissionStaticData* _mission = nullptr;
    Shared::BattlePassId _targetBattlePass{};
    Shared::UserGameData* _data = nullptr;
    std::function<void()> _onMissionCompleted;
};

// How a refused completion is met. One mission's refusal tells a stale session and a server fault apart from a
// forged request; a refusal of all the claimable missions at once restarts as a forged request whatever its code.
enum class PassMissionRefusals { ByCode, AllAsAbuse };

// Completes the pass's missions of `ids` in one request; `onSucceeded` runs after the reward popup opened, and
// `onOutrun` when another claim had already completed one of them.
void SendCompleteBattlePassMissions(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                    std::vector<Shared::BattlePassMissionId> ids, const char* name,
                                    PassMissionRefusals refusals, std::function<void()> unlock,
                                    std::function<void()> onSucceeded, std::function<void()> onOutrun);

}  // namespace Vexel
