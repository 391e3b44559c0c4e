// The bosses of the modern chapters, and the twins that three of them have in the dungeons.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow ShootingChampionBoss, WeightliftingGiantBoss, GloryStatueBoss, BeggarKingBoss, DriverBoss,
    InvestmentKingBoss, ShiningRockStarBoss, WhiskerlyBoss, CroonerBoss, DungeonGloryStatueBoss,
    DungeonInvestmentKingBoss, DungeonCroonerBoss;

void RegisterModernBosses() {
    for (const BossRow* row : {&ShootingChampionBoss, &WeightliftingGiantBoss, &GloryStatueBoss, &BeggarKingBoss,
                               &DriverBoss, &InvestmentKingBoss, &ShiningRockStarBoss, &WhiskerlyBoss, &CroonerBoss,
                               &DungeonGloryStatueBoss, &DungeonInvestmentKingBoss, &DungeonCroonerBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
