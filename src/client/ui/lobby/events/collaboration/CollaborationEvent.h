// What one collaboration event is made of: its board games, shop and sculptures, the texts of its lobby button, and
// the tabs of its popup. Every event is a record of the table in CollaborationEvents.cpp, and the one event button
// and the one event popup read it.
//
// To add an event, add a record there: its board-game names (the main game first, whose schedule decides when the
// button shows), the chapter the player must have cleared, its products and sculptures, its button's five text keys,
// and its popup's template address, tab sprites and tabs in order. A board-game tab names its game; the other tabs
// take their texts from the record, and a sculpture-exchange tab trades the event's sculptures kit by kit. An event
// with its own attendance names its attendance id, whose book the popup's shortcut opens; one with a first-open message
// names the key it is remembered by; one with music names how many of the event's tracks it draws from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/types/EventTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/EventStatusData.h"

namespace Vexel {

enum class EventTabKind { BoardGame, BoardGameTeaser, Missions, Shop, Collection, SculptureExchange };

struct EventTab {
    EventTabKind Kind = EventTabKind::BoardGame;
    // The board game of a board-game tab; the game whose schedule's end a teaser counts down to.
    std::string GameName;
    const char* MenuKey = "";
    const char* TitleKey = "";
    const char* DescriptionKey = "";
    bool HasBadge = true;
};

struct EventShopContents {
    const char* TitleKey = "";
    const char* DescriptionKey = "";
    const char* AlphaTitleKey = "";
    const char* AlphaDescriptionKey = "";
    Shared::SculptureId AlphaSculpture{};
    const char* BetaTitleKey = "";
    const char* BetaDescriptionKey = "";
    Shared::SculptureId BetaSculpture{};
};

// A spare exchange slot of the shop, announcing a kit of a later part of the event.
struct EmptyExchangeSlot {
    const char* TitleKey = "";
    const char* ImagePath = "";
};

struct CollaborationEvent {
    // The lobby button.
    std::string Name;
    std::vector<std::string> EventNames;
    int EventChapterLimit = 3;
    std::vector<Shared::PeriodicProductId> EventPeriodicProductIds;
    std::vector<Shared::SculptureId> EventSculptureIds;
    const char* EventNotOpenedCountdownTextKey = "";
    const char* EventNotOpenedChapterLimitTextKey = "";
    const char* EventEndedTextKey = "";
    const char* ConvertRemainingDiceTitleKey = "";
    const char* ConvertRemainingDiceDescriptionKey = "";

    // The popup.
    const char* TemplatePath = "";
    const char* FocusedTabSprite = "";
    const char* UnfocusedTabSprite = "";
    // The focused tab rises instead of growing.
    bool FocusesByPosition = false;
    // The row of tabs is laid out again around the grown tab.
    bool RebuildsTabRow = true;
    std::vector<EventTab> Tabs;
    // None: an event without sculptures, whose shop sells its products alone under the shop tab's name.
    std::optional<EventShopContents> Shop;
    std::vector<EmptyExchangeSlot> EmptyExchangeSlots;
    bool HasRandomBoxBanner = false;
    // The sculptures the shop trades one at a time for a fixed bundle, once their kits are all taken.
    std::vector<Shared::SculptureId> RemainingSculptureExchanges;
    // The shop's box of the event's kits, opened with the event's keys.
    bool HasDisguiseKitRandomBox = false;
    // What the popup keeps counted in its corner: the keys of the event's box and the event's sculptures.
    std::optional<Shared::PackageBoxKey> CountedKey;
    std::vector<Shared::SculptureId> CountedSculptures;
    // The products are brought up to date when the popup opens, else each time the shop tab is chosen.
    bool RefreshesProductsAtOpening = true;
    std::vector<Shared::CollectionId> Collections;
    std::optional<Shared::AttendanceEventId> Attendance;
    // The shortcut shows on the board-game tabs only; otherwise it keeps its place whatever the tab.
    bool AttendanceFollowsTabs = false;
    // Empty: no first-open message. "{0}" takes the account id.
    const char* FirstOpenKeyFormat = "";
    const char* FirstOpenTitleKey = "";
    const char* FirstOpenMessageKey = "";
    // How many of the event's tracks the popup draws from; 0 leaves the music alone.
    int MusicTracks = 0;

    const std::string& MainEventName() const { return EventNames.front(); }
};

// Every collaboration event, in the order their buttons stand in the lobby.
const std::vector<CollaborationEvent>& CollaborationEvents();
const CollaborationEvent* FindCollaborationEvent(const std::string& name);

}  // namespace Vexel
