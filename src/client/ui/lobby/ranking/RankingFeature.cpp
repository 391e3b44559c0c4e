
/*
 * Connects the ranking popups to the lobby and the server. The main page button opens the ranking
 * popup in its loading state and sends a request; the answer fills the popup and may stack reward
 * popups above it. The champions league popup follows the same path with another request. Answers
 * arrive later, when the lobby or the popup may be gone, so the callbacks hold a handle to the
 * lobby and look the popup up again before they touch it.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/ranking/RankingDailyRewardsPopup.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/ranking/RankingPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
#include "shared/protocols/RankingOperations.h"

namespace Vexel {

namespace {

void OnMyRankingRead(LobbySceneUIRoot& root, Shared::ReadMyRankingResponse& response) {
    RankingPopup* popup = root.OpenPopupOfKind<RankingPopup>(RankingPopup::Kind);
    // All of these are needed to fill the popup. If one is missing the function stops here, which
    // leaves the popup in its loading state and skips the reward popups below as well.
    if (!popup || !response.MyRankInfo || !response.RankingSeasonId || !response.SeasonEndAt)
        return;
    const std::int64_t seasonId = *response.RankingSeasonId;
    const bool isChampionsLeague = response.IsChampionsLeague.value_or(false);
    // A missing group is passed on as -1, the same value that the champions league panel uses for
    // no group.
    popup->InitializeRanking(seasonId, response.RankingGroupId.value_or(-1), *response.MyRankInfo, response.MemberInfos,
                             response.TopRankerInfos, *response.SeasonEndAt, isChampionsLeague);
    // Each later popup opens above the earlier, so the player meets the last season's reward first.
    if (response.RankingDailyReward)
        AddRankingDailyRewardsPopup(
            root, seasonId, isChampionsLeague, response.MyRankInfo->Rank,
            [&root, reward = *response.RankingDailyReward] { root.DisplayAcquiredItems(reward); });
    // The reward is copied into the handler because the button is pressed long after this function
    // has returned, and the response need not live that long.
    if (response.NewSeasonEnterReward)
        root.AddCommonMessagePopup(
            Localize("UI_NEW_SEASON_RANKING_REWARD_TITLE"), Localize("UI_NEW_SEASON_RANKING_REWARD_MESSAGE"),
            Localize("UI_NEW_SEASON_RANKING_GET_BUTTON"),
            [&root, reward = *response.NewSeasonEnterReward] { root.DisplayAcquiredItems(reward); });
    if (response.LastSeasonRankReward) {
        // Ranks count from 0 on the wire and from 1 on the screen, so a last rank of 0 is shown as
        // 1. A reward without a rank shows a question mark and can still be collected.
        const std::string rank = response.LastSeasonRank ? std::to_string(*response.LastSeasonRank + 1) : "?";
        root.AddCommonMessagePopup(
            Localize("UI_LAST_SEASON_RANKING_REWARD_TITLE"), Localize("UI_LAST_SEASON_RANKING_REWARD_MESSAGE", rank),
            Localize("UI_LAST_SEASON_RANKING_GET_BUTTON"),
            [&root, reward = *response.LastSeasonRankReward] { root.DisplayAcquiredItems(reward); });
    }
}

}  // namespace

// Opens the popup before asking the server, so the player sees the loading state at once. When no
// popup could be added, no request is sent.
void AddRankingPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<RankingPopup>(RankingPopup::Kind, close);
    if (!popup)
        return;
    popup->Clear(close, true, root, true, false);
    Shared::ReadMyRankingRequest request;
    request.RetrievalCount = RankingPopup::RETRIEVAL_COUNT;
    GameClient::Instance().CS().Call(
        std::move(request),
        [lobby = Handle<LobbySceneUIRoot>(&root)](Shared::ReadMyRankingResponse& response) {
            using Code = Shared::ReadMyRankingResultCode;
            constexpr const char* Name = "ReadMyRankingRequest";
            // Failures are reported even when the lobby has gone; only the success branch needs
            // it. The retrieval count is a constant of this client, so a refusal of it is handled
            // as abuse and not as a system error.
            switch (response.ResultCode) {
                case Code::Success:
                    if (LobbySceneUIRoot* open = lobby.Get())
                        OnMyRankingRead(*open, response);
                    return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::InvalidRetrievalCount: ReactToAbuse(Name); return;
                default: ReactToSystemError(Name); return;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// The season and its end come from the caller and are kept for the answer, since the request asks
// only for a range of ranks.
void AddChampionsLeaguePopup(LobbySceneUIRoot& root, std::int64_t rankingSeasonId, DateTime seasonEndAt) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<RankingPopup>(RankingPopup::ChampionsLeagueKind, close);
    if (!popup)
        return;
    popup->Clear(close, true, root, false, true);
    Shared::ReadRankingRequest request;
    request.StartRank = 0;
    // The range starts at 0 and includes its end, hence the minus one: a count of 50 would ask for
    // ranks 0 to 49.
    request.EndRank = RankingPopup::RETRIEVAL_COUNT - 1;
    request.ReadChampionsLeague = true;
    GameClient::Instance().CS().Call(
        std::move(request),
        [lobby = Handle<LobbySceneUIRoot>(&root), rankingSeasonId, seasonEndAt](Shared::ReadRankingResponse& response) {
            using Code = Shared::ReadRankingResultCode;
            constexpr const char* Name = "ReadRankingRequest";
            // A refused range is dropped quietly, and the popup stays in its loading state. The
            // other failures go through the shared reactions.
            if (response.ResultCode == Code::InvalidRankRange)
                return;
            if (response.ResultCode == Code::InvalidSession) {
                ReactToInvalidSession(Name);
                return;
            }
            if (response.ResultCode != Code::Success) {
                ReactToSystemError(Name);
                return;
            }
            // Either the lobby or the popup may have been closed while the request was under way.
            // The lookup uses the league's own kind, so the answer goes to the popup opened here
            // and not to the normal ranking.
            LobbySceneUIRoot* open = lobby.Get();
            RankingPopup* popup =
                open ? open->OpenPopupOfKind<RankingPopup>(RankingPopup::ChampionsLeagueKind) : nullptr;
            if (!popup)
                return;
            const auto& members = response.MemberInfos;
            // The podium gets the first three members in the order of the answer, without sorting
            // here. The minimum keeps the range inside the list: two members give two entries and
            // an empty list gives none.
            const std::vector<Shared::PublicRankingMemberInfo> top(
                members.begin(), members.begin() + std::min<std::size_t>(3, members.size()));
            popup->InitializeChampionsLeague(rankingSeasonId, members, top, seasonEndAt);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void AddRankingRewardsPopup(LobbySceneUIRoot& root, const RankingRewardsChoice& choice) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind, close))
        popup->Initialize(close, true, choice);
}

void AddRankingDailyRewardsPopup(LobbySceneUIRoot& root, std::int64_t rankingSeasonId, bool isChampionsLeague,
                                 std::int64_t rank, std::function<void()> displayAcquiredItem) {
    BasePopup::CloseRequester close;
    // The false means that a touch outside does not close this popup, so the player does not
    // dismiss the reward by accident. The acquired-item callback is moved on, as it is not needed
    // here again.
    if (auto* popup = root.AddPopupOfKind<RankingDailyRewardsPopup>(RankingDailyRewardsPopup::Kind, close))
        popup->Initialize(close, false, rankingSeasonId, isChampionsLeague, rank, std::move(displayAcquiredItem));
}

void RegisterRankingFeature(LobbyFeatures& features, ResourcePool& pool) {
    // RankingPopup is registered once for each of its two kinds, because a popup is created
    // through its kind's template path.
    pool.RegisterTemplate<RankingPopup>(RankingPopup::Kind.TemplatePath);
    pool.RegisterTemplate<RankingPopup>(RankingPopup::ChampionsLeagueKind.TemplatePath);
    pool.RegisterTemplate<RankingDisplayerForTable>(RankingDisplayerForTable::TEMPLATE_PATH);
    pool.RegisterTemplate<RankingRewardsPopup>(RankingRewardsPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<RankingRewardsDisplayer>(RankingRewardsDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<RankingDailyRewardsPopup>(RankingDailyRewardsPopup::TEMPLATE_PATH);
    // A side button of the main page, under the guild's.
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget&) -> Widget& {
        // The second argument is not used: the button is a child of the main page and is placed by
        // its pin, 20 units in from the left edge and 470 down from the top.
        VexelButton& button = ScreenKit::SecondaryButton(root.MainPage(), "_rankingButton", Localize("RANKING_TITLE"));
        button.SetMinSize({});
        button.SetSize({190, 110});
        button.ButtonText()->SetStyle(Engine::Theme::CaptionText().OnOneLine());
        button.PinTo(Anchor::TopLeft, {20, -470});
        button.onClick().Clear();
        button.onClick().Add([&root] { AddRankingPopup(root); });
        // Shown from the first cleared chapter on; the lobby is rebuilt after every stage.
        button.SetActive(root.PlayerData().ClearedHighestChapter > 0);
        return button;
    });
}

}  // namespace Vexel
