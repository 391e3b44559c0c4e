/*
 * Gives floor items their body, animations and pool life. AllocateSharedResources runs once per
 * built item and makes what is reused: the body and the prepared tweens. An initialize call then
 * begins each use by placing the node and restarting the spawn animation, and PuttingBackToPool
 * ends it by undoing what the use changed. Pickups add a floating loop and a flight to the hero;
 * breakables add a collider and a drop from above.
 */
#include "client/stage/objects/items/ItemObjects.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/ObjectShadow.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::SortingLayer;
using Engine::Tween;

const char* ItemBodyTemplatePath(DropItemType dropItemType) {
    // Indexed by the enum's number, so the order must match DropItemType exactly: a kind inserted
    // in the middle of the enum needs its path at the same place here. The skill box body stands
    // three times, for the normal box and the two tutorial ones.
    static constexpr const char* Paths[] = {
        "Stages/Items/ExpSBody",
        "Stages/Items/ExpMBody",
        "Stages/Items/ExpLBody",
        "Stages/Items/ExpXLBody",
        "Stages/Items/ExpMagnetBody",
        "Stages/Items/SkillBoxBody",
        "Stages/Items/SkillBoxBody",
        "Stages/Items/SkillBoxBody",
        "Stages/Items/ItemBoxBody",
        "Stages/Items/HpResorativeBody",
        "Stages/Items/BombBody",
        "Stages/Items/Coin/CoinBody",
        "Stages/Items/FenceBody",
        "Stages/Items/Gems/GemBody",
        "Stages/Items/EquipmentTicketRandomBody",
        "Stages/Items/GoldBoxBody",
        "Stages/Items/DefenceSupportBoxBody",
        "Stages/Items/StarCoreBody",
        "Stages/Items/CharacterTicketItemBody",
        "Stages/Items/SubCharacterTicketItemBody",
        "Stages/Items/TemporarySpaceCoinBody",
        "Stages/Items/RandomEquipmentBoxBody",
        "Stages/Items/EventRouletteTicket",
        "Stages/Items/ProteinJuiceItemBody",
    };
    const int value = ToNumber(dropItemType);
    // Covers a negative number and a kind added to the enum without a path.
    if (value < 0 || value >= static_cast<int>(std::size(Paths)))
        throw NotImplementedException("");
    return Paths[value];
}

// The base

void ItemObjectBase::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    // The key is set before anything else because the derived classes read it later in the same
    // setup, as BuildAnimations does.
    ItemKey = dropItemType;
    _pool = &pool;
    AllocateBody(dropItemType, 1);
}

// Fails for an item that never went through AllocateSharedResources, since that is what sets the
// pool.
void ItemObjectBase::GiveBackToPool() {
    if (!_pool)
        throw LogicErrorException(GetNode().Name() + " has no pool to go back to.");
    _pool->PutBack(*this);
}

void ItemObjectBase::AllocateBody(DropItemType dropItemType, float scale) {
    Node& body = ResourcePool::Instance().InstantiateFromResource(ItemBodyTemplatePath(dropItemType));
    body.SetParent(&GetNode(), Engine::Keep::Local);
    // The reset comes before the scale, which it would otherwise wipe out.
    body.ResetLocalTransform();
    body.SetLocalScale(scale);
    _bodyObject = &body;
    _body = body.FindComponent<Engine::Renderer>();
    if (!_body)
        throw DataErrorException(body.Name() + " shows nothing.");
    _body->Layer = SortingLayer::Item;
}

void ItemObjectBase::InitializeBase(Vec2 spawnPosition) {
    GetNode().SetPosition(spawnPosition);
    // An item may come back from a flight that shrank its node, so each use starts again at full
    // size.
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);
}

// Adds a new child on every call, so it belongs in the one-time setup and not in the
// initialization of each use.
Engine::SpriteRenderer& ItemObjectBase::AddShadow(const char* name, Vec2 localPosition, Vec2 localScale, float alpha) {
    Node& shadow = GetNode().AddChild(name);
    auto& renderer = shadow.AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(ObjectShadowSpritePath), SortingLayer::LowShadow);
    renderer.DrawMode = Engine::SpriteDrawMode::Simple;
    renderer.SetAlpha(alpha);
    shadow.SetLocalPosition(localPosition);
    shadow.SetLocalScale(localScale);
    return renderer;
}

void ItemObjectBase::SetBodySortingOrder(int offset) {
    // Items lower on the stage are drawn in front: a Y of 1.5 gives -150 and a Y of -1.5 gives
    // 150, before the offset. The cast drops anything finer than a hundredth of a unit.
    _body->Order = static_cast<int>(GetNode().Position().Y * -100) + offset;
}

// Pickups

void AcquirableItemObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    // The base goes first, as it creates the body that the next two steps use.
    ItemObjectBase::AllocateSharedResources(dropItemType, pool);
    _bodyObject->SetLocalPosition(BODY_INITIAL_LOCAL_POSITION);
    BuildAnimations();
}

// The prepared animations belong to the body, which outlives each use: a use's own tweens stop when it ends.
void AcquirableItemObject::BuildAnimations() {
    Node& body = *_bodyObject;
    const float y0 = BODY_INITIAL_LOCAL_POSITION.Y;
    // Experience never floats, so its handle stays empty. For the others a loop of 1.6 seconds
    // lifts the body by 0.2 and lowers it again.
    if (!IsExpObjectType(ItemKey))
        _floatingAnimation = Tweens::Sequence(body)
                                 .Append(Tweens::LocalMoveY(body, y0 + 0.2f, 0.8f))
                                 .Append(Tweens::LocalMoveY(body, y0, 0.8f))
                                 .SetLoops(Tween::Forever)
                                 .SetAutoKill(false)
                                 .Pause();
    // A hop to 2.5 above rest, a bounce to 0.9 and a slow settling, about 1.27 seconds in all.
    // Auto-kill is off so that every use can restart the same tween.
    _spawningAnimation = Tweens::Sequence(body)
                             .Append(Tweens::LocalMoveY(body, y0 + 2.5f, 0.21f).SetEase(Ease::OutCubic))
                             .AppendInterval(0.013f)
                             .Append(Tweens::LocalMoveY(body, y0, 0.11f).SetEase(Ease::InSine))
                             .AppendInterval(0.009f)
                             .Append(Tweens::LocalMoveY(body, y0 + 0.9f, 0.09f).SetEase(Ease::OutCubic))
                             .AppendInterval(0.01f)
                             .Append(Tweens::LocalMoveY(body, y0 + 0.1f, 0.07f).SetEase(Ease::InSine))
                             .Append(Tweens::LocalMoveY(body, y0, 0.66f))
                             .AppendInterval(0.1f)
                             .OnComplete([this] {
                                 // Goes on into the floating loop, except for experience, which
                                 // has none.
                                 if (_floatingAnimation.IsActive())
                                     _floatingAnimation.Restart();
                             })
                             .SetAutoKill(false)
                             .Pause();
}

// False during the spawn hop and the flight, and for experience at all times.
bool AcquirableItemObject::IsFloating() const {
    return _floatingAnimation.IsPlaying();
}

Vec2 AcquirableItemObject::Position() const {
    return GetNode().Position();
}

void AcquirableItemObject::InitializeAcquirableItemObject(Vec2 spawnPosition) {
    InitializeBase(spawnPosition);
    IsReservedToPutBack = false;
    _bodyObject->SetLocalPosition(BODY_INITIAL_LOCAL_POSITION);
    // Reads the node's position, so it has to follow InitializeBase. The order is set once per
    // use.
    SetBodySortingOrder();
    _spawningAnimation.Restart();
}

void AcquirableItemObject::StopAllAnimations() {
    // Some of these handles can be empty, such as the floating one of experience, and are paused
    // all the same.
    for (const Tween* animation : {&_spawningAnimation, &_floatingAnimation, &_acquiredAnimation})
        animation->Pause();
}

void AcquirableItemObject::RunAcquiredAnimation(Vec2 targetPosition, PlayerCharacter& owner, Arrival onCompleted) {
    // The spawn and floating tweens move the same body, so they must stop before the flight
    // begins.
    StopAllAnimations();
    _acquiredAnimation.Kill();
    const float y0 = BODY_INITIAL_LOCAL_POSITION.Y;
    // Rises for 0.1 seconds, hangs for 0.035, then flies and shrinks together for 0.2. The target
    // is the point given at the start, so the item does not follow a moving hero. Nothing here
    // puts the item back in the pool.
    _acquiredAnimation =
        Tweens::Sequence(*this)
            .Append(Tweens::LocalMoveY(*_bodyObject, y0 + 2.5f, 0.1f).SetEase(Ease::OutSine))
            .AppendInterval(0.035f)
            .Append(Tweens::Move(GetNode(), targetPosition, 0.2f).SetEase(Ease::InCubic))
            .Join(Tweens::Scale(GetNode(), 0.1f, 0.2f).SetEase(Ease::InCubic))
            .OnComplete([owner = Handle<PlayerCharacter>(owner), onCompleted = std::move(onCompleted)] {
                if (owner)
                    onCompleted(*owner);
            });
}

void AcquirableItemObject::RunAcquiredAnimationWithSlime(PlayerCharacter& targetCharacter, Arrival onCompleted) {
    StopAllAnimations();
    _acquiredAnimation.Kill();
    const Vec2 start = GetNode().Position();
    // Draws the item above its usual layer for the flight; PuttingBackToPool restores the layer.
    _body->Layer = SortingLayer::HighParticle;
    const CharacterHandle collector(targetCharacter);
    // Flies at 15 units a second within limits: 6 units take 0.4 seconds, anything under 3 takes
    // 0.2 and anything over 9 takes 0.6.
    const float duration = Clamp(Distance(start, targetCharacter.Pos()) / 15, 0.2f, 0.6f);
    const float y0 = BODY_INITIAL_LOCAL_POSITION.Y;
    Engine::Renderer& body = *_body;
    // Four steps of 0.08 seconds make 0.32, which is exactly when the flight below starts.
    Tween blink = Tweens::Sequence(*this)
                      .Append(Tweens::Tint(body, Color{1, 1, 1, 0}, 0.08f))
                      .Append(Tweens::Fade(body, 1, 0.08f))
                      .Append(Tweens::Fade(body, 0, 0.08f))
                      .Append(Tweens::Fade(body, 1, 0.08f));
    _acquiredAnimation =
        Tweens::Sequence(*this)
            .Append(Tweens::LocalMoveY(*_bodyObject, y0 + 0.8f, 0.2f).SetEase(Ease::OutQuint))
            .Insert(0, blink)
            .Insert(0.32f, Tweens::Value(*this, 0, 1, duration,
                                         [this, start, collector](float t) {
                                             // Interpolates from the fixed start to where the
                                             // collector is now, so the item still arrives when
                                             // the hero moves.
                                             GetNode().SetPosition(Lerp(start, collector.Pos(), Clamp01(t)));
                                         })
                               .SetEase(Ease::InCubic))
            .Insert(0.32f, Tweens::Scale(GetNode(), 0.8f, duration).SetEase(Ease::InCubic))
            .OnComplete([owner = Handle<PlayerCharacter>(targetCharacter), onCompleted = std::move(onCompleted)] {
                if (owner)
                    onCompleted(*owner);
            });
}

// The plain flight gets a copy of the hero's position, while the slime flight keeps tracking the
// hero.
void AcquirableItemObject::FlyTo(PlayerCharacter& owner, bool withSlime, Arrival onCompleted) {
    if (withSlime)
        RunAcquiredAnimationWithSlime(owner, std::move(onCompleted));
    else
        RunAcquiredAnimation(owner.Pos(), owner, std::move(onCompleted));
}

void AcquirableItemObject::PuttingBackToPool() {
    ItemObjectBase::PuttingBackToPool();
    // Stops the tweens before the values are reset, so none of them can write over the resets.
    StopAllAnimations();
    GetNode().SetLocalScale(1);
    _bodyObject->SetLocalPosition(BODY_INITIAL_LOCAL_POSITION);
    _body->Layer = BodyLayer;
    // The slime flight's blink changes the colour, and a flight cut short would otherwise leave
    // the body transparent for its next use.
    _body->SetColor(Color::White);
    // The flight is made anew each time and is thrown away; the spawn and floating tweens are only
    // paused and wait for the next use.
    _acquiredAnimation.Kill();
    _acquiredAnimation = {};
}

// Breakables

void BreakableItemObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    ItemObjectBase::AllocateSharedResources(dropItemType, pool);
    _itemCollider =
        &GetNode().AddComponent<Engine::CircleCollider>(Engine::PhysicsLayer::BreakableItem, ITEM_COLLIDER_RADIUS);
    // Read once for the item's life, as the animation's heights below are built from it.
    const Vec2 offset = BodySpawnLocalOffset();
    _bodyObject->SetLocalPosition(BODY_SPAWN_LOCAL_POSITION + offset);
    Node& body = *_bodyObject;
    // Falls to the offset height in 0.2 seconds, then bounces by 0.1, ending after 0.47 seconds.
    _spawningAnimation = Tweens::Sequence(body)
                             .AppendInterval(0.05f)
                             .Append(Tweens::LocalMoveY(body, offset.Y, 0.2f).SetEase(Ease::OutCubic))
                             .AppendInterval(0.01f)
                             .Append(Tweens::LocalMoveY(body, offset.Y + 0.1f, 0.1f).SetEase(Ease::InSine))
                             .AppendInterval(0.01f)
                             .Append(Tweens::LocalMoveY(body, offset.Y, 0.1f).SetEase(Ease::OutCubic))
                             .SetAutoKill(false)
                             .Pause();
}

Vec2 BreakableItemObject::Position() const {
    return GetNode().Position();
}

void BreakableItemObject::InitializeBreakableItemObject(Vec2 spawnPosition) {
    InitializeBase(spawnPosition);
    _bodyObject->SetLocalPosition(BODY_SPAWN_LOCAL_POSITION);
    _spawningAnimation.Restart();
}

// Sorts again on each update, while a pickup takes its order only when it spawns.
void BreakableItemObject::UpdateLogic(Stage&, float) {
    SetBodySortingOrder();
}

void BreakableItemObject::PuttingBackToPool() {
    ItemObjectBase::PuttingBackToPool();
    GetNode().SetLocalScale(1);
    // Paused and not killed, because the next initialization restarts this same tween.
    _spawningAnimation.Pause();
}

}  // namespace Vexel
