// The bosses of the modern chapters.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow ShootingChampionBoss, WeightliftingGiantBoss, GloryStatueBoss, BeggarKingBoss, DriverBoss,
    InvestmentKingBoss, ShiningRockStarBoss, WhiskerlyBoss, CroonerBoss;

void RegisterModernBosses() {
    for (const BossRow* row : {&ShootingChampionBoss, &WeightliftingGiantBoss, &GloryStatueBoss, &BeggarKingBoss,
                               &DriverBoss, &InvestmentKingBoss, &ShiningRockStarBoss, &WhiskerlyBoss, &CroonerBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
