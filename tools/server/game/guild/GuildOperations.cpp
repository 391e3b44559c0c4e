// The guilds: founding with gems, joining, leaving, closing, the notice, the ranking by reputation, and the leader's
// and deputies' say over the members.
#include "shared/protocols/GuildOperations.h"
#include "base/Format.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "server/game/guild/Guilds.h"
#include "server/game/ranking/Rivals.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Server {
namespace {

constexpr std::int64_t LongestRankingPage = 100;

// When the account last left a guild of its own accord; it may join one again a day later.
std::string GuildLeftKey(std::int64_t accountId) {
    return Format("guild-left:{0}", accountId);
}

// A missing, empty or unreadable time counts as no block. With a block of a day, an account that
// left on Monday at noon is refused until Tuesday at noon, and at noon exactly it may join.
bool IsStillBlockedFromJoining(OperationContext& context) {
    const std::optional<std::string> text = context.Database.ReadSetting(GuildLeftKey(context.AccountId));
    if (!text || text->empty())
        return false;
    const std::optional<DateTime> leftAt = DateTime::TryParse(*text);
    return leftAt && context.Now - *leftAt < GameConstants::GUILD_REJOIN_BLOCK_TIME;
}

// The limit follows the reputation level, which is derived from the guild's points at each call
// and not stored. The first part of the pair is the level; the remaining points are not needed.
int MaxMembers(const KeptGuild& guild) {
    const auto& guilds = StaticDataRepository::Instance().Guilds();
    return guilds.GetMaxMembersCountByReputationLevel(
        guilds.GetReputationLevelAndRemainingPoint(guild.ReputationPoint).first);
}

// Once a day, on the first read of the guild, each member gets what the reputation levels reached pay daily. Joining
// or founding pays nothing, so that hopping from guild to guild gains nothing.
void GrantGuildDailyReward(OperationContext& context, const KeptGuild& guild,
                           GetGuildInfoAndMemberInfosResponse& response) {
    UserGameData& data = context.Player();
    // The time is kept with the account and not with the guild, so changing guilds within a day
    // brings no second reward.
    if (!ResetSchedule::HasNewDayBegun(data.GuildDailyRewardReceivedAt, context.Now))
        return;
    const auto& guilds = StaticDataRepository::Instance().Guilds();
    const int level = guilds.GetReputationLevelAndRemainingPoint(guild.ReputationPoint).first;
    std::vector<const ItemWrapperStaticData*> bundles;
    for (const ReputationLevelRewardStaticData& reward : guilds.ReputationLevelRewards()) {
        // Stopping at the first row out of reach relies on the rows being sorted by required
        // level. At level 3, rows for levels 1, 2 and 4 pay the first two; a row for level 2
        // placed after the 4 would be missed.
        if (reward.RequiredLevel > level)
            break;
        const ReputationEffectStaticData& effect = guilds.GetReputationEffect(reward.ReputationEffectType);
        // Effects outside the meta game and those without a daily reward pay nothing here. A
        // reward with the id "Invalid" is a placeholder and is treated as none.
        if (effect.IsMetaGameEffect && effect.DailyReward && effect.DailyReward->Id != "Invalid")
            bundles.push_back(effect.DailyReward);
    }
    // Written even when there is nothing to pay. A guild that reaches its first paying level later
    // the same day therefore pays this member from the next day on.
    data.GuildDailyRewardReceivedAt = context.Now;
    if (bundles.empty())
        return;
    response.GuildDailyReward = GrantItemWrappers(context, bundles);
    // Applied the way the client applies the answer's updates, without the clearing of a whole operation.
    if (!context.PendingAchievements.empty()) {
        // Taken out of the context before being applied, so the updates go out in this field and
        // are not reported again as the operation's own.
        AchievementUpdates updates = std::exchange(context.PendingAchievements, {});
        data.Achievement.UpdateAchievements(updates);
        response.UpdatedAchievementsFromGuildDailyReward = std::move(updates);
    }
}

// What joining, founding and reading one's guild answer besides their code.
// The guild's rank counts the rivals' guilds, as the ranking list does: seeded only there, a home guild read first
// stood above them all.
template <class Response>
void FillMembership(OperationContext& context, const KeptGuild& guild, Response& response) {
    // Comes before PublicInfoOf, which gives the guild's rank. The template works for any answer
    // that has the membership fields set below.
    SeedRivalsOnce(context);
    UserGameData& data = context.Player();
    // The actions raise the guild's count of the member; the account's copy of it follows here, as the answer tells it.
    if (const KeptGuildMember* member = guild.FindMember(context.AccountId); member && member->ContributionPoint)
        data.ContributionPoint = *member->ContributionPoint;
    // Copied after the refresh above, so the answer and the stored account show the same count. A
    // member without a count leaves the account's value as it is.
    response.GuildId = data.GuildId;
    response.ContributionPoint = data.ContributionPoint;
    response.GuildInfo = PublicInfoOf(context, guild);
    response.MemberInfos = MemberInfosOf(context, guild);
    response.GuildDailyRewardReceivedAt = data.GuildDailyRewardReceivedAt;
}

CreateGuildResponse CreateGuild(OperationContext& context, const CreateGuildRequest& request) {
    using Code = CreateGuildResultCode;
    UserGameData& data = context.Player();
    // A negative id means no guild; leaving, closing and expelling all set -1.
    if (data.GuildId >= 0)
        return {.ResultCode = Code::AlreadyInGuild};
    if (!GuildLogic::IsValidGuildName(request.GuildName))
        return {.ResultCode = Code::InvalidGuildName};
    if (!GuildLogic::IsValidGuildNotice(request.GuildNotice))
        return {.ResultCode = Code::InvalidGuildNotice};
    // Paid and free gems count together. The check comes before the guild is inserted, because by
    // then the name is taken and the price must be payable.
    if (data.GetTotalGemAmount() < GameConstants::GUILD_CREATION_REQUIRED_GEMS)
        return {.ResultCode = Code::NotEnoughGem};
    KeptGuild guild{.Name = request.GuildName, .Notice = request.GuildNotice, .CreatedAt = context.Now};
    guild.Members.push_back({.AccountId = context.AccountId, .Role = GuildMemberRole::Leader, .JoinedAt = context.Now});
    // The database gives out the id and refuses a name already in use by returning nothing. The
    // text stored here cannot contain the id yet, which is why the guild is saved again once it is
    // known.
    const std::optional<std::int64_t> id = context.Database.InsertGuild(guild.Name, ToJsonText(guild));
    if (!id)
        return {.ResultCode = Code::DuplicatedGuildName};
    guild.Id = *id;
    SaveGuild(context, guild);
    // Paid after the insert has succeeded, so a name already taken costs no gems.
    SpendGems(data, GameConstants::GUILD_CREATION_REQUIRED_GEMS);
    context.Achieve(AchievementId::ConsumeGem, GameConstants::GUILD_CREATION_REQUIRED_GEMS);
    // Set before FillMembership, which reads the guild id and the contribution from the player's
    // data.
    data.GuildId = guild.Id;
    data.ContributionPoint = 0;
    // The gem balances are read here, after the price was taken.
    CreateGuildResponse response{
        .ResultCode = Code::Success, .ResultPaidGem = data.PaidGem, .ResultFreeGem = data.FreeGem};
    FillMembership(context, guild, response);
    // Taken last, so that it includes the achievement for the gems spent.
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

JoinGuildResponse JoinGuild(OperationContext& context, const JoinGuildRequest& request) {
    using Code = JoinGuildResultCode;
    UserGameData& data = context.Player();
    if (data.GuildId >= 0)
        return {.ResultCode = Code::AlreadyInGuild};
    std::optional<KeptGuild> guild = LoadGuild(context, request.GuildId);
    if (!guild)
        return {.ResultCode = Code::InvalidGuildId};
    // A closed guild is still in the database and can be loaded, so it has to be turned away
    // explicitly.
    if (guild->IsClosed)
        return {.ResultCode = Code::ClosedGuild};
    // With a limit of 30, a guild of 29 takes one more and a guild of 30 is full. The limit is
    // read at the moment of joining, so a rise in level opens places at once.
    if (static_cast<int>(guild->Members.size()) >= MaxMembers(*guild))
        return {.ResultCode = Code::GuildMembersFull};
    if (IsStillBlockedFromJoining(context))
        return {.ResultCode = Code::BlockedUser};
    guild->Members.push_back(
        {.AccountId = context.AccountId, .Role = GuildMemberRole::Member, .JoinedAt = context.Now});
    // Membership is kept twice, in the guild's list and in the account's GuildId, and both change
    // here. Reading the guild requires both, so a list without the newcomer would answer
    // NotInGuild.
    SaveGuild(context, *guild);
    data.GuildId = guild->Id;
    data.ContributionPoint = 0;
    // Announced by the name that the members see in the chat, without its number.
    AddGuildNews(context, guild->Id,
                 ChattingSystemMessageAssembler::MakeRawSystemMessageString(ChattingSystemMessageType::MEMBER_ENTERED,
                                                                            AccountLogic::TrimNickname(data.Nickname)));
    JoinGuildResponse response{.ResultCode = Code::Success};
    // The daily reward is not granted here; it comes with the first GetGuildInfoAndMemberInfos of
    // the day, if none was received that day.
    FillMembership(context, *guild, response);
    return response;
}

GetGuildInfoAndMemberInfosResponse GetGuildInfoAndMemberInfos(OperationContext& context,
                                                              const GetGuildInfoAndMemberInfosRequest&) {
    using Code = GetGuildInfoAndMemberInfosResultCode;
    UserGameData& data = context.Player();
    const std::optional<KeptGuild> guild = LoadGuild(context, data.GuildId);
    // Checks the guild's own list too: an account whose id still names a guild that no longer
    // lists it is answered as having none.
    if (!guild || !guild->FindMember(context.AccountId))
        return {.ResultCode = Code::NotInGuild};
    GetGuildInfoAndMemberInfosResponse response{.ResultCode = Code::Success};
    // Must precede FillMembership, which copies the time of the daily reward into the answer. The
    // other way round the client would be told the time of the previous one.
    GrantGuildDailyReward(context, *guild, response);
    FillMembership(context, *guild, response);
    return response;
}

LeaveGuildResponse LeaveGuild(OperationContext& context, const LeaveGuildRequest& request) {
    using Code = LeaveGuildResultCode;
    UserGameData& data = context.Player();
    if (data.GuildId < 0)
        return {.ResultCode = Code::NotInGuild};
    std::optional<KeptGuild> guild = LoadGuild(context, request.GuildId);
    // The request names the guild, but it must be the caller's own; a client with an outdated id
    // is refused instead of leaving another guild.
    if (!guild || guild->Id != data.GuildId)
        return {.ResultCode = Code::InvalidGuildId};
    const KeptGuildMember* member = guild->FindMember(context.AccountId);
    // A leader has to hand the guild over with DelegateGuildLeader or close it, so that no guild
    // is left without one. A caller missing from the list is let through: the erase then removes
    // nothing, and the account's id is still cleared.
    if (member && member->Role == GuildMemberRole::Leader)
        return {.ResultCode = Code::GuildLeader};
    // The member pointer refers into this list and must not be used after the erase.
    std::erase_if(guild->Members, [&](const KeptGuildMember& kept) { return kept.AccountId == context.AccountId; });
    SaveGuild(context, *guild);
    // Starts the wait that JoinGuild checks. Closing a guild and being expelled do not write it,
    // so they bring no wait.
    context.Database.WriteSetting(GuildLeftKey(context.AccountId), context.Now.ToString());
    data.GuildId = -1;
    data.ContributionPoint = 0;
    return {.ResultCode = Code::Success, .GuildId = data.GuildId, .ContributionPoint = data.ContributionPoint};
}

CloseGuildResponse CloseGuild(OperationContext& context, const CloseGuildRequest& request) {
    using Code = CloseGuildResultCode;
    UserGameData& data = context.Player();
    if (data.GuildId < 0)
        return {.ResultCode = Code::NotInGuild};
    std::optional<KeptGuild> guild = LoadGuild(context, request.GuildId);
    if (!guild || guild->Id != data.GuildId)
        return {.ResultCode = Code::InvalidGuildId};
    const KeptGuildMember* member = guild->FindMember(context.AccountId);
    if (!member || member->Role != GuildMemberRole::Leader)
        return {.ResultCode = Code::NotGuildLeader};
    // The leader counts as a member, so a size of 1 means that nobody else is left. Refusing
    // otherwise spares the other accounts an id that names a closed guild.
    if (guild->Members.size() > 1)
        return {.ResultCode = Code::HasOtherMembers};
    guild->Members.clear();
    // The record is kept and marked, not deleted. JoinGuild then answers ClosedGuild, and
    // CallersGuild treats the guild as none.
    guild->IsClosed = true;
    SaveGuild(context, *guild);
    data.GuildId = -1;
    data.ContributionPoint = 0;
    return {.ResultCode = Code::Success, .GuildId = data.GuildId, .ContributionPoint = data.ContributionPoint};
}

ChangeGuildNoticeResponse ChangeGuildNotice(OperationContext& context, const ChangeGuildNoticeRequest& request) {
    using Code = ChangeGuildNoticeResultCode;
    // Checked before the guild is loaded, so a bad notice is reported even by a caller who has no
    // guild.
    if (!GuildLogic::IsValidGuildNotice(request.GuildNotice))
        return {.ResultCode = Code::InvalidGuildNotice};
    std::optional<KeptGuild> guild = LoadGuild(context, request.GuildId);
    if (!guild || guild->Id != context.Player().GuildId)
        return {.ResultCode = Code::InvalidGuildId};
    const KeptGuildMember* member = guild->FindMember(context.AccountId);
    // The notice is the leader's alone; deputies are refused, though they may expel members.
    if (!member || member->Role != GuildMemberRole::Leader)
        return {.ResultCode = Code::NotGuildLeader};
    guild->Notice = request.GuildNotice;
    SaveGuild(context, *guild);
    return {.ResultCode = Code::Success, .GuildNotice = guild->Notice};
}

// A range past the last guild is a short or empty page, not a refusal.
GetGuildInfosInRankingRangeResponse GetGuildInfosInRankingRange(OperationContext& context,
                                                                const GetGuildInfosInRankingRangeRequest& request) {
    using Code = GetGuildInfosInRankingRangeResultCode;
    // Both ranks are inclusive and start at 0, so a page holds end minus start plus one guilds. 0
    // to 99 is the longest page allowed; 0 to 100 would hold 101 and is refused.
    if (request.StartRankInclusive < 0 || request.EndRankInclusive < request.StartRankInclusive ||
        request.EndRankInclusive - request.StartRankInclusive >= LongestRankingPage)
        return {.ResultCode = Code::InvalidRankingRange};
    // The rivals' guilds have to exist before the ranks are read, or the page would hold the
    // players' guilds alone.
    SeedRivalsOnce(context);
    return {.ResultCode = Code::Success,
            .GuildInfos = RankedGuilds(context, request.StartRankInclusive, request.EndRankInclusive)};
}

// The caller's own guild, as named in the request.
std::optional<KeptGuild> CallersGuild(OperationContext& context, std::int64_t guildId) {
    // An unknown guild, a closed one and another player's all give the same empty result, which
    // the callers answer as InvalidGuildId. It returns a copy, so changes take effect through
    // SaveGuild, which MembersAnswer calls.
    std::optional<KeptGuild> guild = LoadGuild(context, guildId);
    if (!guild || guild->IsClosed || guild->Id != context.Player().GuildId)
        return std::nullopt;
    return guild;
}

// Accepts null, so the result of FindMember can be passed straight in; an account that is not a
// member has no say.
bool IsLeaderOrDeputy(const KeptGuildMember* member) {
    return member && (member->Role == GuildMemberRole::Leader || member->Role == GuildMemberRole::Deputy);
}

template <class Response>
Response MembersAnswer(OperationContext& context, const KeptGuild& guild) {
    // Saved before the answer is built, so that a rank or list read from the database already
    // includes the change. Callers must therefore finish their changes to the guild before calling
    // this.
    SaveGuild(context, guild);
    SeedRivalsOnce(context);
    // The template cannot name the result code of each answer, so it leaves the code at its zero
    // value and the caller sets Success afterwards.
    return {.ResultCode = {}, .GuildInfo = PublicInfoOf(context, guild), .MemberInfos = MemberInfosOf(context, guild)};
}

ExpelGuildMemberResponse ExpelGuildMember(OperationContext& context, const ExpelGuildMemberRequest& request) {
    using Code = ExpelGuildMemberResultCode;
    std::optional<KeptGuild> guild = CallersGuild(context, request.GuildId);
    if (!guild)
        return {.ResultCode = Code::InvalidGuildId};
    if (!IsLeaderOrDeputy(guild->FindMember(context.AccountId)))
        return {.ResultCode = Code::RequestedUserIsNotLeaderOrDeputy};
    const KeptGuildMember* target = guild->FindMember(request.TargetUserId);
    if (!target)
        return {.ResultCode = Code::TargetUserIsNotInGuild};
    // A deputy has to be dismissed before being expelled. The same test stops callers from
    // expelling themselves, since a caller who got this far is leader or deputy.
    if (IsLeaderOrDeputy(target))
        return {.ResultCode = Code::TargetUserIsLeaderOrDeputy};
    // Invalidates the target pointer, which is not used again below.
    std::erase_if(guild->Members, [&](const KeptGuildMember& kept) { return kept.AccountId == request.TargetUserId; });
    // The expelled account is not the one this operation runs for, so its data is loaded, changed
    // and saved by hand. If it names a different guild, or none, it is left alone.
    if (std::optional<UserGameData> expelled = AccountData(context, request.TargetUserId);
        expelled && expelled->GuildId == guild->Id) {
        expelled->GuildId = -1;
        expelled->ContributionPoint = 0;
        context.Database.SaveAccountData(request.TargetUserId, expelled->ToJson().Dump());
    }
    auto response = MembersAnswer<ExpelGuildMemberResponse>(context, *guild);
    response.ResultCode = Code::Success;
    return response;
}

AppointGuildDeputyResponse AppointGuildDeputy(OperationContext& context, const AppointGuildDeputyRequest& request) {
    using Code = AppointGuildDeputyResultCode;
    std::optional<KeptGuild> guild = CallersGuild(context, request.GuildId);
    if (!guild)
        return {.ResultCode = Code::InvalidGuildId};
    const KeptGuildMember* requester = guild->FindMember(context.AccountId);
    // Deputies cannot appoint others; this is the leader's alone.
    if (!requester || requester->Role != GuildMemberRole::Leader)
        return {.ResultCode = Code::RequestedUserIsNotLeader};
    KeptGuildMember* target = guild->FindMember(request.TargetUserId);
    if (!target)
        return {.ResultCode = Code::TargetUserIsNotInGuild};
    // Also covers leaders who name themselves.
    if (IsLeaderOrDeputy(target))
        return {.ResultCode = Code::TargetUserIsLeaderOrDeputy};
    // The target is not a deputy yet, so the count covers the others. With a limit of 2, an
    // appointment passes at 1 deputy and is refused at 2.
    if (std::ranges::count(guild->Members, GuildMemberRole::Deputy, &KeptGuildMember::Role) >=
        GameConstants::GUILD_DEFAULT_MAX_DEPUTIES_COUNT)
        return {.ResultCode = Code::GuildDeputiesFull};
    // The pointer refers into the loaded guild, so the change is saved with it by MembersAnswer.
    // It stays valid because nothing is added to the list or removed from it in between.
    target->Role = GuildMemberRole::Deputy;
    auto response = MembersAnswer<AppointGuildDeputyResponse>(context, *guild);
    response.ResultCode = Code::Success;
    return response;
}

DismissGuildDeputyResponse DismissGuildDeputy(OperationContext& context, const DismissGuildDeputyRequest& request) {
    using Code = DismissGuildDeputyResultCode;
    std::optional<KeptGuild> guild = CallersGuild(context, request.GuildId);
    if (!guild)
        return {.ResultCode = Code::InvalidGuildId};
    const KeptGuildMember* requester = guild->FindMember(context.AccountId);
    if (!requester || requester->Role != GuildMemberRole::Leader)
        return {.ResultCode = Code::RequestedUserIsNotLeader};
    KeptGuildMember* target = guild->FindMember(request.TargetUserId);
    if (!target)
        return {.ResultCode = Code::TargetUserIsNotInGuild};
    // The leader is singled out before the general test, which would otherwise answer that the
    // target is not a deputy.
    if (target->Role == GuildMemberRole::Leader)
        return {.ResultCode = Code::TargetUserIsLeader};
    if (target->Role != GuildMemberRole::Deputy)
        return {.ResultCode = Code::TargetUserIsNotDeputy};
    // The dismissed deputy stays in the guild and may now be expelled like other members. The role
    // is kept in the guild's list, so the target's account needs no change.
    target->Role = GuildMemberRole::Member;
    auto response = MembersAnswer<DismissGuildDeputyResponse>(context, *guild);
    response.ResultCode = Code::Success;
    return response;
}

// The old leader stays on as a plain member.
DelegateGuildLeaderResponse DelegateGuildLeader(OperationContext& context, const DelegateGuildLeaderRequest& request) {
    using Code = DelegateGuildLeaderResultCode;
    // Without this, leaders naming themselves would get TargetUserIsLeader further down, a less
    // exact answer.
    if (request.TargetUserId == context.AccountId)
        return {.ResultCode = Code::RequestedUserAndTargetUserAreSame};
    std::optional<KeptGuild> guild = CallersGuild(context, request.GuildId);
    if (!guild)
        return {.ResultCode = Code::InvalidGuildId};
    KeptGuildMember* requester = guild->FindMember(context.AccountId);
    if (!requester || requester->Role != GuildMemberRole::Leader)
        return {.ResultCode = Code::RequestedUserIsNotLeader};
    // Both pointers refer into the same member list, so no member may be added or removed until
    // the roles are changed.
    KeptGuildMember* target = guild->FindMember(request.TargetUserId);
    if (!target)
        return {.ResultCode = Code::TargetUserIsNotInGuild};
    if (target->Role == GuildMemberRole::Leader)
        return {.ResultCode = Code::TargetUserIsLeader};
    // Both roles change before the single save in MembersAnswer, so the stored guild does not pass
    // through a state with two leaders or none. The target may be a deputy or a plain member; a
    // deputy's place becomes free.
    requester->Role = GuildMemberRole::Member;
    target->Role = GuildMemberRole::Leader;
    auto response = MembersAnswer<DelegateGuildLeaderResponse>(context, *guild);
    response.ResultCode = Code::Success;
    return response;
}

}  // namespace

// Ties each guild request to its handler; the guild chat's request is registered separately by
// ServeGuildChatOperations.
void ServeGuildOperations(GameServer& server) {
    server.Serve<CreateGuildRequest>(&CreateGuild);
    server.Serve<JoinGuildRequest>(&JoinGuild);
    server.Serve<GetGuildInfoAndMemberInfosRequest>(&GetGuildInfoAndMemberInfos);
    server.Serve<LeaveGuildRequest>(&LeaveGuild);
    server.Serve<CloseGuildRequest>(&CloseGuild);
    server.Serve<ChangeGuildNoticeRequest>(&ChangeGuildNotice);
    server.Serve<GetGuildInfosInRankingRangeRequest>(&GetGuildInfosInRankingRange);
    server.Serve<ExpelGuildMemberRequest>(&ExpelGuildMember);
    server.Serve<AppointGuildDeputyRequest>(&AppointGuildDeputy);
    server.Serve<DismissGuildDeputyRequest>(&DismissGuildDeputy);
    server.Serve<DelegateGuildLeaderRequest>(&DelegateGuildLeader);
}

}  // namespace Server
