/*
 * Builds a card with two exchange columns, each trading one kind of sculpture for a random box by
 * way of a confirmation popup and a server request. The constructor only lays out widgets;
 * Initialize has to follow, since it stores the sculptures and prices and wires the buttons.
 * Update then reads the player's holdings again and refreshes both columns. A tap runs
 * CheckExchange and, once confirmed, RequestExchange, with both exchange buttons switched off
 * while a popup or request is pending. Popup and response callbacks reach the banner through a
 * Handle, because it may be gone when they run.
 */
#include "client/ui/lobby/events/banners/RemainingSculptureRandomBoxBanner.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Keeps the order of first appearance. Each item is searched for in the growing list, so repeats
// inside the added list are dropped too: {A, B} with {B, C, C} becomes {A, B, C}.
template <class T>
void AppendUnlisted(std::vector<T>& list, const std::vector<T>& more) {
    for (const T& item : more)
        if (std::ranges::find(list, item) == list.end())
            list.push_back(item);
}

// A square button in a corner of the banner, its one sign filling the face.
VexelButton& CornerButton(Widget& parent, std::string name, const std::string& sign, PinPoint pin) {
    VexelButton& button = Place(SecondaryButton(parent, std::move(name), sign), {.Size = {80, 80}, .Pin = pin});
    button.SetMinSize({});
    button.EditChildLayout()->Padding = Insets(0, 0, 0, 12);
    return button;
}

}  // namespace

RandomBoxPreviewItems RandomBoxPreviewItemsOf(std::string_view itemWrapperId) {
    RandomBoxPreviewItems items;
    // No id means no box to preview, so the lists stay empty and the static data is not consulted.
    if (itemWrapperId.empty())
        return items;
    const auto& data = Shared::StaticDataRepository::Instance();
    const Shared::ItemWrapperStaticData& wrapper = data.ItemWrappers().Get(itemWrapperId);
    // The wrapper's own items go in first and so keep the front places. Equipment is compared as a
    // pair of id and grade, so one piece at two grades is listed twice.
    AppendUnlisted(items.Heroes, wrapper.HeroesToAcquire);
    AppendUnlisted(items.Equipments, wrapper.EquipmentsToAcquire);
    AppendUnlisted(items.DisguiseKits, wrapper.DisguiseKitsToAcquire);
    // Only the entry's id is read, so how many of a box the wrapper holds makes no difference to
    // the preview.
    for (const Shared::PackageBoxIdAndAmount& entry : wrapper.PackageBoxes) {
        const Shared::PackageBoxStaticData& box = data.PackageBoxes().Get(entry.Id);
        AppendUnlisted(items.Heroes, box.HeroesToDisplayPreview);
        AppendUnlisted(items.Equipments, box.EquipmentsToDisplayPreview);
        AppendUnlisted(items.DisguiseKits, box.DisguiseKitsToDisplayPreview);
    }
    return items;
}

RemainingSculptureRandomBoxBanner::RemainingSculptureRandomBoxBanner() {
    SetSize({900, 420});
    Image& background = AddImage(*this, "_background");
    background.SetShape(CardShape(Colors::Gold));
    background.StretchOverParent();
    background.ReceivesInput = false;
    _titleText = &AddText(*this, "_titleText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {700, 70}, .Pin = {Anchor::Top, {0, -10}}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", CaptionText(),
                                {.Size = {840, 80}, .Pin = {Anchor::Top, {0, -80}}, .Input = false});
    _previewButton = &CornerButton(*this, "_previewButton", "🔍", {Anchor::TopLeft, {14, -14}});
    _informationButton = &CornerButton(*this, "_informationButton", "?", {Anchor::TopRight, {-14, -14}});
    Widget& sides = Place(AddRow(*this, "_sides"), {.Pin = {Anchor::Bottom, {0, 16}}});
    sides.EditChildLayout()->Spacing = 40;
    _alpha = BuildSide(sides, "_alpha");
    _beta = BuildSide(sides, "_beta");
}

RemainingSculptureRandomBoxBanner::Side RemainingSculptureRandomBoxBanner::BuildSide(Widget& parent,
                                                                                     const std::string& prefix) {
    Side side;
    Widget& column = AddColumn(parent, prefix + "Side");
    side.Description = &AddText(column, prefix + "ExchangeDescriptionText", "",
                                CaptionText().Tinted(Colors::TextDim).OnOneLine(), {.Size = {380, 46}, .Input = false});
    side.Price =
        &AddText(column, prefix + "PriceText", "", BodyText().OnOneLine(), {.Size = {380, 50}, .Input = false});
    side.ExchangeButton = &Place(PrimaryButton(column, prefix + "ExchangeButton"), {.Size = {320, SmallButtonHeight}});
    // The badge has no condition yet, because the side's sculpture is not known before Initialize.
    side.Badge = &AddBadge(*side.ExchangeButton, {});
    return side;
}

// Holdings equal to the price are enough: 3 held at a price of 5 gives "<color=red>3</color> / 5",
// while 5 held turns white. Update enables the exchange button by the same boundary.
std::string RemainingSculptureRandomBoxBanner::PriceText(std::int64_t held, std::int64_t price) {
    return Format("<color={0}>{1}</color> / {2}", held < price ? "red" : "white", held, price);
}

// Missing player data and a sculpture without an entry both count as 0, so callers need no null
// check.
std::int64_t RemainingSculptureRandomBoxBanner::Held(Shared::SculptureId sculpture) const {
    const Shared::UserGameData* data = EventPlayerData(this);
    const std::int64_t* held = data ? data->Sculptures.Find(sculpture) : nullptr;
    return held ? *held : 0;
}

void RemainingSculptureRandomBoxBanner::Initialize(Shared::SculptureId alphaSculptureId,
                                                   std::int64_t alphaExchangePrice, Shared::SculptureId betaSculptureId,
                                                   std::int64_t betaExchangePrice, bool isEnabled,
                                                   std::string_view targetItemWrapperId,
                                                   std::function<void()> onExchangeComplete) {
    _onExchangeComplete = std::move(onExchangeComplete);
    _alpha.Sculpture = alphaSculptureId;
    _alpha.ExchangePrice = alphaExchangePrice;
    _beta.Sculpture = betaSculptureId;
    _beta.ExchangePrice = betaExchangePrice;
    _titleText->SetText(Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_TITLE"));
    _descriptionText->SetText(Localize("UI_OSTREL2_EVENT_UI_DESCRIPTION_GUARNTEEDBOX"));
    // Handlers are cleared before being added, here and below, because Initialize runs again
    // whenever the event's shop tab is shown. Without this, one tap would run a handler several
    // times.
    _informationButton->onClick().Clear();
    _informationButton->onClick().Add([] {
        if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
            root->AddCommonMessagePopup(Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_RATES_TITLE"),
                                        Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_RATES_DESCRIPTION"), Localize("UI_OK"),
                                        {});
    });
    _previewButton->onClick().Clear();
    // The preview lists are gathered once here and kept inside the handler, so a tap only has to
    // open the popup. An empty id leaves the button without a handler.
    if (!targetItemWrapperId.empty())
        _previewButton->onClick().Add([this, items = RandomBoxPreviewItemsOf(targetItemWrapperId)] {
            if (LobbySceneUIRoot* root = LobbyAbove(*this))
                AddPreviewPopup(*root, items.Heroes, items.Equipments, items.DisguiseKits);
        });
    for (Side* side : {&_alpha, &_beta}) {
        side->Description->SetText(Localize("UI_SHOP_COST_FOR_1CHANCE"));
        const Shared::SculptureId sculpture = side->Sculpture;
        side->ExchangeButton->ButtonText()->SetText(Localize("UI_EXCHANGE"));
        side->ExchangeButton->onClick().Clear();
        side->ExchangeButton->onClick().Add([this, sculpture] { CheckExchange(sculpture); });
        // The badge is given a function rather than a result, so it can follow the holdings as
        // they change.
        side->Badge->Initialize([this, sculpture] { return Held(sculpture) > 0; });
    }
    SetActive(isEnabled);
    // Fills in the price texts and button states from the values just stored, without waiting for
    // the next regular update.
    Update();
}

void RemainingSculptureRandomBoxBanner::Update() {
    for (Side* side : {&_alpha, &_beta}) {
        const std::int64_t held = Held(side->Sculpture);
        side->ExchangeButton->SetInteractable(held >= side->ExchangePrice);
        side->Price->SetText(PriceText(held, side->ExchangePrice));
    }
}

// Uses the enabled state, apart from the interactable state that Update keeps rewriting from the
// holdings. With a single state, the next Update could give the buttons back in the middle of a
// request.
void RemainingSculptureRandomBoxBanner::SetTakingTaps(bool taking) {
    for (Side* side : {&_alpha, &_beta})
        side->ExchangeButton->SetEnabled(taking);
}

// Both buttons go off before anything else, so a second tap cannot open another popup. Both popups
// below are handed takeTapsAgain to switch them on once the player has answered.
void RemainingSculptureRandomBoxBanner::CheckExchange(Shared::SculptureId sculpture) {
    SetTakingTaps(false);
    if (sculpture != _alpha.Sculpture && sculpture != _beta.Sculpture) {
        Log::I().Error("소모할 트로피가 잘못되었습니다");
        return;
    }
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    if (!root)
        return;
    const Handle<RemainingSculptureRandomBoxBanner> self(this);
    const auto takeTapsAgain = [self] {
        if (RemainingSculptureRandomBoxBanner* banner = self.Get())
            banner->SetTakingTaps(true);
    };
    // The holdings are read again at the tap, as they may have changed since the texts were last
    // written. A player with none gets a notice and no request is sent.
    if (Held(sculpture) <= 0) {
        root->AddCommonMessagePopup(Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_CONFIRM_TITLE"),
                                    Localize("UI_SHORT_ON_SCULPTURE"), Localize("UI_OK"), takeTapsAgain);
        return;
    }
    root->AddOKCancelPopup(
        Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_CONFIRM_TITLE"),
        Localize("UI_OSTREL2_EVENT_GUARNTEEDBOX_CONFIRM_DESCRIPTION", 1), Localize("UI_YES"),
        [self, takeTapsAgain, sculpture] {
            // The buttons come back before the request is made, and RequestExchange switches them
            // off again for its own wait.
            takeTapsAgain();
            if (RemainingSculptureRandomBoxBanner* banner = self.Get())
                banner->RequestExchange(sculpture);
        },
        Localize("UI_NO"), takeTapsAgain);
}

// Only the sculpture's id is sent, neither the price nor the holdings.
void RemainingSculptureRandomBoxBanner::RequestExchange(Shared::SculptureId sculpture) {
    SetTakingTaps(false);
    Shared::ExchangeSculptureForItemWrapperRequest request;
    request.TargetSculptureId = sculpture;
    // The completion function is copied into the callback, so it can still run when the banner no
    // longer exists.
    auto onCompleted = [self = Handle<RemainingSculptureRandomBoxBanner>(this),
                        onDone = _onExchangeComplete](Shared::ExchangeSculptureForItemWrapperResponse& response) {
        using Code = Shared::ExchangeSculptureForItemWrapperResultCode;
        constexpr const char* Name = "ExchangeSculptureForItemWrapperRequest";
        // Comes before the result is examined, so the buttons return for success and failure codes
        // alike.
        if (RemainingSculptureRandomBoxBanner* banner = self.Get())
            banner->SetTakingTaps(true);
        switch (response.ResultCode) {
            case Code::Success:
                // The acquired items are shown only if the lobby is still the current scene and
                // the response carries a wrapper.
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
                    root && response.AcquiredItemWrapper)
                    root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                break;
            case Code::InvalidSessionInfo: ReactToInvalidSession(Name); break;
            case Code::SystemError: ReactToSystemError(Name); break;
            default:
                Log::I().Error(Format("{0} Result Code: {1}", Name, EnumName(response.ResultCode)));
                ReactToAbuse(Name);
                break;
        }
        // Runs after every result code, not just success. The event popup uses it to fill its shop
        // tab anew.
        if (onDone)
            onDone();
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
