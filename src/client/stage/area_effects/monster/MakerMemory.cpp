#include "client/stage/area_effects/monster/MakerMemory.h"

#include "client/stage/characters/Character.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

void MakerMemory::RememberMaker(const Character* maker) {
    _madeBy = maker ? std::optional(maker->Type) : std::nullopt;
}

std::optional<Shared::CharacterType> MakerOfHitInProgress(const Stage& stage) {
    std::optional<Shared::CharacterType> maker;
    stage.ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (const auto* memory = dynamic_cast<const MakerMemory*>(&effect))
            maker = memory->MakerOfHitInProgress();
        return !maker;
    });
    return maker;
}

}  // namespace Vexel
