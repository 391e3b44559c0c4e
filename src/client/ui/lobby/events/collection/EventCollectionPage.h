// The collection tab of an event: its collections in the event's order, each with its state.
#pragma once

#include <set>
#include <span>
#include <vector>

#include "client/ui/lobby/events/collection/CollectionItemDisplayer.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

class EventCollectionPage final : public Widget {
public:
    EventCollectionPage();
    void Initialize(const std::string& titleText, const std::string& descriptionText,
                    std::span<const Shared::CollectionId> targetCollections,
                    const std::set<Shared::CollectionId>& completedCollections,
                    const std::set<Shared::CollectionId>& rewardedCollections);
    const std::vector<CollectionItemDisplayer*>& Rows() const { return _rows; }

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    ScrollView* _scrollView = nullptr;

private:
    std::vector<CollectionItemDisplayer*> _rows;
};

}  // namespace Vexel
