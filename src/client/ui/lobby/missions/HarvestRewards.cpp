/*
 * Turns what a harvest has piled up or brought into what the player sees: time texts, a grid of
 * reward cards and the reward popup. HarvestRewardItems flattens a HarvestAmounts into ordered
 * entries, which either ShowAmounts turns into cards or DisplayAcquiredHarvestRewards hands to the
 * reward popup. The list borrows its cards from the shared ResourcePool, so a refill runs Clear,
 * one Take per card, then Lay. Build has to come before Lay, because it creates the scroll view
 * that Lay fills.
 */
#include "client/ui/lobby/missions/HarvestRewards.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using Shared::EquipmentSlot;
using Shared::PackageBoxKey;
using Shared::RewardItemData;

bool HasHarvestRewards(const Shared::HarvestStatusData& status) {
    // Neither stamp is the current time, so the answer changes only with the status: calculated
    // 9:59 after the harvest gives false, 10:00 after it gives true.
    return status.CalculatedAt - status.HarvestedAt >= HARVEST_TEN_MINUTES;
}

std::string HarvestElapsedText(DateTime harvestedAt, DateTime utcNow) {
    const TimeSpan elapsed = utcNow - harvestedAt;
    if (elapsed < Shared::GameConstants::MAX_HARVEST_TIME) {
        // A clock that runs behind the harvest stamp gives a negative span; its sign is dropped,
        // so 5 seconds early reads 00:00:05.
        const TimeSpan shown = elapsed < TimeSpan{} ? -elapsed : elapsed;
        return Format("{0:00}:{1:00}:{2:00}", shown.Hours(), shown.Minutes(), shown.Seconds());
    }
    return Format("{0:00}:00:00", static_cast<int>(Shared::GameConstants::MAX_HARVEST_TIME.TotalHours()));
}

std::string HarvestCountdownText(DateTime harvestedAt, DateTime utcNow) {
    // The extra second makes up for the cut to whole seconds: 9 min 59.5 s after the harvest 1.5 s
    // are left and the text reads 00:01, so 00:00 does not appear before the ten minutes are over.
    TimeSpan left = harvestedAt + HARVEST_TEN_MINUTES + TimeSpan::FromSeconds(1) - utcNow;
    if (left < TimeSpan{})
        left = {};
    return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

HarvestAmounts HarvestAmounts::Accumulated(const Shared::HarvestStatusData& status) {
    return {.Golds = status.AccumulatedGolds,
            .Gems = status.AccumulatedGems,
            .AccountExps = status.AccumulatedAccountExps,
            .SupplyBoxes = status.AccumulatedSupplyBoxes,
            .RareSupplyBoxes = status.AccumulatedRareSupplyBoxes,
            .CharacterTickets = status.AccumulatedCharacterTickets,
            .ArmorTickets = status.AccumulatedArmorTickets,
            .GlovesTickets = status.AccumulatedGlovesTickets,
            .ShoesTickets = status.AccumulatedShoesTickets,
            .NecklaceTickets = status.AccumulatedNecklaceTickets,
            .RingTickets = status.AccumulatedRingTickets,
            .Equipments = status.AccumulatedEquipments};
}

// Keeps one entry per piece, duplicates included, because GroupHarvestEquipments does the counting
// later.
std::vector<std::pair<Shared::EquipmentId, Shared::Grade>> HarvestAmounts::PiecesOf(
    const std::vector<Shared::EquipmentData>& equipments) {
    std::vector<std::pair<Shared::EquipmentId, Shared::Grade>> pieces;
    for (const Shared::EquipmentData& equipment : equipments)
        pieces.emplace_back(equipment.EquipmentId, equipment.Grade);
    return pieces;
}

std::vector<std::tuple<Shared::EquipmentId, Shared::Grade, std::int64_t>> GroupHarvestEquipments(
    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipments) {
    std::vector<std::tuple<Shared::EquipmentId, Shared::Grade, std::int64_t>> groups;
    for (const auto& [id, grade] : equipments) {
        // A linear search instead of a map keeps the groups in order of first appearance: A, B, A
        // of one grade becomes A with 2, then B with 1.
        auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return std::get<0>(group) == id && std::get<1>(group) == grade;
        });
        if (same == groups.end())
            groups.emplace_back(id, grade, 1);
        else
            ++std::get<2>(*same);
    }
    return groups;
}

float HarvestListContentHeight(int cardCount, int columns, float cellHeight, float spacing, float topPadding,
                               float bottomPadding) {
    // Rounds up without floating point: 4 cards in 4 columns give 3 / 4 + 1 = 1 row, 5 cards give
    // 2. `columns` must not be zero.
    const int rows = (cardCount - 1) / columns + 1;
    // Each row brings one spacing although n rows have n - 1 gaps, hence the one taken off. Nine
    // cards in this list's grid make 3 rows: 16 + 16 - 16 + 3 * 196 = 604.
    return topPadding + bottomPadding - spacing + static_cast<float>(std::max(rows, 2)) * (cellHeight + spacing);
}

Engine::ScrollView& HarvestRewardList::Build(Widget& parent, std::string name, Vec2 size) {
    _view = &ScreenKit::Place(parent.AddChild<Engine::ScrollView>(std::move(name), Axis::Y), {.Size = size});
    // Four cards of 180, three gaps of 16 and 16 of padding on both sides need a width of 800.
    _view->Content().SetChildLayout({.Kind = LayoutKind::Grid,
                                     .Spacing = Spacing,
                                     .Padding = Insets(Padding, Padding),
                                     .Horizontal = Align::Center,
                                     .Vertical = Align::Start,
                                     .Columns = Columns,
                                     .CellSize = {CardSize, CardSize}});
    return *_view;
}

void HarvestRewardList::Clear() {
    for (RewardItemCard* card : _cards) {
        // The card leaves the content before the pool gets it, so the grid no longer lays out a
        // card that may be handed out elsewhere.
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _cards.clear();
}

// The card is recorded but not yet placed: the caller fills it, and Lay puts it in the grid.
RewardItemCard& HarvestRewardList::Take() {
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    _cards.push_back(&card);
    return card;
}

void HarvestRewardList::Lay() {
    Widget& content = _view->Content();
    content.SetHeight(
        HarvestListContentHeight(static_cast<int>(_cards.size()), Columns, CardSize, Spacing, Padding, Padding));
    for (RewardItemCard* card : _cards) {
        card->SetParent(&content, Keep::Local);
        // A pooled card may still carry the scale and size of its last use.
        card->SetLocalScale(1);
        card->SetSize({CardSize, CardSize});
    }
    content.RebuildLayout();
}

std::vector<RewardItemData> HarvestRewardItems(const HarvestAmounts& amounts, bool gemsBeforeExperience) {
    std::vector<RewardItemData> items;
    auto add = [&](RewardItemData item) {
        // Drops zero and negative amounts, so callers can pass every field without checking it
        // first.
        if (item.Amount > 0)
            items.push_back(item);
    };
    add(RewardItemData::Create(RewardItemType::Gold, amounts.Golds));
    if (gemsBeforeExperience)
        add(RewardItemData::Create(RewardItemType::Gem, amounts.Gems));
    add(RewardItemData::Create(RewardItemType::Exp, amounts.AccountExps));
    if (!gemsBeforeExperience)
        add(RewardItemData::Create(RewardItemType::Gem, amounts.Gems));
    add(RewardItemData::CreateForPackageBoxKey(PackageBoxKey::NormalSupplyBox, amounts.SupplyBoxes));
    add(RewardItemData::CreateForPackageBoxKey(PackageBoxKey::RareSupplyBox, amounts.RareSupplyBoxes));
    add(RewardItemData::Create(RewardItemType::MainCharacterTicket, amounts.CharacterTickets));
    add(RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Armor, amounts.ArmorTickets));
    add(RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Gloves, amounts.GlovesTickets));
    add(RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Shoes, amounts.ShoesTickets));
    add(RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Necklace, amounts.NecklaceTickets));
    add(RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Ring, amounts.RingTickets));
    for (const auto& [id, grade, count] : GroupHarvestEquipments(amounts.Equipments))
        add(RewardItemData::CreateForEquipment(id, grade, count));
    return items;
}

void HarvestRewardList::ShowAmounts(const HarvestAmounts& amounts) {
    Clear();
    for (const RewardItemData& item : HarvestRewardItems(amounts, true)) {
        RewardItemCard& card = Take();
        // The keyed kinds read optional fields, which HarvestRewardItems fills through the
        // matching CreateFor functions; the other kinds need only type and amount. A new keyed
        // kind there needs its own case here.
        switch (item.RewardItemType) {
            case RewardItemType::PackageBoxKey:
                card.InitializeForPackageBoxKey(*item.PackageBoxKey, item.Amount);
                break;
            case RewardItemType::EquipmentTicket: card.InitializeForEquipmentTicket(*item.SlotType, item.Amount); break;
            case RewardItemType::Equipment:
                card.InitializeForEquipment(*item.EquipmentId, *item.Grade, item.Amount);
                break;
            default: card.Initialize(item.RewardItemType, item.Amount); break;
        }
    }
    Lay();
}

void DisplayAcquiredHarvestRewards(LobbySceneUIRoot& root, const HarvestAmounts& acquired) {
    const Shared::UserGameData& data = root.PlayerData();
    // The harvest brings equipment and tickets, which the avatar page lists.
    if (auto* avatar = dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage)))
        avatar->Refresh();
    root.WalletBarGroup().SetDefaultMode();
    // Level and experience come from the player's data, not from `acquired`, so that data has to
    // include the harvest before this is called.
    root.UserInfoGroup().UpdateAccountLevel(data.AccountLevel, data.AccountExp);
    root.AddRewardDisplayerPopup(HarvestRewardItems(acquired, false));
}

}  // namespace Vexel
