/*
 * Opens the guild popups and decides which one a tap on the guild entry leads to. A player without
 * a guild goes straight to the ranking; otherwise the server is asked first, and its answer leads
 * to the guild popup, to a notice followed by the ranking, or to an error reaction.
 * GuildOpenRequestedAt on the lobby root holds back repeated taps while a read is running. The
 * openers share one pattern: AddPopupOfKind fills a close requester and returns the popup, or null
 * when none was opened, and the popup is then initialized with that requester.
 */
#include "client/ui/lobby/guild/GuildOpeners.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/chat/GuildChattingPopup.h"
#include "client/ui/lobby/guild/popups/ChangeGuildNoticePopup.h"
#include "client/ui/lobby/guild/popups/CreateGuildPopup.h"
#include "client/ui/lobby/guild/popups/GuildDailyRewardPopup.h"
#include "client/ui/lobby/guild/popups/GuildEffectPopup.h"
#include "client/ui/lobby/guild/popups/GuildPopup.h"
#include "client/ui/lobby/guild/popups/GuildRankingPopup.h"
#include "client/ui/lobby/guild/popups/JoinGuildPopup.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {

using Shared::PublicGuildInfo;

namespace {

// The ranking opens from the OK callback, so the player sees the message before it. It is given no
// guild record, which makes it offer founding and joining.
void TellExpelledThenShowRanking(LobbySceneUIRoot& root, const char* titleKey, const char* messageKey) {
    root.AddCommonMessagePopup(Localize(titleKey), Localize(messageKey), Localize("UI_OK"),
                               [&root] { AddGuildRankingPopup(root, std::nullopt); });
}

// The chat server has already stopped telling an expelled member anything; the client lets go of the channel too,
// so that no old lines or unread marks of the guild stay behind.
Task<> LetGoOfGuildChat(GameClient& client) {
    // The leave call is awaited before the disconnect, so it is finished with the connection by
    // the time that is closed. Unread marks are cleared last.
    co_await client.CI().LeaveGuildChattingChannelAsync();  // forgets the channel whatever the answer
    client.CI().Disconnect();
    client.MarkReadChattingMessages();
}

// Turns the server's answer into a screen. It runs only while the lobby still exists, because the
// caller has checked the handle.
void OnOwnGuildRead(LobbySceneUIRoot& root, Shared::GetGuildInfoAndMemberInfosResponse& response) {
    using Code = Shared::GetGuildInfoAndMemberInfosResultCode;
    constexpr const char* Name = "GetGuildInfoAndMemberInfosRequest";
    switch (response.ResultCode) {
        case Code::Success:
            // A success without a guild record opens nothing.
            if (response.GuildInfo)
                AddGuildPopup(root, *response.GuildInfo, response.MemberInfos, response.GuildDailyReward);
            return;
        case Code::NotInGuild:
            // The chat clean-up is handed to the dispatcher and not waited for, so the message
            // below appears without delay. It is skipped when there is no chat connection to give
            // up.
            if (GameClient& client = GameClient::Instance(); client.CI().IsConnectionAvailable())
                client.AsyncDispatcher().RunOrReserveAsyncJob([&client] { return LetGoOfGuildChat(client); });
            // A remembered role means the player was last known as a member, so the message speaks
            // of expulsion. The role is cleared at once: a second answer of this kind finds none
            // and takes the plain "not in guild" branch.
            if (GuildPopup::PreviousGuildMemberRole()) {
                GuildPopup::SetPreviousGuildMemberRole(std::nullopt);
                TellExpelledThenShowRanking(root, "UI_EXPEL_GUILD_MEMBER", "UI_EXPELLED_FROM_GUILD_MESSAGE");
            } else {
                TellExpelledThenShowRanking(root, "UI_NOT_IN_GUILD", "UI_NOT_IN_GUILD_MESSAGE");
            }
            return;
        case Code::InvalidSession: ReactToInvalidSession(Name); return;
        // Any other result is logged by name and handled as abuse, with no guild screen opened.
        default: {
            Log::I().Error(Format("{0} Result Code: {1}", Name, EnumName(response.ResultCode)));
            ReactToAbuse(Name);
            return;
        }
    }
}

}  // namespace

// False when nothing was requested. The limit is strict: for a request at 12:00:00, a tap at
// 12:00:01 is still held back, while one at 12:00:02 goes through.
bool IsGuildReadPending(std::optional<DateTime> requestedAt, DateTime now) {
    return requestedAt && now - *requestedAt < TimeSpan::FromSeconds(2);
}

// A negative guild id means no guild, while 0 counts as one. Without a guild the server is not
// asked, and the remembered role alone decides between the expulsion message and the plain
// ranking.
void AddGuildPopupOrGuildRankingPopup(LobbySceneUIRoot& root) {
    if (root.PlayerData().GuildId < 0) {
        if (GuildPopup::PreviousGuildMemberRole()) {
            GuildPopup::SetPreviousGuildMemberRole(std::nullopt);
            TellExpelledThenShowRanking(root, "UI_EXPEL_GUILD_MEMBER", "UI_EXPELLED_FROM_GUILD_MESSAGE");
        } else {
            AddGuildRankingPopup(root, std::nullopt);
        }
        return;
    }
    const DateTime now = UIServices::Current().UtcNow();
    if (IsGuildReadPending(root.GuildOpenRequestedAt, now))
        return;
    // Stamped before the call goes out, so a second tap made while waiting already sees the
    // pending read.
    root.GuildOpenRequestedAt = now;
    GameClient& client = GameClient::Instance();
    AskGuildChatToPublishNews(client);
    // The lobby may be gone when the answer arrives, so the callback holds a handle and stops if
    // it has become null. The stamp is cleared before the answer is shown, which lets the next tap
    // ask again at once; without an answer, the two-second limit frees the entry.
    client.CS().Call(
        Shared::GetGuildInfoAndMemberInfosRequest{},
        [lobby = Handle<LobbySceneUIRoot>(&root)](Shared::GetGuildInfoAndMemberInfosResponse& response) {
            LobbySceneUIRoot* open = lobby.Get();
            if (!open)
                return;
            open->GuildOpenRequestedAt.reset();
            OnOwnGuildRead(*open, response);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void AddGuildPopup(LobbySceneUIRoot& root, const PublicGuildInfo& guildInfo,
                   std::vector<Shared::PublicGuildMemberInfo> memberInfos,
                   const std::optional<Shared::AcquiredItemWrapper>& guildDailyRewards) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<GuildPopup>(GuildPopup::Kind, close);
    if (!popup)
        return;
    // Member infos are moved into the popup and are empty here afterwards.
    popup->Initialize(close, true, root, guildInfo, std::move(memberInfos), root.PlayerData().Id);
    if (!guildDailyRewards)
        return;
    // The wrapper is unpacked into a plain list first, because a granted reward may hold no items;
    // then no reward popup is shown.
    std::vector<Shared::RewardItemData> rewards;
    guildDailyRewards->GetRewardItemDatas(rewards);
    if (rewards.empty())
        return;
    // The reward list is copied into the callback, which runs after this function has returned.
    // The level is worked out from the guild's reputation points.
    AddGuildDailyRewardPopup(root, ReputationOf(guildInfo.ReputationPoint).Level,
                             [&root, rewards] { root.AddRewardDisplayerPopup(rewards); });
}

void CloseGuildPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    root.ClosePopupOfKind(GuildPopup::TEMPLATE_PATH, skipAnimation);
}

void AddGuildRankingPopup(LobbySceneUIRoot& root, const std::optional<PublicGuildInfo>& userGuildInfo) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<GuildRankingPopup>(GuildRankingPopup::Kind, close))
        popup->Initialize(close, true, root, userGuildInfo);
}

void CloseGuildRankingPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    root.ClosePopupOfKind(GuildRankingPopup::TEMPLATE_PATH, skipAnimation);
}

void AddCreateGuildPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<CreateGuildPopup>(CreateGuildPopup::Kind, close))
        popup->Initialize(close, true, root);
}

void AddJoinGuildPopup(LobbySceneUIRoot& root, const PublicGuildInfo& guildInfo) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<JoinGuildPopup>(JoinGuildPopup::Kind, close))
        popup->Initialize(close, true, root, guildInfo);
}

void AddChangeGuildNoticePopup(LobbySceneUIRoot& root, std::int64_t guildId,
                               std::function<void(const std::string&)> onGuildNoticeChanged) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<ChangeGuildNoticePopup>(ChangeGuildNoticePopup::Kind, close))
        popup->Initialize(close, true, root, guildId, std::move(onGuildNoticeChanged));
}

void AddGuildChattingPopup(LobbySceneUIRoot& root, const PublicGuildInfo& guildInfo) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<GuildChattingPopup>(GuildChattingPopup::Kind, close);
    if (!popup)
        return;
    popup->Initialize(close, true, root, guildInfo);
    // Messages count as read only once the popup has opened. The client is looked up by pointer
    // because there may be none running, in which case there is nothing to mark.
    if (GameClient* client = RunningClient())
        client->MarkReadChattingMessages();
}

// Shares its popup kind with the ranking variant below, so the two compete for the same single
// place; they differ only in how the popup is initialized.
void AddGuildEffectPopupForReputationEffect(LobbySceneUIRoot& root, int reputationLevel) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<GuildEffectPopup>(GuildEffectPopup::Kind, close))
        popup->InitializeForReputationEffect(close, true, reputationLevel);
}

void AddGuildEffectPopupForGuildRankingEffect(LobbySceneUIRoot& root, std::int64_t guildRank) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<GuildEffectPopup>(GuildEffectPopup::Kind, close))
        popup->InitializeForGuildRankingEffect(close, true, guildRank);
}

// The callback is moved into the popup, and dropped unused if the popup does not open.
void AddGuildDailyRewardPopup(LobbySceneUIRoot& root, int reputationLevel, std::function<void()> displayAcquiredItems) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<GuildDailyRewardPopup>(GuildDailyRewardPopup::Kind, close))
        popup->Initialize(close, false, reputationLevel, std::move(displayAcquiredItems));
}

}  // namespace Vexel
