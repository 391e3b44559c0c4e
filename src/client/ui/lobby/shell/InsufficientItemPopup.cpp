/*
 * Turns a kind of shortage into a popup that names what is missing and offers up to two ways to
 * get it. Two lookups drive it: one gives a shortage its texts, card and destinations, the other
 * gives a destination its picture and name. Each shortcut row then asks the running lobby how to
 * get there, through the navigation bar's button or through a shortcut registered in
 * `LobbyFeatures`, and hides itself when neither exists. The rows report back whether they are
 * usable, and that decides if the heading above them is shown.
 */
#include "client/ui/lobby/shell/InsufficientItemPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Both pointers refer to string literals, so a copy of this struct can be kept without owning
// anything.
struct Destination {
    const char* Picture;
    const char* NameKey;
};

Destination DestinationOf(GoToContentType type) {
    switch (type) {
        case GoToContentType::GoldShop:
            return {"Lobbys/UIs/InsufficientItemPopup/GoldShopIcon.png", "UI_GOLD_PRODUCT_GROUP_TITLE"};
        case GoToContentType::GemShop:
            return {"Lobbys/UIs/InsufficientItemPopup/GemShopIcon.png", "UI_SHOP_GEM_IAP_PRODUCT_GROUP_TITLE"};
        case GoToContentType::StaminaShop:
            return {"Lobbys/UIs/InsufficientItemPopup/StaminaShopIcon.png", "UI_STAMINASHOP_TITLE"};
        case GoToContentType::Raid: return {"Lobbys/UIs/Raids/RaidButtonIcon.png", "UI_CONTENT_RAID"};
        case GoToContentType::Challenge: return {"Lobbys/UIs/NavigationBar/Challenge_Icon.png", "UI_CONTENT_CHALLENGE"};
        case GoToContentType::Avatar: return {"Lobbys/UIs/NavigationBar/Clothes_Icon.png", "UI_CONTENT_AVATAR"};
        case GoToContentType::RocketFuelShop:
            return {"Lobbys/UIs/InsufficientItemPopup/RocketFuelShopIcon.png", "UI_ROCKET_FUEL_SHOP_TITLE"};
        case GoToContentType::HologramDiscShop:
            return {"Lobbys/UIs/InsufficientItemPopup/HologramDiscShopIcon.png", "UI_HOLOGRAM_DISC_SHOP_TITLE"};
        case GoToContentType::DungeonShop:
            return {"Lobbys/UIs/InsufficientItemPopup/DungeonShopIcon.png", "UI_DUNGEON_SHOP_NAME"};
    }
    // The switch has no default, so a value without a case of its own ends here instead of showing
    // a row with no picture or name.
    throw NotImplementedException(Format("GoToContentType {0} is NOT implemented.", EnumName(type)));
}

// The pages that a shortcut reaches through the navigation bar, as a tap on its button would.
std::optional<LobbyPageType> NavigationPageOf(GoToContentType type) {
    switch (type) {
        case GoToContentType::Challenge: return LobbyPageType::ChallengePage;
        case GoToContentType::Avatar: return LobbyPageType::AvatarPage;
        // No page means that the destination is looked up among the features' shortcuts instead.
        default: return std::nullopt;
    }
}

// `Second` is empty when there is one way to get the item; the popup then hides its second row.
struct Shortage {
    const char* TitleKey;
    const char* DescriptionKey;
    RewardItemType Card;
    GoToContentType First;
    std::optional<GoToContentType> Second;
};

Shortage ShortageOf(InsufficientItemType type) {
    using enum GoToContentType;
    switch (type) {
        // Gold is the one shortage here with two destinations, the gold shop first and the raid
        // second.
        case InsufficientItemType::Gold:
            return {"UI_INSUFFICIENT_GOLD_TITLE", "UI_INSUFFICIENT_GOLD_DESCRIPTION", RewardItemType::Gold, GoldShop,
                    Raid};
        case InsufficientItemType::Gem:
            return {"UI_INSUFFICIENT_GEM_TITLE", "UI_INSUFFICIENT_GEM_DESCRIPTION", RewardItemType::Gem, GemShop, {}};
        case InsufficientItemType::Stamina:
            return {"UI_INSUFFICIENT_STAMINA_TITLE",
                    "UI_INSUFFICIENT_STAMINA_DESCRIPTION",
                    RewardItemType::Stamina,
                    StaminaShop,
                    {}};
        case InsufficientItemType::SpecialDNA:
            return {"UI_INSUFFICIENT_SPECIAL_DNA_TITLE",
                    "UI_INSUFFICIENT_SPECIAL_DNA_DESCRIPTION",
                    RewardItemType::SpecialDNA,
                    Challenge,
                    {}};
        case InsufficientItemType::RocketFuel:
            return {"UI_INSUFFICIENT_ROCKET_FUEL_TITLE",
                    "UI_INSUFFICIENT_ROCKET_FUEL_DESCRIPTION",
                    RewardItemType::RocketFuel,
                    RocketFuelShop,
                    {}};
        case InsufficientItemType::HologramDisc:
            return {"UI_INSUFFICIENT_HOLOGRAM_DISC_TITLE",
                    "UI_INSUFFICIENT_HOLOGRAM_DISC_DESCRIPTION",
                    RewardItemType::HologramDisc,
                    HologramDiscShop,
                    {}};
    }
    throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(type)));
}

}  // namespace

GoToContentDisplayer::GoToContentDisplayer() {
    SetSize({840, 170});
    AddChild<Image>("_background", InsetShape()).StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Padding = 16, .Vertical = Align::Center});
    _contentIcon = &AddChild<Image>("_contentIcon");
    _contentIcon->SetSize({118, 118});
    TextStyle style = BodyText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    _contentName = &AddText(*this, "_contentName", "", style);
    _contentName->SetSize({340, 90});
    _goToContentButton = &PrimaryButton(*this, "_goToContentButton");
    _goToContentButton->SetWidth(240);
}

// Finds the way to go first and fills the row after that, so a hidden row loads no picture and
// keeps its old listener. A page of the navigation bar whose button is missing does not fall back
// to a feature's shortcut: `go` stays empty and the row is hidden.
bool GoToContentDisplayer::Initialize(GoToContentType type, LobbySceneUIRoot& lobbySceneUIRoot,
                                      std::function<void(bool skipAnimation)> closeInsufficientItemPopup) {
    const Destination destination = DestinationOf(type);
    std::function<void()> go;
    if (const std::optional<LobbyPageType> page = NavigationPageOf(type)) {
        // The bar builds a button just for the pages that the lobby's features offer, so null here
        // means that the page cannot be reached.
        if (VexelButton* button = lobbySceneUIRoot.NavigationBar().ButtonOf(*page))
            go = [button = Handle<VexelButton>(button)] {
                // The button is looked up again at the tap, because the handle may have outlived
                // it; a button that is gone makes the tap close the popup and do nothing more.
                if (VexelButton* alive = button.Get())
                    alive->OnClick.Invoke();
            };
    } else if (const auto* shortcut = LobbyFeatures::Current().FindGoToContent(type)) {
        // The shortcut is copied, so it does not depend on the registry's entry later on. The root
        // is held by reference and must outlive this row's listener.
        go = [&lobbySceneUIRoot, shortcut = *shortcut] { shortcut(lobbySceneUIRoot); };
    }
    // Set in both cases, so a row hidden by an earlier call comes back when its new destination
    // exists.
    SetActive(static_cast<bool>(go));
    if (!go)
        return false;
    _contentIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(destination.Picture));
    _contentName->SetText(Localize(destination.NameKey));
    _goToContentButton->ButtonText()->SetText(Localize("UI_GO_NOW"));
    // Without the clear, a second `Initialize` would leave the former destination's listener on
    // the button as well.
    _goToContentButton->onClick().Clear();
    _goToContentButton->onClick().Add([close = std::move(closeInsufficientItemPopup), go = std::move(go)] {
        // `true` skips the closing animation.
        close(true);
        go();
    });
    return true;
}

// Builds the widgets with empty texts; the popup shows nothing useful until `Initialize` has run.
// The pointers kept here refer to children in the popup's own widget tree.
InsufficientItemPopup::InsufficientItemPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _insufficientItemCard = &panel.AddChild<RewardItemCard>("_insufficientItemCard");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({840, 110});
    _hotToGetText = &AddText(panel, "_hotToGetText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _hotToGetText->SetSize({840, 60});
    _goToContentDisplayer1 = &panel.AddChild<GoToContentDisplayer>("_goToContentDisplayer1");
    _goToContentDisplayer2 = &panel.AddChild<GoToContentDisplayer>("_goToContentDisplayer2");
}

void InsufficientItemPopup::Initialize(InsufficientItemType type, int insufficientAmount,
                                       LobbySceneUIRoot& lobbySceneUIRoot, CloseRequester closeRequester,
                                       bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _hotToGetText->SetText(Localize("UI_HOW_TO_GET"));
    CloseOnClick(*_closeButton, false);
    const Shortage shortage = ShortageOf(type);
    _titleText->SetText(Localize(shortage.TitleKey));
    _descriptionText->SetText(Localize(shortage.DescriptionKey, insufficientAmount));
    // The card stands for the kind of item, hence the fixed 1; the missing amount itself goes into
    // the description above.
    _insufficientItemCard->Initialize(shortage.Card, 1);
    // Each row gets its own copy of this closure, which holds the popup by its bare pointer. The
    // rows are the popup's children, so their buttons belong to the popup they close.
    const auto close = [this](bool skipAnimation) { Close(skipAnimation); };
    // The second row's call stands on the left of `||` on purpose. For gold with a gold shop
    // present `anyWay` is already true, and the other order would short-circuit and leave the
    // raid's row without picture, name or listener.
    bool anyWay = _goToContentDisplayer1->Initialize(shortage.First, lobbySceneUIRoot, close);
    if (shortage.Second)
        anyWay = _goToContentDisplayer2->Initialize(*shortage.Second, lobbySceneUIRoot, close) || anyWay;
    else
        _goToContentDisplayer2->SetActive(false);
    // The heading that introduces the shortcuts would stand over nothing if both rows were hidden.
    _hotToGetText->SetActive(anyWay);
}

}  // namespace Vexel
