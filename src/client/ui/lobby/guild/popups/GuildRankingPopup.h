// The leaderboard of every guild: the player's own guild at the head, or the way to found one and a switch to show
// joinable guilds only; the three best on a podium and the others in pages of 20 read as the player scrolls down.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/widgets/GuildDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class GuildRankingPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildRankingPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr std::int64_t RETRIEVAL_COUNT = 20;
    static constexpr int PodiumPlaces = 3;
    // The next page is asked for while the view is this close to the end of the list.
    static constexpr float LoadMoreDistance = 1000;

    GuildRankingPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    const std::optional<Shared::PublicGuildInfo>& userGuildInfo);
    // Everything but the pages: the head with the own guild or the founding offer, and the buttons.
    void InitializeHead(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                        const std::optional<Shared::PublicGuildInfo>& userGuildInfo);
    void RequestGetGuildInfosInRankingRange(std::optional<std::int64_t> userGuildId);
    // A page of empty cards for the next ranks, and the filling of one with the guilds that came for it.
    using Page = std::vector<Handle<GuildDisplayer>>;
    std::shared_ptr<Page> AddNextPage();
    void ApplyPage(Page& page, const std::vector<Shared::PublicGuildInfo>& guildInfos,
                   std::optional<std::int64_t> userGuildId);
    void CheckAndAndRankingDisplayers(Vec2 scrollViewVector, std::optional<std::int64_t> userGuildId);

    bool HasEnd() const { return _hasEnd; }
    std::int64_t EndRank() const { return _endRank; }
    bool IsRequesting() const { return _isRequesting; }
    // Every card on the podium and in the leaderboard, in rank order.
    std::vector<GuildDisplayer*> Cards() const;

    Label* _titleText = nullptr;
    VexelButton* _descriptionButton = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _guildRankingEffectsButton = nullptr;
    Widget* _podium = nullptr;
    Engine::ScrollView* _leaderboard = nullptr;
    Widget* _myGuildPanel = nullptr;
    Label* _myGuildText = nullptr;
    GuildRankIcon* _myGuildRankIcon = nullptr;
    Label* _myGuildRankingScoreText = nullptr;
    Label* _myGuildNameText = nullptr;
    Label* _myGuildMemberCountText = nullptr;
    Label* _myGuildReputationLevelText = nullptr;
    Widget* _createPanel = nullptr;
    Label* _notInGuildText = nullptr;
    VexelButton* _createButton = nullptr;
    ScreenKit::ThemedToggle* _showJoinableGuildsToggle = nullptr;

private:
    void PutBack(Page& page, std::size_t from);
    void ApplyJoinableFilter();

    LobbySceneUIRoot* _root = nullptr;
    std::vector<std::shared_ptr<Page>> _pages;
    // The leaderboard's cards from rank 3 on, which the joinable filter acts on.
    std::vector<GuildDisplayer*> _guildDisplayers;
    bool _hasEnd = false;
    std::int64_t _endRank = -1;
    bool _isRequesting = false;
};

}  // namespace Vexel
