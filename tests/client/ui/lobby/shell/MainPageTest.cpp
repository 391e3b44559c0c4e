// The main page's chapter card, its buttons that follow the player's data, and the lobby's bars around it.
#include <cstdlib>

#include "base/Clock.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/support/RecordingAudioDevice.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

// The network is down: nothing here needs an answer.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class MainPageTest : public LobbyFixture {
protected:
    MainPageTest() { Services.Clock = &Clock; }

    // Signs the player in with the lobby already standing, so that opening it asked no server.
    void SignIn(const UserGameData& data) {
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    void OpenUnlocked(const UserGameData& data) {
        OpenLobby(data);
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
    }

    // Leaves the main page for the shop and comes back to it.
    void ReturnToTheMainPage() {
        ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ShopPage));
        Lobby->ChangeToMainLobbyPage();
        Step();
    }

    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 0)};
    Offline Network;
    GameClient Client;
};

// The card shows the chapter's scene behind the page, its element and its picture; a cleared chapter has its mark and
// "Clear" in place of the best time.
TEST_F(MainPageTest, TheChapterCardShowsTheChaptersPictureElementAndClearedMark) {
    UserGameData data = Player(3);
    data.HighestStageTimeInSeconds = 754;
    MainLobbyPage& page = OpenLobby(data).MainPage();
    ResourcePool& pool = ResourcePool::Instance();
    for (const int chapterNumber : {4, 2}) {
        SCOPED_TRACE(chapterNumber);
        Lobby->SetSelectedChapterNumer(chapterNumber);
        const ChapterStaticData& chapter = ChapterOf(chapterNumber);
        EXPECT_EQ(page._backgroundImage->GetSprite(), pool.LoadResource<Sprite>(chapter.ChapterBackgroundPath));
        EXPECT_EQ(page._stageElement->GetSprite(),
                  pool.LoadResource<Sprite>(IconPathExtensions::IconPath(chapter.ElementType)));
        EXPECT_EQ(page._battlePageStageScrollIcon->ChapterNumber(), chapterNumber);
        EXPECT_EQ(page._battlePageStageScrollIcon->_chapterIconFallbackImage->GetSprite(),
                  pool.LoadResource<Sprite>(chapter.ChapterIconSkeletalPath));
        EXPECT_TRUE(page._battlePageStageScrollIcon->_chapterIcon->IsActiveInHierarchy());
        const bool cleared = chapterNumber <= 3;
        EXPECT_EQ(page._clearedStateImage->IsActive(), cleared);
        EXPECT_EQ(page._chapterRecordText->Text(),
                  cleared ? Localize("UI_CLEAR") : std::string("<color=#FFFFFF>Best 12:</color>34"));
    }
}

// Each time the card shows a chapter its button swells after 0.15 s, by 0.05, and settles at its size.
TEST_F(MainPageTest, TheChapterButtonSwellsOnEachReturnToThePage) {
    RegisterShopFeature(Features, Resources);
    OpenUnlocked(Player(3));
    StepSeconds(1);
    ReturnToTheMainPage();
    VexelButton& button = *Lobby->MainPage()._chapterButton;
    float largest = 1;
    float largestBefore = 1;
    // The return took one frame of 0.02 s.
    for (float sinceShown = 0.04f; sinceShown < 0.5f; sinceShown += 0.02f) {
        Step();
        largest = std::max(largest, button.LocalScale().X);
        if (sinceShown < 0.145f)
            largestBefore = std::max(largestBefore, button.LocalScale().X);
    }
    EXPECT_FLOAT_EQ(largestBefore, 1) << "not before its delay";
    EXPECT_GT(largest, 1.03f);
    EXPECT_LE(largest, 1.05f + 1e-4f);
    EXPECT_FLOAT_EQ(button.LocalScale().X, 1);
}

// The tap on the card takes the player to the battle page with the swipe of the strip.
TEST_F(MainPageTest, TheChapterButtonOpensTheBattlePageWithTheSwipeSound) {
    RegisterBattleEntry(Features, Resources);
    auto device = std::make_unique<RecordingAudioDevice>();
    const std::vector<std::string>& started = device->Started;
    Audio speakers{std::move(device)};
    OpenLobby(Player(3));
    UIProbe::Tap("_chapterButton");
    Step();
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::BattlePage);
    EXPECT_NE(std::ranges::find(started, MainLobbyPage::SWIPE_SOUND_PATH), started.end());
}

// With both side columns empty the arrows show at the first chapter too; the battle page keeps its strip there.
TEST_F(MainPageTest, TheArrowsShowAtTheFirstChapterAndTheBattlePageKeepsItsBounds) {
    RegisterBattleEntry(Features, Resources);
    OpenLobby(Player(0));
    ASSERT_EQ(Lobby->SeletedChapterNumber(), 1);
    ASSERT_TRUE(UIProbe::Find("_nextChapterButton"));
    ASSERT_TRUE(UIProbe::Find("_prevChapterButton"));
    UIProbe::Tap("_prevChapterButton");
    StepSeconds(1);
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::BattlePage);
    EXPECT_EQ(Lobby->SeletedChapterNumber(), 1);
}

// A pass that starts while the player stays in the lobby gets its button on the next return to the main page.
TEST_F(MainPageTest, APassThatStartsWhileInTheLobbyShowsOnTheNextReturn) {
    RegisterShopFeature(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    const auto& battlePasses = StaticDataRepository::Instance().BattlePasses();
    const BattlePassStaticData* battlePass = battlePasses.FindBattlePass(
        battlePasses.FindBattlePassesInProgressOrderedByPriority(DateTime(2026, 12, 29)).at(0));
    const LinearPassStaticData* linearPass =
        StaticDataRepository::Instance().LinearPasses().FindLinearPass(LinearPassId::Ostrel);
    ASSERT_TRUE(battlePass && linearPass);
    const auto battlePassShown = [&] {
        const Node* row = Lobby->MainPage().FindDescendant("_battlePassButtons");
        for (const auto& child : row->Children())
            if (auto* button = dynamic_cast<VexelButton*>(child.get());
                button && button->IsActiveInHierarchy() && UIProbe::TextOf(*button->ButtonText()) == battlePass->Name)
                return true;
        return false;
    };
    const auto linearPassShown = [&] { return UIProbe::Find("_linearPassButton") != nullptr; };
    const struct {
        const char* Name;
        DateTime StartAt;
        std::function<bool()> Shown;
    } cases[] = {{"battle pass", battlePass->BeginAt, battlePassShown},
                 {"linear pass", linearPass->StartAt, linearPassShown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Clock.Set(c.StartAt - TimeSpan::FromMinutes(1));
        UserGameData data = Player(linearPass->AvailableChapterRangeStart + 1);
        data.AccountLevel = 99;
        OpenUnlocked(data);
        ASSERT_FALSE(c.Shown()) << "not before it starts";
        Clock.Set(c.StartAt + TimeSpan::FromMinutes(1));
        Step();
        EXPECT_FALSE(c.Shown()) << "the page is built again only on a return";
        ReturnToTheMainPage();
        EXPECT_TRUE(c.Shown());
        DestroyLobby();
    }
}

// The guild's button lights from the day after the last daily reward, or while the guild chat holds unread messages.
TEST_F(MainPageTest, TheGuildButtonsBadgeLightsForTheDailyRewardAndForUnreadMessages) {
    RegisterGuildFeature(Features, Resources);
    const DateTime now = Clock.UtcNow();
    const struct {
        DateTime ReceivedAt;
        std::int64_t Unread;
        RedDotStatus Badge;
    } cases[] = {
        {now - TimeSpan::FromDays(1), 0, RedDotStatus::Updated},
        {now.Date() - TimeSpan::FromSeconds(1), 0, RedDotStatus::Updated},
        {now.Date(), 0, RedDotStatus::None},
        {now - TimeSpan::FromMinutes(5), 1, RedDotStatus::Updated},
    };
    UserGameData data = Player(9);
    OpenLobby(data);
    Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
    auto* badge =
        dynamic_cast<RedDotSensorBase*>(Lobby->MainPage().FindDescendant("_guildButton")->FindChild("_redDotSensor"));
    ASSERT_NE(badge, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ReceivedAt.ToString() + " " + std::to_string(c.Unread));
        Lobby->MutablePlayerData().GuildDailyRewardReceivedAt = c.ReceivedAt;
        Client.UnreadChattingMessageCount = c.Unread;
        EXPECT_EQ(badge->Check(), c.Badge);
    }
}

// An account's main hero that is not among its heroes is an error worth a line, with the account and the hero; the
// lobby still opens on its main page.
TEST_F(MainPageTest, AMissingMainHeroIsLoggedAndTheMainPageStillOpens) {
    RegisterShopFeature(Features, Resources);
    UserGameData data = Player(3);
    data.Id = 31;
    data.SelectedHero = HeroInstanceId::CreateNew();
    OpenUnlocked(data);
    EXPECT_EQ(Logger.Errors(), Lines{}) << "the screen previews open without an account";
    SignIn(data);
    ReturnToTheMainPage();
    EXPECT_EQ(Logger.Errors(),
              Lines{Format("메인로비로 이동중 GameData의 SelectedHero가 없음. 매우 잘못 됨. Id[31] SelectedHero[{0}]",
                           data.SelectedHero.ToString())});
    Logger.Clear();
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::MainLobbyPage);

    // A hero of its own returns to the page without a word.
    AddMainHero(*GameClient::CachedPlayerData());
    ReturnToTheMainPage();
    EXPECT_EQ(Logger.Errors(), Lines{});
}

// Once the beginner book's last day is claimed its button leaves the left column within a frame, and the arrows come
// back where the emptied column stood. It stayed, and did nothing when tapped, until the lobby was built again.
TEST_F(MainPageTest, TheBeginnerButtonLeavesThePageOnceTheLastDayIsClaimed) {
    RegisterAttendanceFeature(Features, Resources);
    const AttendanceEventStaticData* book =
        StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Beginner);
    ASSERT_TRUE(book);
    UserGameData data = Player(3);
    data.AttendanceStatuses = {
        {.Id = AttendanceEventId::Beginner, .AttendedDays = book->DayCount(), .RewardedCount = book->DayCount() - 1}};
    MainLobbyPage& page = OpenLobby(data).MainPage();
    SignIn(data);
    auto& button = dynamic_cast<Widget&>(*page.FindDescendant("_beginnerAttendanceButton"));
    // As the automatic popups show it with the book.
    button.SetActive(true);
    page.UpdateSideButtonGroups();
    StepSeconds(1);
    ASSERT_TRUE(button.IsActive()) << "a day is still to claim";
    ASSERT_TRUE(page._leftSideButtonGroup->IsActive());

    GameClient::CachedPlayerData()->AttendanceStatuses[0].RewardedCount = book->DayCount();
    Step();
    EXPECT_FALSE(button.IsActive());
    EXPECT_FALSE(page._leftSideButtonGroup->IsActive()) << "the button was the column's only one";
    EXPECT_TRUE(page._prevChapterButton->IsActive());
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "MainPageAfterTheLastBeginnerClaim.png");
}

// The attendance books' badges wait for the books to open. A newcomer's lit before the first chapter was cleared,
// and tapping the button said only when the book would open.
TEST_F(MainPageTest, TheAttendanceBadgesStayDarkUntilTheBooksOpen) {
    RegisterAttendanceFeature(Features, Resources);
    UserGameData data = Player(0);
    data.AttendanceStatuses = {{.Id = AttendanceEventId::Basic, .AttendedDays = 1, .RewardedCount = 0},
                               {.Id = AttendanceEventId::Beginner, .AttendedDays = 1, .RewardedCount = 0}};
    LobbySceneUIRoot& lobby = OpenLobby(data);
    SignIn(data);
    MainLobbyPage& page = lobby.MainPage();
    // As the automatic popups show it with the book.
    auto& button = dynamic_cast<Widget&>(*page.FindDescendant("_beginnerAttendanceButton"));
    button.SetActive(true);
    page.UpdateSideButtonGroups();
    auto& beginner = dynamic_cast<RedDotSensorBase&>(*button.FindDescendant("_redDotSensor"));
    // The daily book's button stands in the closed menu, whose button carries its badge.
    auto& book = dynamic_cast<RedDotSensorBase&>(*page._menuButton->FindDescendant("_redDotSensor"));
    StepSeconds(1);
    ASSERT_FALSE(lobby.Locker().IsUnlocked(ContentType::Attendance));
    EXPECT_EQ(beginner.CurrentStatus(), RedDotStatus::None);
    EXPECT_EQ(book.CurrentStatus(), RedDotStatus::None);

    GameClient::CachedPlayerData()->ClearedHighestChapter = 1;
    lobby.MutableLocker().UnlockDueContentsSilently(lobby, *GameClient::CachedPlayerData());
    ASSERT_TRUE(lobby.Locker().IsUnlocked(ContentType::Attendance));
    StepSeconds(1);
    EXPECT_EQ(beginner.CurrentStatus(), RedDotStatus::Updated);
    EXPECT_EQ(book.CurrentStatus(), RedDotStatus::Updated);
}

// The mission centre's badge starts its walk afresh on each return to the main page. Over a daily reset its list
// still stood past the day's first mission, claimed the day before, and the badge stayed dark for that day.
TEST_F(MainPageTest, TheMissionCentresBadgeLightsForTheNewDaysMissionsOnTheReturnAfterAReset) {
    RegisterShopFeature(Features, Resources);
    RegisterMissionsFeature(Features, Resources);
    const DateTime today = Clock.UtcNow();
    UserGameData data = Player(10);
    data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = today;
    data.MissionStatusData.DailyMissionsUpdatedAt = data.MissionStatusData.WeeklyMissionsUpdatedAt = today;
    data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    data.MissionStatusData.CompletedDailyMissions.insert(NormalMissionId::Daily_Attend);
    AddMainHero(data);
    OpenUnlocked(data);
    SignIn(data);
    ReturnToTheMainPage();
    auto* badge = dynamic_cast<RedDotSensorBase*>(
        Lobby->MainPage().FindDescendant("_missionCenterButton")->FindChild("_missionCenterButtonRedDotSensor"));
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->Check(), RedDotStatus::None) << "today's attendance is claimed";

    // The next morning the player has attended again; yesterday's claims are cleared by the reset.
    Clock.Set(today + TimeSpan::FromDays(1));
    UserGameData& player = *GameClient::CachedPlayerData();
    player.Achievement.DailyAchievementsUpdatedAt = Clock.UtcNow();
    player.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    EXPECT_EQ(badge->Check(), RedDotStatus::None) << "the page is not yet entered again";
    ReturnToTheMainPage();
    EXPECT_EQ(badge->Check(), RedDotStatus::Updated);
}

// In the dungeon's mode the wallet's hologram discs open their shop, as the gems and the stamina open theirs.
TEST_F(MainPageTest, TheHologramDiscCounterOpensItsShop) {
    RegisterChallengeEntry(Features, Resources);
    UserGameData data = Player(20);
    AddMainHero(data);
    OpenLobby(data);
    SignIn(data);
    Lobby->WalletBarGroup().SetDungeonGroupMode();
    Step();
    UIProbe::Tap("_hologramDiscShopButton");
    StepSeconds(0.5f);
    EXPECT_TRUE(Lobby->FindPopupOfKind(HologramDiscShopPopup::Kind));
}

}  // namespace
}  // namespace Vexel
