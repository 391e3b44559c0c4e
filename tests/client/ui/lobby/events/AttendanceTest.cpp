#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/events/attendances/AttendanceAutoPopups.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/events/attendances/AttendancePopup.h"
#include "client/ui/lobby/events/attendances/AttendanceRequests.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

using Shared::AttendanceEventId;
using State = AttendanceState;

Shared::AttendanceStatus Status(AttendanceEventId id, int attended, int rewarded, int points = 0) {
    return {.Id = id, .AttendancePoint = points, .AttendedDays = attended, .RewardedCount = rewarded};
}

TEST(AttendanceState, AttendedDaysAreClaimedInOrderFromTheFirst) {
    const struct {
        int Attended, Rewarded;
        std::vector<State> Days;
    } cases[] = {
        {0, 0, {State::Locked, State::Locked, State::Locked}},
        {3, 1, {State::Rewarded, State::Acquirable, State::Unlocked, State::Locked}},
        {2, 2, {State::Rewarded, State::Rewarded, State::Locked}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 0; i < c.Days.size(); ++i)
            EXPECT_EQ(AttendanceStateOf(static_cast<int>(i), Status(AttendanceEventId::Basic, c.Attended, c.Rewarded)),
                      c.Days[i])
                << c.Attended << "/" << c.Rewarded << " day index " << i;
}

// The table ends at 109 points; more points keep the gauge full instead of reading past the table.
TEST(AttendanceState, TheGaugeStepsEveryTenPointsAndStaysFullPastTheTable) {
    const struct {
        int Points;
        float Gauge;
    } cases[] = {{0, 0.0f}, {50, 0.484f}, {59, 0.484f}, {100, 1.0f}, {110, 1.0f}, {1000, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AttendancePointSliderValue(c.Points), c.Gauge) << c.Points;
}

TEST(BeginnerAttendance, RemindsAtNineOnTheMorningAfterTheClaimsDate) {
    const DateTime day = DateTime(2026, 3, 4);
    EXPECT_EQ(NextBeginnerAttendanceReminder(day + TimeSpan::FromHours(14)), day + TimeSpan::FromHours(33));
    // Half past midnight is already the next date: the reminder is some 32.5 hours away.
    const DateTime lateNight = day + TimeSpan::FromMinutes(30);
    EXPECT_EQ(NextBeginnerAttendanceReminder(lateNight) - lateNight, TimeSpan::FromMinutes(32 * 60 + 30));
}

class AttendanceScreens : public LobbyFixture {
protected:
    AttendanceScreens() { RegisterAttendanceFeature(Features, Resources); }

    template <class Popup, class... Args>
    Popup& Show(const char* path, Args&&... args) {
        OpenLobby(Player(4));
        return Lobby->AddChild<Popup>(path, std::forward<Args>(args)...);
    }
};

TEST_F(AttendanceScreens, TheDailyBookHighlightsTheDayToClaimOrElseTheNextDayToAttend) {
    auto& popup = Show<AttendancePopup>(AttendancePopup::TEMPLATE_PATH);
    Shared::AttendanceStatus status = Status(AttendanceEventId::Basic, 3, 1, 50);
    status.AttendancePointRewardedCount = 1;
    popup.Initialize(status, {}, true);
    const auto& bars = popup.DayBars();
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_TRUE(bars[0]->_checkIcon->IsActive());
    EXPECT_TRUE(bars[1]->IsHighlighted());
    EXPECT_TRUE(bars[1]->_claimButton->IsActive());
    EXPECT_FALSE(bars[2]->_claimButton->IsActive());
    EXPECT_FALSE(bars[2]->_lockIcon->IsActive());
    EXPECT_EQ(bars[2]->_statusText->Text(), "");
    for (std::size_t i = 3; i < bars.size(); ++i) {
        EXPECT_FALSE(bars[i]->IsHighlighted()) << i;
        EXPECT_TRUE(bars[i]->_lockIcon->IsActive()) << i;
        EXPECT_EQ(bars[i]->_statusText->Text(), "Locked") << i;
    }
    // 50 points reach the boxes of 30 and 50; one is paid, so the second waits.
    EXPECT_FALSE(popup._pointRewardButtons[0]->IsActive());
    EXPECT_TRUE(popup._pointRewardButtons[1]->IsActive());
    EXPECT_FALSE(popup._pointRewardButtons[2]->IsActive());

    popup.Initialize(Status(AttendanceEventId::Basic, 0, 0, 110), {}, true);
    EXPECT_TRUE(bars[0]->IsHighlighted());
    EXPECT_FALSE(bars[0]->_lockIcon->IsActive());
    EXPECT_NE(bars[0]->_statusText->Text().find("Opens in"), std::string::npos);
    EXPECT_FLOAT_EQ(popup._attendancePointSlider->Value(), 1.0f);
    // The first day's gold, then its attendance points as a card of their own.
    EXPECT_EQ(bars[0]->RewardCards().size(), 2u);
}

TEST_F(AttendanceScreens, TheBeginnersLastDayIsToldByTextsAlone) {
    auto& popup = Show<BeginnerAttendancePopup>(BeginnerAttendancePopup::TEMPLATE_PATH);
    popup.Initialize(Status(AttendanceEventId::Beginner, 7, 6), {}, true);
    const auto& slots = popup.DaySlots();
    ASSERT_EQ(slots.size(), 7u);
    EXPECT_TRUE(slots[0]->_darkOverlay->IsActive());
    EXPECT_TRUE(slots[6]->_claimButton->IsActive());
    EXPECT_FALSE(slots[6]->_rewardItemCard->IsActive());
    EXPECT_FALSE(slots[6]->_amountLabel->IsActive());
    EXPECT_EQ(popup._day7NameText->Text(), "Day 7: the hero Zodovevo");
    // Without its card the last day would stand empty: it keeps the headline hero's picture, although its reward
    // also holds attendance points, which on another day take the plain background.
    const auto sprite = [](const char* path) { return ResourcePool::Instance().LoadResource<Sprite>(path); };
    EXPECT_EQ(slots[6]->_background->GetSprite(), sprite(DailyBeginnerAttendanceSlot::BACKGROUND_HEADLINE_PATH));
    EXPECT_EQ(slots[2]->_background->GetSprite(), sprite(DailyBeginnerAttendanceSlot::BACKGROUND_BASIC_PATH));
    // The third and sixth days pay a supply box's key, and their cards show the key rather than the attendance
    // points that every day adds.
    EXPECT_EQ(slots[2]->_rewardItemCard->GetItemType(),
              Shared::ItemTypeExtension::ToItemType(Shared::PackageBoxKey::NormalSupplyBox));
    EXPECT_EQ(slots[5]->_rewardItemCard->GetItemType(),
              Shared::ItemTypeExtension::ToItemType(Shared::PackageBoxKey::RareSupplyBox));
    EXPECT_EQ(slots[2]->_amountLabel->Text(), "x1");
    // The fourth day's 20,000 gold reads under its card as the card's own count does.
    EXPECT_EQ(slots[3]->_amountLabel->Text(), "x" + slots[3]->_rewardItemCard->AmountText());
    EXPECT_EQ(slots[3]->_amountLabel->Text(), "x20.0K");
    // The badge stands on the claim button's corner, clear of its caption.
    StepSeconds(0.4f);
    EXPECT_EQ(slots[6]->_redDot->CurrentStatus(), RedDotStatus::Updated);
    EXPECT_FALSE(slots[6]->_redDot->CanvasRect().Overlaps(slots[6]->_claimButton->ButtonText()->CanvasRect()));
}

TEST_F(AttendanceScreens, ACollaborationBookBuildsItsOwnEventsDaysWhateverStatusItIsGiven) {
    const auto& book = CollaborationAttendanceBooks::OstrelAttendancePopup;
    auto& popup = Show<CollaborationAttendancePopup>(book.Kind.TemplatePath, book);
    popup.Initialize({}, true, Status(AttendanceEventId::Cindergrave, 2, 1));
    const auto& rows = popup.Displayers();
    EXPECT_EQ(rows[0]->State(), State::Rewarded);
    EXPECT_TRUE(rows[0]->_dimmedScreen->IsActive());
    EXPECT_EQ(rows[1]->State(), State::Acquirable);
    EXPECT_TRUE(rows[1]->_claimButton->IsActive());
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{}) << "the claim button stands clear of its card";
    EXPECT_EQ(rows[2]->State(), State::Locked);
    EXPECT_FALSE(rows[2]->_claimButton->IsActive());
    // Ostrel has five days; the template's other two stay hidden.
    EXPECT_TRUE(rows[4]->IsActive());
    EXPECT_FALSE(rows[5]->IsActive());
    EXPECT_FALSE(popup.PortraitKit());
}

// Each day names itself and its item; only the day to claim offers the claim, under a lit dot that clears its label.
TEST_F(AttendanceScreens, ABooksDayShowsItsDayItsItemAndTheClaimOnlyWhileItIsTheDayToClaim) {
    const auto& book = CollaborationAttendanceBooks::CindergraveAttendancePopup;
    auto& popup = Show<CollaborationAttendancePopup>(book.Kind.TemplatePath, book);
    popup.Initialize({}, true, Status(AttendanceEventId::Cindergrave, 0, 0));
    StepSeconds(0.4f);
    for (const auto* row : popup.Displayers())
        if (row->IsActive()) {
            EXPECT_EQ(row->State(), State::Locked);
            EXPECT_FALSE(row->_claimButton->IsActive());
            EXPECT_FALSE(row->_dimmedScreen->IsActive());
            EXPECT_EQ(row->_redDot->CurrentStatus(), RedDotStatus::None);
        }
    popup.Initialize(Status(AttendanceEventId::Cindergrave, 3, 1));
    StepSeconds(0.4f);
    const auto& rows = popup.Displayers();
    EXPECT_EQ(rows[1]->_dayText->Text(), "Day 2");
    EXPECT_TRUE(rows[1]->_rewardItemCard->IsActive());
    EXPECT_EQ(rows[1]->_claimButton->ButtonText()->Text(), "Claim");
    EXPECT_EQ(rows[0]->_redDot->CurrentStatus(), RedDotStatus::None) << "claimed";
    EXPECT_EQ(rows[1]->_redDot->CurrentStatus(), RedDotStatus::Updated) << "the day to claim";
    EXPECT_EQ(rows[2]->_redDot->CurrentStatus(), RedDotStatus::None) << "attended, its turn still to come";
    EXPECT_EQ(rows[2]->State(), State::Unlocked);
    EXPECT_FALSE(rows[1]->_redDot->CanvasRect().Overlaps(rows[1]->_claimButton->ButtonText()->CanvasRect()));
}

// A book's title is a sentence: it takes two lines at the heading's size in English and in Korean, where on one line
// the Cindergrave book's shrank to small print.
TEST_F(AttendanceScreens, EveryCollaborationBooksTitleStandsAtFullSize) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        texts.SetLanguage(language);
        for (const CollaborationAttendanceBook& book : CollaborationAttendanceBooks::All) {
            auto& popup = Show<CollaborationAttendancePopup>(book.Kind.TemplatePath, book);
            popup.Initialize({}, true, Status(book.Event, 0, 0));
            UISystem::Current().UpdateLayout();
            Label& title = *popup._titleText;
            ASSERT_FALSE(title.Text().empty()) << book.Name;
            const auto& glyphs = title.Arranged().Glyphs;
            ASSERT_FALSE(glyphs.empty()) << book.Name;
            for (const PlacedGlyph& glyph : glyphs)
                ASSERT_FLOAT_EQ(glyph.Size, title.Style().Size) << book.Name << " " << title.Text();
            DestroyLobby();
        }
    }
    texts.SetLanguage(before);
}

TEST_F(AttendanceScreens, TheCindergraveBookShowsOneOfItsKits) {
    const auto& book = CollaborationAttendanceBooks::CindergraveAttendancePopup;
    auto& popup = Show<CollaborationAttendancePopup>(book.Kind.TemplatePath, book);
    popup.Initialize({}, true, Status(AttendanceEventId::Cindergrave, 0, 0));
    ASSERT_TRUE(popup.PortraitKit());
    EXPECT_NE(std::ranges::find(CollaborationAttendancePopup::DISGUISE_KIT_IDS, *popup.PortraitKit()),
              CollaborationAttendancePopup::DISGUISE_KIT_IDS.end());
    EXPECT_FALSE(popup.Displayers()[0]->_claimButton->IsActive());
}

// The daily book opens again from the main page's menu, which drops out with the options, the mailbox and the book,
// and the menu's badge tells of a day left to claim.
TEST_F(AttendanceScreens, TheMenuOpensTheDailyBookAgainAndItsBadgeTellsOfADayToClaim) {
    // A Tuesday morning, when none of the lunch, dinner or weekend mails is out to light the menu.
    ManualClock clock(DateTime(2026, 12, 29, 9, 0, 0));
    Services.Clock = &clock;
    Shared::UserGameData data = Player(1);
    data.AccountLevel = 1;
    data.AttendanceStatuses = {Status(AttendanceEventId::Basic, 2, 2)};
    LobbySceneUIRoot& root = OpenLobby(data);
    // The openings due at the first chapter are announced one after another, each until a tap; the book's is silent.
    for (int announcement = 0;
         announcement < 40 && (root.Locker().OpenPopup() || root.CheckAndOpenContentUnlockPopup()); ++announcement) {
        StepSeconds(3);
        UIProbe::Tap("UnlockContentPopup/_backgroundButton");
        StepSeconds(3);
    }
    ASSERT_TRUE(root.Locker().IsUnlocked(Shared::ContentType::Attendance));
    ASSERT_FALSE(root.Locker().OpenPopup());
    ASSERT_TRUE(root.Popups().empty());
    // After the announcements the chain asks the server for the day's attendance, and this lobby has none.
    EXPECT_EQ(TakeErrors(), Lines{"A tween failed.\nGameClient is not initialized."});
    MainLobbyPage& page = root.MainPage();
    EXPECT_FALSE(page.IsMenuGroupOpen());
    EXPECT_FALSE(UIProbe::Find("_optionButton"));

    UIProbe::Tap("_menuButton");
    StepSeconds(0.2f);
    ASSERT_TRUE(page.IsMenuGroupOpen());
    EXPECT_EQ(page._menuGroup->LocalScale().X, 1);
    const struct {
        const char* Button;
        const char* Caption;
    } buttons[] = {{"_optionButton", "Settings"}, {"_mailBoxButton", "Mailbox"}, {"_attendanceButton", "Attendance"}};
    for (const auto& b : buttons)
        EXPECT_EQ(UIProbe::TextOf(*dynamic_cast<VexelButton&>(UIProbe::Get(b.Button)).ButtonText()), b.Caption);
    auto* menuBadge = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_menuButton/_redDotSensor"));
    ASSERT_NE(menuBadge, nullptr);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::None);

    // A day attended and not yet claimed lights both the book's button and the menu's.
    root.MutablePlayerData().AttendanceStatuses[0].AttendedDays = 3;
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::Updated);
    auto* bookBadge = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_attendanceButton/_redDotSensor"));
    ASSERT_NE(bookBadge, nullptr);
    EXPECT_EQ(bookBadge->CurrentStatus(), RedDotStatus::Updated);

    UIProbe::Tap("_attendanceButton");
    StepSeconds(0.5f);
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<AttendancePopup*>(root.Popups()[0]), nullptr);
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    StepSeconds(0.5f);

    // A second tap folds the menu away.
    UIProbe::Tap("_menuButton");
    StepSeconds(0.2f);
    EXPECT_FALSE(page.IsMenuGroupOpen());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Answers every request with one body.
struct OneBody final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { co_return HttpResponse{.Body = Body}; }
    std::string Body;
};

// A collaboration book takes a forged claim for abuse and says so in one line, before the restart.
TEST_F(AttendanceScreens, ACollaborationBookLogsAForgedClaimOnce) {
    using Code = Shared::GetAttendanceRewardResultCode;
    OpenLobby(Player(4));
    const Shared::AttendanceRewardStaticData& day =
        Shared::StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Cindergrave)->GetReward(1);
    for (const Code code : {Code::InvalidEventId, Code::NoRightToReceiveReward}) {
        SCOPED_TRACE(EnumName(code));
        OneBody server;
        server.Body = ToJsonText(Shared::GetAttendanceRewardResponse{.ResultCode = code});
        SystemClock clock;
        GameClient client;
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
        client.CS().SetSessionInfo(1234, "GV_a", "token");
        auto& button = Lobby->AddChild<VexelButton>("_claimButton");
        ASSERT_TRUE(RequestGetAttendanceReward(button, {.Reward = &day, .Refusal = AttendanceRefusal::Strict}));
        AnswerRequests(client);
        EXPECT_EQ(Logger.Errors(), Lines{Format("GetAttendanceReward Result Code: [{0}]", EnumName(code))});
        Logger.Clear();
        button.Destroy();
    }
}

// A refused refresh of the books still lets the day's book open, from the statuses that the login brought; before, no
// book opened for the rest of the visit.
TEST_F(AttendanceScreens, ARefusedRefreshOfTheBooksOpensTheDailyBookFromTheLoginsStatus) {
    Shared::UserGameData data = Player(4);
    data.AttendanceStatuses = {Status(AttendanceEventId::Basic, 3, 2)};
    OneBody server;
    server.Body = ToJsonText(
        Shared::CheckAttendanceStatusesResponse{.ResultCode = Shared::CheckAttendanceStatusesResultCode::SystemError});
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    LobbySceneUIRoot& root = OpenLobby(data);
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    root.MutableLocker().UnlockDueContentsSilently(root, root.PlayerData());
    ASSERT_TRUE(root.Locker().IsUnlocked(Shared::ContentType::Attendance));

    AttendanceAutoPopups& books = AttendanceAutoPopups::Of(root);
    ASSERT_TRUE(books.CheckAttendanceStatuses(root));
    EXPECT_FALSE(books.CheckAndOpenAttendancePopup(root, AttendanceEventId::Basic)) << "not before the answer";
    AnswerRequests(client);
    EXPECT_EQ(Logger.Errors(), Lines{"출석부 정보를 가져오는데 실패했습니다. ResultCode[SystemError]"});
    Logger.Clear();
    EXPECT_TRUE(root.Popups().empty()) << "the refusal runs no pass of its own";
    EXPECT_FALSE(books.CheckAttendanceStatuses(root)) << "asked once per visit";
    EXPECT_TRUE(books.CheckAndOpenAttendancePopup(root, AttendanceEventId::Basic));
    StepSeconds(0.5f);
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<AttendancePopup*>(root.Popups()[0]), nullptr);
}

using Shared::EventRouletteId;

TEST(EventRoulette, ListsTheOddsHighestPointsFirstWithASpaceBeforeTheShare) {
    const std::vector<Shared::EventRoulettePointStaticData> rows{
        {.Points = 10, .Weight = 1}, {.Points = 30, .Weight = 2}, {.Points = 20, .Weight = 1}};
    EXPECT_EQ(EventRoulettePopup::ProbabilityLines(rows),
              (std::vector<std::string>{"×30:  50.00%", "×20:  25.00%", "×10:  25.00%"}));
}

TEST(EventRoulette, FocusesTheFirstUnclaimedRewardAndMarksEachAgainstThePointsReached) {
    const std::vector<Shared::EventRouletteRewardStaticData> rows{{.Points = 100}, {.Points = 300}, {.Points = 500}};
    EXPECT_EQ(EventRoulettePopup::FocusIndex(rows, 100), 1u);
    EXPECT_EQ(EventRoulettePopup::FocusIndex(rows, 500), 2u);
    EXPECT_TRUE(EventRouletteRewardItemCard::IsClaimable(300, 350, 100));
    EXPECT_FALSE(EventRouletteRewardItemCard::IsClaimable(100, 350, 100));
    EXPECT_FALSE(EventRouletteRewardItemCard::IsClaimable(500, 350, 100));
    EXPECT_EQ(EventRouletteRewardItemCard::PointsText(300, 350), "<color=black>350</color>/300");
    EXPECT_EQ(EventRouletteRewardItemCard::PointsText(500, 350), "<color=red>350</color>/500");
}

class EventRouletteScreen : public LobbyFixture {
protected:
    EventRouletteScreen() { RegisterAttendanceFeature(Features, Resources); }

    // The server answers with this body from now on.
    void Answer(std::string body) {
        Server.Body = std::move(body);
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
    }

    OneBody Server;
    SystemClock Clock;
    GameClient Client;

    EventRoulettePopup& Open(std::int64_t tickets, std::int64_t totalPoints) {
        Shared::UserGameData data = Player(4);
        data.EventRouletteStatusDatas.Set(
            EventRouletteId::LunarNewYear2026,
            {.Id = EventRouletteId::LunarNewYear2026, .Tickets = tickets, .TotalPoints = totalPoints});
        OpenLobby(data);
        auto& popup = Lobby->AddChild<EventRoulettePopup>(EventRoulettePopup::TEMPLATE_PATH);
        popup.Initialize({}, false, EventRouletteId::LunarNewYear2026);
        return popup;
    }
};

TEST_F(EventRouletteScreen, WithoutTicketsTheCountIsRedAndTheWheelCannotSpin) {
    EventRoulettePopup& popup = Open(0, 9);
    EXPECT_FALSE(popup._spinButton->Interactable());
    EXPECT_EQ(popup._ticketText->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(popup._ticketText->Text(), "0");
    EXPECT_FALSE(popup._shopOpenButton->IsActive());
    EventRoulettePopup& stocked = Open(12, 10);
    EXPECT_TRUE(stocked._shopOpenButton->IsActive());
    EXPECT_EQ(stocked._ticketText->Text(), "12");
    EXPECT_EQ(stocked._ticketText->GetColor(), (Color{1, 1, 1, 1}));
}

// The help and the ticket shop open over the wheel; each title reads whole on one line and keeps off the close button
// in its corner.
TEST_F(EventRouletteScreen, TheHelpAndShopTitlesKeepOffTheirCloseButtons) {
    EventRoulettePopup& popup = Open(12, 10);
    const struct {
        VexelButton *Open, *Close;
        Label* Title;
        const char* Picture;
    } panels[] = {
        {popup._informationOpenButton, popup._informationCloseButton, popup._informationTitleText, "RouletteHelp.png"},
        {popup._shopOpenButton, popup._shopCloseButton, popup._shopTitleText, "RouletteTicketShop.png"},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.Picture);
        panel.Open->onClick().Invoke();
        Step();
        ASSERT_TRUE(panel.Title->IsActiveInHierarchy());
        EXPECT_FALSE(panel.Title->Overflows());
        EXPECT_FALSE(panel.Title->CanvasRect().Overlaps(panel.Close->CanvasRect()));
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / panel.Picture);
        panel.Close->onClick().Invoke();
        Step();
    }
}

// The sample wheel's segments are 10, 20, 50, 100 and 500 points, 72 degrees apart; 50 is the third.
TEST_F(EventRouletteScreen, ASkippedSpinEndsAtOnceOnASegmentOfTheAwardedPoints) {
    EventRoulettePopup& popup = Open(3, 0);
    popup.SpinRouletteWheel(50);
    EXPECT_TRUE(popup._skipButton->IsActive());
    EXPECT_FALSE(popup._spinButton->Interactable());
    popup._skipButton->onClick().Invoke();
    const float angle = popup.WheelAngle();
    EXPECT_FLOAT_EQ(std::fmod(angle, 360.0f), 144.0f);
    EXPECT_GE(angle, 144.0f + 360 * 7);
    EXPECT_LE(angle, 144.0f + 360 * 9);
    EXPECT_FALSE(popup._skipButton->IsActive());
    EXPECT_TRUE(popup._spinButton->Interactable());
}

// The wheel is drawn as the daily roulette's: a pictured disc cut into its segments by lines, each point label
// halfway between the two lines that bound its segment.
TEST_F(EventRouletteScreen, TheWheelIsCutIntoItsSegmentsWithEachLabelBetweenItsTwoLines) {
    EventRoulettePopup& popup = Open(3, 0);
    const auto* disc = dynamic_cast<Image*>(popup._rouletteBack->FindChild("_disc"));
    ASSERT_NE(disc, nullptr);
    EXPECT_NE(disc->GetSprite(), nullptr);
    EXPECT_NE(popup._rouletteCenter->GetSprite(), nullptr);
    const char* points[] = {"×10", "×20", "×50", "×100", "×500"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const auto* label = dynamic_cast<Label*>(popup._rouletteBack->FindChild(Format("_segment{0}", k)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), points[k]);
        const Node* before = popup._rouletteBack->FindChild(Format("_spoke{0}", k));
        const Node* after = popup._rouletteBack->FindChild(Format("_spoke{0}", (k + 1) % 5));
        ASSERT_TRUE(before && after);
        // Lines 72 degrees apart, 36 on either side of the label.
        EXPECT_FLOAT_EQ(before->LocalRotation() - label->LocalRotation(), 36.0f);
        EXPECT_FLOAT_EQ(std::fmod(label->LocalRotation() - after->LocalRotation() + 360.0f, 360.0f), 36.0f);
    }
    EXPECT_EQ(popup._rouletteBack->FindChild("_spoke5"), nullptr);
}

// A spin or claim that a sound client cannot cause goes to the abuse handler, with no line of its own before it.
TEST_F(EventRouletteScreen, ARefusedSpinOrClaimIsTakenForAbuseWithoutAnErrorLine) {
    using Spin = Shared::SpinEventRouletteResultCode;
    using Claim = Shared::ClaimEventRouletteRewardResultCode;
    const struct {
        std::string Body, Warning;
        bool Spins;
    } cases[] = {
        {ToJsonText(Shared::SpinEventRouletteResponse{.ResultCode = Spin::NotEnoughTickets}),
         "[SpinEventRouletteRequest] 어뷰징 유저 적발. 재시작합니다.", true},
        {ToJsonText(Shared::ClaimEventRouletteRewardResponse{.ResultCode = Claim::InvalidEventRouletteId}),
         "[ClaimEventRouletteRewardRequest] 어뷰징 유저 적발. 재시작합니다.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Warning);
        EventRoulettePopup& popup = Open(3, 120);
        Answer(c.Body);
        if (c.Spins)
            popup.RequestSpinEventRoulette();
        else
            popup.RequestClaimEventRouletteReward();
        AnswerRequests(Client);
        EXPECT_EQ(Logger.Errors(), Lines{});
        EXPECT_EQ(std::ranges::count(Logger.Lines(LogLevel::Warn), c.Warning), 1);
        Logger.Clear();
        DestroyLobby();
    }
}

// The shop panel sells the four ticket bundles, cheapest first: one, two, three and four tickets, the larger ones at
// 9, 12 and 15 % off the single ticket's 50 gems.
TEST_F(EventRouletteScreen, TheShopPanelListsTheFourTicketBundlesAtTheirPrices) {
    EventRoulettePopup& popup = Open(1, 10);
    popup._shopOpenButton->onClick().Invoke();
    EXPECT_TRUE(popup._shopPanel->IsActive());
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{}) << "the wheel's buttons lie under the shop";
    const std::vector<std::string> prices{"50", "91", "132", "170"};
    ASSERT_EQ(popup._productDisplayers.size(), prices.size());
    for (std::size_t i = 0; i < prices.size(); ++i) {
        EXPECT_TRUE(popup._productDisplayers[i]->IsActiveInHierarchy()) << i;
        EXPECT_EQ(popup._productDisplayers[i]->_priceText->DisplayedText(), prices[i]) << i;
    }
}

}  // namespace
}  // namespace Vexel
