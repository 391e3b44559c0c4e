// The extra weights that a stage's difficulty puts on its monsters: more hit points, harder hits, faster feet, more
// monsters per wave and more experience per wave. All are 0 until a difficulty effect raises them.
#pragma once

#include "client/stage/runtime/Stage.h"

namespace Vexel {

class StageDifficulty final : public StageExtension {
public:
    explicit StageDifficulty(Stage&) {}

    float AdditionalMaxHPWeight = 0;
    float AdditionalAttackPowerWeight = 0;
    float AdditionalEliteAndBossMoveSpeedWeight = 0;
    float AdditionalBasicMonsterMoveSpeedWeight = 0;
    float AdditionalMonsterSpawnWeight = 0;
    float AdditionalExpDropWeight = 0;
    // The player's longest run of the tutorial stage; a first try below a second gets the first-play crowd.
    float HighestStageTimeInSeconds = 0;
};

}  // namespace Vexel
