/*
 * Lets the player preview and confirm a level reset or a disassembly of one piece of equipment.
 * The constructor builds the widgets, Initialize stores the piece and turns on the level toggle,
 * and that toggle's handler fills the preview. Both modes share one title, one button and the same
 * result cards, so filling a mode must set or hide whatever the other may have left. A confirmed
 * action sends a request; on success the rewards are shown, TakeAnswer replaces the stored piece,
 * and the mode is filled again from it. Requests can outlast the popup, so their handlers check a
 * handle before they touch it.
 */
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// Adds the slot's number to that of the armor material, so the material item types must stand in
// the same order as the slots. Slot number 0 gives EquipmentMaterialArmor itself and slot number 2
// the item type two places after it. Reordering either enum would break this without a compile
// error.
ItemType MaterialItemType(Shared::EquipmentSlot slot) {
    return static_cast<ItemType>(static_cast<int>(ItemType::EquipmentMaterialArmor) + static_cast<int>(slot));
}

// Answers that break the page's own checks are taken as a forged request. A server fault restarts with the request's
// own name as the reason.
void HandleRefusal(int code, const std::string& codeName, const char* requestName, const char* warning) {
    // The code comes in as a plain number because the two requests have result enums of their own.
    // Both enums must therefore keep 1 for the invalid session and 2 for the server fault.
    if (code == 2) {
        ReactToSystemError(requestName);
    } else if (code == 1) {
        ReactToInvalidSession(requestName);
    } else {
        // `warning` is a format string whose {0} takes the name of the code. The two branches
        // above leave it unused.
        Log::I().Warn(Format(warning, codeName));
        ReactToAbuse(requestName);
    }
}

}  // namespace

// Builds widgets and leaves the piece, the captions and the handlers to Initialize. The member
// pointers refer to children in this popup's widget tree.
ResetEquipmentPopup::ResetEquipmentPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _titleBackground = &AddGradeTitleBackground(*_titleText);
    Widget& toggles = Theme::AddRow(panel, "_toggles");
    auto& group = toggles.AddChild<ToggleGroup>("_toggleGroup");
    group.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing});
    _resetLevelToggle = &AddToggle(group, "_resetLevelToggle", {.Size = {380, SmallButtonHeight}});
    _disassembleEquipmentToggle = &AddToggle(group, "_disassembleEquipmentToggle", {.Size = {380, SmallButtonHeight}});

    Widget& cards = Theme::AddRow(panel, "_cards");
    cards.EditChildLayout()->Vertical = Align::Center;
    _targetEquipment = &Place(cards.AddChild<EquipmentCardButton>("_targetEquipment"), {.Size = {170, 170}});
    AddText(cards, "_arrow", "▶", TitleText().OnOneLine(), {.Size = {70, 100}});
    Widget& results = Theme::AddRow(cards, "_results");
    results.EditChildLayout()->Spacing = 10;
    _resultEquipment = &Place(results.AddChild<EquipmentCardButton>("_resultEquipment"), {.Size = {120, 120}});
    _resultEquipmentMaterial =
        &Place(results.AddChild<EquipmentCardButton>("_resultEquipmentMaterial"), {.Size = {120, 120}});
    _resultGold = &Place(results.AddChild<RewardItemCard>("_resultGold"), {.Size = {120, 120}});
    _resultEquipmentElement = &Place(results.AddChild<RewardItemCard>("_resultEquipmentElement"), {.Size = {120, 120}});
    // Takes the reason when the chosen action is impossible for the piece; each mode turns it on
    // or off as it fills the screen.
    _unableText = &AddText(panel, "_unableText", "", BodyText().Tinted(Colors::Negative), {.Size = {840, 100}});
    _decriptionText = &AddText(panel, "_decriptionText", "", BodyText().Tinted(Colors::TextDim), {.Size = {840, 150}});

    Widget& wallet = Theme::AddRow(panel, "_wallet");
    wallet.EditChildLayout()->Vertical = Align::Center;
    // Adds an optional icon and then its number to the wallet row, and returns the number's label
    // for Update to fill. A null icon path leaves the picture out.
    const auto counter = [&wallet](const char* name, const char* icon) -> Label& {
        if (icon)
            AddImage(wallet, std::string(name) + "Icon", {.Size = {52, 52}})
                .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
        return AddText(wallet, name, "", NumberText().OnOneLine(), {.Size = {180, 60}});
    };
    _gemText = &counter("_gemText", "Commons/Icon/Gem_Icon");
    _goldText = &counter("_goldText", "Commons/Icon/Gold_Icon");
    // The ticket icon depends on the slot of the piece, which is unknown here, so an image without
    // a sprite is added and Initialize gives it one. That is why the counter after it passes no
    // icon path.
    _elementIcon = &AddImage(wallet, "_elementIcon", {.Size = {52, 52}});
    _elementText = &counter("_elementText", nullptr);

    _button = &PrimaryButton(panel, "_button");
    // The gems a disassembly takes stand inside the button's right end, clear of its caption and of the wallet.
    _button->SetWidth(700);
    // The badge takes no input, so a tap on it still counts for the button it lies on.
    _requiredGemsBackground =
        &Place(AddImage(*_button, "_requiredGemsBackground"), {.Pin = {Anchor::Right, {-16, 0}}, .Input = false});
    _requiredGemsBackground->SetShape(Theme::PillShape(Colors::Inset));
    _requiredGemsBackground->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Padding = Insets(16, 4), .Vertical = Align::Center});
    AddImage(*_requiredGemsBackground, "_requiredGemsIcon", {.Size = {44, 44}})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon"));
    _requiredGemsText =
        &AddText(*_requiredGemsBackground, "_requiredGemsText", "", CaptionText().OnOneLine(), {.Size = {90, 48}});
}

// Binds the popup to one piece. The page and the piece must be stored before the level toggle is
// turned on near the end, because its handler fills the screen from them.
void ResetEquipmentPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                                     const Shared::EquipmentData& equipment,
                                     RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _page = &page;
    CloseOnClick(*_closeButton, false);
    _refreshEquipmentCardDetailPopup = std::move(refreshEquipmentCardDetailPopup);
    // A copy, so the popup keeps its own view of the piece until TakeAnswer replaces it.
    _equipmentData = equipment;
    const Shared::EquipmentStaticData& staticData = Equipments().Get(equipment.EquipmentId);
    _targetEquipment->InitializeForInventory(staticData, equipment, false, true, false, {});
    _elementIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::TicketIconPath(staticData.Slot)));
    _resetLevelToggle->Caption().SetText(Localize("UI_RESET_LEVEL"));
    // Cleared first so that a second Initialize does not stack handlers and fill the screen twice
    // for one tap.
    _resetLevelToggle->OnValueChanged.Clear();
    // Only turning on does anything. When the player switches modes, the toggle that goes off must
    // not fill the screen as well.
    _resetLevelToggle->OnValueChanged.Add([this](bool isOn) {
        if (isOn)
            InitializeForResetLevel();
    });
    // Both toggles are put off first, so that the later SetIsOn(true) is a real change from off to
    // on and its handler runs.
    _resetLevelToggle->SetIsOn(false, false);
    _disassembleEquipmentToggle->Caption().SetText(Localize("UI_DISASSEMBLE_EQUIPMENT"));
    _disassembleEquipmentToggle->OnValueChanged.Clear();
    _disassembleEquipmentToggle->OnValueChanged.Add([this](bool isOn) {
        if (isOn)
            InitializeForDisassembleEquipment();
    });
    _disassembleEquipmentToggle->SetIsOn(false, false);
    _resetLevelToggle->SetIsOn(true);
    // Called by hand so that the wallet shows its numbers at once and not from the next regular
    // update.
    Update();
}

// Reads the wallet afresh each time, so gems spent and gold or tickets refunded appear without a
// call from the answer handlers.
void ResetEquipmentPopup::Update() {
    BasePopup::Update();
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // `_page` also tells whether Initialize has run. Before that the stored piece has no real id
    // to look up for its slot.
    if (!data || !_page)
        return;
    // Gems pass a threshold of their own for shortening, while gold and tickets use the function's
    // default.
    _gemText->SetText(Shared::NumericText::ToShortNumericText(data->GetTotalGemAmount(),
                                                              Shared::GameConstants::GEM_THRESHOLD_TO_SHORTEN));
    _goldText->SetText(Shared::NumericText::ToShortNumericText(data->Gold));
    _elementText->SetText(Shared::NumericText::ToShortNumericText(
        data->GetEquipmentElementAmount(Equipments().Get(_equipmentData.EquipmentId).Slot)));
}

// Shows a card for each part of the refund that is above zero and hides the other. A refund of 500
// gold and no elements leaves the gold card alone. Each card is switched both ways because the
// previous fill may have left it in either state.
void ResetEquipmentPopup::ShowRefund(const Shared::GoldsAndElements& refund) {
    const Shared::EquipmentSlot slot = Equipments().Get(_equipmentData.EquipmentId).Slot;
    _resultGold->SetActive(refund.Golds > 0);
    if (refund.Golds > 0)
        _resultGold->Initialize(Shared::RewardItemType::Gold, refund.Golds);
    _resultEquipmentElement->SetActive(refund.Elements > 0);
    if (refund.Elements > 0)
        _resultEquipmentElement->InitializeForEquipmentTicket(slot, refund.Elements);
}

// Builds a stand-alone piece just for the card; the stored piece stays as it is. The caller
// chooses the grade: the present one for a level reset, the lower one for a disassembly.
void ResetEquipmentPopup::ShowResultPreview(Shared::Grade grade) {
    const Shared::EquipmentStaticData& staticData = Equipments().Get(_equipmentData.EquipmentId);
    const Shared::EquipmentData preview{.InstanceId = Shared::EquipmentInstanceId::Invalid,
                                        .EquipmentId = _equipmentData.EquipmentId,
                                        .Grade = grade,
                                        .Level = 1,
                                        .CreateAt = UIServices::Current().UtcNow()};
    // An earlier fill may have hidden this card because the action was impossible.
    _resultEquipment->SetActive(true);
    // The id is copied into the tap handler, since a tap comes long after this method has
    // returned.
    _resultEquipment->InitializeForInventory(
        staticData, preview, false, true, false, [id = staticData.Id](EquipmentCardButton& card) {
            BriefPopup::AddBriefPopupToUIRoot(Shared::ItemTypeExtension::ToItemType(id), card);
        });
}

// Fills the shared widgets for a level reset. It runs when its toggle goes on and again after a
// successful reset, when the piece has its new level.
void ResetEquipmentPopup::InitializeForResetLevel() {
    ShowGradeTitleBackground(*_titleBackground, _equipmentData.Grade);
    _titleText->SetText(Localize("UI_RESET_LEVEL"));
    _button->ButtonText()->SetText(Localize("UI_RESET_LEVEL"));
    _decriptionText->SetText(Localize("UI_RESET_LEVEL_DESCRIPTION"));
    _requiredGemsBackground->SetActive(false);
    // Cleared before the early return below, so that the button cannot keep the action of the
    // other mode.
    _button->onClick().Clear();
    // A level reset gives no materials, so this card is hidden on both paths. The list of cards to
    // hide further down can therefore leave it out.
    _resultEquipmentMaterial->SetActive(false);
    // Level 1 is the floor, so there is nothing to reset or refund. A piece at level 1 gets the
    // explanation and a disabled button, while one at level 2 goes on to the preview.
    if (_equipmentData.Level <= 1) {
        // The list type is spelled out because the pointers are of different widget classes, from
        // which bare braces could not deduce a common type.
        for (Widget* card : std::initializer_list<Widget*>{_resultEquipment, _resultGold, _resultEquipmentElement})
            card->SetActive(false);
        _unableText->SetActive(true);
        _unableText->SetText(Localize("UI_UNABLE_TO_RESET_LEVEL", _equipmentData.Level));
        _button->SetInteractable(false);
        return;
    }
    ShowResultPreview(_equipmentData.Grade);
    // The refund depends on the level alone. The answer handler makes the same call with the old
    // level, so the preview and the reward popup agree.
    ShowRefund(Shared::EquipmentCardLogic::GetConsumedGoldsAndElements(_equipmentData.Level));
    _unableText->SetActive(false);
    _button->SetInteractable(true);
    _button->onClick().Add([this] {
        if (_button->IsActive())
            ResetEquipmentLevel();
    });
}

// Fills the same widgets for a disassembly, with its price and materials added. After a success it
// runs again for the piece that came back.
void ResetEquipmentPopup::InitializeForDisassembleEquipment() {
    ShowGradeTitleBackground(*_titleBackground, _equipmentData.Grade);
    _titleText->SetText(Localize("UI_DISASSEMBLE_EQUIPMENT"));
    _button->ButtonText()->SetText(Localize("UI_DISASSEMBLE_EQUIPMENT"));
    _decriptionText->SetText(Localize("UI_DISASSEMBLE_EQUIPMENT_DESCRIPTION"));
    _requiredGemsBackground->SetActive(true);
    _button->onClick().Clear();
    // The static data decides which grades can be disassembled: a grade without an entry gives
    // null here.
    const Shared::EquipmentDisassemblyStaticData* disassembly =
        Equipments().FindEquipmentDisassemblyData(_equipmentData.Grade);
    if (!disassembly) {
        // All four result cards are hidden, because the material card may still be showing from an
        // earlier fill.
        for (Widget* card : std::initializer_list<Widget*>{_resultEquipment, _resultEquipmentMaterial, _resultGold,
                                                           _resultEquipmentElement})
            card->SetActive(false);
        _unableText->SetActive(true);
        _unableText->SetText(
            Localize("UI_UNABLE_TO_DISASSEMBLE_EQUIPMENT", GradeExtension::ToDisplayText(_equipmentData.Grade)));
        _button->SetInteractable(false);
        return;
    }
    const Shared::EquipmentSlot slot = Equipments().Get(_equipmentData.EquipmentId).Slot;
    // The resulting grade is read from the entry and not worked out as one step down, so the data
    // may skip grades.
    ShowResultPreview(disassembly->DisassembledGrade);
    _resultEquipmentMaterial->SetActive(true);
    // The tap handler keeps its own copy of the slot, as it runs after this method has returned.
    _resultEquipmentMaterial->InitializeForEquipmentMaterial(
        slot, disassembly->DisassembledGrade, disassembly->EquipmentMaterialsAmount, true,
        [slot](EquipmentCardButton& card) { BriefPopup::AddBriefPopupToUIRoot(MaterialItemType(slot), card); });
    ShowRefund(Shared::EquipmentCardLogic::GetConsumedGoldsAndElements(_equipmentData.Level));
    _unableText->SetActive(false);
    // Having exactly the price is enough: 100 gems pay for a price of 100, while 99 disable the
    // button and turn the price red.
    const bool affordable = _page->Root().PlayerData().GetTotalGemAmount() >= disassembly->RequiredGems;
    _button->SetInteractable(affordable);
    _requiredGemsText->SetText(std::to_string(disassembly->RequiredGems));
    _requiredGemsText->SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    _button->onClick().Add([this] {
        if (_button->IsActive())
            DisassembleEquipment();
    });
}

// The screen follows the server's piece from here on; the detail popup and the page follow too.
void ResetEquipmentPopup::TakeAnswer(const Shared::EquipmentData& changed) {
    // Stored first, since the fill methods read it. The caller still has to fill its own mode
    // again afterwards, because this method renews only the target card, the page and the detail
    // popup.
    _equipmentData = changed;
    _targetEquipment->InitializeForInventory(Equipments().Get(changed.EquipmentId), changed, false, true, false, {});
    _page->Refresh(false);
    // The callback is optional; an empty one is skipped.
    if (_refreshEquipmentCardDetailPopup)
        _refreshEquipmentCardDetailPopup(changed);
}

// Sends the reset and applies the answer. The button is disabled at once so that a second tap
// cannot send the request again while the first is under way.
void ResetEquipmentPopup::ResetEquipmentLevel() {
    _button->SetInteractable(false);
    // Taken before the call, so that the analytics entry can compare the money before with the
    // cached data after the answer.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    // The rewards are worked out from the piece as it was, before the answer changes the cached data.
    const Shared::EquipmentData before = _equipmentData;
    Shared::ResetEquipmentLevelRequest request;
    request.TargetEquipment = before.InstanceId;
    // The popup may be closed before the answer comes, so the handler holds a handle beside `this`
    // and uses members only while the handle still gives the popup. Everything else it needs is
    // captured by value.
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<ResetEquipmentPopup>(this), noted,
         before](Shared::ResetEquipmentLevelResponse& response) {
            using Code = Shared::ResetEquipmentLevelResultCode;
            // Enabled before the result is examined, so that a refusal leaves the button usable.
            // After a success the fill at the end decides again and disables it for a piece at
            // level 1.
            if (handle.Get())
                _button->SetInteractable(true);
            if (response.ResultCode != Code::Success) {
                HandleRefusal(static_cast<int>(response.ResultCode), EnumName(response.ResultCode),
                              "ResetEquipmentLevel", "레벨 초기화 실패. 결과 코드: [{0}]");
                return;
            }
            // Logged before the handle is checked, because the money has changed even if the popup
            // is gone. The old level goes in as text and as number: level 12 gives "Lv.12" and 12.
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::ResetEquipmentLevel,
                                                     MoneyChangeCategory::Content, Format("Lv.{0}", before.Level),
                                                     before.Level, noted, GameClient::CachedPlayerData());
            if (!handle.Get() || !response.ResultEquipment)
                return;
            const Shared::EquipmentSlot slot = Equipments().Get(before.EquipmentId).Slot;
            // Uses the level from before the reset, since the piece in the answer no longer
            // carries it.
            const Shared::GoldsAndElements refund =
                Shared::EquipmentCardLogic::GetConsumedGoldsAndElements(before.Level);
            _page->Root().AddRewardDisplayerPopup(
                {Shared::RewardItemData::CreateForEquipment(before.EquipmentId, before.Grade, 1),
                 Shared::RewardItemData::Create(Shared::RewardItemType::Gold, refund.Golds),
                 Shared::RewardItemData::CreateForEquipmentTicket(slot, refund.Elements)});
            // The order matters: the fill reads the stored piece, so it has to come after
            // TakeAnswer or it would show the old level again.
            TakeAnswer(*response.ResultEquipment);
            InitializeForResetLevel();
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Follows the same course as ResetEquipmentLevel: block the button, copy the piece, send, then
// rebuild the screen from the answer.
void ResetEquipmentPopup::DisassembleEquipment() {
    _button->SetInteractable(false);
    const Shared::EquipmentData before = _equipmentData;
    Shared::DisassembleEquipmentRequest request;
    request.TargetEquipment = before.InstanceId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<ResetEquipmentPopup>(this), before](Shared::DisassembleEquipmentResponse& response) {
            using Code = Shared::DisassembleEquipmentResultCode;
            if (handle.Get())
                _button->SetInteractable(true);
            if (response.ResultCode != Code::Success) {
                HandleRefusal(static_cast<int>(response.ResultCode), EnumName(response.ResultCode),
                              "DisassembleEquipment", "장비 분해 실패. 결과 코드: [{0}]");
                return;
            }
            // Looked up by the old grade, because the entry describes what that grade turns into.
            // The grade in the answer would lead to a different entry or to none.
            const Shared::EquipmentDisassemblyStaticData* disassembly =
                Equipments().FindEquipmentDisassemblyData(before.Grade);
            if (!handle.Get() || !response.ResultEquipment || !disassembly)
                return;
            const Shared::EquipmentSlot slot = Equipments().Get(before.EquipmentId).Slot;
            const Shared::GoldsAndElements refund =
                Shared::EquipmentCardLogic::GetConsumedGoldsAndElements(before.Level);
            // Lists what the preview promised: the lower piece, its materials, and the gold and
            // tickets for the old level.
            _page->Root().AddRewardDisplayerPopup(
                {Shared::RewardItemData::CreateForEquipment(before.EquipmentId, disassembly->DisassembledGrade, 1),
                 Shared::RewardItemData::CreateForEquipmentMaterial(slot, disassembly->DisassembledGrade,
                                                                    disassembly->EquipmentMaterialsAmount),
                 Shared::RewardItemData::Create(Shared::RewardItemType::Gold, refund.Golds),
                 Shared::RewardItemData::CreateForEquipmentTicket(slot, refund.Elements)});
            TakeAnswer(*response.ResultEquipment);
            // The new piece may have a disassembly entry of its own, in which case the screen
            // offers the next one. Otherwise the explanation appears and the button is disabled.
            InitializeForDisassembleEquipment();
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Opens the popup over the lobby and lets a click outside close it.
void AddResetEquipmentPopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& equipment,
                            RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    BasePopup::CloseRequester close;
    // `close` is handed over to be filled while the popup is added, and only then passed to
    // Initialize. When no popup comes back, nothing happens.
    if (auto* popup = root.AddPopupOfKind<ResetEquipmentPopup>(ResetEquipmentPopup::Kind, close))
        popup->Initialize(close, true, page, equipment, std::move(refreshEquipmentCardDetailPopup));
}

}  // namespace Vexel
