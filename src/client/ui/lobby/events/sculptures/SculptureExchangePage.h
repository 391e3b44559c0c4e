// The exchange tab of the Tavick event: for each of its two sculptures, the count held and three kit slots, one per
// week of the event, each offering its kit, showing it as taken, or announcing the week it comes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "client/ui/lobby/events/sculptures/SculptureExchangeButton.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

using SculptureCounts = OrderedMap<Shared::SculptureId, std::int64_t>;

}  // namespace Vexel

namespace Vexel {

enum class SculptureExchangeSlotKind { ComingSoon, Complete, Exchange };

// What slot `slot` of a sculpture shows, given the sculpture's kits so far and the player's kits.
SculptureExchangeSlotKind SculptureExchangeSlotOf(std::span<const Shared::DisguiseKitId> targetKits, std::size_t slot,
                                                  const Shared::DisguiseKitMap& kits);

class SculptureExchangePage final : public Widget {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr const char* EMPTY_TAVICK_IMAGE_PATH = "Lobbys/UIs/Events/TavickEvents/Sprites/EmptyTavick{0}.png";
    static constexpr const char* EMPTY_BEAUTY_IMAGE_PATH = "Lobbys/UIs/Events/TavickEvents/Sprites/EmptyBeauty{0}.png";

    struct Section {
        Label* Title = nullptr;
        Label* Amount = nullptr;
        Label* Description = nullptr;
        std::vector<SculptureExchangeButton*> Buttons;
    };

    SculptureExchangePage();
    void Initialize(const Shared::DisguiseKitMap& disguiseKits, const SculptureCounts& sculptures);
    void InitializeTavickSculptureExchangeButtons(const Shared::DisguiseKitMap& disguiseKits,
                                                  const SculptureCounts& sculptures);
    void InitializeBeautySculptureExchangeButtons(const Shared::DisguiseKitMap& disguiseKits,
                                                  const SculptureCounts& sculptures);
    void OpenSculptureExchangePopup(Shared::SculptureId sculpture, Shared::DisguiseKitId kit);

    Label* _titleText = nullptr;
    Section _tavick;
    Section _beauty;

private:
    Section BuildSection(const std::string& prefix);
    void InitializeButtons(Section& section, Shared::SculptureId sculpture, const char* emptyImagePath,
                           const Shared::DisguiseKitMap& disguiseKits);
};

}  // namespace Vexel
