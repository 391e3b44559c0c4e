// Sample screens of the disguise kits for `vexel-drive screens`.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterKitsScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
