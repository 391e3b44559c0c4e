/*
 * Tests how the mail manager picks what it lists and what it counts as completed. The managers of
 * a test share the device's preferences, so what one of them stores is what the next one finds,
 * and a second manager stands for a restart or a change of account. A test fills the server's
 * list, builds a manager over it for an account number and a language, hands in contents, and then
 * reads back the listing or the completion marks.
 */
#include "base/JsonBinding.h"
#include "client/ui/lobby/shell/MailManager.h"
#include "client/ui/support/UITesting.h"
#include "engine/platform/Preferences.h"

namespace Vexel {
namespace {

class MailManagerTest : public UITest {
protected:
    static Shared::MailInfo Mail(std::int64_t id, int day, std::string reward = MailManager::NO_REWARD) {
        return {.Id = id,
                .ValidAt = DateTime(2026, 5, day),
                .RewardItemWrapperId = std::move(reward),
                .Subject = Format("Mail {0}", id)};
    }

    // Keeps the manager's own order, so comparing the result checks the sorting as well as the
    // choice of mails.
    static std::vector<std::int64_t> Listed(const MailManager& manager) {
        std::vector<std::int64_t> ids;
        for (const Shared::MailInfo* mail : manager.GetMailInfosOrderedByDescendingValidAt())
            ids.push_back(mail->Id);
        return ids;
    }

    Shared::MailListData List;
};

TEST_F(MailManagerTest, ListsOnlyThisAccountsMailsFromTheDevicesSharedCache) {
    // The previous account of the device cached mails 1 and 2; this account has 2 and 3.
    {
        Shared::MailListData previous{.UnrewardedMails = {1, 2}};
        MailManager earlier(previous, 10, LanguageType::English);
        earlier.ApplyMailInfos({Mail(1, 1), Mail(2, 2)});
    }
    List.UnrewardedMails = {2, 3};
    MailManager manager(List, 11, LanguageType::English);
    // Mail 1 is cached but not in this account's list, and mail 3 is listed but has no contents
    // yet, which leaves mail 2.
    EXPECT_EQ(Listed(manager), (std::vector<std::int64_t>{2}));
    manager.ApplyMailInfos({Mail(3, 9)});
    // New contents join the cached ones, and mail 3, valid until 9 May, comes before mail 2, valid
    // until 2 May.
    EXPECT_EQ(Listed(manager), (std::vector<std::int64_t>{3, 2}));
}

TEST_F(MailManagerTest, AMailWithoutRewardIsCompletedOnceAndOnlyForItsAccount) {
    List.UnrewardedMails = {5};
    int completions = 0;
    {
        MailManager manager(List, 20, LanguageType::English);
        manager.ApplyMailInfos({Mail(5, 3)});
        EXPECT_TRUE(manager.HasAnyUncompletedMails());
        manager.CompleteMail(5, [&] { ++completions; });
        EXPECT_TRUE(manager.HasCompleted(5));
        EXPECT_FALSE(manager.HasAnyUncompletedMails());
    }
    EXPECT_EQ(completions, 1);
    // Both managers are new and share the list and the device, so the account number alone decides
    // whether the stored mark counts.
    EXPECT_TRUE(MailManager(List, 20, LanguageType::English).HasCompleted(5));
    EXPECT_FALSE(MailManager(List, 21, LanguageType::English).HasCompleted(5));
}

TEST_F(MailManagerTest, ContentsInAnotherLanguageOrUnreadableAreDroppedAndFetchedAgain) {
    List.UnrewardedMails = {7};
    MailManager(List, 30, LanguageType::English).ApplyMailInfos({Mail(7, 4)});
    EXPECT_EQ(Listed(MailManager(List, 30, LanguageType::English)), (std::vector<std::int64_t>{7}));
    EXPECT_TRUE(Listed(MailManager(List, 30, LanguageType::Korean)).empty());
    EXPECT_EQ(Preferences::Current().GetString(MailManager::MAIL_INFOS_KEY), "");

    // The stored language is put back to English first: a mismatch would drop the contents before
    // the broken text was ever parsed.
    Preferences::Current().SetString(MailManager::MAIL_INFOS_LANGUAGE_TYPE_KEY, "English");
    Preferences::Current().SetString(MailManager::MAIL_INFOS_KEY, "{not json");
    EXPECT_TRUE(Listed(MailManager(List, 30, LanguageType::English)).empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MailManagerTest, TheServersListDecidesWhatStaysCompleted) {
    List.UnrewardedMails = {1, 2};
    MailManager manager(List, 40, LanguageType::English);
    manager.ApplyMailInfos({Mail(1, 1), Mail(2, 2)});
    manager.CompleteMail(1, {});
    manager.CompleteMail(2, {});
    // Mail 1 left the server's list, mail 3 was rewarded elsewhere.
    manager.ApplyValidMailList({.UnrewardedMails = {2}, .RewardedMails = {3}});
    EXPECT_FALSE(manager.HasCompleted(1));
    // The server still lists mail 2 as unrewarded, yet its local mark holds: being listed keeps a
    // completion, it does not undo it.
    EXPECT_TRUE(manager.HasCompleted(2));
    EXPECT_TRUE(manager.HasCompleted(3));
}

}  // namespace
}  // namespace Vexel
