/*
 * Follows mails from the developer's add request through listing, reading, claiming and
 * invalidation, then the periodic mails and the channel that announces finds. Results are read
 * from the response and from the client's player data, and CachedData is compared with StoredData
 * after the changes, so an update that reaches just one of them fails the test. Time matters
 * throughout: the world's clock, the player's offset or a given test time decides whether a mail
 * can be claimed.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/MailOperations.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Server {
namespace {

using testing::ElementsAre;

// Fills in Korean and English texts alone, which the Thai lookup in the first test relies on.
TEST_AddMailRequest Mail(std::string reward, DateTime validAt, DateTime expiredAt) {
    TEST_AddMailRequest request;
    request.AddMailRequest = {.MailSender = MailSender::GameMaster,
                              .ValidAt = validAt,
                              .ExpiredAt = expiredAt,
                              .RewardItemWrapperId = std::move(reward),
                              .KoreanSubject = "선물",
                              .KoreanBody = "받으세요",
                              .EnglishSubject = "A gift",
                              .EnglishBody = "Take it"};
    return request;
}

// One mail is valid now and one from tomorrow; the second stays unlisted and unpaid for the whole
// test.
TEST(Mail, AMailIsListedReadAndRewardedOnce) {
    GameWorld world;
    world.StartGuest();
    const DateTime now = world.Clock.UtcNow();
    const auto added = world.Call(Mail("NewRankingSeasonEnter", now.AddHours(-1), now.AddDays(3)));
    ASSERT_EQ(added.ResultCode, AddMailResultCode::Success);
    const std::int64_t id = *added.MailId;
    // An unknown reward bundle is refused although its dates are fine, and a mail that expires at
    // the moment it becomes valid is refused for its dates.
    EXPECT_EQ(world.Call(Mail("NoSuchBundle", now, now.AddDays(1))).ResultCode,
              AddMailResultCode::InvalidItemWrapperId);
    EXPECT_EQ(world.Call(Mail("", now, now)).ResultCode, AddMailResultCode::InvalidExpiredAt);
    const auto later = world.Call(Mail("", now.AddDays(1), now.AddDays(2)));

    // The list request brings the client's mail lists up to date; tomorrow's mail is not among
    // them.
    world.Call(GetValidMailListRequest{});
    EXPECT_THAT(world.Client->UserGameData()->MailListData.UnrewardedMails, ElementsAre(id));

    // Texts are given for tomorrow's mail too, so reading does not depend on the mail being valid
    // yet.
    GetMailInfoRequest info{.MailIds = {id, *later.MailId}, .LanguageType = LanguageType::Thai};
    const auto texts = world.Call(info);
    ASSERT_EQ(texts.MailInfos.size(), 2u);
    EXPECT_EQ(texts.MailInfos[0].Subject, "A gift");  // no Thai text, so the English one

    // Taken before the claim, so the check measures the 100 gems paid and not the guest's starting
    // amount.
    const std::int64_t gemsBefore = world.Client->UserGameData()->FreeGem;
    AcquireMailRewardRequest take;
    take.MailId = id;
    const auto taken = world.Call(take);
    ASSERT_EQ(taken.ResultCode, AcquireMailRewardResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gemsBefore + 100);
    EXPECT_THAT(world.Client->UserGameData()->MailListData.RewardedMails, ElementsAre(id));
    // The first claim moved the mail to the rewarded list, so a second finds it gone from the
    // unrewarded one.
    EXPECT_EQ(world.Call(take).ResultCode, AcquireMailRewardResultCode::NotInUnrewardedMails);
    // Tomorrow's mail is not in the unrewarded list either, yet the answer is InvalidDate: the
    // dates are judged before the list.
    take.MailId = *later.MailId;
    EXPECT_EQ(world.Call(take).ResultCode, AcquireMailRewardResultCode::InvalidDate);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Invalidation works on a mail already claimed, and after the next list request it is gone
    // from the rewarded mails as well.
    EXPECT_EQ(world.Call(InvalidateMailRequest{.MailId = id}).ResultCode, InvalidateMailResultCode::Success);
    EXPECT_EQ(world.Call(InvalidateMailRequest{.MailId = id}).ResultCode, InvalidateMailResultCode::AlreadyInvalidated);
    world.Call(GetValidMailListRequest{});
    EXPECT_TRUE(world.Client->UserGameData()->MailListData.RewardedMails.empty());
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

namespace Server {
namespace {

TEST(Mail, APeriodicMailPaysOnceASendByThePlayersClock) {
    GameWorld world;  // 09:00 UTC; lunch is sent at 12:00 local and lasts two hours
    world.StartGuest();
    using Code = AcquirePeriodicMailRewardResultCode;
    // The offset is the minutes the player's clock is ahead of UTC: at 09:00 UTC, 180 makes it
    // 12:00 for the player.
    const auto take = [](std::int64_t mail, double offsetMinutes) {
        AcquirePeriodicMailRewardRequest request;
        request.PeriodicMailId = mail;
        request.ClientTimeOffsetInMinutes = offsetMinutes;
        return request;
    };
    constexpr std::int64_t lunch = 100000001;
    // Each refusal has a cause of its own: 900 minutes is no accepted offset, 5 is no periodic
    // mail, and with offset 0 the player's clock shows 09:00, three hours before lunch is sent.
    EXPECT_EQ(world.CallRefused(take(lunch, 15 * 60)), Code::InvalidLocalTimeOffset);
    EXPECT_EQ(world.CallRefused(take(5, 180)), Code::InvalidPeriodicMailId);
    EXPECT_EQ(world.CallRefused(take(lunch, 0)), Code::InvalidPeriodicMail);  // 09:00 here

    const std::int64_t gold = world.Client->UserGameData()->Gold;
    // 09:00 plus 180 minutes is exactly 12:00, so the first moment of the two hours already
    // counts.
    const auto taken = world.Call(take(lunch, 180));
    ASSERT_EQ(taken.ResultCode, Code::Success);
    EXPECT_EQ(*taken.LastRewardedYmd, (YearMonthDay{2026, 3, 2}));
    EXPECT_EQ(world.Client->UserGameData()->Gold, gold + taken.AcquiredItemWrapper->AcquiredGolds);
    EXPECT_EQ(world.Client->UserGameData()->PeriodicMailLastRewardedYmds.At(lunch), (YearMonthDay{2026, 3, 2}));
    // At offset 200 the player's clock shows 12:20, still within lunch, so the refusal comes from
    // the day's claim and not from the hour.
    EXPECT_EQ(world.CallRefused(take(lunch, 200)), Code::AlreadyAcquired);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // The developer's twin acts at the time it is given: the next day's lunch.
    TEST_AcquirePeriodicMailRewardRequest later;
    // The cast assigns just the base part of the request, which leaves TestTime to be set on its
    // own. With offset 0, 12:30 UTC is also 12:30 for the player.
    static_cast<AcquirePeriodicMailRewardRequest&>(later) = take(lunch, 0);
    later.TestTime = DateTime::Parse("2026-03-03T12:30:00Z");
    const auto next = world.Call(later);
    ASSERT_EQ(next.ResultCode, Code::Success);
    EXPECT_EQ(*next.LastRewardedYmd, (YearMonthDay{2026, 3, 3}));
    // The world's clock still stands at 2 March, so the second refusal is judged by the time given
    // and the day recorded for it.
    EXPECT_EQ(world.CallRefused(later), Code::AlreadyAcquired);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Only finds from a place that the lobbies can name are announced: an exchange in the space-coin shop is, a watch
// made from energy cores is not. The finder's place in the ranking comes with it, 0 for the first.
TEST(Mail, TheChannelAnnouncesWhatPlayersFoundInNamedPlacesSinceTheLastRead) {
    // The first guest has cleared chapter 9 and the second, who makes the finds, chapter 3. That
    // puts the finder second, which is rank 1 in the messages.
    GameWorld world;
    world.StartGuest("ahead");
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 9; });
    world.StartGuest();
    ReadAcquisitionMessageChannelRequest read;
    // Reading from a day back would show whatever was announced so far, so the empty answer means
    // that nothing was.
    read.LastReadAt = world.Clock.UtcNow().AddDays(-1);
    EXPECT_TRUE(world.Call(read).Messages->empty());
    const auto& shops = StaticDataRepository::Instance().SpaceCoinExchangeShops();
    // The product to exchange is taken from the schedule running at the world's time, so the test
    // needs one to be in progress.
    const auto* schedule = shops.FindSpaceCoinExchangeShopScheduleInProgress(world.Clock.UtcNow());
    ASSERT_NE(schedule, nullptr);
    world.EditStoredData([&](UserGameData& data) {
        data.EnergyCore = 2;
        data.ClearedHighestChapter = 3;
        data.PermanentSpaceCoin = 1000;
    });
    world.Clock.Advance(TimeSpan::FromMinutes(1));
    ASSERT_EQ(world.Call(CreateWatchRequest{}).ResultCode, CreateWatchResultCode::Success);
    EXPECT_TRUE(world.Call(read).Messages->empty());

    ASSERT_EQ(world.Call(ResetSpaceCoinExchangeShopStatusRequest{}).ResultCode,
              ResetSpaceCoinExchangeShopStatusResultCode::Success);
    PurchaseSpaceCoinExchangeShopProductRequest exchange;
    // Each period sells a supply box in its last row.
    exchange.TargetSpaceCoinExchangeShopProduct = schedule->ProductsInRows.back().front();
    const auto bought = world.Call(exchange);
    ASSERT_EQ(bought.ResultCode, PurchaseSpaceCoinExchangeShopProductResultCode::Success);
    // Equipment and heroes are announced one message apiece, so their sum is the number of
    // messages expected.
    const std::size_t found =
        bought.AcquiredItemWrapper->AcquiredEquipments.size() + bought.AcquiredItemWrapper->AcquiredHeroes.size();
    const auto heard = world.Call(read);
    ASSERT_EQ(heard.ResultCode, ReadAcquisitionMessageChannelResultCode::Success);
    // Without a find, the size check would compare zero with zero and the loop would check
    // nothing.
    ASSERT_GT(found, 0u);
    ASSERT_EQ(heard.Messages->size(), found);
    for (const PublicAcquisitionMessage& message : *heard.Messages) {
        EXPECT_EQ(message.Source, AcquisitionSource::SpaceCoinExchangeShop);
        EXPECT_EQ(message.Nickname, world.Client->UserGameData()->Nickname);
        EXPECT_EQ(message.Rank, 1);
    }
    // Reading from the last message's own time returns nothing, so a message is given only if it
    // is later than LastReadAt. A client can pass on the newest time it has seen without getting
    // that message twice.
    read.LastReadAt = heard.Messages->back().CreatedAt;
    EXPECT_TRUE(world.Call(read).Messages->empty());
}

}  // namespace
}  // namespace Server
