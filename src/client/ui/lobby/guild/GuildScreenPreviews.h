// The previews of the guild screens.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterGuildScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
