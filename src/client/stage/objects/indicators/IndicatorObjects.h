// Telegraphs of monster and boss attacks, pooled by kind: a pulsing rectangle or circle, a blinking circle, or a lane
// that grows from the attacker towards its target. They do no damage; all their motion is a tween timeline started
// when they are set up, and each one is alive until its duration has run out.
#pragma once

#include <optional>
#include <string>

#include "client/foundation/ObjectPool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/RendererColors.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RigBone;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class IndicatorPool;

// An outline that grows and fades and a disc that swells and fades, every half second without end.
Engine::Tween BlinkingCircleLoops(const Tracked& owner, Engine::SpriteRenderer& outline, Engine::SpriteRenderer& disc,
                                  float radius);

VEXEL_ENUM(IndicatorType, SquareAttackRange = 0, DashAttackRange, DirectionalSquareRange, CircularAttackRange,
           Directional, Sector, BoneToTarget, BlinkCircularAttackRange);

class IndicatorObjectBase : public PooledComponent<IndicatorType>, public IStageIndicator {
public:
    static constexpr const char* SquareAttackRangeInidicatorPath =
        "Stages/ETCEffects/Indicator/SquareAttackRangeIndicator";
    static constexpr const char* CircularAttackRangeInidicatorPath =
        "Stages/ETCEffects/Indicator/CircularAttackRangeIndicator";
    static constexpr const char* BlinkCircularAttackRangeInidicatorPath =
        "Stages/ETCEffects/Indicator/BlinkCircleIndicator";
    static constexpr const char* DirectionalIndicatorPath = "Stages/ETCEffects/Indicator/DirectionalIndicator";

    IndicatorType IndicatorObjectType = IndicatorType::SquareAttackRange;

    virtual void AllocateSharedResources() = 0;
    IndicatorType PoolKey() const override { return IndicatorObjectType; }
    // Until the clock passes the end of its duration.
    bool IsAlive() const override;
    void UpdateLogic(Stage& /*stage*/, float /*deltaTime*/) override {}
    Node& SceneObject() const override { return GetNode(); }
    void PutBackToPool() override;
    // Stops the timeline; a kind also puts its colours back.
    void PuttingBackToPool() override;

    void SetPool(IndicatorPool& pool) { _pool = &pool; }
    const Engine::Tween& Sequence() const { return _sequence; }

protected:
    void AllocateSharedResourcesForBase(IndicatorType type) { IndicatorObjectType = type; }
    void StartUse(float duration);
    // Instantiates a template under the parent at its origin with that scale.
    static Node& InstantiateUnder(Node& parent, const char* path, float scale);

    float _createdAt = 0;
    float _duration = 0;
    Engine::Tween _sequence;

private:
    IndicatorPool* _pool = nullptr;
};

// The rectangle and the circle: one body that fades in, pulses its alpha, closes with a fade and keeps pulsing its
// size until the stage gives it back.
class PulsingRangeIndicator : public IndicatorObjectBase {
public:
    static constexpr float ScaleChangeDuration = 0.1f;
    static constexpr float ScaleChangeWaitDuration = 0.2f;
    static constexpr float AlphaFadeinDuration = 0.2f;
    static constexpr float AlphaFadeoutDuration = 0.1f;
    static constexpr float AlphaChangeDuration = 0.1f;
    static constexpr float AlphaChangeWaitDuration = 0.2f;

    struct Kind {
        IndicatorType Type;
        const char* TemplatePath;
        float BodyScale;
        int SizeLoops;
    };

    void AllocateSharedResources() override;
    void PuttingBackToPool() override;
    // How many alpha pulses fit between the fade-in and the closing fade.
    static int AlphaPulseCount(float duration);
    Node& BodyObject() const { return *_body; }
    const RendererColors& Renderers() const { return _renderers; }

protected:
    explicit PulsingRangeIndicator(Kind kind) : _kind(kind) {}
    void Play(float duration, Vec2 size);

private:
    Kind _kind;
    Node* _body = nullptr;
    RendererColors _renderers;
};

class SquareAttackRangeIndicator final : public PulsingRangeIndicator {
public:
    SquareAttackRangeIndicator()
        : PulsingRangeIndicator({IndicatorType::SquareAttackRange, SquareAttackRangeInidicatorPath, 0.1f, 2147483647}) {
    }
    void Initialize(Vec2 center, float width, float height, float angle, float duration);
};

class CircularAttackRangeIndicator final : public PulsingRangeIndicator {
public:
    CircularAttackRangeIndicator()
        : PulsingRangeIndicator({IndicatorType::CircularAttackRange, CircularAttackRangeInidicatorPath, 0.2f, 9999}) {}
    void Initialize(Vec2 position, float radius, float duration);
};

// The blinking loops until it is given back.
class BlinkCircularAttackRangeIndicator final : public IndicatorObjectBase {
public:
    void AllocateSharedResources() override;
    void Initialize(Vec2 position, float radius, float duration);
    void PuttingBackToPool() override;
    const RendererColors& Renderers() const { return _renderers; }

private:
    Node* _body = nullptr;
    RendererColors _renderers;
};

// A rectangle that grows along a line over the duration, with an arrow running along it from the start.
class LaneIndicator : public IndicatorObjectBase {
public:
    void AllocateSharedResources() override;
    void PuttingBackToPool() override;
    Node& SquareObject() const { return *_squareObject; }
    Node& DirectionalObject() const { return *_directionalObject; }
    const RendererColors& DirectionalRenderers() const { return _directionalRenderers; }

protected:
    explicit LaneIndicator(IndicatorType type) : _type(type) {}
    // `reveal` shows the parts when the timeline starts; without it they stay as they are.
    void Play(float thickness, float distance, float duration, std::optional<bool> revealArrow);
    virtual Vec2 LaneStart() const = 0;
    virtual Vec2 LaneDirection(Vec2 start) const = 0;

private:
    void Place(float length);

    IndicatorType _type;
    Node* _squareObject = nullptr;
    Node* _directionalObject = nullptr;
    RendererColors _squareRenderers;
    RendererColors _directionalRenderers;
    float _thickness = 0;
    float _distance = 0;
};

class DashAttackRangeIndicator final : public LaneIndicator {
public:
    DashAttackRangeIndicator() : LaneIndicator(IndicatorType::DashAttackRange) {}
    void Initialize(Character& owner, Vec2 ownerOffset, Character& target, float thickness, float distance,
                    float duration);

protected:
    Vec2 LaneStart() const override { return _use.Owner.Pos() + _use.OwnerOffset; }
    Vec2 LaneDirection(Vec2 start) const override { return (_use.Target.Pos() - start).Normalized(); }

private:
    struct Use {
        CharacterHandle Owner;
        CharacterHandle Target;
        Vec2 OwnerOffset;
    } _use;
};

class DirectionalSquareRangeIndicator final : public LaneIndicator {
public:
    DirectionalSquareRangeIndicator() : LaneIndicator(IndicatorType::DirectionalSquareRange) {}
    void Initialize(Vec2 startPosition, Vec2 direction, float thickness, float distance, float duration,
                    bool isDirectionalObjectDisplay);
    void PuttingBackToPool() override;

protected:
    Vec2 LaneStart() const override { return _startPosition; }
    Vec2 LaneDirection(Vec2) const override { return _direction.Normalized(); }

private:
    Vec2 _startPosition;
    Vec2 _direction;
};

// A lane from a bone of the attacker's body, which the stage places each frame.
class BoneToTargetIndicator final : public LaneIndicator {
public:
    BoneToTargetIndicator() : LaneIndicator(IndicatorType::BoneToTarget) {}
    void Initialize(Character& owner, const Engine::RigBone& ownerBone, Character& target, float thickness,
                    float distance, float duration);
    void PuttingBackToPool() override;

protected:
    Vec2 LaneStart() const override;
    Vec2 LaneDirection(Vec2 start) const override { return (_use.Target.Pos() - start).Normalized(); }

private:
    struct Use {
        CharacterHandle Owner;
        CharacterHandle Target;
        // Read only while the owner is on the stage.
        const Engine::RigBone* OwnerBone = nullptr;
        mutable Vec2 LastStart;
    } _use;
};

}  // namespace Vexel
