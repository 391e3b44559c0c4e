/*
 * Fills a tab with one card per owned piece and per held stack of equipment material, filtered by
 * slot and sorted by grade or level, with buttons to sort, combine and auto-equip. The tab group
 * owns the full card list, while the grid inside it holds just the cards now shown, so cards are
 * built first and a sort then decides which appear and in what order. After Initialize the cards
 * stay hidden, and the combine and auto-equip buttons do nothing, until Refresh has run.
 * Auto-equip sends one request per slot to improve and redraws the page when the last answer is
 * in.
 */
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"

#include <algorithm>

#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "engine/scene/GameTime.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// A card without equipment data counts as level 0, so it sorts below levelled pieces of the same
// grade.
int LevelOf(const EquipmentCardButton& card) {
    return card.EquipmentData() ? card.EquipmentData()->Level : 0;
}

}  // namespace

// Takes its own copy of the group, which later checks use until the next Initialize; SetTargetSlot
// changes the slot alone. Both zero the time of the last check, so the next Check works out a
// fresh status instead of returning the one kept for the old slot or pieces.
void CombiningButtonRedDotSensor::Initialize(Shared::EquipmentSlot targetSlot,
                                             Shared::EquipmentsGroup equipmentsGroup) {
    InitializeBase();
    _slot = targetSlot;
    _equipmentsGroup = std::move(equipmentsGroup);
    _combineLastCheckedAt = 0;
}

void CombiningButtonRedDotSensor::SetTargetSlot(Shared::EquipmentSlot slot) {
    _slot = slot;
    _combineLastCheckedAt = 0;
}

RedDotStatus CombiningButtonRedDotSensor::Check(Shared::EquipmentSlot targetSlot,
                                                const Shared::EquipmentsGroup& equipmentsGroup) {
    return EquipmentCardRedDotSensor::CheckCombine(targetSlot, equipmentsGroup);
}

// Combining is looked up at most once per CHECK_PERIOD, and calls in between get the kept status.
// A last-check time of 0 means "not checked yet" and skips the wait. With no valid slot or no
// cached player data the answer is None, and neither the time nor the kept status changes, so the
// first call after both are there does a real check.
RedDotStatus CombiningButtonRedDotSensor::Check() {
    if (_slot == Shared::EquipmentSlot::Invalid || !GameClient::CachedPlayerData())
        return RedDotStatus::None;
    const float now = GameTime::Now();
    if (_combineLastCheckedAt != 0 && now - _combineLastCheckedAt < CHECK_PERIOD)
        return _lastStatus;
    _combineLastCheckedAt = now;
    _lastStatus = Check(_slot, _equipmentsGroup);
    return _lastStatus;
}

EquipmentCardGroup::EquipmentCardGroup() {
    SetChildLayout({.Kind = LayoutKind::Grid,
                    .Spacing = Spacing,
                    .Padding = Insets(20, PaddingY),
                    .Horizontal = Align::Start,
                    .Vertical = Align::Start,
                    .Columns = Columns,
                    .CellSize = {CardSize, CardSize}});
    SetWidth(1000);
    Resize();
}

// Shows exactly the given cards by toggling the difference from the last call. With A and B shown
// and B, C passed in, B is struck from the marked list and C added, leaving A and C: A is switched
// off and C on. This holds only while listed cards are active and unlisted ones inactive, and
// while no card is passed twice.
void EquipmentCardGroup::AttachEquipmentCardButtons(const std::vector<EquipmentCardButton*>& ordered) {
    std::vector<EquipmentCardButton*> marked = _equipmentCardButtons;
    _equipmentCardButtons.clear();
    for (EquipmentCardButton* card : ordered) {
        if (const auto found = std::ranges::find(marked, card); found != marked.end())
            marked.erase(found);
        else
            marked.push_back(card);
        // Sending each card to the end in turn leaves the shown cards in the passed order, behind
        // the hidden ones.
        card->SetSiblingIndex(static_cast<int>(Children().size()) - 1);
        _equipmentCardButtons.push_back(card);
    }
    // Left over are the cards shown before and not now, and those shown now and not before.
    for (EquipmentCardButton* card : marked)
        card->SetActive(!card->IsActive());
    Resize();
}

// The division rounds up: were Columns 5, 11 cards would give (11 + 4) / 5 = 3 rows. An empty or
// short list still gets MinRows. A spacing is counted for the last row too.
float EquipmentCardGroup::CalculateHeight() const {
    const int count = static_cast<int>(_equipmentCardButtons.size());
    const int rows = std::max(MinRows, (count + Columns - 1) / Columns);
    return static_cast<float>(rows) * (CardSize + Spacing) + 2 * PaddingY;
}

void EquipmentCardGroup::Resize() {
    SetHeight(CalculateHeight());
}

EquipmentCardTabGroup::EquipmentCardTabGroup() {
    // The buttons stand in the room left over the grid, within the raised part, clear of the slot columns above it.
    SetChildLayout({.Kind = LayoutKind::Column,
                    .Spacing = 16,
                    .Padding = Insets(0, ExtraHeight, 0, 0),
                    .Horizontal = Align::Center,
                    .Vertical = Align::Start});
    Image& panel = Theme::AddPanel(*this, "_tabContent");
    panel.StretchOverParent();
    Widget& buttons = Place(Theme::AddRow(*this, "_buttons"), {.Pin = {Anchor::Top, {0, -15}}});
    _sortingButton = &SecondaryButton(buttons, "_sortingButton");
    _combiningButton = &PrimaryButton(buttons, "_combiningButton");
    _combiningButtonRedDot = &Place(_combiningButton->AddChild<CombiningButtonRedDotSensor>("_redDotSensor"),
                                    {.Pin = {Anchor::TopRight, {-10, -10}}});
    _autoEquipButton = &PrimaryButton(buttons, "_autoEquipButton");
    for (VexelButton* button : {_sortingButton, _combiningButton, _autoEquipButton}) {
        button->SetMinSize({});
        button->SetSize({300, 120});
    }
    _equipmentCardGroup = &AddChild<EquipmentCardGroup>("_equipmentCardGroup");
}

// Click handlers are cleared before one is added, because a second sorting handler left from an
// earlier call would flip the criterion straight back. The sorting button gets its text from
// SortByCriterion, not here. The page is kept as a plain pointer that the click handlers use
// later, so it must outlive them.
void EquipmentCardTabGroup::Initialize(AvatarPage& page, Shared::EquipmentSlot targetSlot,
                                       std::function<void()> contentSizeUpdater) {
    _page = &page;
    _avatarPageContentSizeUpdater = std::move(contentSizeUpdater);
    _targetSlot = targetSlot;
    _currentSortingCriterion = SortingCriterion::Grade;
    _sortingButton->onClick().Clear();
    _sortingButton->onClick().Add([this] {
        SortByCriterion(_currentSortingCriterion == SortingCriterion::Grade ? SortingCriterion::Level
                                                                            : SortingCriterion::Grade);
    });
    _combiningButton->ButtonText()->SetText(Localize("UI_COMBINING_BUTTON"));
    _autoEquipButton->ButtonText()->SetText(Localize("UI_AUTOEQUIP_BUTTON"));
    InitializeCardButtons(page.EquipmentInventory());
}

// Reuses the card already at this index or appends a new one from the pool. Callers must count up
// from 0 without gaps, as a new card lands at the end of the list whatever the index.
EquipmentCardButton& EquipmentCardTabGroup::InstantiateOneEquipmentCardButton(std::size_t index) {
    if (index < _equipmentCardButtons.size())
        return *_equipmentCardButtons[index];
    auto& card =
        ResourcePool::Instance().InstantiateFromResource<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
    card.Widget::SetSize({EquipmentCardGroup::CardSize, EquipmentCardGroup::CardSize});
    card.SetParent(_equipmentCardGroup, Keep::Local);
    card.SetLocalScale(1);
    card.SetAnchoredPosition({});
    // New cards start hidden because the grid does not list them yet: AttachEquipmentCardButtons
    // toggles newly shown cards, and an active one would be switched off.
    card.SetActive(false);
    _equipmentCardButtons.push_back(&card);
    return card;
}

void EquipmentCardTabGroup::PutBackExcessEquipmentCardButtons(std::size_t index) {
    for (std::size_t i = index; i < _equipmentCardButtons.size(); ++i) {
        // The grid must forget the card before it returns to the pool, or its next update would
        // toggle a card that may by then be in use elsewhere.
        std::erase(_equipmentCardGroup->_equipmentCardButtons, _equipmentCardButtons[i]);
        ResourcePool::Instance().PutBackInstance(EquipmentCardButton::TEMPLATE_PATH, *_equipmentCardButtons[i]);
    }
    if (index < _equipmentCardButtons.size())
        _equipmentCardButtons.erase(_equipmentCardButtons.begin() + static_cast<std::ptrdiff_t>(index),
                                    _equipmentCardButtons.end());
}

// A worn piece opens for the hero wearing it, even when another hero is on display; an unworn one
// opens for the displayed hero. The piece on the slot is looked up for that same hero and copied
// into the popup's target.
void EquipmentCardTabGroup::OpenDetail(const Shared::UserInventory& inventory, const Shared::EquipmentData& piece) {
    const Shared::HeroData* wearer = inventory.FindEquippedHero(piece.InstanceId);
    const Shared::HeroInstanceId target = wearer ? wearer->InstanceId : _displayingHero;
    const Shared::EquipmentData* onSlot =
        inventory.FindEquipmentOnSlot(target, Equipments().Get(piece.EquipmentId).Slot);
    AddEquipmentCardDetailPopup(_page->Root(), *_page,
                                {.TargetHero = target,
                                 .Equipment = piece,
                                 .EquipmentOnSlot = onSlot ? std::optional(*onSlot) : std::nullopt,
                                 .IsEquipped = inventory.IsEquipped(piece.InstanceId)});
}

// Rebinds the cards from the first one on, pieces before materials, with one running index, then
// returns the surplus to the pool. It neither shows nor orders anything, so a sort has to follow.
void EquipmentCardTabGroup::InitializeCardButtons(const Shared::UserInventory& inventory) {
    bool hasHighGrade = false;
    for (const auto& [id, piece] : inventory.Equipments())
        hasHighGrade |= piece.Grade >= Grade::S;
    // Once a piece of grade S or above is owned, the effect is kept for cards of S and above;
    // until then every card has it. Materials do not count towards this: with only A pieces and an
    // S material, all cards get the effect.
    const auto withEffect = [hasHighGrade](Grade grade) { return grade >= Grade::S || !hasHighGrade; };
    std::size_t index = 0;
    for (const auto& [id, piece] : inventory.Equipments()) {
        EquipmentCardButton& card = InstantiateOneEquipmentCardButton(index++);
        // The callback keeps a copy of the piece, since the loop's reference is tied to the
        // inventory being read, but asks the page for its inventory at the click, so the wearer is
        // looked up then.
        card.InitializeForInventory(
            Equipments().Get(piece.EquipmentId), piece, inventory.IsEquipped(id), withEffect(piece.Grade), true,
            [this, piece](EquipmentCardButton&) { OpenDetail(_page->EquipmentInventory(), piece); });
    }
    const Shared::EquipmentMaterialsData& materials = _page->Root().PlayerData().EquipmentMaterialsData;
    for (const Shared::EquipmentSlot slot : Shared::GameConstants::VALID_EQUIPMENT_SLOTS)
        for (const Grade grade : {Grade::A, Grade::S}) {
            const int amount = materials.GetAmount(slot, grade);
            if (amount < 1)
                continue;
            EquipmentCardButton& card = InstantiateOneEquipmentCardButton(index++);
            card.InitializeForEquipmentMaterial(slot, grade, amount, withEffect(grade), [slot](EquipmentCardButton& c) {
                // The item type is found by adding the slot's number to the armour material's
                // type, which works only while the material item types follow the numbering of the
                // slots.
                BriefPopup::AddBriefPopupToUIRoot(
                    static_cast<ItemType>(static_cast<int>(ItemType::EquipmentMaterialArmor) + static_cast<int>(slot)),
                    c);
            });
        }
    PutBackExcessEquipmentCardButtons(index);
}

void EquipmentCardTabGroup::SortByCriterion(SortingCriterion criterion) {
    // Checked before anything is stored, so an unsupported criterion leaves the current order as
    // it was.
    if (criterion != SortingCriterion::Grade && criterion != SortingCriterion::Level)
        throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(criterion)));
    _currentSortingCriterion = criterion;
    _sortingButton->ButtonText()->SetText(
        Localize(criterion == SortingCriterion::Grade ? "UI_GRADE_SORTING_BUTTON" : "UI_LEVEL_SORTING_BUTTON"));
    std::vector<EquipmentCardButton*> shown;
    // An Invalid target slot stands for no filter and lets every card through.
    for (EquipmentCardButton* card : _equipmentCardButtons)
        if (_targetSlot == Shared::EquipmentSlot::Invalid || card->TargetSlot == _targetSlot)
            shown.push_back(card);
    // The leading value is multiplied by 1000 so that the other only breaks ties, which needs both
    // to stay below 1000. For grade value 3 at level 10 and grade value 2 at level 50, sorting by
    // grade compares 3010 with 2050 and puts the first ahead; sorting by level compares 10003 with
    // 50002 and puts the second ahead. Equal keys keep the order in which the cards were built.
    const auto key = [criterion](const EquipmentCardButton* card) {
        const int grade = static_cast<int>(card->Grade);
        return criterion == SortingCriterion::Grade ? grade * 1000 + LevelOf(*card) : LevelOf(*card) * 1000 + grade;
    };
    std::ranges::stable_sort(shown, [&key](const auto* a, const auto* b) { return key(a) > key(b); });
    _equipmentCardGroup->SetLocalScale(1);
    _equipmentCardGroup->AttachEquipmentCardButtons(shown);
    // ExtraHeight is the same amount the layout pads at the top for the buttons. The height is set
    // before the page's callback runs, so the page measures the new size.
    _tabContentHeight = _equipmentCardGroup->CalculateHeight() + ExtraHeight;
    SetHeight(_tabContentHeight);
    if (_avatarPageContentSizeUpdater)
        _avatarPageContentSizeUpdater();
}

// Filters the cards already built without reading the inventory again. The hero given here is also
// the one that auto-equip dresses and that unworn pieces open for.
void EquipmentCardTabGroup::ShowEquipmentsForSlot(Shared::EquipmentSlot slot, Shared::HeroInstanceId displayingHero) {
    _targetSlot = slot;
    _displayingHero = displayingHero;
    _combiningButtonRedDot->SetTargetSlot(slot);
    SortByCriterion(_currentSortingCriterion);
}

// The cards are rebuilt before sorting because the sort reads their new data and decides which are
// visible. The current slot and criterion survive the refresh.
void EquipmentCardTabGroup::Refresh(const Shared::UserInventory& inventory) {
    InitializeCardButtons(inventory);
    SortByCriterion(_currentSortingCriterion);
    _combiningButtonRedDot->Initialize(_targetSlot, inventory.EquipmentsGroup());
    _combiningButton->onClick().Clear();
    _combiningButton->onClick().Add([this] { AddCombinePopup(_page->Root(), *_page, _targetSlot); });
    _autoEquipButton->onClick().Clear();
    _autoEquipButton->onClick().Add([this] {
        if (_autoEquipButton->IsActive())
            EquipHighestScoreEquipments(_page->EquipmentInventory());
    });
}

// Considers unworn pieces and the one already on the slot; a piece worn elsewhere is passed over,
// so auto-equip does not strip another hero. On equal scores the earlier card in the list stays.
// Null means the slot has no candidate.
EquipmentCardButton* EquipmentCardTabGroup::GetHighestScoreEquipmentCardButton(
    Shared::EquipmentSlot slot, const std::optional<Shared::EquipmentData>& onSlot) const {
    EquipmentCardButton* best = nullptr;
    for (EquipmentCardButton* card : _equipmentCardButtons) {
        if (card->TargetSlot != slot || card->IsMaterial || !card->EquipmentData())
            continue;
        // Pieces are told apart by their instance, never by where their copies live.
        const bool isOnSlot = onSlot && card->EquipmentData()->InstanceId == onSlot->InstanceId;
        if (card->IsEquipped() && !isOnSlot)
            continue;
        if (!best || card->GetEquipmentScore() > best->GetEquipmentScore())
            best = card;
    }
    return best;
}

// Swaps are gathered in full before the first request goes out, so that the expected count is
// final when answers are compared with it. A slot whose best piece is already worn adds no swap.
// With no swaps it returns before disabling the button, as no answer would come to enable it
// again.
void EquipmentCardTabGroup::EquipHighestScoreEquipments(const Shared::UserInventory& inventory) {
    _autoEquipRequestedCount = 0;
    _autoEquipResponsedCount = 0;
    std::vector<std::pair<Shared::EquipmentData, std::optional<Shared::EquipmentData>>> swaps;
    for (const Shared::EquipmentSlot slot : Shared::GameConstants::VALID_EQUIPMENT_SLOTS) {
        const Shared::EquipmentData* worn = inventory.FindEquipmentOnSlot(_displayingHero, slot);
        const std::optional<Shared::EquipmentData> onSlot = worn ? std::optional(*worn) : std::nullopt;
        EquipmentCardButton* best = GetHighestScoreEquipmentCardButton(slot, onSlot);
        if (best && !best->IsEquipped())
            swaps.emplace_back(*best->EquipmentData(), onSlot);
    }
    _autoEquipRequestedCount = static_cast<int>(swaps.size());
    if (swaps.empty())
        return;
    _autoEquipButton->SetInteractable(false);
    for (const auto& [toEquip, toUnequip] : swaps)
        EquipEquipment(toEquip, toUnequip);
}

void EquipmentCardTabGroup::EquipEquipment(const Shared::EquipmentData& toEquip,
                                           const std::optional<Shared::EquipmentData>& toUnequip) {
    Shared::EquipEquipmentRequest request;
    request.TargetHero = _displayingHero;
    request.EquipmentToEquip = toEquip.InstanceId;
    // The level is inherited only when the new piece is below both the old piece's level and its
    // own grade's cap. Level 5 replacing level 20 under a cap of 30 asks for it; an empty slot, or
    // a new piece already at its cap, does not.
    request.InheritLevel = toUnequip && toEquip.Level < toUnequip->Level &&
                           toEquip.Level < Shared::GameConstants::EquipmentMaxLevel(toEquip.Grade);
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<EquipmentCardTabGroup>(this)](Shared::EquipEquipmentResponse& response) {
            // The handle is tested first because the group may be gone when the answer arrives,
            // and its counters, page and button may be touched only while it exists. An answer
            // counts whatever its result code, so with three swaps the third one redraws the page
            // and frees the button even if one was refused. The failure message below does not
            // depend on the group.
            if (handle.Get() && ++_autoEquipResponsedCount >= _autoEquipRequestedCount) {
                _page->Refresh(false);
                _autoEquipButton->SetInteractable(true);
            }
            if (response.ResultCode == Shared::EquipEquipmentResultCode::Success)
                return;
            ShowRestartMessage("장비 장착 실패", "잘못된 요청입니다. 게임 다시 시작합니다.", "확인",
                               "EquipEquipmentRequest", EnumName(response.ResultCode));
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
