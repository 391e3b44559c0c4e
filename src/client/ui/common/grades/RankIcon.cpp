/*
 * Builds a square badge from a stretched background and a one-line caption, and lets SetRank
 * change the picture, the text and its colour together.
 */
#include "client/ui/common/grades/RankIcon.h"

#include "client/foundation/ResourcePool.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

RankIcon::RankIcon() {
    SetSize({120, 120});
    ReceivesInput = false;
    _background = &AddChild<Image>("_background");
    _background->StretchOverParent();
    _rankText = &AddText(*this, "_rankText", "", NumberText().OnOneLine());
    _rankText->StretchOverParent({8, 8, 8, 8});
}

void RankIcon::SetRank(std::int64_t rank) {
    const char* image = NORMAL_RANK_IMAGE_PATH;
    Color color = NORMAL_COLOR;
    // Fourth place and below fall to the default, as does -1, so they keep the normal picture and
    // colour chosen above; rank 3 reads "4" in that look.
    switch (rank) {
        case 0: image = FIRST_RANK_IMAGE_PATH, color = FIRST_COLOR; break;
        case 1: image = SECOND_RANK_IMAGE_PATH, color = SECOND_COLOR; break;
        case 2: image = THIRD_RANK_IMAGE_PATH, color = THIRD_COLOR; break;
        default: break;
    }
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(image));
    _rankText->SetPlainText(rank == -1 ? "∞" : std::to_string(rank + 1));
    _rankText->SetColor(color);
}

}  // namespace Vexel
