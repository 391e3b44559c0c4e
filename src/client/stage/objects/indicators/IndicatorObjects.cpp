/*
 * Builds the motion of pooled attack warnings as tween timelines, so nothing here needs a
 * per-frame update. A kind first allocates its template and records the renderers' colours, and
 * each use then goes through an Initialize that ends in one timeline held in _sequence. StartUse
 * stamps the clock that IsAlive compares with, while the timeline itself may loop on past that
 * duration. Returning an object kills the timeline before colours and transforms are restored, so
 * that no tween writes over the restored state.
 */
#include "client/stage/objects/indicators/IndicatorObjects.h"

#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::SortingLayer;
using Engine::Tween;

namespace {

// Rectangles and circles sit under the lane's arrow.
constexpr int BodyOrder = 9998;
constexpr int ArrowOrder = 9999;

}  // namespace

// Both loops last 0.5 s, which keeps them in step: the outline takes 0.15 + 0.35, and the disc's
// closing fade starts at 0.35 and lasts 0.15. With a radius of 3 the outline grows to scale 6 and
// the disc to 4.8. The result never ends by itself, so the caller has to keep the tween and kill
// it.
Tween BlinkingCircleLoops(const Tracked& owner, Engine::SpriteRenderer& outline, Engine::SpriteRenderer& disc,
                          float radius) {
    const Vec2 outlineSize = Vec2{2, 2} * radius;
    Tween outlineLoop = Tweens::Sequence(owner)
                            .Append(Tweens::Scale(outline.GetNode(), outlineSize, 0.15f).From(Vec2{}))
                            .Join(Tweens::Fade(outline, 1, 0.15f).From(0.3f))
                            .Append(Tweens::Fade(outline, 0, 0.35f))
                            .SetLoops(Tween::Forever);
    Tween discLoop = Tweens::Sequence(owner)
                         .Append(Tweens::Fade(disc, 1, 0.35f).From(0.2f))
                         .Join(Tweens::Scale(disc.GetNode(), outlineSize * 0.8f, 0.5f).From(Vec2{}))
                         .Insert(0.35f, Tweens::Fade(disc, 0, 0.15f))
                         .SetLoops(Tween::Forever);
    return Tweens::Sequence(owner).Insert(0, outlineLoop).Insert(0, discLoop);
}

// The base

bool IndicatorObjectBase::IsAlive() const {
    return GameTime::Now() <= _createdAt + _duration;
}

// Needs SetPool to have been called; an object without a pool throws here instead of being
// silently lost.
void IndicatorObjectBase::PutBackToPool() {
    if (!_pool)
        throw LogicErrorException(GetNode().Name() + " has no pool to go back to.");
    _pool->PutBack(*this);
}

// The timelines call back into this object and its renderers, so they must stop before a derived
// class restores anything. Overrides therefore call this first.
void IndicatorObjectBase::PuttingBackToPool() {
    _sequence.Kill();
    _sequence = {};
}

// Kills a timeline still running from an earlier use, so two never drive the same nodes. Call it
// before building the new _sequence, which it would otherwise kill.
void IndicatorObjectBase::StartUse(float duration) {
    _sequence.Kill();
    _createdAt = GameTime::Now();
    _duration = duration;
}

Node& IndicatorObjectBase::InstantiateUnder(Node& parent, const char* path, float scale) {
    Node& instance = ResourcePool::Instance().InstantiateFromResource(path);
    instance.SetParent(&parent, Engine::Keep::Local);
    // The reset has to come before the scale, which it would wipe out.
    instance.ResetLocalTransform();
    instance.SetLocalScale(scale);
    return instance;
}

// Rectangle and circle

void PulsingRangeIndicator::AllocateSharedResources() {
    // Sets the type that PoolKey reports and that PuttingBackToPool tests; until then it is the
    // default, SquareAttackRange.
    AllocateSharedResourcesForBase(_kind.Type);
    _body = &InstantiateUnder(GetNode(), _kind.TemplatePath, _kind.BodyScale);
    _renderers = RendererColors::Record(*_body, SortingLayer::HighParticle, BodyOrder);
}

// One pulse takes 0.2 + 4 * 0.1 = 0.6 s, and the two fades take 0.3 s off the duration. A duration
// of 2 gives 1.7 / 0.6 = 2.83, so two pulses, and full alpha is held from 1.4 s until the closing
// fade at 1.9 s. At 0.5 s none fits.
int PulsingRangeIndicator::AlphaPulseCount(float duration) {
    // The allowance keeps a duration of exactly 0.9 s at one pulse, which float steps would round down to none.
    constexpr float Allowance = 1e-4f;
    return static_cast<int>((duration - AlphaFadeinDuration - AlphaFadeoutDuration) /
                                (AlphaChangeWaitDuration + 4 * AlphaChangeDuration) +
                            Allowance);
}

void PulsingRangeIndicator::Play(float duration, Vec2 size) {
    StartUse(duration);
    Node& node = GetNode();
    _sequence = Tweens::Sequence(*this);
    const int pulses = AlphaPulseCount(duration);
    for (std::size_t i = 0; i < _renderers.Renderers.size(); ++i) {
        Engine::SpriteRenderer& renderer = *_renderers.Renderers[i];
        // Starts from the recorded colour, because its alpha is the level every fade below is
        // measured against.
        renderer.SetColor(_renderers.Colors[i]);
        const float alpha = _renderers.Colors[i].A;
        Tween fades = Tweens::Sequence(*this).Append(Tweens::Fade(renderer, alpha, AlphaFadeinDuration).From(0.f));
        if (pulses > 0) {
            Tween pulse = Tweens::Sequence(*this).AppendInterval(AlphaChangeWaitDuration);
            // Shares of the recorded alpha: 0.5 goes to 0.3, 0.2, 0.3 and back to 0.5. Ending on
            // the full value lets the next loop begin without a jump.
            for (float share : {0.6f, 0.4f, 0.6f, 1.f})
                pulse.Append(Tweens::Fade(renderer, share * alpha, AlphaChangeDuration));
            fades.Append(pulse.SetLoops(pulses));
        }
        // Placed by absolute time, not appended, so it ends with the duration however many pulses
        // fitted before it.
        fades.Insert(duration - AlphaFadeoutDuration, Tweens::Fade(renderer, 0, AlphaFadeoutDuration));
        _sequence.Insert(0, fades);
    }
    // One loop lasts 1 s: three waits of 0.2 s and two swells of 0.2 s to 1.2 times the size and
    // back. It starts after the 0.2 s growth from zero and does not depend on the duration.
    Tween breathing = Tweens::Sequence(*this);
    for (int half = 0; half < 2; ++half)
        breathing.AppendInterval(ScaleChangeWaitDuration)
            .Append(Tweens::Scale(node, size * 1.2f, ScaleChangeDuration))
            .Append(Tweens::Scale(node, size, ScaleChangeDuration));
    breathing.AppendInterval(ScaleChangeWaitDuration).SetLoops(_kind.SizeLoops);
    _sequence.Insert(0, Tweens::Sequence(*this)
                            .Append(Tweens::Scale(node, size, 2 * ScaleChangeDuration).From(Vec2{}))
                            .Append(breathing));
}

void PulsingRangeIndicator::PuttingBackToPool() {
    IndicatorObjectBase::PuttingBackToPool();
    _renderers.Restore();
    if (IndicatorObjectType == IndicatorType::SquareAttackRange) {
        _body->ResetLocalTransform();
        // The reset also clears the template's own scale, so it is set again.
        _body->SetLocalScale(_kind.BodyScale);
    }
}

void SquareAttackRangeIndicator::Initialize(Vec2 center, float width, float height, float angle, float duration) {
    GetNode().SetPosition(center);
    GetNode().SetLocalScale(Vec2{width, height});
    GetNode().SetLocalRotation(angle);
    Play(duration, {width, height});
}

void CircularAttackRangeIndicator::Initialize(Vec2 position, float radius, float duration) {
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(radius);
    GetNode().SetLocalRotation(0);
    Play(duration, {radius, radius});
}

// Blinking circle

void BlinkCircularAttackRangeIndicator::AllocateSharedResources() {
    AllocateSharedResourcesForBase(IndicatorType::BlinkCircularAttackRange);
    _body = &InstantiateUnder(GetNode(), BlinkCircularAttackRangeInidicatorPath, 1);
    _renderers = RendererColors::Record(*_body, SortingLayer::HighParticle, BodyOrder);
    // Initialize takes renderer 0 as the outline and renderer 1 as the disc, so a template with
    // fewer is refused here, before those indexes are used.
    if (_renderers.Renderers.size() < 2)
        throw DataErrorException(std::string(BlinkCircularAttackRangeInidicatorPath) + " needs an outline and a disc.");
}

void BlinkCircularAttackRangeIndicator::Initialize(Vec2 position, float radius, float duration) {
    StartUse(duration);
    GetNode().SetPosition(position);
    _sequence = BlinkingCircleLoops(*this, *_renderers.Renderers[0], *_renderers.Renderers[1], radius);
}

void BlinkCircularAttackRangeIndicator::PuttingBackToPool() {
    IndicatorObjectBase::PuttingBackToPool();
    _renderers.Restore();
}

// Lanes

void LaneIndicator::AllocateSharedResources() {
    AllocateSharedResourcesForBase(_type);
    // The extra node takes the lane's length and thickness, while the template below it keeps its
    // own 0.1 scale. A lane 5 long and 2 thick gives the template 0.5 by 0.2.
    _squareObject = &GetNode().AddChild("square");
    Node& rectangle = InstantiateUnder(*_squareObject, SquareAttackRangeInidicatorPath, 0.1f);
    _squareRenderers = RendererColors::Record(rectangle, SortingLayer::HighParticle, BodyOrder);
    _directionalObject = &InstantiateUnder(GetNode(), DirectionalIndicatorPath, 1);
    _directionalRenderers = RendererColors::Record(*_directionalObject, SortingLayer::HighParticle, ArrowOrder);
}

// A value in revealArrow hides both parts until the timeline starts, then shows the rectangle, and
// the arrow only if it is true. Derived classes must store their start and target data before
// calling this, since Place reads them through LaneStart and LaneDirection.
void LaneIndicator::Play(float thickness, float distance, float duration, std::optional<bool> revealArrow) {
    StartUse(duration);
    _thickness = thickness;
    _distance = distance;
    _sequence = Tweens::Sequence(*this);
    if (revealArrow) {
        _squareObject->SetActive(false);
        _directionalObject->SetActive(false);
        _sequence.AppendCallback([this, showArrow = *revealArrow] {
            _squareObject->SetActive(true);
            _directionalObject->SetActive(showArrow);
        });
    }
    _sequence.Append(Tweens::Value(*this, 0, distance, duration, [this](float length) { Place(length); }));
    // Each part brightens from half its present alpha to all of it, for example 0.4 to 0.8. This
    // counts on the colours having been restored after the last use.
    for (const RendererColors* part : {&_squareRenderers, &_directionalRenderers})
        for (Engine::SpriteRenderer* renderer : part->Renderers)
            _sequence.Insert(0, Tweens::Fade(*renderer, renderer->Alpha(), duration).From(renderer->Alpha() / 2));
}

// Start and direction are asked for again at every step, so a lane tied to characters follows them
// while it grows. The rectangle's centre lies half a length out, which keeps its near end at the
// start.
void LaneIndicator::Place(float length) {
    const Vec2 start = LaneStart();
    const Vec2 direction = LaneDirection(start);
    const float angle = std::atan2(direction.Y, direction.X) * Rad2Deg;
    _squareObject->SetLocalScale(Vec2{length, _thickness});
    _squareObject->SetPosition(start + direction * (length / 2));
    _squareObject->SetLocalRotation(angle);

    const float half = _distance / 2;
    // The arrow makes two runs, one per half of the distance. For a distance of 6 and a length of
    // 4, along is 1 / 3 and the arrow stands (4 - 1) / 3 = 1 from the start; at length 3 it jumps
    // back. The test on half avoids a division by zero.
    const float along = half > 0 ? Clamp01(std::fmod(length, half) / half) : 0;
    _directionalObject->SetLocalScale(_thickness);
    _directionalObject->SetPosition(start + direction * ((length - 1) * along));
    _directionalObject->SetLocalRotation(angle);
}

void LaneIndicator::PuttingBackToPool() {
    IndicatorObjectBase::PuttingBackToPool();
    _squareRenderers.Restore();
    _directionalRenderers.Restore();
    _squareObject->ResetLocalTransform();
}

// Stores handles and an offset instead of a fixed point, so the lane turns and moves with both
// characters.
void DashAttackRangeIndicator::Initialize(Character& owner, Vec2 ownerOffset, Character& target, float thickness,
                                          float distance, float duration) {
    _use = {.Owner = owner, .Target = target, .OwnerOffset = ownerOffset};
    Play(thickness, distance, duration, true);
}

// The lane stays where it is put. The direction may have any length, as LaneDirection normalizes
// it.
void DirectionalSquareRangeIndicator::Initialize(Vec2 startPosition, Vec2 direction, float thickness, float distance,
                                                 float duration, bool isDirectionalObjectDisplay) {
    _startPosition = startPosition;
    _direction = direction;
    Play(thickness, distance, duration, isDirectionalObjectDisplay);
}

void DirectionalSquareRangeIndicator::PuttingBackToPool() {
    LaneIndicator::PuttingBackToPool();
    // The lane's own clean-up resets the rectangle's transform but not the arrow's.
    DirectionalObject().ResetLocalTransform();
}

// LastStart is filled at once, so there is a valid start even if the owner goes stale before the
// first placement. Passing no reveal value leaves the parts' active state untouched.
void BoneToTargetIndicator::Initialize(Character& owner, const Engine::RigBone& ownerBone, Character& target,
                                       float thickness, float distance, float duration) {
    _use = {.Owner = owner, .Target = target, .OwnerBone = &ownerBone, .LastStart = ownerBone.WorldPosition()};
    Play(thickness, distance, duration, std::nullopt);
}

// Once the owner is stale the bone is no longer read, and the lane stays rooted at its last known
// position while still turning towards the target.
Vec2 BoneToTargetIndicator::LaneStart() const {
    if (_use.OwnerBone && !_use.Owner.IsStale())
        _use.LastStart = _use.OwnerBone->WorldPosition();
    return _use.LastStart;
}

void BoneToTargetIndicator::PuttingBackToPool() {
    LaneIndicator::PuttingBackToPool();
    // Drops the handles and the bone pointer so that a pooled object keeps no reference to them.
    // The timeline that reads them has already been killed above.
    _use = {};
}

}  // namespace Vexel
