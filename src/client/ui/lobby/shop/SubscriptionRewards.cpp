/*
 * Claims the daily rewards that subscriptions have ready and shows them in a popup, and also
 * builds the main page's subscription button. The button claims VIP and VVIP one request after
 * another, gathers the answers in its saved fields, and opens one popup for both when neither has
 * days left to claim. The other three subscriptions go through
 * CheckAndOpenSubscriptionRewardPopup, which sends one request for one popup and keeps the
 * outstanding ids in a component on the lobby root. Both routes turn an answer into a list of
 * reward items through SubscriptionDailyRewardItems and hand it to SubscriptionDailyRewardPopup.
 * RegisterSubscriptions ties this to the lobby: templates must be registered there, and the button
 * must keep the name by which SubscriptionButtonOf looks it up.
 */
#include <set>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/AcquiredItemWrapper.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::RewardItemType;
using Shared::SubscriptionId;

namespace {

const Sprite* SpriteAt(const char* address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// How the popup presents a single subscription: a localization key for its name, the title's
// background and the icon. The strings are not copied, so they must outlive the struct; literals
// and the class's path constants do.
struct SubscriptionLook {
    const char* NameKey;
    const char* TitleBackground;
    const char* Icon;
};

// Picks the look for a popup that shows one subscription; the VIP and VVIP pair has its own branch
// in SubscriptionDailyRewardPopup::Initialize and does not come here. An id without a case throws,
// so a new subscription needs a case here before its reward popup can open.
SubscriptionLook LookOf(SubscriptionId id) {
    switch (id) {
        case SubscriptionId::Monthly_Gem_VIP:
            return {"UI_MONTHLY_SUB_REWARD_POPUP_VIP", "Commons/Popups/CommonTitle_B.png",
                    MonthlySubscriptionProduct::VIP_ICON_PATH};
        case SubscriptionId::Monthly_Gem_VVIP:
            return {"UI_MONTHLY_SUB_REWARD_POPUP_VVIP", "Commons/Popups/CommonTitle_S.png",
                    MonthlySubscriptionProduct::VVIP_ICON_PATH};
        case SubscriptionId::StarCandySubscription:
            return {"UI_STAR_CANDY_SUBSCRIPTION_PRODUCT_NAME", "Commons/Popups/CommonTitle_C.png",
                    "Lobbys/UIs/MonthlySubscriptionProduct/Icon_StarCandySubscription.png"};
        case SubscriptionId::SpaceDefenceBuff:
            return {"UI_SPACE_DEFENCE_BUFF_PRODUCT_NAME", "Commons/Popups/CommonTitle_B.png",
                    "Lobbys/UIs/MonthlySubscriptionProduct/Icon_SpaceDefenceBuff.png"};
        case SubscriptionId::DungeonSubscription:
            return {"UI_DUNGEON_MEMBERSHIP_TITLE", "Commons/Popups/CommonTitle_C.png",
                    "Lobbys/UIs/MonthlySubscriptionProduct/Icon_DungeonSubscription.png"};
        default: throw NotImplementedException(Format("구독 상품 [{0}]에 대한 처리가 구현되지 않았습니다.", id));
    }
}

// The reward types that get a card in the daily popup. InitializeRewardItemCards throws for a type
// outside this list, so a bundle that starts to give another type needs it added here as well.
bool CanShowOnSubscriptionCard(RewardItemType type) {
    using enum RewardItemType;
    return type == Gem || type == StarCandy || type == HologramDisc || type == EnergyCore || type == SubCharacterTicket;
}

}  // namespace

// The amounts of a bundle that the day's reward list shows, in its order; the bundle's other contents stay out.
void AppendSubscriptionDailyRewards(const Shared::ItemWrapperStaticData& bundle,
                                    std::vector<Shared::RewardItemData>& rewards) {
    using Shared::EquipmentSlot;
    using Shared::RewardItemData;
    // Leaves out amounts of zero or less, so a bundle with 100 gems and no gold yields one entry
    // for the gems and none for the gold.
    const auto add = [&rewards](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            rewards.push_back(RewardItemData::Create(type, amount));
    };
    // Equipment tickets are told apart by their slot, so they are created through their own
    // factory instead of by a reward type alone. The same rule for amounts applies.
    const auto addTicket = [&rewards](EquipmentSlot slot, std::int64_t amount) {
        if (amount > 0)
            rewards.push_back(RewardItemData::CreateForEquipmentTicket(slot, amount));
    };
    add(RewardItemType::Gold, bundle.Golds);
    // The gem amount comes from a total that the bundle works out, where the neighbouring lines
    // read a single field.
    add(RewardItemType::Gem, bundle.GetTotalGemAmount());
    add(RewardItemType::StarCandy, bundle.StarCandies);
    add(RewardItemType::EnergyCore, bundle.EnergyCores);
    add(RewardItemType::HologramDisc, bundle.HologramDiscs);
    add(RewardItemType::MainCharacterTicket, bundle.MainCharacterTickets);
    add(RewardItemType::SubCharacterTicket, bundle.SubCharacterTickets);
    addTicket(EquipmentSlot::Armor, bundle.ArmorTickets);
    addTicket(EquipmentSlot::Gloves, bundle.GlovesTickets);
    addTicket(EquipmentSlot::Shoes, bundle.ShoesTickets);
    addTicket(EquipmentSlot::Necklace, bundle.NecklaceTickets);
    addTicket(EquipmentSlot::Ring, bundle.RingTickets);
    addTicket(EquipmentSlot::Watch, bundle.WatchTickets);
    add(RewardItemType::TemporarySpaceCoin, bundle.TemporarySpaceCoins);
    add(RewardItemType::PermanentSpaceCoin, bundle.PermanentSpaceCoins);
}

namespace {

// Both answer handlers end here when the result is not Success. They send a request only after the
// player data showed a day to claim, so a refusal means that the client and the server disagree.
// Because this never returns, the code after the check can rely on a successful answer.
[[noreturn]] void RefuseUnforeseenAnswer() {
    throw NotImplementedException(
        "AcquireSubscriptionDailyRewardRequest 사전에 차단되었어야 합니다. 잘못된 구현 확인이 필요합니다.");
}

}  // namespace

// The main page's button

MonthlySubscriptionProduct::MonthlySubscriptionProduct(LobbySceneUIRoot& root) : _root(root) {
    // As wide as the side buttons it stands among, so that it keeps to their edge.
    SetSize({200, 200});
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = {200, 200}, .Pin = Anchor::Center});
    // The button's own label is switched off because the captions under _enabled and _disabled
    // take its place. Those two share one position, and UpdateButtonImage shows exactly one of
    // them.
    _button->ButtonText()->SetActive(false);
    _icon = &AddImage(*_button, "_icon", {.Size = {130, 130}, .Pin = {Anchor::Top, {0, -8}}, .Input = false});
    _enabled =
        &Place(AddChild<Widget>("_enabled"), {.Size = {200, 50}, .Pin = {Anchor::Bottom, {0, 6}}, .Input = false});
    _enabledText = &AddText(*_enabled, "_enabledText", "", CaptionText().OnOneLine().Tinted(Theme::Colors::Positive),
                            {.Size = {200, 50}, .Pin = Anchor::Center});
    _disabled =
        &Place(AddChild<Widget>("_disabled"), {.Size = {200, 50}, .Pin = {Anchor::Bottom, {0, 6}}, .Input = false});
    _disabledText = &AddText(*_disabled, "_disabledText", "", CaptionText().OnOneLine(),
                             {.Size = {200, 50}, .Pin = Anchor::Center});
    _redDotSensor = &_button->AddChild<SubscriptionProductRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

// Fills in the texts and the click handler, and can be run again: the old handlers are cleared
// first, since otherwise one click would open the popup once for each earlier run. The rewards
// saved so far are dropped too.
void MonthlySubscriptionProduct::Initialize() {
    _enabledText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_BUTTON_ENABLE"));
    _disabledText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_BUTTON_DISABLE"));
    _button->onClick().Clear();
    _button->onClick().Add([this] { AddMonthlySubscriptionProductPopup(_root); });
    UpdateButtonImage();
    _saveSubscriptionIds.clear();
    _saveDailyRewardItemWrapperIds.clear();
    _redDotSensor->Initialize({SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP});
}

// Redraws the button from the current player data and time. With both subscriptions active it
// shows the combined icon, with one active that one's icon, and with neither the disabled icon;
// the enabled caption shows as soon as one of them is active. It does not update itself when time
// passes, so it must be called again after a change.
void MonthlySubscriptionProduct::UpdateButtonImage() {
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::SubscriptionMap& subscriptions = _root.PlayerData().Subscriptions;
    const bool vip = Shared::IsSubscriptionActivated(subscriptions, SubscriptionId::Monthly_Gem_VIP, now);
    const bool vvip = Shared::IsSubscriptionActivated(subscriptions, SubscriptionId::Monthly_Gem_VVIP, now);
    const char* icon = vip && vvip ? VIP_VVIP_ICON_PATH
                       : vip       ? VIP_ICON_PATH
                       : vvip      ? VVIP_ICON_PATH
                                   : DISABLE_ICON_PATH;
    _icon->SetSprite(SpriteAt(icon));
    _enabled->SetActive(vip || vvip);
    _disabled->SetActive(!vip && !vvip);
}

// Starts a claim round and returns true if a request went out. While a round is still running it
// returns false and leaves the saved fields alone, because the pending answer will add to them.
// Otherwise it empties them first, so that the new popup shows this round's rewards only.
bool MonthlySubscriptionProduct::CheckDailyRewardNotifyPopup() {
    if (_dailyRewardRequestLock)
        return false;
    _saveSubscriptionIds.clear();
    _saveDailyRewardItemWrapperIds.clear();
    _saveAcquisitions = {};
    return AcquireSubscriptionDailyReward();
}

// One step of the claim round. It sends a request for the first of VIP and VVIP that has days to
// claim and returns; the answer handler then calls it again. With both due, the first step asks
// for VIP, the second for VVIP, and the third finds nothing due and opens one popup for the two.
// This ends only if the player data no longer counts the claimed days when the handler runs.
bool MonthlySubscriptionProduct::AcquireSubscriptionDailyReward() {
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::SubscriptionMap& subscriptions = _root.PlayerData().Subscriptions;
    for (const SubscriptionId id : {SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP}) {
        const Shared::SubscriptionStatusData* status = subscriptions.Find(id);
        if (status && status->GetAvailableDailyRewardsCount(now) > 0) {
            // The lock is set before the request is sent and stays set through the later steps,
            // until a step finds nothing more to claim.
            _dailyRewardRequestLock = true;
            AcquireSubscriptionDailyReward(id);
            return true;
        }
    }
    // Reached when neither subscription has anything left to claim. If no bundle was gathered, as
    // when nothing was due at the start, no popup opens. The return value is false even when a
    // popup was opened here; the answer handler that leads to this case ignores it.
    if (!_saveDailyRewardItemWrapperIds.empty()) {
        DisplaySubscriptionRewardDisplayerPopup(_root, _saveSubscriptionIds, _saveDailyRewardItemWrapperIds,
                                                _saveAcquisitions);
        _saveSubscriptionIds.clear();
        _saveDailyRewardItemWrapperIds.clear();
        _saveAcquisitions = {};
    }
    _dailyRewardRequestLock = false;
    return false;
}

void MonthlySubscriptionProduct::AcquireSubscriptionDailyReward(SubscriptionId subscriptionId) {
    // The balances are noted before the request so that the answer handler can log the difference
    // against the player data as it stands afterwards. Taking them later would hide the change.
    const auto noted = NotedMoney::Of(GameClient::CachedPlayerData());
    Shared::AcquireSubscriptionDailyRewardRequest request;
    request.SubscriptionId = subscriptionId;
    auto onCompleted = [this, subscriptionId, noted, handle = Handle<MonthlySubscriptionProduct>(this)](
                           Shared::AcquireSubscriptionDailyRewardResponse& response) {
        if (response.ResultCode != Shared::AcquireSubscriptionDailyRewardResultCode::Success)
            RefuseUnforeseenAnswer();
        // The button may be gone by the time the answer arrives. The handle tells this, and
        // nothing that touches this button's fields may come before the check.
        if (!handle)
            return;
        const Shared::UserGameData* player = GameClient::CachedPlayerData();
        AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::SubscriptionReward, MoneyChangeCategory::IAP,
                                                 EnumName(subscriptionId), static_cast<int>(subscriptionId), noted,
                                                 player);
        if (response.AcquiredItemWrapper) {
            AnalyticsClient::LogGainEquipments(response.AcquiredItemWrapper->AcquiredEquipments,
                                               MoneyChangeReason::SubscriptionReward, MoneyChangeCategory::IAP, player);
            _saveAcquisitions.Add(*response.AcquiredItemWrapper);
        }
        _saveSubscriptionIds.push_back(subscriptionId);
        // The list of bundles is optional in the answer; a missing one counts as empty.
        for (const std::string& id : response.DailyRewardItemWrapperIds.value_or(std::vector<std::string>{}))
            _saveDailyRewardItemWrapperIds.push_back(id);
        // Must stay last: this call may open the popup and clear the saved fields, so this
        // answer's rewards have to be in them already.
        AcquireSubscriptionDailyReward();
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// The daily reward popup

SubscriptionDailyRewardPopup::SubscriptionDailyRewardPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    panel.SetChildLayout({.Kind = LayoutKind::Column,
                          .Spacing = Theme::Spacing,
                          .Padding = Theme::Padding,
                          .Horizontal = Align::Center});
    _titleBackground = &AddImage(panel, "_titleBackground", {.Size = {840, 110}});
    _titleText = &AddText(*_titleBackground, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {800, 100}, .Pin = Anchor::Center});
    Widget& rows = Theme::AddRow(panel, "_subscriptions");
    // Builds one subscription's column and writes its widgets through the reference parameters
    // into the members passed in. The days text is a child of its background, so hiding the
    // background hides the text too.
    const auto addRow = [&rows](const char* suffix, Image*& icon, Widget*& background, Label*& name, Label*& days) {
        Widget& column = Theme::AddColumn(rows, std::string("_subscription") + suffix);
        icon = &AddImage(column, std::string("_subscriptionIcon") + suffix, {.Size = {160, 160}});
        name = &AddText(column, std::string("_nameText") + suffix, "", BodyText().OnOneLine(), {.Size = {380, 56}});
        background = &AddImage(column, std::string("_leftDaysBackground") + suffix, {.Size = {300, 56}});
        // The background is held as a plain Widget, but the line above has just created it as an
        // Image, so the cast back is valid.
        static_cast<Image*>(background)->SetShape(Theme::PillShape(Theme::Colors::Inset));
        days = &AddText(*background, std::string("_leftDaysText") + suffix, "", CaptionText().OnOneLine(),
                        {.Size = {290, 50}, .Pin = Anchor::Center});
    };
    addRow("1", _subscriptionIcon1, _leftDaysBackground1, _nameText1, _leftDaysText1);
    addRow("2", _subscriptionIcon2, _leftDaysBackground2, _nameText2, _leftDaysText2);
    _messageText = &AddText(panel, "_messageText", "", BodyText(), {.Size = {820, 100}});
    _rewardItemCardsContainer = &Theme::AddRow(panel, "_rewardItemCards");
    _claimButton = &PrimaryButton(panel, "_claimButton");
    _claimButton->SetWidth(460);
}

// Returns 0 both for a subscription the player never had and for one that is not active now; the
// popup hides the days label in either case.
int SubscriptionDailyRewardPopup::GetLeftDays(SubscriptionId subscriptionId, const Shared::UserGameData& data) {
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::SubscriptionStatusData* status = data.Subscriptions.Find(subscriptionId);
    if (!status || !status->IsActivated(now))
        return 0;
    return MonthlySubscriptionProductPopup::LeftDays(*status, now);
}

// Rebuilds the row of cards from pooled instances. Cards from an earlier run are detached and
// given back first, and the list is cleared, so that no card is both in the pool and in this
// popup.
void SubscriptionDailyRewardPopup::InitializeRewardItemCards(const std::vector<Shared::RewardItemData>& items) {
    for (RewardItemCard* card : _rewardItemCards) {
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _rewardItemCards.clear();
    for (const Shared::RewardItemData& item : items) {
        // An item with an amount of 0 or less is logged and skipped, and the remaining items still
        // get their cards.
        if (item.Amount < 1) {
            Log::I().Warn(Format("구독 상품의 보상으로 {0}이 {1}개입니다. 양수가 아니므로 무시합니다.",
                                 item.RewardItemType, item.Amount));
            continue;
        }
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        if (!CanShowOnSubscriptionCard(item.RewardItemType)) {
            // The card was taken from the pool before the type was checked, so it goes back before
            // the throw; it is not in _rewardItemCards yet, and no later cleanup would find it.
            ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
            throw NotImplementedException(
                Format("구독 상품의 보상으로 {0}를 지급할 수 없습니다.", item.RewardItemType));
        }
        card.Initialize(item.RewardItemType, item.Amount);
        // A pooled card may still carry the position and scale of its last use, so both are reset
        // once it is under the new parent.
        card.SetParent(_rewardItemCardsContainer, Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        _rewardItemCards.push_back(&card);
    }
}

// Fills the popup for one subscription or for the VIP and VVIP pair. The pair gets two columns and
// a shared name in the title and message; otherwise the first id alone decides what is shown, and
// an empty list makes at(0) throw. Since the popup can be filled more than once, each branch also
// sets whether the second column is visible.
void SubscriptionDailyRewardPopup::Initialize(const std::vector<SubscriptionId>& subscriptionIds,
                                              const std::vector<Shared::RewardItemData>& items,
                                              CloseRequester closeRequester) {
    EngineGlobal::Sounds().PlayBySoundTemplate("Sounds/SoundEffects/UIs/ItemIcon_SFX");
    InitializeBase(std::move(closeRequester), false);
    InitializeRewardItemCards(items);
    _claimButton->ButtonText()->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_CLAIM"));
    _claimButton->onClick().Clear();
    // The items are captured by value because the click comes long after this call, when the
    // caller's list, often a temporary, is gone. The reward display gets the full list, including
    // entries that were skipped as cards.
    _claimButton->onClick().Add([this, items] {
        if (auto* root = CurrentLobby())
            root->AddRewardDisplayerPopup(items);
        Close(false);
    });
    // The order of the ids does not matter, only that both are present.
    const bool both = std::ranges::find(subscriptionIds, SubscriptionId::Monthly_Gem_VIP) != subscriptionIds.end() &&
                      std::ranges::find(subscriptionIds, SubscriptionId::Monthly_Gem_VVIP) != subscriptionIds.end();
    // With 0 days left the background is switched off, and the text inside it with it, so the
    // player does not see a count of zero.
    const auto showDays = [](Widget& background, Label& text, int days) {
        background.SetActive(days > 0);
        text.SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_DAYS_LEFT", days));
    };
    if (both) {
        // The column may have been hidden by an earlier run for a single subscription, so it is
        // switched on again along with the icon.
        _subscriptionIcon2->SetActive(true);
        _subscriptionIcon2->Parent()->SetActive(true);
        _subscriptionIcon1->SetSprite(SpriteAt(MonthlySubscriptionProduct::VIP_ICON_PATH));
        _subscriptionIcon2->SetSprite(SpriteAt(MonthlySubscriptionProduct::VIP_VVIP_ICON_PATH));
        _titleBackground->SetSprite(SpriteAt("Commons/Popups/CommonTitle_SS.png"));
        const std::string name = Localize("UI_MONTHLY_SUB_REWARD_POPUP_VVVIP");
        _titleText->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_TITLE", name));
        _messageText->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_MESSAGE", name));
        _nameText1->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_VIP"));
        _nameText2->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_VVIP"));
        showDays(*_leftDaysBackground1, *_leftDaysText1,
                 GetLeftDays(SubscriptionId::Monthly_Gem_VIP, LobbyPlayerDataOf(*this)));
        showDays(*_leftDaysBackground2, *_leftDaysText2,
                 GetLeftDays(SubscriptionId::Monthly_Gem_VVIP, LobbyPlayerDataOf(*this)));
        return;
    }
    _subscriptionIcon2->Parent()->SetActive(false);
    const SubscriptionId id = subscriptionIds.at(0);
    const SubscriptionLook look = LookOf(id);
    _subscriptionIcon1->SetSprite(SpriteAt(look.Icon));
    _titleBackground->SetSprite(SpriteAt(look.TitleBackground));
    const std::string name = Localize(look.NameKey);
    _titleText->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_TITLE", name));
    _messageText->SetText(Localize("UI_MONTHLY_SUB_REWARD_POPUP_MESSAGE", name));
    _nameText1->SetText(name);
    showDays(*_leftDaysBackground1, *_leftDaysText1, GetLeftDays(id, LobbyPlayerDataOf(*this)));
}

// The lobby's side

void AddMonthlySubscriptionProductPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup =
            root.AddPopupOfKind<MonthlySubscriptionProductPopup>(MonthlySubscriptionProductPopup::Kind, close))
        popup->Initialize(close, true);
}

namespace {

// Finds the button by the name given to it in RegisterSubscriptions; renaming it there without
// changing this leaves the lookup empty. The result is null when there is no such widget or it has
// another type, so callers have to check it.
MonthlySubscriptionProduct* SubscriptionButtonOf(LobbySceneUIRoot& root) {
    return dynamic_cast<MonthlySubscriptionProduct*>(root.MainPage().FindDescendant("_monthlySubscriptionProduct"));
}

}  // namespace

// Brings the button and, if it is open, the product popup in line with the current player data.
// Either may be absent, and the other is still updated.
void UpdateMonthlySubscriptionProductPopup(LobbySceneUIRoot& root) {
    if (MonthlySubscriptionProduct* button = SubscriptionButtonOf(root))
        button->UpdateButtonImage();
    if (auto* popup = root.OpenPopupOfKind<MonthlySubscriptionProductPopup>(MonthlySubscriptionProductPopup::Kind))
        popup->Refresh();
}

// Merges one answer into the sums of the round. Heroes and equipment are appended piece by piece,
// so duplicates stay as separate entries, while promotion points and equipment elements are added
// up per key: 10 points for a hero from VIP and 20 from VVIP become one entry of 30.
void SubscriptionAcquisitions::Add(const Shared::AcquiredItemWrapper& acquired) {
    AddedHeroes.insert(AddedHeroes.end(), acquired.AcquiredHeroes.begin(), acquired.AcquiredHeroes.end());
    for (const auto& [hero, points] : acquired.PromotedHeroes)
        if (std::int64_t* sum = PromotedHeroes.Find(hero))
            *sum += points;
        else
            PromotedHeroes.Add(hero, points);
    AddedEquipments.insert(AddedEquipments.end(), acquired.AcquiredEquipments.begin(),
                           acquired.AcquiredEquipments.end());
    for (const auto& [slot, amount] : acquired.AcquiredEquipmentElements)
        if (std::int64_t* sum = AcquiredEquipmentElements.Find(slot))
            *sum += amount;
        else
            AcquiredEquipmentElements.Add(slot, amount);
}

// Builds the popup's list in a fixed order: the bundles' amounts, then equipment, new heroes,
// promoted heroes and equipment elements. Amounts are not merged across bundles, so 100 gems from
// one and 50 from another stay two entries.
std::vector<Shared::RewardItemData> SubscriptionDailyRewardItems(
    const std::vector<std::string>& dailyRewardItemWrapperIds, const SubscriptionAcquisitions& acquisitions) {
    using Shared::RewardItemData;
    std::vector<RewardItemData> rewards;
    const Shared::StaticDataRepository& repository = Shared::StaticDataRepository::Instance();
    for (const std::string& id : dailyRewardItemWrapperIds)
        AppendSubscriptionDailyRewards(repository.ItemWrappers().Get(id), rewards);
    for (const Shared::EquipmentData& piece : acquisitions.AddedEquipments)
        rewards.push_back(RewardItemData::CreateForEquipment(piece.EquipmentId, piece.Grade, 1));
    // Heroes are shown at the starting grade of their rarity, not at the grade the player's own
    // hero has reached.
    const auto initialGrade = [&repository](HeroType hero) {
        return Shared::GameConstants::InitialGrade(repository.Heroes().Get(hero).Rarity);
    };
    for (const HeroType hero : acquisitions.AddedHeroes)
        rewards.push_back(RewardItemData::CreateForCharacter(hero, initialGrade(hero), 1));
    // For a hero that was promoted, the amount of the entry is the summed points, whereas a new
    // hero counts as 1.
    for (const auto& [hero, points] : acquisitions.PromotedHeroes)
        rewards.push_back(RewardItemData::CreateForCharacter(hero, initialGrade(hero), points));
    for (const auto& [slot, amount] : acquisitions.AcquiredEquipmentElements)
        rewards.push_back(RewardItemData::CreateForEquipmentTicket(slot, amount));
    return rewards;
}

void DisplaySubscriptionRewardDisplayerPopup(LobbySceneUIRoot& root, const std::vector<SubscriptionId>& subscriptionIds,
                                             const std::vector<std::string>& dailyRewardItemWrapperIds,
                                             const SubscriptionAcquisitions& acquisitions) {
    AddSubscriptionDailyRewardPopup(root, subscriptionIds,
                                    SubscriptionDailyRewardItems(dailyRewardItemWrapperIds, acquisitions));
}

void AddSubscriptionDailyRewardPopup(LobbySceneUIRoot& root, const std::vector<SubscriptionId>& subscriptionIds,
                                     const std::vector<Shared::RewardItemData>& rewards) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<SubscriptionDailyRewardPopup>(SubscriptionDailyRewardPopup::Kind, close))
        popup->Initialize(subscriptionIds, rewards, close);
}

namespace {

// The daily rewards that the lobby has asked for and not yet been answered: the chain can run again before the
// answer comes, and a second request for the same days would be refused.
class PendingSubscriptionClaims final : public Component {
public:
    // An id is in here from just before its request is sent until a successful answer arrives. The
    // set lives on the lobby root, so separate runs of the chain see the same one.
    std::set<SubscriptionId> Ids;
};

// The other subscriptions' daily reward, one request: its popup runs the chain again when it closes.
bool CheckAndOpenSubscriptionRewardPopup(LobbySceneUIRoot& root, SubscriptionId subscriptionId) {
    // Returns true when a claim for this subscription is under way, whether sent now or earlier,
    // and false when there is nothing to wait for: the lobby is on another page, or no day is due.
    if (root.CurrentPage() != LobbyPageType::MainLobbyPage)
        return false;
    auto* pending = root.FindComponent<PendingSubscriptionClaims>();
    if (!pending)
        pending = &root.AddComponent<PendingSubscriptionClaims>();
    // Its popup comes with the answer, and the chain goes on when that closes.
    if (pending->Ids.contains(subscriptionId))
        return true;
    const Shared::SubscriptionStatusData* status = root.PlayerData().Subscriptions.Find(subscriptionId);
    if (!status || status->GetAvailableDailyRewardsCount(UIServices::Current().UtcNow()) <= 0)
        return false;
    // Marked before the call goes out, so that a check that runs while the request is pending
    // finds it.
    pending->Ids.insert(subscriptionId);
    Shared::AcquireSubscriptionDailyRewardRequest request;
    request.SubscriptionId = subscriptionId;
    auto onCompleted = [subscriptionId, handle = Handle<LobbySceneUIRoot>(&root)](
                           Shared::AcquireSubscriptionDailyRewardResponse& response) {
        if (response.ResultCode != Shared::AcquireSubscriptionDailyRewardResultCode::Success)
            RefuseUnforeseenAnswer();
        // The lobby can be gone when the answer comes; then there is neither a pending set to
        // update nor a place for the popup.
        LobbySceneUIRoot* lobby = handle.Get();
        if (!lobby)
            return;
        // The id is released before the popup opens, so that the run of the chain after its
        // closing can claim this subscription again if more days are due.
        if (auto* claims = lobby->FindComponent<PendingSubscriptionClaims>())
            claims->Ids.erase(subscriptionId);
        SubscriptionAcquisitions acquisitions;
        if (response.AcquiredItemWrapper)
            acquisitions.Add(*response.AcquiredItemWrapper);
        DisplaySubscriptionRewardDisplayerPopup(*lobby, {response.SubscriptionId},
                                                response.DailyRewardItemWrapperIds.value_or(std::vector<std::string>{}),
                                                acquisitions);
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
    return true;
}

}  // namespace

void RegisterSubscriptions(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<MonthlySubscriptionProductPopup>(MonthlySubscriptionProductPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<SubscriptionDailyRewardPopup>(SubscriptionDailyRewardPopup::TEMPLATE_PATH);
    features.RegisterSubscriptionOffer(&AddMonthlySubscriptionProductPopup);
    features.RegisterMainPageButton(MainPageSlot::RightColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        auto& button = parent.AddChild<MonthlySubscriptionProduct>("_monthlySubscriptionProduct", root);
        button.Initialize();
        return button;
    });
    // Ties the button to the unlocking of its content. Both functions look the button up on each
    // call instead of keeping a pointer, and do nothing or return null when it is not there.
    features.RegisterContentLook(
        Shared::ContentType::MonthlySubscription,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (MonthlySubscriptionProduct* product = SubscriptionButtonOf(root)) {
                product->SetActive(unlocked);
                product->Button().SetInteractable(unlocked);
                // Comes after the visibility change, so that the groups are updated with the
                // button's new state.
                root.MainPage().UpdateSideButtonGroups();
            }
        },
        {.Picture = MonthlySubscriptionProduct::DISABLE_ICON_PATH, .Target = [](LobbySceneUIRoot& root) -> Widget* {
             MonthlySubscriptionProduct* product = SubscriptionButtonOf(root);
             return product ? product->_icon : nullptr;
         }});
    // The page and the button are tested first because CheckDailyRewardNotifyPopup is more than a
    // query: it sends a request when a day is due. The order of the conditions keeps a claim from
    // starting on another page.
    features.RegisterAutoPopupCheck(10, [](LobbySceneUIRoot& root) {
        MonthlySubscriptionProduct* button = SubscriptionButtonOf(root);
        return root.CurrentPage() == LobbyPageType::MainLobbyPage && button && button->CheckDailyRewardNotifyPopup();
    });
    // This check and the two after it differ only in the subscription id, and each claims and
    // shows its own reward. VIP and VVIP are left to the check above, which combines them.
    features.RegisterAutoPopupCheck(11, [](LobbySceneUIRoot& root) {
        return CheckAndOpenSubscriptionRewardPopup(root, SubscriptionId::StarCandySubscription);
    });
    features.RegisterAutoPopupCheck(12, [](LobbySceneUIRoot& root) {
        return CheckAndOpenSubscriptionRewardPopup(root, SubscriptionId::SpaceDefenceBuff);
    });
    features.RegisterAutoPopupCheck(13, [](LobbySceneUIRoot& root) {
        return CheckAndOpenSubscriptionRewardPopup(root, SubscriptionId::DungeonSubscription);
    });
}

}  // namespace Vexel
