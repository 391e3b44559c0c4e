/*
 * Drives guild, sample account and ranking requests through a GameWorld, which holds a server, one
 * client and a clock that the tests move by hand. StartGuest switches that client to the account
 * of the given name, so a test plays several people in turn, and calls go out as whoever was
 * started last. Many request objects are reused with one field changed, so each refusal comes from
 * that change or from a change in who is asking. Comparing CachedData with StoredData checks that
 * the client's copy kept up with the server's after the calls before it.
 */
#include <gmock/gmock.h>

#include <set>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {
namespace {

// The notice is short enough to pass, which leaves the name and the player's gems to decide the
// answer.
CreateGuildRequest Found(std::string name) {
    CreateGuildRequest request;
    request.GuildName = std::move(name);
    request.GuildNotice = "Welcome";
    return request;
}

// Follows one guild from founding to closing, seen by two players. The member's account is made
// first so that its id is known when the same name is started again.
TEST(Guilds, AGuildIsFoundedJoinedRankedLeftAndClosed) {
    GameWorld world;
    world.StartGuest("member");
    const std::int64_t member = world.Client->CachedAccountId();
    world.StartGuest("leader");
    // A new guest cannot pay. The name is one that succeeds below, so this refusal is about gems
    // alone.
    EXPECT_EQ(world.Call(Found("Vexelers")).ResultCode, CreateGuildResultCode::NotEnoughGem);
    TEST_SetGameCurrenciesRequest rich;
    // Founding costs 1200 gems: 1500 are given here and 300 are left after the founding below.
    // That balance also shows that the refused name in between cost nothing.
    rich.FreeGem = 1500;
    rich.Stamina = 30;
    world.Call(rich);
    EXPECT_EQ(world.Call(Found("no spaces")).ResultCode, CreateGuildResultCode::InvalidGuildName);
    const auto founded = world.Call(Found("Vexelers"));
    ASSERT_EQ(founded.ResultCode, CreateGuildResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, 300);
    EXPECT_EQ(world.Client->GuildInfo()->Name, "Vexelers");
    // Ranks count from 0, so the only guild stands at 0. A player without a guild has rank -1, as
    // after the closing at the end.
    EXPECT_EQ(world.Client->GuildRank(), 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    const std::int64_t guild = *founded.GuildId;

    world.StartGuest("member");
    ASSERT_EQ(world.Client->CachedAccountId(), member);
    // The client held the leader's guild a moment ago. Changing accounts must drop it, or the
    // member would appear to be in a guild already.
    EXPECT_FALSE(world.Client->GuildInfo());
    JoinGuildRequest join;
    join.GuildId = guild;
    ASSERT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::Success);
    EXPECT_EQ(world.Client->GuildInfo()->MemberCount, 2);
    EXPECT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::AlreadyInGuild);
    const auto own = world.Call(GetGuildInfoAndMemberInfosRequest{});
    ASSERT_EQ(own.ResultCode, GetGuildInfoAndMemberInfosResultCode::Success);
    EXPECT_EQ(own.MemberInfos.size(), 2u);

    GetGuildInfosInRankingRangeRequest page;
    page.StartRankInclusive = 0;
    page.EndRankInclusive = 9;
    // The range may reach past the last guild; the page then holds just those that exist, here one
    // for ranks 0 to 9.
    EXPECT_EQ(world.Call(page).GuildInfos.size(), 1u);
    page.StartRankInclusive = 10;
    page.EndRankInclusive = 19;
    // A range wholly beyond the last guild is still a valid question, answered with success and an
    // empty list rather than a refusal.
    const auto beyond = world.Call(page);
    EXPECT_EQ(beyond.ResultCode, GetGuildInfosInRankingRangeResultCode::Success);
    EXPECT_TRUE(beyond.GuildInfos.empty());
    // The end stays at 19, so the negative start alone makes the range invalid.
    page.StartRankInclusive = -1;
    EXPECT_EQ(world.Call(page).ResultCode, GetGuildInfosInRankingRangeResultCode::InvalidRankingRange);

    LeaveGuildRequest leave;
    leave.GuildId = guild;
    ASSERT_EQ(world.Call(leave).ResultCode, LeaveGuildResultCode::Success);
    // -1 is the guild id of a player who belongs to none.
    EXPECT_EQ(world.Client->UserGameData()->GuildId, -1);
    EXPECT_FALSE(world.Client->GuildInfo());
    EXPECT_EQ(world.CachedData(), world.StoredData());

    world.StartGuest("leader");
    EXPECT_EQ(world.Client->GuildInfo()->MemberCount, 1);
    // The member's request is sent again unchanged, now by the leader. A leader cannot leave even
    // as the only one left in the guild, and has to close it instead.
    EXPECT_EQ(world.Call(leave).ResultCode, LeaveGuildResultCode::GuildLeader);
    CloseGuildRequest close;
    close.GuildId = guild;
    ASSERT_EQ(world.Call(close).ResultCode, CloseGuildResultCode::Success);
    // Closing resets what the client knew of the guild, with its level back to 0 and its rank to
    // -1.
    EXPECT_EQ(world.Client->GuildReputationLevel(), 0);
    EXPECT_EQ(world.Client->GuildRank(), -1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Leaving a guild blocks the player from joining for one day, and this includes the guild just
// left. The test tries at once, one second before the day is over, and exactly when it is.
TEST(Guilds, APlayerWhoLeftAGuildJoinsOneAgainADayLater) {
    GameWorld world;
    world.StartGuest("member");
    world.StartGuest("leader");
    JoinGuildRequest join;
    // FoundGuild acts for the account started last, so the leader has to be the one playing here.
    join.GuildId = world.FoundGuild("Wanderers");
    world.StartGuest("member");
    ASSERT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::Success);
    LeaveGuildRequest leave;
    leave.GuildId = join.GuildId;
    ASSERT_EQ(world.Call(leave).ResultCode, LeaveGuildResultCode::Success);

    EXPECT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::BlockedUser);
    EXPECT_EQ(world.Client->UserGameData()->GuildId, -1);
    // The time is set from TestStart and not advanced, which counts on the member having left at
    // TestStart. One second short of 24 hours is still refused, while 24 hours exactly is enough.
    world.Clock.Set(TestStart() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::BlockedUser);
    world.Clock.Set(TestStart() + TimeSpan::FromDays(1));
    EXPECT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::Success);
}

// Throws when the id is not in the list, so a member missing from an answer fails the test instead
// of passing with some default role.
GuildMemberRole RoleOf(const std::vector<PublicGuildMemberInfo>& members, std::int64_t id) {
    for (const PublicGuildMemberInfo& member : members)
        if (member.Id == id)
            return member.Role;
    throw std::logic_error("Not a member.");
}

// Walks through the powers of leader, deputy and plain member in a guild of six. The order
// matters: the deputies named early are the ones who expel, are protected from expulsion and take
// over later.
TEST(Guilds, TheLeaderNamesDeputiesHandsOverAndMembersAreExpelled) {
    GameWorld world;
    std::vector<std::int64_t> members;
    // The index in members follows this order, so members[0] is "first" and members[4] is "fifth".
    // The accounts exist before the guild so that requests can name them by id.
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
        world.StartGuest(name);
        members.push_back(world.Client->CachedAccountId());
    }
    world.StartGuest("leader");
    const std::int64_t leader = world.Client->CachedAccountId();
    const std::int64_t guild = world.FoundGuild("Keepers");
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
        world.StartGuest(name);
        JoinGuildRequest join;
        join.GuildId = guild;
        ASSERT_EQ(world.Call(join).ResultCode, JoinGuildResultCode::Success);
    }
    // A plain member has no say.
    ExpelGuildMemberRequest expel;
    expel.GuildId = guild;
    expel.TargetUserId = members[0];
    // The client is still playing "fifth", who joined last and holds no office.
    EXPECT_EQ(world.Call(expel).ResultCode, ExpelGuildMemberResultCode::RequestedUserIsNotLeaderOrDeputy);
    AppointGuildDeputyRequest appoint;
    appoint.GuildId = guild;
    appoint.TargetUserId = members[0];
    EXPECT_EQ(world.Call(appoint).ResultCode, AppointGuildDeputyResultCode::RequestedUserIsNotLeader);

    world.StartGuest("leader");
    // Three deputies are all a guild may have, so this loop fills every seat with "first",
    // "second" and "third".
    for (int deputy = 0; deputy < 3; ++deputy) {
        appoint.TargetUserId = members[deputy];
        const auto named = world.Call(appoint);
        ASSERT_EQ(named.ResultCode, AppointGuildDeputyResultCode::Success);
        EXPECT_EQ(RoleOf(named.MemberInfos, members[deputy]), GuildMemberRole::Deputy);
    }
    // The request still names "third", who became a deputy in the last round. With the seats full
    // as well, the answer speaks of the target's role, so that is what takes precedence.
    EXPECT_EQ(world.Call(appoint).ResultCode, AppointGuildDeputyResultCode::TargetUserIsLeaderOrDeputy);
    // "fourth" is a plain member, which leaves the full seats as the reason for refusal.
    appoint.TargetUserId = members[3];
    EXPECT_EQ(world.Call(appoint).ResultCode, AppointGuildDeputyResultCode::GuildDeputiesFull);
    DismissGuildDeputyRequest dismiss;
    dismiss.GuildId = guild;
    dismiss.TargetUserId = members[3];
    EXPECT_EQ(world.Call(dismiss).ResultCode, DismissGuildDeputyResultCode::TargetUserIsNotDeputy);
    // Removing "third" leaves "first" and "second" as deputies, and both are needed below.
    dismiss.TargetUserId = members[2];
    EXPECT_EQ(world.Call(dismiss).ResultCode, DismissGuildDeputyResultCode::Success);
    dismiss.TargetUserId = leader;
    EXPECT_EQ(world.Call(dismiss).ResultCode, DismissGuildDeputyResultCode::TargetUserIsLeader);
    // Even the leader cannot expel a deputy directly; "first" keeps both membership and office for
    // the next part.
    expel.TargetUserId = members[0];
    EXPECT_EQ(world.Call(expel).ResultCode, ExpelGuildMemberResultCode::TargetUserIsLeaderOrDeputy);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // A deputy may expel a plain member, who is then outside every guild.
    world.StartGuest("first");
    expel.TargetUserId = members[4];
    const auto expelled = world.Call(expel);
    ASSERT_EQ(expelled.ResultCode, ExpelGuildMemberResultCode::Success);
    // Six were in the guild, the leader and five members, so five remain.
    EXPECT_EQ(expelled.MemberInfos.size(), 5u);
    // The same request again finds its target already outside.
    EXPECT_EQ(world.Call(expel).ResultCode, ExpelGuildMemberResultCode::TargetUserIsNotInGuild);
    world.StartGuest("fifth");
    EXPECT_EQ(world.Client->UserGameData()->GuildId, -1);
    EXPECT_EQ(world.Call(GetGuildInfoAndMemberInfosRequest{}).ResultCode,
              GetGuildInfoAndMemberInfosResultCode::NotInGuild);
    // "fifth" now names a real guild without belonging to it. The answer is about the guild id,
    // not about the player's missing office or the target.
    EXPECT_EQ(world.Call(expel).ResultCode, ExpelGuildMemberResultCode::InvalidGuildId);

    world.StartGuest("leader");
    DelegateGuildLeaderRequest delegate;
    delegate.GuildId = guild;
    delegate.TargetUserId = leader;
    EXPECT_EQ(world.Call(delegate).ResultCode, DelegateGuildLeaderResultCode::RequestedUserAndTargetUserAreSame);
    delegate.TargetUserId = members[4];
    EXPECT_EQ(world.Call(delegate).ResultCode, DelegateGuildLeaderResultCode::TargetUserIsNotInGuild);
    // The first two refusals were for the leader naming themselves and for the expelled "fifth".
    // "second" is a deputy still in the guild and can take over.
    delegate.TargetUserId = members[1];
    const auto handed = world.Call(delegate);
    ASSERT_EQ(handed.ResultCode, DelegateGuildLeaderResultCode::Success);
    EXPECT_EQ(RoleOf(handed.MemberInfos, members[1]), GuildMemberRole::Leader);
    // The old leader becomes a plain member, not a deputy.
    EXPECT_EQ(RoleOf(handed.MemberInfos, leader), GuildMemberRole::Member);
    // Sent once more, the request fails on who is asking: the caller gave the leadership away with
    // the call before.
    EXPECT_EQ(world.Call(delegate).ResultCode, DelegateGuildLeaderResultCode::RequestedUserIsNotLeader);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

#include "server/game/account/SampleAccounts.h"
#include "server/game/guild/Guilds.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"

namespace Server {
namespace {

// Makes the late-game sample account, logs it in and reads its data, as the client does at start.
SampleAccount StartLateSampleAccount(GameWorld& world) {
    const SampleAccount late = MakeSampleAccount(*world.Game, SampleAccountStage::LateGame, "late", "late-secret");
    // A function that returns a value cannot use ASSERT macros, so a failure here is only recorded
    // and the function goes on. Callers therefore check HasFailure before they rely on the
    // account. The expected code also shows that the login found the account just made rather than
    // creating another.
    EXPECT_EQ(world.Call(CreateOrLoginAccountRequest{.AccountName = "late", .AccountSecret = "late-secret"}).ResultCode,
              CreateOrLoginAccountResultCode::Success_LoggedIn);
    ReadUserGameDataRequest read;
    // The read carries the versions of this very build and its loaded static data, so that it is
    // not turned away as coming from an outdated client.
    read.ClientVersion = VersionManager::CSVersion;
    read.SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
    EXPECT_EQ(world.Call(read).ResultCode, ReadUserGameDataResultCode::Success);
    return late;
}

// The guild popup's rank and the ranking list agree on a sample account's home guild read before any ranking: the
// rivals' guilds stood below it in the first and above it in the second.
TEST(SampleAccounts, AHomeGuildsRankCountsTheRivalsGuildsFromItsFirstRead) {
    // The third argument brings the rivals' guilds into the world. Without it, as in the next
    // test, only the sample account's own two guilds are ranked.
    GameWorld world(":memory:", true, true);
    StartLateSampleAccount(world);
    ASSERT_FALSE(HasFailure());
    const auto read = world.Call(GetGuildInfoAndMemberInfosRequest{});
    ASSERT_EQ(read.ResultCode, GetGuildInfoAndMemberInfosResultCode::Success);
    ASSERT_TRUE(read.GuildInfo);
    EXPECT_GT(read.GuildInfo->Rank, 2);  // most rivals' guilds have more reputation
    GetGuildInfosInRankingRangeRequest page;
    // Both ends are inclusive, so equal ends ask for exactly one rank. The guild found there must
    // be the one that claimed that rank.
    page.StartRankInclusive = read.GuildInfo->Rank;
    page.EndRankInclusive = read.GuildInfo->Rank;
    const auto ranked = world.Call(page);
    ASSERT_EQ(ranked.GuildInfos.size(), 1u);
    EXPECT_EQ(ranked.GuildInfos[0].Id, read.GuildInfo->Id);
}

TEST(SampleAccounts, ALateGameAccountHasProgressRivalsAndGuilds) {
    GameWorld world;
    const SampleAccount late = StartLateSampleAccount(world);
    ASSERT_FALSE(HasFailure());
    // This is a reference into the client's data, not a copy, so it shows the account as the
    // client holds it.
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.Id, late.AccountId);
    EXPECT_GT(data.ClearedHighestChapter, 3);
    EXPECT_GT(data.Heroes.Count(), 3);
    ASSERT_TRUE(world.Client->GuildInfo());
    EXPECT_GT(world.Client->GuildInfo()->MemberCount, 1);
    GetGuildInfosInRankingRangeRequest page;
    page.StartRankInclusive = 0;
    page.EndRankInclusive = 9;
    // The ranking holds two guilds: the account's home guild and one more that was made along with
    // it.
    EXPECT_EQ(world.Call(page).GuildInfos.size(), 2u);

    // With false as the second argument the server makes no sample accounts, and says so by
    // throwing instead of returning a result code.
    GameWorld live(":memory:", false);
    EXPECT_THROW(MakeSampleAccount(*live.Game, SampleAccountStage::MidGame, "mid", "x"), InvalidOperationException);
}

// Each account shows a best time in the chapter it has not cleared yet, as a player who tried it would, and one short
// of every survival reward there, so that no reward opens that the account did not earn.
TEST(SampleAccounts, EachHasABestTimeInItsNextChapterShortOfItsRewards) {
    GameWorld world;
    const auto& data = StaticDataRepository::Instance();
    int made = 0;
    for (const SampleAccountStage stage :
         {SampleAccountStage::MidGame, SampleAccountStage::LateGame, SampleAccountStage::MasterGame}) {
        // All three accounts live on one server, so the counter gives each its own name: best1,
        // best2 and best3.
        const SampleAccount account = MakeSampleAccount(*world.Game, stage, Format("best{0}", ++made), "secret");
        world.Game->WithTransaction([&](OperationContext& context) {
            const UserGameData stored =
                UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(account.AccountId)));
            const int next = stored.ClearedHighestChapter + 1;
            // ASSERT leaves only the lambda, so a missing chapter ends the checks for this stage
            // and the loop goes on with the next one.
            ASSERT_NE(data.Chapters().FindChapter(next), nullptr) << next;
            EXPECT_GT(stored.HighestStageTimeInSeconds, 0) << next;
            for (const ConquestRewardStaticData* reward : data.ConquestReward().FindChapterConquestRewardData(next))
                EXPECT_FALSE(reward->IsConditionClear(stored.ClearedHighestChapter, stored.HighestStageTimeInSeconds))
                    << next;
        });
    }
}

// Every stage's sample account on one server founds guilds whose names a player could have chosen: within the
// length limit, of letters and digits, and none twice, however long the account's own name.
TEST(SampleAccounts, GuildNamesKeepTheNameRulesAndDifferOnOneServer) {
    GameWorld world;
    int made = 0;
    // The eleven account names share their first 18 characters and differ only in the number at
    // the end, so a guild name cut from the front of the account's name would repeat. LateGame
    // comes three times to show that accounts of the same stage do not clash either.
    for (const SampleAccountStage stage :
         {SampleAccountStage::MidGame, SampleAccountStage::RisingGame, SampleAccountStage::LateGame,
          SampleAccountStage::EndGame, SampleAccountStage::SeasonedGame, SampleAccountStage::MixedGame,
          SampleAccountStage::HardGame, SampleAccountStage::VeteranGame, SampleAccountStage::MasterGame,
          SampleAccountStage::LateGame, SampleAccountStage::LateGame})
        MakeSampleAccount(*world.Game, stage, Format("samplelate68f9fa0f{0}", ++made), "secret");
    std::set<std::string> names;
    world.Game->WithTransaction([&](OperationContext& context) {
        for (const std::int64_t id : context.Database.GuildIds()) {
            const std::string name = LoadGuild(context, id)->Name;
            EXPECT_TRUE(Shared::GuildLogic::IsValidGuildName(name)) << name;
            // insert reports false in second when the name is already in the set, which is how a
            // repeated guild name shows.
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    });
    // Guards against a loop that passed because it found few guilds or none.
    EXPECT_GE(names.size(), 10u);
}

// A sample account and the companions made with it, who share its guilds and its ranking, each bear a nickname of
// their own: drawn at random from the table, two of a veteran's companions both read "BraveComet" there.
TEST(SampleAccounts, TheAccountAndItsCompanionsBearNicknamesOfTheirOwn) {
    GameWorld world;
    int made = 0;
    for (const SampleAccountStage stage :
         {SampleAccountStage::MidGame, SampleAccountStage::RisingGame, SampleAccountStage::LateGame,
          SampleAccountStage::EndGame, SampleAccountStage::SeasonedGame, SampleAccountStage::MixedGame,
          SampleAccountStage::HardGame, SampleAccountStage::VeteranGame, SampleAccountStage::MasterGame}) {
        const std::string name = Format("circle{0}", ++made);
        const SampleAccount account = MakeSampleAccount(*world.Game, stage, name, "secret");
        world.Game->WithTransaction([&](OperationContext& context) {
            std::vector<std::int64_t> circle{account.AccountId};
            // Looks up circle1-rival-1, circle1-rival-2 and so on, and stops at the first name
            // that has no account. This finds every companion only while their numbers run from 1
            // without a gap.
            for (int rival = 1;
                 const auto stored = context.Database.FindAccountByName(Format("{0}-rival-{1}", name, rival)); ++rival)
                circle.push_back(stored->Id);
            std::set<std::string> nicknames;
            for (const std::int64_t member : circle) {
                const UserGameData data =
                    UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(member)));
                // The nickname ends in # and the account id's last four digits, without leading
                // zeros: id 12345 gives #2345 and id 10007 gives #7. A nickname without # makes
                // substr throw, which fails the test too.
                EXPECT_EQ(data.Nickname.substr(data.Nickname.find('#')), Format("#{0}", member % 10000));
                // Whole nicknames could differ by their id digits alone, so the set compares them
                // trimmed.
                nicknames.insert(Shared::AccountLogic::TrimNickname(data.Nickname));
            }
            EXPECT_GE(circle.size(), 4u) << name;
            // The set drops duplicates, so the sizes agree only if no two in the circle share a
            // nickname.
            EXPECT_EQ(nicknames.size(), circle.size()) << name;
        });
    }
}

// Each stage's heroes stay within their grade's cap, its leader and sub heroes wear a piece in every slot within the
// piece's cap, its heroes wear kits whose open slots hold effects, and each later stage has come further with stronger
// heroes and more evolutions.
TEST(SampleAccounts, HeroesKeepTheirGradesCapsAndTheLeaderWearsAPieceInEverySlot) {
    GameWorld world;
    const auto& equipments = StaticDataRepository::Instance().Equipments();
    // The starting values lie below anything the first stage should have. Between stages the
    // chapter and the evolution may stay equal, while the hero level has to rise each time.
    int lastChapter = -2;
    int lastLevel = 0;
    int lastEvolution = 0;
    // The order of this list is part of the test, since each stage is measured against the one
    // before it. A new stage belongs at the point its progress has reached.
    for (const SampleAccountStage stage :
         {SampleAccountStage::MidGame, SampleAccountStage::RisingGame, SampleAccountStage::LateGame,
          SampleAccountStage::EndGame, SampleAccountStage::SeasonedGame, SampleAccountStage::MixedGame,
          SampleAccountStage::HardGame, SampleAccountStage::VeteranGame, SampleAccountStage::MasterGame}) {
        SCOPED_TRACE(EnumName(stage));
        const std::string name = Format("sample{0}", static_cast<int>(stage));
        const SampleAccount made = MakeSampleAccount(*world.Game, stage, name, "secret");
        const auto data =
            UserGameData::FromJson(JsonValue::Parse(*world.Game->Database().LoadAccountData(made.AccountId)));
        for (const auto& [id, hero] : data.Heroes)
            EXPECT_LE(hero.Level, GameConstants::HeroMaxLevel(hero.Grade)) << EnumName(hero.HeroType);
        const EquippedEquipments worn = data.EquipmentInventory().GetEquippedEquipments();
        // There are six equipment slots. The result is keyed by slot, so six entries mean that
        // none is empty.
        EXPECT_EQ(worn.size(), 6u);
        for (const auto& [slot, piece] : worn) {
            // Checks the slot a piece is worn in against the slot its static data gives it.
            EXPECT_EQ(equipments.Get(piece.EquipmentId).Slot, slot);
            EXPECT_LE(piece.Level, GameConstants::EquipmentMaxLevel(piece.Grade));
        }
        ASSERT_EQ(data.SubHeroTemplates.size(), 3u);
        for (const HeroTemplate& subHero : data.SubHeroTemplates)
            EXPECT_EQ(data.CreateUserInventory().GetEquippedEquipments(subHero.SelectedHero).size(), 6u);
        // This is the plan for the stage. The lines below compare it with what was stored, and
        // also with the plan of the stage before.
        const SampleAccountProgress progress = ProgressOfSampleAccount(stage);
        EXPECT_EQ(data.EvolutionData().HighestBasicEvolutionID, progress.Evolution.HighestBasicEvolutionID);
        EXPECT_GE(progress.Evolution.HighestBasicEvolutionID, lastEvolution);
        EXPECT_GT(progress.Evolution.HighestBasicEvolutionID, 0);
        lastEvolution = progress.Evolution.HighestBasicEvolutionID;
        // Every kit is the one its hero wears, with an effect in each slot up to its grade.
        EXPECT_EQ(data.DisguiseKits.Count(), progress.DisguiseKits.Count());
        for (const auto& [id, kit] : data.DisguiseKits) {
            const HeroType hero = StaticDataRepository::Instance().Disguises().GetDisguiseKit(id).TargetHero;
            // A hero with no kit selected yields Invalid, which fails here. Every kit owned must
            // therefore be in use by the hero it was made for.
            EXPECT_EQ(data.SelectedDisguiseKits.GetOr(hero, DisguiseKitId::Invalid), id);
            // The grade's numeric value is the number of open slots, so a kit whose grade has the
            // value 3 needs three effects.
            EXPECT_EQ(kit.DisguiseEffectSlots.Count(), static_cast<int>(kit.Grade)) << EnumName(id);
        }
        // Holds in both directions: the middle stage has no kits, and every other stage in the
        // list has at least one.
        EXPECT_EQ(data.DisguiseKits.empty(), stage == SampleAccountStage::MidGame);
        EXPECT_EQ(data.ClearedHighestChapter, progress.ClearedHighestChapter);
        // Only the first hero in the map's order is held to the planned level. The others are
        // checked against their grade's cap alone.
        EXPECT_EQ(data.Heroes.begin()->second.Level, progress.HeroLevel);
        EXPECT_EQ(progress.Equipments.size(), 6u);
        EXPECT_GE(progress.ClearedHighestChapter, lastChapter);
        EXPECT_GT(progress.HeroLevel, lastLevel);
        lastChapter = progress.ClearedHighestChapter;
        lastLevel = progress.HeroLevel;
    }
    EXPECT_EQ(SampleAccountStageNamed("hard"), SampleAccountStage::HardGame);
    EXPECT_EQ(SampleAccountStageNamed("master"), SampleAccountStage::MasterGame);
    // An unknown name gives an empty result, not a default stage.
    EXPECT_FALSE(SampleAccountStageNamed("new"));
}

}  // namespace
}  // namespace Server

#include "shared/protocols/RankingOperations.h"

namespace Server {
namespace {

// A newcomer is ranked behind a sample account and its companions, and reads the ranking by range.
TEST(Rankings, RivalsAreRankedByTheChapterTheyReached) {
    GameWorld world;
    MakeSampleAccount(*world.Game, SampleAccountStage::MidGame, "mid", "mid-secret");
    world.StartGuest("newcomer");
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 10;
    const auto ranking = world.Call(mine);
    ASSERT_EQ(ranking.ResultCode, ReadMyRankingResultCode::Success);
    ASSERT_TRUE(ranking.MyRankInfo);
    EXPECT_EQ(ranking.MyRankInfo->Rank, 4);  // behind the sample account and its three rivals, counted from 0
    EXPECT_EQ(world.Client->UserGameData()->RankingGroupId, 1);
    ReadRankingRequest page;
    page.StartRank = 3;
    page.EndRank = 40;
    // Five players hold ranks 0 to 4, so a range from 3 to 40 returns ranks 3 and 4. An end past
    // the last player is accepted.
    EXPECT_EQ(world.Call(page).MemberInfos.size(), 2u);
    page.StartRank = -1;
    EXPECT_EQ(world.Call(page).ResultCode, ReadRankingResultCode::InvalidRankRange);
    mine.RetrievalCount = 0;
    EXPECT_EQ(world.Call(mine).ResultCode, ReadMyRankingResultCode::InvalidRetrievalCount);
    EXPECT_EQ(world.CachedData(), world.StoredDataButTheSeasons());
}

// Four players get stored dungeon numbers of 0, 2, 5 and 2. "high" takes rank 0, "low" and "same"
// share the value 2 at ranks 1 and 2, and "never" is left out for having cleared none.
TEST(Rankings, TheDungeonRankingOrdersThoseWhoClearedADungeonByTheHighest) {
    GameWorld world;
    const std::pair<const char*, int> players[] = {{"never", 0}, {"low", 2}, {"high", 5}, {"same", 2}};
    for (const auto& [name, dungeon] : players) {
        // EditStoredData changes the account being played, so each player is started before the
        // number is set.
        world.StartGuest(name);
        world.EditStoredData([&](UserGameData& data) { data.ClearedHighestDungeonNumber = dungeon; });
    }
    GetUserInfosInUnifiedRankingRangeRequest page;
    page.UnifiedRankingType = UnifiedRankingType::Dungeon;
    page.StartRankInclusive = 0;
    page.EndRankInclusive = 9;
    const auto ranked = world.Call(page);
    ASSERT_EQ(ranked.ResultCode, GetUserInfosInUnifiedRankingRangeResultCode::Success);
    ASSERT_EQ(ranked.UserInfos.size(), 3u);
    EXPECT_EQ(ranked.UserInfos[0].Value, 5);
    EXPECT_EQ(ranked.UserInfos[0].Rank, 0);
    EXPECT_EQ(ranked.UserInfos[2].Rank, 2);
    // The client is still playing "same", the last one started. Players with equal values get
    // ranks of their own, and the account made earlier comes first.
    EXPECT_EQ(ranked.UserInfos[2].Id, world.Client->CachedAccountId());
    // The last rank is 2, so 3 is the first start that finds nobody.
    page.StartRankInclusive = 3;
    EXPECT_TRUE(world.Call(page).UserInfos.empty());
    // A negative start, an end before the start, and a range of 201 ranks, which is too wide for
    // one request. Both ends are set each time because the request is reused.
    for (const auto& [first, last] : {std::pair{-1, 3}, {5, 4}, {0, 200}}) {
        page.StartRankInclusive = first;
        page.EndRankInclusive = last;
        EXPECT_EQ(world.Call(page).ResultCode, GetUserInfosInUnifiedRankingRangeResultCode::InvalidRankingRange);
    }
}

TEST(Guilds, OnlyTheLeaderRewritesTheNotice) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t guild = world.FoundGuild("Scribes");
    ChangeGuildNoticeRequest notice;
    notice.GuildId = guild;
    // Far over the limit of 240 characters. The guild id is right at this point, so the notice
    // alone is refused.
    notice.GuildNotice = std::string(5000, 'n');
    EXPECT_EQ(world.CallRefused(notice), ChangeGuildNoticeResultCode::InvalidGuildNotice);
    notice.GuildNotice = "Raid at nine";
    // The notice is valid by now and the id belongs to no guild in this world, so the refusal is
    // about the id.
    notice.GuildId = guild + 100;
    EXPECT_EQ(world.CallRefused(notice), ChangeGuildNoticeResultCode::InvalidGuildId);
    notice.GuildId = guild;
    const auto changed = world.Call(notice);
    ASSERT_EQ(changed.ResultCode, ChangeGuildNoticeResultCode::Success);
    EXPECT_EQ(changed.GuildNotice, "Raid at nine");
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
