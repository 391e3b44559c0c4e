/*
 * Runs the popup that sells the VIP and VVIP subscriptions, together with its extension bubble and
 * the badge that tells when a subscription can be extended. The popup builds two like columns,
 * fills them from the static reward rows, and lets the player's record decide which state each one
 * shows. Its buttons stay disabled until the store has given both prices, which Update polls for.
 * A purchase disables both buttons again and answers later through a callback, by which time the
 * popup or the lobby may be gone.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::SubscriptionId;

namespace {

const Shared::SubscriptionRewardsStaticData& RowOf(SubscriptionId id) {
    return Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(id);
}

// A row may have no bundle for a reward; it then counts as zero gems and is shown as "+0".
std::int64_t GemsOf(const Shared::ItemWrapperStaticData* bundle) {
    return bundle ? bundle->GetTotalGemAmount() : 0;
}

// The subscription that does away with adverts, bought from the offer that the advert's question links to: the
// question's reward comes at once, and both close.
void GiveAskedAdvertsReward(LobbySceneUIRoot& root) {
    auto* question = root.OpenPopupOfKind<WatchAdPopup>({.TemplatePath = WatchAdPopup::TEMPLATE_PATH});
    // A question that is already closing is left alone, so its reward is not given a second time.
    if (!question || question->IsClosing())
        return;
    root.ClosePopupOfKind(MonthlySubscriptionProductPopup::TEMPLATE_PATH, true);
    question->GiveAdRewardAndClose(true);
}

}  // namespace

// Looks for the nearest lobby root above the widget and uses its record; outside a lobby it falls
// back to the game client's cached record. If there is none either, callers get an empty record,
// which holds no subscriptions. It is static because a reference to it is returned.
const Shared::UserGameData& LobbyPlayerDataOf(const Node& widget) {
    static const Shared::UserGameData none;
    for (const Node* node = &widget; node; node = node->Parent())
        if (const auto* root = dynamic_cast<const LobbySceneUIRoot*>(node))
            return root->PlayerData();
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    return data ? *data : none;
}

// The badge

void SubscriptionProductRedDotSensor::Initialize(std::vector<SubscriptionId> subscriptionIds) {
    InitializeBase();
    _subscriptionIds = std::move(subscriptionIds);
}

// Reads the game client's cached record and not the lobby's, unlike the popup's columns. Without a
// cached record the badge stays off.
RedDotStatus SubscriptionProductRedDotSensor::Check() {
    return Check(_subscriptionIds, GameClient::CachedPlayerData(), UIServices::Current().UtcNow());
}

// The badge lights as soon as one of the given subscriptions can be extended; those the player
// does not hold are passed over. The record and the time are parameters, so the answer depends on
// nothing but the arguments and the static data.
RedDotStatus SubscriptionProductRedDotSensor::Check(const std::vector<SubscriptionId>& subscriptionIds,
                                                    const Shared::UserGameData* data, DateTime utcNow) {
    if (!data)
        return RedDotStatus::None;
    for (const SubscriptionId id : subscriptionIds) {
        const Shared::SubscriptionStatusData* status = data->Subscriptions.Find(id);
        if (!status)
            continue;
        // A VVIP that runs as a trial is not offered for extension in the popup either, so it must
        // not light the badge.
        if (id == SubscriptionId::Monthly_Gem_VVIP &&
            Shared::AccountLogic::IsVvipTrialActivated(data->Subscriptions, data->LimitedTimeIAPProductStatusesData,
                                                       utcNow))
            continue;
        if (status->IsExtendable(utcNow))
            return RedDotStatus::Updated;
    }
    return RedDotStatus::None;
}

// The extension bubble

ExtensionDisplayer::ExtensionDisplayer() {
    SetSize({440, 250});
    Image& bubble = AddImage(*this, "_bubble", {.Pin = Anchor::Center});
    bubble.StretchOverParent();
    bubble.SetShape(Theme::PillShape(Theme::Colors::PanelLow));
    _closeButton =
        &Place(SecondaryButton(*this, "_closeButton", "X"), {.Size = {90, 90}, .Pin = {Anchor::TopRight, {-4, -4}}});
    _titleText = &AddText(*this, "_titleText", "", BodyText().OnOneLine().Tinted(Theme::Colors::Gold),
                          {.Size = {340, 50}, .Pin = {Anchor::Top, {-20, -14}}, .Input = false});
    _bonusDescriptionText = &AddText(*this, "_bonusDescriptionText", "", CaptionText().OnOneLine(),
                                     {.Size = {400, 40}, .Pin = {Anchor::Top, {0, -70}}, .Input = false});
    _gemAmountText = &AddText(*this, "_gemAmountText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gem),
                              {.Size = {400, 50}, .Pin = {Anchor::Top, {0, -112}}, .Input = false});
    _expiryDescriptionText = &AddText(*this, "_expiryDescriptionText", "", CaptionText().OnOneLine(),
                                      {.Size = {400, 36}, .Pin = {Anchor::Top, {0, -164}}, .Input = false});
    _remainingTimeText = &AddText(*this, "_remainingTimeText", "", CaptionText().OnOneLine(),
                                  {.Size = {400, 36}, .Pin = {Anchor::Top, {0, -200}}, .Input = false});
}

// Above the limit only whole days are shown: 74 hours read as 3. Below it the hours are total
// hours, so 50 hours, 5 minutes and 9 seconds read as 50, 5 and 9; the hours part alone would say
// 2 and lose two days. A time already past is clamped to zero, so no negative numbers appear.
std::string ExtensionDisplayer::RemainingTimeText(DateTime endAt, DateTime utcNow) {
    const TimeSpan remaining = std::max(endAt - utcNow, TimeSpan{});
    if (remaining > THREE_DAYS)
        return Localize("UI_EXTENSION_REMAINING_DAY", remaining.Days());
    return Localize("UI_EXTENSION_REMAINING_TIME", static_cast<std::int64_t>(remaining.TotalHours()),
                    remaining.Minutes(), remaining.Seconds());
}

// Runs anew whenever the column is shown as extendable, also on a bubble that was closed or is
// still moving. So it replaces the click handler, kills the running tween and starts from scale
// zero each time.
void ExtensionDisplayer::Initialize(std::int64_t bonusGems, DateTime endAt) {
    _endAt = endAt;
    _closeButton->SetInteractable(true);
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] {
        // The opening sequence may still be running; it is killed so that the two do not both
        // drive the scale. The bubble then swells by 0.05 and shrinks to nothing, 0.15 seconds in
        // all, and is switched off only at the end so that the shrinking is seen.
        Tweens::Kill(*this);
        const Vec2 scale = LocalScale();
        Tweens::Sequence(*this)
            .Append(Tweens::Scale(*this, scale + Vec2{0.05f, 0.05f}, 0.05f).SetEase(Ease::InCubic))
            .Append(Tweens::Scale(*this, 0, 0.1f).SetEase(Ease::InCubic))
            .AppendCallback([this] { SetActive(false); });
    });
    _titleText->SetText(Localize("UI_EXTENSION_TITLE"));
    _bonusDescriptionText->SetText(Localize("UI_EXTENSION_BONUS_DESCRIPTION"));
    _gemAmountText->SetPlainText(Format("+{0}", bonusGems));
    _expiryDescriptionText->SetText(Localize("UI_EXTENSION_EXPIRY_DESCRIPTION"));
    // Written at once, so the bubble does not show an empty or old time before its first Update.
    UpdateRemainingTime();
    // It swells back to its resting size, not to the size it has now: a bubble that was closed stands at nothing,
    // and swelling to that would leave it a speck after the next refresh.
    const Vec2 scale{1, 1};
    SetLocalScale(0);
    Tweens::Kill(*this);
    // Waits 0.25 seconds, swells to 1.05 in 0.1 and settles at 1 in 0.05, so it rests after 0.4
    // seconds. It runs on unscaled time, so a slowed or paused game does not hold it up.
    Tweens::Sequence(*this)
        .SetUnscaled()
        .AppendInterval(0.25f)
        .Append(Tweens::Scale(*this, scale + Vec2{0.05f, 0.05f}, 0.1f).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(*this, scale, 0.05f).SetEase(Ease::InCubic));
}

void ExtensionDisplayer::UpdateRemainingTime() {
    _remainingTimeText->SetText(RemainingTimeText(_endAt, UIServices::Current().UtcNow()));
}

void ExtensionDisplayer::Update() {
    Widget::Update();
    UpdateRemainingTime();
}

// The popup

int MonthlySubscriptionProductPopup::LeftDays(const Shared::SubscriptionStatusData& status, DateTime utcNow) {
    return (status.EndAt - utcNow).Days() + 1;
}

namespace {

// Builds one panel and stores pointers to its widgets in the column, for the popup to fill later.
// The name does more than label the panel: "_vvip" also selects the gold colour.
void BuildColumn(Widget& row, const char* name, int benefits, SubscriptionColumn& column) {
    Image& panel = AddImage(row, name, {.Size = {455, 1150}});
    panel.SetShape(
        Theme::CardShape(std::string_view(name) == "_vvip" ? Theme::Colors::Gold : Theme::Colors::Secondary));
    Widget& content = Place(Theme::AddColumn(panel, "_content"), {.Size = {440, 0}, .Pin = {Anchor::Top, {0, -20}}});
    column.TitleText = &AddText(content, "_titleText", "", HeadingText().OnOneLine(), {.Size = {430, 70}});
    for (int i = 0; i < benefits; ++i)
        column.Benefits.push_back(&AddText(content, "_benefit" + std::to_string(i + 1), "",
                                           CaptionText().Aligned(TextAlign::Left), {.Size = {430, 46}}));
    const auto addReward = [&content](const char* label, Label*& text, Label*& gems) {
        Widget& line = Theme::AddRow(content, std::string(label) + "Layout");
        text = &AddText(line, std::string(label) + "Text", "", CaptionText().OnOneLine(), {.Size = {250, 50}});
        gems = &AddText(line, std::string(label) + "GemText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gem),
                        {.Size = {160, 50}});
    };
    addReward("_rightNow", column.RightNowText, column.RightNowGemText);
    addReward("_daily", column.DailyText, column.DailyGemText);
    column.SubscribeButton =
        &Place(PrimaryButton(panel, "_subscribeButton"), {.Size = {400, 150}, .Pin = {Anchor::Bottom, {0, 24}}});
    // The button's own caption is hidden because two labels take its place: the action at the top
    // and the price at the bottom. The price stays "-" until the store answers.
    column.SubscribeButton->ButtonText()->SetActive(false);
    column.SubscribeButtonText = &AddText(*column.SubscribeButton, "_subscribeButtonText", "", ButtonText().OnOneLine(),
                                          {.Size = {380, 60}, .Pin = {Anchor::Top, {0, -12}}, .Input = false});
    column.PriceText = &AddText(*column.SubscribeButton, "_priceText", "-", NumberText().OnOneLine(),
                                {.Size = {380, 60}, .Pin = {Anchor::Bottom, {0, 14}}, .Input = false});
    column.RedDotSensor = &column.SubscribeButton->AddChild<SubscriptionProductRedDotSensor>("_redDotSensor");
    column.RedDotSensor->PinTo(Anchor::TopRight, {-6, -6});
    // A marker is a heading with a line for the days left. It stands at the bottom of the panel,
    // where the subscribe button is too, so only one of them may be shown at a time.
    const auto addMarker = [&panel](const char* name, Widget*& marker, Label*& text, Label*& days) {
        marker =
            &Place(Theme::AddColumn(panel, name), {.Size = {400, 0}, .Pin = {Anchor::Bottom, {0, 40}}, .Input = false});
        text = &AddText(*marker, std::string(name) + "Text", "",
                        HeadingText().OnOneLine().Tinted(Theme::Colors::Positive), {.Size = {400, 70}});
        days = &AddText(*marker, std::string(name) + "LeftDaysText", "", BodyText().OnOneLine(), {.Size = {400, 56}});
    };
    addMarker("_subscribing", column.Subscribing, column.SubscribingText, column.LeftDaysText);
    // The button starts 24 above the panel's bottom and is 150 high, so it ends at 174; the bubble
    // at 190 clears it by 16.
    column.Extension =
        &Place(panel.AddChild<ExtensionDisplayer>("_extensionDisplayer"), {.Pin = {Anchor::Bottom, {0, 190}}});
}

}  // namespace

MonthlySubscriptionProductPopup::MonthlySubscriptionProductPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_overlapDescriptionText", "_closeButton", 1020);
    // The panel's title carries the note on overlapping subscriptions, a sentence and not a
    // heading, hence the body style.
    _overlapDescriptionText = &frame.Title;
    _overlapDescriptionText->SetStyle(BodyText());
    _closeButton = &frame.CloseButton;
    Widget& row = Theme::AddRow(frame.Panel, "_columns");
    // The numbers of benefit labels must fit what InitializeColumn writes. It fills up to index 3
    // for VIP and up to index 7 for VVIP, so fewer than 4 and 8 would put it past the end.
    BuildColumn(row, "_vip", 4, _vip);
    BuildColumn(row, "_vvip", 8, _vvip);
    // The extra VVIP lines reach the column's content and its panel through the title's parents.
    // This holds only while the title is a direct child of the content and the content a direct
    // child of the panel.
    Widget& vvipContent = *static_cast<Widget*>(_vvip.TitleText->Parent());
    _vvipNoAdsText =
        &AddText(vvipContent, "_noAdsText", "", CaptionText().Tinted(Theme::Colors::Gold), {.Size = {430, 40}});
    _vvipSpeedUpText =
        &AddText(vvipContent, "_speedUpText", "", CaptionText().Tinted(Theme::Colors::Gold), {.Size = {430, 40}});
    Widget& vvipPanel = *static_cast<Widget*>(vvipContent.Parent());
    // Only this column gets a trial marker, which is why ShowState tests for one before hiding it.
    _vvip.Trial = &Place(Theme::AddColumn(vvipPanel, "_trial"),
                         {.Size = {400, 0}, .Pin = {Anchor::Bottom, {0, 40}}, .Input = false});
    _vvip.TrialText = &AddText(*_vvip.Trial, "_trialText", "", HeadingText().OnOneLine().Tinted(Theme::Colors::Gold),
                               {.Size = {400, 70}});
    _vvip.TrialLeftDaysText =
        &AddText(*_vvip.Trial, "_trialLeftDaysText", "", BodyText().OnOneLine(), {.Size = {400, 56}});
}

// Writes what does not depend on the player and resets the button. It has to run before ShowState,
// which may replace the title with the trial's and adds the click handler that is cleared here.
void MonthlySubscriptionProductPopup::InitializeColumn(SubscriptionColumn& column, SubscriptionId id) {
    const auto& row = RowOf(id);
    const bool isVIP = id == SubscriptionId::Monthly_Gem_VIP;
    column.TitleText->SetText(
        Localize(isVIP ? "UI_MONTHLY_SUB_PRODUCT_POPUP_VIP_NAME" : "UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_NAME"));
    const std::string prefix =
        isVIP ? "UI_MONTHLY_SUB_PRODUCT_POPUP_VIP_DESCRIPTION" : "UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_DESCRIPTION";
    // VVIP's first four benefits are its own; the four numbered ones follow, as VIP's four.
    const std::size_t numbered = isVIP ? 0 : 4;
    for (std::size_t i = 0; i < numbered; ++i)
        column.Benefits[i]->SetText(Localize(prefix + std::to_string(i + 1)));
    column.Benefits[numbered]->SetText(
        Localize(prefix + std::to_string(numbered + 1), row.MultiplyMainChapterGoldReward));
    column.Benefits[numbered + 1]->SetText(
        Localize(prefix + std::to_string(numbered + 2), row.MultiplyHarvestGold_Exp_Reward));
    column.Benefits[numbered + 2]->SetText(
        Localize(prefix + std::to_string(numbered + 3), row.AdditionalQuickHarvestChances));
    column.Benefits[numbered + 3]->SetText(Localize(prefix + std::to_string(numbered + 4), row.AdditionalMaxStamina));
    column.RightNowText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    column.RightNowGemText->SetPlainText(Format("+{0}", GemsOf(row.SubscriptionReward)));
    column.DailyText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    column.DailyGemText->SetPlainText(Format("+{0}", GemsOf(row.DailyReward)));
    // Stays disabled until Update has a price to show, so nothing can be bought at an unknown
    // price.
    column.SubscribeButton->SetInteractable(false);
    column.SubscribeButton->onClick().Clear();
    column.PriceText->SetPlainText("-");
}

// Hides the markers and the bubble, then shows one of four states: trial, extendable, running or
// not subscribed. The order matters: a trial is tested first so that it is not offered for
// extension, and an extendable subscription is active too, so it must come before the plain
// running state. Pass isTrial as true only for a column that has a trial marker.
void MonthlySubscriptionProductPopup::ShowState(SubscriptionColumn& column, SubscriptionId id, bool isTrial) {
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::SubscriptionStatusData* status = LobbyPlayerDataOf(*this).Subscriptions.Find(id);
    // False without a status, so the branches that need an active subscription may use the pointer
    // freely.
    const bool active = status && status->IsActivated(now);
    // Shared by a first purchase and an extension, which differ only in the caption; both buy the
    // same product. Old handlers are cleared so that one press makes one request.
    const auto offer = [&](const char* label) {
        column.SubscribeButton->SetActive(true);
        column.SubscribeButton->onClick().Clear();
        column.SubscribeButton->onClick().Add([this, id] { RequestPurchaseSubscription(id); });
        column.SubscribeButtonText->SetText(Localize(label));
    };
    column.Subscribing->SetActive(false);
    if (column.Trial)
        column.Trial->SetActive(false);
    column.Extension->SetActive(false);
    if (active && isTrial) {
        column.TitleText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_TRIAL_VERSION_NAME"));
        column.Trial->SetActive(true);
        column.TrialText->SetText(Localize("UI_SUBSCRIBING_TRIAL"));
        column.TrialLeftDaysText->SetText(Localize("UI_LEFT_DAYS", LeftDays(*status, now)));
        column.SubscribeButton->SetActive(false);
    } else if (active && status->IsExtendable(now)) {
        offer("UI_EXTEND_NOW");
        column.Extension->SetActive(true);
        column.Extension->Initialize(GemsOf(RowOf(id).ExtensionReward), status->EndAt);
    } else if (active) {
        column.Subscribing->SetActive(true);
        column.SubscribingText->SetText(Localize("UI_SUBSCRIBING"));
        column.LeftDaysText->SetText(Localize("UI_LEFT_DAYS", LeftDays(*status, now)));
        column.SubscribeButton->SetActive(false);
    } else {
        offer("UI_SUBSCRIBE_NOW");
    }
}

void MonthlySubscriptionProductPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    // The copy has to be taken here, as the next line moves the requester away.
    _close = closeRequester;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _overlapDescriptionText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_OVERLAP"));
    InitializeColumn(_vip, SubscriptionId::Monthly_Gem_VIP);
    ShowState(_vip, SubscriptionId::Monthly_Gem_VIP, false);
    InitializeColumn(_vvip, SubscriptionId::Monthly_Gem_VVIP);
    _vvipNoAdsText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_ADS"));
    _vvipSpeedUpText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_SPEED_UP"));
    const Shared::UserGameData& data = LobbyPlayerDataOf(*this);
    // Whether VVIP is a trial depends on the subscriptions and the limited-time offers together,
    // so it is worked out here and passed in; VIP is always shown as no trial.
    ShowState(_vvip, SubscriptionId::Monthly_Gem_VVIP,
              Shared::AccountLogic::IsVvipTrialActivated(data.Subscriptions, data.LimitedTimeIAPProductStatusesData,
                                                         UIServices::Current().UtcNow()));
    // The columns have just gone back to "-" and disabled buttons, so Update must fetch the prices
    // and enable the buttons once more.
    _isPriceTextUpdated = false;
}

// Both buttons change together, so a second purchase cannot be started from the other column while
// one is under way.
void MonthlySubscriptionProductPopup::SetSubscribeButtonsInteractable(bool interactable) {
    _vip.SubscribeButton->SetInteractable(interactable);
    _vvip.SubscribeButton->SetInteractable(interactable);
}

void MonthlySubscriptionProductPopup::Update() {
    BasePopup::Update();
    const StoreService& store = StoreService::Instance();
    // After the prices are in, this ends the work early on each later Update.
    if (_isPriceTextUpdated || !store.HasInitialized())
        return;
    const std::string vip = store.GetLocalizedPriceString(RowOf(SubscriptionId::Monthly_Gem_VIP).IAPProductId);
    const std::string vvip = store.GetLocalizedPriceString(RowOf(SubscriptionId::Monthly_Gem_VVIP).IAPProductId);
    // Both prices are needed. If only one is known, nothing is shown yet and the next Update tries
    // again.
    if (vip.empty() || vvip.empty())
        return;
    SetSubscribeButtonsInteractable(true);
    _vip.PriceText->SetPlainText(vip);
    _vvip.PriceText->SetPlainText(vvip);
    // The badges get their subscriptions only now, together with buttons that can be pressed.
    _vip.RedDotSensor->Initialize({SubscriptionId::Monthly_Gem_VIP});
    _vvip.RedDotSensor->Initialize({SubscriptionId::Monthly_Gem_VVIP});
    _isPriceTextUpdated = true;
}

void MonthlySubscriptionProductPopup::RequestPurchaseSubscription(SubscriptionId subscriptionId) {
    SetSubscribeButtonsInteractable(false);
    // The answer may come after the popup has closed, so the callback holds a handle that can be
    // tested and not a bare pointer. The lobby is likewise looked up when the answer arrives, and
    // may be missing.
    StoreService::Instance().Purchase(
        RowOf(subscriptionId).IAPProductId, [subscriptionId, handle = Handle<MonthlySubscriptionProductPopup>(this)](
                                                Shared::DeliverStorePurchaseResultCode result) {
            auto* root = CurrentLobby();
            // Success is dealt with before the handle is tested, so the lobby is updated even if
            // this popup has closed meanwhile. The refresh comes first; for VVIP the waiting
            // advert question is then settled, which closes the subscription popup.
            if (result == Shared::DeliverStorePurchaseResultCode::Success) {
                if (root) {
                    UpdateMonthlySubscriptionProductPopup(*root);
                    if (subscriptionId == SubscriptionId::Monthly_Gem_VVIP)
                        GiveAskedAdvertsReward(*root);
                }
                return;
            }
            // If the popup has closed, a failure ends here, without a log entry or a message.
            if (!handle)
                return;
            // Lets the player try again, as the buttons were disabled when the request began.
            handle->SetSubscribeButtonsInteractable(true);
            Log::I().Error(Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]", subscriptionId, result));
            if (root)
                root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
        });
}

}  // namespace Vexel
