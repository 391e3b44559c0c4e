// The previews of the shop page and its groups.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterShopScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
