#include "client/ui/lobby/events/collection/EventCollectionPage.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

EventCollectionPage::EventCollectionPage() {
    StretchOverParent();
    ChildLayout = {.Kind = LayoutKind::Column, .Spacing = 16, .Padding = 20, .Horizontal = Align::Center};
    _titleText = &AddText(*this, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {900, 100}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", BodyText().Tinted(Colors::TextDim),
                                {.Size = {900, 130}, .Input = false});
    _scrollView = &AddChild<ScrollView>("_scrollView", Axis::Y);
    _scrollView->SetShape(InsetShape());
    _scrollView->SetSize({940, 1120});
    _scrollView->Content().ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center};
}

void EventCollectionPage::Initialize(const std::string& titleText, const std::string& descriptionText,
                                     std::span<const Shared::CollectionId> targetCollections,
                                     const std::set<Shared::CollectionId>& completedCollections,
                                     const std::set<Shared::CollectionId>& rewardedCollections) {
    _titleText->SetText(titleText);
    _descriptionText->SetText(descriptionText);
    for (CollectionItemDisplayer* row : _rows)
        ResourcePool::Instance().PutBackInstance(CollectionItemDisplayer::TEMPLATE_PATH, *row);
    _rows.clear();
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    Widget& content = _scrollView->Content();
    for (const Shared::CollectionId id : targetCollections) {
        const Shared::CollectionStaticData& collection = collections.Get(id);
        auto& row = ResourcePool::Instance().InstantiateFromResource<CollectionItemDisplayer>(
            CollectionItemDisplayer::TEMPLATE_PATH);
        row.SetName(Format("CollectionItemDisplayer_{0}", EnumName(id)));
        row.SetParent(&content, Keep::Local);
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        row.Initialize(collection, completedCollections.contains(id), rewardedCollections.contains(id));
        _rows.push_back(&row);
    }
    content.RebuildLayout();
}

}  // namespace Vexel
