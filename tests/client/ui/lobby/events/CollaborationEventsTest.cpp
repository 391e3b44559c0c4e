// The anniversary and Tavick events on the one event popup: their tabs, first-open messages, the anniversary's
// leftover trophy trade, and Tavick's counters, kit slots and key box.
#include <stdexcept>

#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/events/EventButton.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "client/ui/lobby/events/banners/RemainingSculptureRandomBoxBanner.h"
#include "client/ui/lobby/events/collaboration/CollaborationEventPopup.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePlayer.h"
#include "client/ui/lobby/events/sculptures/RemainingSculptureExchangeButton.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePage.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"
#include "client/ui/lobby/events/shop/EventShopPage.h"
#include "client/ui/lobby/events/shop/TavickDisguiseKitRandomBox.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DisguiseGrade;
using Shared::DisguiseKitId;
using Shared::SculptureId;

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// Signed in as account 1234, so that what is remembered per account has an account to go by.
class CollaborationEventsTest : public LobbyFixture {
protected:
    CollaborationEventsTest() {
        RegisterEventsFeature(Features, Resources);
        RegisterPreviewPopups(Resources);
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
    }

    CollaborationEventPopup& Open(const char* event, const Shared::UserGameData& player) {
        LobbySceneUIRoot& root = OpenLobby(player);
        auto& popup = AddCollaborationEventPopup(root, *FindCollaborationEvent(event));
        Step();
        return popup;
    }

    // The exchange of an Ostrel sculpture for the Dice prince kit.
    SculptureExchangePopup& OpenExchange() {
        OpenLobby(Player(4));
        BasePopup::CloseRequester close;
        auto* exchange = Lobby->AddPopupOfKind<SculptureExchangePopup>(
            LobbyPopupKind{.TemplatePath = SculptureExchangePopup::TEMPLATE_PATH}, close);
        if (!exchange)
            throw std::logic_error("An exchange popup is open already.");
        exchange->Initialize(close, false, SculptureId::Ostrel2A, DisguiseKitId::Dice_Prince, {});
        Step();
        return *exchange;
    }

    SystemClock Clock;
    Offline Network;
    GameClient Client;

    int MessagePopups() const {
        int count = 0;
        for (const BasePopup* popup : Lobby->Popups())
            count += popup->Name() == "Commons/Popups/CommonPopup";
        return count;
    }

    PreviewPopup* OpenPreview() const {
        for (BasePopup* popup : Lobby->Popups())
            if (auto* preview = dynamic_cast<PreviewPopup*>(popup))
                return preview;
        return nullptr;
    }

    template <class T>
    T& Find(Widget& under, const char* name) {
        auto* found = dynamic_cast<T*>(under.FindDescendant(name));
        if (!found)
            throw std::runtime_error(std::string("no ") + name);
        return *found;
    }
};

// A missions tab lists the missions of the event's games, so an event that offers the tab has missions to list.
TEST(CollaborationEventTable, EveryMissionsTabHasMissionsToList) {
    const auto& missions = Shared::SampleData().Missions();
    for (const CollaborationEvent& event : CollaborationEvents()) {
        if (std::ranges::none_of(event.Tabs, [](const EventTab& tab) { return tab.Kind == EventTabKind::Missions; }))
            continue;
        std::size_t listed = 0;
        for (const std::string& name : event.EventNames)
            listed += missions.GetAllEventMissions(name).size();
        EXPECT_GT(listed, 0u) << event.Name;
    }
}

TEST(SculptureExchangeSlots, AnnounceTheWeeksToComeShowTakenKitsAndOfferTheRest) {
    const std::vector<DisguiseKitId> released{DisguiseKitId::Vavodo_Tavick, DisguiseKitId::Direraz_Tavick};
    Shared::DisguiseKitMap kits;
    kits.Set(DisguiseKitId::Vavodo_Tavick, {.Id = DisguiseKitId::Vavodo_Tavick, .Grade = DisguiseGrade::A});
    kits.Set(DisguiseKitId::Direraz_Tavick, {.Id = DisguiseKitId::Direraz_Tavick, .Grade = DisguiseGrade::B});
    EXPECT_EQ(SculptureExchangeSlotOf(released, 0, kits), SculptureExchangeSlotKind::Complete);
    EXPECT_EQ(SculptureExchangeSlotOf(released, 1, kits), SculptureExchangeSlotKind::Exchange) << "below grade A";
    EXPECT_EQ(SculptureExchangeSlotOf(released, 2, kits), SculptureExchangeSlotKind::ComingSoon);
    EXPECT_EQ(SculptureExchangeSlotOf(released, 0, {}), SculptureExchangeSlotKind::Exchange);
}

// The cards to pick from cover the whole screen, so that neither the board's spaces nor the tabs take a tap meanwhile.
TEST_F(CollaborationEventsTest, TheCardsToPickFromStandAloneOverTheBoardAndTheTabs) {
    Shared::UserGameData player = Player(12);
    player.DiceBoardGameDatas.Set("CindergraveA", {.GameName = "CindergraveA", .AvailableDices = 3});
    CollaborationEventPopup& popup = Open("Cindergrave", player);
    while (MessagePopups() > 0)
        Lobby->CloseAndDestroyPopup(*Lobby->Popups().back(), {}, true);
    auto& cards = *Find<DiceBoardGamePage>(popup, "_boardGameAPage")._cardDisplayer;
    cards.SetActive(true);
    int picked = -1;
    cards.ShowAndWaitForManualSelectCard(false, [&picked](int card) { picked = card; });
    StepSeconds(2);
    ASSERT_EQ(picked, -1) << "still waiting for a pick";
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
    StepSeconds(16);
    EXPECT_GE(picked, 0) << "picked by the clock at last";
}

// Ten moves spent to the last one: the refresh forces one move a press, and the button keeps the red of no moves left.
TEST_F(CollaborationEventsTest, TheLastTenMovesSpentLeaveTheRollButtonRed) {
    Shared::UserGameData player = Player(12);
    const Shared::DiceBoardGameData ten{.GameName = "CindergraveA", .AvailableDices = 10, .NumberOfCompletions = 3};
    player.DiceBoardGameDatas.Set("CindergraveA", ten);
    CollaborationEventPopup& popup = Open("Cindergrave", player);
    auto& page = Find<DiceBoardGamePage>(popup, "_boardGameAPage");
    page.Initialize("CindergraveA", "Board A", ten, [](bool) {});
    ASSERT_FALSE(page._rollOneToggle->IsOn());
    ASSERT_EQ(page._rollButton->ButtonText()->Text(), "X 10");

    Shared::DiceBoardGameData spent = ten;
    spent.AvailableDices = 0;
    page.RefreshGameDataDisplay(spent);
    EXPECT_EQ(page._rollButton->ButtonText()->Text(), "X 1");
    EXPECT_EQ(page._rollButton->ButtonText()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(page._rollOneToggle->IsOn());
    EXPECT_FALSE(page._rollOneToggle->IsActive());
}

// A tab's caption fills its width, so a badge over the corner inside it stood on the caption's last letters (the
// focused first tab, grown, most of all): every badge of every event's tabs stays clear of the caption's letters.
TEST_F(CollaborationEventsTest, EveryTabBadgeStandsClearOfItsCaption) {
    for (const CollaborationEvent& event : CollaborationEvents()) {
        SCOPED_TRACE(event.Name);
        CollaborationEventPopup& popup = Open(event.Name.c_str(), Player(12));
        int badges = 0;
        for (VexelButton* tab : popup.TabButtons()) {
            auto* badge = dynamic_cast<Widget*>(tab->FindChild("_redDotSensor"));
            if (!badge)
                continue;
            ++badges;
            Label& caption = *tab->ButtonText();
            ASSERT_FALSE(caption.Text().empty());
            EXPECT_FALSE(badge->CanvasRect().Overlaps(LettersOf(caption))) << caption.Text();
        }
        EXPECT_GT(badges, 0);
        DestroyLobby();
    }
}

// The chosen tab stands out and takes no press: it grows to 1.2, or in the Ostrel event rises 20 above the others,
// and the tab left goes back among them.
TEST_F(CollaborationEventsTest, TheChosenTabGrowsOrRisesAndTheTabLeftReturns) {
    for (const char* event : {"Cindergrave", "Ostrel"}) {
        SCOPED_TRACE(event);
        CollaborationEventPopup& popup = Open(event, Player(12));
        VexelButton& board = *popup.TabButtons()[0];
        const CollaborationEvent& record = *FindCollaborationEvent(event);
        const auto missionsTab = std::ranges::find(record.Tabs, EventTabKind::Missions, &EventTab::Kind);
        VexelButton& missions = *popup.TabButtons()[static_cast<std::size_t>(missionsTab - record.Tabs.begin())];
        const bool rises = record.FocusesByPosition;
        const auto standsOut = [&](VexelButton& chosen, VexelButton& other) {
            EXPECT_EQ(popup.SelectedButton(), &chosen);
            EXPECT_FALSE(chosen.Interactable());
            EXPECT_TRUE(other.Interactable());
            if (rises) {
                EXPECT_FLOAT_EQ(chosen.CanvasRect().Y - other.CanvasRect().Y, 20);
                EXPECT_FLOAT_EQ(chosen.LocalScale().X, 1);
            } else {
                EXPECT_FLOAT_EQ(chosen.LocalScale().X, 1.2f);
                EXPECT_FLOAT_EQ(other.LocalScale().X, 1);
            }
        };
        standsOut(board, missions);
        missions.onClick().Invoke();
        StepSeconds(0.2f);
        standsOut(missions, board);
        DestroyLobby();
    }
}

// The calendar fills its button, so a badge inside the button's corner covered a quarter of it; and the calendar
// stands at its full size, where the button's usual padding shrank it to a speck.
TEST_F(CollaborationEventsTest, TheCalendarsBadgeStandsClearOfTheCalendar) {
    CollaborationEventPopup& popup = Open("Ostrel2", Player(12));
    ASSERT_TRUE(popup._attendanceButton->IsActive());
    Label& calendar = *popup._attendanceButton->ButtonText();
    ASSERT_EQ(calendar.Text(), "🗓️");
    EXPECT_FALSE(popup._attendanceButtonRedDotSensor->CanvasRect().Overlaps(LettersOf(calendar)));
    ASSERT_FALSE(calendar.Arranged().Glyphs.empty());
    EXPECT_FLOAT_EQ(calendar.Arranged().Glyphs.front().Size, calendar.Style().Size);
}

// Every tab's caption has the room to stand at its full size in English and in Korean ("Collection" and "Missions"
// were shrunk to small print).
TEST_F(CollaborationEventsTest, EveryTabCaptionFitsItsTabAtFullSize) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        texts.SetLanguage(language);
        for (const CollaborationEvent& event : CollaborationEvents()) {
            SCOPED_TRACE(event.Name);
            CollaborationEventPopup& popup = Open(event.Name.c_str(), Player(12));
            for (VexelButton* tab : popup.TabButtons()) {
                Label& caption = *tab->ButtonText();
                ASSERT_FALSE(caption.Text().empty());
                EXPECT_LE(caption.PreferredWidth(), caption.Size().X + 0.5f) << caption.Text();
                EXPECT_LE(caption.PreferredHeight(caption.Size().X), caption.Size().Y + 0.5f) << caption.Text();
            }
            DestroyLobby();
        }
    }
    texts.SetLanguage(before);
}

// A space's reward is drawn large enough to be told apart: its picture takes most of the space and stays inside it
// (the box and dice pictures were dots in the middle of their spaces).
TEST_F(CollaborationEventsTest, EveryBoardSpacesRewardPictureFillsMostOfItsSpace) {
    CollaborationEventPopup& popup = Open("Ostrel", Player(12));
    auto& page = Find<DiceBoardGamePage>(popup, "_boardGameAPage");
    int pictures = 0;
    for (Widget* space : page.Spaces()) {
        auto* card = dynamic_cast<Widget*>(space->FindChild("_rewardItemCard"));
        if (!card)
            continue;
        const Rect room = space->CanvasRect();
        const Rect picture = dynamic_cast<Widget&>(*card->FindDescendant("_icon")).CanvasRect();
        EXPECT_GE(picture.Width, 0.5f * room.Width) << space->Name();
        EXPECT_TRUE(room.Contains(picture.Min()) && room.Contains(picture.Max())) << space->Name();
        ++pictures;
    }
    EXPECT_GE(pictures, 6);
}

// A walk goes space by space from where the token stands, round past the last space, with the lap rewards out of
// reach until it ends; a page hidden on the way stops it there, without its end's callback.
TEST_F(CollaborationEventsTest, TheTokenWalksRoundTheBoardAndStopsWhenThePageIsHidden) {
    CollaborationEventPopup& popup = Open("Cindergrave", Player(12));
    auto& page = Find<DiceBoardGamePage>(popup, "_boardGameAPage");
    const int spaces = static_cast<int>(page.Spaces().size());
    const Widget& strip = page._completionRewardsScrollRect->Content();
    page.MovePlayerToSpace(spaces - 2, true, {}, {});
    int ended = 0;
    page.MovePlayerToSpace(0, false, {3}, [&ended] { ++ended; });
    StepSeconds(0.5f);
    EXPECT_FALSE(strip.ReceivesInput);
    // 0.45 s of setting off, three steps of 0.45 s and 0.9 s of stopping.
    StepSeconds(2.4f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(strip.ReceivesInput);
    EXPECT_EQ(page._player->LocalPosition(), page.Spaces()[1]->LocalPosition()) << "the walk passes the start";

    page.MovePlayerToSpace(0, false, {5}, [&ended] { ++ended; });
    StepSeconds(1.0f);
    page.SetActive(false);
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(strip.ReceivesInput);
}

// The token stands on the upper half of its space, so that on every space the amount of the reward stays in sight
// (on the start space it hid "3.0K").
TEST_F(CollaborationEventsTest, TheTokenLeavesTheAmountOfItsSpaceInSight) {
    CollaborationEventPopup& popup = Open("Cindergrave", Player(12));
    auto& page = Find<DiceBoardGamePage>(popup, "_boardGameAPage");
    int amounts = 0;
    for (std::size_t index = 0; index < page.Spaces().size(); ++index) {
        Widget& space = *page.Spaces()[index];
        auto* card = dynamic_cast<RewardItemCard*>(space.FindChild("_rewardItemCard"));
        if (!card || card->AmountText().empty())
            continue;
        page.MovePlayerToSpace(static_cast<int>(index), true, {}, {});
        Step();
        Label& amount = Find<Label>(*card, "_text");
        const Rect letters = LettersOf(amount);
        EXPECT_FALSE(page._player->_skeleton->CanvasRect().Overlaps(letters)) << space.Name() << " " << amount.Text();
        EXPECT_FALSE(page._player->_groundCircle->CanvasRect().Overlaps(letters)) << space.Name();
        ++amounts;
    }
    EXPECT_GE(amounts, 6);
}

// The anniversary popup opens on board A with its five tabs; the message of the first opening shows once.
// Each event's button keeps its name and its time left in boxes of their own, each text fitting its box, so that a
// long name such as the Ostrel 2 finale's never runs into the countdown.
TEST_F(CollaborationEventsTest, EveryEventButtonKeepsItsNameClearOfItsTimeLeft) {
    LobbySceneUIRoot& root = OpenLobby(Player(12));
    for (const CollaborationEvent& event : CollaborationEvents()) {
        SCOPED_TRACE(event.Name);
        auto& button = Find<EventButton>(root, (event.Name + "EventButton").c_str());
        button.Initialize();
        button.SetActive(true);
        Label& name = Find<Label>(button, "_eventNameText");
        Label& left = *button._buttonText;
        // The longest countdown the button writes, whatever the event's dates in this build.
        left.SetText("21 days left");
        Step();
        ASSERT_FALSE(name.Text().empty());
        EXPECT_FALSE(name.CanvasRect().Overlaps(left.CanvasRect()));
        EXPECT_FALSE(name.Overflows());
        EXPECT_FALSE(left.Overflows());
    }
}

// Past its 180th lap a Cindergrave board tells of its additional lap rewards once for each account, and lists them.
TEST_F(CollaborationEventsTest, TheAdditionalLapRewardsAreAnnouncedOnceForEachAccount) {
    Shared::UserGameData player = Player(12);
    auto& board = player.DiceBoardGameDatas.GetOrAdd("CindergraveA");
    board.GameName = "CindergraveA";
    board.NumberOfCompletions = 185;
    board.LastRewardedCompletionCount = 150;
    for (const char* account : {"1234", "5678"})
        Preferences::Current().SetString(std::string("HasOpenedCindergraveEventPopup_") + account, "True");
    CollaborationEventPopup& popup = Open("Cindergrave", player);
    EXPECT_EQ(MessagePopups(), 1);
    EXPECT_EQ(Preferences::Current().GetString("HasOpenedAdditionalRewardPopup_CindergraveA_1234"), "True");
    const auto lapsListed = [&popup, this] {
        return Find<DiceBoardGamePage>(popup, "_boardGameAPage")
                   ._completionRewardsScrollRect->Content()
                   .FindChild("CompletionRewardButton200") != nullptr;
    };
    EXPECT_TRUE(lapsListed());

    AddCollaborationEventPopup(*Lobby, *FindCollaborationEvent("Cindergrave"));
    Step();
    EXPECT_EQ(MessagePopups(), 1) << "told once";
    Client.CS().SetSessionInfo(5678, "GV_b", "token");
    AddCollaborationEventPopup(*Lobby, *FindCollaborationEvent("Cindergrave"));
    Step();
    EXPECT_EQ(MessagePopups(), 2) << "another account is told in its turn";
}

TEST_F(CollaborationEventsTest, TheAnniversaryOpensOnBoardAAndGreetsTheAccountOnce) {
    CollaborationEventPopup& popup = Open("FirstYear", Player(4));
    ASSERT_EQ(popup.TabButtons().size(), 5u);
    EXPECT_EQ(popup.ShownPage(), popup.FindDescendant("_boardGameAPage"));
    EXPECT_EQ(popup.SelectedButton(), popup.TabButtons()[0]);
    EXPECT_EQ(Find<DiceBoardGamePage>(popup, "_boardGameAPage")._titleText->Text(), "Anniversary board A");
    EXPECT_EQ(MessagePopups(), 1);
    EXPECT_EQ(Preferences::Current().GetString("HasOpenedFirstYearEventPopup_1234"), "True");
    popup.TabButtons()[1]->onClick().Invoke();
    EXPECT_EQ(popup.ShownPage(), popup.FindDescendant("_boardGameBPage")) << "both boards run at once";

    AddCollaborationEventPopup(*Lobby, *FindCollaborationEvent("FirstYear"));
    Step();
    EXPECT_EQ(MessagePopups(), 1);
    // Another account on the same device is greeted in its turn.
    Client.CS().SetSessionInfo(5678, "GV_b", "token");
    AddCollaborationEventPopup(*Lobby, *FindCollaborationEvent("FirstYear"));
    Step();
    EXPECT_EQ(MessagePopups(), 2);
}

TEST_F(CollaborationEventsTest, TheTavickEventGreetsTheDeviceOnceWhateverTheAccount) {
    Open("Tavick", Player(4));
    EXPECT_EQ(MessagePopups(), 1);
    EXPECT_EQ(Preferences::Current().GetString("HasOpenedTavickEventPopup"), "True");
    Client.CS().SetSessionInfo(5678, "GV_b", "token");
    AddCollaborationEventPopup(*Lobby, *FindCollaborationEvent("Tavick"));
    Step();
    EXPECT_EQ(MessagePopups(), 1);
}

// The calendar beside the tabs opens the event's own attendance book, lit while an attended day waits; the Ostrel2
// shard and Cindergrave popups show it on their boards only, the Ostrel2 halves whatever the tab.
TEST_F(CollaborationEventsTest, TheAttendanceShortcutOpensTheEventsOwnBook) {
    using Shared::AttendanceEventId;
    const struct {
        const char* Event;
        AttendanceEventId Attendance;
        const char* Book;
        bool OnBoardsOnly;
    } cases[] = {
        {"Ostrel2", AttendanceEventId::Ostrel, "Lobbys/UIs/Attendances/Ostrels/OstrelAttendancePopup", false},
        {"Ostrel2B", AttendanceEventId::Ostrel2, "Lobbys/UIs/Attendances/Ostrels/Ostrel2AttendancePopup", false},
        {"Ostrel2Shard", AttendanceEventId::Ostrel3, "Lobbys/UIs/Attendances/Ostrels/Ostrel3AttendancePopup", true},
        {"Cindergrave", AttendanceEventId::Cindergrave, "Lobbys/UIs/Attendances/Cindergrave/CindergraveAttendancePopup",
         true},
    };
    RegisterCollaborationAttendanceTemplates(Resources);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Event);
        Shared::UserGameData player = Player(12);
        player.AttendanceStatuses.push_back({.Id = c.Attendance, .AttendedDays = 2, .RewardedCount = 1});
        // The books open once the attendance has been announced as open.
        LobbySceneUIRoot& root = OpenLobby(player);
        for (int announcement = 0;
             announcement < 40 && (root.Locker().OpenPopup() || root.CheckAndOpenContentUnlockPopup());
             ++announcement) {
            StepSeconds(3);
            UIProbe::Tap("UnlockContentPopup/_backgroundButton");
            StepSeconds(3);
        }
        ASSERT_TRUE(root.Locker().IsUnlocked(Shared::ContentType::Attendance));
        CollaborationEventPopup& popup = AddCollaborationEventPopup(root, *FindCollaborationEvent(c.Event));
        Step();
        ASSERT_TRUE(popup._attendanceButton->IsActive());
        EXPECT_TRUE(popup.ShouldShowAttendanceRedDot());
        popup._attendanceButton->onClick().Invoke();
        Step();
        const auto opened = std::ranges::count_if(Lobby->Popups(), [&](const BasePopup* open) {
            return dynamic_cast<const CollaborationAttendancePopup*>(open) && open->Name() == c.Book;
        });
        EXPECT_EQ(opened, 1);
        popup.TabButtons()[popup.TabButtons().size() - 2]->onClick().Invoke();
        EXPECT_EQ(popup._attendanceButton->IsActive(), !c.OnBoardsOnly);
        popup.TabButtons()[0]->onClick().Invoke();
        EXPECT_TRUE(popup._attendanceButton->IsActive());
        Lobby->MutablePlayerData().AttendanceStatuses.front().RewardedCount = 2;
        EXPECT_FALSE(popup.ShouldShowAttendanceRedDot());
        DestroyLobby();
    }
    // An event without a book of its own has no shortcut.
    EXPECT_FALSE(Open("FirstYear", Player(12))._attendanceButton->IsActive());
}

// A completed anniversary collection lights its tab until claimed.
TEST_F(CollaborationEventsTest, ACompleteUnclaimedAnniversaryCollectionLightsItsTab) {
    Shared::UserGameData player = Player(4);
    for (const HeroType hero : {HeroType::Zavod, HeroType::Direraz}) {
        const Shared::HeroData owned{
            .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = hero, .Grade = Grade::B};
        player.Heroes.Set(owned.InstanceId, owned);
    }
    CollaborationEventPopup& popup = Open("FirstYear", player);
    auto& tabDot = Find<RedDotSensorBase>(Find<Widget>(popup, "_eventCollectionButton"), "_redDotSensor");
    StepSeconds(0.4f);
    EXPECT_TRUE(popup.ShouldShowEventCollectionRedDot());
    EXPECT_EQ(tabDot.CurrentStatus(), RedDotStatus::Updated);
    Lobby->MutablePlayerData().RewardedCollections.insert(Shared::CollectionId::FirstYearCollection1);
    Lobby->MutablePlayerData().RewardedCollections.insert(Shared::CollectionId::FirstYearCollection6);
    EXPECT_FALSE(popup.ShouldShowEventCollectionRedDot());
    // The tab's dot polls the data, so it goes off at its next look, within a third of a second.
    StepSeconds(0.34f);
    EXPECT_EQ(tabDot.CurrentStatus(), RedDotStatus::None);
}

// Each kit's name stands whole between its figure and the Trade button, clear of the button's badge, in English and in
// Korean: the button covered the second line of "Ziduv (Cindergrave Diraz)".
TEST_F(CollaborationEventsTest, TheKitNamesOfTheShopStandClearOfTheirFigureAndTheTradeButton) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        SCOPED_TRACE(static_cast<int>(language));
        texts.SetLanguage(language);
        Shared::UserGameData player = Player(12);
        for (const SculptureId sculpture : {SculptureId::CindergraveA, SculptureId::CindergraveB})
            player.Sculptures.Set(sculpture, 1);
        CollaborationEventPopup& popup = Open("Cindergrave", player);
        while (MessagePopups() > 0)
            Lobby->CloseAndDestroyPopup(*Lobby->Popups().back(), {}, true);
        popup.TabButtons()[3]->onClick().Invoke();
        StepSeconds(1);
        UISystem::Current().UpdateLayout();
        int names = 0;
        for (const SculptureExchangeSection* section : {&popup._eventShopPage->_alpha, &popup._eventShopPage->_beta})
            for (SculptureExchangeButton* slot : section->Buttons) {
                if (!slot->IsActiveInHierarchy() || !slot->_exchangeButton->IsActive())
                    continue;
                ++names;
                const Rect name = LettersOf(*slot->_nameText);
                SCOPED_TRACE(slot->_nameText->Text());
                EXPECT_TRUE(slot->_nameText->CanvasRect().Expanded(0.5f).Intersection(name) == name);
                EXPECT_FALSE(name.Overlaps(slot->_exchangeButton->CanvasRect()));
                EXPECT_FALSE(name.Overlaps(slot->_illustration->CanvasRect()));
                ASSERT_TRUE(slot->_redDotSensor->IsActiveInHierarchy());
                EXPECT_FALSE(name.Overlaps(slot->_redDotSensor->CanvasRect()));
            }
        EXPECT_GE(names, 5);
        DestroyLobby();
    }
    texts.SetLanguage(before);
}

// Without a leftover trophy the trade is shut and its price of one reads red; a trophy opens it in white.
TEST_F(CollaborationEventsTest, ALeftoverTrophyTradeOpensWithATrophyAndLocksWhileItIsConfirmed) {
    Shared::UserGameData player = Player(4);
    player.Sculptures.Set(SculptureId::FirstYearB, 1);
    CollaborationEventPopup& popup = Open("FirstYear", player);
    popup.TabButtons()[3]->onClick().Invoke();
    Step();
    const auto& buttons = popup._eventShopPage->RemainingSculptureExchangeButtons();
    ASSERT_EQ(buttons.size(), 2u);
    RemainingSculptureExchangeButton& gold = *buttons[0];
    RemainingSculptureExchangeButton& silver = *buttons[1];
    EXPECT_FALSE(gold._exchangeButton->Interactable());
    EXPECT_EQ(gold._priceText->Text(), "1");
    EXPECT_EQ(gold._priceText->GetColor(), RemainingSculptureExchangeButton::SHORT_PRICE_COLOR);
    EXPECT_TRUE(silver._exchangeButton->Interactable());
    EXPECT_NE(silver._priceText->GetColor(), RemainingSculptureExchangeButton::SHORT_PRICE_COLOR);
    EXPECT_EQ(silver._sculptureAmountText->Text(), "1");

    // The confirmation holds the trade until it is answered, so that a second tap asks nothing more.
    const int before = static_cast<int>(Lobby->Popups().size());
    silver._exchangeButton->onClick().Invoke();
    EXPECT_FALSE(silver._exchangeButton->IsEnabled());
    EXPECT_EQ(static_cast<int>(Lobby->Popups().size()), before + 1);
    EXPECT_THROW(gold.Initialize(SculptureId::CindergraveA), ArgumentException);
}

// Tavick counts its keys and sculptures in the corner and lists its kits by week on the exchange tab.
TEST_F(CollaborationEventsTest, TavickCountsItsKeysAndSculpturesAndListsItsKitsByWeek) {
    Shared::UserGameData player = Player(4);
    player.Sculptures.Set(SculptureId::Tavick, 2);
    player.PackageBoxKeys.Set(Shared::PackageBoxKey::TavickDisguiseKitRandomBoxKey, 3);
    player.DisguiseKits.Set(DisguiseKitId::Zavod_Tavick,
                            {.Id = DisguiseKitId::Zavod_Tavick, .Grade = DisguiseGrade::A});
    CollaborationEventPopup& popup = Open("Tavick", player);
    EXPECT_EQ(popup._keyCountText->Text(), "3");
    ASSERT_EQ(popup._sculptureCountTexts.size(), 2u);
    EXPECT_EQ(popup._sculptureCountTexts[0]->Text(), "2");
    EXPECT_EQ(popup._sculptureCountTexts[1]->Text(), "0");
    Lobby->MutablePlayerData().Sculptures.Set(SculptureId::Beauty, 4);
    Step();
    EXPECT_EQ(popup._sculptureCountTexts[1]->Text(), "4") << "the counters follow the player every frame";

    popup.TabButtons()[3]->onClick().Invoke();
    Step();
    SculptureExchangePage& page = *popup._sculptureExchangePage;
    EXPECT_EQ(popup.ShownPage(), &page);
    EXPECT_EQ(page._tavick.Amount->Text(), "2");
    EXPECT_TRUE(page._tavick.Buttons[0]->_exchangeButton->IsActive());
    EXPECT_TRUE(page._tavick.Buttons[2]->_completedIcon->IsActive()) << "Zavod's kit is owned at grade A";
    EXPECT_FALSE(page._tavick.Buttons[2]->_exchangeButton->IsActive());
}

// With keys equal to the price the box reads white and lights its badge; one fewer turns it red and the buy tap
// tells of the shortage without asking the server.
TEST_F(CollaborationEventsTest, TheKeyBoxReadsItsKeysAndTellsOfAShortageBeforeAnyRequest) {
    const auto& product =
        Shared::StaticDataRepository::Instance().Shops().GetPackageShopProduct(TavickDisguiseKitRandomBox::PRODUCT_ID);
    Shared::UserGameData player = Player(4);
    player.PackageBoxKeys.Set(product.PackageBoxKey, product.RequiredKey);
    CollaborationEventPopup& popup = Open("Tavick", player);
    popup.TabButtons()[2]->onClick().Invoke();
    StepSeconds(0.5f);
    auto& box = Find<TavickDisguiseKitRandomBox>(popup, "_tavickDisguiseKitRandomBox");
    EXPECT_EQ(box._priceText->Text(), Format("<color=white>{0}</color> / {0}", product.RequiredKey));
    EXPECT_EQ(box._redDotSensor->CurrentStatus(), RedDotStatus::Updated);

    Lobby->MutablePlayerData().PackageBoxKeys.Set(product.PackageBoxKey, product.RequiredKey - 1);
    StepSeconds(0.5f);
    EXPECT_EQ(box._priceText->Text(),
              Format("<color=red>{0}</color> / {1}", product.RequiredKey - 1, product.RequiredKey));
    EXPECT_EQ(box._redDotSensor->CurrentStatus(), RedDotStatus::None);
    const int before = MessagePopups();
    box._buyButton->onClick().Invoke();
    EXPECT_EQ(MessagePopups(), before + 1);
    EXPECT_TRUE(box._buyButton->IsEnabled()) << "nothing was sent";
}

TEST_F(CollaborationEventsTest, TheKeyBoxListsTheOddsOfEachKitInTheBoxsOrder) {
    const auto& product =
        Shared::StaticDataRepository::Instance().Shops().GetPackageShopProduct(TavickDisguiseKitRandomBox::PRODUCT_ID);
    ASSERT_NE(product.PackageBox, nullptr);
    // Three kits of weight 1 each.
    EXPECT_EQ(TavickDisguiseKitRandomBox::ProbabilityText(*product.PackageBox),
              "Vavodo (Tavick): 33.33%\nDireraz (Tavick): 33.33%\nZavod (Tavick): 33.33%\n");
}

TEST_F(CollaborationEventsTest, AnExchangesPreviewShowsItsOneKit) {
    SculptureExchangePopup* exchange = &OpenExchange();
    ASSERT_TRUE(exchange->_previewButton->IsActive());
    exchange->_previewButton->onClick().Invoke();
    Step();
    PreviewPopup* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->_previewItemCrads.size(), 1u);
    EXPECT_EQ(preview->_titleText->Text(),
              Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(DisguiseKitId::Dice_Prince).Name);
}

// The price stands on the exchange button and the lone count above it is the stock: two like icons side by side, one
// with the price and one with the stock, were taken one for the other.
TEST_F(CollaborationEventsTest, AnExchangesPriceStandsOnItsButtonApartFromTheSculpturesHeld) {
    SculptureExchangePopup* exchange = &OpenExchange();
    const Widget& button = *exchange->_exchangeButton;
    EXPECT_TRUE(exchange->_costText->IsDescendantOf(button));
    EXPECT_TRUE(exchange->_costIcon->IsDescendantOf(button));
    EXPECT_TRUE(exchange->_exchangeButtonText->IsDescendantOf(button));
    EXPECT_FALSE(exchange->_heldText->IsDescendantOf(button));
    EXPECT_EQ(exchange->_costText->Text(), "1");
    EXPECT_TRUE(exchange->_costText->IsActiveInHierarchy());
}

// The wrapper's own prizes come first, then each box's, and a prize that shows up again is listed once.
TEST(RandomBoxPreview, ListsTheWrappersPrizesThenItsBoxesEachOnce) {
    Shared::EditedSampleData edited;
    constexpr char Bundles[] = "ShopRewardDataTable.ItemWrappers";
    const std::size_t row = edited.Sheets.FindRow(Bundles, "id", "LimitedDisguiseKitRandomBox");
    edited.Sheets.SetCell(Bundles, "heroes", row, "Zavod,Zavod");
    edited.Sheets.SetCell(Bundles, "disguiseKits", row, "Vavodo_IceQueen,Dice_Prince,Vavodo_IceQueen");
    edited.Load();
    const RandomBoxPreviewItems items = RandomBoxPreviewItemsOf("LimitedDisguiseKitRandomBox");
    EXPECT_EQ(items.Heroes, std::vector<HeroType>{HeroType::Zavod});
    EXPECT_TRUE(items.Equipments.empty());
    EXPECT_EQ(items.DisguiseKits,
              (std::vector<DisguiseKitId>{DisguiseKitId::Vavodo_IceQueen, DisguiseKitId::Dice_Prince,
                                          DisguiseKitId::Zavod_ChristmasTree, DisguiseKitId::Direraz_Rirada,
                                          DisguiseKitId::Alpha_MatchGirl, DisguiseKitId::Yoyo_Curling}));
    const RandomBoxPreviewItems none = RandomBoxPreviewItemsOf("");
    EXPECT_TRUE(none.Heroes.empty() && none.Equipments.empty() && none.DisguiseKits.empty());
}

TEST_F(CollaborationEventsTest, TheRandomBoxBannerPreviewsItsBoxOnlyWhenGivenOne) {
    OpenLobby(Player(12));
    auto& banner = Lobby->AddChild<RemainingSculptureRandomBoxBanner>("banner");
    banner.Initialize(SculptureId::Ostrel2A, 1, SculptureId::Ostrel2B, 1, true, "", {});
    banner._previewButton->onClick().Invoke();
    Step();
    EXPECT_EQ(OpenPreview(), nullptr);

    banner.Initialize(SculptureId::Ostrel2A, 1, SculptureId::Ostrel2B, 1, true,
                      Shared::GameConstants::OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID, {});
    banner._previewButton->onClick().Invoke();
    Step();
    PreviewPopup* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->_previewItemCrads.size(), 6u) << "the six kits of the limited box";
}

}  // namespace
}  // namespace Vexel
