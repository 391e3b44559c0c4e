/*
 * The constructor lays out a column of preview panel, card row, description, entry count,
 * countdown and two buttons, and leaves the texts empty. Initialize then fills them, binds the
 * buttons and takes one pooled card per hero or kit, and may run again on the same popup. Tapping
 * a card switches the large preview shown above the cards. While the popup is open, Update
 * rewrites only the countdown. AddConfirmEnterLaboratoryPopup joins creation and setup, so its
 * callers need not call Initialize themselves.
 */
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// The panel is a column layout, so the order in which children are added here is their order on
// screen from top to bottom. The label pointers set here are used by Initialize without being
// looked up again.
ConfirmEnterLaboratoryPopup::ConfirmEnterLaboratoryPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1040);
    // Six grade effects, the cards and the entry area: packed tighter than other popups to fit the screen.
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Padding = Padding, .Horizontal = Align::Center});
    Widget& header = Theme::AddRow(panel, "_header");
    Build(panel, header);
    BuildEffects(panel, false);
    auto& row = panel.AddChild<ScrollView>("_previewItemCards", Axis::X);
    row.SetShape(InsetShape());
    // The extra 24 is the 12 of padding above plus the 12 below a card; change it together with
    // the padding on the next line.
    row.SetSize({960, PreviewItemCard::Size + 24});
    row.Content().SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 12, .Vertical = Align::Center});
    // Cards are parented to the scroll content rather than to the view, so the row layout places
    // them and they move when scrolled.
    _previewItemCardsBackground = &row.Content();
    _enterLaboratoryDescriptionText =
        &AddText(panel, "_enterLaboratoryDescriptionText", "", BodyText(), {.Size = {960, 90}, .Input = false});
    Widget& entries = Theme::AddRow(panel, "_entries");
    _leftEnterChancesText =
        &AddText(entries, "_leftEnterChancesText", "", NumberText().OnOneLine(), {.Size = {200, 60}, .Input = false});
    _leftTimeText = &AddText(entries, "_leftTimeText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gold),
                             {.Size = {260, 60}, .Input = false});
    Widget& buttons = Theme::AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton");
    _enterLaboratoryButton = &PrimaryButton(buttons, "_enterLaboratoryButton");
    _enterLaboratoryText = _enterLaboratoryButton->ButtonText();
}

void ConfirmEnterLaboratoryPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                             const std::vector<Shared::HeroType>& heroesToDisplayPreview,
                                             const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview,
                                             std::function<void()> enterAction, std::function<void()> closeAction) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _enterLaboratoryText->SetText(Localize("UI_LABORATORY_POPUP_OK"));
    // Handlers from an earlier setup must go first, or one click would run the old action as well
    // as the new one.
    _enterLaboratoryButton->onClick().Clear();
    // The handler owns its copy of the action. The popup is closed before the action runs, and an
    // empty function simply closes it.
    _enterLaboratoryButton->onClick().Add([this, enterAction = std::move(enterAction)] {
        Close(false);
        if (enterAction)
            enterAction();
    });
    if (Label* cancel = _closeButton->ButtonText())
        cancel->SetText(Localize("UI_CANCEL"));
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this, closeAction = std::move(closeAction)] {
        Close(false);
        if (closeAction)
            closeAction();
    });
    // The refill check comes before the read, so the count, colours, description and button state
    // below all reflect its result.
    GameClient::CheckAndRefillLaboratoryEnterChances(UIServices::Current().UtcNow());
    const int left = GameClient::ReadLaboratoryLeftEnterChances();
    // With 0 left, the count and the button label turn grey, the no-chances description is chosen
    // and the enter button is disabled; with 1 or more, all of them are in the normal state.
    const bool canEnter = left >= 1;
    _enterLaboratoryDescriptionText->SetText(
        Localize(canEnter ? "UI_LABORATORY_POPUP_DESCRIPTION" : "UI_LABORATORY_POPUP_DESCRIPTION_NO_CHANCES"));
    const Color textColor = canEnter ? Color::White : DisabledTextColor;
    _leftEnterChancesText->SetColor(textColor);
    _enterLaboratoryText->SetColor(textColor);
    _enterLaboratoryButton->SetEnabled(canEnter);
    _enterLaboratoryButton->SetInteractable(canEnter);
    _leftEnterChancesText->SetPlainText(Format("{0}/{1}", left, Shared::GameConstants::LABORATORY_MAX_ENTER_CHANCES));
    SetLeftTimeText();

    // Cards from the previous setup are returned before new ones are taken. The size checks below
    // count on the list starting empty.
    PutBackPreviewItemCards(_previewItemCards);
    // A pooled card may still carry its last use, so the selection mark, parent, position and
    // scale are all reset. The card is recorded before it is returned, which makes the list size 1
    // right after the first one.
    auto take = [this]() -> PreviewItemCard& {
        auto& card = ResourcePool::Instance().InstantiateFromResource<PreviewItemCard>(PreviewItemCard::TEMPLATE_PATH);
        card.ShowSelectedDisplayer(false);
        card.SetParent(_previewItemCardsBackground, Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        _previewItemCards.push_back(&card);
        return card;
    };
    for (const Shared::HeroType hero : heroesToDisplayPreview) {
        PreviewItemCard& card = take();
        card.InitializeForCharacter(hero, [this](Shared::HeroType h) { DisplayCharacterPreview(h); });
        // Only the first card overall is previewed and marked. Heroes come first, so with two
        // heroes and one kit the first hero is shown, and the first kit is shown only when there
        // are no heroes.
        if (_previewItemCards.size() == 1) {
            DisplayCharacterPreview(hero);
            card.ShowSelectedDisplayer(true);
        }
    }
    for (const Shared::DisguiseKitId kit : disguiseKitsToDisplayPreview) {
        PreviewItemCard& card = take();
        card.InitializeForDisguiseKit(kit, [this](Shared::DisguiseKitId k) { DisplayDisguiseKitPreview(k); });
        if (_previewItemCards.size() == 1) {
            DisplayDisguiseKitPreview(kit);
            card.ShowSelectedDisplayer(true);
        }
    }
    // Checking the cards taken covers both lists at once.
    if (_previewItemCards.empty())
        throw ArgumentException(PreviewPopup::EMPTY_PREVIEW_ERROR);
}

std::string ConfirmEnterLaboratoryPopup::LeftTimeText(DateTime utcNow) {
    // Date() drops the time of day, so adding a day gives the coming midnight. At 21:30:15 the
    // difference is 02:29:45.
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

void ConfirmEnterLaboratoryPopup::SetLeftTimeText() {
    _leftTimeText->SetPlainText(LeftTimeText(UIServices::Current().UtcNow()));
}

void ConfirmEnterLaboratoryPopup::DisplayDisguiseKitPreview(Shared::DisguiseKitId disguiseKitId) {
    const auto& kit = Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(disguiseKitId);
    ShowDisguiseKit(disguiseKitId, Localize("UI_LABORATORY_TITLE", kit.Name));
}

ConfirmEnterLaboratoryPopup* AddConfirmEnterLaboratoryPopup(
    LobbySceneUIRoot& root, const std::vector<Shared::HeroType>& heroesToDisplayPreview,
    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview, std::function<void()> enterAction,
    std::function<void()> closeAction) {
    BasePopup::CloseRequester close;
    ConfirmEnterLaboratoryPopup* popup =
        root.AddPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind, close);
    // A null popup means none was added; neither action is then stored or run, and the caller
    // receives the null.
    if (popup)
        popup->Initialize(close, false, heroesToDisplayPreview, disguiseKitsToDisplayPreview, std::move(enterAction),
                          std::move(closeAction));
    return popup;
}

}  // namespace Vexel
