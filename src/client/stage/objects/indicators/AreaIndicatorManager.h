// The stage's second way of telegraphing an attack: each warning is a small group of scene objects with timelines of
// its own, addressed by an id, that removes itself when its time is up. Template warnings animate a ready-made
// picture (rectangle, blinking circle, running arrow, turning circle); drawn ones build their shapes in code (sector,
// filled circle, oval, ring).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/Color.h"
#include "client/stage/objects/RendererColors.h"
#include "client/stage/runtime/Stage.h"
#include "engine/tween/Tween.h"

namespace Engine {
class LineRenderer;
}

namespace Vexel {

struct SquareTargetArea;
struct CircularTargetArea;
class CircularSectorTargetArea;

struct AreaIndicatorInstanceID {
    std::int64_t RawValue = -1;

    static const AreaIndicatorInstanceID Invalid;
    bool operator==(const AreaIndicatorInstanceID&) const = default;
    auto operator<=>(const AreaIndicatorInstanceID&) const = default;
};
inline const AreaIndicatorInstanceID AreaIndicatorInstanceID::Invalid{-1};

class AreaIndicatorManager final : public StageExtension {
public:
    static constexpr const char* _squareInidicatorPath = "Stages/ETCEffects/SquareIndicator";
    static constexpr const char* _arrowIndicatorPath = "Stages/ETCEffects/ArrowIndicator";
    static constexpr const char* _blinkCircularInidicatorPath = "Stages/ETCEffects/BlinkCircleIndicator";
    static constexpr const char* _circularDirectionInidicatorPath = "Stages/AreaIndicator/CircualrDirectionalIndicator";
    static constexpr const char* CircleSpritePath = "Commons/Circle.png";
    static constexpr const char* CircleInnerPath = "Stages/ETCEffects/CircleInner.png";
    static constexpr const char* CircleOutLinePath = "Stages/ETCEffects/CircleOutLine.png";

    struct AreaIndicator {
        AreaIndicatorInstanceID InstanceID;
        Node* AreaIndicatorGroup = nullptr;
        Node* InnerIndicator = nullptr;
        Node* OutlineIndicator = nullptr;
        Node* HoleIndicator = nullptr;
        Node* HoleLineIndicator = nullptr;
        Engine::Tween TweeningSequence;
    };

    // The arc of a sector as it is drawn: its points, and how many fan triangles fill it.
    struct SectorShape {
        // Clockwise from up, in [0, 360).
        float Heading = 0;
        int Segments = 0;
        std::vector<Vec2> ArcPoints;
        int TriangleCount = 0;
    };

    explicit AreaIndicatorManager(Stage& stage);

    std::int64_t IssueNextID() { return _nextInstanceID++; }
    void ForceRemoveIndicator(AreaIndicatorInstanceID indicatorID);
    void MoveIndicatorPosition(AreaIndicatorInstanceID indicatorID, Vec2 center);
    void ChangeAreaIndicatorGroupTransform(AreaIndicatorInstanceID indicatorID, Vec2 position, float rotateAngle,
                                           Vec2 scale);
    const AreaIndicator* Find(AreaIndicatorInstanceID indicatorID) const;
    int AliveCount() const { return static_cast<int>(_aliveIndicators.size()); }
    const std::map<AreaIndicatorInstanceID, AreaIndicator>& Alive() const { return _aliveIndicators; }

    AreaIndicatorInstanceID CreateSquareAttackRangeIndicator(Vec2 center, float width, float height, float angle,
                                                             float duration);
    AreaIndicatorInstanceID CreateSquareAttackRangeIndicator(const SquareTargetArea& squareArea, float duration);
    AreaIndicatorInstanceID CreateBlinkCircularAttackRangeIndicator(Vec2 position, float radius, float duration);
    // The arrow runs the distance at the speed again and again; a speed of 0 makes nothing.
    AreaIndicatorInstanceID CreateDirectionalIndicator(Vec2 startPosition, Vec2 direction, float distance, float speed,
                                                       float scale, float duration);
    // Each run of the arrow takes half a second.
    AreaIndicatorInstanceID CreateDirectionalIndicator(Vec2 startPosition, Vec2 direction, float distance, float scale,
                                                       float duration);
    AreaIndicatorInstanceID CreateCircularDirectionalAttackRangeIndicator(Vec2 position, float radius,
                                                                          Vec2 startDirection,
                                                                          float directionalRotateAmount,
                                                                          float duration);
    // `angle` is the whole opening.
    AreaIndicatorInstanceID CreateCircularSectorAttackRangeIndicator(Vec2 position, Vec2 direction, float angle,
                                                                     float radius, float duration);
    AreaIndicatorInstanceID CreateCircularSectorAttackRangeIndicator(const CircularSectorTargetArea& targetArea,
                                                                     float duration);
    AreaIndicatorInstanceID CreateFillCircularIndicator(Vec2 position, float radius, float duration, Color innerColor,
                                                        Color lineColor, float lineWidth, Node* parent = nullptr);
    AreaIndicatorInstanceID CreateOvalAttackRangeIndicator(Vec2 position, float xRadius, float yRadius, float duration,
                                                           Color innerColor, Color lineColor, float lineWidth);
    AreaIndicatorInstanceID CreateDonutAttackRangeIndicator(Vec2 position, float circleRadius, float holeRadius,
                                                            float duration);
    AreaIndicatorInstanceID DEV_SquareAreaIndicator(Vec2 center, float width, float height, float angle, float duration,
                                                    Node* parentObject = nullptr);
    AreaIndicatorInstanceID DEV_CircularAttackRangeIndicator(Vec2 position, float radius, float duration,
                                                             Color innerColor, Color lineColor, float lineWidth);
    AreaIndicatorInstanceID DEV_CircularAttackRangeIndicator(const CircularTargetArea& area, float duration,
                                                             Color innerColor, Color lineColor, float lineWidth);

    // Fewer than three segments would leave no triangle, so a narrower sector is drawn with three.
    static SectorShape MakeSectorShape(Vec2 direction, float angle, float radius);
    // 65 points from 20 degrees clockwise from up, the last closing the loop.
    static std::vector<Vec2> CircleOutlinePoints(float xRadius, float yRadius);

private:
    struct TemplateInstance {
        const char* Path;
        Node* Instance;
        RendererColors Colors;
    };

    AreaIndicator& CreateIndicator();
    TemplateInstance Instantiate(AreaIndicator& indicator, const char* path);
    // Puts the colours back, gives the picture back and removes the indicator.
    std::function<void()> Closing(AreaIndicatorInstanceID id, const TemplateInstance& instance, bool restoreColors);
    static Engine::LineRenderer& AddLineRenderer(Node& setTarget, Color color, float width);

    std::int64_t _nextInstanceID = 1;
    std::map<AreaIndicatorInstanceID, AreaIndicator> _aliveIndicators;
};

}  // namespace Vexel

template <>
struct std::hash<Vexel::AreaIndicatorInstanceID> {
    std::size_t operator()(const Vexel::AreaIndicatorInstanceID& id) const {
        return std::hash<std::int64_t>{}(id.RawValue);
    }
};
