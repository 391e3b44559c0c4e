/*
 * Shows one sculpture exchange, sends it to the server and presents what came back.
 * OpenSculptureExchange creates the popup on the lobby and calls Initialize, which stores the
 * sculpture, the kit and the completion callback that the other methods read. Update recomputes
 * the held count and the button state from the live player data, while _isExchanging keeps the
 * button off between request and reply. Below the highest grade the popup stays open after a
 * success, so the player can trade again.
 */
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangeButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// Builds the widgets once with empty texts; what depends on the kit or the sculpture is set by
// Initialize.
SculptureExchangePopup::SculptureExchangePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _illustration = &Place(panel.AddChild<RigView>("_illustration"), {.Size = {460, 460}, .Input = false});
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText().Tinted(Colors::TextDim),
                                {.Size = {840, 160}, .Input = false});
    Widget& counts = AddRow(panel, "_counts");
    _heldIcon = &Place(AddImage(counts, "_heldIcon"), {.Size = {80, 80}, .Input = false});
    _heldText = &AddText(counts, "_heldText", "", HeadingText().OnOneLine(), {.Size = {120, 80}, .Input = false});
    Widget& buttons = AddRow(panel, "_buttons");
    _previewButton = &Place(SecondaryButton(buttons, "_previewButton"), {.Size = {300, ButtonHeight}});
    _exchangeButton = &Place(PrimaryButton(buttons, "_exchangeButton"), {.Size = {400, ButtonHeight}});
    // The price rides on the button, as a gem price does, so that the lone count above is plainly what the player
    // holds: two like icons side by side, one with the price and one with the stock, read as one and the same.
    Widget& price = AddRow(*_exchangeButton, "_price");
    // The row lies on top of the button and takes no input itself, so a tap on the price is left
    // to the button.
    price.PinTo(Anchor::Center, {0, 0});
    price.ReceivesInput = false;
    _exchangeButtonText = &AddText(price, "_exchangeButtonText", "", ButtonText().OnOneLine());
    _costIcon = &Place(AddImage(price, "_costIcon"), {.Size = {56, 56}, .Input = false});
    _costText = &AddText(price, "_costText", "1", ButtonText().OnOneLine(), {.Size = {50, 56}, .Input = false});
}

void SculptureExchangePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                        Shared::SculptureId sculptureId, Shared::DisguiseKitId targetDisguiseKitId,
                                        std::function<void()> onCompleted) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, true);
    _previewButton->ButtonText()->SetText(Localize("UI_SHOP_PREVIEW_BUTTON"));
    // Handlers add up, so the old ones are cleared first; otherwise a second Initialize would open
    // two previews on one tap.
    _previewButton->onClick().Clear();
    _previewButton->onClick().Add([this, targetDisguiseKitId] {
        if (LobbySceneUIRoot* root = LobbyAbove(*this))
            AddPreviewPopup(*root, {}, {}, {targetDisguiseKitId});
    });
    _sculptureId = sculptureId;
    _targetDisguiseKitId = targetDisguiseKitId;
    _onCompleted = std::move(onCompleted);
    const auto& data = Shared::StaticDataRepository::Instance();
    _titleText->SetText(data.Disguises().GetDisguiseKit(targetDisguiseKitId).Name);
    ShowKitIllustration(*_illustration, targetDisguiseKitId);
    const ItemType itemType = Shared::ItemTypeExtension::ToItemType(targetDisguiseKitId);
    const Shared::BriefPopupStaticData* brief = data.BriefPopupData().FindBriefPopupStaticData(itemType);
    // A kit without a brief entry gets an empty description, which also wipes the text of an
    // earlier kit.
    _descriptionText->SetText(brief ? brief->itemDescription : std::string());
    _exchangeButton->onClick().Clear();
    _exchangeButton->onClick().Add([this] { RequestExchange(); });
    _exchangeButtonText->SetText(Localize("UI_EXCHANGE"));
    const Sprite* icon = ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(sculptureId));
    _costIcon->SetSprite(icon);
    _heldIcon->SetSprite(icon);
    _costText->SetText("1");
    // Sets the count and the button state at once. It has to come after the ids are stored, since
    // Update looks up both.
    Update();
}

// Recomputes everything from the player data each time, so a count changed by a trade needs no
// separate notice.
void SculptureExchangePopup::Update() {
    BasePopup::Update();
    const Shared::UserGameData* data = EventPlayerData(this);
    // Missing player data and a sculpture with no entry both count as zero held, which turns the
    // button off.
    const std::int64_t* found = data ? data->Sculptures.Find(_sculptureId) : nullptr;
    const std::int64_t held = found ? *found : 0;
    _heldText->SetText(Format("{0}", held));
    const bool maxed = IsDisguiseKitMaxed(_targetDisguiseKitId);
    // Three conditions must hold together: a kit below the highest grade, at least one sculpture,
    // and no request under way. With 1 held the price is white and the button on; with 0 it is red
    // and the button off.
    _exchangeButton->SetInteractable(!maxed && held > 0 && !_isExchanging);
    _costText->SetColor(held < 1 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    _costIcon->SetActive(!maxed);
    _costText->SetActive(!maxed);
    if (maxed)
        _exchangeButtonText->SetText("COMPLETED");
}

// Sends at most one request at a time. The flag is set before the call and cleared in the reply
// handler, ahead of the result code, so a refusal also frees the button.
void SculptureExchangePopup::RequestExchange() {
    // A kit that is already at the highest grade costs nothing more: the callback refreshes the
    // caller and no request goes out.
    if (IsDisguiseKitMaxed(_targetDisguiseKitId)) {
        if (_onCompleted)
            _onCompleted();
        return;
    }
    if (_isExchanging)
        return;
    _isExchanging = true;
    _exchangeButton->SetInteractable(false);
    Shared::ExchangeSculptureForDisguiseKitRequest request;
    request.TargetSculptureId = _sculptureId;
    request.TargetDisguiseKitId = _targetDisguiseKitId;
    // The kit id and the callback are captured as copies, so the reward and the caller's refresh
    // still work when the popup has been closed before the reply.
    auto onCompleted = [self = Handle<SculptureExchangePopup>(this), kitId = _targetDisguiseKitId,
                        onDone = _onCompleted](Shared::ExchangeSculptureForDisguiseKitResponse& response) {
        using Code = Shared::ExchangeSculptureForDisguiseKitResultCode;
        constexpr const char* Name = "ExchangeSculptureForDisguiseKitRequest";
        SculptureExchangePopup* popup = self.Get();
        if (popup) {
            popup->_isExchanging = false;
            // Only provisional, as the next Update sets the button again from the held count and
            // the grade.
            popup->_exchangeButton->SetInteractable(true);
        }
        switch (response.ResultCode) {
            case Code::Success: {
                // If the reply carries no kit, a value with just the id set lets the steps below
                // run.
                const Shared::DisguiseKitData kit =
                    response.ResultDisguiseKit.value_or(Shared::DisguiseKitData{.Id = kitId});
                // At the highest grade there is nothing left to exchange, so the popup closes
                // itself.
                if (popup && kit.Grade >= Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE)
                    popup->Close(true);
                const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
                // Tells a first copy from a duplicate by the state after the trade. Grade C with 0
                // promotion points is shown as the kit itself; grade C with points, or a higher
                // grade, is shown as the promotion points that grade C's table row gives in
                // compensation, or 0 without such a row.
                const bool isNew = kit.Grade == Shared::DisguiseGrade::C && kit.PromotionPoint == 0;
                const Shared::DisguiseKitPromotionStaticData* promotion =
                    disguises.FindDisguiseKitPromotion(Shared::DisguiseGrade::C);
                const Shared::RewardItemData reward =
                    isNew ? Shared::RewardItemData::CreateForDisguiseKit(kitId, 1)
                          : Shared::RewardItemData::CreateForDisguiseKitPromotionPoint(
                                kitId, promotion ? promotion->CompensationPromotionPoint : 0);
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                    root->AddRewardDisplayerPopup({reward});
                // Runs whether or not the popup is still there, unlike the steps above that touch
                // its widgets.
                if (onDone)
                    onDone();
                return;
            }
            case Code::InvalidSessionInfo: ReactToInvalidSession(Name); return;
            case Code::SystemError: ReactToSystemError(Name); return;
            default: ReactToAbuse(Name, EnumName(response.ResultCode)); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Without a lobby on screen, or when no popup is created, nothing opens and onCompleted is dropped
// without being called.
void OpenSculptureExchange(Shared::SculptureId sculpture, Shared::DisguiseKitId kit,
                           std::function<void()> onCompleted) {
    static constexpr LobbyPopupKind Kind{.TemplatePath = SculptureExchangePopup::TEMPLATE_PATH};
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    if (!root)
        return;
    // Passed to AddPopupOfKind first and to Initialize afterwards, so the popup is given the
    // requester that belongs to it.
    BasePopup::CloseRequester close;
    if (auto* popup = root->AddPopupOfKind<SculptureExchangePopup>(Kind, close))
        popup->Initialize(close, false, sculpture, kit, std::move(onCompleted));
}

}  // namespace Vexel
