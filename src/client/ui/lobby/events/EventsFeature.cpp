/*
 * Registers the event widgets and popups with the resource pool under their template paths, and
 * hands the lobby a function that builds the banner slot. The banner group itself is created only
 * when that function is called with a parent.
 */
#include "client/ui/lobby/events/EventsFeature.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/lobby/events/banners/EventBannerGroup.h"
#include "client/ui/lobby/events/collaboration/CollaborationEventPopup.h"
#include "client/ui/lobby/events/collection/CollectionItemDisplayer.h"
#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"
#include "client/ui/lobby/events/dice_board_games/ConvertRemainingDicePopup.h"
#include "client/ui/lobby/events/missions/EventMissionDisplayer.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"
#include "client/ui/lobby/events/shop/EventPeriodicProductDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

void RegisterEventsFeature(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<CompletionRewardButton>(CompletionRewardButton::TEMPLATE_PATH);
    pool.RegisterTemplate<EventMissionDisplayer>(EventMissionDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<EventPeriodicProductDisplayer>(EventPeriodicProductDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<CollectionItemDisplayer>(CollectionItemDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<SculptureExchangePopup>(SculptureExchangePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ConvertRemainingDicePopup>(ConvertRemainingDicePopup::TEMPLATE_PATH);
    // The event popup needs its event on construction, so each event gets its own factory under
    // its own path. The factory holds a reference to the event, so the list must stay in place for
    // as long as the pool may call it.
    for (const CollaborationEvent& event : CollaborationEvents())
        pool.RegisterTemplate(event.TemplatePath,
                              [&event]() -> Node& { return Node::Create<CollaborationEventPopup>({}, event); });
    features.RegisterMainPageButton(MainPageSlot::Banners, [](LobbySceneUIRoot&, Widget& parent) -> Widget& {
        auto& group = parent.AddChild<EventBannerGroup>("_eventBannerGroup");
        // With nothing on offer the slot stands empty, and the page leaves its frame out.
        group.SetActive(group.Initialize());
        // The group's active state is settled by now, so the caller can tell from it whether the
        // slot is empty.
        return group;
    });
}

}  // namespace Vexel
