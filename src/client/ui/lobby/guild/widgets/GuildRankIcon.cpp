/*
 * Shows a guild's place by choosing a shield for its zero-based rank and writing the rank plus one
 * over it, so 0 reads "1".
 */
#include "client/ui/lobby/guild/widgets/GuildRankIcon.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

GuildRankIcon::GuildRankIcon() {
    SetSize({110, 110});
    _background = &Place(AddImage(*this, "_background"), {.Size = {110, 110}, .Pin = Anchor::Center, .Input = false});
    _rankText = &AddText(*_background, "_rankText", "", HeadingText().OnOneLine(),
                         {.Size = {100, 70}, .Pin = Anchor::Center, .Input = false});
}

void GuildRankIcon::Initialize(std::int64_t guildRank) {
    const char* path = guildRank == 0   ? FIRST_BACKGROUND
                       : guildRank == 1 ? SECOND_BACKGROUND
                       : guildRank == 2 ? THIRD_BACKGROUND
                                        : NORMAL_BACKGROUND;
    // A share of the shield's height of 110: 11 units down for the first place, 5.5 for the
    // second. The offset is set afresh, not added to the current one, so repeated calls do not
    // sink the shield.
    const float lowering = guildRank == 0 ? 0.1f : guildRank == 1 ? 0.05f : 0;
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
    _background->SetAnchoredPosition({_background->AnchoredPosition().X, -lowering * _background->Size().Y});
    _rankText->SetPlainText(std::to_string(guildRank + 1));
}

}  // namespace Vexel
