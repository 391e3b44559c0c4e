/*
 * Keeps a count of hits to absorb and shows or hides a visual to match it. The amount methods of
 * Shield change the count and pass each switch through ToggleShieldEffect, which compares the wish
 * with IsShownAsOn and then calls the virtual ActivateShiled or DeactivateShiled. Both kinds hang
 * their art under _shieldToggleObject, a child of the owner's node. PlayerShield simply follows
 * that node's active flag, while MonsterShield runs three prepared tweens over one sprite: a
 * pulse, a hit flash and a burst. UpdateLogic keeps the art sorted just in front of the owner, and
 * Destroy takes the node down.
 */
#include "client/stage/characters/Shield.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/SkeletalHelper.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// Starts hidden, in step with a count of 0; the derived constructors then add their art under this
// node.
Shield::Shield(Character& owner) : _owner(owner), _shieldToggleObject(&owner.GetNode().AddChild("Shield")) {
    _shieldToggleObject->SetActive(false);
}

Shield::~Shield() = default;

void Shield::IncreaseShieldAmount(int amount) {
    if (amount < 1)
        return;
    // Tested before the addition, so only a refill from empty switches the visual on; going from 2
    // to 5 leaves it as it is.
    if (_shieldAmount <= 0)
        ToggleShieldEffect(true);
    _shieldAmount += amount;
}

void Shield::DecreaseShieldAmount(int amount) {
    if (amount < 1)
        return;
    _shieldAmount -= amount;
    // The hook gets what is left: 3 less 1 passes 2 and a monster's bubble flashes, while 1 less 1
    // passes 0, no flash starts and the toggle below ends the shield.
    DecreaseShield(_shieldAmount);
    if (_shieldAmount < 1)
        ToggleShieldEffect(false);
}

// Sets the count outright and plays no hit flash, even when the new value is lower. The old count
// decides whether to switch on, so it is overwritten last.
void Shield::ChangeShieldAmount(int value) {
    if (value < 0)
        return;
    if (value == 0)
        ToggleShieldEffect(false);
    else if (_shieldAmount <= 0)
        ToggleShieldEffect(true);
    _shieldAmount = value;
}

bool Shield::IsShown() const {
    return _shieldToggleObject && _shieldToggleObject->IsActive();
}

void Shield::ToggleShieldEffect(bool activate) {
    // Makes repeated calls harmless: a second "off" during a monster's burst does not restart the
    // burst, while an "on" gets through because a bursting bubble counts as off.
    if (activate == IsShownAsOn())
        return;
    if (activate)
        ActivateShiled();
    else
        DeactivateShiled();
}

void Shield::ActivateShiled() {
    _shieldToggleObject->SetActive(true);
}

void Shield::DeactivateShiled() {
    _shieldToggleObject->SetActive(false);
}

void Shield::Destroy() {
    _shieldAmount = 0;
    // Clearing the pointer lets a second call pass without effect and makes IsShown answer false
    // from here on.
    if (_shieldToggleObject) {
        _shieldToggleObject->SetParent(nullptr);
        _shieldToggleObject->Destroy();
        _shieldToggleObject = nullptr;
    }
}

PlayerShield::PlayerShield(Character& owner) : Shield(owner) {
    Node& shieldObject = _shieldToggleObject->AddChild("PlayerShiledObject");
    // The offset from the owner's position to its centre, so the shield sits on the middle of the
    // body instead of at its origin.
    shieldObject.SetLocalPosition(owner.CenterPos() - owner.Pos());
    shieldObject.SetLocalScale(0.5f);
    Rig& rig = SkeletalHelper::LoadSkeletal(shieldObject, SHIELD_SKELETON_DATA_PATH, SortingLayer::Object);
    // The looped clip is set once here; showing and hiding afterwards touches only the parent
    // node.
    rig.SetAnimation(0, "shield", true);
    _meshRenderer = &shieldObject.GetComponent<RigRenderer>();
}

// Just in front of the hero, whose own order follows its height on the screen.
void PlayerShield::UpdateLogic() {
    // A lower Y gives a higher order: at Y 1.5 the order is -150 + 1 = -149, at Y -2 it is 200 + 1
    // = 201.
    if (Amount() > 0 && _meshRenderer)
        _meshRenderer->SetSorting(SortingLayer::Object, static_cast<int>(_owner.Pos().Y * -100) + 1);
}

int PlayerShield::SortingOrder() const {
    return _meshRenderer ? _meshRenderer->Order : 0;
}

MonsterShield::MonsterShield(Character& owner) : Shield(owner) {
    ResourcePool& pool = ResourcePool::Instance();
    _shieldSpriteRenderer = &pool.InstantiateFromResource<SpriteRenderer>(MonsterShieldObjectPath);
    _shieldObject = &_shieldSpriteRenderer->GetNode();
    _basicShieldSprite = pool.LoadResource<Sprite>(MonsterBasicShieldPath);
    _hitShieldSprite = pool.LoadResource<Sprite>(MonsterHitShieldPath);
    _shieldSpriteRenderer->SetSprite(_basicShieldSprite);
    _shieldObject->SetParent(_shieldToggleObject, Keep::Local);
    _shieldObject->SetLocalPosition(owner.CenterPos() - owner.Pos());
    _shieldObject->SetLocalRotation(0);
    // The bubble's size follows the hit box's width: a width of 2 gives a scale of 0.8, which the
    // flash and burst below swell to 0.96. It is kept so that ActivateShiled can restore it.
    _shieldScale = owner.GetHitBoxSize().X * 0.4f;
    _shieldObject->SetLocalScale(_shieldScale);

    SpriteRenderer& sprite = *_shieldSpriteRenderer;
    Node& node = *_shieldObject;
    const float scale = _shieldScale;
    // One pulse takes 0.7 + 0.4 + 0.1 = 1.2 and repeats until paused. All three sequences are
    // built paused and without auto-kill, so that they can be restarted for each activation, hit
    // or burst.
    _shieldSequence = Tweens::Sequence(node)
                          .Append(Tweens::Fade(sprite, FadeMinValue, FadeOutDuration).SetEase(Ease::InQuad))
                          .Append(Tweens::Fade(sprite, FadeMaxValue, FadeInDuration).SetEase(Ease::OutQuad))
                          .AppendInterval(WaitDuration)
                          .SetLoops(Tween::Forever)
                          .SetAutoKill(false)
                          .Pause();
    const Sprite* basic = _basicShieldSprite;
    const Sprite* hit = _hitShieldSprite;
    _shieldDecreaseSequence = Tweens::Sequence(node)
                                  .AppendCallback([&sprite, hit] { sprite.SetSprite(hit); })
                                  .Append(Tweens::Scale(node, scale * 1.2f, 0.1f))
                                  .Append(Tweens::Scale(node, scale, 0.1f))
                                  .AppendCallback([&sprite, basic] { sprite.SetSprite(basic); })
                                  .SetAutoKill(false)
                                  .Pause();
    Node* toggle = _shieldToggleObject;
    // The shrinking and the fade to 0 run together. The node is switched off only in the last
    // callback, so the burst stays visible for its whole 0.2.
    _shieldDeactivateSequence = Tweens::Sequence(node)
                                    .AppendCallback([&sprite, hit] { sprite.SetSprite(hit); })
                                    .Append(Tweens::Scale(node, scale * 1.2f, 0.1f))
                                    .Append(Tweens::Scale(node, scale, 0.1f))
                                    .Join(Tweens::Fade(sprite, 0, 0.1f).SetEase(Ease::InQuad))
                                    .AppendCallback([toggle] { toggle->SetActive(false); })
                                    .SetAutoKill(false)
                                    .Pause();
}

bool MonsterShield::IsShownAsOn() const {
    return IsShown() && !_shieldDeactivateSequence.IsPlaying();
}

bool MonsterShield::ShowsHitSprite() const {
    return _shieldSpriteRenderer && _shieldSpriteRenderer->GetSprite() == _hitShieldSprite;
}

void MonsterShield::ActivateShiled() {
    Shield::ActivateShiled();
    // A refill may come in mid-burst. Left running, the burst would still reach its last callback
    // and hide the shield that was just switched on; the lines below undo the scale, alpha and
    // sprite it has already changed.
    _shieldDeactivateSequence.Pause();
    _shieldObject->SetLocalScale(_shieldScale);
    _shieldSpriteRenderer->SetColor(Color::White);
    _shieldSpriteRenderer->SetSprite(_basicShieldSprite);
    _shieldSequence.Restart();
}

// Does not call the base method, which would hide the node at once; the burst hides it when it
// ends. The other two sequences are paused first because they write the same alpha, scale and
// sprite.
void MonsterShield::DeactivateShiled() {
    _shieldSequence.Pause();
    _shieldDecreaseSequence.Pause();
    _shieldDeactivateSequence.Restart();
}

void MonsterShield::DecreaseShield(int shieldAmount) {
    // At 0 the burst follows instead, and it opens with the same hit sprite.
    if (shieldAmount > 0)
        _shieldDecreaseSequence.Restart();
}

void MonsterShield::UpdateLogic() {
    // The count is already 0 during a burst, so the bubble keeps its last facing and order until
    // it is gone.
    if (Amount() <= 0)
        return;
    const CharacterAnimationController& animator = _owner.AnimationController();
    _shieldSpriteRenderer->FlipX = animator.IsFlippedX();
    _shieldSpriteRenderer->SetSorting(SortingLayer::Object, animator.SortingOrder() + 1);
}

void MonsterShield::Destroy() {
    // The sequences hold the sprite and nodes by plain reference and pointer, so they have to end
    // before the base method destroys those nodes.
    _shieldSequence.Kill();
    _shieldDecreaseSequence.Kill();
    _shieldDeactivateSequence.Kill();
    Shield::Destroy();
}

}  // namespace Vexel
