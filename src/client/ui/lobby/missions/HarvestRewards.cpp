#include "client/ui/lobby/missions/HarvestRewards.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using Shared::EquipmentSlot;
using Shared::PackageBoxKey;
using Shared::RewardItemData;

bool HasHarvestRewards(const Shared::HarvestStatusData& status) {
    return status.CalculatedAt - status.HarvestedAt >= HARVEST_TEN_MINUTES;
}

std::string HarvestElapsedText(DateTime harvestedAt, DateTime utcNow) {
    const TimeSpan elapsed = utcNow - harvestedAt;
    if (elapsed < Shared::GameConstants::MAX_HARVEST_TIME) {
        const TimeSpan shown = elapsed < TimeSpan{} ? -elapsed : elapsed;
        return Format("{0:00}:{1:00}:{2:00}", shown.Hours(), shown.Minutes(), shown.Seconds());
    }
    return Format("{0:00}:00:00", static_cast<int>(Shared::GameConstants::MAX_HARVEST_TIME.TotalHours()));
}

std::string HarvestCountdownText(DateTime harvestedAt, DateTime utcNow) {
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
    const int rows = (cardCount - 1) / columns + 1;
    return topPadding + bottomPadding - spacing + static_cast<float>(std::max(rows, 2)) * (cellHeight + spacing);
}

Engine::ScrollView& HarvestRewardList::Build(Widget& parent, std::string name, Vec2 size) {
    _view = &ScreenKit::Place(parent.AddChild<Engine::ScrollView>(std::move(name), Axis::Y), {.Size = size});
    _view->Content().ChildLayout = {.Kind = LayoutKind::Grid,
                                    .Spacing = Spacing,
                                    .Padding = Insets(Padding, Padding),
                                    .Horizontal = Align::Center,
                                    .Vertical = Align::Start,
                                    .Columns = Columns,
                                    .CellSize = {CardSize, CardSize}};
    return *_view;
}

void HarvestRewardList::Clear() {
    for (RewardItemCard* card : _cards) {
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _cards.clear();
}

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
        card->SetLocalScale(1);
        card->SetSize({CardSize, CardSize});
    }
    content.RebuildLayout();
}

void HarvestRewardList::ShowAmounts(const HarvestAmounts& amounts) {
    Clear();
    auto add = [this](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            Take().Initialize(type, amount);
    };
    auto addKey = [this](PackageBoxKey key, std::int64_t amount) {
        if (amount > 0)
            Take().InitializeForPackageBoxKey(key, amount);
    };
    auto addTicket = [this](EquipmentSlot slot, std::int64_t amount) {
        if (amount > 0)
            Take().InitializeForEquipmentTicket(slot, amount);
    };
    add(RewardItemType::Gold, amounts.Golds);
    add(RewardItemType::Gem, amounts.Gems);
    add(RewardItemType::Exp, amounts.AccountExps);
    addKey(PackageBoxKey::NormalSupplyBox, amounts.SupplyBoxes);
    addKey(PackageBoxKey::RareSupplyBox, amounts.RareSupplyBoxes);
    add(RewardItemType::MainCharacterTicket, amounts.CharacterTickets);
    addTicket(EquipmentSlot::Armor, amounts.ArmorTickets);
    addTicket(EquipmentSlot::Gloves, amounts.GlovesTickets);
    addTicket(EquipmentSlot::Shoes, amounts.ShoesTickets);
    addTicket(EquipmentSlot::Necklace, amounts.NecklaceTickets);
    addTicket(EquipmentSlot::Ring, amounts.RingTickets);
    for (const auto& [id, grade, count] : GroupHarvestEquipments(amounts.Equipments))
        Take().InitializeForEquipment(id, grade, count);
    Lay();
}

void DisplayAcquiredHarvestRewards(LobbySceneUIRoot& root, const HarvestAmounts& acquired) {
    std::vector<RewardItemData> rewards;
    auto add = [&](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            rewards.push_back(RewardItemData::Create(type, amount));
    };
    auto addKey = [&](PackageBoxKey key, std::int64_t amount) {
        if (amount > 0)
            rewards.push_back(RewardItemData::CreateForPackageBoxKey(key, amount));
    };
    auto addTicket = [&](EquipmentSlot slot, std::int64_t amount) {
        if (amount > 0)
            rewards.push_back(RewardItemData::CreateForEquipmentTicket(slot, amount));
    };
    add(RewardItemType::Gold, acquired.Golds);
    add(RewardItemType::Exp, acquired.AccountExps);
    add(RewardItemType::Gem, acquired.Gems);
    addKey(PackageBoxKey::NormalSupplyBox, acquired.SupplyBoxes);
    addKey(PackageBoxKey::RareSupplyBox, acquired.RareSupplyBoxes);
    add(RewardItemType::MainCharacterTicket, acquired.CharacterTickets);
    addTicket(EquipmentSlot::Armor, acquired.ArmorTickets);
    addTicket(EquipmentSlot::Gloves, acquired.GlovesTickets);
    addTicket(EquipmentSlot::Shoes, acquired.ShoesTickets);
    addTicket(EquipmentSlot::Necklace, acquired.NecklaceTickets);
    addTicket(EquipmentSlot::Ring, acquired.RingTickets);
    for (const auto& [id, grade, count] : GroupHarvestEquipments(acquired.Equipments))
        rewards.push_back(RewardItemData::CreateForEquipment(id, grade, count));
    const Shared::UserGameData& data = root.PlayerData();
    root.WalletBarGroup().SetDefaultMode();
    root.UserInfoGroup().UpdateAccountLevel(data.AccountLevel, data.AccountExp);
    root.AddRewardDisplayerPopup(rewards);
}

}  // namespace Vexel
