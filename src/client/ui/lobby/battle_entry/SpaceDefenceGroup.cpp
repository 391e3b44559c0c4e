/*
 * Builds the space defence page of the lobby and keeps it in step with the defence in view.
 * Initialize copies the player's progress into the group's fields, builds the widgets and shows
 * the default defence. The arrow buttons and a claimed reward then go through
 * DisplaySpaceDefenceInformationAndRewards, which feeds the two displayers, the Deploy button and
 * the assignment label. A claim runs from a card to a server request and back through a callback
 * that stores the new statuses and redraws. The exchange shop has its own path: its button starts
 * disabled and is enabled once the reset check run from OnSelected has passed.
 */
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::DefenceStaticDataRepository& Defences() {
    return Shared::StaticDataRepository::Instance().Defences();
}

// A defence without reward data counts as having no rewards. Callers compare the taken count with
// `<`, so 0 taken of 0 reads as nothing left.
int RewardCountOf(int defenceNumber) {
    const auto* rewards = Defences().FindDefenceReward(defenceNumber);
    return rewards ? static_cast<int>(rewards->AvailableTimesAndRewards.size()) : 0;
}

// The text takes minutes first and seconds second: 125 seconds passes 2 and 5. Both go in as plain
// numbers, so zero padding is up to the localized text.
std::string MinutesAndSeconds(const char* key, int seconds) {
    return Localize(key, seconds / 60, seconds % 60);
}

// Some defence from `first` to `last` still has a time reward to take.
bool AnyRewardLeft(int first, int last, const OrderedMap<int, int>& defenceRewardStatuses) {
    // Both ends are included. A range whose last number is below its first is empty and gives
    // false, which the arrow badges rely on at the ends of the list. A defence missing from the
    // statuses counts as 0 taken.
    for (int number = first; number <= last; ++number)
        if (defenceRewardStatuses.GetOr(number, 0) < RewardCountOf(number))
            return true;
    return false;
}

// The defence after the highest cleared one exists and its chapter is cleared.
bool NextDefenceOpens(int clearedHighestDefenceNumber, int clearedHighestChapter) {
    // A null result, as for a number past the last defence, gives false before the chapter is
    // looked at.
    const Shared::DefenceStaticData* next = Defences().FindDefence(clearedHighestDefenceNumber + 1);
    return next && next->OpenConditionChapter <= clearedHighestChapter;
}

}  // namespace

void StartSpecialDefenceAssignmentPulse(Widget& badge) {
    // An earlier pulse is killed first, so calling this again on the same badge does not leave two
    // sequences driving its scale.
    Tweens::Kill(badge);
    // One cycle waits, beats twice up to 1.25 with a dip to 0.95 between, and ends at 1.0, so the
    // endless loop restarts from normal size without a jump. The closing 1.0 and the opening 1.66
    // together make a pause of 2.66 between double beats.
    Tweens::Sequence(badge)
        .AppendInterval(1.66f)
        .Append(Tweens::Scale(badge, 1.25f, 0.099f))
        .AppendInterval(0.033f)
        .Append(Tweens::Scale(badge, 0.95f, 0.133f))
        .AppendInterval(0.099f)
        .Append(Tweens::Scale(badge, 1.25f, 0.066f))
        .AppendInterval(0.033f)
        .Append(Tweens::Scale(badge, 1.0f, 0.133f))
        .AppendInterval(1.0f)
        .SetLoops(-1);
}

int DefaultDefenceNumber(int clearedHighestDefenceNumber, const OrderedMap<int, int>& defenceRewardStatuses) {
    // The limit is the next defence to play, held at the last one that exists. With 4 cleared and
    // 10 in all it is 5, so defences 1 to 4 are searched; if 1 and 2 are fully claimed and 3 has 2
    // of 5 taken, the result is 3. With all 10 cleared the limit stays 10, the search covers 1 to
    // 9, and 10 is the fallback.
    const int limit = std::min(clearedHighestDefenceNumber + 1, Defences().FINAL_DEFENCE_NUMBER());
    for (int number = 1; number < limit; ++number)
        if (defenceRewardStatuses.GetOr(number, 0) < RewardCountOf(number))
            return number;
    return limit;
}

// Information

void DefenceInformationDisplayer::Initialize(const Shared::DefenceStaticData& defence, int clearedHighestDefenceNumber,
                                             int highestDefenceTime, int clearedHighestChapter) {
    // The widgets are built on the first call and reused later, with _defenceNumberText doubling
    // as the built flag. The code after this block must set every part that varies, because the
    // widgets still hold what the previous defence showed.
    if (!_defenceNumberText) {
        SetSize({960, 340});
        AddPanel(*this, "_floorBackground").StretchOverParent();
        auto& column = AddColumn(*this, "Column");
        column.EditChildLayout()->Horizontal = Align::Center;
        column.EditChildLayout()->Spacing = 10;
        column.PinTo(Anchor::Center, {0, 0});
        _defenceNumberText = &AddText(column, "_defenceNumberText", "", TitleText().Tinted(Colors::Gold));
        _defenceNumberText->SetSize({900, 110});
        Widget& element = AddRow(column, "_element");
        element.EditChildLayout()->Vertical = Align::Center;
        _elementText = &AddText(element, "_elementText", Localize("UI_ELEMENT"), BodyText().OnOneLine());
        _elementText->SetSize({300, 60});
        _elementIcon = &element.AddChild<Image>("_elementIcon");
        _elementIcon->SetSize({60, 60});
        _highestDefenceTimeText = &AddText(column, "_highestDefenceTimeText", "", HeadingText());
        _highestDefenceTimeText->SetSize({900, 70});
        _clearIcon =
            &AddText(column, "_clearIcon", Localize("UI_CHAPTER_CLEARED"), HeadingText().Tinted(Colors::Positive));
        // The lock cover is a child of the displayer and not of the column, so it spreads over the
        // whole card instead of taking a place in the layout.
        _dimmedScreen = &AddPanel(*this, "_dimmedScreen");
        _dimmedScreen->StretchOverParent();
        _dimmedScreen->Opacity = 0.8f;
        _lockDescriptionText = &AddText(*_dimmedScreen, "_lockDescriptionText", "", HeadingText());
        _lockDescriptionText->StretchOverParent(Insets(30, 30, 30, 30));
    }
    _defenceNumberText->SetText(Localize("UI_DEFENCE_NUMBER", defence.DefenceNumber));
    _elementIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(defence.StageElement)));
    // The chapter's lock is named before the defence's order.
    if (clearedHighestChapter < defence.OpenConditionChapter || clearedHighestDefenceNumber + 1 < defence.DefenceNumber)
        _state = State::Locked;
    else if (clearedHighestDefenceNumber >= defence.DefenceNumber)
        _state = State::Cleared;
    else
        _state = State::Next;
    // With 4 cleared and the chapters open, defence 4 is Cleared, 5 is Next, and 6 is Locked
    // because 4 + 1 is below 6. A chapter that is not cleared yet locks the defence whatever its
    // number. Each of these three widgets belongs to one state, so exactly one is active.
    _highestDefenceTimeText->SetActive(_state == State::Next);
    _clearIcon->SetActive(_state == State::Cleared);
    _dimmedScreen->SetActive(_state == State::Locked);
    // The second figure is the defence that has to be cleared first: defence 6 names 5.
    if (_state == State::Locked)
        _lockDescriptionText->SetText(
            Localize("UI_DEFENCE_LOCK_DESCRIPTION", defence.OpenConditionChapter, defence.DefenceNumber - 1));
    // The player has one best time and not one per defence, so it is shown just for the defence
    // still to be cleared.
    if (_state == State::Next)
        _highestDefenceTimeText->SetText(MinutesAndSeconds("UI_BEST_RECORD", highestDefenceTime));
}

// Rewards

void DefenceRewardsDisplayer::Initialize(LobbySceneUIRoot& root, const Shared::DefenceRewardStaticData& rewards,
                                         int clearedHighestDefenceNumber, int highestDefenceTime,
                                         const OrderedMap<int, int>& defenceRewardStatuses,
                                         OnAcquired onDefenceRewardAcquired) {
    // Kept for the answer to a claim, which needs the root to show the acquired items.
    _root = &root;
    // The frame, texts and gauge are built once; the reward slots inside the row are remade on
    // each call.
    if (!_defenceRewards) {
        SetSize({960, 440});
        AddPanel(*this, "Panel").StretchOverParent();
        auto& column = AddColumn(*this, "Column");
        column.EditChildLayout()->Horizontal = Align::Center;
        column.EditChildLayout()->Spacing = 12;
        column.PinTo(Anchor::Center, {0, 0});
        AddText(column, "_availableDefenceRewardsText", Localize("UI_AVAILABLE_REWARDS"), HeadingText());
        AddText(column, "_defenceRewardDescriptionText", Localize("UI_DEFENCE_REWARD_DESCRIPTION"),
                CaptionText().Tinted(Colors::TextDim))
            .SetSize({900, 60});
        auto& gauge = AddPanel(column, "_defenceRewardGuageSlider");
        gauge.SetSize({880, 16});
        Image& fill = AddPanel(gauge, "_fill");
        fill.SetShape(PillShape(Colors::Positive));
        _gaugeFill = &fill;
        // Five slots of a whole card's width fill the panel, so the slots touch and the smaller cards keep a gap.
        _defenceRewards = &AddRow(column, "_defenceRewards");
        _defenceRewards->EditChildLayout()->Spacing = 0;
    }
    // The cards sit under the slots that DestroyChildren is about to remove, so they go back to
    // the pool first; otherwise they would go down with the slots instead of being reused.
    // Clearing the list keeps a card from being returned twice.
    for (RewardItemCard* card : _rewardItemCards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    _rewardItemCards.clear();
    _defenceRewards->DestroyChildren();

    _gauge = 0;
    // The status is a count of rewards taken from the front: 2 means that indexes 0 and 1 are
    // claimed and index 2 is the first one open. No entry means none taken.
    const int acquired = defenceRewardStatuses.GetOr(rewards.DefenceNumber, 0);
    const int count = static_cast<int>(rewards.AvailableTimesAndRewards.size());
    for (int index = 0; index < count; ++index) {
        const auto& entry = rewards.AvailableTimesAndRewards[index];
        auto& slot = AddColumn(*_defenceRewards, Format("_defenceReward{0}", index));
        slot.EditChildLayout()->Horizontal = Align::Center;
        std::vector<RewardItemCard*> cards;
        if (entry.Reward)
            RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*entry.Reward, cards);
        // One entry may unpack into several cards. They all go into the slot, but the first alone
        // carries the mark and the touch action.
        RewardItemCard* card = cards.empty() ? nullptr : cards.front();
        for (RewardItemCard* made : cards) {
            made->SetParent(&slot, Keep::Local);
            made->SetLocalScale(0.8f);
            _rewardItemCards.push_back(made);
        }
        AddText(slot, Format("_defenceRewardTimeText{0}", index),
                MinutesAndSeconds("UI_CONQUEST_REWARD_TIME", entry.Time), CaptionText())
            .SetSize({170, 50});
        // Without a card there is nothing to mark or tap. The slot keeps its time text, and the
        // gauge does not advance for it.
        if (!card)
            continue;
        if (rewards.IsRewardAvailable(index, clearedHighestDefenceNumber, highestDefenceTime)) {
            // A reachable reward adds an equal share whether or not it is claimed. With 5 rewards
            // and 3 reachable the gauge ends at 0.6, and the fill becomes 880 * 0.6 = 528 wide.
            _gauge += 1.0f / static_cast<float>(count);
            if (index >= acquired) {
                AddText(*card, "_redDot", "●", HeadingText().Tinted(Colors::Negative)).PinTo(Anchor::TopRight);
                const int number = rewards.DefenceNumber;
                // A later tap runs this action, so the number, index and callback are captured by
                // value and not by reference to this call's arguments.
                card->ChangeIconTouchAction([this, number, index, onDefenceRewardAcquired] {
                    RequestAcquireDefenceReward(number, index, onDefenceRewardAcquired);
                });
                // Skips the reset at the end of the loop, which would wipe the claim action just
                // set.
                continue;
            }
            AddText(*card, "_dimmedIcon", "✔", TitleText().Tinted(Colors::Positive)).StretchOverParent();
        } else {
            AddText(*card, "_lockIcon", "🔒", HeadingText()).PinTo(Anchor::TopRight);
        }
        // Claimed and locked cards get an empty action. It replaces whatever a card from the pool
        // was given before, so that an old claim does not stay attached.
        card->ChangeIconTouchAction({});
    }
    // Pinned to the left edge after resizing, so the bar grows from left to right.
    _gaugeFill->SetSize({880 * _gauge, 16});
    _gaugeFill->PinTo(Anchor::Left);
}

// Claims one reward by its index in the defence's list. Sending changes nothing on screen: the
// callback receives the statuses from the answer and redraws, so the server decides what counts as
// taken.
void DefenceRewardsDisplayer::RequestAcquireDefenceReward(int defenceNumber, int defenceRewardIndex,
                                                          OnAcquired onDefenceRewardAcquired) {
    // One reward at a time: a second tap waits for the answer to the first.
    if (_isRequesting)
        return;
    _isRequesting = true;
    Shared::AcquireDefenceRewardRequest request;
    request.DefenceNumber = defenceNumber;
    request.DefenceRewardIndex = defenceRewardIndex;
    // The displayer may be gone when the answer arrives, so the callback carries a handle and
    // tests it before touching a member through `this`.
    auto onCompleted = [this, onDefenceRewardAcquired, handle = Handle<DefenceRewardsDisplayer>(this)](
                           Shared::AcquireDefenceRewardResponse& response) {
        using Code = Shared::AcquireDefenceRewardResultCode;
        if (!handle.Get())
            return;
        // Lowered before the switch, so that a refused claim also lets the next tap through.
        _isRequesting = false;
        switch (response.ResultCode) {
            case Code::Success: {
                // The root and the items are put into locals before the callback, because the
                // callback redraws this displayer through Initialize. The items are shown after
                // it, when the page behind them is already up to date.
                LobbySceneUIRoot& root = *_root;
                const Shared::AcquiredItemWrapper items =
                    response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{});
                onDefenceRewardAcquired(response.DefenceRewardStatuses.value_or(OrderedMap<int, int>{}));
                root.DisplayAcquiredItems(items);
                return;
            }
            case Code::InvalidSession: ReactToInvalidSession("RequestAcquireDefenceReward"); return;
            case Code::SystemError: ReactToSystemError("RequestAcquireDefenceReward"); return;
            // A claim action is put just on cards that are reachable and untaken by the client's
            // own data. These codes therefore mean that client and server disagree, and they are
            // logged and handled apart from system errors.
            case Code::InvalidDefenceReward:
            case Code::NotAvailable:
            case Code::AlreadyAcquired:
                Log::I().Warn(EnumName(response.ResultCode));
                ReactToAbuse("RequestAcquireDefenceReward");
                return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// The group

void SpaceDefenceGroup::Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup) {
    _root = &root;
    // Fuel and quick escapes refill at the first look of a new day.
    if (Shared::UserGameData* cached = GameClient::CachedPlayerData()) {
        // Both updates get the same timestamp, so they cannot fall on different sides of a day
        // change. They run before the player data is read below.
        const DateTime now = UIServices::Current().UtcNow();
        cached->RocketFuelData.CheckAndUpdateFuels(now, cached->Subscriptions);
        cached->QuickEscapeStatusData.CheckAndUpdateStatus(now, cached->Subscriptions,
                                                           GameClient::Instance().CS().GuildReputationLevel());
    }
    const Shared::UserGameData& data = root.PlayerData();
    // The rest of the group works from these copies. A claim's answer later refreshes
    // _defenceRewardStatuses; a change to the other figures in the player data does not reach a
    // group that is already built.
    _clearedHighestDefenceNumber = data.ClearedHighestDefenceNumber;
    _highestDefenceTime = data.HighestDefenceTime;
    _clearedHighestChapter = data.ClearedHighestChapter;
    _defenceRewardStatuses = data.DefenceRewardStatuses;

    const ModeGroupHeader header =
        AddModeGroupHeader(*this, Localize("UI_SPACE_DEFENCE_NAME"), std::move(scrollToSelectChallengeGroup));
    _titleText = header.TitleText;
    _backButton = header.BackButton;

    auto& column = AddColumn(*this, "Column");
    column.EditChildLayout()->Horizontal = Align::Center;
    column.EditChildLayout()->Spacing = 16;
    // Below the header, whose back button and title must stay in sight.
    column.PinTo(Anchor::Top, {0, -450});
    _defenceInformationDisplayer = &column.AddChild<DefenceInformationDisplayer>("_defenceInformationDisplayer");
    _defenceRewardsDisplayer = &column.AddChild<DefenceRewardsDisplayer>("_defenceRewardsDisplayer");
    _deployCharactersButton = &PrimaryButton(column, "_deployCharactersButton", Localize("UI_DEPLOY_ALIENS"));
    _deployCharactersButton->SetWidth(520);
    // Beside Deploy, on its left: in the column it would push the buttons below it under the navigation bar.
    _specialDefenceAssignment = &AddText(*_deployCharactersButton, "_specialDefenceAssignment",
                                         Localize("UI_SPECIAL_DEFENCE_ASSIGNMENT"), BodyText().Tinted(Colors::Gold));
    _specialDefenceAssignment->SetSize({250, 110});
    // With its pivot on the right, the 250 wide label spans from 260 to 10 units left of the
    // button's left edge. It takes no input, so it does not catch taps although it is a child of
    // the button.
    _specialDefenceAssignment->PinTo(Anchor::Left, {-10, 0});
    _specialDefenceAssignment->SetPivot(Anchor::Right);
    _specialDefenceAssignment->ReceivesInput = false;
    StartSpecialDefenceAssignmentPulse(*_specialDefenceAssignment);
    _deployCharactersButton->onClick().Clear();
    _deployCharactersButton->onClick().Add([this] {
        // The defence is looked up at the tap and not captured, because the arrows change the one
        // in view while this handler stays the same.
        const Shared::DefenceStaticData* defence = Defences().FindDefence(_displayingDefenceNumber);
        if (!defence)
            return;
        BasePopup::CloseRequester close;
        if (auto* popup = _root->AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close))
            popup->Initialize(*_root, close, *defence, _withSpecialDefenceAssignment);
    });
    // Lit on the next defence to play once its chapter is cleared.
    AddBadge(*_deployCharactersButton, [this] {
        const Shared::DefenceStaticData* defence = Defences().FindDefence(_displayingDefenceNumber);
        return defence && _displayingDefenceNumber == _clearedHighestDefenceNumber + 1 &&
               _clearedHighestChapter >= defence->OpenConditionChapter;
    });

    _quickEscapeButton = &SecondaryButton(column, "_quickEscapeButton", Localize("UI_LOOT_RETRIEVAL"));
    _quickEscapeButton->SetWidth(520);
    _quickEscapeButton->onClick().Clear();
    _quickEscapeButton->onClick().Add([this] {
        BasePopup::CloseRequester close;
        if (auto* popup = _root->AddPopupOfKind<QuickEscapePopup>(QuickEscapePopup::Kind, close))
            popup->Initialize(*_root, close, true, _clearedHighestDefenceNumber);
    });
    AddBadge(*_quickEscapeButton, [this] { return CheckQuickEscapeButtonRedDot(*_quickEscapeButton); });
    _spaceCoinExchangeShopButton =
        &SecondaryButton(column, "_spaceCoinExchangeShopButton", Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE"));
    _spaceCoinExchangeShopButton->SetWidth(520);
    // Disabled until CheckAndRequestResetSpaceCoinExchangeShopStatus finds the shop status current
    // or gets it reset.
    _spaceCoinExchangeShopButton->SetInteractable(false);
    _spaceCoinExchangeShopButton->onClick().Clear();
    _spaceCoinExchangeShopButton->onClick().Add([this] { OpenSpaceCoinExchangeShop(); });
    AddBadge(*_spaceCoinExchangeShopButton,
             [] { return CheckSpaceCoinExchangeShopRedDotStatus(GameClient::CachedPlayerData()); });

    _minusButton = &SecondaryButton(*this, "_minusButton", "<");
    // The minimum size is emptied so that it cannot hold the arrow above its narrow 100 by 160.
    _minusButton->SetMinSize({});
    _minusButton->SetSize({100, 160});
    _minusButton->PinTo(Anchor::Left, {0, 340});
    _minusButton->onClick().Clear();
    // Steps without a range check of its own: the display method ignores a number that has no data
    // and hides the arrow at the first or last defence.
    _minusButton->onClick().Add([this] { DisplaySpaceDefenceInformationAndRewards(_displayingDefenceNumber - 1); });
    // The badges point from the defence in view towards a reward left or the next defence to play.
    AddBadge(*_minusButton, [this] {
        // With 5 cleared and 9 in view, defences 1 to 5 are searched for a reward. If none is
        // left, the badge still lights when 6 is open, since 9 > 6 puts it on this side. With 6 in
        // view 6 > 6 is false, as the next defence is already shown.
        const int shown = _displayingDefenceNumber;
        if (AnyRewardLeft(1, std::min(_clearedHighestDefenceNumber, shown - 1), _defenceRewardStatuses))
            return true;
        return shown > _clearedHighestDefenceNumber + 1 &&
               NextDefenceOpens(_clearedHighestDefenceNumber, _clearedHighestChapter);
    });
    _plusButton = &SecondaryButton(*this, "_plusButton", ">");
    _plusButton->SetMinSize({});
    _plusButton->SetSize({100, 160});
    _plusButton->PinTo(Anchor::Right, {0, 340});
    _plusButton->onClick().Clear();
    _plusButton->onClick().Add([this] { DisplaySpaceDefenceInformationAndRewards(_displayingDefenceNumber + 1); });
    AddBadge(*_plusButton, [this] {
        // The mirror of the minus badge: with 5 cleared and 3 in view it searches 4 and 5, then
        // asks whether 6 is open. With 6 in view the range from 7 to 5 is empty and 6 < 6 fails,
        // so the badge stays dark.
        const int shown = _displayingDefenceNumber;
        if (AnyRewardLeft(shown + 1, std::min(_clearedHighestDefenceNumber, Defences().FINAL_DEFENCE_NUMBER()),
                          _defenceRewardStatuses))
            return true;
        return shown < _clearedHighestDefenceNumber + 1 &&
               NextDefenceOpens(_clearedHighestDefenceNumber, _clearedHighestChapter);
    });
    // Comes last because it writes to the displayers and buttons made above.
    DisplayDefaultSpaceDefenceInformationAndRewards();
}

void SpaceDefenceGroup::OnSelected() {
    CheckAndRequestResetSpaceCoinExchangeShopStatus();
}

// True means that a reset has to come first and that the player has been told, so callers stop
// what they were doing. The request is not sent here but when the message is confirmed. Missing
// player data counts as no reset needed.
bool SpaceDefenceGroup::CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup() {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !data->SpaceCoinExchangeShopStatusData.IsResetRequired(UIServices::Current().UtcNow()))
        return false;
    _spaceCoinExchangeShopButton->SetInteractable(false);
    _root->ClosePopupOfKind(SpaceCoinExchangeShopPopup::TEMPLATE_PATH, true);
    _root->AddCommonMessagePopup(Localize("UI_RESETTING_SPACE_COIN_EXCHANGE_SHOP_STATUS_POPUP_TITLE"),
                                 Localize("UI_RESETTING_SPACE_COIN_EXCHANGE_SHOP_STATUS_POPUP_DESCRIPTION"),
                                 Localize("UI_OK"), [this, handle = Handle<SpaceDefenceGroup>(this)] {
                                     // The group may have been destroyed while the message was
                                     // open.
                                     if (handle.Get())
                                         CheckAndRequestResetSpaceCoinExchangeShopStatus();
                                 });
    return true;
}

// Enables the shop button at once when no reset is due; otherwise the button waits for a
// successful answer. Without player data it stays as it was.
void SpaceDefenceGroup::CheckAndRequestResetSpaceCoinExchangeShopStatus() {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return;
    if (!data->SpaceCoinExchangeShopStatusData.IsResetRequired(UIServices::Current().UtcNow())) {
        _spaceCoinExchangeShopButton->SetInteractable(true);
        return;
    }
    Shared::ResetSpaceCoinExchangeShopStatusRequest request;
    auto onCompleted =
        [this, handle = Handle<SpaceDefenceGroup>(this)](Shared::ResetSpaceCoinExchangeShopStatusResponse& response) {
            using Code = Shared::ResetSpaceCoinExchangeShopStatusResultCode;
            if (!handle.Get())
                return;
            switch (response.ResultCode) {
                case Code::Success:
                    _spaceCoinExchangeShopButton->SetInteractable(true);
                    // The amount is optional. A missing value reads as 0 and skips the notice,
                    // which is why it can be dereferenced below.
                    if (response.ConvertedTemporarySpaceCoins.value_or(0) > 0) {
                        BasePopup::CloseRequester close;
                        if (auto* notice = _root->AddPopupOfKind<ConvertTemporarySpaceCoinPopup>(
                                ConvertTemporarySpaceCoinPopup::Kind, close))
                            notice->Initialize(*_root, close, *response.ConvertedTemporarySpaceCoins,
                                               response.ConvertedPermanentSpaceCoins.value_or(0),
                                               response.ConvertedGolds.value_or(0));
                    }
                    return;
                // The codes from here on leave the button as it was, so this check has to run
                // again, for instance through OnSelected, before the shop can open.
                case Code::InvalidSession: ReactToInvalidSession("ResetSpaceCoinExchangeShopStatusRequest"); return;
                case Code::SystemError: ReactToSystemError("ResetSpaceCoinExchangeShopStatusRequest"); return;
                default: return;
            }
        };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void SpaceDefenceGroup::OpenSpaceCoinExchangeShop() {
    // A reset may have become due since the page was selected, so the tap checks again before
    // opening.
    if (CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup())
        return;
    const auto* schedule =
        Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            UIServices::Current().UtcNow());
    // Between periods there is nothing to sell: the shop says so instead of opening empty.
    if (!schedule) {
        _root->AddCommonMessagePopup(Localize("UI_SPACE_DEFENCE_SHOP_TITLE"), Localize("UI_SPACE_DEFENCE_SHOP_CLOSED"),
                                     Localize("UI_OK"), [] {});
        return;
    }
    BasePopup::CloseRequester close;
    // The shop also receives a check to call while it is open: true tells it that a reset became
    // due and the message was raised. If the group is gone the check gives false.
    if (auto* shop = _root->AddPopupOfKind<SpaceCoinExchangeShopPopup>(SpaceCoinExchangeShopPopup::Kind, close))
        shop->Initialize(*_root, close, *schedule, [this, handle = Handle<SpaceDefenceGroup>(this)] {
            return handle.Get() && CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup();
        });
}

void SpaceDefenceGroup::DisplayDefaultSpaceDefenceInformationAndRewards() {
    DisplaySpaceDefenceInformationAndRewards(
        DefaultDefenceNumber(_clearedHighestDefenceNumber, _defenceRewardStatuses));
}

void SpaceDefenceGroup::DisplaySpaceDefenceInformationAndRewards(int defenceNumber) {
    const Shared::DefenceStaticData* defence = Defences().FindDefence(defenceNumber);
    const Shared::DefenceRewardStaticData* rewards = Defences().FindDefenceReward(defenceNumber);
    // Both records are needed. If either is missing, the page keeps the defence it showed, with
    // _displayingDefenceNumber unchanged.
    if (!defence || !rewards)
        return;
    _displayingDefenceNumber = defenceNumber;
    _defenceInformationDisplayer->Initialize(*defence, _clearedHighestDefenceNumber, _highestDefenceTime,
                                             _clearedHighestChapter);
    _defenceRewardsDisplayer->Initialize(*_root, *rewards, _clearedHighestDefenceNumber, _highestDefenceTime,
                                         _defenceRewardStatuses, [this](const OrderedMap<int, int>& statuses) {
                                             // The statuses are stored first because the default
                                             // is chosen from them. The view may move: it goes to
                                             // the lowest cleared defence with a reward left,
                                             // which need not be the one just claimed from.
                                             _defenceRewardStatuses = statuses;
                                             DisplayDefaultSpaceDefenceInformationAndRewards();
                                         });
    // These are the conditions under which the information card is not Locked, so cleared defences
    // can be played again. With 4 cleared, defences 1 to 5 are open as far as their chapters are.
    _deployCharactersButton->SetInteractable(defenceNumber <= _clearedHighestDefenceNumber + 1 &&
                                             _clearedHighestChapter >= defence->OpenConditionChapter);
    _minusButton->SetActive(defenceNumber > 1);
    _plusButton->SetActive(defenceNumber + 1 <= Defences().FINAL_DEFENCE_NUMBER());
    // Stays false without cached player data. The assignment goes with the highest cleared defence
    // and not with the next one to play: with 4 cleared it appears on 4 and not on 5.
    bool withAssignment = false;
    if (Shared::UserGameData* data = GameClient::CachedPlayerData()) {
        auto& status = data->SpecialDefenceAssignmentStatusData;
        // Updated to the current time before the count is read, so that the limit is not tested
        // against an outdated day.
        status.CheckAndUpdateStatus(UIServices::Current().UtcNow());
        withAssignment =
            defenceNumber == _clearedHighestDefenceNumber &&
            status.TodayCompletedCount < Shared::SpecialDefenceAssignmentStatusData::MAX_TODAY_COMPLETION_COUNT;
    }
    // Kept for the Deploy handler, so that the popup is told the same as the label shows.
    _withSpecialDefenceAssignment = withAssignment;
    _specialDefenceAssignment->SetActive(withAssignment);
}

}  // namespace Vexel
