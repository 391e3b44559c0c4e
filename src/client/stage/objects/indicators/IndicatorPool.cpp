/*
 * Turns a request for an attack telegraph into a live indicator on the stage. Each Create function
 * takes an object of its kind from the stage's IndicatorPool extension, passes the measurements to
 * Initialize, then registers and activates it through Show. New objects come from AllocateObject,
 * which builds a node, attaches the component of that kind, prepares its shared resources and ties
 * it to this pool. The order of take, initialize and show keeps the stage from being handed an
 * indicator that is not set up yet.
 */
#include "client/stage/objects/indicators/IndicatorPool.h"

#include "base/Format.h"

namespace Vexel {

// The callback holds this pool's own address, so the pool has to stay where it was constructed; in
// a copy the callback would still point to the first object.
IndicatorPool::IndicatorPool(Stage&)
    : _pool([this](const IndicatorType& type) -> IndicatorObjectBase& { return AllocateObject(type); }) {}

namespace {

template <class T>
IndicatorObjectBase& Build(Node& node) {
    return node.AddComponent<T>();
}

// Each case must build the class that the matching Create function below asks for, because the
// pool throws when the object is of another type. A new kind therefore needs a case here and a
// Create function that agrees with it.
IndicatorObjectBase& AddKind(Node& node, IndicatorType type) {
    switch (type) {
        case IndicatorType::SquareAttackRange: return Build<SquareAttackRangeIndicator>(node);
        case IndicatorType::DashAttackRange: return Build<DashAttackRangeIndicator>(node);
        case IndicatorType::DirectionalSquareRange: return Build<DirectionalSquareRangeIndicator>(node);
        case IndicatorType::CircularAttackRange: return Build<CircularAttackRangeIndicator>(node);
        case IndicatorType::BoneToTarget: return Build<BoneToTargetIndicator>(node);
        case IndicatorType::BlinkCircularAttackRange: return Build<BlinkCircularAttackRangeIndicator>(node);
        // AllocateObject has already turned away Directional, Sector and undefined values, so from
        // there this is reached only by a defined kind that has no case.
        default: throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(type)));
    }
}

// Taken and set up by the caller; the stage runs it from its next update.
template <class T>
T& Show(Stage& stage, T& indicator) {
    stage.AddIndicator(indicator);
    indicator.GetNode().SetActive(true);
    return indicator;
}

template <class T>
T& Take(Stage& stage, IndicatorType type) {
    return stage.Extension<IndicatorPool>().TakeOneFromPool<T>(type);
}

}  // namespace

IndicatorObjectBase& IndicatorPool::AllocateObject(IndicatorType indicatorType) {
    // Checked before the node exists, so nothing has to be undone. IsDefined stops numbers cast to
    // the enum that match no enumerator.
    if (indicatorType == IndicatorType::Directional || indicatorType == IndicatorType::Sector ||
        !IsDefined(indicatorType))
        throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(indicatorType)));
    Node& node = Node::Create(EnumName(indicatorType));
    // The node exists from here on, so a failure while adding the component, preparing its
    // resources or setting the pool destroys it and passes the same exception on.
    try {
        IndicatorObjectBase& indicator = AddKind(node, indicatorType);
        indicator.AllocateSharedResources();
        indicator.SetPool(*this);
        return indicator;
    } catch (...) {
        node.Destroy();
        throw;
    }
}

SquareAttackRangeIndicator& CreateSquareAttackRangeIndicator(Stage& stage, const SquareRangeIndicatorSetup& setup) {
    auto& indicator = Take<SquareAttackRangeIndicator>(stage, IndicatorType::SquareAttackRange);
    // A setup left at its defaults gives a 1 by 1 square at angle 0 with a duration of 1.
    indicator.Initialize(setup.Center, setup.Width, setup.Height, setup.Angle, setup.Duration);
    return Show(stage, indicator);
}

CircularAttackRangeIndicator& CreateCircularAttackRangeIndicator(Stage& stage, Vec2 position, float radius,
                                                                 float duration) {
    auto& indicator = Take<CircularAttackRangeIndicator>(stage, IndicatorType::CircularAttackRange);
    indicator.Initialize(position, radius, duration);
    return Show(stage, indicator);
}

BlinkCircularAttackRangeIndicator& CreateBlinkCircularAttackRangeIndicator(Stage& stage, Vec2 position, float radius,
                                                                           float duration) {
    auto& indicator = Take<BlinkCircularAttackRangeIndicator>(stage, IndicatorType::BlinkCircularAttackRange);
    indicator.Initialize(position, radius, duration);
    return Show(stage, indicator);
}

DashAttackRangeIndicator& CreateDashAttackRangeIndicator(Stage& stage, Character& owner, Character& target,
                                                         const LaneIndicatorSetup& setup, Vec2 ownerOffset) {
    auto& indicator = Take<DashAttackRangeIndicator>(stage, IndicatorType::DashAttackRange);
    // Passes the characters themselves and not their positions, which is what lets the indicator
    // follow both while it is shown.
    indicator.Initialize(owner, ownerOffset, target, setup.Thickness, setup.Distance, setup.Duration);
    return Show(stage, indicator);
}

DirectionalSquareRangeIndicator& CreateDirectionalSquareRangeIndicator(Stage& stage, Vec2 startPosition, Vec2 direction,
                                                                       const LaneIndicatorSetup& setup,
                                                                       bool isDirectionalObjectDisplay) {
    auto& indicator = Take<DirectionalSquareRangeIndicator>(stage, IndicatorType::DirectionalSquareRange);
    // The start and direction are plain values fixed at this call, unlike in the dash and bone
    // variants, which are given the characters.
    indicator.Initialize(startPosition, direction, setup.Thickness, setup.Distance, setup.Duration,
                         isDirectionalObjectDisplay);
    return Show(stage, indicator);
}

BoneToTargetIndicator& CreateBoneToTargetIndicator(Stage& stage, Character& owner, const Engine::RigBone& ownerBone,
                                                   Character& target, const LaneIndicatorSetup& setup) {
    auto& indicator = Take<BoneToTargetIndicator>(stage, IndicatorType::BoneToTarget);
    indicator.Initialize(owner, ownerBone, target, setup.Thickness, setup.Distance, setup.Duration);
    return Show(stage, indicator);
}

}  // namespace Vexel
