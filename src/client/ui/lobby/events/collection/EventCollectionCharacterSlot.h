// A hero of an event's collection as a small face in a slot: lit with its frame once collected, dim until then, with
// the hero's element and the grade it was collected at.
#pragma once

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "engine/ui/Image.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

class EventCollectionCharacterSlot final : public Widget {
public:
    static constexpr const char* CollectedCharacterSlotBackgroundPath =
        "Lobbys/UIs/Events/Collections/Sprites/EventCollectionCharacterSlot.png";
    static constexpr const char* CollectedCharacterSlotFramePath =
        "Lobbys/UIs/Events/Collections/Sprites/EventCollectionCharacterSlotFrame.png";
    static constexpr const char* UncollectedCharacterSlotBackgroundPath =
        "Lobbys/UIs/Events/Collections/Sprites/EventCollectionCharacterSlotUncollected.png";
    static constexpr const char* UncollectedCharacterSlotFramePath =
        "Lobbys/UIs/Events/Collections/Sprites/EventCollectionCharacterSlotFrameUncollected.png";

    EventCollectionCharacterSlot();
    void Initialize(bool isCollected, HeroType heroType, Shared::DisguiseKitId disguiseKitId, Grade grade);

    Image* _slotBackground = nullptr;
    Image* _slotFrame = nullptr;
    Image* _characterIcon = nullptr;
    Image* _elementIcon = nullptr;
    CharacterGradeStarDisplayer* _gradeStarDisplayer = nullptr;
};

}  // namespace Vexel
