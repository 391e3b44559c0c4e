// What a member's actions earn the guild: the sheet's points per kind of action, added to the member's counts and to
// the guild's reputation, and a line in the guild's chat.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "server/game/guild/Guilds.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/EventOperations.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/static_data/GameConstants.h"

namespace Server {
namespace {

using testing::ElementsAre;

// Plays the game's actions through the client's requests and then reads what the guild has stored.
// Small builders and Play functions make the requests, Succeed sends one and checks its code, and
// Member holds a fresh world whose player leads a guild. Its Stored, Me and News read from the
// server's side, not from the client's copy. News also empties what it reads, so a test calls it
// before an action to drop older lines and after it to see the new ones. StartGuest changes the
// player that world plays as, but Member goes on naming the guild founded first.
EnterChapterRequest EnterChapter(int chapter, int multiplier) {
    EnterChapterRequest request;
    request.ChapterNumber = chapter;
    request.MainChapterRewardMultiplier = multiplier;
    request.EnterChapterOption = EnterChapterOption::ForcePlay;
    return request;
}

// A run that failed is still a valid request: the result travels in PlayResult, and the response
// code is Success for both. Only a cleared run takes its time from the chapter; the other reports
// 300.
FinishChapterRequest FinishChapter(int chapter, StagePlayResult result) {
    FinishChapterRequest request;
    request.ChapterNumber = chapter;
    request.PlayResult = result;
    request.PlayedStageTime = result == StagePlayResult::Cleared ? ClearedChapterTime(chapter) : 300;
    request.EliminatedMonsters = 40;
    return request;
}

// The leader of a guild of its own, with every mode open and enough of everything to play each once.
struct Member {
    Member() {
        world.StartGuest("earner");
        Guild = world.FoundGuild("Earners");
        // The account is edited after the guild is founded, so these amounts are what the action
        // starts with. The times are the clock's present, so no waiting time has built up when the
        // test begins.
        world.EditStoredData([&](UserGameData& data) {
            data.ClearedHighestChapter = 10;
            data.Stamina = 500;
            data.StaminaLastUsedAt = world.Clock.UtcNow();
            data.FreeGem = 5000;
            data.SubHeroTemplates.resize(GameConstants::MAX_SUB_HEROES);
            data.RocketFuelData = {.RocketFuels = 5, .UpdatedAt = world.Clock.UtcNow()};
            data.HologramDiscData = {.HologramDiscs = 3, .LastRefilledAt = world.Clock.UtcNow()};
            data.RaidStatusData = {.UpdatedAt = world.Clock.UtcNow(), .LeftChances = 1};
            data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 5);
            // The name has to be the one that the dice case sends, and three dice are just enough
            // for its single request with a RollCount of 3.
            auto& dice = data.DiceBoardGameDatas.GetOrAdd("FirstYearA");
            dice.GameName = "FirstYearA";
            dice.AvailableDices = 3;
        });
    }

    // Reads and parses the guild anew at each call, so a result kept in a variable does not follow
    // later changes. A guild that is not stored makes value() throw.
    KeptGuild Stored() { return FromJsonText<KeptGuild>(world.Game->Database().LoadGuild(Guild).value()); }
    // Looks for the player the client is now, who after StartGuest is the new one. The member is
    // copied out because FindMember points into the temporary guild. It must not be called for a
    // player outside the guild, for whom FindMember gives null.
    KeptGuildMember Me() { return *Stored().FindMember(world.Client->CachedAccountId()); }
    // Taking the news needs a transaction, and what is taken is gone: a second call without an
    // action between them gives an empty list.
    std::vector<std::string> News() {
        std::vector<std::string> news;
        world.Game->WithTransaction([&](OperationContext& context) { news = TakeGuildNews(context, Guild); });
        return news;
    }
    // The expected chat line names the player without the number of the nickname, so a nickname
    // like earner#7 is written as earner. Without a '#', find gives npos and substr keeps the
    // whole name.
    std::string Line(std::int64_t points) {
        const std::string& nickname = world.Client->UserGameData()->Nickname;
        return ChattingSystemMessageAssembler::MakeRawSystemMessageString(ChattingSystemMessageType::GUILD_CONTRIBUTION,
                                                                          nickname.substr(0, nickname.find('#')),
                                                                          std::to_string(points));
    }
    // A failed ASSERT leaves only this function, not the test that called it, and it needs a
    // function that returns void. The same holds for Succeed and the Play functions.
    void ClearChapter(int multiplier) {
        ASSERT_EQ(world.Call(EnterChapter(5, multiplier)).ResultCode, EnterChapterResultCode::Success);
        ASSERT_EQ(world.Call(FinishChapter(5, StagePlayResult::Cleared)).ResultCode, FinishChapterResultCode::Success);
    }

    GameWorld world;
    std::int64_t Guild = -1;
};

template <class Request>
void Succeed(GameWorld& world, Request request) {
    // Each request has its own enum of result codes, so success is checked as the number 0, which
    // they share. The message gives the path and the code's name, since a failure here is reported
    // from the same line for every request.
    const auto code = world.Call(std::move(request)).ResultCode;
    ASSERT_EQ(ToNumber(code), 0) << Request::Path << " " << EnumName(code);
}

// Both calls have to be accepted whatever the result is, so this also serves for a lost raid. The
// reward type is given on entering and again on finishing.
void PlayRaid(GameWorld& world, StagePlayResult result) {
    EnterRaidRequest enter;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    enter.RaidEnterType = RaidEnterType::Standard;
    enter.RaidRewardType = RaidRewardType::Gold;
    Succeed(world, enter);
    FinishRaidRequest finish;
    finish.PlayResult = result;
    finish.PlayedStageTime = 120;
    finish.RaidRewardType = RaidRewardType::Gold;
    Succeed(world, finish);
}

void PlayDefence(GameWorld& world) {
    EnterDefenceRequest enter;
    enter.DefenceNumber = 1;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    Succeed(world, enter);
    FinishDefenceRequest finish;
    finish.DefenceNumber = 1;
    finish.PlayResult = StagePlayResult::Cleared;
    finish.PlayedTime = 140;
    Succeed(world, finish);
}

void PlayDungeon(GameWorld& world) {
    EnterDungeonRequest enter;
    enter.DungeonNumber = 1;
    Succeed(world, enter);
    FinishDungeonRequest finish;
    finish.DungeonNumber = 1;
    finish.PlayResult = StagePlayResult::Cleared;
    finish.PlayedStageTime = ClearedDungeonTime(1);
    Succeed(world, finish);
}

// The finish names the same chapter and challenge type as the entry. Unlike the other modes here,
// it sets no time played.
void PlayChallenge(GameWorld& world) {
    EnterChapterChallengeRequest enter;
    enter.ChapterNumber = 1;
    enter.ChallengeType = ChapterChallengeType::Hard;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    Succeed(world, enter);
    FinishChapterChallengeRequest finish;
    finish.ChapterNumber = 1;
    finish.ChallengeType = ChapterChallengeType::Hard;
    finish.PlayResult = StagePlayResult::Cleared;
    Succeed(world, finish);
}

BuyPackageShopProductRequest OpenBoxes(PackageShopProductId box, PackageShopProductBuyingType type, bool byKeys) {
    BuyPackageShopProductRequest request;
    request.PackageShopProductId = box;
    request.BuyingType = type;
    request.PayByKeyItems = byKeys;
    return request;
}

TEST(GuildContribution, EachKindOfActionEarnsTheSheetsPointsForTheMemberAndTheGuild) {
    using Type = PackageShopProductBuyingType;
    const struct {
        const char* Action;
        std::function<void(Member&)> Act;
        // The points of the whole action, not of one unit: five boxes at 5 make 25, and three dice
        // at 5 make 15.
        std::int64_t Points;
    } cases[] = {
        {"a chapter cleared at x1", [](Member& m) { m.ClearChapter(1); }, 10},
        {"a chapter cleared at x2", [](Member& m) { m.ClearChapter(2); }, 20},
        {"a chapter cleared at x3", [](Member& m) { m.ClearChapter(3); }, 30},
        {"a challenge cleared", [](Member& m) { PlayChallenge(m.world); }, 15},
        {"a raid cleared", [](Member& m) { PlayRaid(m.world, StagePlayResult::Cleared); }, 15},
        {"a defence cleared", [](Member& m) { PlayDefence(m.world); }, 15},
        {"a dungeon cleared", [](Member& m) { PlayDungeon(m.world); }, 15},
        {"a spin of the daily roulette", [](Member& m) { Succeed(m.world, SpinNormalRouletteRequest{}); }, 5},
        {"a daily shop purchase",
         [](Member& m) {
             BuyDailyShopProductRequest buy;
             buy.SlotNumber = 1;
             buy.DailyShopProductId = DailyShopProductId::FreeGem;
             Succeed(m.world, buy);
         },
         5},
        {"a gold shop purchase",
         [](Member& m) {
             BuyGoldShopProductRequest buy;
             buy.GoldShopProductId = GoldShopProductId::FreeGold;
             Succeed(m.world, buy);
         },
         5},
        {"a stamina shop purchase",
         [](Member& m) {
             BuyStaminaShopProductRequest buy;
             buy.StaminaShopProductId = StaminaShopProductId::ByGems;
             Succeed(m.world, buy);
         },
         5},
        {"five normal supply boxes opened with keys",
         [](Member& m) { Succeed(m.world, OpenBoxes(PackageShopProductId::NormalSupplyBox, Type::HalfBulk, true)); },
         25},
        {"a rare supply box opened for an advert",
         [](Member& m) {
             // The advert takes the place of the payment, and the box still earns its 10.
             GetPackageShopProductByWatchingAdRequest advert;
             advert.PackageShopProductId = PackageShopProductId::RareSupplyBox;
             Succeed(m.world, advert);
         },
         10},
        {"a legendary supply box bought",
         [](Member& m) { Succeed(m.world, OpenBoxes(PackageShopProductId::LegendarySupplyBox, Type::Once, false)); },
         20},
        {"a quick harvest",
         [](Member& m) {
             AcquireQuickHarvestRewardRequest harvest;
             harvest.ByWatchingAd = true;
             Succeed(m.world, harvest);
         },
         5},
        {"three event dice rolled at once",
         [](Member& m) {
             // One request with three dice, so the guild hears one line of 15 and not three lines
             // of 5.
             RollDiceRequest roll;
             roll.GameName = "FirstYearA";
             roll.RollCount = 3;
             Succeed(m.world, roll);
         },
         15},
        // Products with points of their own earn them bought with gems too, as in the store.
        {"a limited-time offer bought for gems",
         [](Member& m) {
             // The offer has to be started before it can be bought. Starting earns nothing, as the
             // total below is the 30 of the purchase and the news is a single line.
             StartLimitedTimeIAPProductSaleRequest start;
             start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::AlphaPowerUp;
             Succeed(m.world, start);
             PurchaseLimitedTimeIAPProductByGemRequest buy;
             buy.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::AlphaPowerUp;
             Succeed(m.world, buy);
         },
         30},
        {"a subscription bought for gems",
         [](Member& m) {
             PurchaseSubscriptionByGemRequest buy;
             buy.SubscriptionId = SubscriptionId::SpaceDefenceBuff;
             Succeed(m.world, buy);
         },
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        // Each case has a world of its own, so the counts begin at nothing and no case can use up
        // what another needs.
        Member member;
        // Takes away what has been waiting since the guild was founded, so that the news below
        // holds the action's line alone.
        member.News();
        c.Act(member);
        const KeptGuildMember me = member.Me();
        EXPECT_EQ(me.ContributionPoint, c.Points);
        EXPECT_EQ(me.WeeklyContributionPoint, c.Points);
        // The times can be compared exactly because the clock stands still between the action and
        // this check.
        EXPECT_EQ(me.ContributedAt, member.world.Clock.UtcNow());
        EXPECT_EQ(member.Stored().ReputationPoint, c.Points);
        EXPECT_THAT(member.News(), ElementsAre(member.Line(c.Points)));
        // The account's own copy of the count is the guild's to tell, so the client's copy stays the server's.
        EXPECT_EQ(member.world.CachedData(), member.world.StoredData());
    }
}

TEST(GuildContribution, AFailedRunAnUnpaidKindAndAPlayerWithoutAGuildEarnNothing) {
    Member member;
    member.News();
    // The requests themselves are accepted here; it is the Failed result that earns nothing.
    ASSERT_EQ(member.world.Call(EnterChapter(5, 1)).ResultCode, EnterChapterResultCode::Success);
    ASSERT_EQ(member.world.Call(FinishChapter(5, StagePlayResult::Failed)).ResultCode,
              FinishChapterResultCode::Success);
    PlayRaid(member.world, StagePlayResult::Failed);
    // Rate-up draws are packages of the shop, but not supply boxes.
    member.world.EditStoredData([](UserGameData& data) { data.FreeGem = 5000; });
    Succeed(member.world,
            OpenBoxes(PackageShopProductId::ZodovevoRateUp_01, PackageShopProductBuyingType::Once, false));
    // An event package whose row holds no points.
    PurchasePeriodicProductByGemRequest package;
    package.TargetPeriodicProductId = PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level1;
    Succeed(member.world, package);
    EXPECT_EQ(member.Stored().ReputationPoint, 0);
    EXPECT_FALSE(member.Me().ContributionPoint);
    EXPECT_THAT(member.News(), testing::IsEmpty());

    // The client now plays as someone without a guild, while Stored and News still read the first
    // player's guild. Me would have no member to find here, so the count is read from the account.
    member.world.StartGuest("loner");
    member.world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 10; });
    member.ClearChapter(1);
    EXPECT_EQ(member.world.Client->UserGameData()->ContributionPoint, 0);
    EXPECT_EQ(member.Stored().ReputationPoint, 0);
    EXPECT_THAT(member.News(), testing::IsEmpty());
}

// Level 2 begins at 500 points.
TEST(GuildContribution, TheGuildReachesTheNextReputationLevelAndTheMembersCountsShowInItsList) {
    Member member;
    KeptGuild guild = member.Stored();
    // One clear at x1 adds 10, and 495 + 10 = 505 crosses the 500 of level 2. The guild is saved
    // straight to the database, so no action has earned the 495 and the member's own count begins
    // at nothing.
    guild.ReputationPoint = 495;
    member.world.Game->Database().SaveGuild(member.Guild, ToJsonText(guild));
    member.ClearChapter(1);

    const auto read = member.world.Call(GetGuildInfoAndMemberInfosRequest{});
    ASSERT_EQ(read.ResultCode, GetGuildInfoAndMemberInfosResultCode::Success);
    EXPECT_EQ(read.GuildInfo->ReputationPoint, 505);
    EXPECT_EQ(member.world.Client->GuildReputationLevel(), 2);
    // The same 10 has to show in the answer's own field, in the client's account and in the member
    // list.
    EXPECT_EQ(read.ContributionPoint, 10);
    EXPECT_EQ(member.world.Client->UserGameData()->ContributionPoint, 10);
    // Stops the test before MemberInfos[0] is read from an empty list.
    ASSERT_EQ(read.MemberInfos.size(), 1u);
    EXPECT_EQ(read.MemberInfos[0].ContributionPoint, 10);
    EXPECT_EQ(read.MemberInfos[0].WeeklyContributionPoint, 10);
    EXPECT_EQ(read.MemberInfos[0].ContributedAt, member.world.Clock.UtcNow());
    EXPECT_EQ(member.world.CachedData(), member.world.StoredData());
}

// Level 9, from 18,000 points, opens a fourth multiplier; the sheet names three.
TEST(GuildContribution, AMultiplierPastThreeThatTheReputationOpensEarnsAsThree) {
    Member member;
    KeptGuild guild = member.Stored();
    // This is the very first value of level 9, so it also checks that the level includes its lower
    // bound.
    guild.ReputationPoint = 18000;
    member.world.Game->Database().SaveGuild(member.Guild, ToJsonText(guild));
    member.ClearChapter(4);
    // A clear at x4 gives the 30 of x3 and not 40, and the guild goes from 18000 to 18030.
    EXPECT_EQ(member.Me().ContributionPoint, 30);
    EXPECT_EQ(member.Stored().ReputationPoint, 18030);
}

// The test's clock starts on a Monday; weeks begin on Sunday at 00:00 UTC.
TEST(GuildContribution, TheWeeksCountBeginsAgainOnSundayAndTheTotalGoesOn) {
    Member member;
    member.ClearChapter(1);
    const DateTime sunday = DateTime::Parse("2026-03-08T00:00:00Z");
    // The last second of the old week still shows its 10; the next check, at midnight exactly,
    // already belongs to the new week.
    member.world.Clock.Set(sunday - TimeSpan::FromSeconds(1));
    EXPECT_EQ(member.world.Call(GetGuildInfoAndMemberInfosRequest{}).MemberInfos[0].WeeklyContributionPoint, 10);
    member.world.Clock.Set(sunday);
    const auto read = member.world.Call(GetGuildInfoAndMemberInfosRequest{});
    // Nothing has been played since Sunday began, so the 0 comes from reading the list alone and
    // does not wait for the member's next action.
    EXPECT_EQ(read.MemberInfos[0].WeeklyContributionPoint, 0);
    EXPECT_EQ(read.MemberInfos[0].ContributionPoint, 10);

    member.world.EditStoredData([&](UserGameData& data) {
        data.Stamina = 500;
        data.StaminaLastUsedAt = sunday;
    });
    member.ClearChapter(2);
    // The new week counts only the 20 of this clear, while the member's total and the guild's
    // reputation are 10 + 20 = 30.
    EXPECT_EQ(member.Me().WeeklyContributionPoint, 20);
    EXPECT_EQ(member.Me().ContributionPoint, 30);
    EXPECT_EQ(member.Stored().ReputationPoint, 30);
}

// The guild keeps what a member earned it; the member's own count goes with him, and one who comes back starts anew.
TEST(GuildContribution, AMemberWhoLeavesTakesHisCountAndTheGuildKeepsItsReputation) {
    Member leader;
    const std::int64_t guild = leader.Guild;
    // From here on the world plays as the joiner, so ClearChapter and Me on the object named
    // leader are about the joiner. The founder stays in the guild.
    leader.world.StartGuest("joiner");
    // The amounts set by Member went to the founder's account, so the new guest needs his own
    // before he can play chapter 5.
    leader.world.EditStoredData([](UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.Stamina = 500;
    });
    JoinGuildRequest join;
    join.GuildId = guild;
    ASSERT_EQ(leader.world.Call(join).ResultCode, JoinGuildResultCode::Success);
    leader.ClearChapter(3);
    EXPECT_EQ(leader.Me().ContributionPoint, 30);

    LeaveGuildRequest leave;
    leave.GuildId = guild;
    const auto left = leader.world.Call(leave);
    ASSERT_EQ(left.ResultCode, LeaveGuildResultCode::Success);
    // The answer to leaving already carries the count set back to 0, although the 30 stays in the
    // guild's reputation.
    EXPECT_EQ(left.ContributionPoint, 0);
    EXPECT_EQ(leader.Stored().ReputationPoint, 30);
    // Compares the pointer only, since the guild it would point into is gone after this line. Me
    // would dereference the null.
    EXPECT_EQ(leader.Stored().FindMember(leader.world.Client->CachedAccountId()), nullptr);

    // Advances by exactly the blocked time, so joining is allowed again at the moment the block
    // ends and not only after it.
    leader.world.Clock.Advance(GameConstants::GUILD_REJOIN_BLOCK_TIME);
    ASSERT_EQ(leader.world.Call(join).ResultCode, JoinGuildResultCode::Success);
    const auto read = leader.world.Call(GetGuildInfoAndMemberInfosRequest{});
    EXPECT_EQ(read.ContributionPoint, 0);
    EXPECT_EQ(read.GuildInfo->ReputationPoint, 30);
    EXPECT_EQ(leader.world.CachedData(), leader.world.StoredData());
}

// A guild kept before it counted contributions: its members have neither a count of their own nor a time, and each
// member's account holds the total that stood then.
TEST(GuildContribution, AGuildKeptBeforeItCountedContributionsGoesOnFromWhatItsMembersHeld) {
    Member member;
    const std::int64_t me = member.world.Client->CachedAccountId();
    // Read before the guild is overwritten, because the text below reuses it and the list is
    // expected to give it as the missing time of contribution.
    const DateTime joinedAt = member.Me().JoinedAt;
    // Doubled braces are literal ones for Format, and {1} is used twice, for the guild's creation
    // and for the joining. The member's entry has a weekly count of 20 but no ContributionPoint or
    // ContributedAt.
    member.world.Game->Database().SaveGuild(
        member.Guild, Format(R"({{"Id":{0},"Name":"Earners","Notice":"Hi","ReputationPoint":40,"IsClosed":false,)"
                             R"("CreatedAt":{1},"Members":[{{"AccountId":{2},"Role":2,"WeeklyContributionPoint":20,)"
                             R"("JoinedAt":{1}}}]}})",
                             member.Guild, ToJsonText(joinedAt), me));
    // The total is put in the account alone, so the 40 in the member list can only have come from
    // there.
    member.world.EditStoredData([](UserGameData& data) { data.ContributionPoint = 40; });

    auto read = member.world.Call(GetGuildInfoAndMemberInfosRequest{});
    ASSERT_EQ(read.ResultCode, GetGuildInfoAndMemberInfosResultCode::Success);
    EXPECT_EQ(read.MemberInfos[0].ContributionPoint, 40);
    EXPECT_EQ(read.MemberInfos[0].WeeklyContributionPoint, 20);
    EXPECT_EQ(read.MemberInfos[0].ContributedAt, joinedAt);
    EXPECT_EQ(read.ContributionPoint, 40);

    // The clear adds 10 to each count that was carried over: 40 becomes 50 for the member, 20
    // becomes 30 for the week, and 40 becomes 50 for the guild.
    member.ClearChapter(1);
    read = member.world.Call(GetGuildInfoAndMemberInfosRequest{});
    EXPECT_EQ(read.MemberInfos[0].ContributionPoint, 50);
    EXPECT_EQ(read.MemberInfos[0].WeeklyContributionPoint, 30);
    EXPECT_EQ(read.GuildInfo->ReputationPoint, 50);
    EXPECT_EQ(member.world.CachedData(), member.world.StoredData());
}

TEST(GuildContribution, AnswersSentAgainAreNotPaidTwice) {
    Member member;
    ASSERT_EQ(member.world.Call(EnterChapter(5, 2)).ResultCode, EnterChapterResultCode::Success);
    // The server does the work but its answer is lost, so the client has to ask again before the
    // call below returns Success.
    member.world.Network->LoseAnswers("FinishChapter");
    ASSERT_EQ(member.world.Call(FinishChapter(5, StagePlayResult::Cleared)).ResultCode,
              FinishChapterResultCode::Success);
    // Shows that an answer really was lost; without that, the 20 below would say nothing about a
    // repeated request. A second payment would make it 40.
    EXPECT_EQ(member.world.Network->Lost().size(), 1u);
    EXPECT_EQ(member.Me().ContributionPoint, 20);
    EXPECT_EQ(member.Stored().ReputationPoint, 20);
}

DeliverStorePurchaseRequest Buying(std::string productId) {
    DeliverStorePurchaseRequest request;
    request.PlatformProductId = std::move(productId);
    return request;
}

// A store product earns its own points, whatever its kind, once the store has been paid for it.
TEST(GuildContribution, EachKindOfStoreProductEarnsItsOwnPoints) {
    const struct {
        const char* Product;
        // Null for a product that can be bought at once. The loop tests it first, because calling
        // an empty std::function throws.
        std::function<void(Member&)> Prepare;
        std::int64_t Points;
    } cases[] = {
        {"vexel.gem_500", nullptr, 50},
        {"vexel.level2_package", nullptr, 200},
        {"vexel.do_not_give_up",
         [](Member& m) {
             // Only a sale that has been started can be bought, and the start adds nothing to the
             // 300 checked below.
             StartLimitedTimeIAPProductSaleRequest start;
             start.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp;
             Succeed(m.world, start);
         },
         300},
        {"vexel.cindergrave_package_5", nullptr, 50},
        {"vexel.vip", nullptr, 300},
        {"vexel.space_coin_2", [](Member& m) { Succeed(m.world, ResetSpaceCoinExchangeShopStatusRequest{}); }, 200},
        {"vexel.festival_pass", nullptr, 500},
        {"vexel.leveladventure_01_advanced", nullptr, 300},
        {"vexel.leveladventure_01_premium", nullptr, 1000},
        {"vexel.linear_ostrel_2",
         [](Member& m) {
             // Puts the player back from chapter 10 to chapter 1, then takes the pass's first free
             // reward before the purchase. That reward earns nothing, as the total is still the
             // product's 200.
             m.world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
             AcquireLinearPassFreeRewardRequest first;
             first.TargetLinearPassId = LinearPassId::Ostrel;
             first.RewardOrder = 1;
             Succeed(m.world, first);
         },
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Product);
        Member member;
        if (c.Prepare)
            c.Prepare(member);
        // Comes after Prepare, so lines from the preparation would be dropped along with those of
        // the founding.
        member.News();
        ASSERT_EQ(member.world.Call(Buying(c.Product)).ResultCode, DeliverStorePurchaseResultCode::Success);
        const KeptGuildMember me = member.Me();
        EXPECT_EQ(me.ContributionPoint, c.Points);
        EXPECT_EQ(me.WeeklyContributionPoint, c.Points);
        EXPECT_EQ(member.Stored().ReputationPoint, c.Points);
        EXPECT_THAT(member.News(), ElementsAre(member.Line(c.Points)));
        EXPECT_EQ(member.world.CachedData(), member.world.StoredData());
        // Gems sell again and earn again; the others are sold once, and a refusal pays nothing.
        if (std::string_view(c.Product) == "vexel.gem_500") {
            // The guild's reputation doubles from 50 to 100, but the new line names the 50 of this
            // purchase and not the sum.
            Succeed(member.world, Buying(c.Product));
            EXPECT_EQ(member.Stored().ReputationPoint, 2 * c.Points);
            EXPECT_THAT(member.News(), ElementsAre(member.Line(c.Points)));
            continue;
        }
        // CallRefused is for a call that is expected to fail. The reputation then stays where the
        // first purchase left it, for example at 200 for the level 2 package.
        EXPECT_NE(member.world.CallRefused(Buying(c.Product)), DeliverStorePurchaseResultCode::Success);
        EXPECT_EQ(member.Stored().ReputationPoint, c.Points);
        EXPECT_THAT(member.News(), testing::IsEmpty());
    }
}

TEST(GuildContribution, AStorePurchaseIsPaidOnceWhenItsAnswerIsSentAgainAndNotAtAllOutsideAGuild) {
    Member member;
    // The same loss as for a finished chapter, here for a paid product: the points stay at 50
    // where a second payment would make 100.
    member.world.Network->LoseAnswers("DeliverStorePurchase");
    ASSERT_EQ(member.world.Call(Buying("vexel.gem_500")).ResultCode, DeliverStorePurchaseResultCode::Success);
    EXPECT_EQ(member.world.Network->Lost().size(), 1u);
    EXPECT_EQ(member.Me().ContributionPoint, 50);
    EXPECT_EQ(member.Stored().ReputationPoint, 50);

    // Clears the line of the first purchase, so that the empty list at the end speaks of the
    // loner's purchase alone.
    member.News();
    member.world.StartGuest("loner");
    ASSERT_EQ(member.world.Call(Buying("vexel.gem_500")).ResultCode, DeliverStorePurchaseResultCode::Success);
    EXPECT_EQ(member.world.Client->UserGameData()->ContributionPoint, 0);
    EXPECT_EQ(member.Stored().ReputationPoint, 50);
    EXPECT_THAT(member.News(), testing::IsEmpty());
}

TEST(GuildContribution, TheNewsWaitingForTheChatKeepsOnlyWhatAChatShows) {
    Member member;
    // The lines are added in one transaction and taken in another by News, so they have to outlast
    // the first. Older lines from the founding need no clearing, as the 300 new ones push them
    // out.
    member.world.Game->WithTransaction([&](OperationContext& context) {
        for (int i = 0; i < 300; ++i)
            AddGuildNews(context, member.Guild, std::to_string(i));
    });
    const std::vector<std::string> news = member.News();
    // Besides the limit, this keeps front and back from being called on an empty list.
    ASSERT_EQ(news.size(), 256u);
    // Of the 300 lines, the oldest 300 - 256 = 44 are dropped, numbers 0 to 43, and the rest keep
    // their order from 44 to 299.
    EXPECT_EQ(news.front(), "44");
    EXPECT_EQ(news.back(), "299");
}

}  // namespace
}  // namespace Server
