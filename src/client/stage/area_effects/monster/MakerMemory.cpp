/*
 * Stores a maker's kind and finds whose hit is under way by asking area effects first, then
 * projectiles, then the burns on characters.
 */
#include "client/stage/area_effects/monster/MakerMemory.h"

#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

void MakerMemory::RememberMaker(const Character* maker) {
    _madeBy = maker ? std::optional(maker->Type) : std::nullopt;
}

std::optional<Shared::CharacterType> MakerOfHitInProgress(const Stage& stage) {
    std::optional<Shared::CharacterType> maker;
    const auto ask = [&maker](const IStageObject& object) {
        if (const auto* memory = dynamic_cast<const MakerMemory*>(&object))
            maker = memory->MakerOfHitInProgress();
        // False ends the walk. Going on would let the next hazard without a hit in progress
        // overwrite the answer with nothing.
        return !maker;
    };
    stage.ForAllAliveAreaEffects(ask);
    if (!maker)
        stage.ForAllAliveProjectiles(ask);
    // Burns sit in their victims' status effects, so both sides are searched.
    for (const AllianceType side : {AllianceType::Players, AllianceType::Monsters})
        for (const Character* character : stage.CharactersOf(side))
            if (!maker)
                maker = character->StatusEffects().MakerOfHitInProgress();
    return maker;
}

}  // namespace Vexel
