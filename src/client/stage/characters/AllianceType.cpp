/*
 * Gives the opposing side of a fight, refusing values that name neither side.
 */
#include "client/stage/characters/AllianceType.h"

#include "base/Format.h"

namespace Vexel {

AllianceType ToEnemyAlliance(AllianceType allianceType) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // side.
    switch (allianceType) {
        case AllianceType::Players: return AllianceType::Monsters;
        case AllianceType::Monsters: return AllianceType::Players;
    }
    throw NotImplementedException(Format("{0} to enemytype", allianceType));
}

}  // namespace Vexel
