// The collaboration events: what each one's button and popup are made of.
#include <span>

#include "client/ui/lobby/events/collaboration/CollaborationEvent.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

using Shared::CollectionId;
using Shared::PeriodicProductId;
using Shared::SculptureId;
namespace Constants = Shared::GameConstants;

// Copies a fixed-size id array from the game constants into the vector that the records hold. T
// and N are deduced from the argument, so it takes a std::array of any length and keeps the order
// of its elements.
template <class T, std::size_t N>
std::vector<T> ListOf(const std::array<T, N>& values) {
    // The braces pick the vector's iterator-range constructor because an iterator does not convert
    // to one of these id types. For a T that could be made from the iterators, the same braces
    // would give a list of two elements instead.
    return {values.begin(), values.end()};
}

// Builds count consecutive ids by adding 0, 1, 2 and so on to the underlying value of the first.
// It relies on the enum numbering a run without gaps and in display order: a value inserted in the
// middle of a run would silently shift what the events list. Nothing checks that a sum names a
// real enumerator, so count must not exceed the run's length.
std::vector<CollectionId> CollectionRun(CollectionId first, int count) {
    std::vector<CollectionId> ids;
    // A count of zero or less skips the loop and gives an empty list. With a count of 12 the last
    // id is the first one plus 11.
    for (int i = 0; i < count; ++i)
        ids.push_back(static_cast<CollectionId>(static_cast<int>(first) + i));
    return ids;
}

// Joins the runs end to end in the order they are written, without sorting or dropping duplicates.
// A single id can be passed as a run by putting it in its own braces, as the shard collection is
// below.
std::vector<CollectionId> Concatenated(std::initializer_list<std::vector<CollectionId>> runs) {
    std::vector<CollectionId> ids;
    // The lists inside an initializer_list are const, so their ids are copied out rather than
    // moved.
    for (const auto& run : runs)
        ids.insert(ids.end(), run.begin(), run.end());
    return ids;
}

// The anniversary event borrowed the Tavick event's tabs.
constexpr const char* TavickFocused = "Lobbys/UIs/Events/TavickEvents/Sprites/ToggleButtonFocused.png";
// Both the FirstYear and the Tavick records take this pair, so a new path here changes the tabs of
// two events.
constexpr const char* TavickUnfocused = "Lobbys/UIs/Events/TavickEvents/Sprites/ToggleButtonUnfocused.png";

// The three parts of the Ostrel2 event share their texts, sprites and shop.
constexpr const char* Ostrel2Focused = "Lobbys/UIs/Events/Ostrel2Events/Sprite/ToggleButtonFocused.png";
// The folder is Sprite in the singular, unlike the Sprites folder of the other events, so a path
// copied between events needs more than its event name changed.
constexpr const char* Ostrel2Unfocused = "Lobbys/UIs/Events/Ostrel2Events/Sprite/ToggleButtonUnfocused.png";

// Returns a fresh value on each call, so the record that Ostrel2Base fills owns its own contents.
// Each exchange, alpha and beta, needs its title, its description and its sculpture to change
// together.
EventShopContents Ostrel2Shop() {
    return {.TitleKey = "UI_OSTREL2_EVENT_UI_TITLE_SHOP",
            .DescriptionKey = "UI_OSTREL2_EVENT_UI_DESCRIPTION_SHOP",
            .AlphaTitleKey = "UI_OSTREL2_EXCHANGE_A_TITLE",
            .AlphaDescriptionKey = "UI_OSTREL2_EXCHANGE_A_DESCRIPTION",
            .AlphaSculpture = SculptureId::Ostrel2A,
            .BetaTitleKey = "UI_OSTREL2_EXCHANGE_B_TITLE",
            .BetaDescriptionKey = "UI_OSTREL2_EXCHANGE_B_DESCRIPTION",
            .BetaSculpture = SculptureId::Ostrel2B};
}

// Makes a board game tab for one half of the event. Only the first character of letter is read,
// and whatever is not a capital A gets the B texts, so a lower-case a would too.
// Ostrel2Game("Ostrel2A", "A") yields the menu key ending in MINIGAME_A. The game name and the
// letter are not checked against each other, so the caller must keep them in step.
EventTab Ostrel2Game(const char* gameName, const char* letter) {
    return {
        .Kind = EventTabKind::BoardGame,
        .GameName = gameName,
        .MenuKey = letter[0] == 'A' ? "UI_OSTREL2_EVENT_UI_MENU_TITLE_MINIGAME_A"
                                    : "UI_OSTREL2_EVENT_UI_MENU_TITLE_MINIGAME_B",
        .TitleKey = letter[0] == 'A' ? "UI_OSTREL2_EVENT_UI_TITLE_MINIGAME_A" : "UI_OSTREL2_EVENT_UI_TITLE_MINIGAME_B"};
}

// The three tabs from here on are constants that the Ostrel2 events copy into their own lists. An
// edit to one reaches all three events, while a change meant for a single event has to be made on
// that event's copy.
const EventTab Ostrel2Missions{.Kind = EventTabKind::Missions,
                               .MenuKey = "UI_OSTREL2_EVENT_UI_MENU_TITLE_MISSION",
                               .TitleKey = "UI_OSTREL2_EVENT_UI_TITLE_MISSION",
                               .DescriptionKey = "UI_OSTREL2_EVENT_UI_DISCRIPTION_MISSION"};
// It has no title or description of its own, as those texts come with the shop contents from
// Ostrel2Shop.
const EventTab Ostrel2ShopTab{.Kind = EventTabKind::Shop, .MenuKey = "UI_OSTREL2_EVENT_UI_MENU_TITLE_SHOP"};
const EventTab Ostrel2Collections{.Kind = EventTabKind::Collection,
                                  .MenuKey = "UI_OSTREL2_EVENT_UI_MENU_TITLE_COLLECTION",
                                  .TitleKey = "UI_OSTREL2_EVENT_UI_TITLE_COLLECTION",
                                  .DescriptionKey = "UI_OSTREL2_EVENT_UI_DESCRIPTION_COLLECTION"};

// Fills in what the three Ostrel2 events have in common and leaves the rest at its defaults: the
// product ids, the tabs, the collections, the attendance and the first-open key. Each caller must
// set those on the returned record before adding it to the list. The name and the games are taken
// by value so that they can be moved into the record.
CollaborationEvent Ostrel2Base(std::string name, std::vector<std::string> games, const char* templatePath) {
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new entry has to go in at its declared place and not simply at the end. Members that are not
    // named keep their default values.
    return {.Name = std::move(name),
            .EventNames = std::move(games),
            .EventSculptureIds = ListOf(Constants::OSTREL2_SCULPTURE_IDS),
            .EventNotOpenedCountdownTextKey = "UI_OSTREL2_EVENT_NOT_OPENED_COUNTDOWN",
            .EventNotOpenedChapterLimitTextKey = "UI_OSTREL2_EVENT_NOT_OPENED_CHAPTER_LIMIT",
            .EventEndedTextKey = "UI_EVENT_ENDED",
            .ConvertRemainingDiceTitleKey = "UI_OSTREL2_EVENT_ENDS_REWARD_TITLE",
            .ConvertRemainingDiceDescriptionKey = "UI_OSTREL2_EVENT_ENDS_REWARD_DESCRIPTION",
            .TemplatePath = templatePath,
            .FocusedTabSprite = Ostrel2Focused,
            .UnfocusedTabSprite = Ostrel2Unfocused,
            .Shop = Ostrel2Shop(),
            .FirstOpenTitleKey = "UI_OSTREL2_EVENT_POPUP_FIRST_OPEN_TITLE",
            .FirstOpenMessageKey = "UI_OSTREL2_EVENT_POPUP_FIRST_OPEN_MESSAGE",
            .MusicTracks = 3};
}

// Builds the whole table, one record per event. A plain event is written as a single initializer,
// and an Ostrel2 event starts from Ostrel2Base and is then adjusted field by field.
// CollaborationEvents calls this once and keeps the result.
std::vector<CollaborationEvent> MakeEvents() {
    // Adding a record may reallocate the vector and move the earlier ones, so no pointer or
    // reference to a record may be kept while the table is being built. Addresses are stable only
    // once the list is complete.
    std::vector<CollaborationEvent> events;

    // The first event has a shop tab but sets no Shop contents, no collections, no attendance and
    // no first-open texts, so all of these stay at their defaults. It is also the only record that
    // sets FocusesByPosition.
    events.push_back(
        {.Name = "Ostrel",
         .EventNames = {"Ostrel"},
         .EventPeriodicProductIds = {PeriodicProductId::Ostrel_Package_Free, PeriodicProductId::Ostrel_Package_Level1,
                                     PeriodicProductId::Ostrel_Package_Level2, PeriodicProductId::Ostrel_Package_Level3,
                                     PeriodicProductId::Ostrel_Package_Level4,
                                     PeriodicProductId::Ostrel_Package_Level5},
         .EventNotOpenedCountdownTextKey = "UI_OSTREL_EVENT_NOT_OPENED_COUNTDOWN",
         .EventNotOpenedChapterLimitTextKey = "UI_OSTREL_EVENT_NOT_OPENED_CHAPTER_LIMIT",
         .EventEndedTextKey = "UI_OSTREL_EVENT_ENDED",
         .ConvertRemainingDiceTitleKey = "UI_OSTREL_EVENT_ENDS_REWARD_TITLE",
         .ConvertRemainingDiceDescriptionKey = "UI_OSTREL_EVENT_ENDS_REWARD_DESCRIPTION",
         .TemplatePath = "Lobbys/UIs/Events/OstrelEvents/Popups/OstrelEventPopup",
         .FocusedTabSprite = "Lobbys/UIs/Events/OstrelEvents/Popups/Sprites/ToggleButtonFocused.png",
         .UnfocusedTabSprite = "Lobbys/UIs/Events/OstrelEvents/Popups/Sprites/ToggleButtonUnfocused.png",
         .FocusesByPosition = true,
         .Tabs = {{.Kind = EventTabKind::BoardGame,
                   .GameName = "Ostrel",
                   .MenuKey = "UI_OSTREL_EVENT_UI_MENU_TITLE_MINIGAME",
                   .TitleKey = "UI_OSTREL_EVENT_POPUP_MINIGAME_TITLE_TEXT"},
                  {.Kind = EventTabKind::Missions,
                   .MenuKey = "UI_OSTREL_EVENT_UI_MENU_TITLE_MISSION",
                   .TitleKey = "UI_OSTREL_EVENT_UI_TITLE_MISSION",
                   .DescriptionKey = "UI_OSTREL_EVENT_UI_DISCRIPTION_MISSION"},
                  {.Kind = EventTabKind::Shop, .MenuKey = "UI_OSTREL_EVENT_UI_MENU_TITLE_SHOP", .HasBadge = false}},
         .RefreshesProductsAtOpening = false});

    // The event is named Ostrel2 while its one game is Ostrel2A. The two names are separate:
    // FindCollaborationEvent compares the first and never looks at the second.
    CollaborationEvent ostrel2 =
        Ostrel2Base("Ostrel2", {"Ostrel2A"}, "Lobbys/UIs/Events/Ostrel2Events/Ostrel2EventPopup");
    ostrel2.EventPeriodicProductIds = ListOf(Constants::OSTREL2_EVENT_PACKAGE_IDS);
    // The order here is the order of the tabs, and the popup keeps its pages in the same order, so
    // moving an entry changes its index. The teaser is written out in full because Ostrel2Game
    // always makes a playable board tab and leaves the badge at its default, whereas this tab
    // shows the B texts with the badge turned off.
    ostrel2.Tabs = {Ostrel2Game("Ostrel2A", "A"),
                    {.Kind = EventTabKind::BoardGameTeaser,
                     .GameName = "Ostrel2A",
                     .MenuKey = "UI_OSTREL2_EVENT_UI_MENU_TITLE_MINIGAME_B",
                     .TitleKey = "UI_OSTREL2_EVENT_UI_TITLE_MINIGAME_B",
                     .HasBadge = false},
                    Ostrel2Missions,
                    Ostrel2ShopTab,
                    Ostrel2Collections};
    // Of the three Ostrel2 events only this one has empty exchange slots, which is why they are
    // set here and not in Ostrel2Base. Each slot pairs a title key with a sprite path.
    ostrel2.EmptyExchangeSlots = {
        {"UI_OSTREL2_EXCHANGE_TITLE_TESK", "Lobbys/UIs/Events/Ostrel2Events/Sprite/EmptyTesk.png"},
        {"UI_OSTREL2_EXCHANGE_TITLE_ORIEL", "Lobbys/UIs/Events/Ostrel2Events/Sprite/EmptyOriel.png"}};
    ostrel2.RefreshesProductsAtOpening = false;
    // This gives 13 ids: the 12 of the A run, then the shard collection, which is listed last in
    // all three Ostrel2 events.
    ostrel2.Collections =
        Concatenated({CollectionRun(CollectionId::Ostrel2ACollection1, 12), {CollectionId::Ostrel2ShardCollection1}});
    // Attendance ids do not line up with event names. Ostrel2 uses Ostrel, Ostrel2B uses Ostrel2
    // and Ostrel2Shard uses Ostrel3, so do not pick one by matching the names.
    ostrel2.Attendance = Shared::AttendanceEventId::Ostrel;
    ostrel2.FirstOpenKeyFormat = "HasOpenedOstrel2AEventPopup_{0}";
    // Replaces the 3 that Ostrel2Base set, so it has to come after that call. The other two parts
    // keep 3, which is also the number of tracks in the popup's EVENT_MUSIC.
    ostrel2.MusicTracks = 2;
    // The local record is moved from here on, so every adjustment to it must be made above this
    // line. The same holds for the two events that follow.
    events.push_back(std::move(ostrel2));

    CollaborationEvent ostrel2B =
        Ostrel2Base("Ostrel2B", {"Ostrel2B"}, "Lobbys/UIs/Events/Ostrel2Events/Ostrel2BEventPopup");
    ostrel2B.EventPeriodicProductIds = ListOf(Constants::OSTREL2B_EVENT_PACKAGE_IDS);
    // There is a single game and no teaser, so the missions are at index 1 here, where the other
    // two Ostrel2 events have them at index 2. Code that needs a given page should go by the tab's
    // kind and not by a fixed index.
    ostrel2B.Tabs = {Ostrel2Game("Ostrel2B", "B"), Ostrel2Missions, Ostrel2ShopTab, Ostrel2Collections};
    ostrel2B.RefreshesProductsAtOpening = false;
    // This gives 7 ids: the 6 of the B run and the shard collection.
    ostrel2B.Collections =
        Concatenated({CollectionRun(CollectionId::Ostrel2BCollection1, 6), {CollectionId::Ostrel2ShardCollection1}});
    ostrel2B.Attendance = Shared::AttendanceEventId::Ostrel2;
    ostrel2B.FirstOpenKeyFormat = "HasOpenedOstrel2BEventPopup_{0}";
    events.push_back(std::move(ostrel2B));

    // This event runs both games, so the names Ostrel2A and Ostrel2B each appear in the EventNames
    // of two records. A game name alone therefore does not tell which event is meant.
    CollaborationEvent shard =
        Ostrel2Base("Ostrel2Shard", {"Ostrel2A", "Ostrel2B"}, "Lobbys/UIs/Events/Ostrel2Events/Ostrel2ShardEventPopup");
    shard.EventPeriodicProductIds = ListOf(Constants::OSTREL2SHARED_EVENT_PACKAGE_IDS);
    // The B game is a real board tab here, in the place where the Ostrel2 event has its teaser.
    shard.Tabs = {Ostrel2Game("Ostrel2A", "A"), Ostrel2Game("Ostrel2B", "B"), Ostrel2Missions, Ostrel2ShopTab,
                  Ostrel2Collections};
    shard.HasRandomBoxBanner = true;
    // Turns a collection number counted from 1 into its id, hence the minus 1: a(1) is
    // Ostrel2ACollection1 itself and a(5) is that value plus 4. Like CollectionRun, it depends on
    // the enum having no gaps.
    const auto a = [](int n) {
        return static_cast<CollectionId>(static_cast<int>(CollectionId::Ostrel2ACollection1) + n - 1);
    };
    const auto b = [](int n) {
        return static_cast<CollectionId>(static_cast<int>(CollectionId::Ostrel2BCollection1) + n - 1);
    };
    // The two runs are interleaved, four of A and then two of B, three times over, which
    // CollectionRun and Concatenated could only express as six short runs. That uses up all 12 of
    // A and all 6 of B, and the shard collection makes 19. When editing, check that no number is
    // repeated or skipped.
    shard.Collections = {a(1),
                         a(2),
                         a(3),
                         a(4),
                         b(1),
                         b(2),
                         a(5),
                         a(6),
                         a(7),
                         a(8),
                         b(3),
                         b(4),
                         a(9),
                         a(10),
                         a(11),
                         a(12),
                         b(5),
                         b(6),
                         CollectionId::Ostrel2ShardCollection1};
    shard.Attendance = Shared::AttendanceEventId::Ostrel3;
    // Only this event and Cindergrave set this flag, and both have two board games and an
    // attendance event.
    shard.AttendanceFollowsTabs = true;
    shard.FirstOpenKeyFormat = "HasOpenedOstrel2ShardEventPopup_{0}";
    events.push_back(std::move(shard));

    // Everything is spelled out here because no other event shares these texts or sprites. Its 19
    // collections are one unbroken run, so they are shown in enum order, unlike the interleaved
    // list above. RefreshesProductsAtOpening is left at its default, as in the other two events
    // that have two games.
    events.push_back({.Name = "Cindergrave",
                      .EventNames = {"CindergraveA", "CindergraveB"},
                      .EventPeriodicProductIds = ListOf(Constants::CINDERGRAVE_EVENT_PACKAGE_IDS),
                      .EventSculptureIds = ListOf(Constants::CINDERGRAVE_SCULPTURE_IDS),
                      .EventNotOpenedCountdownTextKey = "UI_CINDERGRAVE_EVENT_NOT_OPENED_COUNTDOWN",
                      .EventNotOpenedChapterLimitTextKey = "UI_CINDERGRAVE_EVENT_NOT_OPENED_CHAPTER_LIMIT",
                      .EventEndedTextKey = "UI_EVENT_ENDED",
                      .ConvertRemainingDiceTitleKey = "UI_BOARD_GAME_EVENT_ENDS_REWARD_TITLE",
                      .ConvertRemainingDiceDescriptionKey = "UI_BOARD_GAME_EVENT_ENDS_REWARD_DESCRIPTION",
                      .TemplatePath = "Lobbys/UIs/Events/Cindergrave/CindergraveEventPopup",
                      .FocusedTabSprite = "Lobbys/UIs/Events/Cindergrave/Sprites/ToggleButtonFocused.png",
                      .UnfocusedTabSprite = "Lobbys/UIs/Events/Cindergrave/Sprites/ToggleButtonUnfocused.png",
                      .Tabs = {{.Kind = EventTabKind::BoardGame,
                                .GameName = "CindergraveA",
                                .MenuKey = "UI_CINDERGRAVE_EVENT_UI_MENU_TITLE_MINIGAME_A",
                                .TitleKey = "UI_CINDERGRAVE_EVENT_UI_TITLE_MINIGAME_A"},
                               {.Kind = EventTabKind::BoardGame,
                                .GameName = "CindergraveB",
                                .MenuKey = "UI_CINDERGRAVE_EVENT_UI_MENU_TITLE_MINIGAME_B",
                                .TitleKey = "UI_CINDERGRAVE_EVENT_UI_TITLE_MINIGAME_B"},
                               {.Kind = EventTabKind::Missions,
                                .MenuKey = "UI_CINDERGRAVE_EVENT_UI_MENU_TITLE_MISSION",
                                .TitleKey = "UI_CINDERGRAVE_EVENT_UI_TITLE_MISSION",
                                .DescriptionKey = "UI_CINDERGRAVE_EVENT_UI_DISCRIPTION_MISSION"},
                               {.Kind = EventTabKind::Shop, .MenuKey = "UI_CINDERGRAVE_EVENT_UI_MENU_TITLE_SHOP"},
                               {.Kind = EventTabKind::Collection,
                                .MenuKey = "UI_CINDERGRAVE_EVENT_UI_MENU_TITLE_COLLECTION",
                                .TitleKey = "UI_CINDERGRAVE_EVENT_UI_TITLE_COLLECTION",
                                .DescriptionKey = "UI_CINDERGRAVE_EVENT_UI_DESCRIPTION_COLLECTION"}},
                      .Shop = EventShopContents{.TitleKey = "UI_CINDERGRAVE_EVENT_UI_TITLE_SHOP",
                                                .DescriptionKey = "UI_CINDERGRAVE_EVENT_UI_DESCRIPTION_SHOP",
                                                .AlphaTitleKey = "UI_CINDERGRAVE_EXCHANGE_A_TITLE",
                                                .AlphaDescriptionKey = "UI_CINDERGRAVE_EXCHANGE_A_DESCRIPTION",
                                                .AlphaSculpture = SculptureId::CindergraveA,
                                                .BetaTitleKey = "UI_CINDERGRAVE_EXCHANGE_B_TITLE",
                                                .BetaDescriptionKey = "UI_CINDERGRAVE_EXCHANGE_B_DESCRIPTION",
                                                .BetaSculpture = SculptureId::CindergraveB},
                      .Collections = CollectionRun(CollectionId::CindergraveCollection1, 19),
                      .Attendance = Shared::AttendanceEventId::Cindergrave,
                      .AttendanceFollowsTabs = true,
                      .FirstOpenKeyFormat = "HasOpenedCindergraveEventPopup_{0}",
                      .FirstOpenTitleKey = "UI_CINDERGRAVE_EVENT_POPUP_FIRST_OPEN_TITLE",
                      .FirstOpenMessageKey = "UI_CINDERGRAVE_EVENT_POPUP_FIRST_OPEN_MESSAGE"});

    // The package ids are not in numeric order, since Level6 stands before Level5, so code must
    // not take a product's position in the list for its level. The mission description key is a
    // general one that the FirstYear event uses too, so rewording that text affects both.
    events.push_back(
        {.Name = "Pellow",
         .EventNames = {"Pellow"},
         .EventPeriodicProductIds = {PeriodicProductId::Pellow_Package_Free, PeriodicProductId::Pellow_Package_Level1,
                                     PeriodicProductId::Pellow_Package_Level2, PeriodicProductId::Pellow_Package_Level3,
                                     PeriodicProductId::Pellow_Package_Level4, PeriodicProductId::Pellow_Package_Level6,
                                     PeriodicProductId::Pellow_Package_Level5},
         .EventNotOpenedCountdownTextKey = "",
         .EventNotOpenedChapterLimitTextKey = "UI_PELLOW_EVENT_NOT_OPENED_CHAPTER_LIMIT",
         .EventEndedTextKey = "UI_EVENT_ENDED",
         .ConvertRemainingDiceTitleKey = "UI_PELLOW_EVENT_ENDS_REWARD_TITLE",
         .ConvertRemainingDiceDescriptionKey = "UI_PELLOW_EVENT_ENDS_REWARD_DESCRIPTION",
         .TemplatePath = "Lobbys/UIs/Events/PellowEvents/PellowEventPopup",
         .FocusedTabSprite = "Lobbys/UIs/Events/PellowEvents/Sprites/ToggleButtonFocused.png",
         .UnfocusedTabSprite = "Lobbys/UIs/Events/PellowEvents/Sprites/ToggleButtonUnfocused.png",
         .Tabs = {{.Kind = EventTabKind::BoardGame,
                   .GameName = "Pellow",
                   .MenuKey = "UI_PELLOW_EVENT_UI_MENU_TITLE_MINIGAME",
                   .TitleKey = "UI_PELLOW_EVENT_UI_TITLE_MINIGAME"},
                  {.Kind = EventTabKind::Missions,
                   .MenuKey = "UI_PELLOW_EVENT_UI_MENU_TITLE_MISSION",
                   .TitleKey = "UI_PELLOW_EVENT_UI_TITLE_MISSION",
                   .DescriptionKey = "UI_EVENT_UI_DISCRIPTION_MISSION"},
                  {.Kind = EventTabKind::Shop, .MenuKey = "UI_PELLOW_EVENT_UI_MENU_TITLE_SHOP", .HasBadge = false},
                  {.Kind = EventTabKind::Collection,
                   .MenuKey = "UI_PELLOW_EVENT_UI_MENU_TITLE_COLLECTION",
                   .TitleKey = "UI_PELLOW_EVENT_UI_TITLE_COLLECTION",
                   .DescriptionKey = "UI_PELLOW_EVENT_UI_DESCRIPTION_COLLECTION"}},
         .RefreshesProductsAtOpening = false,
         .Collections = CollectionRun(CollectionId::PellowCollection1, 9),
         .FirstOpenKeyFormat = "HasOpenedPellowEventPopup_{0}",
         .FirstOpenTitleKey = "UI_PELLOW_EVENT_POPUP_FIRST_OPEN_TITLE",
         .FirstOpenMessageKey = "UI_PELLOW_EVENT_POPUP_FIRST_OPEN_MESSAGE"});

    // The same sculpture constant fills both EventSculptureIds and RemainingSculptureExchanges, so
    // a sculpture added to it joins both lists. No other record sets the second one. There is no
    // attendance event here, although the event has two games like Cindergrave.
    events.push_back({.Name = "FirstYear",
                      .EventNames = {"FirstYearA", "FirstYearB"},
                      .EventPeriodicProductIds = ListOf(Constants::FIRSTYEAR_EVENT_PACKAGE_IDS),
                      .EventSculptureIds = ListOf(Constants::FIRSTYEAR_SCULPTURE_IDS),
                      .EventNotOpenedCountdownTextKey = "",
                      .EventNotOpenedChapterLimitTextKey = "UI_FIRSTYEAR_EVENT_NOT_OPENED_CHAPTER_LIMIT",
                      .EventEndedTextKey = "UI_EVENT_ENDED",
                      .ConvertRemainingDiceTitleKey = "UI_FIRSTYEAR_EVENT_ENDS_REWARD_TITLE",
                      .ConvertRemainingDiceDescriptionKey = "UI_FIRSTYEAR_EVENT_ENDS_REWARD_DESCRIPTION",
                      .TemplatePath = "Lobbys/UIs/Events/FirstYearEvents/FirstYearEventPopup",
                      .FocusedTabSprite = TavickFocused,
                      .UnfocusedTabSprite = TavickUnfocused,
                      .Tabs = {{.Kind = EventTabKind::BoardGame,
                                .GameName = "FirstYearA",
                                .MenuKey = "UI_FIRSTYEAR_EVENT_UI_MENU_TITLE_MINIGAME_A",
                                .TitleKey = "UI_FIRSTYEAR_EVENT_UI_TITLE_MINIGAME_A"},
                               {.Kind = EventTabKind::BoardGame,
                                .GameName = "FirstYearB",
                                .MenuKey = "UI_FIRSTYEAR_EVENT_UI_MENU_TITLE_MINIGAME_B",
                                .TitleKey = "UI_FIRSTYEAR_EVENT_UI_TITLE_MINIGAME_B"},
                               {.Kind = EventTabKind::Missions,
                                .MenuKey = "UI_FIRSTYEAR_EVENT_UI_MENU_TITLE_MISSION",
                                .TitleKey = "UI_FIRSTYEAR_EVENT_UI_TITLE_MISSION",
                                .DescriptionKey = "UI_EVENT_UI_DISCRIPTION_MISSION"},
                               {.Kind = EventTabKind::Shop, .MenuKey = "UI_FIRSTYEAR_EVENT_UI_MENU_TITLE_SHOP"},
                               {.Kind = EventTabKind::Collection,
                                .MenuKey = "UI_FIRSTYEAR_EVENT_UI_MENU_TITLE_COLLECTION",
                                .TitleKey = "UI_FIRSTYEAR_EVENT_UI_TITLE_COLLECTION",
                                .DescriptionKey = "UI_FIRSTYEAR_EVENT_UI_DESCRIPTION_COLLECTION"}},
                      .Shop = EventShopContents{.TitleKey = "UI_FIRSTYEAR_EVENT_UI_TITLE_SHOP",
                                                .DescriptionKey = "UI_FIRSTYEAR_EVENT_UI_DESCRIPTION_SHOP",
                                                .AlphaTitleKey = "UI_FIRSTYEAR_EXCHANGE_A_TITLE",
                                                .AlphaDescriptionKey = "UI_FIRSTYEAR_EXCHANGE_A_DESCRIPTION",
                                                .AlphaSculpture = SculptureId::FirstYearA,
                                                .BetaTitleKey = "UI_FIRSTYEAR_EXCHANGE_B_TITLE",
                                                .BetaDescriptionKey = "UI_FIRSTYEAR_EXCHANGE_B_DESCRIPTION",
                                                .BetaSculpture = SculptureId::FirstYearB},
                      .RemainingSculptureExchanges = ListOf(Constants::FIRSTYEAR_SCULPTURE_IDS),
                      .Collections = CollectionRun(CollectionId::FirstYearCollection1, 16),
                      .FirstOpenKeyFormat = "HasOpenedFirstYearEventPopup_{0}",
                      .FirstOpenTitleKey = "UI_FIRSTYEAR_EVENT_POPUP_FIRST_OPEN_TITLE",
                      .FirstOpenMessageKey = "UI_FIRSTYEAR_EVENT_POPUP_FIRST_OPEN_MESSAGE"});

    // The only event with a sculpture exchange tab, a counted key and counted sculptures. The
    // popup keeps its count labels in the order of CountedSculptures, Tavick and then Beauty,
    // which is the reverse of EventSculptureIds, so the two lists must not be indexed alike. Its
    // first-open key has no {0} placeholder, unlike the keys of the other events that set one.
    events.push_back(
        {.Name = "Tavick",
         .EventNames = {"Tavick"},
         .EventPeriodicProductIds = {PeriodicProductId::Tavick_Package_Free, PeriodicProductId::Tavick_Package_Level1,
                                     PeriodicProductId::Tavick_Package_Level2, PeriodicProductId::Tavick_Package_Level3,
                                     PeriodicProductId::Tavick_Package_Level4,
                                     PeriodicProductId::Tavick_Package_Level5},
         .EventSculptureIds = {SculptureId::Beauty, SculptureId::Tavick},
         .EventNotOpenedCountdownTextKey = "UI_TAVICK_EVENT_NOT_OPENED_COUNTDOWN",
         .EventNotOpenedChapterLimitTextKey = "UI_TAVICK_EVENT_NOT_OPENED_CHAPTER_LIMIT",
         .EventEndedTextKey = "UI_TAVICK_EVENT_ENDED",
         .ConvertRemainingDiceTitleKey = "UI_TAVICK_EVENT_ENDS_REWARD_TITLE",
         .ConvertRemainingDiceDescriptionKey = "UI_TAVICK_EVENT_ENDS_REWARD_DESCRIPTION",
         .TemplatePath = "Lobbys/UIs/Events/TavickEvents/TavickEventPopup",
         .FocusedTabSprite = TavickFocused,
         .UnfocusedTabSprite = TavickUnfocused,
         .RebuildsTabRow = false,
         .Tabs = {{.Kind = EventTabKind::BoardGame,
                   .GameName = "Tavick",
                   .MenuKey = "UI_TAVICK_EVENT_UI_MENU_TITLE_MINIGAME",
                   .TitleKey = "UI_TAVICK_EVENT_POPUP_MINIGAME_TITLE_TEXT"},
                  {.Kind = EventTabKind::Missions,
                   .MenuKey = "UI_TAVICK_EVENT_UI_MENU_TITLE_MISSION",
                   .TitleKey = "UI_TAVICK_EVENT_UI_TITLE_MISSION",
                   .DescriptionKey = "UI_TAVICK_EVENT_UI_DISCRIPTION_MISSION"},
                  {.Kind = EventTabKind::Shop, .MenuKey = "UI_TAVICK_EVENT_UI_MENU_TITLE_SHOP"},
                  {.Kind = EventTabKind::SculptureExchange, .MenuKey = "UI_TAVICK_EVENT_UI_MENU_TITLE_EXCHANGE"}},
         .HasDisguiseKitRandomBox = true,
         .CountedKey = Shared::PackageBoxKey::TavickDisguiseKitRandomBoxKey,
         .CountedSculptures = {SculptureId::Tavick, SculptureId::Beauty},
         .RefreshesProductsAtOpening = false,
         .FirstOpenKeyFormat = "HasOpenedTavickEventPopup",
         .FirstOpenTitleKey = "UI_TAVICK_EVENT_POPUP_FIRST_OPEN_TITLE",
         .FirstOpenMessageKey = "UI_TAVICK_EVENT_POPUP_FIRST_OPEN_MESSAGE"});
    return events;
}

}  // namespace

// The one table that all callers share, handed out as const. The popup stores a reference to its
// event and not a copy, which works because the records stay at the same address until the program
// exits.
const std::vector<CollaborationEvent>& CollaborationEvents() {
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads arrive together. MakeEvents must not call this function
    // or FindCollaborationEvent, because entering the initialization again from within itself is
    // undefined behaviour.
    static const std::vector<CollaborationEvent> events = MakeEvents();
    return events;
}

// Looks an event up by its own name, with an exact, case-sensitive comparison. Game names are not
// considered: "Ostrel2B" is found because an event bears that name too, but "Ostrel2A" and
// "CindergraveA" give null.
const CollaborationEvent* FindCollaborationEvent(const std::string& name) {
    // The loop variable has to be a reference, since its address is returned. A copy would leave
    // the caller with a pointer to a destroyed local. If two records had the same name, the
    // earlier one would win.
    for (const CollaborationEvent& event : CollaborationEvents())
        if (event.Name == name)
            return &event;
    // An unknown name is an ordinary result and not an error, so callers must test for null before
    // using the pointer.
    return nullptr;
}

}  // namespace Vexel
