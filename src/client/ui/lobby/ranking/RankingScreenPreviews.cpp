#include "client/ui/lobby/ranking/RankingScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/ranking/RankingDailyRewardsPopup.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/ranking/RankingPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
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
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 22;
    data.ClearedHighestChapter = 17;
    data.RankingGroupId = 1;
    return data;
}

LobbySceneUIRoot& PreviewLobby(Scene& scene) {
    auto& root = scene.CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    root.Initialize(SamplePlayer(), {});
    return root;
}

std::vector<PublicRankingMemberInfo> SampleRows(std::int64_t first, int count) {
    const char* names[] = {"Arlo#1000", "Bexa#1037", "Cato#1074", "Dune#1111", "Esra#1148", "Fenn#1185", "은하수#1222"};
    std::vector<PublicRankingMemberInfo> rows;
    for (int i = 0; i < count; ++i) {
        const std::int64_t rank = first + i;
        rows.push_back({.Rank = rank,
                        .Id = 100 + rank,
                        .Nickname = names[rank % 7],
                        .Chapter = static_cast<int>(30 - rank),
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
    return season ? std::pair{season->RankingSeasonId, season->EndAt} : std::pair{std::int64_t{1}, now};
}

void PreviewRanking(Scene& scene, bool championsLeague) {
    LobbySceneUIRoot& root = PreviewLobby(scene);
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<RankingPopup>(RankingPopup::Kind, close);
    popup->Clear(close, true, root, !championsLeague, championsLeague);
    const auto [seasonId, endAt] = Season();
    // From the first place, so that the preview asks the server for no page above.
    std::vector<PublicRankingMemberInfo> rows = SampleRows(0, 15);
    rows[5].Nickname = "Starfarer#4821";
    if (championsLeague)
        popup->InitializeChampionsLeague(seasonId, SampleRows(0, 15), SampleRows(0, 3), endAt);
    else
        popup->InitializeRanking(seasonId, 1, rows[5], rows, SampleRows(0, 2), endAt, false);
    Tweens::Complete(*popup, true);
    popup->UpdateLeftTimeText();
}

}  // namespace

void RegisterRankingScreenPreviews(ScreenPreviews& previews) {
    previews.Register(RankingPopup::TEMPLATE_PATH, [](Scene& scene) { PreviewRanking(scene, false); });
    previews.Register(RankingPopup::ChampionsLeagueKind.TemplatePath,
                      [](Scene& scene) { PreviewRanking(scene, true); });
    previews.Register(RankingRewardsPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        const auto [seasonId, endAt] = Season();
        AddRankingRewardsPopup(root, {seasonId, 1, 11, endAt, false, false});
        Tweens::Complete(*root.OpenPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind), true);
    });
    previews.Register(std::string(RankingRewardsPopup::TEMPLATE_PATH) + "/ChampionsDaily", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        const auto [seasonId, endAt] = Season();
        AddRankingRewardsPopup(root, {seasonId, -1, -1, endAt, true, true});
        Tweens::Complete(*root.OpenPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind), true);
    });
    previews.Register(RankingDailyRewardsPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AddRankingDailyRewardsPopup(root, Season().first, true, 4, {});
        Tweens::Complete(*root.OpenPopupOfKind<RankingDailyRewardsPopup>(RankingDailyRewardsPopup::Kind), true);
    });
}

}  // namespace Vexel
