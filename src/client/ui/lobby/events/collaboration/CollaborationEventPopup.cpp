/*
 * Builds and runs an event's popup from its CollaborationEvent record: a row of tabs with a page
 * behind each, optional counters and a shortcut to the event's attendance. The constructor creates
 * the widgets, and Initialize then wires them, adds the badges and opens the first tab. Choosing a
 * tab goes through ShowTab to the method for that kind, which fills the page from the player's
 * current data, shows it alone and marks its button. Tabs, buttons and pages are matched by their
 * index in the record, so the three must keep the same order.
 */
#include "client/ui/lobby/events/collaboration/CollaborationEventPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventBadges.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "client/ui/lobby/events/collection/EventCollectionPage.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameTeasingPage.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/events/missions/EventMissionPage.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePage.h"
#include "client/ui/lobby/events/shop/EventShopPage.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Pins under the top edge count downwards as negative y, while PagesTop is an inset counted as
// positive. The counters hang at 40 and the tabs at 150, and the pages begin at 250, below both.
constexpr float TabRowY = -150;
constexpr float TabCaptionRim = 16;
constexpr float PagesTop = 250;
constexpr float CountersY = -40;

DateTime Now() {
    return UIServices::Current().UtcNow();
}

// The letter only keeps widget names apart, and does so for two board-game tabs: index 0 gives A,
// and every later index gives B.
std::string BoardGameTabLetter(int boardGameIndex) {
    return boardGameIndex == 0 ? "A" : "B";
}

}  // namespace

// Only creates the widgets. Tab captions, handlers and badge conditions are left to Initialize, so
// the popup is of no use until that has run.
CollaborationEventPopup::CollaborationEventPopup(const CollaborationEvent& event) : _event(event) {
    StretchOverParent();
    Image& backdrop = AddBackdrop(*this, "_backdrop");
    backdrop.StretchOverParent();
    _closeButton = &Place(SecondaryButton(*this, "_closeButton", "✕"),
                          {.Size = {110, 110}, .Pin = {Anchor::TopRight, {-20, -30}}});
    _closeButton->SetMinSize({});
    Widget& row = Place(AddRow(*this, "_tabButtons"), {.Pin = {Anchor::Top, {-50, TabRowY}}});
    row.EditChildLayout()->Spacing = 10;
    row.EditChildLayout()->Vertical = Align::Center;
    _attendanceButton = &Place(SecondaryButton(*this, "_attendanceButton", "🗓️"),
                               {.Size = {110, 110}, .Pin = {Anchor::TopLeft, {20, -30}}});
    _attendanceButton->SetMinSize({});
    // A button's usual padding left the calendar a shrunk speck in the middle of its face; it stands a little left
    // of the middle, clear of the badge on the corner.
    _attendanceButton->EditChildLayout()->Padding = Insets(8, 0, 20, 12);
    _attendanceButton->ButtonText()->SetStyle(ButtonText().Sized(52));
    _attendanceButtonRedDotSensor = &AddBadge(*_attendanceButton, {});
    // The calendar fills its button, so the badge stands on the corner rather than over the calendar.
    PinBadgeOnCorner(*_attendanceButtonRedDotSensor);
    // Over the tabs and the buttons while a move plays out, under the pages, whose overlays (the cards to pick
    // from) stay in reach.
    _blockerScreen = &AddImage(*this, "_blockerScreen");
    // The fill is fully transparent: this screen is there to stop taps, not to be seen.
    _blockerScreen->SetShape(Shape{.Top = Color{0, 0, 0, 0}, .Radius = 0});
    _blockerScreen->StretchOverParent();
    _blockerScreen->BlocksPointer = true;
    Widget& pages = AddChild<Widget>("_pages");
    pages.StretchOverParent({0, PagesTop, 0, 20});
    for (std::size_t i = 0; i < event.Tabs.size(); ++i)
        BuildTab(i, event.Tabs[i], row, pages);
    BuildCounters();
}

// An event that counts neither keys nor sculptures gets no row at all, and both the key text and
// the list of sculpture texts stay unset.
void CollaborationEventPopup::BuildCounters() {
    if (!_event.CountedKey && _event.CountedSculptures.empty())
        return;
    ResourcePool& pool = ResourcePool::Instance();
    Widget& counters = Place(AddRow(*this, "_counters"), {.Pin = {Anchor::Top, {0, CountersY}}});
    counters.EditChildLayout()->Spacing = 16;
    counters.EditChildLayout()->Vertical = Align::Center;
    // Returns the number's label, which the caller keeps so that UpdateCounters can rewrite it.
    const auto addCounter = [&](const std::string& name, const std::string& iconPath) {
        Widget& counter = AddRow(counters, name);
        counter.EditChildLayout()->Spacing = 4;
        counter.EditChildLayout()->Vertical = Align::Center;
        Place(AddImage(counter, name + "Icon"), {.Size = {64, 64}, .Input = false})
            .SetSprite(pool.LoadResource<Sprite>(iconPath));
        return &AddText(counter, name + "Text", "0", BodyText().OnOneLine(), {.Size = {100, 60}, .Input = false});
    };
    if (_event.CountedKey)
        _keyCountText = addCounter("_keyCount", IconPathExtensions::GetItemCardInfo(*_event.CountedKey).IconPath);
    // The labels are stored in the order of CountedSculptures, because UpdateCounters pairs the
    // two lists by index.
    for (const Shared::SculptureId sculpture : _event.CountedSculptures)
        _sculptureCountTexts.push_back(
            addCounter(Format("_{0}SculptureCount", EnumName(sculpture)), IconPathExtensions::IconPath(sculpture)));
}

// Brings the counts up to date as the popup is enabled, so that it does not show old numbers until
// the next Update.
void CollaborationEventPopup::OnEnable() {
    UpdateCounters();
}

void CollaborationEventPopup::Update() {
    UpdateCounters();
}

// Reads the counts from the player's data each time, so an exchange or purchase needs no notice to
// the popup. Without player data the last numbers stay as they are.
void CollaborationEventPopup::UpdateCounters() {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data)
        return;
    if (_keyCountText && _event.CountedKey)
        _keyCountText->SetText(Format("{0}", data->PackageBoxKeys.GetOr(*_event.CountedKey)));
    for (std::size_t i = 0; i < _sculptureCountTexts.size(); ++i)
        _sculptureCountTexts[i]->SetText(Format("{0}", data->Sculptures.GetOr(_event.CountedSculptures[i])));
}

// Creates the button and page of one tab and appends each to its list. It must be called once per
// tab in record order, since everything later finds them by the tab's index.
void CollaborationEventPopup::BuildTab(std::size_t index, const EventTab& tab, Widget& row, Widget& pages) {
    // Counts the board-game tabs before this one, teasers included, to pick its letter. With the
    // tabs BoardGame, Missions, BoardGameTeaser, index 2 counts 1 and gets
    // "_diceBoardGameBButton".
    int boardGames = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (_event.Tabs[i].Kind == EventTabKind::BoardGame || _event.Tabs[i].Kind == EventTabKind::BoardGameTeaser)
            ++boardGames;
    std::string buttonName;
    Widget* page = nullptr;
    switch (tab.Kind) {
        case EventTabKind::BoardGame:
            buttonName = "_diceBoardGame" + BoardGameTabLetter(boardGames) + "Button";
            page = &pages.AddChild<DiceBoardGamePage>("_boardGame" + BoardGameTabLetter(boardGames) + "Page");
            break;
        case EventTabKind::BoardGameTeaser:
            buttonName = "_diceBoardGame" + BoardGameTabLetter(boardGames) + "Button";
            page = &pages.AddChild<BoardGameTeasingPage>("_boardGame" + BoardGameTabLetter(boardGames) + "TeasingPage");
            break;
        case EventTabKind::Missions:
            buttonName = "_eventMissionButton";
            // Besides its place in _pages, the page is kept under its own type for the Show
            // methods. There is one such pointer for each of the mission, shop, exchange and
            // collection kinds, so a record should hold at most one tab of each.
            page = _eventMissionPage = &pages.AddChild<EventMissionPage>("_eventMissionPage");
            break;
        case EventTabKind::Shop:
            buttonName = "_eventShopButton";
            page = _eventShopPage = &pages.AddChild<EventShopPage>("_eventShopPage");
            // The slots and exchange buttons are only created here, one for each entry of the
            // record. ShowShop gives them their contents by index.
            for (std::size_t i = 0; i < _event.EmptyExchangeSlots.size(); ++i)
                _eventShopPage->AddEmptyExchangeButton();
            for (std::size_t i = 0; i < _event.RemainingSculptureExchanges.size(); ++i)
                _eventShopPage->AddRemainingSculptureExchangeButton();
            if (_event.HasDisguiseKitRandomBox)
                _eventShopPage->AddDisguiseKitRandomBox();
            break;
        case EventTabKind::SculptureExchange:
            buttonName = "_sculptureExchangeButton";
            page = _sculptureExchangePage = &pages.AddChild<SculptureExchangePage>("_sculptureExchangePage");
            break;
        case EventTabKind::Collection:
            buttonName = "_eventCollectionButton";
            page = _eventCollectionPage = &pages.AddChild<EventCollectionPage>("_eventCollectionPage");
            break;
    }
    VexelButton& button = Place(SecondaryButton(row, buttonName), {.Size = {176, SmallButtonHeight}});
    button.SetMinSize({});
    // A narrow rim, so that the longest caption ("Collection") stands at its full size, a little lower than on other
    // buttons so that it passes under the badge on the corner.
    button.EditChildLayout()->Padding = Insets(TabCaptionRim, 8, TabCaptionRim, 12);
    button.ButtonText()->SetStyle(CaptionText().OnOneLine());
    button.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(_event.UnfocusedTabSprite));
    _tabButtons.push_back(&button);
    _pages.push_back(page);
}

// Meant to run once per popup, as AddCollaborationEventPopup does: click handlers are cleared
// first, but the tab badges are added as new children and would pile up.
void CollaborationEventPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] {
        // An event with its own tracks replaced the lobby's music at opening, so it is put back
        // here. Other events never touched it.
        if (_event.MusicTracks > 0)
            EngineGlobal::Sounds().PlayBGM(LOBBY_MUSIC, BGMPlayRule::SkipRePlayIfSameBGM);
        Close(true);
    });
    Shared::UserGameData* data = EventPlayerData(this);
    // Comes before the tabs are wired and opened, so the shop's page and badge start from product
    // counts already reset for the current time.
    if (data && _event.RefreshesProductsAtOpening)
        data->PeriodicProductStatusData.CheckAndReset(Now());
    // Hides all pages. If the first tab then finds no data to show, the popup has no page open
    // rather than all of them at once.
    ShowOnly(nullptr);
    for (std::size_t i = 0; i < _event.Tabs.size(); ++i) {
        const EventTab& tab = _event.Tabs[i];
        VexelButton& button = *_tabButtons[i];
        button.onClick().Clear();
        // The index is captured by value, so each button keeps its own tab after the loop has
        // moved on.
        button.onClick().Add([this, i] { ShowTab(i); });
        button.ButtonText()->SetText(Localize(tab.MenuKey));
        if (!tab.HasBadge)
            continue;
        // The sensors created here are named "_redDotSensor", the name by which the lookup after
        // the switch finds them. A new kind with a badge of its own should use that name too, or
        // it will not be pinned to the corner.
        switch (tab.Kind) {
            case EventTabKind::BoardGame:
                button.AddChild<DiceBoardGameButtonRedDotSensor>("_redDotSensor").Initialize(tab.GameName);
                break;
            // HasBadge is true by default, yet a teaser gets no badge; the lookup below then finds
            // nothing to pin.
            case EventTabKind::BoardGameTeaser: break;
            case EventTabKind::Missions:
                button.AddChild<EventMissionButtonRedDotSensor>("_redDotSensor").Initialize(_event.EventNames);
                break;
            case EventTabKind::Shop:
                button.AddChild<EventShopButtonRedDotSensor>("_redDotSensor")
                    .Initialize(_event.EventSculptureIds, _event.EventPeriodicProductIds);
                break;
            case EventTabKind::Collection:
                AddBadge(button, [this] { return ShouldShowEventCollectionRedDot(); });
                break;
            case EventTabKind::SculptureExchange:
                button.AddChild<SculptureExchangeButtonRedDotSensor>("_redDotSensor")
                    .Initialize(_event.EventSculptureIds);
                break;
        }
        // The caption fills the tab, so the badge stands on its corner rather than over the caption's end.
        if (auto* badge = dynamic_cast<Widget*>(button.FindChild("_redDotSensor")))
            PinBadgeOnCorner(*badge);
    }
    const Handle<CollaborationEventPopup> self(this);
    // Opens the first tab through its click handler, the same path a tap takes. This waits for the
    // loop to end because the handlers and captions are set there.
    if (!_tabButtons.empty())
        _tabButtons.front()->onClick().Invoke();
    // Showing the first game may have closed the popup; the rest of the opening still runs.
    _attendanceButton->onClick().Clear();
    _attendanceButton->onClick().Add([this] { OpenAttendance(); });
    _attendanceButton->SetActive(_event.Attendance.has_value());
    _attendanceButtonRedDotSensor->Initialize([this] { return ShouldShowAttendanceRedDot(); });
    // The blocker starts switched off. From here on the board-game page turns it on and off
    // through the callback it gets in ShowBoardGame.
    ActivateBlockerScreen(false);
    CheckAndShowFirstOpenMessage();
    PlayEventMusic();
    UpdateCollectionPageRedDotStatus();
}

// Null while no page is active, as before the first tab is opened.
Widget* CollaborationEventPopup::ShownPage() const {
    for (Widget* page : _pages)
        if (page->IsActive())
            return page;
    return nullptr;
}

// Passing null matches no page and so hides them all.
void CollaborationEventPopup::ShowOnly(Widget* shown) {
    for (Widget* page : _pages)
        page->SetActive(page == shown);
}

// The at() call throws for an index outside the record, which lets the Show methods use the index
// unchecked. A new tab kind needs a case here as well as in BuildTab and Initialize.
void CollaborationEventPopup::ShowTab(std::size_t tab) {
    switch (_event.Tabs.at(tab).Kind) {
        case EventTabKind::BoardGame: return ShowBoardGame(tab);
        case EventTabKind::BoardGameTeaser: return ShowTeaser(tab);
        case EventTabKind::Missions: return ShowMissions(tab);
        case EventTabKind::Shop: return ShowShop(tab);
        case EventTabKind::Collection: return ShowCollections(tab);
        case EventTabKind::SculptureExchange: return ShowSculptureExchange(tab);
    }
}

// Restores the button chosen before, then marks the new one. The order matters when both are the
// same, as when ShowShop runs again after an exchange: the button is reset and then marked, and
// the other way round it would end up looking unchosen.
void CollaborationEventPopup::SelectButton(VexelButton& tab) {
    const Sprite* focused = ResourcePool::Instance().LoadResource<Sprite>(_event.FocusedTabSprite);
    const Sprite* unfocused = ResourcePool::Instance().LoadResource<Sprite>(_event.UnfocusedTabSprite);
    // The row puts every tab on its place first, the chosen one among them, so that the rise counts from there and
    // the row's first pass, which comes after the opening's choice, takes nothing back.
    float unfocusedY = 0;
    if (_event.FocusesByPosition) {
        // The height read here after the layout also serves to put the previous button back, as
        // the row stands all tabs at one height.
        tab.RebuildLayout();
        unfocusedY = tab.LocalPosition().Y;
    }
    if (_selectedButton) {
        _selectedButton->SetInteractable(true);
        _selectedButton->SetSprite(unfocused);
        if (_event.FocusesByPosition)
            _selectedButton->SetLocalPosition({_selectedButton->LocalPosition().X, unfocusedY});
        else
            _selectedButton->SetLocalScale(1);
    }
    _selectedButton = &tab;
    // The chosen tab takes no further taps, so its page is not filled anew by tapping it again.
    tab.SetInteractable(false, false);
    tab.SetSprite(focused);
    if (_event.FocusesByPosition) {
        // The rise is the difference of the two constants added to the row's height. If the row
        // puts tabs at -50 and the constants were 20 and 0, the chosen tab would stand at -30.
        tab.SetLocalPosition({tab.LocalPosition().X, unfocusedY + FOCUSED_TAB_Y - UNFOCUSED_TAB_Y});
        return;
    }
    tab.SetLocalScale(FOCUSED_TAB_SCALE);
    // Follows the scaling, so that the row is laid out with the tab already at its grown size.
    if (Widget* row = tab.ParentWidget(); row && _event.RebuildsTabRow)
        row->RebuildLayout();
}

void CollaborationEventPopup::ActivateBlockerScreen(bool activate) {
    _blockerScreen->SetActive(activate);
}

// Opens a game only if the player has a record for it. Without one the popup closes itself, before
// any page or button has changed.
void CollaborationEventPopup::ShowBoardGame(std::size_t tab) {
    const EventTab& game = _event.Tabs[tab];
    Shared::UserGameData* data = EventPlayerData(this);
    // Runs ahead of the lookup, so that a record added for the current time is found at once.
    if (data)
        Shared::DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(data->DiceBoardGameDatas, Now());
    const Shared::DiceBoardGameData* record = data ? data->DiceBoardGameDatas.Find(game.GameName) : nullptr;
    if (!record) {
        Log::I().Error(Format("[{0}] 주사위 보드 게임이 진행 중이 아닙니다. 팝업을 닫습니다.", game.GameName));
        Close(true);
        return;
    }
    // The cast holds because BuildTab made a DiceBoardGamePage at this index for every BoardGame
    // tab.
    auto& page = static_cast<DiceBoardGamePage&>(*_pages[tab]);
    // The page gets a callback through a Handle, so a move that ends after the popup is gone
    // changes nothing.
    page.Initialize(game.GameName, Localize(game.TitleKey), *record,
                    [self = Handle<CollaborationEventPopup>(this)](bool activate) {
                        if (CollaborationEventPopup* popup = self.Get())
                            popup->ActivateBlockerScreen(activate);
                    });
    ShowOnly(&page);
    // Brings the shortcut back after the mission, shop, collection or exchange tab has hidden it.
    if (_event.AttendanceFollowsTabs)
        _attendanceButton->SetActive(_event.Attendance.has_value());
    SelectButton(*_tabButtons[tab]);
}

void CollaborationEventPopup::ShowTeaser(std::size_t tab) {
    const EventTab& teaser = _event.Tabs[tab];
    const auto* schedule = Shared::StaticDataRepository::Instance().DiceBoardGames().FindSchedule(teaser.GameName);
    auto& page = static_cast<BoardGameTeasingPage&>(*_pages[tab]);
    // Without a schedule the countdown is given the present moment as its end, so no time is left
    // to count.
    page.Initialize(Localize(teaser.TitleKey), schedule ? schedule->SeasonEndAt(Now()) : Now());
    ShowOnly(&page);
    SelectButton(*_tabButtons[tab]);
}

// Without player data nothing changes, and the tab chosen before stays open with its button
// marked.
void CollaborationEventPopup::ShowMissions(std::size_t tab) {
    Shared::UserGameData* data = EventPlayerData(this);
    if (!data)
        return;
    const EventTab& missions = _event.Tabs[tab];
    // Both clean-ups run before the page is filled, because it is handed these same objects.
    data->Achievement.CheckAndClearAchievements(Now());
    data->MissionStatusData.CheckAndClearMissionStatus(Now());
    _eventMissionPage->Initialize(_event.EventNames, Localize(missions.TitleKey), Localize(missions.DescriptionKey),
                                  data->Achievement, data->MissionStatusData,
                                  [self = Handle<CollaborationEventPopup>(this)] {
                                      if (CollaborationEventPopup* popup = self.Get())
                                          popup->Close(true);
                                  });
    ShowOnly(_eventMissionPage);
    if (_event.AttendanceFollowsTabs)
        _attendanceButton->SetActive(false);
    SelectButton(*_tabButtons[tab]);
}

// Fills the whole shop page anew at each call, from the tab's button as well as after an exchange
// in the random-box banner.
void CollaborationEventPopup::ShowShop(std::size_t tab) {
    if (!_event.RefreshesProductsAtOpening)
        if (Shared::UserGameData* data = EventPlayerData(this))
            data->PeriodicProductStatusData.CheckAndReset(Now());
    if (const std::optional<EventShopContents>& shop = _event.Shop) {
        _eventShopPage->Initialize(
            Localize(shop->TitleKey), Localize(shop->DescriptionKey), Localize(shop->AlphaTitleKey),
            Localize(shop->AlphaDescriptionKey), shop->AlphaSculpture, Localize(shop->BetaTitleKey),
            Localize(shop->BetaDescriptionKey), shop->BetaSculpture, _event.EventPeriodicProductIds);
        const auto& slots = _event.EmptyExchangeSlots;
        // Checks both lengths, so that a record and a page with different counts fill only the
        // slots they share.
        for (std::size_t i = 0; i < slots.size() && i < _eventShopPage->EmptyExchangeButtons().size(); ++i)
            _eventShopPage->EmptyExchangeButtons()[i]->Initialize(Localize(slots[i].TitleKey), slots[i].ImagePath);
        if (_event.HasRandomBoxBanner) {
            // One of the event's games passing the check is enough. The banner receives the result
            // as its active state, so it is hidden until then.
            const bool enabled =
                std::ranges::any_of(_event.EventNames, &DiceBoardGamePage::CheckIsAdditionalRewardOpened);
            _eventShopPage->_remainingSculptureRandomBoxBanner->Initialize(
                shop->AlphaSculpture, Shared::GameConstants::OSTREL2A_REMAINING_SCULPTURE_RANDOM_BOX_PRICE,
                shop->BetaSculpture, Shared::GameConstants::OSTREL2B_REMAINING_SCULPTURE_RANDOM_BOX_PRICE, enabled,
                Shared::GameConstants::OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID,
                [self = Handle<CollaborationEventPopup>(this), tab] {
                    // An exchange changes the holdings, so the tab is filled again, which also
                    // initialises the banner again. The banner calls a copy of this function, so
                    // replacing the stored one meanwhile does not disturb the call under way.
                    if (CollaborationEventPopup* popup = self.Get())
                        popup->ShowShop(tab);
                });
        }
    } else {
        _eventShopPage->InitializeProducts(Localize(_event.Tabs[tab].MenuKey), _event.EventPeriodicProductIds);
    }
    const auto& remaining = _event.RemainingSculptureExchanges;
    for (std::size_t i = 0; i < remaining.size() && i < _eventShopPage->RemainingSculptureExchangeButtons().size(); ++i)
        _eventShopPage->RemainingSculptureExchangeButtons()[i]->Initialize(remaining[i]);
    ShowOnly(_eventShopPage);
    if (_event.AttendanceFollowsTabs)
        _attendanceButton->SetActive(false);
    SelectButton(*_tabButtons[tab]);
}

void CollaborationEventPopup::ShowCollections(std::size_t tab) {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data) {
        Log::I().Error("UserGameData is null. EventCollectionPage Cant not be opened.");
        return;
    }
    const EventTab& collections = _event.Tabs[tab];
    // The sets serve the look-up of completed collections and lose the record's order. The page is
    // therefore given the record's own list as well, to keep the order in which collections are
    // written there.
    const std::set<Shared::CollectionId> listed(_event.Collections.begin(), _event.Collections.end());
    const std::set<Shared::CollectionId> completed =
        Shared::StaticDataRepository::Instance().Collections().CheckAndGetCompletedCollections(
            listed, HeroesByType(*data), data->DisguiseKits);
    _eventCollectionPage->Initialize(Localize(collections.TitleKey), Localize(collections.DescriptionKey),
                                     _event.Collections, completed, data->RewardedCollections);
    ShowOnly(_eventCollectionPage);
    if (_event.AttendanceFollowsTabs)
        _attendanceButton->SetActive(false);
    SelectButton(*_tabButtons[tab]);
}

// Hands over the player's kits and sculptures as they stand now; coming back to the tab fills it
// again with current ones.
void CollaborationEventPopup::ShowSculptureExchange(std::size_t tab) {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data)
        return;
    _sculptureExchangePage->Initialize(data->DisguiseKits, data->Sculptures);
    ShowOnly(_sculptureExchangePage);
    if (_event.AttendanceFollowsTabs)
        _attendanceButton->SetActive(false);
    SelectButton(*_tabButtons[tab]);
}

// Looks for a collection that is complete but not yet rewarded and stops at the first. If the
// first is rewarded, the second incomplete and the third complete, the third sets the flag.
// Without player data the flag stays false.
void CollaborationEventPopup::UpdateCollectionPageRedDotStatus() {
    _showEventCollectionRedDot = false;
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data)
        return;
    const Shared::OwnedHeroes heroes = HeroesByType(*data);
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    for (const Shared::CollectionId id : _event.Collections) {
        if (data->RewardedCollections.contains(id))
            continue;
        if (collections.IsCompleted(id, heroes, data->DisguiseKits)) {
            _showEventCollectionRedDot = true;
            return;
        }
    }
}

// Works the flag out again at each question from the badge, so the dot goes out once the last
// reward is taken without anyone reporting it.
bool CollaborationEventPopup::ShouldShowEventCollectionRedDot() {
    UpdateCollectionPageRedDotStatus();
    return _showEventCollectionRedDot;
}

bool CollaborationEventPopup::ShouldShowAttendanceRedDot() const {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data || !_event.Attendance)
        return false;
    const auto status = std::ranges::find(data->AttendanceStatuses, *_event.Attendance, &Shared::AttendanceStatus::Id);
    // A player without a status for this attendance has nothing to collect, so no dot is shown.
    if (status == data->AttendanceStatuses.end())
        return false;
    const auto* attendance = Shared::StaticDataRepository::Instance().Attendances().Get(*_event.Attendance);
    if (!attendance)
        return false;
    // Attended days are capped at the number of rewards. With 10 days, 7 rewards and 6 taken, 6 <
    // 7 shows the dot; after the seventh, 7 < 7 puts it out, whereas the bare 10 days would keep
    // it lit for good.
    return status->RewardedCount < std::min(status->AttendedDays, static_cast<int>(attendance->Rewards.size()));
}

void CollaborationEventPopup::OpenAttendance() const {
    const Shared::UserGameData* data = EventPlayerData(this);
    auto* root = EventLobby(this);
    const CollaborationAttendanceBook* book =
        _event.Attendance ? FindCollaborationAttendanceBook(*_event.Attendance) : nullptr;
    // A book is found only when the event has an attendance, so this check also covers the use of
    // Attendance below. If anything is absent, the tap does nothing.
    if (!data || !root || !book)
        return;
    const auto status = std::ranges::find(data->AttendanceStatuses, *_event.Attendance, &Shared::AttendanceStatus::Id);
    if (status != data->AttendanceStatuses.end())
        AddCollaborationAttendancePopup(*root, *book, *status);
}

void CollaborationEventPopup::CheckAndShowFirstOpenMessage() const {
    if (std::string_view(_event.FirstOpenKeyFormat).empty())
        return;
    // The account id is part of the key, so each account on a device gets the message for itself.
    const std::string key = Format(_event.FirstOpenKeyFormat, GameClient::Instance().CS().CachedAccountId());
    Preferences& preferences = Preferences::Current();
    if (preferences.HasKey(key))
        return;
    // Stored before the message is shown, so later openings by this account skip it.
    preferences.SetString(key, "True");
    if (auto* root = EventLobby(this))
        root->AddCommonMessagePopup(Localize(_event.FirstOpenTitleKey), Localize(_event.FirstOpenMessageKey),
                                    Localize("UI_OK"), {});
}

void CollaborationEventPopup::PlayEventMusic() const {
    if (_event.MusicTracks <= 0)
        return;
    // Without UI services or a random source the first track is played, so the popup can open in a
    // bare setting.
    Random* draw = UIServices::TryCurrent() ? UIServices::TryCurrent()->Draw : nullptr;
    // The bound is the smaller of the record's number and the length of EVENT_MUSIC, so a record
    // that asks for 4 tracks from a list of 2 draws with a bound of 2.
    const int track = draw ? draw->Range(0, std::min<int>(_event.MusicTracks, std::size(EVENT_MUSIC))) : 0;
    EngineGlobal::Sounds().PlayBGM(EVENT_MUSIC[track], BGMPlayRule::SkipRePlayIfSameBGM);
}

CollaborationEventPopup& AddCollaborationEventPopup(LobbySceneUIRoot& root, const CollaborationEvent& event) {
    auto& popup = root.CreateAndAddPopup<CollaborationEventPopup>(event.TemplatePath, true, true, true);
    // Hands the popup the function by which it asks to be closed. The final false means that a tap
    // outside does not close it.
    popup.Initialize(
        [&root, handle = Handle<CollaborationEventPopup>(&popup)](bool skipAnimation) {
            // The popup may already have been destroyed by an earlier request, in which case the
            // Handle is empty and a repeated one does nothing.
            if (CollaborationEventPopup* shown = handle.Get())
                root.CloseAndDestroyPopup(*shown, {}, skipAnimation);
        },
        false);
    return popup;
}

}  // namespace Vexel
