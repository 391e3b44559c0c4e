/*
 * Fills a small hero slot from sprites looked up in the static data. The constructor lays out the
 * images and stars once, and Initialize can then be called for any hero, replacing every sprite.
 * Only the background and frame depend on whether the hero is collected.
 */
#include "client/ui/lobby/events/collection/EventCollectionCharacterSlot.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// White is set with every sprite so that no earlier colour stays on the image.
void Show(Image& image, const std::string& path) {
    image.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
    image.SetColor(Color::White);
}

}  // namespace

EventCollectionCharacterSlot::EventCollectionCharacterSlot() {
    SetSize({150, 190});
    _slotBackground =
        &Place(AddImage(*this, "_slotBackground"), {.Size = {150, 150}, .Pin = Anchor::Top, .Input = false});
    // A 120 icon in a 150 slot leaves 15 on each side, hence the offset of 15 from the top.
    _characterIcon =
        &Place(AddImage(*this, "_characterIcon"), {.Size = {120, 120}, .Pin = {Anchor::Top, {0, -15}}, .Input = false});
    _characterIcon->PreservesAspect = true;
    _slotFrame = &Place(AddImage(*this, "_slotFrame"), {.Size = {150, 150}, .Pin = Anchor::Top, .Input = false});
    _elementIcon =
        &Place(AddImage(*this, "_elementIcon"), {.Size = {48, 48}, .Pin = {Anchor::TopLeft, {4, -4}}, .Input = false});
    _elementIcon->PreservesAspect = true;
    // Four stars at their own size, drawn smaller to sit under the slot.
    _gradeStarDisplayer = &Place(AddChild<CharacterGradeStarDisplayer>("_gradeStarDisplayer"),
                                 {.Size = {176, 44}, .Pin = {Anchor::Bottom, {0, 0}}, .Input = false});
    // At 0.8 the stars measure 140.8 by 35.2, which fits the 150 width and the 40 left below the
    // slot.
    _gradeStarDisplayer->SetLocalScale(0.8f);
}

// The face comes from the disguise kit and the element from the hero type, so both ids must belong
// to the same hero for the slot to make sense.
void EventCollectionCharacterSlot::Initialize(bool isCollected, HeroType heroType, Shared::DisguiseKitId disguiseKitId,
                                              Grade grade) {
    Show(*_slotBackground, isCollected ? CollectedCharacterSlotBackgroundPath : UncollectedCharacterSlotBackgroundPath);
    Show(*_slotFrame, isCollected ? CollectedCharacterSlotFramePath : UncollectedCharacterSlotFramePath);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    Show(*_characterIcon, data.Disguises().GetDisguiseKitImagePath(disguiseKitId).SD_FaceImagePath);
    Show(*_elementIcon, IconPathExtensions::IconPath(data.Heroes().Get(heroType).ElementType));
    _gradeStarDisplayer->Initialize(grade, false);
}

}  // namespace Vexel
