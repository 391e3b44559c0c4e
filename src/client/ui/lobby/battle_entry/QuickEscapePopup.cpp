/*
 * Builds and runs the popup that claims a defence's rewards without playing it. The constructor
 * creates the widgets once with empty texts; Initialize then brings the player's fuel and chances
 * up to date and fills in rewards, buttons and the lock. Both the advert and the fuel button end
 * in RequestQuickEnterAndFinishDefence, which differs between them by one flag. On success the
 * answer shows the rewards in the lobby and runs the two button setters again from the player's
 * data, so these must tolerate repeated calls.
 */
#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Falls back to level 0 while there is no initialized client, so the chance limits can still be
// computed.
int GuildReputationLevel() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    return client && client->IsInitialized() ? client->CS().GuildReputationLevel() : 0;
}

// Works on buttons that were given a VexelAdButton component, which the constructor does for
// _adButton and _vvipButton.
VexelAdButton& AdOf(VexelButton& button) {
    return button.GetComponent<VexelAdButton>();
}

// Turns the answer into a list of nine entries in fixed order: five equipment slots, then hero
// tickets, sub hero tickets, space coins and experience. An amount missing from the answer becomes
// an entry of zero instead of being left out.
std::vector<Shared::RewardItemData> RewardsOf(const Shared::QuickEnterAndFinishDefenceResponse& response) {
    std::vector<Shared::RewardItemData> rewards;
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring}) {
        const std::int64_t* amount = response.RewardEquipmentElements.Find(slot);
        rewards.push_back(Shared::RewardItemData::CreateForEquipmentTicket(slot, amount ? *amount : 0));
    }
    using Type = Shared::RewardItemType;
    rewards.push_back(
        Shared::RewardItemData::Create(Type::MainCharacterTicket, response.RewardMainHeroElements.value_or(0)));
    rewards.push_back(
        Shared::RewardItemData::Create(Type::SubCharacterTicket, response.RewardSubHeroElements.value_or(0)));
    rewards.push_back(
        Shared::RewardItemData::Create(Type::TemporarySpaceCoin, response.RewardTemporarySpaceCoins.value_or(0)));
    rewards.push_back(Shared::RewardItemData::Create(Type::Exp, response.RewardAccountExp.value_or(0)));
    return rewards;
}

}  // namespace

// Reads the cached data as it stands and refreshes nothing, so it reflects the last update of fuel
// and chances.
bool CheckQuickEscapeButtonRedDot(const VexelButton& quickEscapeButton) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !quickEscapeButton.IsActiveInHierarchy() || !quickEscapeButton.IsEnabled() ||
        !quickEscapeButton.Interactable())
        return false;
    const DateTime now = UIServices::Current().UtcNow();
    // Comparing with the maximum is what detects an unused day: with a maximum of 3, three chances
    // left light the badge and two do not. The maximum depends on subscriptions and guild
    // reputation, so it is computed at each check.
    return data->ClearedHighestDefenceNumber >= 1 && data->RocketFuelData.RocketFuels > 0 &&
           data->QuickEscapeStatusData.RemainingChancesByRocketFuels >=
               Shared::QuickEscapeStatusData::GetMaxChancesByRocketFuels(now, data->Subscriptions,
                                                                         GuildReputationLevel());
}

QuickEscapePopup::QuickEscapePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({840, 120});
    _rewardsDescriptionText =
        &AddText(panel, "_rewardsDescriptionText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _rewardsDescriptionText->SetSize({840, 60});
    _rewardsBackground = &AddRow(panel, "_rewardsBackground");
    _rewardsBackground->EditChildLayout()->Spacing = 12;
    Widget& buttons = AddRow(panel, "_buttons");
    buttons.EditChildLayout()->Vertical = Align::Center;
    _adButton = &SecondaryButton(buttons, "_adButton", "▶");
    _adButton->SetWidth(260);
    // Needed by AdOf, which looks this component up whenever the button's availability is set.
    _adButton->AddComponent<VexelAdButton>(*_adButton);
    _vvipButton = &PrimaryButton(buttons, "_vvipButton");
    _vvipButton->SetWidth(260);
    _vvipButton->AddComponent<VexelAdButton>(*_vvipButton);
    // The button's own text is hidden because the two stacked labels below take its place.
    _vvipButton->ButtonText()->SetActive(false);
    Widget& skipTexts = AddColumn(*_vvipButton, "_skipTexts");
    skipTexts.PinTo(Anchor::Center);
    skipTexts.EditChildLayout()->Spacing = 0;
    _vvipText = &AddText(skipTexts, "_vvipText", "", CaptionText().Tinted(Colors::Gold).OnOneLine());
    _vvipText->SetSize({220, 44});
    _skipText = &AddText(skipTexts, "_skipText", "", ButtonText().Sized(34).OnOneLine());
    _skipText->SetSize({220, 50});
    Widget& fuelColumn = AddColumn(buttons, "_fuelColumn");
    fuelColumn.EditChildLayout()->Spacing = 6;
    _rocketFuelButton = &PrimaryButton(fuelColumn, "_rocketFuelButton", "🚀");
    _rocketFuelButton->SetWidth(260);
    _rocketFuelButton->ButtonText()->PinTo(Anchor::Left, {30, 0});
    _rocketFuelButton->ButtonText()->SetSize({90, 80});
    _requiredRocketFuelText = &AddText(*_rocketFuelButton, "_requiredRocketFuelText", "", NumberText().OnOneLine());
    _requiredRocketFuelText->SetSize({120, 60});
    _requiredRocketFuelText->PinTo(Anchor::Right, {-30, 0});
    _remainingChancesText = &AddText(fuelColumn, "_remainingChancesText", "", CaptionText().OnOneLine());
    _remainingChancesText->SetSize({260, 50});
    // The badge follows the state of the button it sits on: once SetRocketFuelButton or the locked
    // branch of Initialize makes the button non-interactable, the badge goes dark too.
    AddBadge(*_rocketFuelButton, [this] { return CheckQuickEscapeButtonRedDot(*_rocketFuelButton); });
    // Covers the case of no cleared defence; Initialize switches it on or off and fills in its
    // text.
    _buttonLock = &panel.AddChild<Image>("_buttonLock", PillShape(Colors::Inset));
    _buttonLock->SetSize({840, 90});
    _buttonLockDescriptionText =
        &AddText(*_buttonLock, "_buttonLockDescriptionText", "", BodyText().Tinted(Colors::Negative).OnOneLine());
    _buttonLockDescriptionText->StretchOverParent();
}

void QuickEscapePopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                  int clearedHighestDefenceNumber) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Without cached data the lobby's own player data is shown instead, and then no refresh takes
    // place.
    const Shared::UserGameData& player = data ? *data : root.PlayerData();
    const DateTime now = UIServices::Current().UtcNow();
    Shared::RocketFuelData fuel = player.RocketFuelData;
    Shared::QuickEscapeStatusData status = player.QuickEscapeStatusData;
    // The refresh changes the cached data itself, and the copies are taken again afterwards;
    // otherwise the buttons would show the fuel and chances from before the update.
    if (data) {
        data->RocketFuelData.CheckAndUpdateFuels(now, data->Subscriptions);
        data->QuickEscapeStatusData.CheckAndUpdateStatus(now, data->Subscriptions, GuildReputationLevel());
        fuel = data->RocketFuelData;
        status = data->QuickEscapeStatusData;
    }
    // A player who has cleared nothing passes 0 and gets defence 1, so the popup can show what
    // would be earned behind the lock. A player at 7 gets defence 7.
    const Shared::DefenceStaticData* defence =
        Shared::StaticDataRepository::Instance().Defences().FindDefence(std::max(1, clearedHighestDefenceNumber));
    if (!defence)
        throw DataErrorException(Format("방어전 {0}의 데이터가 없습니다.", std::max(1, clearedHighestDefenceNumber)));
    _titleText->SetText(Localize("UI_LOOT_RETRIEVAL"));
    _rewardsDescriptionText->SetText(Localize("UI_LOOT_RETRIEVAL_REWARDS_DESCRIPTION"));
    CloseOnClick(*_closeButton, true);
    SetRewards(*defence, player.Subscriptions, now);
    SetAdButton(status);
    SetRocketFuelButton(status, fuel);
    // The share is a fraction and is multiplied by 100 for the texts, so 0.25 reads as 25.
    const float percentage = Shared::QuickEscapeStatusData::GetQuickEscapeRewardsPercentage(now, player.Subscriptions);
    _isLocked = clearedHighestDefenceNumber < 1;
    _buttonLock->SetActive(_isLocked);
    // Must come after SetAdButton and SetRocketFuelButton, because they enable buttons by chances
    // alone and know nothing of the lock. Run earlier, these settings would be overwritten and a
    // locked player could press them.
    if (_isLocked) {
        _buttonLockDescriptionText->SetText(Localize("UI_LOOT_RETRIEVAL_OPENCONDITION", defence->DefenceNumber));
        _descriptionText->SetText(
            Localize("UI_LOOT_RETRIEVAL_UNOBTAINABLE_DESCRIPTION", defence->DefenceNumber, percentage * 100));
        AdOf(*_adButton).SetAvailable(false);
        AdOf(*_vvipButton).SetAvailable(false);
        _rocketFuelButton->SetInteractable(false);
        _remainingChancesText->SetActive(false);
    } else {
        _descriptionText->SetText(Localize("UI_LOOT_RETRIEVAL_DESCRIPTION", defence->DefenceNumber, percentage * 100));
    }
}

void QuickEscapePopup::SetRewards(const Shared::DefenceStaticData& defence,
                                  const Shared::SubscriptionMap& subscriptions, DateTime utcNow) {
    // Cards go back to the pool at their reference width, undoing the smaller size set below, so
    // that the next user of a pooled card does not inherit it.
    for (RewardItemCard* card : _rewards) {
        card->SetSize({RewardItemCard::GlowReferenceWidth, RewardItemCard::GlowReferenceWidth});
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    }
    // The pointers are dropped once the cards are returned, so a later call cannot put the same
    // card back twice.
    _rewards.clear();
    const Shared::QuickEscapeRewards amounts =
        Shared::QuickEscapeStatusData::GetQuickEscapeRewardsAmount(defence, utcNow, subscriptions);
    // Takes a card from the pool and records it in _rewards for the next call to return. Position,
    // scale and size are set explicitly because a pooled card may still carry those of its last
    // use.
    const auto take = [this] {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetParent(_rewardsBackground, Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        // Five cards share the panel's width.
        card.SetSize({150, 150});
        _rewards.push_back(&card);
        return &card;
    };
    using Type = Shared::RewardItemType;
    // All equipment elements are shown as one box card here, while the rewards after a claim are
    // listed slot by slot in RewardsOf.
    if (amounts.EquipmentElements > 0)
        take()->InitializeForPackageBox(Shared::PackageBoxId::EquipmentReinforceTicketBox,
                                        static_cast<int>(amounts.EquipmentElements));
    // Amounts of zero get no card, so the row holds between none and five cards, in this order
    // after the equipment box.
    for (const auto& [amount, type] :
         {std::pair{amounts.MainHeroElements, Type::MainCharacterTicket},
          std::pair{amounts.SubHeroElements, Type::SubCharacterTicket},
          std::pair{amounts.TemporarySpaceCoins, Type::TemporarySpaceCoin}, std::pair{amounts.AccountExp, Type::Exp}})
        if (amount > 0)
            take()->Initialize(type, amount);
}

// Shows exactly one of the two advert buttons. With no chance left it is the plain one, greyed
// out; otherwise it is the skip button, wired to send the request.
void QuickEscapePopup::SetAdButton(const Shared::QuickEscapeStatusData& status) {
    _vvipText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    _skipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    VexelAdButton& plain = AdOf(*_adButton);
    VexelAdButton& skip = AdOf(*_vvipButton);
    if (status.RemainingChancesByWatchingAd < 1) {
        _adButton->SetActive(true);
        plain.SetAvailable(false);
        _vvipButton->SetActive(false);
        skip.SetAvailable(false);
        return;
    }
    _adButton->SetActive(false);
    plain.SetAvailable(false);
    _vvipButton->SetActive(true);
    skip.SetAvailable(true);
    // The callback holds a handle rather than a bare pointer, since the popup may be gone when the
    // advert part finishes; in that case nothing is sent.
    skip.InitializeAdsButton(AdContent::QuickEscape,
                             [self = Handle<QuickEscapePopup>(this)](const std::string&) {
                                 if (QuickEscapePopup* popup = self.Get())
                                     popup->RequestQuickEnterAndFinishDefence(true);
                             },
                             {}, {});
}

// Covers three cases: no chances left, chances but no fuel, and both available. Chances are tested
// first, so a player with fuel but no chances gets a dead button.
void QuickEscapePopup::SetRocketFuelButton(const Shared::QuickEscapeStatusData& status,
                                           const Shared::RocketFuelData& fuel) {
    _remainingChancesText->SetText(Localize("UI_LOOT_RETRIEVAL_LEFT_CHANCES", status.RemainingChancesByRocketFuels));
    _requiredRocketFuelText->SetPlainText("X 1");
    // The cost is tinted red when not even one fuel is left.
    _requiredRocketFuelText->SetStyle(
        NumberText().OnOneLine().Tinted(fuel.RocketFuels < 1 ? Color{1, 0, 0, 1} : Color::White));
    // Handlers from an earlier call are removed first. This method runs in Initialize and again
    // after each successful claim, and without the clearing one tap would trigger several
    // handlers, including one chosen for an outdated fuel count.
    _rocketFuelButton->onClick().Clear();
    if (status.RemainingChancesByRocketFuels < 1) {
        _rocketFuelButton->SetInteractable(false);
        return;
    }
    _rocketFuelButton->SetInteractable(true);
    // Without fuel the button stays usable on purpose: a tap opens the popup for the one missing
    // fuel instead of sending a request.
    if (fuel.RocketFuels < 1)
        _rocketFuelButton->onClick().Add(
            [this] { _root->AddInsufficientItemPopup(InsufficientItemType::RocketFuel, 1); });
    else
        _rocketFuelButton->onClick().Add([this] { RequestQuickEnterAndFinishDefence(false); });
}

// The fuel button stays locked until the answer, so a second tap cannot be taken for a second escape.
void QuickEscapePopup::RequestQuickEnterAndFinishDefence(bool byWatchingAd) {
    // The advert path takes the same lock on the fuel button, so both ways of claiming go through
    // a single guard.
    RequestButtonLock::TrySend(*_rocketFuelButton, [this, byWatchingAd](std::function<void()> unlock) {
        Shared::QuickEnterAndFinishDefenceRequest request;
        request.ByWatchingAd = byWatchingAd;
        // The answer may arrive after the popup or the lobby has gone, so both are held by handles
        // and looked up again when it does.
        auto onCompleted = [lobby = Handle<LobbySceneUIRoot>(_root), unlock, self = Handle<QuickEscapePopup>(this)](
                               Shared::QuickEnterAndFinishDefenceResponse& response) {
            // Unlocking comes first so that each early return below leaves the button released. It
            // also precedes SetRocketFuelButton, whose choice of interactable or not is then the
            // last one applied.
            unlock();
            constexpr const char* Name = "QuickEnterAndFinishDefenceRequest";
            CSClient& cs = GameClient::Instance().CS();
            using Code = Shared::QuickEnterAndFinishDefenceResultCode;
            // Only Success goes on to the rewards; the other codes report and return, and any code
            // not named here is treated as abuse.
            switch (response.ResultCode) {
                case Code::Success: break;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::SystemError: ReactToSystemError(Name); return;
                default: ReactToAbuse(Name); return;
            }
            // The rewards are already in the player's data; a lobby left while the request was retried shows nothing.
            LobbySceneUIRoot* root = lobby.Get();
            // A live lobby is not enough: it must also be the current scene's UI, or the reward
            // popup would be added to a screen the player is not looking at.
            if (root && EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>() == root)
                root->AddRewardDisplayerPopup(RewardsOf(response));
            QuickEscapePopup* popup = self.Get();
            const Shared::UserGameData* data = cs.UserGameData();
            // A popup that is gone or hidden is left alone, since Initialize sets the buttons from
            // fresh data when it is next opened.
            if (!popup || !popup->IsActiveInHierarchy() || !data)
                return;
            // Both setters read the data as it is after the claim. If that used the last fuel
            // chance, the fuel button becomes non-interactable here; if it used the last advert
            // chance, the greyed plain button replaces the skip button.
            popup->SetAdButton(data->QuickEscapeStatusData);
            popup->SetRocketFuelButton(data->QuickEscapeStatusData, data->RocketFuelData);
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
