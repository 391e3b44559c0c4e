/*
 * Registers sample pictures of the ranking popup, the season rewards popup and the daily rewards
 * popup, each under its template path, with a suffix for further variants. When a preview is drawn
 * it builds a lobby for one made-up player, opens the popup with made-up rows or choices, and then
 * completes the running tweens so that the picture shows the final state. The season's id and end
 * come from the static data for the current time, so the time left follows the clock.
 */
#include "client/ui/lobby/ranking/RankingScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/ranking/RankingDailyRewardsPopup.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/ranking/RankingPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {

namespace {

using Shared::PublicRankingMemberInfo;

// Eighteen chapters in, twelfth of the season's group.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Id = 4821;
    // The ranking previews give the row at index 5 this same nickname, so the list holds a row
    // that bears the lobby player's name.
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 22;
    data.ClearedHighestChapter = 17;
    data.RankingGroupId = 1;
    return data;
}

// Rows from the first place down; the champions league's players are chapters further on.
std::vector<PublicRankingMemberInfo> SampleRows(std::int64_t first, int count, int topChapter = 30) {
    // Ranks count from zero and pick the name by remainder: rank 7 is "Arlo#1000" again, but with
    // id 107, so ids stay distinct. The first rank must not be negative, or the remainder would
    // index before the array.
    const char* names[] = {"Arlo#1000", "Bexa#1037", "Cato#1074", "Dune#1111", "Esra#1148", "Fenn#1185", "은하수#1222"};
    std::vector<PublicRankingMemberInfo> rows;
    // With first 0, count 15 and top chapter 30, the rows run from rank 0, chapter 30 and power
    // 98000 down to rank 14, chapter 16 and power 77000.
    for (int i = 0; i < count; ++i) {
        const std::int64_t rank = first + i;
        rows.push_back({.Rank = rank,
                        .Id = 100 + rank,
                        .Nickname = names[rank % 7],
                        .Chapter = static_cast<int>(topChapter - rank),
                        .BattlePower = 98000 - rank * 1500,
                        .HeroType = Shared::HeroType::Alpha,
                        .HeroGrade = Shared::Grade::A});
    }
    return rows;
}

// The season's end as the data has it for the preview's day.
std::pair<std::int64_t, DateTime> Season() {
    const DateTime now = UIServices::Current().UtcNow();
    const auto* season = Shared::StaticDataRepository::Instance().Rankings().FindRankingSeasonAt(now);
    // With no season at this time, id 1 ending now stands in, which leaves no time to show. The 1
    // is spelled as a 64-bit integer because both branches must give the same pair type.
    return season ? std::pair{season->RankingSeasonId, season->EndAt} : std::pair{std::int64_t{1}, now};
}

// WatchedLeague opens the popup under ChampionsLeagueKind, with no row of the player's own. The
// other two share the ordinary kind and differ in the arguments to InitializeRanking.
enum class RankingView { Season, WatchedLeague, SeatInLeague };

void PreviewRanking(Scene& scene, RankingView view) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    BasePopup::CloseRequester close;
    const bool isWatched = view == RankingView::WatchedLeague;
    auto* popup =
        root.AddPopupOfKind<RankingPopup>(isWatched ? RankingPopup::ChampionsLeagueKind : RankingPopup::Kind, close);
    popup->Clear(close, true, root, !isWatched, isWatched);
    const auto [seasonId, endAt] = Season();
    // Chapters fall by one a rank, so fifteen rows span 30 to 16 in the season view and 77 to 63
    // in the two league views.
    const int topChapter = view == RankingView::Season ? 30 : 77;
    // From the first place, so that the preview asks the server for no page above.
    std::vector<PublicRankingMemberInfo> rows = SampleRows(0, 15, topChapter);
    // Renamed before the popup is filled, because this row is passed both as the player's own and
    // as part of the list. The list needs at least six rows for the index to hold.
    rows[5].Nickname = "Starfarer#4821";
    if (isWatched)
        popup->InitializeChampionsLeague(seasonId, rows, SampleRows(0, 3, topChapter), endAt);
    else
        popup->InitializeRanking(seasonId, view == RankingView::Season ? 1 : 2, rows[5], rows,
                                 SampleRows(0, view == RankingView::Season ? 2 : 3, topChapter), endAt,
                                 view == RankingView::SeatInLeague);
    Tweens::Complete(*popup, true);
    // The league's colours come into the reward panel over two seconds: the picture shows where they end.
    RankingDisplayerForReward& panel = *popup->_rankingDisplayerForReward;
    // The casts give the braced list a single element type; pointers to different widget classes
    // would leave the loop nothing to deduce.
    for (const Widget* part :
         {static_cast<Widget*>(panel._groupBackground), static_cast<Widget*>(panel._seasonRewardsButton),
          static_cast<Widget*>(panel._dailyRewardsButton),
          static_cast<Widget*>(panel._championsLeagueRewardBackground)})
        Tweens::Complete(*part, true);
    // Comes after the popup has received its end time from one of the two initializers above.
    popup->UpdateLeftTimeText();
}

void PreviewRewards(Scene& scene, const RankingRewardsChoice& choice) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    AddRankingRewardsPopup(root, choice);
    // The opener's result is not used here, so the popup is looked up by kind. The dereference
    // relies on the opener having added it before returning.
    Tweens::Complete(*root.OpenPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind), true);
}

}  // namespace

// Season() is called inside the lambdas, so the clock and the static data are read when a picture
// is drawn and not at registration.
void RegisterRankingScreenPreviews(ScreenPreviews& previews) {
    const std::string rewards = RankingRewardsPopup::TEMPLATE_PATH;
    previews.Register(RankingPopup::TEMPLATE_PATH, [](Scene& scene) { PreviewRanking(scene, RankingView::Season); });
    previews.Register(std::string(RankingPopup::TEMPLATE_PATH) + "/ChampionsLeagueSeat",
                      [](Scene& scene) { PreviewRanking(scene, RankingView::SeatInLeague); });
    previews.Register(RankingPopup::ChampionsLeagueKind.TemplatePath,
                      [](Scene& scene) { PreviewRanking(scene, RankingView::WatchedLeague); });
    previews.Register(rewards, [](Scene& scene) {
        const auto [seasonId, endAt] = Season();
        // Group 1 and rank 11 agree with the sample player: counted from zero, 11 is the twelfth
        // place. The two flags at the end choose between the season's, the champions' season and
        // the champions' daily rewards.
        PreviewRewards(scene, {seasonId, 1, 11, endAt, false, false});
    });
    previews.Register(rewards + "/ChampionsSeason", [](Scene& scene) {
        const auto [seasonId, endAt] = Season();
        PreviewRewards(scene, {seasonId, 2, 5, endAt, true, false});
    });
    previews.Register(rewards + "/ChampionsDaily", [](Scene& scene) {
        const auto [seasonId, endAt] = Season();
        // The two -1 values stand where the other variants give a group and a rank.
        PreviewRewards(scene, {seasonId, -1, -1, endAt, true, true});
    });
    previews.Register(RankingDailyRewardsPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        AddRankingDailyRewardsPopup(root, Season().first, true, 4, {});
        Tweens::Complete(*root.OpenPopupOfKind<RankingDailyRewardsPopup>(RankingDailyRewardsPopup::Kind), true);
    });
}

}  // namespace Vexel
