// The full list of one family of guild effects, reputation or ranking, with how many the guild has, scrolled to where
// the effects it has end.
#pragma once

#include <vector>

#include "client/ui/lobby/guild/widgets/GuildEffectDisplayer.h"
#include "client/ui/lobby/guild/widgets/GuildRankIcon.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Engine {
// A forward declaration is enough for the pointer member below; code that works with the view has
// to include engine/ui/ScrollView.h itself.
class ScrollView;
}

namespace Vexel {

// Either initializer may be called again on the same object, since both begin by giving back the
// rows of the previous fill.
class GuildEffectPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildEffectPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    GuildEffectPopup();
    void InitializeForReputationEffect(CloseRequester closeRequester, bool isCloseOnOutsideClick, int reputationLevel);
    void InitializeForGuildRankingEffect(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                         std::int64_t guildRank);
    // The list holds until the next initializer call, which returns these rows to the pool.
    const std::vector<GuildEffectDisplayer*>& Rows() const { return _guildEffects; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    GuildRankIcon* _guildRankIcon = nullptr;
    Label* _reputationLevelText = nullptr;
    Label* _activatedEffectsCountText = nullptr;
    Label* _descriptionText = nullptr;
    Engine::ScrollView* _guildEffectsBackground = nullptr;

private:
    // Begin and Finish enclose the AddEffectRow calls of one fill.
    void Begin(CloseRequester closeRequester, bool isCloseOnOutsideClick, const char* titleKey);
    GuildEffectDisplayer& AddEffectRow();
    // `activated` is both the number shown and the basis of the scroll position.
    void Finish(int activated, const char* descriptionKey);

    // In display order, borrowed from the ResourcePool.
    std::vector<GuildEffectDisplayer*> _guildEffects;
};

}  // namespace Vexel
