#include "base/JsonBinding.h"
#include "client/ui/lobby/shell/mail/MailManager.h"
#include "client/ui/support/UITesting.h"
#include "engine/platform/Preferences.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class MailManagerTest : public UITest {
protected:
    // The manager finds the periodic mails in the static data.
    MailManagerTest() { Shared::SampleData(); }

    static Shared::MailInfo Mail(std::int64_t id, int day, std::string reward = MailManager::NO_REWARD) {
        return {.Id = id,
                .ValidAt = DateTime(2026, 5, day),
                .RewardItemWrapperId = std::move(reward),
                .Subject = Format("Mail {0}", id)};
    }

    static std::vector<std::int64_t> Listed(const MailManager& manager) {
        std::vector<std::int64_t> ids;
        for (const Shared::MailInfo* mail : manager.GetMailInfosOrderedByDescendingValidAt())
            ids.push_back(mail->Id);
        return ids;
    }

    // A manager of `accountId` on an English device whose clock reads `utcNow`, at UTC unless told otherwise.
    MailManager Manager(std::int64_t accountId, LanguageType language = LanguageType::English,
                        DateTime utcNow = DateTime(2026, 5, 20, 9, 0, 0), TimeSpan offset = {}) {
        return MailManager(List, Days,
                           {.AccountId = accountId, .Language = language, .UtcNow = utcNow, .LocalUtcOffset = offset});
    }

    Shared::MailListData List;
    MailManager::PeriodicMailDays Days;
};

// The lunch mail goes out every day at 12:00 for two hours; the weekend gift on Saturdays at 10:00 for two days
// (9 May 2026 is a Saturday). On a device at UTC+9, 12:30 local on Sunday 10 May is 03:30 UTC.
constexpr std::int64_t Lunch = 100000001;
constexpr std::int64_t Dinner = 100000002;
constexpr std::int64_t Weekend = 100000003;
const DateTime SundayLunchUtc = DateTime(2026, 5, 10, 3, 30, 0);
const TimeSpan NineHours = TimeSpan::FromHours(9);

TEST_F(MailManagerTest, ListsOnlyThisAccountsMailsFromTheDevicesSharedCache) {
    // The previous account of the device cached mails 1 and 2; this account has 2 and 3.
    {
        Shared::MailListData previous{.UnrewardedMails = {1, 2}};
        MailManager earlier(previous, Days, {.AccountId = 10});
        earlier.ApplyMailInfos({Mail(1, 1), Mail(2, 2)});
    }
    List.UnrewardedMails = {2, 3};
    MailManager manager = Manager(11);
    EXPECT_EQ(Listed(manager), (std::vector<std::int64_t>{2}));
    manager.ApplyMailInfos({Mail(3, 9)});
    EXPECT_EQ(Listed(manager), (std::vector<std::int64_t>{3, 2}));
}

TEST_F(MailManagerTest, AMailWithoutRewardIsCompletedOnceAndOnlyForItsAccount) {
    List.UnrewardedMails = {5};
    int completions = 0;
    {
        MailManager manager = Manager(20);
        manager.ApplyMailInfos({Mail(5, 3)});
        EXPECT_TRUE(manager.HasAnyUncompletedMails());
        manager.CompleteMail(5, [&] { ++completions; });
        EXPECT_TRUE(manager.HasCompleted(5));
        EXPECT_FALSE(manager.HasAnyUncompletedMails());
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Manager(20).HasCompleted(5));
    EXPECT_FALSE(Manager(21).HasCompleted(5));
}

TEST_F(MailManagerTest, ContentsInAnotherLanguageOrUnreadableAreDroppedAndFetchedAgain) {
    List.UnrewardedMails = {7};
    Manager(30).ApplyMailInfos({Mail(7, 4)});
    EXPECT_EQ(Listed(Manager(30)), (std::vector<std::int64_t>{7}));
    EXPECT_TRUE(Listed(Manager(30, LanguageType::Korean)).empty());
    EXPECT_EQ(Preferences::Current().GetString(MailManager::MAIL_INFOS_KEY), "");

    Preferences::Current().SetString(MailManager::MAIL_INFOS_LANGUAGE_TYPE_KEY, "English");
    Preferences::Current().SetString(MailManager::MAIL_INFOS_KEY, "{not json");
    EXPECT_TRUE(Listed(Manager(30)).empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MailManagerTest, TheServersListDecidesWhatStaysCompleted) {
    List.UnrewardedMails = {1, 2};
    MailManager manager = Manager(40);
    manager.ApplyMailInfos({Mail(1, 1), Mail(2, 2)});
    manager.CompleteMail(1, {});
    manager.CompleteMail(2, {});
    // Mail 1 left the server's list, mail 3 was rewarded elsewhere.
    manager.ApplyValidMailList({.UnrewardedMails = {2}, .RewardedMails = {3}});
    EXPECT_FALSE(manager.HasCompleted(1));
    EXPECT_TRUE(manager.HasCompleted(2));
    EXPECT_TRUE(manager.HasCompleted(3));
}

TEST_F(MailManagerTest, PeriodicMailsOfTheCurrentSendAreListedByTheDevicesClock) {
    List.UnrewardedMails = {4};
    MailManager manager = Manager(50, LanguageType::English, SundayLunchUtc, NineHours);
    // Sent at the same moment as the lunch mail, which is 12:00 at UTC+9.
    manager.ApplyMailInfos({{.Id = 4, .ValidAt = DateTime(2026, 5, 10, 3, 0, 0), .RewardItemWrapperId = "Invalid"}});
    EXPECT_EQ(Listed(manager), (std::vector<std::int64_t>{4, Lunch, Weekend}));
    const auto mails = manager.GetMailInfosOrderedByDescendingValidAt();
    EXPECT_EQ(mails[1]->ValidAt, DateTime(2026, 5, 10, 3, 0, 0));
    EXPECT_EQ(mails[1]->ExpiredAt, DateTime(2026, 5, 10, 5, 0, 0));
    EXPECT_EQ(mails[2]->ValidAt, DateTime(2026, 5, 9, 1, 0, 0));
    EXPECT_EQ(mails[1]->Subject, "Lunch Box");
    EXPECT_TRUE(manager.IsPeriodicMail(Lunch));
    EXPECT_FALSE(manager.IsPeriodicMail(4));
    // The dinner mail is not out yet, and no mail has the id 5.
    EXPECT_THROW(manager.IsPeriodicMail(Dinner), KeyNotFoundException);
    EXPECT_THROW(manager.CompleteMail(5, {}), KeyNotFoundException);
}

TEST_F(MailManagerTest, APeriodicSendIsCompletedWhenTheServerPaidOnOrAfterItsDay) {
    const struct {
        Shared::YearMonthDay LastRewarded;
        DateTime UtcNow;
        bool LunchCompleted, WeekendCompleted;
    } cases[] = {
        {{2026, 5, 10}, SundayLunchUtc, true, true},
        {{2026, 5, 9}, SundayLunchUtc, false, true},
        {{2026, 5, 8}, SundayLunchUtc, false, false},
        // The next day's lunch is a new send, and the weekend gift has expired.
        {{2026, 5, 10}, SundayLunchUtc + TimeSpan::FromDays(1), false, false},
    };
    for (const auto& c : cases) {
        Days.Clear();
        Days.Set(Lunch, c.LastRewarded);
        Days.Set(Weekend, c.LastRewarded);
        MailManager manager = Manager(60, LanguageType::English, c.UtcNow, NineHours);
        EXPECT_EQ(manager.HasCompleted(Lunch), c.LunchCompleted) << c.LastRewarded.Day;
        EXPECT_EQ(manager.HasCompleted(Weekend), c.WeekendCompleted) << c.LastRewarded.Day;
        EXPECT_EQ(manager.HasAnyUncompletedMails(), !(c.LunchCompleted && c.WeekendCompleted));
    }
}

TEST_F(MailManagerTest, ACompletedSetThatDisagreesWithThePaymentsIsRepaired) {
    // Mail 1 was paid elsewhere; mail 2, with a reward, is marked completed but was never paid, so the read mail 3
    // is reset with it.
    List = {.UnrewardedMails = {2, 3}, .RewardedMails = {1}};
    Preferences::Current().SetString("70.CompletedMails", "[2,3]");
    MailManager manager = Manager(70);
    manager.ApplyMailInfos({Mail(1, 1, "SpaceCoinExchange_Gem"), Mail(2, 2, "SpaceCoinExchange_Gem"), Mail(3, 3)});
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(manager.HasCompleted(1));
    EXPECT_FALSE(manager.HasCompleted(2));
    EXPECT_FALSE(manager.HasCompleted(3));
    EXPECT_EQ(Preferences::Current().GetString("70.CompletedMails"), "[1]");
}

}  // namespace
}  // namespace Vexel
