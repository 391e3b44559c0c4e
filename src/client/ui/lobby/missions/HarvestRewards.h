// What a harvest shows: the piled-up amounts as pooled reward cards, the time since the last harvest, and the reward
// popup of what was collected. The harvest and the quick harvest share them.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Time.h"
#include "engine/ui/Widget.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HarvestStatusData.h"
#include "shared/user_data/RewardItemData.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class LobbySceneUIRoot;
class RewardItemCard;

inline constexpr TimeSpan HARVEST_TEN_MINUTES = TimeSpan::FromMinutes(10);

// The server has piled up at least one ten-minute step since the last harvest.
bool HasHarvestRewards(const Shared::HarvestStatusData& status);

// "hh:mm:ss" since the last harvest, held at the cap's hours once the cap is reached.
std::string HarvestElapsedText(DateTime harvestedAt, DateTime utcNow);

// "mm:ss" until the first ten-minute step is ready; it stays at 00:00 while the server has not caught up.
std::string HarvestCountdownText(DateTime harvestedAt, DateTime utcNow);

struct HarvestAmounts {
    std::int64_t Golds = 0;
    std::int64_t Gems = 0;
    std::int64_t AccountExps = 0;
    std::int64_t SupplyBoxes = 0;
    std::int64_t RareSupplyBoxes = 0;
    std::int64_t CharacterTickets = 0;
    std::int64_t ArmorTickets = 0;
    std::int64_t GlovesTickets = 0;
    std::int64_t ShoesTickets = 0;
    std::int64_t NecklaceTickets = 0;
    std::int64_t RingTickets = 0;
    std::vector<std::pair<Shared::EquipmentId, Shared::Grade>> Equipments;

    static HarvestAmounts Accumulated(const Shared::HarvestStatusData& status);
    static std::vector<std::pair<Shared::EquipmentId, Shared::Grade>> PiecesOf(
        const std::vector<Shared::EquipmentData>& equipments);
};

// Pieces of one id and grade counted together, groups in the order they first appear.
std::vector<std::tuple<Shared::EquipmentId, Shared::Grade, std::int64_t>> GroupHarvestEquipments(
    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipments);

// One entry per amount that is not zero: gold, gems and experience (the reward popup lists experience before gems),
// the supply-box keys, hero tickets, the slots' tickets from armour to ring, then the pieces grouped.
std::vector<Shared::RewardItemData> HarvestRewardItems(const HarvestAmounts& amounts, bool gemsBeforeExperience);

// The list's content height: never less than two rows, so that an empty list keeps its frame.
float HarvestListContentHeight(int cardCount, int columns, float cellHeight, float spacing, float topPadding,
                               float bottomPadding);

// A grid of pooled reward cards in a scroll view; cards go back to the pool before each refill and with the list.
class HarvestRewardList {
public:
    static constexpr int Columns = 4;
    static constexpr float CardSize = 180;
    static constexpr float Spacing = 16;
    static constexpr float Padding = 16;

    Engine::ScrollView& Build(Widget& parent, std::string name, Vec2 size);
    void Clear();
    RewardItemCard& Take();
    // Sizes the content by the cards taken since the last clear and puts them in it.
    void Lay();
    void ShowAmounts(const HarvestAmounts& amounts);
    const std::vector<RewardItemCard*>& Cards() const { return _cards; }

private:
    Engine::ScrollView* _view = nullptr;
    std::vector<RewardItemCard*> _cards;
};

// Opens the reward popup with what a harvest brought and refreshes the bars that show the player's purse and level.
void DisplayAcquiredHarvestRewards(LobbySceneUIRoot& root, const HarvestAmounts& acquired);

}  // namespace Vexel
