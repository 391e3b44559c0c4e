/*
 * Shows a pass as a scrolling track of rewards that are taken strictly in order, for gems, for
 * nothing or through the store. The popup builds its rows from static data, the last acquired
 * order and the highest cleared chapter; each row sends its own claim and, on success, calls back
 * into the popup, which rebuilds the rows at once and later glides to the next one. One Initialize
 * overload prepares a freshly opened popup and calls the other, which alone serves the rebuilds.
 * The popup points at the player's map of acquired orders, so a rebuild sees its current content.
 * Rows, chapter lines, cards and check icons are borrowed from the shared ResourcePool, and the
 * lobby button at the end opens the popup.
 */
#include "client/ui/lobby/missions/LinearPassPopup.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::LinearPassId;
using Shared::ProductSaleType;

namespace {

const Shared::LinearPassStaticDataRepository& Passes() {
    return Shared::StaticDataRepository::Instance().LinearPasses();
}

// The height sums read this back from the content's layout, so a change here carries through to
// scrolling and to the unlocked area.
constexpr float ListSpacing = 16;
constexpr float ListPadding = 20;
constexpr float ViewportHeight = 900;

std::string PurchaseText(const std::string& price) {
    return Localize("UI_LINEARPASS_PURCHASE") + "<br><size=25>" + price + "</size>";
}

}  // namespace

std::optional<LinearPassId> OfferedLinearPass(DateTime utcNow, int clearedHighestChapter) {
    // The order of this list is the priority: the first pass that exists in the static data, is
    // running and fits the player's chapter wins, even if a later one fits too.
    for (const LinearPassId id : {LinearPassId::Ostrel, LinearPassId::Ostrel_Hyper, LinearPassId::Ostrel_Special,
                                  LinearPassId::Ostrel2, LinearPassId::Ostrel_Hyper2, LinearPassId::Ostrel_Special2})
        if (const Shared::LinearPassStaticData* pass = Passes().FindLinearPass(id);
            pass && pass->IsInProgress(utcNow) && pass->IsInAvailableChapterRange(clearedHighestChapter))
            return id;
    return std::nullopt;
}

bool HasAcquirableLinearPassReward(LinearPassId id, int lastAcquiredOrder, int clearedHighestChapter) {
    // Rewards go one by one, so only the one after the last acquired counts: with 3 acquired it
    // looks up 4. Past the final reward nothing is found and the answer is false. The gem price
    // plays no part.
    const Shared::LinearPassRewardStaticData* next = Passes().FindLinearPassReward(id, lastAcquiredOrder + 1);
    return next && clearedHighestChapter >= next->RequiredChapterNumber;
}

float LinearPassDisplayerScale(float distance, float scaleDistance, float maxScale, float minScale) {
    // Only the size of the distance matters, and from `scaleDistance` on the row stays at
    // `minScale`. With scales 1 and 0.8 and a scale distance of 600, a row 300 away gets t = 0.5
    // and scale 0.9. `scaleDistance` must not be zero.
    const float t = std::clamp(std::abs(distance) / scaleDistance, 0.0f, 1.0f);
    return maxScale + (minScale - maxScale) * t;
}

RequiredChapterLine::RequiredChapterLine() {
    // The popup adds up the same Height constant when it works out positions, so the real size has
    // to match it.
    SetSize({880, Height});
    Image& line = AddImage(*this, "_line", {.Size = {880, 4}, .Pin = Anchor::Center, .Input = false});
    line.SetShape(Shape{.Top = {1, 1, 1, 0.3f}});
    Image& plate = AddImage(*this, "_plate", {.Size = {420, 60}, .Pin = Anchor::Center, .Input = false});
    plate.SetShape(Theme::CardShape(Colors::PanelLow));
    _text = &AddText(plate, "_text", "", CaptionText().OnOneLine(),
                     {.Size = {400, 56}, .Pin = Anchor::Center, .Input = false});
}

void RequiredChapterLine::Initialize(int requiredChapterNumber) {
    _text->SetText(Localize("UI_LINEARPASS_REQUIRED_CHAPTER", requiredChapterNumber));
}

// Builds only the fixed parts. A row is pooled and shows many rewards in its life, so whatever
// depends on the reward is set in Initialize.
LinearPassRewardDisplayer::LinearPassRewardDisplayer() {
    SetSize({860, Height});
    Image& background = AddImage(*this, "_background", {.Input = false});
    background.SetShape(Theme::InsetShape());
    background.StretchOverParent();
    _rewardBackground =
        &Place(Theme::AddRow(*this, "_rewardBackground"), {.Size = {480, 160}, .Pin = {Anchor::Left, {20, 0}}});
    _rewardBackground->EditChildLayout()->Spacing = 10;
    // From the left, so that rows of one card and of two line up down the track.
    _rewardBackground->EditChildLayout()->Horizontal = Align::Start;
    _button = &Place(PrimaryButton(*this, "_button"), {.Size = {300, 130}, .Pin = {Anchor::Right, {-20, 0}}});
    // Clears the minimum size so that it cannot override the size given above.
    _button->SetMinSize({});
    _buttonText = _button->ButtonText();
    _gemIcon = &AddImage(*_button, "_gemIcon", {.Size = {50, 50}, .Pin = {Anchor::Left, {14, 6}}, .Input = false});
    // Keeps the icon at its pinned place, apart from any layout the button gives its children.
    _gemIcon->SetIgnoresLayout(true);
    _gemIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon.png"));
    _lockIcon = &AddText(*this, "_lockIcon", "🔒", HeadingText(),
                         {.Size = {70, 70}, .Pin = {Anchor::Right, {-330, 0}}, .Input = false});
    _superDealIcon =
        &AddImage(*this, "_superDealIcon", {.Size = {170, 50}, .Pin = {Anchor::TopLeft, {10, 10}}, .Input = false});
    static_cast<Image*>(_superDealIcon)->SetShape(Theme::CardShape(Colors::Negative));
    _superDealText = &AddText(*_superDealIcon, "_text", "", CaptionText().Sized(24).OnOneLine(),
                              {.Size = {160, 44}, .Pin = Anchor::Center, .Input = false});
    _redDot = &AddBadge(*_button, {});
}

// Also runs on a row that showed another reward before, so it has to reset each thing that an
// earlier state may have left behind. The reward is kept by pointer and must outlive its use here.
void LinearPassRewardDisplayer::Initialize(LobbySceneUIRoot& root,
                                           const Shared::LinearPassRewardStaticData& linearPassReward,
                                           int lastAcquiredRewardOrder, int clearedHighestChapterNumber,
                                           std::function<void()> initializeLinearPassPopup,
                                           std::function<void()> updateLinearPassPopupLayout) {
    _root = &root;
    _reward = &linearPassReward;
    _initializeLinearPassPopup = std::move(initializeLinearPassPopup);
    _updateLinearPassPopupLayout = std::move(updateLinearPassPopupLayout);
    ResourcePool& pool = ResourcePool::Instance();
    // The check icons sit on the cards, so they go back first; otherwise a card could return to
    // the pool with a check still on it.
    for (Node* check : _checkIcons)
        pool.PutBackInstance(CHECK_ICON, check);
    _checkIcons.clear();
    for (RewardItemCard* card : _rewards)
        pool.PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    // A reward without a wrapper leaves the row without cards.
    if (linearPassReward.RewardItemWrapper)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*linearPassReward.RewardItemWrapper,
                                                                           _rewards);
    for (RewardItemCard* card : _rewards) {
        card->SetParent(_rewardBackground, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({140, 140});
    }
    _rewardBackground->RebuildLayout();
    const bool reached = clearedHighestChapterNumber >= linearPassReward.RequiredChapterNumber;
    // The one order that may be taken now: with 3 acquired, order 3 and below are done, 4 is next
    // and 5 has to wait.
    const int next = lastAcquiredRewardOrder + 1;
    _lockIcon->SetActive(!reached);
    // The badge captures plain values, so its answer holds until the row is initialised again.
    _redDot->Initialize([order = linearPassReward.Order, next, reached] { return order >= next && reached; });
    // A reused row may still carry the handler of its last reward, and a tap would then run both.
    _button->onClick().Clear();
    const bool byGem = linearPassReward.ProductSaleType == ProductSaleType::ByGem;
    _button->SetSprite(pool.LoadResource<Sprite>(byGem ? FREE_BUTTON : PAID_BUTTON));
    _superDealIcon->SetActive(linearPassReward.IsSuperDeal);
    _superDealText->SetText(Localize("UI_LINEARPASS_SUPER_DEAL"));
    // Stops a row that was waiting for a price in its last use from polling on in Update; only the
    // store branch at the end turns it on again.
    _waitsForPrice = false;
    // Already acquired: the row is only a record, with no handler and a check over each card.
    if (linearPassReward.Order < next) {
        _button->SetInteractable(false);
        _gemIcon->SetActive(false);
        _buttonText->SetText(Localize(byGem ? "UI_LINEARPASS_CLAIMED" : "UI_LINEARPASS_PURCHASED"));
        _buttonText->SetColor(Color::White);
        for (RewardItemCard* card : _rewards) {
            auto& check = pool.InstantiateFromResource<Image>(CHECK_ICON);
            check.SetParent(card, Keep::Local);
            check.StretchOverParent();
            check.SetLocalScale(1);
            // Lets taps pass through the check to the card beneath it.
            check.ReceivesInput = false;
            _checkIcons.push_back(&check);
        }
        return;
    }
    const bool isNext = linearPassReward.Order == next;
    if (byGem) {
        const std::int64_t gems = root.PlayerData().GetTotalGemAmount();
        // Needs the right turn, the chapter and enough gems; the server's result codes show that
        // it checks turn and chapter itself as well.
        _button->SetInteractable(isNext && reached && gems >= linearPassReward.GemPrice);
        _gemIcon->SetActive(linearPassReward.GemPrice > 0);
        if (linearPassReward.GemPrice < 1)
            _buttonText->SetText(Localize("UI_LINEARPASS_FREE"));
        else
            _buttonText->SetPlainText(std::to_string(linearPassReward.GemPrice));
        // The price turns red for lack of gems even on rows whose turn has not come yet.
        _buttonText->SetColor(gems < linearPassReward.GemPrice ? Color{1, 0, 0, 1} : Color::White);
        _button->onClick().Add([this] { RequestAcquireLinearPassFreeReward(); });
        return;
    }
    // Kept aside because the button stays off until the store has given a price; UpdatePriceText
    // applies it then.
    _isAvailable = isNext && reached;
    _button->SetInteractable(false);
    _gemIcon->SetActive(false);
    _buttonText->SetColor(Color::White);
    _buttonText->SetText(PurchaseText("-"));
    // Set before the call, which clears it when the price is already known; the other way round
    // the row would poll for nothing.
    _waitsForPrice = true;
    UpdatePriceText();
}

void LinearPassRewardDisplayer::Update() {
    Widget::Update();
    // The store may become ready long after the row was built, so the row asks on each update
    // until it has a price.
    if (_waitsForPrice)
        UpdatePriceText();
}

void LinearPassRewardDisplayer::UpdatePriceText() {
    if (!StoreService::Instance().HasInitialized())
        return;
    const std::string price = StoreService::Instance().GetLocalizedPriceString(_reward->IapProductId);
    // An empty price leaves the dash and the disabled button in place, and the next update tries
    // again.
    if (price.empty())
        return;
    _waitsForPrice = false;
    _button->SetInteractable(_isAvailable);
    _buttonText->SetText(PurchaseText(price));
    // Leaves exactly one purchase handler on the button, whatever was there before.
    _button->onClick().Clear();
    _button->onClick().Add([this] { RequestPurchaseAndAcquireLinearPassPaidReward(); });
}

void LinearPassRewardDisplayer::Rebuild() {
    // Runs copies, because the popup's rebuild returns this very row to the pool and may take it
    // out again, and Initialize then overwrites both members while one of them is still running.
    // For the same reason nothing after the first call may rely on this row's members.
    const auto initialize = _initializeLinearPassPopup;
    const auto layout = _updateLinearPassPopupLayout;
    // Rows first, then layout: the layout measures the rows that the rebuild has just made.
    if (initialize)
        initialize();
    if (layout)
        layout();
}

void LinearPassRewardDisplayer::RequestAcquireLinearPassFreeReward() {
    // Blocks a second tap while the request is under way. This is separate from the interactable
    // flag, which says whether the reward may be taken at all, so enabling the button later does
    // not unlock a reward.
    _button->SetEnabled(false);
    Shared::AcquireLinearPassFreeRewardRequest request;
    request.TargetLinearPassId = _reward->TargetLinearPassId;
    request.RewardOrder = _reward->Order;
    // The popup can close before the answer comes, so the callback holds a handle and checks it
    // instead of keeping the row's address.
    auto onCompleted = [self = Handle<LinearPassRewardDisplayer>(this)](
                           Shared::AcquireLinearPassFreeRewardResponse& response) {
        using Code = Shared::AcquireLinearPassFreeRewardResultCode;
        constexpr const char* Name = "AcquireLinearPassFreeRewardRequest";
        LinearPassRewardDisplayer* row = self.Get();
        // Done for each result code, so a failed claim leaves the button usable again.
        if (row)
            row->_button->SetEnabled(true);
        switch (response.ResultCode) {
            case Code::Success:
                if (!row)
                    return;
                // The reward popup opens before the rebuild: the popup's Update holds the glide
                // back while it finds that popup open, and after the rebuild this row may already
                // stand for another reward.
                row->_root->DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
                // The rebuild reads the acquired order from the player's map, so the map has to
                // hold the new order by now.
                row->Rebuild();
                return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::NotInProgress:
                // The pass ended while its popup stood open, its time left at zero: the player is told, and the popup
                // goes.
                Log::I().Warn(Format("AcquireLinearPassFreeReward Result Code: [{0}]", EnumName(response.ResultCode)));
                if (row && row->_root) {
                    // The message comes first, since closing the popup can take this row, and with
                    // it the way to the root, away.
                    row->_root->AddCommonMessagePopup(Localize("UI_LINEARPASS_OSTREL_FAST_GROWTH_NAME"),
                                                      Localize("UI_EVENT_ENDED"), Localize("UI_OK"), {});
                    row->_root->ClosePopupOfKind(LinearPassPopup::TEMPLATE_PATH, true);
                }
                return;
            // The button can be tapped only for the next reward at a reached chapter, and only gem
            // rewards get this handler, so these answers mean that client and server disagree
            // about the player's state.
            case Code::RequiredChapterNotCleared:
            case Code::NotForGemReward:
            case Code::NotAcquiredPreviousReward:
                Log::I().Warn(Format("AcquireLinearPassFreeReward Result Code: [{0}]", EnumName(response.ResultCode)));
                ReactToAbuse(Name);
                return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void LinearPassRewardDisplayer::RequestPurchaseAndAcquireLinearPassPaidReward() {
    _button->SetEnabled(false);
    // Copied, because by the time the purchase ends the row may show another reward or be gone.
    const std::string productId = _reward->IapProductId;
    StoreService::Instance().Purchase(productId, [productId, self = Handle<LinearPassRewardDisplayer>(this)](
                                                     Shared::DeliverStorePurchaseResultCode code) {
        LinearPassRewardDisplayer* row = self.Get();
        // Without the row there is nothing left to update on screen, so neither the rebuild nor
        // the failure message follows.
        if (!row)
            return;
        row->_button->SetEnabled(true);
        // Success opens no reward popup here, so unless one is already open, the glide starts as
        // soon as the short wait in Update is over.
        if (code == Shared::DeliverStorePurchaseResultCode::Success) {
            row->Rebuild();
            return;
        }
        Log::I().Error(
            Format("Failed to purchase IAP Item. Product Id: [{0}]. Result Code: [{1}]", productId, EnumName(code)));
        row->_root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                          Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
    });
}

// Builds the fixed frame only; the track stays empty until Initialize knows the pass.
LinearPassPopup::LinearPassPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = Padding, .Horizontal = Align::Center});
    Widget& header = Place(panel.AddChild<Widget>("_header"), {.Size = {900, 220}});
    _banner = &AddImage(header, "_banner", {.Size = {900, 220}, .Pin = Anchor::Center, .Input = false});
    // The title ends short of the sparkles, which bob up into its row.
    _titleText = &AddText(header, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {520, 90}, .Pin = {Anchor::TopLeft, {20, -10}}, .Input = false});
    _closeButton =
        &Place(SecondaryButton(header, "_closeButton", "X"), {.Size = {110, 100}, .Pin = {Anchor::TopRight, {-6, -6}}});
    _closeButton->SetMinSize({});
    _remainingTimeText = &AddText(header, "_remainingTimeText", "", BodyText().OnOneLine().Tinted(Colors::Gold),
                                  {.Size = {500, 60}, .Pin = {Anchor::BottomLeft, {20, 10}}, .Input = false});
    for (int i = 0; i < 3; ++i)
        _ostrelIcons.push_back(
            &AddText(header, Format("_ostrelIcon{0}", i), "🐦", HeadingText(),
                     {.Size = {70, 70}, .Pin = {Anchor::BottomRight, {-230.0f + 75.0f * i, 14}}, .Input = false}));
    for (int i = 0; i < 2; ++i)
        _decos.push_back(
            &AddText(header, Format("_deco{0}", i), "✨", BodyText(),
                     {.Size = {60, 60}, .Pin = {Anchor::Top, {120.0f + 160.0f * i, -70}}, .Input = false}));
    _descriptionText = &AddText(panel, "_descriptionText", "", CaptionText(), {.Size = {900, 80}});
    _scrollRect = &Place(panel.AddChild<Engine::ScrollView>("_scrollRect", Axis::Y), {.Size = {900, ViewportHeight}});
    // A child of the scroll view and not of its content, so the column does not lay it out as a
    // row. The price is that it does not scroll by itself: Update moves it along with the offset.
    _unlockedBackground = &AddImage(*_scrollRect, "_unlockedBackground", {.Input = false});
    _unlockedBackground->SetShape(Shape{.Top = {0.35f, 0.8f, 0.6f, 0.25f}, .Radius = 20});
    // Anchored across the top edge with the pivot on that edge, so that a change of height makes
    // it grow downwards only.
    _unlockedBackground->SetAnchors({0, 1}, {1, 1});
    _unlockedBackground->SetPivot({0.5f, 1});
    // Puts it behind the content, so the rows stay visible over the tint.
    _unlockedBackground->SetAsFirstSibling();
    Widget& content = _scrollRect->Content();
    content.SetChildLayout({.Kind = LayoutKind::Column,
                            .Spacing = ListSpacing,
                            .Padding = Insets(0, ListPadding),
                            .Vertical = Align::Start});
    _scrollRect->OnValueChanged.Add([this](Vec2) { Snap(); });
}

// Runs when the popup opens. The map is kept by pointer and has to outlive the popup, while the
// chapter is copied and stays as it was at opening.
void LinearPassPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                 LinearPassId linearPassId,
                                 OrderedMap<LinearPassId, int>& linearPassLastAcquiredRewardOrders,
                                 int clearedHighestChapterNumber) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    // Only the ids up to 5 have a banner below, so a new pass stops here until its banner is
    // added.
    if (ToNumber(linearPassId) > 5)
        throw NotImplementedException(
            Format("한중패스 식별자 {0}에 대한 배너 경로가 입력되지 않았습니다.", EnumName(linearPassId)));
    // Ids up to 2 share the first banner, 3 to 5 the second.
    _banner->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        ToNumber(linearPassId) <= 2 ? "Lobbys/UIs/LinearPasses/Banner.png" : "Lobbys/UIs/LinearPasses/Banner3.png"));
    _titleText->SetText(Localize("UI_LINEARPASS_OSTREL_FAST_GROWTH_NAME"));
    _descriptionText->SetText(Localize("UI_LINEARPASS_OSTREL_FAST_GROWTH_DESCRIPTION"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    _linearPass = Passes().FindLinearPass(linearPassId);
    // The height in the view, measured from its top, at which the row in focus comes to rest: a
    // ratio of 0.25 gives 900 * 0.25 = 225. The clamp keeps it inside the view.
    _focusPointY = ViewportHeight * std::clamp(_displayerFocusRatioFromTop, 0.0f, 1.0f);
    AnimateDecorations();
    // The order matters: this makes the rows, UpdateLayout(0) measures them and jumps to the focus
    // without a glide, and the scales and the unlocked area then read the offset that the jump has
    // set.
    Initialize(linearPassId, linearPassLastAcquiredRewardOrders, clearedHighestChapterNumber);
    UpdateLayout(0);
    UpdateRemainingTime();
    UpdateDisplayerScales();
    UpdateUnlockedBackgroundAnchoredPosition();
}

// Every 3 s the birds hop in turn; the sparkles bob up or down by 30 to 50 over 1 to 3 s, back and forth.
void LinearPassPopup::AnimateDecorations() {
    // The hops are tied to the banner, so this ends an earlier loop; two loops at once would pull
    // at the same icons.
    Tweens::Kill(*_banner);
    Tween hops = Tweens::Sequence(*_banner).AppendInterval(3);
    for (Label* icon : _ostrelIcons) {
        const float y = icon->LocalPosition().Y;
        // Each hop takes 0.1 s up and 0.1 s down, one icon after the other, so a full round lasts
        // 3 + 3 * 0.2 = 3.6 s.
        hops.Append(Tweens::LocalMoveY(*icon, y + 50, 0.1f)).Append(Tweens::LocalMoveY(*icon, y, 0.1f));
    }
    hops.SetLoops(-1);
    Random* draw = UIServices::Current().Draw;
    Random fallback;
    // Falls back to a local generator when the services offer none. It need not outlive this
    // method, since the numbers are drawn right here and only the results go into the tweens.
    Random& random = draw ? *draw : fallback;
    for (Label* deco : _decos) {
        Tweens::Kill(*deco);
        const float distance = random.Range(30.0f, 50.0f) * (random.Value() < 0.5f ? 1.0f : -1.0f);
        Tweens::LocalMoveY(*deco, deco->LocalPosition().Y + distance, random.Range(1.0f, 3.0f))
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// Rebuilds the track and can be called again at any time after the first setup. It sets neither
// the content height nor the scroll position, so an UpdateLayout has to follow.
void LinearPassPopup::Initialize(LinearPassId linearPassId,
                                 OrderedMap<LinearPassId, int>& linearPassLastAcquiredRewardOrders,
                                 int clearedHighestChapterNumber) {
    // A glide still running aims at a position worked out from the old rows.
    _snapTween.Kill();
    _linearPassId = linearPassId;
    _orders = &linearPassLastAcquiredRewardOrders;
    _clearedHighestChapterNumber = clearedHighestChapterNumber;
    ResourcePool& pool = ResourcePool::Instance();
    // The rows go back before new ones are taken, so the loop below may get the same objects
    // again, among them the row whose callback led here.
    for (LinearPassRewardDisplayer* row : _displayers)
        pool.PutBackInstance(LinearPassRewardDisplayer::TEMPLATE_PATH, *row);
    for (RequiredChapterLine* line : _requiredChapterLines)
        pool.PutBackInstance(RequiredChapterLine::TEMPLATE_PATH, *line);
    _displayers.clear();
    _requiredChapterLines.clear();
    // Both point into the rows just returned and must not survive them.
    _focusTarget = nullptr;
    _lastUnlocked = nullptr;
    const int last = linearPassLastAcquiredRewardOrders.GetOr(linearPassId);
    const auto* rewards = Passes().FindAllLinearPassRewards(linearPassId);
    // A pass without rewards leaves an empty track; the layout methods cope with that.
    if (!rewards)
        return;
    Widget& content = _scrollRect->Content();
    int previousChapter = 0;
    auto place = [&content](Widget& child) {
        child.SetParent(&content, Keep::Local);
        child.SetLocalScale(1);
        child.SetLocalPosition({});
    };
    for (const auto& [order, reward] : *rewards) {
        // Shows no more than ten orders ahead: with 3 acquired the track ends at 13. Stopping at
        // the first one beyond relies on the rewards coming in ascending order.
        if (reward.Order > last + 10)
            break;
        // One line heads each run of rewards with the same chapter: chapters 5, 5, 8 give a line
        // before the first and the third. As the count starts at 0, leading rewards that require
        // chapter 0 get none.
        if (reward.RequiredChapterNumber != previousChapter) {
            auto& line = pool.InstantiateFromResource<RequiredChapterLine>(RequiredChapterLine::TEMPLATE_PATH);
            place(line);
            line.Initialize(reward.RequiredChapterNumber);
            _requiredChapterLines.push_back(&line);
        }
        auto& row = pool.InstantiateFromResource<LinearPassRewardDisplayer>(LinearPassRewardDisplayer::TEMPLATE_PATH);
        place(row);
        row.SetName(Format("LinearPassRewardDisplayer{0}", reward.Order));
        // The row's callbacks can outlive the popup, so they hold a handle to it.
        const Handle<LinearPassPopup> self(this);
        row.Initialize(
            *_root, reward, last, clearedHighestChapterNumber,
            [self] {
                // Reads the popup's members at the time of the call, so the map's current order is
                // used and not the one from when the row was built.
                if (LinearPassPopup* popup = self.Get())
                    popup->Initialize(popup->_linearPassId, *popup->_orders, popup->_clearedHighestChapterNumber);
            },
            [self] {
                if (LinearPassPopup* popup = self.Get())
                    popup->UpdateLinearPassPopupLayout();
            });
        _displayers.push_back(&row);
        // Once everything is acquired no row matches, the target stays null and
        // ScrollToFocusTarget takes the last row.
        if (reward.Order == last + 1)
            _focusTarget = &row;
        // Ends as the last row up to the next order whose chapter is reached: with 3 acquired and
        // the chapter of 4 still closed it is row 3, otherwise row 4.
        if (reward.Order <= last + 1 && clearedHighestChapterNumber >= reward.RequiredChapterNumber)
            _lastUnlocked = &row;
        previousChapter = reward.RequiredChapterNumber;
    }
}

// Adds up constant heights instead of asking for laid-out positions, so the scaling of the rows
// cannot disturb the result. The value runs down from the content's top: for a first row below one
// chapter line it is 20 + line height + 16 + half a row.
float LinearPassPopup::MiddleOf(const Widget& child) const {
    const Widget& content = _scrollRect->Content();
    float top = content.ChildLayout().Padding.Top;
    for (const auto& node : content.Children()) {
        const Widget* widget = Widget::Of(node.get());
        // Skips what takes no place in the column; counting it would shift each position after it.
        if (!widget || !widget->IsActive() || widget->IgnoresLayout())
            continue;
        // Whatever is not a reward row counts as a chapter line, so a third kind of child would
        // need its own height here.
        const float height = dynamic_cast<const LinearPassRewardDisplayer*>(widget) ? LinearPassRewardDisplayer::Height
                                                                                    : RequiredChapterLine::Height;
        if (widget == &child)
            return top + height / 2;
        top += height + content.ChildLayout().Spacing;
    }
    return top;
}

float LinearPassPopup::UnlockedHeight() const {
    return _unlockedHeight;
}

// Splits the duration in two: with 0.7 the track glides for 0.35 s, then the unlocked area grows
// for 0.35 s. With 0 both jump at once.
void LinearPassPopup::UpdateLayout(float duration) {
    Widget& content = _scrollRect->Content();
    float height = content.ChildLayout().Padding.Top + content.ChildLayout().Padding.Bottom;
    // Must count the same constants as MiddleOf, or the focus and the end of the track drift
    // apart.
    height +=
        static_cast<float>(_displayers.size()) * (LinearPassRewardDisplayer::Height + content.ChildLayout().Spacing);
    height += static_cast<float>(_requiredChapterLines.size()) *
              (RequiredChapterLine::Height + content.ChildLayout().Spacing);
    content.SetHeight(height);
    content.RebuildLayout();
    const float half = duration * 0.5f;
    ScrollToFocusTarget(half);
    float unlocked = 0;
    // Reaches to the lower edge of the last unlocked row plus one gap, or over the whole content
    // if that is the final row shown. `back()` is valid here because a last unlocked row is itself
    // one of the displayers.
    if (_lastUnlocked)
        unlocked =
            _lastUnlocked == _displayers.back()
                ? height
                : MiddleOf(*_lastUnlocked) + LinearPassRewardDisplayer::Height * 0.5f + content.ChildLayout().Spacing;
    // The 50 is added even when nothing is unlocked, so a strip of that height remains.
    _unlockedHeight = unlocked + 50;
    // Ends a growth still under way, which would otherwise keep setting the old height.
    Tweens::Kill(*_unlockedBackground);
    if (half <= 0) {
        _unlockedBackground->SetHeight(_unlockedHeight);
        return;
    }
    Tweens::Sequence(*_unlockedBackground)
        .AppendInterval(half)
        .Append(Tweens::Value(*_unlockedBackground, _unlockedBackground->Size().Y, _unlockedHeight, half,
                              [background = _unlockedBackground](float h) { background->SetHeight(h); }));
}

void LinearPassPopup::ScrollToFocusTarget(float duration) {
    const Widget* target = _focusTarget ? _focusTarget : (_displayers.empty() ? nullptr : _displayers.back());
    // Stops leftover momentum from working against the glide. It also makes Snap return early for
    // the offset changes that the glide itself causes.
    _scrollRect->Velocity = {};
    if (!target)
        return;
    // Brings the row's middle to the focus point: a middle at 1000 with the focus at 225 gives an
    // offset of 775.
    const float offset = MiddleOf(*target) - _focusPointY;
    _snapTween.Kill();
    if (duration <= 0) {
        _scrollRect->SetOffset(offset);
        return;
    }
    _snapTween = Tweens::Value(*_scrollRect, _scrollRect->Offset(), offset, duration, [view = _scrollRect](float at) {
                     view->SetOffset(at);
                 }).SetEase(Ease::OutCubic);
}

void LinearPassPopup::Snap() {
    // No velocity means that code moved the view and not the player, so there is nothing to snap.
    if (_scrollRect->Velocity.SqrMagnitude() < 1e-10f)
        return;
    if (_scrollRect->IsDragging()) {
        // The finger wins over a glide that is still running.
        _snapTween.Kill();
        return;
    }
    // The first movement after release starts the glide back to the focus row, so the track does
    // not come to rest just anywhere. While a glide is active it is not restarted.
    if (!_snapTween.IsActive())
        ScrollToFocusTarget(0.5f);
}

void LinearPassPopup::UpdateRemainingTime() {
    const DateTime now = UIServices::Current().UtcNow();
    // The end is asked for afresh on each call, with the current time; without static data the
    // last known end stays.
    if (_linearPass)
        _linearPassEndAt = _linearPass->SeasonEndAt(now);
    TimeSpan span = _linearPassEndAt - now;
    // Holds the text at zero when the pass ends while the popup is open.
    if (span < TimeSpan{})
        span = {};
    // Above one day the text gives days and hours, so 2 days 5 h 40 min drops the minutes; below
    // it gives hours and minutes.
    _remainingTimeText->SetText(span > TimeSpan::FromDays(1)
                                    ? Localize("UI_TIMESPAN_FORMAT_DAYS_HOURS", span.Days(), span.Hours())
                                    : Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", span.Hours(), span.Minutes()));
}

void LinearPassPopup::UpdateDisplayerScales() {
    const float offset = _scrollRect->Offset();
    // The distance from the focus point in view coordinates: a middle at 1000, offset 775 and
    // focus 225 give 0 and so the largest scale.
    for (LinearPassRewardDisplayer* row : _displayers)
        row->SetLocalScale(LinearPassDisplayerScale(MiddleOf(*row) - offset - _focusPointY, _displayerScaleDistance,
                                                    _displayerMaxScale, _displayerMinScale));
}

void LinearPassPopup::UpdateUnlockedBackgroundAnchoredPosition() {
    // Lifts the area by as much as the content has scrolled, so it stays behind the same rows.
    _unlockedBackground->SetAnchoredPosition({0, _scrollRect->Offset()});
}

void LinearPassPopup::UpdateLinearPassPopupLayout() {
    // Only orders the layout; Update carries it out. 1 lets one update pass, 0 means ready once no
    // reward popup is open, and -1 means nothing is pending.
    _layoutFramesToWait = 1;
}

void LinearPassPopup::Update() {
    BasePopup::Update();
    // Before Initialize there is no root, and the calls below need what it sets.
    if (!_root)
        return;
    // A taken reward glides to the next one only once its reward popup has been seen and closed.
    if (_layoutFramesToWait > 0)
        --_layoutFramesToWait;
    else if (_layoutFramesToWait == 0 && !_root->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind)) {
        // Reset first, so the layout runs once per order and not on each following update.
        _layoutFramesToWait = -1;
        UpdateLayout(0.7f);
    }
    UpdateRemainingTime();
    // Has to run on each update, since drags, momentum and glides all move the offset that the
    // scales depend on.
    UpdateDisplayerScales();
    UpdateUnlockedBackgroundAnchoredPosition();
}

// Returns null when the root opens no popup.
LinearPassPopup* AddLinearPassPopup(LobbySceneUIRoot& root, LinearPassId linearPassId) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<LinearPassPopup>(LinearPassPopup::Kind, close);
    if (popup) {
        // The mutable data is needed because the popup keeps a reference to the order map and
        // reads it again after each claim.
        Shared::UserGameData& data = root.MutablePlayerData();
        popup->Initialize(close, false, root, linearPassId, data.LinearPassLastAcquiredRewardOrders,
                          data.ClearedHighestChapter);
    }
    return popup;
}

namespace {

std::optional<Shared::LinearPassId> LinearPassOfferedNow(const LobbySceneUIRoot& root) {
    return OfferedLinearPass(UIServices::Current().UtcNow(), root.PlayerData().ClearedHighestChapter);
}

}  // namespace

// The button stays while no pass is offered, hidden, so that the pass chosen on a later return to the main page finds
// it; its tap and its badge ask for the pass offered at that moment.
Widget& BuildLinearPassButton(LobbySceneUIRoot& root, Widget& parent) {
    VexelButton& button = SecondaryButton(parent, "_linearPassButton", Localize("UI_LINEARPASS_Ostrel_FAST_GROWTH"));
    // Asks again at each use instead of storing an id, since a season can end or a chapter be
    // cleared while the button exists. It holds the root by reference, so the root must outlive
    // the button.
    auto offered = [&root] { return LinearPassOfferedNow(root); };
    button.SetActive(offered().has_value());
    AddBadge(button, [&root, offered] {
        const auto id = offered();
        const Shared::UserGameData& data = root.PlayerData();
        // Evaluated only if a pass is offered, so the id is never read while empty.
        return id && HasAcquirableLinearPassReward(*id, data.LinearPassLastAcquiredRewardOrders.GetOr(*id),
                                                   data.ClearedHighestChapter);
    }).PinTo(Anchor::TopRight, {-10, -10});
    button.onClick().Add([&root, offered] {
        // If the offer ended after the button was last shown, the tap does nothing.
        if (const auto id = offered())
            AddLinearPassPopup(root, *id);
    });
    return button;
}

// Changes only the visibility; badge and tap work out the offered pass themselves, so they need no
// update here.
void ChooseLinearPassAgain(LobbySceneUIRoot& root, Widget& button) {
    button.SetActive(LinearPassOfferedNow(root).has_value());
}

}  // namespace Vexel
