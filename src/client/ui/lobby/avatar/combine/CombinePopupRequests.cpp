/*
 * Sends the popup's two combining requests, one for the hand-picked pieces and one for the sets
 * found automatically, and turns their answers into screens and analytics. A tap on the combine
 * button passes an optional warning before the request; a success redraws page and popup and shows
 * the result, and closing that result may offer alchemy. Both requests turn the two combining
 * buttons off before sending and back on with the answer. The answer handlers test a handle before
 * touching members, because the popup may be gone by then.
 */
#include "client/ui/lobby/avatar/combine/CombinePopup.h"

#include <algorithm>

#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

void ShowCombineFailure(const char* message) {
    ShowCommonMessage(Localize("UI_COMBINE_FAIL_TITLE"), Localize(message), Localize("UI_OK"));
}

}  // namespace

// Asks for confirmation only when the combination accepts different pieces and at least one chosen
// source is a Special piece. Materials and empty source places do not trigger it. If the
// combination needs the same equipments, the request goes out at once.
void CombinePopup::OnCombineButton() {
    const auto isSpecialPiece = [](const EquipmentCardButton* card) {
        return card && !card->IsMaterial && card->EquipmentData() &&
               Equipments().Get(card->EquipmentData()->EquipmentId).Rarity == Rarity::Special;
    };
    const bool generic = _equipmentCombinationData && !_equipmentCombinationData->NeedsSameEquipments;
    if (generic && (isSpecialPiece(_selectedSourceEquipmentCard1) || isSpecialPiece(_selectedSourceEquipmentCard2))) {
        _page->Root().AddOKCancelPopup(
            Localize("UI_WARNING"), Localize("UI_CONFIRM_COMBINATION_MESSAGE"), Localize("UI_YES"),
            [this] { RequestCombine(); }, Localize("UI_NO"), [] {});
        return;
    }
    RequestCombine();
}

// Checks the buttons and the selection itself, since it is reached both straight from the tap and
// later from the warning's Yes.
void CombinePopup::RequestCombine() {
    if (!_combineButton->IsActive() || !_combineButton->IsEnabled() || !_selectedTargetEquipmentCard)
        return;
    // The state has to match the number of required sources: one needs Source1Selected, two need
    // Source2Selected. Having chosen one of two therefore sends nothing.
    const CombineState ready = RequiredSources() < 2 ? CombineState::Source1Selected : CombineState::Source2Selected;
    if (_combineState != ready)
        return;
    Shared::CombineEquipmentRequest request;
    request.TargetEquipment = _selectedTargetEquipmentCard->EquipmentData()->InstanceId;
    // The sources as they are now: the answer rebuilds the cards before it is logged.
    std::vector<Shared::EquipmentData> sentSources;
    // Materials are only counted, while real pieces are named by instance id. One material and one
    // piece raise EquipmentMaterials by 1 and add one entry to SourceEquipments.
    for (const EquipmentCardButton* source : {_selectedSourceEquipmentCard1, _selectedSourceEquipmentCard2}) {
        if (!source)
            continue;
        if (source->IsMaterial) {
            ++request.EquipmentMaterials;
        } else if (source->EquipmentData()) {
            request.SourceEquipments.push_back(source->EquipmentData()->InstanceId);
            sentSources.push_back(*source->EquipmentData());
        }
    }
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    // Neither combining button takes a tap until the answer, so a double tap sends one request.
    _autoCombineButton->SetEnabled(false);
    _combineButton->SetEnabled(false);
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<CombinePopup>(this), noted, sentSources](Shared::CombineEquipmentResponse& response) {
            // The money change is logged before the handle is tested: it reads no member of the
            // popup, so a successful combine is recorded even if the player has left.
            if (response.ResultCode == Shared::CombineEquipmentResultCode::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::CombineEquipment,
                                                         MoneyChangeCategory::Content, "CombineEquipment", 0, noted,
                                                         GameClient::CachedPlayerData());
            if (!handle.Get())
                return;
            _autoCombineButton->SetEnabled(true);
            _combineButton->SetEnabled(true);
            OnCombined(response, sentSources);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void CombinePopup::OnCombined(const Shared::CombineEquipmentResponse& response,
                              const std::vector<Shared::EquipmentData>& sentSources) {
    using Code = Shared::CombineEquipmentResultCode;
    switch (response.ResultCode) {
        case Code::Success: break;
        case Code::InvalidSessionInfo: ReactToInvalidSession("CombineEquipmentRequest"); return;
        case Code::MaxGrade: ShowCombineFailure("UI_COMBINE_FAIL_MAX_GRADE"); return;
        case Code::EquippedSourceEquipment: ShowCombineFailure("UI_COMBINE_FAIL_EQUIPPED"); return;
        default: {
            ShowRestartMessage(Localize("UI_COMBINE_FAIL_TITLE"), Localize("UI_INVALID_REQUEST_AND_RESTARTING"),
                               Localize("UI_OK"), "CombineEquipmentRequest", EnumName(response.ResultCode));
            return;
        }
    }
    if (!response.ResultEquipment)
        return;
    const Shared::UserGameData& data = _page->Root().PlayerData();
    if (AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet()) {
        analytics->LogGainEquipment(*response.ResultEquipment, MoneyChangeReason::CombineEquipment,
                                    MoneyChangeCategory::Content, data.AccountLevel, data.ClearedHighestChapter);
        for (const Shared::EquipmentInstanceId removed :
             response.RemovedEquipments.value_or(std::vector<Shared::EquipmentInstanceId>{})) {
            // The answer names removed pieces by id alone, so the full data for the log comes from
            // the copies made before sending. If 7 and 9 were sent and 7 and 8 come back as
            // removed, 7 is logged as consumed and 8 is reported as an error.
            const auto sent = std::ranges::find(sentSources, removed, &Shared::EquipmentData::InstanceId);
            if (sent != sentSources.end())
                analytics->LogConsumeEquipment(*sent, MoneyChangeReason::CombineEquipment, MoneyChangeCategory::Content,
                                               data.AccountLevel, data.ClearedHighestChapter);
            else
                Log::I().Error(Format("요청한 합성 재료 아이템과 다른 장비가 삭제되었습니다. {0}", removed.ToString()));
        }
    }
    // Copied because the closing callback below keeps it until the player dismisses the result,
    // after the response is gone.
    const Shared::EquipmentData result = *response.ResultEquipment;
    // The page goes first, as the popup then redraws itself from the page's inventory.
    _page->Refresh(false);
    Refresh(_page->EquipmentInventory());
    _resultPopup->SetActive(true);
    _resultPopup->Initialize(result, [this, result] { OnResultClosed(result); });
    // When this callback is the detail popup's Refresher, it compares instance ids: the same piece
    // with its new grade is redrawn, while a result that is a different piece closes that popup.
    if (_refreshEquipmentCardDetailPopup)
        _refreshEquipmentCardDetailPopup(result);
}

// Offers alchemy when the piece just made is the only one in the inventory that alchemy takes.
// With two eligible pieces, or a single one that is not the result, it only closes the result
// popup.
void CombinePopup::OnResultClosed(const Shared::EquipmentData& result) {
    _resultPopup->SetActive(false);
    const auto& alchemy = Shared::StaticDataRepository::Instance().Alchemies();
    std::vector<Shared::EquipmentInstanceId> eligible;
    for (const auto& [id, piece] : _page->EquipmentInventory().Equipments())
        if (alchemy.IsAlchemyTargetEquipment(piece.EquipmentId) && alchemy.IsAlchemyTargetGrade(piece.Grade))
            eligible.push_back(id);
    if (eligible.size() != 1 || eligible.front() != result.InstanceId)
        return;
    // Kept apart from the member, because the callback still needs the page after it has called
    // Close on this popup.
    AvatarPage* page = _page;
    _page->Root().AddOKCancelPopup(
        Localize("UI_ALCHEMY_UNLOCK"), Localize("UI_ALCHEMY_UNLOCK_DESCRIPTION"), Localize("UI_ALCHEMY_UNLOCK_GO_NOW"),
        [this, page, id = result.InstanceId] {
            Close(true);
            const Shared::UserInventory& inventory = page->EquipmentInventory();
            // Looked up again by id at tap time: the piece may have left the inventory while the
            // offer was open, and then nothing more opens.
            const Shared::EquipmentData* piece = inventory.Equipments().Find(id);
            if (!piece)
                return;
            const Shared::HeroData* wearer = inventory.FindEquippedHero(id);
            // The detail popup needs a hero to equip to: the wearer if there is one, otherwise the
            // hero the page displays.
            const Shared::HeroInstanceId hero = wearer ? wearer->InstanceId : page->DisplayingCharacter.InstanceId;
            const Shared::EquipmentData* onSlot =
                inventory.FindEquipmentOnSlot(hero, Equipments().Get(piece->EquipmentId).Slot);
            AddOrUpdateEquipmentCardDetailPopup(page->Root(), *page,
                                                {.TargetHero = hero,
                                                 .Equipment = *piece,
                                                 .EquipmentOnSlot = onSlot ? std::optional(*onSlot) : std::nullopt,
                                                 .IsEquipped = inventory.IsEquipped(id)});
        },
        Localize("UI_CLOSE"), [] {});
}

void CombinePopup::AutoCombine() {
    if (!_autoCombineButton->IsActive() || !_autoCombineButton->IsEnabled())
        return;
    _autoCombineButton->SetEnabled(false);
    const std::vector<Shared::CombinableSet> sets =
        Shared::EquipmentCardLogic::FindMultipleCombinableSetsForAutoCombination(_targetSlot, _equipmentsGroup,
                                                                                 AutoCombineSets);
    // With nothing to combine the button stays off: only a combine's answer or opening the popup again can bring
    // something to combine, and each of them turns it back on.
    if (sets.empty())
        return;
    _combineButton->SetEnabled(false);
    Shared::CombineMultipleEquipmentsRequest request;
    for (const Shared::CombinableSet& set : sets)
        request.CombinableSets.emplace_back(set.Target, set.Sources);
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<CombinePopup>(this)](Shared::CombineMultipleEquipmentsResponse& response) {
            using Code = Shared::CombineMultipleEquipmentsResultCode;
            // Both buttons come back before the result code is looked at, so a refused request
            // does not leave them off.
            if (handle.Get()) {
                _autoCombineButton->SetEnabled(true);
                _combineButton->SetEnabled(true);
            }
            if (response.ResultCode == Code::EmtpyCombinableSets)
                return;
            // This reaction and the next use nothing of the popup and so run even if it has gone;
            // the redrawing after them needs it alive.
            if (response.ResultCode == Code::InvalidSessionInfo) {
                ReactToInvalidSession("CombineMultipleEquipmentsRequest");
                return;
            }
            if (response.ResultCode != Code::Success) {
                ReactToSystemError("CombineMultipleEquipmentsRequest");
                return;
            }
            if (!handle.Get())
                return;
            // An open detail popup may show a piece that has just been used up, so it is closed,
            // without animation, before the redraw.
            _page->Root().ClosePopupOfKind(EquipmentCardDetailPopup::TEMPLATE_PATH, true);
            _page->Refresh(false);
            Refresh(_page->EquipmentInventory());
            const std::vector<Shared::EquipmentData> results =
                response.ResultEquipments.value_or(std::vector<Shared::EquipmentData>{});
            // A single new piece gets the same result popup as a manual combine, but closing it
            // makes no alchemy offer. Otherwise the pieces go to the reward list as separate
            // entries of amount 1, even when two are equal.
            if (results.size() == 1) {
                _resultPopup->SetActive(true);
                _resultPopup->Initialize(results.front(), [this] { _resultPopup->SetActive(false); });
                return;
            }
            std::vector<Shared::RewardItemData> rewards;
            for (const Shared::EquipmentData& piece : results)
                rewards.push_back(Shared::RewardItemData::CreateForEquipment(piece.EquipmentId, piece.Grade, 1));
            _page->Root().AddRewardDisplayerPopup(rewards);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
