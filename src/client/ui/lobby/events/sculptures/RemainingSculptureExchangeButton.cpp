/*
 * Trades one sculpture for a fixed reward. Initialize binds the card to a sculpture and wires the
 * button, and Update keeps the amount, the price colour and the button in step with the player's
 * data. A tap goes through ShowConfirmExchangePopup, and only a yes there reaches
 * RequestExchangeSculptureForItemWrapper, which sends the request and shows what the server's
 * answer says was acquired. The card never lowers the held amount itself; it reads it anew from
 * the player data.
 */
#include "client/ui/lobby/events/sculptures/RemainingSculptureExchangeButton.h"

#include "base/Errors.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::SculptureId;

RemainingSculptureExchangeButton::RemainingSculptureExchangeButton() {
    SetSize({900, 250});
    Image& background = AddImage(*this, "_background");
    background.SetShape(CardShape(Colors::Gold));
    background.StretchOverParent();
    background.ReceivesInput = false;
    Widget& about = Place(AddColumn(*this, "_about"), {.Pin = {Anchor::Left, {20, 0}}});
    about.EditChildLayout()->Horizontal = Align::Start;
    Widget& held = AddRow(about, "_held");
    held.EditChildLayout()->Spacing = 8;
    held.EditChildLayout()->Vertical = Align::Center;
    _sculptureIcon = &Place(AddImage(held, "_sculptureIcon"), {.Size = {80, 80}, .Input = false});
    _sculptureNameText = &AddText(held, "_sculptureNameText", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                                  {.Size = {260, 70}, .Input = false});
    _sculptureAmountText = &AddText(held, "_sculptureAmountText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                                    {.Size = {70, 70}, .Input = false});
    _descriptionText = &AddText(about, "_descriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                {.Size = {400, 120}, .Input = false});
    Widget& rewards = Place(AddRow(*this, "_rewards"), {.Pin = {Anchor::Center, {125, 0}}});
    rewards.EditChildLayout()->Spacing = 10;
    _gemRewardItemCard = &Place(rewards.AddChild<RewardItemCard>("_gemRewardItemCard"), {.Size = {120, 120}});
    _starCandyRewardItemCard =
        &Place(rewards.AddChild<RewardItemCard>("_starCandyRewardItemCard"), {.Size = {120, 120}});
    Widget& trade = Place(AddColumn(*this, "_trade"), {.Pin = {Anchor::Right, {-20, 0}}});
    trade.EditChildLayout()->Spacing = 6;
    Widget& price = AddRow(trade, "_price");
    price.EditChildLayout()->Spacing = 6;
    price.EditChildLayout()->Vertical = Align::Center;
    _priceSculptureIcon = &Place(AddImage(price, "_priceSculptureIcon"), {.Size = {50, 50}, .Input = false});
    _priceText = &AddText(price, "_priceText", "", BodyText().OnOneLine(), {.Size = {60, 50}, .Input = false});
    _exchangeButton = &Place(PrimaryButton(trade, "_exchangeButton"), {.Size = {170, SmallButtonHeight}});
    _exchangeButton->SetMinSize({});
    _exchangeText = _exchangeButton->ButtonText();
}

void RemainingSculptureExchangeButton::Initialize(SculptureId sculptureId) {
    // Checked before anything is assigned, so a refused sculpture leaves the card as it was. The
    // title below also relies on it: whatever is not FirstYearA gets the B title.
    if (sculptureId != SculptureId::FirstYearA && sculptureId != SculptureId::FirstYearB)
        throw ArgumentException("연말 이벤트 트로피 조각상만 사용하세요.");
    _sculptureId = sculptureId;
    const Sprite* icon = ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(sculptureId));
    _sculptureIcon->SetSprite(icon);
    _priceSculptureIcon->SetSprite(icon);
    _sculptureNameText->SetText(Localize(sculptureId == SculptureId::FirstYearA ? "UI_FIRSTYEAR_EXCHANGE_A_TITLE"
                                                                                : "UI_FIRSTYEAR_EXCHANGE_B_TITLE"));
    _descriptionText->SetText(Localize("UI_FIRSTYEAR_EXCHANGE_SCULPTURE_PRODUCT_DESCRIPTION"));
    // Both reward cards read their amounts from this one wrapper, so the preview follows the
    // static data. What the player is shown after the trade comes from the response instead.
    const Shared::ItemWrapperStaticData& reward =
        Shared::StaticDataRepository::Instance().ItemWrappers().Get(REWARD_ITEM_WRAPPER_ID);
    _gemRewardItemCard->Initialize(Shared::RewardItemType::Gem, reward.GetTotalGemAmount());
    _starCandyRewardItemCard->Initialize(Shared::RewardItemType::StarCandy, reward.StarCandies);
    // Without the clear, a second Initialize would add a second handler, and one tap would ask for
    // confirmation twice.
    _exchangeButton->onClick().Clear();
    _exchangeButton->onClick().Add([this] { ShowConfirmExchangePopup(); });
    _exchangeText->SetText(Localize("UI_EXCHANGE"));
    // The price is fixed here and matches the limits in Update. The request carries no amount, so
    // another price would need a change in all of these places.
    _priceText->SetText("1");
    // Moves the card behind its current siblings, so where it ends up depends on when Initialize
    // is called relative to the other items.
    SetAsLastSibling();
    // Fills in the amount and the button state at once; it has to come after _sculptureId is set,
    // since Update looks the amount up by it.
    Update();
}

// Missing player data and a sculpture with no entry both count as zero, so callers need no null
// check.
std::int64_t RemainingSculptureExchangeButton::GetSculptureAmount(SculptureId sculptureId, const Node* from) {
    const Shared::UserGameData* data = EventPlayerData(from);
    const std::int64_t* held = data ? data->Sculptures.Find(sculptureId) : nullptr;
    return held ? *held : 0;
}

// Holding 0 gives a red price and a button that cannot be pressed; holding 1 or more gives the
// normal colour and a live button.
void RemainingSculptureExchangeButton::Update() {
    const std::int64_t held = GetSculptureAmount(_sculptureId, this);
    _sculptureAmountText->SetText(Format("{0}", held));
    _priceText->SetColor(held < 1 ? SHORT_PRICE_COLOR : Colors::Text);
    _exchangeButton->SetInteractable(held > 0);
}

// The button is disabled while the question stands, and both answers enable it again. The lobby is
// looked up first, so that leaving early without one does not leave the button disabled.
void RemainingSculptureExchangeButton::ShowConfirmExchangePopup() {
    auto* root = EventLobby(this);
    if (!root)
        return;
    _exchangeButton->SetEnabled(false);
    // The answer may come after this card has been destroyed. The callbacks therefore hold a
    // handle and test it, where a captured this would dangle.
    const Handle<RemainingSculptureExchangeButton> self(this);
    root->AddOKCancelPopup(
        Localize("UI_FIRSTYEAR_EVENT_SPECIAL_EXCHANGE_TITLE"), Localize("UI_FIRSTYEAR_EVENT_SPECIAL_EXCHANGE_BODY"),
        Localize("UI_YES"),
        [self] {
            if (RemainingSculptureExchangeButton* button = self.Get()) {
                // Lifts the disabling done for the popup before the request puts its own lock on
                // the same button.
                button->_exchangeButton->SetEnabled(true);
                button->RequestExchangeSculptureForItemWrapper();
            }
        },
        Localize("UI_NO"),
        [self] {
            if (RemainingSculptureExchangeButton* button = self.Get())
                button->_exchangeButton->SetEnabled(true);
        });
}

void RemainingSculptureExchangeButton::RequestExchangeSculptureForItemWrapper() {
    // Locked until the server answers, so that a second tap cannot spend a second sculpture.
    RequestButtonLock::TrySend(*_exchangeButton, [this](std::function<void()> unlock) {
        Shared::ExchangeSculptureForItemWrapperRequest request;
        request.TargetSculptureId = _sculptureId;
        // The callback captures only unlock, not the card, and finds the lobby through EventLobby
        // without a node, so handling the answer does not touch this card's members.
        auto onCompleted = [unlock](Shared::ExchangeSculptureForItemWrapperResponse& response) {
            using Code = Shared::ExchangeSculptureForItemWrapperResultCode;
            constexpr const char* Name = "ExchangeSculptureForItemWrapperRequest";
            // Runs ahead of the switch so that every result code, failures included, frees the
            // button.
            unlock();
            switch (response.ResultCode) {
                // The acquired items are shown only if a lobby is still there and the response
                // carries a wrapper; otherwise a success passes without a display.
                case Code::Success:
                    if (auto* root = EventLobby(); root && response.AcquiredItemWrapper)
                        root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                    break;
                case Code::InvalidSessionInfo: ReactToInvalidSession(Name); break;
                case Code::SystemError: ReactToSystemError(Name); break;
                // Every code without its own case ends here and is reported by name as abuse, so a
                // result code that an honest player can meet needs a case above.
                default: ReactToAbuse(Name, EnumName(response.ResultCode)); break;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
