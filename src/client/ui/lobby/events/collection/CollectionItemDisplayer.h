// One collection of an event: its name, its targets, whether it is complete, the effect it grants and the gems it
// pays once, claimed from here.
#pragma once

#include <array>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/collection/CollectionItemCard.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"

namespace Vexel {

// The constructor fills the widget pointers with children of this widget; Initialize must run
// before the row shows a collection or its button does anything.
class CollectionItemDisplayer final : public Widget {
public:
    // Also the pool key: EventCollectionPage takes rows out and puts them back under this same
    // path.
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/Collections/CollectionItemDisplayer";
    static constexpr const char* CollectionItemBackgroundYellowPath =
        "Lobbys/UIs/Events/Collections/Sprites/CollectionItemBackgroundYellow.png";
    static constexpr const char* CollectionItemBackgroundOrangePath =
        "Lobbys/UIs/Events/Collections/Sprites/CollectionItemBackgroundOrange.png";
    static constexpr const char* CollectionItemBackgroundPurplePath =
        "Lobbys/UIs/Events/Collections/Sprites/CollectionItemBackgroundPurple.png";
    static constexpr const char* CheckIconPath = "Lobbys/UIs/Events/Collections/Sprites/CheckIcon.png";
    static constexpr const char* LockIconPath = "Lobbys/UIs/Events/Collections/Sprites/LockIcon.png";
    // Sizes _cards and bounds the loops that create and fill them; the card row's width is fitted
    // to this number.
    static constexpr std::size_t MAX_COLLECTION_ITEM_CARDS = 6;

    CollectionItemDisplayer();
    void Initialize(const Shared::CollectionStaticData& collection, bool isCompleted, bool isRewarded);
    void RequestReceiveCollectionCompletionReward();
    // The card colour of a collection; null for the ids that have none.
    static const char* BackgroundPath(Shared::CollectionId id);

    Shared::CollectionId CollectionId() const { return _collectionId; }
    // This and IsRewarded report the state last drawn, which can lag behind the player data.
    bool IsCompleted() const { return _isCompleted; }
    bool IsRewarded() const { return _isRewarded; }
    // Always holds all six cards, including those hidden because the collection has fewer targets.
    const std::array<CollectionItemCard*, MAX_COLLECTION_ITEM_CARDS>& Cards() const { return _cards; }

    Image* _background = nullptr;
    Label* _titleText = nullptr;
    Label* _completionStatusText = nullptr;
    VexelButton* _claimButton = nullptr;
    Label* _gemIcon = nullptr;
    Label* _amountText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;
    Image* _claimedCheckIcon = nullptr;
    Image* _claimLockIcon = nullptr;
    Image* _effectTextBox = nullptr;
    Label* _effectText = nullptr;
    Image* _effectStatusIcon = nullptr;

private:
    // The only writer of _isCompleted and _isRewarded.
    void Redraw(bool isCompleted, bool isRewarded);

    const Shared::CollectionStaticData* _collection = nullptr;
    std::array<CollectionItemCard*, MAX_COLLECTION_ITEM_CARDS> _cards{};
    // Kept so that a claim can name its collection and look it up again when the button is tapped.
    Shared::CollectionId _collectionId{};
    bool _isCompleted = false;
    bool _isRewarded = false;
    // True from the sending of a claim until its answer arrives; a tap in between is ignored.
    bool _isClaiming = false;
};

}  // namespace Vexel
