/*
 * Builds two sorts of scenery out of sprite nodes: decorations, which are pooled by type, and
 * prisons, each made for one hero. EnvironmentObjectPool takes a decoration, places, initializes
 * and activates it, and lists it in _inUse until it is removed or the scene changes. A prison is
 * built whole by Create and opened later by LiberateCharacter. Both derive their sorting order
 * from their height, so what stands lower gets the higher order.
 */
#include "client/stage/objects/items/EnvironmentObjects.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/ObjectShadow.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"
#include "engine/physics/Collider.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::SortingLayer;
using Engine::SpriteRenderer;

namespace {

SpriteRenderer& AddSprite(Node& node, const char* path, SortingLayer layer) {
    return node.AddComponent<SpriteRenderer>(ResourcePool::Instance().LoadResource<Engine::Sprite>(path), layer);
}

}  // namespace

// Decorations

EnvironmentObject& EnvironmentObject::Create(EnvironmentObjectType environmentObjectType) {
    // Leaves the position and sorting order open; CreateEnvironmentObject sets them on each use,
    // for new and reused objects alike.
    Node& node = Node::Create("EnvironmentObject");
    auto& object = node.AddComponent<EnvironmentObject>();
    object.AllocateSharedResources(environmentObjectType);
    node.SetActive(true);
    return object;
}

const char* EnvironmentObject::GetBodySpritePath(EnvironmentObjectType type) {
    if (type == EnvironmentObjectType::QuestTargetPositionFlag)
        return "Stages/Fences/Chapter10Fence.png";
    throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(type)));
}

void EnvironmentObject::AllocateSharedResources(EnvironmentObjectType environmentObjectType) {
    _type = environmentObjectType;
    Node& body = GetNode().AddChild("EnvironmentObjectBody");
    _body = &AddSprite(body, GetBodySpritePath(environmentObjectType), SortingLayer::Object);
    Node& shadow = GetNode().AddChild("EnvironmentObjectShadow");
    _shadow = &AddSprite(shadow, ObjectShadowSpritePath, SortingLayer::LowShadow);
    // Flattens the sprite to 0.65 of its height, so it reads as a shadow lying on the floor.
    shadow.SetLocalScale(Vec2{1, 0.65f});
    _shadow->SetAlpha(0.5f);
}

void EnvironmentObject::Initialize() {
    GetNode().SetLocalScale(1);
    // Y 1.5 gives -150 and Y -2 gives 200. The cast drops the fraction, so objects less than 0.01
    // apart in height can share an order. The position must be set before this runs.
    _body->Order = static_cast<int>(GetNode().Position().Y * -100);
}

EnvironmentObjectPool::EnvironmentObjectPool(Stage&)
    : _pool([](const EnvironmentObjectType& type) -> EnvironmentObject& { return EnvironmentObject::Create(type); }) {}

EnvironmentObject& EnvironmentObjectPool::CreateEnvironmentObject(EnvironmentObjectType type, Vec2 position) {
    EnvironmentObject& object = _pool.TakeOne(type);
    // Placed first because Initialize works out the order from the position, and activated last so
    // the object does not appear at its former place.
    object.GetNode().SetPosition(position);
    object.Initialize();
    object.GetNode().SetActive(true);
    // Listed so that ClearBeforeChangingScene can find the decorations that were never removed.
    _inUse.emplace_back(object);
    return object;
}

void EnvironmentObjectPool::RemoveEnvironmentObject(EnvironmentObject& environmentObject) {
    // std::erase returns the number of entries it dropped, so 0 means the object was not listed;
    // that is logged and does not stop the return to the pool.
    if (std::erase(_inUse, Handle<EnvironmentObject>(environmentObject)) == 0)
        Log::I().Warn(environmentObject.GetNode().Name() + " is not on the stage, and goes back all the same.");
    _pool.PutBack(environmentObject);
}

void EnvironmentObjectPool::ClearBeforeChangingScene(Engine::Scene& scene) {
    // Decorations still standing go back first, so that DestroyAll reaches them along with the
    // idle ones. The test skips handles that no longer lead to an object.
    for (const Handle<EnvironmentObject>& object : _inUse)
        if (object)
            _pool.PutBack(*object);
    _inUse.clear();
    _pool.DestroyAll(scene);
}

// Prison

PrisonObject& PrisonObject::Create(Vec2 spawnPosition, Shared::HeroType hero) {
    Node& node = Node::Create("Prison");
    // Set before AllocateSharedResources, which reads the position for the orders of the ceiling
    // and the character.
    node.SetPosition(spawnPosition);
    auto& prison = node.AddComponent<PrisonObject>();
    prison.AllocateSharedResources(hero);
    node.SetActive(true);
    return prison;
}

void PrisonObject::AllocateSharedResources(Shared::HeroType hero) {
    Node& prison = GetNode();
    // Sits on a child of its own, so LiberateCharacter can switch it off while the floor and
    // ceiling stay visible.
    _collider = &prison.AddChild("Collider").AddComponent<Engine::CircleCollider>(Engine::PhysicsLayer::Default, 0.75f);

    Node& floor = prison.AddChild("Floor");
    floor.SetLocalScale(1.2f);
    _floor = &AddSprite(floor, PRISON_FLOOR_PATH, SortingLayer::LowShadow);

    Node& ceiling = prison.AddChild("Ceiling");
    ceiling.SetLocalPosition({0, 1.02f});
    ceiling.SetLocalScale(1.2f);
    _ceiling = &AddSprite(ceiling, PRISON_CEILING_PATH, SortingLayer::Object);
    // Uses the prison's height and not the ceiling's own, which is 1.02 higher. With the prison at
    // Y 2 the ceiling gets -190 and the character -200, so the ceiling covers the character; its
    // own height would give -292 and put it behind.
    _ceiling->Order = static_cast<int>(prison.Position().Y * -100) + 10;

    Node& character = prison.AddChild("Character");
    character.SetLocalScale(1.f / 3);
    // The hero type alone decides the look: it leads to the default disguise kit, and that kit's
    // path to the rig.
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(hero);
    const std::string& skeleton =
        Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(kit).SD_AnimationPath;
    _character =
        &character.AddComponent<Engine::Rig>(ResourcePool::Instance().LoadResource<Engine::RigDefinition>(skeleton));
    _character->SetAnimation(0, "idle", true);
    _character->SetSkins({"BasicBody", "BasicHead"});
    auto& mesh = character.AddComponent<Engine::RigRenderer>(*_character);
    mesh.SetSorting(SortingLayer::Object, static_cast<int>(character.Position().Y * -100));
}

// The way is free and the character gone at once; only the ceiling and floor take time to
// disappear.
void PrisonObject::LiberateCharacter() {
    _collider->GetNode().SetActive(false);
    _character->GetNode().SetActive(false);
    // Append puts each tween behind the last, so the floor starts to fade only when the ceiling is
    // done.
    Tweens::Sequence(GetNode())
        .Append(Tweens::Fade(*_ceiling, 0, 1))
        .Append(Tweens::Fade(*_floor, 0, 1))
        .OnComplete([this] {
            // Switched off only after both fades. The prison's own node stays active and is not
            // destroyed here.
            _ceiling->GetNode().SetActive(false);
            _floor->GetNode().SetActive(false);
        });
}

}  // namespace Vexel
