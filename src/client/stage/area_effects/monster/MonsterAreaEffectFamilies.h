// The area-effect classes of monsters and bosses, for the pool to build them.
#pragma once

namespace Vexel {

class AreaEffectFamilies;

void RegisterMonsterAreaEffects(AreaEffectFamilies& families);

}  // namespace Vexel
