/*
 * Serves several kinds of pickup with one class that reads its differences from the Kinds table.
 * AllocateSharedResources looks up the record for its key and keeps a pointer to it, which must
 * happen before any other method runs, since they read _kind unchecked. Both ways of acquiring end
 * in Collect, which hands FlyTo a callback that raises the collector's counter, takes the object
 * off the stage and plays the sound.
 */
#include "client/stage/objects/items/Collectables.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/Renderer.h"

namespace Vexel {

namespace {

constexpr const char* GoldSound = "Sounds/SoundEffects/CommonSkills/7-AcquiredGold_SFX";

// Main and sub elements look and count alike but for the counter.
constexpr CollectableKind HeroElement(DropItemType key) {
    // Count is a plain function pointer, so its lambda cannot capture the key and gets it at the
    // call instead: MainHeroElement passes true, SubHeroElement false. The fields must keep the
    // order in which CollectableKind declares them, as C++ requires of designated initializers.
    return {
        .Key = key,
        .BodyScale = 0.8f,
        .ShadowName = "HeroElementShadow",
        .ShadowPosition = {0, -0.55f},
        .ShadowScale = {3.5f, 1.5f},
        .ShadowAlpha = 0.46f,
        .Count = [](PlayerCharacter& owner,
                    DropItemType element) { owner.AcquireMainHeroElement(element == DropItemType::MainHeroElement); },
        .Sound = GoldSound};
}

// Every record needs a Count, because Collect calls it without a null test; the shadow and the
// sound may be left out.
const CollectableKind Kinds[] = {
    HeroElement(DropItemType::MainHeroElement),
    HeroElement(DropItemType::SubHeroElement),
    {.Key = DropItemType::RandomEquipmentElement,
     .BodyScale = 0.9f,
     .ShadowName = "RandomEquipmentElementShadow",
     .ShadowPosition = {0, -0.55f},
     .ShadowScale = {3.5f, 1.5f},
     .ShadowAlpha = 0.46f,
     .Count = [](PlayerCharacter& owner, DropItemType) { owner.AcquireRandomEquipmentElement(); }},
    {.Key = DropItemType::RandomEquipmentBox,
     .BodyScale = 0.6f,
     .ShadowName = "RandomEquipmentBoxShadow",
     .ShadowPosition = {0, -0.55f},
     .ShadowScale = {3.5f, 1.5f},
     .ShadowAlpha = 0.46f,
     .Count = [](PlayerCharacter& owner, DropItemType) { owner.AcquireRandomEquipmentBox(); }},
    {.Key = DropItemType::TemporarySpaceCoin,
     .BodyScale = 0.8f,
     .Count = [](PlayerCharacter& owner, DropItemType) { owner.AcquireTemporarySpaceCoin(); },
     .Sound = GoldSound},
    {.Key = DropItemType::StarCore,
     .BodyScale = 1,
     .ShadowName = "Shadow",
     .ShadowPosition = {0, -0.5f},
     .ShadowScale = {3, 1},
     .ShadowAlpha = 0.5f,
     .Count =
         [](PlayerCharacter& owner, DropItemType) {
             owner.AcquireStarCore();
             // The one record that also raises a custom parameter of the collector.
             owner.CustomParameters().IncreaseParameterValue(CustomParameterType::AcquiredStarCores, 1);
         },
     .Sound = "Sounds/SoundEffects/CommonSkills/AcquireStarCore",
     .IsStarCore = true},
    {.Key = DropItemType::EventRouletteTicket,
     .BodyScale = 0.8f,
     .Count = [](PlayerCharacter& owner, DropItemType) { owner.AcquireEventRouletteTicket(); }},
};

}  // namespace

const CollectableKind& FindCollectableKind(DropItemType key) {
    // The first match wins, so a second record with the same key would never be used.
    for (const CollectableKind& kind : Kinds)
        if (kind.Key == key)
            return kind;
    throw NotImplementedException(EnumName(key) + " 구현 안 됨.");
}

void CollectableObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    // Looked up before the base call, so an unknown key throws before anything is set up. The
    // pointer stays valid because Kinds has static storage.
    _kind = &FindCollectableKind(dropItemType);
    AcquirableItemObject::AllocateSharedResources(dropItemType, pool);
    BodyObject().SetLocalScale(_kind->BodyScale);
    if (_kind->ShadowName)
        AddShadow(_kind->ShadowName, _kind->ShadowPosition, _kind->ShadowScale, _kind->ShadowAlpha);
    if (_kind->IsStarCore) {
        BodyLayer = Engine::SortingLayer::Object;
        _body->Layer = BodyLayer;
    }
}

void CollectableObject::InitializeCollectableObject(Vec2 spawnPosition) {
    InitializeAcquirableItemObject(spawnPosition);
    // Runs on every use, after the base has taken the spawn position, whereas the layer is set
    // just once in AllocateSharedResources.
    if (_kind->IsStarCore) {
        GetNode().SetLocalScale(1);
        SetBodySortingOrder(-10);
    }
}

void CollectableObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    // The callback keeps the addresses of this object and the stage, so both must still exist when
    // FlyTo calls it.
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        _kind->Count(collector, ItemKey);
        // _kind is still read below, so the removal may return this object to its pool but must
        // not destroy it.
        stage.RemoveAcquirableItemObject(*this);
        if (_kind->Sound)
            EngineGlobal::Sounds().PlayBySoundPrefab(_kind->Sound, collector.Pos());
    });
}

}  // namespace Vexel
