/*
 * Checks the small records GameClient keeps in preferences and the unlock questions it answers
 * from cached player data. The record calls are static, yet they answer for the session set on the
 * fixture's client, so apart from the device-wide notice they need LogIn first. Several tests read
 * or plant the stored text directly, which makes key names and text formats part of what is
 * checked. The transport refuses every request, so no answer here can come from a server.
 */
#include "base/Digest.h"
#include "client/foundation/support/FoundationTest.h"
#include "client/services/GameClient.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class GameClientRecordsTest : public FoundationTest {
protected:
    GameClientRecordsTest() { Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock}); }

    // The id 1234 becomes the prefix of the account keys that the tests spell out.
    void LogIn() { Client.CS().SetSessionInfo(1234, "GV_a", "token"); }

    // Client is declared last so that it is destroyed before the clock and transport it was given
    // pointers to.
    SystemClock Clock;
    Offline Network;
    GameClient Client;
};

TEST_F(GameClientRecordsTest, WithoutASessionReadersAnswerForNobodyAndWritersTouchNothing) {
    EXPECT_EQ(GameClient::ReadLastCheckedDistinctHeroList(), std::vector<HeroType>{});
    // The lowest int means no bookmark; a logged-in account without one gets the same value in the
    // next test.
    EXPECT_EQ(GameClient::ReadBookmarkedChapterNumber(), std::numeric_limits<int>::min());
    EXPECT_FALSE(GameClient::ReadLaboratoryEnteredAt());
    GameClient::WriteLastCheckedLevelForLevelUp(3);
    // Four calls, four warnings in call order. The writer returns nothing, so its line is the
    // visible sign that it was turned away.
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              (Lines{"로그인 안 된 상태에서 ReadLastCheckedDistinctHeroList 호출 됨. 무시합니다.",
                     "로그인 안 된 상태에서 ReadBookmarkedChapterNumber 호출 됨. 무시합니다.",
                     "로그인 안 된 상태에서 ReadLaboratoryEnteredAt 호출 됨. 무시합니다.",
                     "로그인 안 된 상태에서 WriteLastCheckedLevelForLevelUp 호출 됨. 무시합니다."}));
}

TEST_F(GameClientRecordsTest, KeepsWhatEachAccountWasShownUnderItsId) {
    LogIn();
    // An account with no record yet starts with Zavod as already seen, whereas a caller without a
    // session gets an empty list.
    EXPECT_EQ(GameClient::ReadLastCheckedDistinctHeroList(), std::vector{HeroType::Zavod});
    // Three entries go in and two numbers are stored: the repeated Alpha is dropped.
    GameClient::WriteLastCheckedDistinctHeroList({HeroType::Alpha, HeroType::Zavod, HeroType::Alpha});
    EXPECT_EQ(Prefs.GetString("1234.LAST_CHECKED_DISTINCT_HERO_LIST"), "[3,1]");

    GameClient::AddLastCheckedHeroesGrades(HeroType::Alpha, Grade::B);
    GameClient::AddLastCheckedHeroesGrades(HeroType::Alpha, Grade::C);  // a lower grade never replaces a higher
    EXPECT_EQ(GameClient::ReadLastCheckedHeroesGrades(), (std::map<HeroType, Grade>{{HeroType::Alpha, Grade::B}}));
    // Here the hero is a name and the grade a number, while the hero list above stores its heroes
    // as numbers.
    EXPECT_EQ(Prefs.GetString("1234.LAST_CHECKED_HEROES_GRADES"), "{\"Alpha\":2}");
    EXPECT_EQ(GameClient::ReadBookmarkedChapterNumber(), std::numeric_limits<int>::min());
}

TEST_F(GameClientRecordsTest, KeepsTheRunInProgressAndDropsOneThatCannotBeRead) {
    LogIn();
    GameClient::WriteCurrentStageProgressJson("{\"MainChapterKey\":3}");
    EXPECT_EQ(GameClient::ReadArchivedStageProgressJson(), JsonValue::Parse("{\"MainChapterKey\":3}"));
    GameClient::ClearCurrentStageProgress();
    // A cleared run reads as none without an error, unlike the damaged texts below, which log one
    // each.
    EXPECT_FALSE(GameClient::ReadArchivedStageProgressJson());
    EXPECT_EQ(TakeErrors(), Lines{});

    // Neither Base64 nor, once decoded, JSON: no run to resume, and the stored text is left as it was.
    for (const std::string& stored : {std::string("%%%"), ToBase64("{\"MainChapterKey\":")}) {
        // The two texts fail at different steps: a percent sign is outside the Base64 alphabet,
        // while the second decodes well but ends right after its colon.
        Prefs.SetString("1234.CURRENT_STAGE_PROGRESS", stored);
        EXPECT_FALSE(GameClient::ReadArchivedStageProgressJson()) << stored;
        EXPECT_EQ(TakeErrors().size(), 1u) << stored;
        EXPECT_EQ(Prefs.GetString("1234.CURRENT_STAGE_PROGRESS"), stored);
    }
}

// The last notice seen is one record for the device, read and written before any login.
TEST_F(GameClientRecordsTest, KeepsTheLastSeenNoticeForTheWholeDevice) {
    EXPECT_EQ(GameClient::ReadLastSeenNoticeId(), -1);
    GameClient::WriteLastSeenNoticeId(42);
    EXPECT_EQ(Prefs.GetString("KEY_LAST_SEEN_NOTICE_ID"), "42");
    EXPECT_EQ(GameClient::ReadLastSeenNoticeId(), 42);
    LogIn();
    EXPECT_EQ(GameClient::ReadLastSeenNoticeId(), 42) << "the same for every account";

    // The whole text must be one number that fits a signed 64-bit integer. So 12x is refused
    // instead of being read as 12, and the long run of nines is past the maximum shown in the last
    // row. A refused text gives -1, the same as no record.
    const struct {
        std::string Stored;
        std::int64_t Read;
    } cases[] = {{"abc", -1}, {"", -1},
                 {"12x", -1}, {"99999999999999999999", -1},
                 {"-7", -7},  {"9223372036854775807", 9223372036854775807}};
    for (const auto& c : cases) {
        Prefs.SetString("KEY_LAST_SEEN_NOTICE_ID", c.Stored);
        EXPECT_EQ(GameClient::ReadLastSeenNoticeId(), c.Read) << c.Stored;
    }
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{}) << "no session needed";
}

TEST_F(GameClientRecordsTest, RefillsTheLaboratoryOnceACalendarDay) {
    LogIn();
    GameClient::WriteLaboratoryEnteredAt(DateTime(2030, 5, 1, 23, 59));
    GameClient::WriteLaboratoryLeftEnterChances(0);
    // Still the day of the entry, so the spent chances stay at 0.
    GameClient::CheckAndRefillLaboratoryEnterChances(DateTime(2030, 5, 1, 23, 59, 59));
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), 0);
    // Midnight is one minute after the 23:59 entry, yet the date has changed and the chances are
    // refilled: the calendar day counts, not 24 hours.
    GameClient::CheckAndRefillLaboratoryEnterChances(DateTime(2030, 5, 2));
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), GameConstants::LABORATORY_MAX_ENTER_CHANCES);

    // A negative time reads as no entry at all. With nothing to compare the date to, the check
    // leaves the count alone, even for a day in the next year.
    Prefs.SetString(GameClient::CreateKey_LABORATORY_ENTERED_AT(1234), "-5");
    GameClient::WriteLaboratoryLeftEnterChances(0);
    EXPECT_FALSE(GameClient::ReadLaboratoryEnteredAt());
    GameClient::CheckAndRefillLaboratoryEnterChances(DateTime(2031, 1, 1));
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), 0);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(GameClientRecordsTest, AnswersTheUnlockQuestionsFromTheCachedPlayerData) {
    SampleData();
    // With no player data cached yet, both answers are no.
    EXPECT_FALSE(Client.IsAdsRemoved());
    EXPECT_FALSE(Client.IsSubCharacterUnlocked());

    auto data = std::make_unique<Shared::UserGameData>();
    const DateTime now = Clock.UtcNow();
    // One subscription still runs and the other ended a day ago. Ads stay, so the running
    // Monthly_Gem_VIP is not enough, nor is an expired Monthly_Gem_VVIP.
    data->Subscriptions.Set(SubscriptionId::Monthly_Gem_VIP,
                            {.Id = SubscriptionId::Monthly_Gem_VIP, .EndAt = now.AddDays(9)});
    data->Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                            {.Id = SubscriptionId::Monthly_Gem_VVIP, .EndAt = now.AddDays(-1)});
    // The threshold is read from the loaded data, so the test follows the sheet; one chapter less
    // must still be locked.
    const int open = StaticDataRepository::Instance().ContentLocks().Get(ContentType::SpaceDefence)->OpenConditionValue;
    data->ClearedHighestChapter = open - 1;
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is,
    // so later edits through this reference change what the client has cached.
    Shared::UserGameData& cached = *data;
    Client.CS().ReplaceCache(std::move(data), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(Client.IsAdsRemoved());
    EXPECT_FALSE(Client.IsSubCharacterUnlocked());

    cached.Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                             {.Id = SubscriptionId::Monthly_Gem_VVIP, .EndAt = now.AddDays(1)});
    // Reaching the threshold exactly is enough to unlock.
    cached.ClearedHighestChapter = open;
    EXPECT_TRUE(Client.IsAdsRemoved());
    EXPECT_TRUE(Client.IsSubCharacterUnlocked());

    // Data without the space defence's lock opens no sub hero, however far the player has come.
    EditedSampleData edited;
    edited.Sheets.RemoveRow("ContentLocks", edited.Sheets.FindRow("ContentLocks", "contentType", "SpaceDefence"));
    edited.Load();
    // Makes sure the lock is really gone; otherwise the false below could come from a threshold
    // above 1000.
    ASSERT_EQ(StaticDataRepository::Instance().ContentLocks().Get(ContentType::SpaceDefence), nullptr);
    cached.ClearedHighestChapter = 1000;
    EXPECT_FALSE(Client.IsSubCharacterUnlocked());
}

}  // namespace
}  // namespace Vexel
