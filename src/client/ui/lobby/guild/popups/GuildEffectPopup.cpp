/*
 * Fills one scrolling list with the rewards of either the guild's reputation level or its rank,
 * active and inactive alike. Both public initializers take the same path: Begin resets the popup
 * and returns old rows to the pool, AddEffectRow takes one row per reward, and Finish writes the
 * count and sets the scroll position. Finish has to come last, since it measures the rows that
 * were added. The rank icon and the level text share the header, and each initializer shows one
 * and hides the other.
 */
#include "client/ui/lobby/guild/popups/GuildEffectPopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

GuildEffectPopup::GuildEffectPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& header = AddRow(frame.Panel, "_header");
    _guildRankIcon = &header.AddChild<GuildRankIcon>("_guildRankIcon");
    _reputationLevelText = &AddText(header, "_reputationLevelText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                                    {.Size = {220, 110}, .Input = false});
    _activatedEffectsCountText = &AddText(header, "_activatedEffectsCountText", "", HeadingText().OnOneLine(),
                                          {.Size = {560, 80}, .Input = false});
    _descriptionText = &AddText(frame.Panel, "_descriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                {.Size = {920, 100}, .Input = false});
    _guildEffectsBackground = &AddList(frame.Panel, "_guildEffectsBackground");
    _guildEffectsBackground->SetSize({920, 1000});
    _guildEffectsBackground->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 10, .Padding = 10, .Horizontal = Align::Stretch});
}

// Leaves _guildEffects empty, so a popup that is initialized again starts without rows of the
// earlier list.
void GuildEffectPopup::Begin(CloseRequester closeRequester, bool isCloseOnOutsideClick, const char* titleKey) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize(titleKey));
    CloseOnClick(*_closeButton, false);
    for (GuildEffectDisplayer* row : _guildEffects)
        ResourcePool::Instance().PutBackInstance(GuildEffectDisplayer::TEMPLATE_PATH, *row);
    _guildEffects.clear();
}

GuildEffectDisplayer& GuildEffectPopup::AddEffectRow() {
    auto& row =
        ResourcePool::Instance().InstantiateFromResource<GuildEffectDisplayer>(GuildEffectDisplayer::TEMPLATE_PATH);
    row.SetParent(&_guildEffectsBackground->Content(), Keep::Local);
    // A pooled row may still carry the position and scale of its last use.
    row.SetLocalPosition({});
    row.SetLocalScale(1);
    _guildEffects.push_back(&row);
    return row;
}

void GuildEffectPopup::InitializeForReputationEffect(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                     int reputationLevel) {
    Begin(std::move(closeRequester), isCloseOnOutsideClick, "UI_GUILD_REPUTATION_EFFECTS");
    _guildRankIcon->SetActive(false);
    _reputationLevelText->SetActive(true);
    _reputationLevelText->SetPlainText(Format("Lv.{0}", reputationLevel));
    int activated = 0;
    for (const auto& reward : Shared::StaticDataRepository::Instance().Guilds().ReputationLevelRewards()) {
        // Every reward gets a row, reached or not. At level 4 a reward that requires 4 is active
        // and one that requires 5 is not.
        const bool isActive = reputationLevel >= reward.RequiredLevel;
        activated += isActive ? 1 : 0;
        AddEffectRow().InitializeForReputationEffect(reward, isActive);
    }
    Finish(activated, "UI_GUILD_REPUTATION_EFFECTS_DESCRIPTION");
}

void GuildEffectPopup::InitializeForGuildRankingEffect(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                       std::int64_t guildRank) {
    Begin(std::move(closeRequester), isCloseOnOutsideClick, "UI_GUILD_RANKING_EFFECTS");
    _reputationLevelText->SetActive(false);
    _guildRankIcon->SetActive(true);
    _guildRankIcon->Initialize(guildRank);
    int activated = 0;
    for (const auto& reward : Shared::StaticDataRepository::Instance().Guilds().GuildRankingRewards()) {
        // A smaller rank is better and a negative one earns nothing: rank 3 activates a reward
        // with RequiredRank 10, but not one with 2.
        const bool isActive = guildRank >= 0 && reward.RequiredRank >= guildRank;
        activated += isActive ? 1 : 0;
        AddEffectRow().InitializeForGuildRankingEffect(reward, isActive);
    }
    Finish(activated, "UI_GUILD_RANKING_EFFECTS_DESCRIPTION");
}

void GuildEffectPopup::Finish(int activated, const char* descriptionKey) {
    _activatedEffectsCountText->SetText(Localize("UI_CURRENT_ACTIVATED_EFFECTS_COUNT", activated));
    _descriptionText->SetText(Localize(descriptionKey));
    // The layout is brought up to date first, because the offset below is summed from the sizes of
    // the rows.
    _guildEffectsBackground->Content().RebuildLayout();
    // With no rows the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (_guildEffects.empty())
        return;
    // The row five above the last active one comes to the top of the view, where the first row starts.
    const int top = std::clamp(activated - 5, 0, static_cast<int>(_guildEffects.size()) - 1);
    const float spacing = _guildEffectsBackground->Content().ChildLayout().Spacing;
    float offset = 0;
    // With 8 active rows of 20, top is 3, so rows 0 to 2 and their three spacings are scrolled
    // past. The count serves as a position here, which fits only a table that lists the active
    // rewards first.
    for (int i = 0; i < top; ++i)
        offset += _guildEffects[static_cast<std::size_t>(i)]->Size().Y + spacing;
    _guildEffectsBackground->SetOffset(offset);
}

}  // namespace Vexel
