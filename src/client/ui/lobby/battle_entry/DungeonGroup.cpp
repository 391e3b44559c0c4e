/*
 * Shows the lobby's dungeon screen, where the player pages through dungeons and enters one with
 * hologram discs, and a popup that sells a disc for gems. DungeonGroup::Initialize creates the
 * widgets, then UpdateDungeonInformation shows a dungeon through DungeonInformationDisplayer and
 * sets the lock, arrows and badge; the arrows call it again. Disc counts live in a
 * HologramDiscData owned elsewhere, which is refilled for the current time before it is read.
 * Entering and buying both send a request under a button lock, and their response handlers give up
 * if the widget has gone.
 */
#include "client/ui/lobby/battle_entry/DungeonGroup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
namespace Constants = Shared::GameConstants;

namespace {

const Shared::DungeonStaticDataRepository& Dungeons() {
    return Shared::StaticDataRepository::Instance().Dungeons();
}

// Takes a card from the pool and records it in `cards`, which is how Initialize later knows what
// to put back. The scale is set after parenting, so the card shows at scale 1 whatever scale it
// had before. A card must go back under the same TEMPLATE_PATH it was taken with.
RewardItemCard& TakeCard(Widget& parent, std::vector<RewardItemCard*>& cards) {
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    card.SetParent(&parent, Keep::Local);
    card.SetLocalScale(1);
    cards.push_back(&card);
    return card;
}

}  // namespace

// Information

void DungeonInformationDisplayer::Build() {
    // Runs once, from the first Initialize, and creates only what stays the same between dungeons.
    // The number, the reward cards, the element icon and the monster names are filled in by
    // Initialize on every call.
    SetSize({960, 900});
    Image& panel = AddPanel(*this, "Panel");
    panel.StretchOverParent();
    auto& column = AddColumn(*this, "Column");
    column.EditChildLayout()->Horizontal = Align::Center;
    column.EditChildLayout()->Spacing = 14;
    column.PinTo(Anchor::Top, {0, -24});
    _dungeonNumberText = &AddText(column, "_dungeonNumberText", "", TitleText().Tinted(Colors::Gold));
    _dungeonNumberText->SetSize({900, 110});
    _dungeonAvailableRewardsBackgroundImage = &column.AddChild<Image>("_dungeonAvailableRewardsBackgroundImage");
    _dungeonAvailableRewardsBackgroundImage->SetSize({900, 300});
    _dungeonAvailableRewardsBackgroundImage->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 6, .Padding = 12, .Horizontal = Align::Center});
    AddText(*_dungeonAvailableRewardsBackgroundImage, "_dungeonAvailableRewardsText", Localize("UI_AVAILABLE_REWARDS"),
            HeadingText());
    _dungeonRewardsBackground = &AddRow(*_dungeonAvailableRewardsBackgroundImage, "_dungeonRewardsBackground");
    Widget& element = AddRow(column, "_dungeonElement");
    element.EditChildLayout()->Vertical = Align::Center;
    _dungeonElementText = &AddText(element, "_dungeonElementText", Localize("UI_ELEMENT"), BodyText().OnOneLine());
    _dungeonElementText->SetSize({300, 70});
    _dungeonElementIcon = &element.AddChild<Image>("_dungeonElementIcon");
    _dungeonElementIcon->SetSize({70, 70});
    AddText(column, "_dungeonAppearingMonstersText", Localize("UI_DUNGEON_APPEARING_MONSTERS"), HeadingText());
    // Bright and bold on the dark pills, so the names read at a glance.
    TextStyle nameStyle = CaptionText().Sized(28).Tinted(Color::White);
    nameStyle.Weight = FontWeight::Bold;
    Widget& monsters = AddColumn(column, "_appearingMonsters");
    monsters.EditChildLayout()->Horizontal = Align::Center;
    monsters.EditChildLayout()->Spacing = 8;
    // Creates the slots row by row and pushes the image, name and boss icon together, so one index
    // addresses the same slot in all three vectors. If a row held 4 slots, row 1 and i = 2 would
    // give index 6. Initialize relies on this order to fill the first row before the second.
    for (std::size_t row = 0; row < _appearingMonsterNameRows.size(); ++row) {
        Widget& names = AddRow(monsters, Format("_appearingMonsterNameRow{0}", row));
        names.EditChildLayout()->Spacing = 8;
        _appearingMonsterNameRows[row] = &names;
        for (int i = 0; i < MonsterSlotsPerRow; ++i) {
            const std::size_t index = row * MonsterSlotsPerRow + static_cast<std::size_t>(i);
            Image& slot = names.AddChild<Image>(Format("_appearingMonsterImageObject{0}", index));
            slot.SetSize({170, 96});
            slot.SetChildLayout(
                {.Kind = LayoutKind::Row, .Spacing = 2, .Padding = Insets(6, 4), .Horizontal = Align::Center});
            Label& boss = AddText(slot, Format("_bossIcon{0}", index), "👑", BodyText().OnOneLine());
            boss.SetSize({40, 40});
            Label& name = AddText(slot, Format("_appearingMonsterName{0}", index), "", nameStyle);
            name.SetWidthMode(Sizing::Fill);
            name.SetHeight(88);
            _appearingMonsterImageObject.push_back(&slot);
            _appearingMonsterNames.push_back(&name);
            _bossIcons.push_back(&boss);
        }
    }
    // Added after the column so that it lies over the whole panel. At 0.6 opacity the rewards and
    // monsters of a locked dungeon can still be read beneath it.
    _dimmedScreen = &AddPanel(*this, "_dimmedScreen");
    _dimmedScreen->StretchOverParent();
    _dimmedScreen->Opacity = 0.6f;
    // In the corner beside the dungeon's number, where it hides none of the lines below.
    Label& lock = AddText(*_dimmedScreen, "LockText", "🔒", TitleText().Sized(96));
    lock.SetSize({140, 140});
    lock.PinTo(Anchor::TopRight, {-24, -12});
}

// Collects the localized monster names of the stage's events in order of first appearance.
// Duplicates are judged by the localized text, so two monster types with the same name share one
// entry. A monster that returns later keeps its first position, which matters because Initialize
// treats the last entry as the boss. A stage without events gives an empty list.
std::vector<std::string> DungeonInformationDisplayer::AppearingMonsterNames(const Shared::DungeonStaticData& dungeon) {
    std::vector<std::string> names;
    const auto* events =
        Shared::StaticDataRepository::Instance().Stages().FindStageEvents(dungeon.StageStaticData->StageNumber);
    if (!events)
        return names;
    for (const auto& event : *events) {
        if (event.MonsterType == Shared::CharacterType::None)
            continue;
        std::string name = Localize(EnumName(event.MonsterType));
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

void DungeonInformationDisplayer::Initialize(const Shared::DungeonStaticData& dungeon, bool isDimmed,
                                             int clearedHighestDungeonNumber) {
    // The label doubles as the sign that Build has run, so calling Initialize again reuses the
    // widgets instead of adding a second set.
    if (!_dungeonNumberText)
        Build();
    _dungeonAvailableRewardsBackgroundImage->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(DUNGEON_AVAILABLE_REWARDS_BACKGROUND_IMAGE_PATH));
    _dungeonNumberText->SetText(Localize("UI_DUNGEON_SELECTED_DUNGEON_NUMBER", dungeon.DungeonNumber));
    _dimmedScreen->SetActive(isDimmed);

    // The cards of the dungeon shown before go back to the pool first, and the list is then
    // cleared so that none is returned twice.
    for (RewardItemCard* card : _rewardItemCards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    _rewardItemCards.clear();
    // A dungeon above the highest cleared one shows its first clear rewards, the others their
    // repeat rewards. With dungeon 4 as the highest cleared, dungeon 5 takes this branch and
    // dungeon 4 takes the other.
    if (clearedHighestDungeonNumber < dungeon.DungeonNumber) {
        RewardItemCard& first = TakeCard(*_dungeonRewardsBackground, _rewardItemCards);
        // The first card shows a single reward, tried in the order gem, star candy, watch ticket.
        // With 50 gems and 3 star candies set, only the gems would show. A dungeon with none of
        // the three is treated as broken static data and throws, so new data must set at least one
        // of them; the energy core card comes in addition.
        if (dungeon.FirstClearRewardGem >= 1)
            first.Initialize(Shared::RewardItemType::Gem, dungeon.FirstClearRewardGem);
        else if (dungeon.FirstClearRewardStarCandy >= 1)
            first.Initialize(Shared::RewardItemType::StarCandy, dungeon.FirstClearRewardStarCandy);
        else if (dungeon.FirstClearRewardWatchEquipmentTicket >= 1)
            first.InitializeForEquipmentTicket(Shared::EquipmentSlot::Watch,
                                               dungeon.FirstClearRewardWatchEquipmentTicket);
        else
            throw NotImplementedException(
                "초회 클리어 보상으로 보석 또는 별사탕 또는 시계 강화 재료가 반드시 지급돼야 합니다.");
        TakeCard(*_dungeonRewardsBackground, _rewardItemCards)
            .Initialize(Shared::RewardItemType::EnergyCore, dungeon.FirstClearRewardEnergyCore);
    } else {
        TakeCard(*_dungeonRewardsBackground, _rewardItemCards)
            .InitializeForEquipmentTicket(Shared::EquipmentSlot::Watch, dungeon.RepeatClearRewardWatchEquipmentTicket);
        TakeCard(*_dungeonRewardsBackground, _rewardItemCards)
            .Initialize(Shared::RewardItemType::Gold, dungeon.RepeatClearRewardGold);
    }
    _dungeonElementIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(dungeon.StageElement)));

    // All slots are hidden first because the previous dungeon may have used more of them than this
    // one will.
    for (Image* slot : _appearingMonsterImageObject)
        slot->SetActive(false);
    // The boss is the last name; with more names than slots it still takes the last slot, and the names before it
    // that find no slot go unshown.
    const std::vector<std::string> names = AppearingMonsterNames(dungeon);
    const std::size_t count = std::min(names.size(), _appearingMonsterImageObject.size());
    for (std::size_t i = 0; i < count; ++i) {
        // `count` is at least 1 inside the loop, so names.back() has an element to return; with no
        // names the loop doesn't run. With 8 names and 6 slots, slots 0 to 4 show names 0 to 4,
        // slot 5 shows name 7 as the boss, and names 5 and 6 are left out. A single name is shown
        // as the boss.
        const bool isBoss = i + 1 == count;
        _appearingMonsterImageObject[i]->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
            isBoss ? APPEARING_BOSS_IMAGE_PATH : APPEARING_MONSTER_IMAGE_PATH));
        _appearingMonsterImageObject[i]->SetActive(true);
        _appearingMonsterNames[i]->SetText(isBoss ? names.back() : names[i]);
        _bossIcons[i]->SetActive(isBoss);
    }
    // The second row is shown only when the names overflow the first. With 3 slots per row, 3
    // names hide it and 4 names show it.
    _appearingMonsterNameRows[1]->SetActive(static_cast<std::size_t>(MonsterSlotsPerRow) < names.size());
}

// The group

void DungeonGroup::Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup,
                              Shared::HologramDiscData& hologramDiscData) {
    // The group keeps plain pointers to the root and the disc data, so both must outlive it. The
    // cleared dungeon and chapter are copied instead, so progress made later is not seen until
    // Initialize runs again.
    _root = &root;
    const Shared::UserGameData& data = root.PlayerData();
    _hologramDiscData = &hologramDiscData;
    _clearedHighestDungeonNumber = data.ClearedHighestDungeonNumber;
    _clearedHighestChapter = data.ClearedHighestChapter;
    const int finalDungeon = Dungeons().FINAL_DUNGEON_NUMBER();
    // The player may enter cleared dungeons and the one right after them, but nothing past the
    // final one. With 10 as the final dungeon, clearing 4 allows up to 5, and clearing 10 still
    // gives 10 rather than 11.
    _maxDungeonNumberToEnter = std::min(_clearedHighestDungeonNumber + 1, finalDungeon);

    const ModeGroupHeader header =
        AddModeGroupHeader(*this, Localize("UI_DUNGEON_NAME"), std::move(scrollToSelectChallengeGroup));
    _titleText = header.TitleText;
    _backButton = header.BackButton;
    // Behind the title, which keeps its place in the header.
    _titleImage = &AddChild<Image>("_titleImage");
    _titleImage->SetSize({600, 110});
    _titleImage->PinTo(Anchor::Top, {0, -330});
    _titleImage->ReceivesInput = false;
    _titleImage->SetSiblingIndex(_titleText->SiblingIndex());
    _hologramDiscsText = &AddText(*this, "_hologramDiscsText", "", NumberText());
    _hologramDiscsText->SetSize({260, 80});
    _hologramDiscsText->PinTo(Anchor::TopRight, {-30, -345});

    _dungeonInformationDisplayer = &AddChild<DungeonInformationDisplayer>("_dungeonInformationDisplayer");
    _dungeonInformationDisplayer->PinTo(Anchor::Center, {0, 80});
    _previousDungeonButton = &SecondaryButton(*this, "_previousDungeonButton", "<");
    _previousDungeonButton->SetMinSize({});
    _previousDungeonButton->SetSize({100, 160});
    _previousDungeonButton->PinTo(Anchor::Left, {0, 80});
    _previousDungeonButton->onClick().Clear();
    _previousDungeonButton->onClick().Add([this] { UpdateDungeonInformation(_currentDungeonNumber - 1); });
    _nextDungeonButton = &SecondaryButton(*this, "_nextDungeonButton", ">");
    _nextDungeonButton->SetMinSize({});
    _nextDungeonButton->SetSize({100, 160});
    _nextDungeonButton->PinTo(Anchor::Right, {0, 80});
    _nextDungeonButton->onClick().Clear();
    _nextDungeonButton->onClick().Add([this] { UpdateDungeonInformation(_currentDungeonNumber + 1); });
    // The badges are given functions rather than values, so their answer follows
    // `_currentDungeonNumber` as the player pages.
    AddBadge(*_previousDungeonButton, [this] { return PointsTowardsEnterable(false); });
    AddBadge(*_nextDungeonButton, [this] { return PointsTowardsEnterable(true); });

    auto& enter = AddColumn(*this, "EnterSection");
    enter.EditChildLayout()->Horizontal = Align::Center;
    enter.PinTo(Anchor::Bottom, {0, 230});
    _enterButton = &PrimaryButton(enter, "_enterButton", Localize("UI_DUNGEON_ENTER"));
    _enterButton->SetWidth(520);
    // Reads the flag that UpdateDungeonInformation works out for the dungeon on show.
    AddBadge(*_enterButton, [this] { return _enterBadge; });
    _requiredHologramDiscText =
        &AddText(enter, "_requiredHologramDiscText", Format("💿 {0}", RequiredEntryHologramDiscCount), NumberText());
    _requiredHologramDiscText->SetSize({300, 60});

    _dungeonRankingButton = &SecondaryButton(*this, "_dungeonRankingButton", Localize("RANKING_TITLE"));
    // Beside the enter button, clear of the header's back button.
    _dungeonRankingButton->SetMinSize({});
    _dungeonRankingButton->SetWidth(230);
    _dungeonRankingButton->PinTo(Anchor::BottomLeft, {25, 250});
    _dungeonRankingButton->SetInteractable(true);
    _dungeonRankingButton->onClick().Clear();
    _dungeonRankingButton->onClick().Add(
        [&root] { root.AddUnifiedRankingPopup(Localize("UI_DUNGEON_RANKING"), Shared::UnifiedRankingType::Dungeon); });
    // The shop button is created only when a way to the shop is registered, so code using
    // `_dungeonShopButton` must allow for its absence. The click handler holds its own copy of the
    // registered function and doesn't depend on the pointer found here.
    if (const auto* goToShop = LobbyFeatures::Current().FindGoToContent(GoToContentType::DungeonShop)) {
        _dungeonShopButton = &SecondaryButton(*this, "_dungeonShopButton", Localize("UI_DUNGEON_SHOP_ICON_NAME"));
        _dungeonShopButton->SetMinSize({});
        _dungeonShopButton->SetWidth(230);
        _dungeonShopButton->PinTo(Anchor::BottomRight, {-25, 250});
        _dungeonShopButton->SetInteractable(true);
        _dungeonShopButton->onClick().Clear();
        _dungeonShopButton->onClick().Add([&root, go = *goToShop] { go(root); });
        // A watch to create, or a watch product free or affordable today.
        AddBadge(*_dungeonShopButton,
                 [&root] { return CheckDungeonShopRedDotStatus(&root.MutablePlayerData()) != RedDotStatus::None; });
    }

    // Both calls need the widgets above to exist already. The first chooses the dungeon to show
    // and whether the enter button responds; the second chooses what a click on that button does.
    UpdateDungeonInformation(std::min(_maxDungeonNumberToEnter, finalDungeon));
    UpdateEnterButtonValidity();
}

// Moves the page to `dungeonNumber`. A number with no static data returns before anything is
// changed, so the dungeon on show stays as it is.
void DungeonGroup::UpdateDungeonInformation(int dungeonNumber) {
    const Shared::DungeonStaticData* dungeon = Dungeons().FindDungeon(dungeonNumber);
    if (!dungeon)
        return;
    _titleText->SetText(Localize("UI_DUNGEON_NAME"));
    _titleImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(TITLE_BACKGROUND_PATH));
    _currentDungeonNumber = dungeonNumber;
    // Either condition alone locks the dungeon. If 5 is the highest enterable dungeon, 6 is locked
    // whatever chapter has been cleared. Dungeon 5 itself is also locked while it asks for chapter
    // 12 and the player has cleared only 11.
    _isDimmed = _clearedHighestChapter < dungeon->OpenConditionChapter || dungeonNumber > _maxDungeonNumberToEnter;
    _dungeonInformationDisplayer->Initialize(*dungeon, _isDimmed, _clearedHighestDungeonNumber);
    _previousDungeonButton->SetActive(_currentDungeonNumber >= 2);
    _nextDungeonButton->SetActive(_currentDungeonNumber + 1 <= Dungeons().FINAL_DUNGEON_NUMBER());
    // Only the lock disables the button. A shortage of discs leaves it clickable, because the
    // click then opens the popup set up in UpdateEnterButtonValidity.
    _enterButton->SetInteractable(!_isDimmed);
    // The refill comes before the counts are read, so that chances due by now are included. The
    // chances count as used up only when both discs and gem purchases are at zero: with 0 discs
    // and 1 purchase left, an unlocked dungeon still gets the badge.
    _hologramDiscData->CheckAndRefillChances(UIServices::Current().UtcNow());
    const bool chancesUsedUp =
        _hologramDiscData->HologramDiscs == 0 && _hologramDiscData->LeftDailyGemPurchaseCount == 0;
    _enterBadge = !_isDimmed && !chancesUsedUp;
}

// Tells whether the arrow in the given direction leads towards the highest enterable dungeon. If
// that is 5, the next arrow qualifies on dungeon 3, the previous arrow on dungeon 7, and neither
// on 5. The answer is also false while the chapter that dungeon asks for is not cleared, so the
// badge never leads to a locked dungeon.
bool DungeonGroup::PointsTowardsEnterable(bool forward) const {
    if (forward ? _currentDungeonNumber >= _maxDungeonNumberToEnter : _maxDungeonNumberToEnter >= _currentDungeonNumber)
        return false;
    const Shared::DungeonStaticData* enterable = Dungeons().FindDungeon(_maxDungeonNumberToEnter);
    return enterable && _clearedHighestChapter >= enterable->OpenConditionChapter;
}

// Picks the click handler from the disc count at the time of the call, so it has to run again for
// a changed count to take effect. The old handler is cleared first; otherwise one click could both
// send the request and open the popup.
void DungeonGroup::UpdateEnterButtonValidity() {
    _hologramDiscData->CheckAndRefillChances(UIServices::Current().UtcNow());
    const bool hasDisc = _hologramDiscData->HologramDiscs >= RequiredEntryHologramDiscCount;
    _hologramDiscsText->SetText(Format("💿 {0}", _hologramDiscData->HologramDiscs));
    _enterButton->onClick().Clear();
    if (hasDisc) {
        _enterButton->onClick().Add([this] { RequestEnterDungeon(); });
    } else {
        // Short of a disc, the player is shown the way to the disc shop.
        _enterButton->onClick().Add([this] {
            _root->AddInsufficientItemPopup(InsufficientItemType::HologramDisc, RequiredEntryHologramDiscCount);
        });
    }
    _requiredHologramDiscText->SetStyle(NumberText().Tinted(hasDisc ? Color::White : Color{1, 0, 0, 1}));
}

void DungeonGroup::SetNavigationInteractable(bool interactable) {
    _previousDungeonButton->SetInteractable(interactable);
    _nextDungeonButton->SetInteractable(interactable);
    _backButton->SetInteractable(interactable);
}

void DungeonGroup::RequestEnterDungeon() {
    RequestButtonLock::TrySend(*_enterButton, [this](std::function<void()> unlock) {
        // Paging is blocked while the request is under way because the success branch reads
        // `_currentDungeonNumber` again for the stage entry. If the page could move from 5 to 6
        // meanwhile, the server would have entered 5 and the client would start 6.
        SetNavigationInteractable(false);
        Shared::EnterDungeonRequest request;
        request.DungeonNumber = _currentDungeonNumber;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        auto onCompleted = [this, unlock, handle = Handle<DungeonGroup>(this)](Shared::EnterDungeonResponse& response) {
            using Code = Shared::EnterDungeonResultCode;
            CSClient& cs = GameClient::Instance().CS();
            // The response can arrive after the group is gone, so the handle is checked before any
            // member is touched, including through SetNavigationInteractable.
            if (!handle.Get())
                return;
            unlock();
            SetNavigationInteractable(true);
            switch (response.ResultCode) {
                case Code::Success: {
                    // The lock and navigation were just released for the failure cases. On success
                    // they are closed again, so that the player can't page or enter a second time
                    // while the stage is starting.
                    SetNavigationInteractable(false);
                    _enterButton->SetEnabled(false);
                    StageEntry entry = BuildStageEntryLoadout(_root->PlayerData(), cs.UserSkillDeck(),
                                                              cs.GuildReputationLevel(), cs.GuildRank());
                    entry.Type = Shared::StageType::Dungeon;
                    entry.ModeNumber = _currentDungeonNumber;
                    _root->PlayStage(entry, "지하 은신처 시작");
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession("EnterDungeonRequest"); return;
                // The screen normally stops these cases itself: a locked dungeon disables the
                // button, and a missing disc replaces the request with a popup. When the server
                // still reports one, it is handled as abuse rather than explained to the player.
                case Code::InsufficientHologramDisc:
                case Code::InvalidDungeon:
                case Code::NotClearedOpenConditionChapter:
                case Code::NotClearedPreviousDungeon: ReactToAbuse("EnterDungeonRequest"); return;
                default: ReactToSystemError("EnterDungeonRequest"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The disc shop

HologramDiscShopPopup::HologramDiscShopPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    AddTitle(panel, "_hologramDiscShopTitleText", Localize("UI_HOLOGRAM_DISC_SHOP_TITLE"));
    AddText(panel, "_hologramDiscAmountText", "💿 X 1", TitleText());
    _remainingChancesToRefillText = &AddText(panel, "_remainingChancesToRefillText", "", BodyText());
    _remainingChancesToRefillText->SetSize({800, 70});
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _buyHologramDiscButton = &PrimaryButton(buttons, "_buyHologramDiscButton");
    // The price is the buy button's own label, renamed, so setting `_gemAmountText` changes the
    // text on the button.
    _gemAmountText = _buyHologramDiscButton->ButtonText();
    _gemAmountText->SetName("_gemAmountText");
}

void HologramDiscShopPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                       Shared::HologramDiscData& hologramDiscData) {
    InitializeBase(std::move(closeRequester), true);
    _root = &root;
    CloseOnClick(*_closeButton, false);
    InitializeBuyHologramDiscButton(hologramDiscData);
}

// Runs when the popup opens and again after each successful purchase, so the handler is cleared
// before it is added to keep one click from buying twice. The button is disabled once no daily
// purchase is left. The gem balance isn't checked here; a shortage comes back as InsufficientGem.
void HologramDiscShopPopup::InitializeBuyHologramDiscButton(Shared::HologramDiscData& hologramDiscData) {
    hologramDiscData.CheckAndRefillChances(UIServices::Current().UtcNow());
    _buyHologramDiscButton->onClick().Clear();
    _buyHologramDiscButton->onClick().Add([this] { RequestBuyHologramDiscShopProduct(); });
    _buyHologramDiscButton->SetInteractable(hologramDiscData.LeftDailyGemPurchaseCount > 0);
    _remainingChancesToRefillText->SetText(
        Localize("UI_HOLOGRAM_DISC_SHOP_LEFT_CHANCES", hologramDiscData.LeftDailyGemPurchaseCount));
    _gemAmountText->SetText(Format("💎 {0}", Constants::HOLOGRAM_DISC_GEM_COST));
}

void HologramDiscShopPopup::RequestBuyHologramDiscShopProduct() {
    RequestButtonLock::TrySend(*_buyHologramDiscButton, [this](std::function<void()> unlock) {
        Shared::BuyHologramDiscShopProductRequest request;
        auto onCompleted = [this, unlock, handle = Handle<HologramDiscShopPopup>(this)](
                               Shared::BuyHologramDiscShopProductResponse& response) {
            using Code = Shared::BuyHologramDiscShopProductResultCode;
            CSClient& cs = GameClient::Instance().CS();
            if (!handle.Get())
                return;
            // Unlocking comes before the switch, so on success the button state set by
            // InitializeBuyHologramDiscButton is the last one applied. After the final purchase of
            // the day that leaves the button disabled.
            unlock();
            switch (response.ResultCode) {
                case Code::Success:
                    _root->AddRewardDisplayerPopup(
                        {Shared::RewardItemData::Create(Shared::RewardItemType::HologramDisc, 1)});
                    // Reads the player's data anew for the remaining purchases. If there is none,
                    // the reward is still shown and the popup keeps its earlier numbers.
                    if (Shared::UserGameData* data = cs.UserGameData())
                        InitializeBuyHologramDiscButton(data->HologramDiscData);
                    return;
                case Code::InvalidSessionInfo: ReactToInvalidSession("RequestBuyHologramDiscShopProduct"); return;
                case Code::SystemError: ReactToSystemError("RequestBuyHologramDiscShopProduct"); return;
                case Code::InsufficientGem: {
                    // The root is taken out before Close because the popup may no longer exist
                    // afterwards. Nothing after Close may use `this`, and that includes `_root`.
                    LobbySceneUIRoot& root = *_root;
                    Close(true);
                    root.AddInsufficientItemPopup(InsufficientItemType::Gem, Constants::HOLOGRAM_DISC_GEM_COST);
                    return;
                }
                // Unlike the dungeon request, where an unlisted code counts as a system error, an
                // unlisted code here is handled as abuse. A new result code that players can meet
                // in normal use needs its own case.
                default: ReactToAbuse("RequestBuyHologramDiscShopProduct"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
