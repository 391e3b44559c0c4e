/*
 * Builds the raid popup and hooks it into the lobby's main page. RegisterRaidEntry sets up the
 * template, the button, its badge and the go-to route, and both the button and the route end in
 * OpenRaidPopup, which hands the cached player data to RaidPopup::Initialize. Initialize rebuilds
 * the reward cards, takes over the entry count and sets up the enter button. From then on a tap on
 * a card goes through SelectReward to RefreshPopup, and the enter button sends a request whose
 * success closes the popup and starts the stage. The one signed count in _leftChances decides
 * between standard, gem and no entry.
 */
#include "client/ui/lobby/battle_entry/RaidPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::RaidRewardType;
namespace Constants = Shared::GameConstants;

namespace {

const Shared::RaidStaticDataRepository& Raids() {
    return Shared::StaticDataRepository::Instance().Raids();
}

// The chapter from the static data at which a kind opens. It orders the cards and fills the locked
// message, while the lock itself comes from the raid found for the player's chapter. A kind not
// listed here gives 0 and so would sort first.
int UnlockChapterOf(RaidRewardType kind) {
    switch (kind) {
        case RaidRewardType::Gold: return Raids().GoldUnlockRequiredChapter;
        case RaidRewardType::RandomEquipmentBox: return Raids().RandomEquipmentBoxUnlockRequiredChapter;
        case RaidRewardType::RandomEquipmentElement: return Raids().RandomEquipmentElementUnlockRequiredChapter;
        case RaidRewardType::MainHeroElement: return Raids().MainHeroElementUnlockRequiredChapter;
    }
    return 0;
}

}  // namespace

// The count is signed: above zero it is standard entries, from zero down it is gem entries already
// used. With two of each, 2 and 1 read "2/2" and "1/2", then 0 reads "2/2" again for the gem
// entries, -1 reads "1/2" and -2 reads "0/2".
std::string RaidLeftChancesText(int leftChances) {
    if (leftChances >= 1)
        return Format("{0}/{1}", leftChances, Constants::RAID_MAX_STANDARD_CHANCES);
    return Format("{0}/{1}", leftChances + Constants::RAID_MAX_GEM_CHANCES, Constants::RAID_MAX_GEM_CHANCES);
}

std::string TimeToMidnightText(DateTime utcNow) {
    // At 21:30:15 this leaves 02:29:45. At midnight sharp the gap is a whole day, and because the
    // hours come from TotalHours the text is then 24:00:00 and not 00:00:00.
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

// Reward cards

void RaidRewardItemCard::Initialize(RaidRewardType raidRewardType, int clearedHighestChapter,
                                    std::function<void()> itemCardTouchAction) {
    SetSize({200, 240});
    _button = &SecondaryButton(*this, "_button");
    _button->StretchOverParent();
    // The whole card takes the tap; the card itself is the picture, with no outline of the button round it.
    _button->SetShape(Shape{.Top = Color::Clear});
    // The picture, the overlay, the ring and the lock all lie over the button, so each of them
    // gives up input; otherwise they would take the tap meant for it.
    _rewardItemCard = &ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    _rewardItemCard->SetParent(this, Keep::Local);
    _rewardItemCard->SetLocalScale(1);
    _rewardItemCard->PinTo(Anchor::Top, {0, 0});
    _rewardItemCard->ReceivesInput = false;
    _selectionOverlay = &AddPanel(*this, "_selectionOverlay");
    _selectionOverlay->SetSize({180, 180});
    _selectionOverlay->PinTo(Anchor::Top, {0, 0});
    _selectionOverlay->Opacity = 0.45f;
    _selectionOverlay->ReceivesInput = false;
    // The chosen card wears a green ring with its tick, so that a card whose own frame is bright, as gold's is, does
    // not pass for chosen while nothing is.
    Image& ring = AddImage(*this, "_checkIcon", {.Size = {206, 206}, .Pin = {Anchor::Top, {0, 8}}, .Input = false});
    ring.SetShape(Shape{.Top = Color::Clear, .Radius = 26, .Border = Colors::Positive, .BorderWidth = 8});
    _checkIcon = &ring;
    AddText(ring, "_checkMark", "✔", TitleText().Tinted(Colors::Positive),
            {.Size = {180, 60}, .Pin = {Anchor::Bottom, {0, -48}}, .Input = false});
    _lockIcon = &AddText(*this, "_lockIcon", "🔒", TitleText());
    _lockIcon->SetSize({180, 180});
    _lockIcon->PinTo(Anchor::Top, {0, 0});
    _lockIcon->ReceivesInput = false;

    _unlockRequiredChapter = UnlockChapterOf(raidRewardType);
    // This is null when no raid fits the cleared chapter. The cases below then show an amount of 0
    // and lock the card, except for gold, which stays open.
    const Shared::RaidStaticData* raid = Raids().FindRaidByChapterRequirement(clearedHighestChapter);
    switch (raidRewardType) {
        case RaidRewardType::Gold:
            // The amount on a card is what drops during the raid plus the reward for clearing it:
            // 300 dropped and 200 for the clear show as 500.
            _rewardItemCard->Initialize(Shared::RewardItemType::Gold,
                                        raid ? raid->TotalDropGold + raid->RewardGold : 0);
            _isLocked = false;
            break;
        case RaidRewardType::RandomEquipmentBox: {
            const bool selectable = raid && raid->IsRandomEquipmentBoxSelectable();
            // Without a raid there is no box id to read, so the normal equipment box stands in and
            // the locked card still has a picture.
            _rewardItemCard->InitializeForPackageBox(
                raid ? raid->EquipmentPackageBoxId : Shared::PackageBoxId::NormalEquipmentRandomBox,
                selectable ? raid->TotalDropRandomEquipmentBox + raid->RewardRandomEquipmentBox : 0);
            _isLocked = !selectable;
            break;
        }
        case RaidRewardType::RandomEquipmentElement: {
            // The amount and the lock come from the same flag, so a locked card shows 0 and not a
            // reward the player cannot pick yet.
            const bool selectable = raid && raid->IsRandomEquipmentElementSelectable();
            _rewardItemCard->InitializeForPackageBox(
                Shared::PackageBoxId::EquipmentReinforceTicketBox,
                selectable ? raid->TotalDropRandomEquipmentElement + raid->RewardRandomEquipmentElement : 0);
            _isLocked = !selectable;
            break;
        }
        case RaidRewardType::MainHeroElement: {
            const bool selectable = raid && raid->IsMainHeroElementSelectable();
            _rewardItemCard->Initialize(Shared::RewardItemType::MainCharacterTicket,
                                        selectable ? raid->TotalDropMainHeroElement + raid->RewardMainHeroElement : 0);
            _isLocked = !selectable;
            break;
        }
    }
    _lockIcon->SetActive(_isLocked);
    _selectionOverlay->SetActive(false);
    _checkIcon->SetActive(false);
    _button->onClick().Clear();
    _button->onClick().Add(std::move(itemCardTouchAction));
}

// Here active means chosen: the ring goes on and the half-transparent overlay goes off. The
// overlay marks the cards that were not picked, so the two widgets are always set to opposite
// states.
void RaidRewardItemCard::SetActiveSelectionOverlay(bool active) {
    _checkIcon->SetActive(active);
    _selectionOverlay->SetActive(!active);
}

// The popup

RaidPopup::RaidPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    AddTitle(panel, "_raidText", Localize("UI_RAID"));
    AddText(panel, "_raidDescriptionText", Localize("UI_RAID_DESCRIPTION"), BodyText()).SetSize({900, 120});
    AddText(panel, "_raidRewardSelectGuideText", Localize("UI_RAID_SELECT_REWARD_GUIDE_MESSAGE"),
            HeadingText().Tinted(Colors::Gold))
        .SetSize({900, 80});
    _rewardCards = &AddRow(panel, "_rewardCards");
    AddText(panel, "_raidMaxRewardGuideText", Localize("UI_RAID_MAX_REWARD_GUIDE_MESSAGE"),
            CaptionText().Tinted(Colors::TextDim))
        .SetSize({900, 90});
    Widget& counters = AddRow(panel, "Counters");
    // Both counters start empty. Initialize fills them, and Animate then keeps the time running.
    _leftChancesText = &AddText(counters, "_leftChancesText", "", NumberText());
    _leftChancesText->SetSize({300, 70});
    _leftTimeText = &AddText(counters, "_leftTimeText", "", NumberText().Tinted(Colors::TextDim));
    _leftTimeText->SetSize({300, 70});
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _enterRaidButton = &PrimaryButton(buttons, "_enterRaidButton");
    _enterRaidButton->SetWidth(440);
    // One button serves both kinds of entry. Its row holds the standard caption, the gem caption
    // and the cost, and Initialize shows either the first or the other two. The row takes no
    // input, so a press on the words still reaches the button.
    Widget& captions = AddRow(*_enterRaidButton, "Captions");
    captions.PinTo(Anchor::Center, {0, 0});
    captions.ReceivesInput = false;
    _standardEnterRaidText = &AddText(captions, "_standardEnterRaidText", Localize("UI_ENTER_RAID"), ButtonText());
    _gemEnterRaidText = &AddText(captions, "_gemEnterRaidText", Localize("UI_ENTER_GEM"), ButtonText());
    _gemCostText = &AddText(captions, "_gemCostText", Format("💎 {0}", Constants::RAID_GEM_ENTER_COST), ButtonText());
}

// The count runs from the standard entries down through zero to minus the gem entries. With two
// gem entries, -1 still leaves one and -2 leaves none.
bool RaidPopup::HasEntriesLeft() const {
    return _leftChances > -Constants::RAID_MAX_GEM_CHANCES;
}

// Before Initialize has set the root there is no player data to ask, and the answer is no.
bool RaidPopup::CanPayGemEntry() const {
    return _root && _root->PlayerData().GetTotalGemAmount() >= Constants::RAID_GEM_ENTER_COST;
}

void RaidPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, int clearedHighestChapter,
                           Shared::RaidStatusData& raidStatus) {
    InitializeBase(std::move(closeRequester), true);
    _root = &root;
    CloseOnClick(*_closeButton, true);
    // Looking for the badge by name first keeps a repeated Initialize from putting a second one on
    // the same button.
    if (!_enterRaidButton->FindDescendant("_redDotSensor"))
        AddBadge(*_enterRaidButton, [this] {
            return _root && CheckRaidBadge(_root->Locker(), GameClient::CachedPlayerData()) == RedDotStatus::Updated;
        });

    // _cards holds plain pointers to these children, so the list must be emptied together with
    // them or CardOf would return a destroyed card.
    _rewardCards->DestroyChildren();
    _cards.clear();
    for (const RaidRewardType kind : {RaidRewardType::Gold, RaidRewardType::MainHeroElement,
                                      RaidRewardType::RandomEquipmentBox, RaidRewardType::RandomEquipmentElement}) {
        auto& card = _rewardCards->AddChild<RaidRewardItemCard>("_" + EnumName(kind) + "RewardItemCard");
        card.Initialize(kind, clearedHighestChapter, [this, kind] { SelectReward(kind); });
        _cards.emplace_back(kind, &card);
    }
    // Left to right by the chapter that unlocks them; the sort keeps the order above for equal chapters.
    std::stable_sort(_cards.begin(), _cards.end(), [](const auto& a, const auto& b) {
        return a.second->UnlockRequiredChapter() < b.second->UnlockRequiredChapter();
    });
    // The sort only reorders the list; this moves the widgets in the row to match.
    for (std::size_t index = 0; index < _cards.size(); ++index)
        _cards[index].second->SetSiblingIndex(static_cast<int>(index));

    // This must come before the button is set up, since IsGemEntry and HasEntriesLeft both work
    // from the count it stores.
    SetLeftChances(raidStatus);
    UpdateLeftTime();

    // A player with no entries of either kind is not offered the gem look: the button keeps its
    // standard caption and shape, and RefreshPopup disables it.
    const bool isGem = IsGemEntry() && HasEntriesLeft();
    _standardEnterRaidText->SetActive(!isGem);
    _gemEnterRaidText->SetActive(isGem);
    _gemCostText->SetActive(isGem);
    _enterRaidButton->SetShape(isGem ? PillShape(Colors::Negative) : PrimaryButtonShape());
    // Dropping the old handler keeps an Initialize that runs again from stacking a second request,
    // perhaps of the other entry type, on the same press.
    _enterRaidButton->onClick().Clear();
    _gemCostText->SetStyle(ButtonText().Tinted(isGem && !CanPayGemEntry() ? Color{1, 0, 0, 1} : Color::White));
    if (HasEntriesLeft()) {
        // The type is fixed in the handler here, so the request matches the caption and cost on
        // the button.
        const Shared::RaidEnterType type = isGem ? Shared::RaidEnterType::Gem : Shared::RaidEnterType::Standard;
        _enterRaidButton->onClick().Add([this, type] { RequestEnterRaid(type); });
    }

    const bool onlyGold = CardOf(RaidRewardType::MainHeroElement).IsLocked() &&
                          CardOf(RaidRewardType::RandomEquipmentElement).IsLocked() &&
                          CardOf(RaidRewardType::RandomEquipmentBox).IsLocked();
    // A choice from an earlier opening must not carry over. Either branch below ends in
    // RefreshPopup, which brings the button and the cards in line with the new state.
    _selectedReward.reset();
    if (onlyGold)
        SelectReward(RaidRewardType::Gold);
    else
        RefreshPopup();
}

// Works only after Initialize has made the cards. A kind without a card is a programming error and
// throws, so callers need no null check.
RaidRewardItemCard& RaidPopup::CardOf(RaidRewardType kind) const {
    for (const auto& [type, card] : _cards)
        if (type == kind)
            return *card;
    throw LogicErrorException("The raid popup has no card of " + EnumName(kind) + ".");
}

// The refill is applied three seconds early, so a popup opened just before midnight already offers the new day.
void RaidPopup::SetLeftChances(Shared::RaidStatusData& raidStatus) {
    // At 23:59:58 the check is made as of 00:00:01 the next day. It works on the caller's own
    // record, which OpenRaidPopup takes from the cached player data, so the refill stays there
    // after the popup closes.
    raidStatus.CheckAndRefillChances(UIServices::Current().UtcNow() + TimeSpan::FromSeconds(3));
    _leftChancesText->SetText(RaidLeftChancesText(raidStatus.LeftChances));
    _leftChances = raidStatus.LeftChances;
}

void RaidPopup::UpdateLeftTime() {
    if (_leftTimeText)
        _leftTimeText->SetText(TimeToMidnightText(UIServices::Current().UtcNow()));
}

void RaidPopup::SelectReward(RaidRewardType kind) {
    // Gold skips the lock test. A tap on another locked kind names the chapter that opens it and
    // leaves any earlier choice as it was.
    if (kind != RaidRewardType::Gold && CardOf(kind).IsLocked()) {
        _root->DisplayContentLockedToastMessage(Localize("UI_OPTION_POPUP_EFFECT_DESCRIPTION", UnlockChapterOf(kind)),
                                                0);
        RefreshPopup();
        return;
    }
    // With no entries left a tap picks nothing, so the enter button has no choice to act on.
    if (HasEntriesLeft())
        _selectedReward = kind;
    RefreshPopup();
}

void RaidPopup::RefreshPopup() {
    // The button needs an entry and a chosen reward, and once the standard entries are used up
    // also enough gems. It is worked out afresh on each call, so a method that changes the choice
    // has to call this afterwards.
    bool interactable = HasEntriesLeft() && _selectedReward.has_value();
    if (IsGemEntry())
        interactable = interactable && CanPayGemEntry();
    _enterRaidButton->SetInteractable(interactable);
    for (const auto& [kind, card] : _cards) {
        // Until something is chosen all cards carry the overlay and none the ring, which tells the
        // player that a pick is still due.
        if (!_selectedReward) {
            card->_selectionOverlay->SetActive(true);
            card->_checkIcon->SetActive(false);
        } else {
            card->SetActiveSelectionOverlay(kind == *_selectedReward);
        }
    }
}

void RaidPopup::RequestEnterRaid(Shared::RaidEnterType raidEnterType) {
    if (!_selectedReward)
        return;
    // The choice is copied so that the request carries the reward picked at the press, whatever is
    // tapped later.
    const RaidRewardType reward = *_selectedReward;
    RequestButtonLock::TrySend(*_enterRaidButton, [this, raidEnterType, reward](std::function<void()> unlock) {
        Shared::EnterRaidRequest request;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        request.RaidEnterType = raidEnterType;
        request.RaidRewardType = reward;
        // The popup may be closed before the answer arrives. The handle shows whether it still
        // exists, and it is tested before any member is touched.
        auto onCompleted = [this, unlock, handle = Handle<RaidPopup>(this)](Shared::EnterRaidResponse& response) {
            using Code = Shared::EnterRaidResultCode;
            CSClient& cs = GameClient::Instance().CS();
            if (!handle.Get())
                return;
            unlock();
            switch (response.ResultCode) {
                case Code::Success: {
                    const int raidNumber = response.RaidNumber.value_or(0);
                    // The server names the raid. A number the client's static data does not know
                    // cannot be played, so it throws instead of starting an empty stage; a missing
                    // number becomes 0 and goes through the same lookup.
                    const Shared::RaidStaticData* raid = Raids().FindRaid(raidNumber);
                    if (!raid)
                        throw LogicErrorException(Format(
                            "RaidStaticDataRepository에 존재하지 않는 raidNumber입니다. raidNumber: {0}", raidNumber));
                    StageEntry entry = BuildStageEntryLoadout(_root->PlayerData(), cs.UserSkillDeck(),
                                                              cs.GuildReputationLevel(), cs.GuildRank());
                    entry.Type = Shared::StageType::Raid;
                    entry.ModeNumber = raidNumber;
                    // The reward type is taken from the response, so the stage runs with what the
                    // server granted and not with what was asked for.
                    entry.RaidRewardType = response.RaidRewardType;
                    // The entry is finished and the root taken into a local before Close, so that
                    // starting the stage needs nothing from the popup any more.
                    LobbySceneUIRoot& root = *_root;
                    Close(true);
                    root.PlayStage(entry, "습격 시작");
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession("EnterRaidRequest"); return;
                // The popup stays open under this message, unlike on success.
                case Code::NoChancesLeft:
                    _root->AddCommonMessagePopup(Localize("UI_NO_RAID_CHANCES_LEFT"),
                                                 Localize("UI_NO_RAID_CHANCES_LEFT_POPUP_MESSAGE"), Localize("UI_OK"),
                                                 [] {});
                    return;
                case Code::InvalidRaid:
                case Code::AlreadyChapterPlaying: ReactToAbuse("EnterRaidRequest"); return;
                default: ReactToSystemError("EnterRaidRequest"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

namespace {

// Does nothing without cached player data or when no popup is handed back. The raid status goes in
// by reference, so the popup works on the cached record itself.
void OpenRaidPopup(LobbySceneUIRoot& root) {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return;
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<RaidPopup>(RaidPopup::Kind, close))
        popup->Initialize(root, close, data->ClearedHighestChapter, data->RaidStatusData);
}

}  // namespace

void RegisterRaidEntry(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<RaidPopup>(RaidPopup::TEMPLATE_PATH);
    features.RegisterContentLook(
        Shared::ContentType::Raid,
        [](LobbySceneUIRoot& root, bool unlocked) {
            // The button is looked up by the name it is given in the registration below, and so is
            // the go-to target; a rename has to be made in all three places. If the page has no
            // such button, only the lock is skipped.
            if (auto* button = dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_raidButton")))
                ShowButtonLock(*button, !unlocked);
            root.MainPage().UpdateSideButtonGroups();
        },
        {.Picture = "Lobbys/UIs/Raids/RaidButtonIcon", .Target = [](LobbySceneUIRoot& root) {
             return dynamic_cast<Widget*>(root.MainPage().FindDescendant("_raidButton"));
         }});
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        VexelButton& button = SecondaryButton(parent, "_raidButton", Localize("UI_RAID"));
        button.SetWidth(620);
        // The badge and the press handler keep a reference to the root, so the root has to outlive
        // the button.
        AddBadge(button, [&root] {
            return CheckRaidBadge(root.Locker(), GameClient::CachedPlayerData()) == RedDotStatus::Updated;
        });
        button.onClick().Clear();
        button.onClick().Add([&root] { OpenRaidPopup(root); });
        return button;
    });
    // Brings up the main page first, as a press on its navigation button would, and then opens the
    // popup over it. Without that navigation button the popup still opens.
    features.RegisterGoToContent(GoToContentType::Raid, [](LobbySceneUIRoot& root) {
        if (VexelButton* main = root.NavigationBar().ButtonOf(LobbyPageType::MainLobbyPage))
            main->OnClick.Invoke();
        OpenRaidPopup(root);
    });
}

}  // namespace Vexel
