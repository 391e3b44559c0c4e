// The harvest's opener beside the lobby's other openers that ask the server as they open: the popup shows at once
// with what the lobby knows, and again with the server's recount when it answers.

#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "shared/protocols/HarvestOperations.h"

namespace Vexel {

using Shared::ContentType;

// Returns the popup that was opened, or null when the content is locked or the root gave no popup.
// A popup in return does not mean that the server was asked.
HarvestPopup* AddHarvestPopup(LobbySceneUIRoot& root, HarvestStatusChanged onHarvestStatusChanged,
                              Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter) {
    if (root.RefuseLockedContent(ContentType::Harvest))
        return nullptr;
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<HarvestPopup>(HarvestPopup::Kind, close);
    if (!popup)
        return nullptr;
    popup->Initialize(close, true, root, onHarvestStatusChanged, harvestStatus, clearedHighestChapter);
    // With no way to ask, the popup keeps the status it was just given.
    if (!CanAskServerForHarvest())
        return popup;
    // A handle is captured and not the pointer, because the popup can be gone before the answer
    // comes. The callback is copied, so it can still run then.
    auto onCompleted = [onHarvestStatusChanged,
                        alive = Handle<HarvestPopup>(popup)](Shared::CalculateHarvestRewardResponse& response) {
        using Code = Shared::CalculateHarvestRewardResultCode;
        constexpr const char* Name = "CalculateHarvestRewardRequest";
        switch (response.ResultCode) {
            case Code::Success:
                // A success without a status changes nothing, neither for the callback nor for the
                // popup.
                if (!response.HarvestStatus)
                    return;
                // Runs whether or not the popup still stands, so the recount is reported even when
                // the player closed it early.
                if (onHarvestStatusChanged)
                    onHarvestStatusChanged(*response.HarvestStatus);
                // A popup that is on its way out can still be reached through the handle, hence
                // the second test.
                if (HarvestPopup* open = alive.Get(); open && !open->IsClosing())
                    open->Reinitialize(*response.HarvestStatus);
                return;
            case Code::NotNeedCalculation: return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::InvalidHarvestReward: ReactToAbuse(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(Shared::CalculateHarvestRewardRequest{}, std::move(onCompleted),
                                     GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    return popup;
}

}  // namespace Vexel
