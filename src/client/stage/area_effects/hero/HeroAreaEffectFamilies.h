// The area-effect classes of the heroes' skills, for the pool to build them.
#pragma once

namespace Vexel {

class AreaEffectFamilies;

void RegisterHeroAreaEffects(AreaEffectFamilies& families);

}  // namespace Vexel
