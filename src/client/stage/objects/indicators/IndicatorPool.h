// Idle attack telegraphs by kind, and the stage's factories that show them: each is taken, set up, handed to the
// stage and shown, and the stage gives it back once its duration has run out.
#pragma once

#include "client/foundation/ObjectPool.h"
#include "client/stage/objects/indicators/IndicatorObjects.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

class IndicatorPool final : public StageExtension {
public:
    explicit IndicatorPool(Stage& stage);

    // Throws when the kind's object is not a T.
    template <class T>
    T& TakeOneFromPool(IndicatorType type) {
        return _pool.TakeOne<T>(type);
    }
    void PutBack(IndicatorObjectBase& indicatorObject) { _pool.PutBack(indicatorObject); }
    int IdleCount(IndicatorType type) const { return _pool.IdleCount(type); }
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override { _pool.DestroyAll(relatedScene); }

private:
    IndicatorObjectBase& AllocateObject(IndicatorType indicatorType);

    ObjectPool<IndicatorType, IndicatorObjectBase> _pool;
};

struct SquareRangeIndicatorSetup {
    Vec2 Center;
    float Width = 1;
    float Height = 1;
    // Degrees.
    float Angle = 0;
    float Duration = 1;
};

struct LaneIndicatorSetup {
    float Thickness = 1;
    float Distance = 1;
    float Duration = 1;
};

SquareAttackRangeIndicator& CreateSquareAttackRangeIndicator(Stage& stage, const SquareRangeIndicatorSetup& setup);
CircularAttackRangeIndicator& CreateCircularAttackRangeIndicator(Stage& stage, Vec2 position, float radius,
                                                                 float duration);
BlinkCircularAttackRangeIndicator& CreateBlinkCircularAttackRangeIndicator(Stage& stage, Vec2 position, float radius,
                                                                           float duration);
// From the owner's feet plus the offset towards the target, following both.
DashAttackRangeIndicator& CreateDashAttackRangeIndicator(Stage& stage, Character& owner, Character& target,
                                                         const LaneIndicatorSetup& setup, Vec2 ownerOffset = {});
DirectionalSquareRangeIndicator& CreateDirectionalSquareRangeIndicator(Stage& stage, Vec2 startPosition, Vec2 direction,
                                                                       const LaneIndicatorSetup& setup,
                                                                       bool isDirectionalObjectDisplay = true);
BoneToTargetIndicator& CreateBoneToTargetIndicator(Stage& stage, Character& owner, const Engine::RigBone& ownerBone,
                                                   Character& target, const LaneIndicatorSetup& setup);

}  // namespace Vexel
