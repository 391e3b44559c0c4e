/*
 * Lists an event's collections as pooled rows in a scrolling column. Each Initialize returns the
 * old rows to the pool, takes one row per target id and lays out the column at the end.
 */
#include "client/ui/lobby/events/collection/EventCollectionPage.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPageHeader.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

EventCollectionPage::EventCollectionPage() {
    // The struct is a local, but its members refer to labels that live on in the page, so their
    // addresses can be kept.
    const EventPageHeader header = AddEventPageHeader(*this);
    _titleText = &header.Title;
    _descriptionText = &header.Description;
    _scrollView = &AddChild<ScrollView>("_scrollView", Axis::Y);
    _scrollView->SetShape(InsetShape());
    _scrollView->SetSize({940, 1120});
    _scrollView->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
}

void EventCollectionPage::Initialize(const std::string& titleText, const std::string& descriptionText,
                                     std::span<const Shared::CollectionId> targetCollections,
                                     const std::set<Shared::CollectionId>& completedCollections,
                                     const std::set<Shared::CollectionId>& rewardedCollections) {
    _titleText->SetText(titleText);
    _descriptionText->SetText(descriptionText);
    for (CollectionItemDisplayer* row : _rows)
        ResourcePool::Instance().PutBackInstance(CollectionItemDisplayer::TEMPLATE_PATH, *row);
    // The rows now belong to the pool; keeping the pointers would return them a second time on the
    // next call.
    _rows.clear();
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    Widget& content = _scrollView->Content();
    for (const Shared::CollectionId id : targetCollections) {
        const Shared::CollectionStaticData& collection = collections.Get(id);
        auto& row = ResourcePool::Instance().InstantiateFromResource<CollectionItemDisplayer>(
            CollectionItemDisplayer::TEMPLATE_PATH);
        row.SetName(Format("CollectionItemDisplayer_{0}", EnumName(id)));
        row.SetParent(&content, Keep::Local);
        // A pooled row may still carry the position and scale of its last use, so both are reset
        // under the new parent.
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        // An id found in neither set is drawn as incomplete and unclaimed.
        row.Initialize(collection, completedCollections.contains(id), rewardedCollections.contains(id));
        _rows.push_back(&row);
    }
    // Run once after the loop, when all rows are in place.
    content.RebuildLayout();
}

}  // namespace Vexel
