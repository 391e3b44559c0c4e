// Requests sent again because their answer was lost after the server had acted on them.
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/protocols/EventOperations.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/protocols/MailOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

// Sends the request with its first answer lost; what the client heard in the end, as JSON.
template <class Request>
std::string SendLosingTheFirstAnswer(GameWorld& world, Request request) {
    world.Network->LoseAnswers(std::string(Request::Path));
    return ToJsonText(world.Call(std::move(request)));
}

const UserGameData& Player(const GameWorld& world) {
    return *world.Client->UserGameData();
}

RollDiceRequest RollThree() {
    RollDiceRequest request;
    request.GameName = "FirstYearA";
    request.RollCount = 3;
    return request;
}

AcquireSubscriptionDailyRewardRequest SpaceDefenceBuffReward() {
    AcquireSubscriptionDailyRewardRequest request;
    request.SubscriptionId = SubscriptionId::SpaceDefenceBuff;
    return request;
}

GetAttendanceRewardRequest FirstAttendanceDay() {
    GetAttendanceRewardRequest request;
    request.EventId = AttendanceEventId::Basic;
    request.TargetDayNumber = 1;
    return request;
}

BuyStaminaShopProductRequest StaminaForGems() {
    BuyStaminaShopProductRequest request;
    request.StaminaShopProductId = StaminaShopProductId::ByGems;
    return request;
}

// A dice roll, two claims, a purchase and a combination, each sent again after its answer was lost: the retry is
// answered as the first attempt was, the server acts once, and the client's copy is the server's.
TEST(RetriedRequests, ASuccessWhoseAnswerWasLostIsAnsweredAgainAsTheFirstTime) {
    const struct {
        const char* Name;
        std::function<void(GameWorld&)> Prepare;
        std::function<std::string(GameWorld&)> Send;
        // What the account shows when the request was carried out once.
        std::function<void(GameWorld&)> ExpectDoneOnce;
    } cases[] = {
        {"a dice roll",
         [](GameWorld& world) {
             world.EditStoredData([](UserGameData& data) {
                 auto& game = data.DiceBoardGameDatas.GetOrAdd("FirstYearA");
                 game.GameName = "FirstYearA";
                 game.AvailableDices = 10;
             });
         },
         [](GameWorld& world) { return SendLosingTheFirstAnswer(world, RollThree()); },
         [](GameWorld& world) { EXPECT_EQ(Player(world).DiceBoardGameDatas.At("FirstYearA").AvailableDices, 7); }},
        {"a subscription's daily reward",
         [](GameWorld& world) {
             world.EditStoredData([](UserGameData& data) { data.PaidGem = 980; });
             PurchaseSubscriptionByGemRequest buy;
             buy.SubscriptionId = SubscriptionId::SpaceDefenceBuff;
             ASSERT_EQ(world.Call(buy).ResultCode, PurchaseSubscriptionByGemResultCode::Success);
         },
         [](GameWorld& world) { return SendLosingTheFirstAnswer(world, SpaceDefenceBuffReward()); },
         [](GameWorld& world) {
             EXPECT_EQ(world.Call(SpaceDefenceBuffReward()).ResultCode,
                       AcquireSubscriptionDailyRewardResultCode::NoAvailableRewards);
         }},
        {"an attendance day", [](GameWorld& world) { world.Call(CheckAttendanceStatusesRequest{}); },
         [](GameWorld& world) { return SendLosingTheFirstAnswer(world, FirstAttendanceDay()); },
         [](GameWorld& world) {
             const auto& statuses = Player(world).AttendanceStatuses;
             const auto basic = std::ranges::find(statuses, AttendanceEventId::Basic, &AttendanceStatus::Id);
             ASSERT_NE(basic, statuses.end());
             // The first day's row holds 10 points among its cards.
             EXPECT_EQ(basic->AttendancePoint, 10);
         }},
        {"stamina bought for gems",
         [](GameWorld& world) { world.EditStoredData([](UserGameData& data) { data.FreeGem = 10000; }); },
         [](GameWorld& world) { return SendLosingTheFirstAnswer(world, StaminaForGems()); },
         [](GameWorld& world) {
             const auto& product =
                 StaticDataRepository::Instance().Shops().GetStaminaShopProduct(StaminaShopProductId::ByGems);
             EXPECT_EQ(Player(world).FreeGem, 10000 - product.RequiredGems);
         }},
        {"a combination by materials",
         [](GameWorld& world) {
             world.EditStoredData(
                 [](UserGameData& data) { data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Armor, Grade::A, 2); });
         },
         [](GameWorld& world) {
             const EquipmentData piece = world.GivePiece(EquipmentSlot::Armor, Grade::A, 1);
             CombineEquipmentRequest combine;
             combine.TargetEquipment = piece.InstanceId;
             combine.EquipmentMaterials = 1;
             return SendLosingTheFirstAnswer(world, combine);
         },
         [](GameWorld& world) {
             EXPECT_EQ(Player(world).EquipmentMaterialsData.GetAmount(EquipmentSlot::Armor, Grade::A), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameWorld world;
        world.StartGuest();
        c.Prepare(world);
        const std::string heard = c.Send(world);
        const auto lost = world.Network->Lost();
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_EQ(heard, JsonValue::Parse(lost[0].Body).Dump());
        EXPECT_THAT(heard, testing::StartsWith(R"({"ResultCode":0,)"));
        EXPECT_EQ(world.StoredData(), lost[0].StoredData) << "the retry acted again";
        EXPECT_EQ(world.CachedData(), world.StoredData());
        c.ExpectDoneOnce(world);
    }
}

// A refusal keeps nothing: sent again, the request is looked at again and refused again.
TEST(RetriedRequests, ARefusalWhoseAnswerWasLostIsRefusedAgain) {
    GameWorld world;
    world.StartGuest();
    const std::string before = world.StoredData();
    world.Network->LoseAnswers(std::string(AcquireSubscriptionDailyRewardRequest::Path));
    EXPECT_EQ(world.Call(SpaceDefenceBuffReward()).ResultCode, AcquireSubscriptionDailyRewardResultCode::NotPurchased);
    ASSERT_EQ(world.Network->Lost().size(), 1u);
    EXPECT_EQ(world.StoredData(), before);
}

// Posts a request as the client would, with the session and the id given.
template <class Request>
std::string Post(GameWorld& world, Request request, const SessionInfo& session, const std::string& requestId) {
    request.SetSessionInfo(session);
    JsonValue body = ToJson(request);
    body.Set("RequestId", requestId);
    const ServerAnswer answer = world.Game->Handle("POST", Request::Path, body.Dump());
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    return answer.Body;
}

std::string StoredDataOf(GameWorld& world, std::int64_t accountId) {
    return world.Game->Database().LoadAccountData(accountId).value_or("(none)");
}

// An id stands for one request of one account: the same id from another account, or for another operation, is a
// request of its own.
TEST(RetriedRequests, AnAnswerIsGivenAgainOnlyToTheSameAccountForTheSameOperation) {
    GameWorld world;
    world.StartGuest("first");
    const SessionInfo first = *world.Client->SessionInfo();
    world.StartGuest("second");
    const SessionInfo second = *world.Client->SessionInfo();
    EnterChapterRequest enter;
    enter.ChapterNumber = 0;
    enter.MainChapterRewardMultiplier = 1;

    const std::string entered = Post(world, enter, first, "id-1");
    EXPECT_THAT(entered, testing::StartsWith(R"({"ResultCode":0,)"));
    const std::string inStage = StoredDataOf(world, first.AccountId);
    EXPECT_EQ(Post(world, enter, first, "id-1"), entered);
    EXPECT_EQ(StoredDataOf(world, first.AccountId), inStage);
    EXPECT_THAT(
        Post(world, enter, first, "id-2"),
        testing::StartsWith(Format(R"({{"ResultCode":{0},)", ToNumber(EnterChapterResultCode::AlreadyChapterPlaying))));

    const std::string secondBefore = StoredDataOf(world, second.AccountId);
    EXPECT_THAT(Post(world, enter, second, "id-1"), testing::StartsWith(R"({"ResultCode":0,)"));
    EXPECT_NE(StoredDataOf(world, second.AccountId), secondBefore);
    EXPECT_EQ(StoredDataOf(world, first.AccountId), inStage);

    EXPECT_THAT(Post(world, GiveUpChapterRequest{}, first, "id-1"), testing::StartsWith(R"({"ResultCode":0)"));
    EXPECT_NE(StoredDataOf(world, first.AccountId), inStage);
}

DeliverStorePurchaseRequest Buying(std::string productId) {
    DeliverStorePurchaseRequest request;
    request.PlatformProductId = std::move(productId);
    return request;
}

// A request whose answer arrives only after a later operation's: the account's values in it are as they are now, so
// the client's copy does not go back to before the later operation. The whole account comes as it is now, and so do
// the totals and records that a single purchase names; what the request itself brought stays as it was, and the
// request acts once.
TEST(RetriedRequests, AReplayedAnswerCarriesTheAccountAsItIsNow) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 10000; });
    const SessionInfo session = *world.Client->SessionInfo();

    const JsonValue gems = JsonValue::Parse(Post(world, Buying("vexel.gem_500"), session, "id-1"));
    ASSERT_EQ(gems.Find("ResultCode")->AsLong(), 0) << gems.Dump();
    const JsonValue stamina = JsonValue::Parse(Post(world, StaminaForGems(), session, "id-2"));
    ASSERT_EQ(stamina.Find("ResultCode")->AsLong(), 0) << stamina.Dump();
    ASSERT_THAT(Post(world, Buying("vexel.vip"), session, "id-3"), testing::StartsWith(R"({"ResultCode":0,)"));
    ASSERT_THAT(Post(world, StaminaForGems(), session, "id-4"), testing::StartsWith(R"({"ResultCode":0,)"));
    const std::string afterAll = world.StoredData();
    const UserGameData now = UserGameData::FromJson(JsonValue::Parse(afterAll));
    ASSERT_NE(now.PaidGem, gems.Find("UserGameData")->Find("PaidGem")->AsLong());
    ASSERT_NE(now.PaidGem, stamina.Find("ResultPaidGems")->AsLong());
    ASSERT_NE(now.FreeGem, stamina.Find("ResultFreeGems")->AsLong());
    ASSERT_NE(now.Stamina, stamina.Find("ResultStamina")->AsInt());

    const JsonValue replayed = JsonValue::Parse(Post(world, Buying("vexel.gem_500"), session, "id-1"));
    EXPECT_EQ(world.StoredData(), afterAll) << "the purchase was delivered twice";
    EXPECT_EQ(replayed.Find("UserGameData")->Dump(), JsonValue::Parse(afterAll).Dump());
    for (const char* member : {"ResultCode", "PlatformProductId", "AcquiredItemWrapper"})
        EXPECT_EQ(replayed.Find(member)->Dump(), gems.Find(member)->Dump()) << member;

    JsonValue expected = stamina;
    expected.Set("StaminaShopStatusData", ToJson(now.StaminaShopStatusData));
    expected.Set("ResultStamina", now.Stamina);
    expected.Set("StaminaLastUsedAt", ToJson(now.StaminaLastUsedAt));
    expected.Set("ResultPaidGems", now.PaidGem);
    expected.Set("ResultFreeGems", now.FreeGem);
    EXPECT_EQ(Post(world, StaminaForGems(), session, "id-2"), expected.Dump());
    EXPECT_EQ(world.StoredData(), afterAll) << "the stamina was bought twice";
}

// Sends `first` through the client with its answer lost, and holds its retry until `later` has been sent and
// answered; what the client heard for each.
template <class First, class Later>
std::pair<typename First::Response, typename Later::Response> SendAgainAfter(GameWorld& world, First first,
                                                                             Later later) {
    world.Network->LoseAnswers(std::string(First::Path));
    const TaskCompletionSource<> retryAllowed;
    std::optional<typename First::Response> heard;
    world.Client->Call(
        std::move(first), [&](typename First::Response& response) { heard = response; },
        [](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr) { ADD_FAILURE() << reason; },
        [&] { return retryAllowed.GetTask(); });
    world.Loop.PumpUntil([&] { return !world.Network->Lost().empty(); });
    auto answer = world.Call(std::move(later));
    retryAllowed.TrySetResult();
    world.Loop.PumpUntil([&] { return heard.has_value(); });
    return {std::move(*heard), std::move(answer)};
}

// The same through the client: a request's answer is lost, a later request that changes the same values goes
// through while the first waits to be sent again, and then the first is sent again. The client's copy ends as the
// server's, with each request in it once.
TEST(RetriedRequests, AnAnswerGivenAgainAfterALaterOneLeavesTheClientsCopyAsTheServers) {
    {
        SCOPED_TRACE("stamina bought twice");
        GameWorld world;
        world.StartGuest();
        world.EditStoredData([](UserGameData& data) { data.FreeGem = 10000; });
        const auto& product =
            StaticDataRepository::Instance().Shops().GetStaminaShopProduct(StaminaShopProductId::ByGems);
        const int staminaBefore = Player(world).Stamina;
        const std::string before = world.StoredData();

        const auto [first, second] = SendAgainAfter(world, StaminaForGems(), StaminaForGems());
        ASSERT_EQ(second.ResultCode, BuyStaminaShopProductResultCode::Success);
        EXPECT_EQ(world.CachedData(), world.StoredData());
        EXPECT_EQ(Player(world).FreeGem, 10000 - 2 * product.RequiredGems) << "paid other than twice";
        EXPECT_EQ(Player(world).Stamina, staminaBefore + 2 * *second.RewardStamina);
        EXPECT_EQ(first.RewardStamina, second.RewardStamina);
        EXPECT_NE(world.StoredData(), before);
    }
    {
        SCOPED_TRACE("a mail's hero pieces, then the hero levelled");
        GameWorld world;
        world.StartGuest();
        const HeroData hero{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = HeroType::Alpha, .Level = 1};
        world.EditStoredData([&](UserGameData& data) {
            data.Gold = 100000;
            data.HeroElement = 10000;
            data.Heroes.Set(hero.InstanceId, hero);
            data.SelectedHero = hero.InstanceId;
        });
        TEST_AddMailRequest mail;
        mail.AddMailRequest = {.MailSender = MailSender::GameMaster,
                               .ValidAt = world.Clock.UtcNow().AddHours(-1),
                               .ExpiredAt = world.Clock.UtcNow().AddDays(1),
                               .RewardItemWrapperId = "LimitedTime_AlphaPowerUp"};
        AcquireMailRewardRequest take;
        take.MailId = *world.Call(mail).MailId;
        world.Call(GetValidMailListRequest{});
        ReinforceHeroRequest reinforce;
        reinforce.TargetHero = hero.InstanceId;

        const auto [taken, reinforced] = SendAgainAfter(world, take, reinforce);
        ASSERT_EQ(reinforced.ResultCode, ReinforceHeroResultCode::Success);
        EXPECT_EQ(taken.AcquiredItemWrapper->PromotedHeroes.GetOr(HeroType::Alpha), 30);
        const UserGameData stored = UserGameData::FromJson(JsonValue::Parse(world.StoredData()));
        EXPECT_EQ(Player(world).Heroes.At(hero.InstanceId).Level, hero.Level + 1) << "the level was undone";
        EXPECT_EQ(ToJsonText(Player(world).Heroes), ToJsonText(stored.Heroes));
        // The reinforcement's gold total already holds the mail's gold, which the replayed answer adds again; the
        // read of the whole account that follows a retry puts the copy right.
        world.Loop.PumpUntil([&] { return world.CachedData() == world.StoredDataButTheSeasons(); });
        EXPECT_EQ(Player(world).Gold, stored.Gold);
    }
    {
        SCOPED_TRACE("two dice rolls");
        GameWorld world;
        world.StartGuest();
        world.EditStoredData([](UserGameData& data) {
            auto& game = data.DiceBoardGameDatas.GetOrAdd("FirstYearA");
            game.GameName = "FirstYearA";
            game.AvailableDices = 10;
        });

        const auto second = SendAgainAfter(world, RollThree(), RollThree()).second;
        ASSERT_EQ(second.ResultCode, RollDiceResultCode::Success);
        const UserGameData stored = UserGameData::FromJson(JsonValue::Parse(world.StoredData()));
        EXPECT_EQ(stored.DiceBoardGameDatas.At("FirstYearA").AvailableDices, 4) << "rolled other than twice";
        EXPECT_EQ(ToJsonText(Player(world).DiceBoardGameDatas), ToJsonText(stored.DiceBoardGameDatas));
    }
}

TEST(RetriedRequests, AnIdThatIsNotShortTextIsRefusedUnread) {
    GameWorld world;
    world.StartGuest();
    const SessionInfo session = *world.Client->SessionInfo();
    const std::string before = world.StoredData();
    for (const JsonValue& id :
         {JsonValue(7), JsonValue(""), JsonValue(std::string(65, 'a')), JsonValue(JsonValue::Object{})}) {
        GiveUpChapterRequest request;
        request.SetSessionInfo(session);
        JsonValue body = ToJson(request);
        body.Set("RequestId", id);
        EXPECT_EQ(world.Game->Handle("POST", GiveUpChapterRequest::Path, body.Dump()).Status, 400) << id.Dump();
    }
    EXPECT_EQ(world.StoredData(), before);
}

// Only the newest answers of an account are kept, far more than a client has in flight.
TEST(RetriedRequests, AnAccountKeepsItsNewestAnswersOnly) {
    GameDatabase database(":memory:");
    const std::int64_t account = database.InsertAccount("player", "salt", "hash");
    const std::int64_t other = database.InsertAccount("other", "salt", "hash");
    database.KeepAnswer(other, "id-0", "api/Game/RollDice/", "theirs");
    for (int request = 0; request <= GameDatabase::KeptAnswersPerAccount; ++request)
        database.KeepAnswer(account, Format("id-{0}", request), "api/Game/RollDice/", Format("answer {0}", request));
    EXPECT_EQ(database.FindAnswer(account, "id-0", "api/Game/RollDice/"), std::nullopt);
    EXPECT_EQ(database.FindAnswer(account, "id-1", "api/Game/RollDice/"), "answer 1");
    EXPECT_EQ(database.FindAnswer(account, "id-1", "api/Game/SelectCard/"), std::nullopt);
    EXPECT_EQ(database.FindAnswer(other, "id-0", "api/Game/RollDice/"), "theirs");
    database.DeleteAccount(other);
    EXPECT_EQ(database.FindAnswer(other, "id-0", "api/Game/RollDice/"), std::nullopt);
    // An account that its own operation deleted keeps nothing.
    database.KeepAnswer(other, "id-1", "api/Game/DeleteAccount/", "gone");
    EXPECT_EQ(database.FindAnswer(other, "id-1", "api/Game/DeleteAccount/"), std::nullopt);
}

}  // namespace
}  // namespace Server
