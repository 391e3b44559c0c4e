// The previews of the avatar page and its popups.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterAvatarScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
