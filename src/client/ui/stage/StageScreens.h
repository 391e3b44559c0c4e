// The templates of the stage's popups, and previews of its head-up display and popups with sample values.
#pragma once

#include "client/foundation/ResourcePool.h"
#include "client/foundation/ScreenPreviews.h"

namespace Vexel {

void RegisterStageTemplates(ResourcePool& pool);
void RegisterStageScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
