/*
 * Shows attack areas on the stage as short-lived pictures and hands out an id for each. A creating
 * call makes a record with a group node and child nodes, then either hangs a pooled template
 * instance on the group or adds renderers to the children. Tweens animate the picture, and the
 * completion of one of them leads to ForceRemoveIndicator, which erases the record and destroys
 * the group. Template indicators get there through Closing, which first returns the instance to
 * its pool. The map of living records is the shared state, so an id stops working once its picture
 * has ended.
 */
#include "client/stage/objects/indicators/AreaIndicatorManager.h"

#include <cmath>

#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/objects/indicators/IndicatorObjects.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::SortingLayer;
using Engine::SpriteRenderer;
using Engine::Tween;

namespace {

const Color SectorOutlineColor{0.784313f, 0, 0, 1};

// Sliced mode makes the given width and height the drawn size, whatever the size of the picture.
// Callers pass diameters for circles. The sprite starts on the low shadow layer, and a caller that
// wants it above the fighters sets the sorting again.
SpriteRenderer& AddSpriteRenderer(Node& setTarget, const char* spritePath, float width, float height, Color color) {
    auto& renderer = setTarget.AddComponent<SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(spritePath), SortingLayer::LowShadow);
    renderer.DrawMode = Engine::SpriteDrawMode::Sliced;
    renderer.SetSize({width, height});
    renderer.SetColor(color);
    return renderer;
}

// Fades every renderer of the picture over the steps, each a share of its own alpha over a time, or a pause.
Tween AlphaSteps(const Tracked& owner, const RendererColors& colors, std::size_t index,
                 std::initializer_list<std::pair<float, float>> steps) {
    SpriteRenderer& renderer = *colors.Renderers[index];
    // Shares are measured against the recorded alpha, not the current one, so steps do not build
    // on each other: a recorded 0.5 with a share of 0.6 fades to 0.3.
    const float alpha = colors.Colors[index].A;
    Tween sequence = Tweens::Sequence(owner);
    for (const auto& [share, seconds] : steps) {
        // A negative share cannot be an alpha, so it marks a pause that holds the last value.
        if (share < 0)
            sequence.AppendInterval(seconds);
        else
            sequence.Append(Tweens::Fade(renderer, share * alpha, seconds));
    }
    return sequence;
}

constexpr float Wait = -1;

// The looping tween runs until 0.1 s before the end, when it stops and every renderer fades out; then the closing.
void FadeOutAndClose(Node& group, Tween loops, const RendererColors& colors, float duration,
                     std::function<void()> closing) {
    // The closing hangs on this separate sequence because a tween that loops forever never
    // completes by itself. With a duration of 2, the loops are killed at 1.9 s and the closing
    // runs at 2.0 s.
    Tweens::Sequence(group)
        .AppendInterval(duration - 0.1f)
        .AppendCallback([loops, colors] {
            // Killed before the fades start, or the loops would keep writing the same alphas.
            loops.Kill();
            for (SpriteRenderer* renderer : colors.Renderers)
                Tweens::Fade(*renderer, 0, 0.1f);
        })
        .AppendInterval(0.1f)
        .OnComplete(std::move(closing));
}

}  // namespace

AreaIndicatorManager::AreaIndicatorManager(Stage&) {}

// Records

AreaIndicatorManager::AreaIndicator& AreaIndicatorManager::CreateIndicator() {
    // Builds the record and its nodes together, so every indicator has all four children even when
    // its picture uses none of them. The reference returned is to the stored record, not to the
    // local one.
    AreaIndicator indicator{.InstanceID = {IssueNextID()}};
    Node& group = Node::Create("AreaIndicatorGroup");
    indicator.AreaIndicatorGroup = &group;
    indicator.InnerIndicator = &group.AddChild("innerIndicator");
    indicator.OutlineIndicator = &group.AddChild("outlineIndicator");
    indicator.HoleIndicator = &group.AddChild("holeIndicator");
    indicator.HoleLineIndicator = &group.AddChild("holeLineIndicator");
    // Drawn indicators mostly put their steps on this sequence. Template indicators and the donut
    // leave it without steps and time themselves with sequences on the group.
    indicator.TweeningSequence = Tweens::Sequence(*indicator.InnerIndicator);
    return _aliveIndicators.emplace(indicator.InstanceID, indicator).first->second;
}

// Returns null for an id whose indicator has ended, which lets the two moving calls below ignore
// late requests.
const AreaIndicatorManager::AreaIndicator* AreaIndicatorManager::Find(AreaIndicatorInstanceID indicatorID) const {
    const auto found = _aliveIndicators.find(indicatorID);
    return found == _aliveIndicators.end() ? nullptr : &found->second;
}

// The single way out for an indicator, whether its time is up or a caller ends it early. An id
// that is not alive only logs a warning.
void AreaIndicatorManager::ForceRemoveIndicator(AreaIndicatorInstanceID indicatorID) {
    const auto found = _aliveIndicators.find(indicatorID);
    if (found == _aliveIndicators.end()) {
        Log::I().Warn("인디케이터가 없는데 ForceRemoveIndicator호출했어요. 뭔가 이상합니다. 코드 다시 보세요.");
        return;
    }
    // A copy, because the erase destroys the stored record while its nodes and tween are still
    // needed.
    const AreaIndicator indicator = found->second;
    // Erased before the kill, so that anything run by the kill already finds the id gone.
    _aliveIndicators.erase(found);
    // For a filled circle under a foreign parent, this kill also triggers the handler that
    // destroys its two nodes.
    indicator.TweeningSequence.Kill();
    for (Node* node : {indicator.InnerIndicator, indicator.OutlineIndicator, indicator.HoleIndicator,
                       indicator.HoleLineIndicator, indicator.AreaIndicatorGroup})
        node->SetActive(false);
    indicator.AreaIndicatorGroup->Destroy();
}

// Takes a world position and moves the inner and outline nodes only. A template picture hangs
// directly on the group, so that kind is moved through ChangeAreaIndicatorGroupTransform instead.
void AreaIndicatorManager::MoveIndicatorPosition(AreaIndicatorInstanceID indicatorID, Vec2 center) {
    if (const AreaIndicator* indicator = Find(indicatorID)) {
        indicator->OutlineIndicator->SetPosition(center);
        indicator->InnerIndicator->SetPosition(center);
    }
}

// Acts on the group, so whatever still hangs under it follows. The pulses of a square also write
// the group's scale, so a scale set here lasts there only until the next pulse.
void AreaIndicatorManager::ChangeAreaIndicatorGroupTransform(AreaIndicatorInstanceID indicatorID, Vec2 position,
                                                             float rotateAngle, Vec2 scale) {
    if (const AreaIndicator* indicator = Find(indicatorID)) {
        indicator->AreaIndicatorGroup->SetLocalPosition(position);
        indicator->AreaIndicatorGroup->SetLocalScale(scale);
        indicator->AreaIndicatorGroup->SetLocalRotation(rotateAngle);
    }
}

// Template indicators

AreaIndicatorManager::TemplateInstance AreaIndicatorManager::Instantiate(AreaIndicator& indicator, const char* path) {
    Node& instance = ResourcePool::Instance().InstantiateFromResource(path);
    // The parent is set before the reset, so that the instance ends exactly on the group, without
    // the offset, turn or scale of its last use.
    instance.SetParent(indicator.AreaIndicatorGroup, Engine::Keep::Local);
    instance.ResetLocalTransform();
    // The colours are recorded before any tween touches them. AlphaSteps measures its shares
    // against this record, and Closing can restore it.
    return {path, &instance, RendererColors::Record(instance)};
}

// Builds the final step of a template indicator. It captures the id and a copy of the instance
// data, not the record, which may be gone or moved on by then. Callers pass false for
// restoreColors when they leave the colours alone or, like the arrow, start every fade from a
// fixed alpha.
std::function<void()> AreaIndicatorManager::Closing(AreaIndicatorInstanceID id, const TemplateInstance& instance,
                                                    bool restoreColors) {
    return [this, id, instance, restoreColors] {
        if (restoreColors)
            instance.Colors.Restore();
        // The instance goes back before the removal, since it is a child of the group and would be
        // destroyed along with it.
        ResourcePool::Instance().PutBackInstance(instance.Path, *instance.Instance);
        ForceRemoveIndicator(id);
    };
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateSquareAttackRangeIndicator(Vec2 center, float width, float height,
                                                                               float angle, float duration) {
    AreaIndicator& indicator = CreateIndicator();
    Node& group = *indicator.AreaIndicatorGroup;
    const TemplateInstance instance = Instantiate(indicator, _squareInidicatorPath);
    for (SpriteRenderer* renderer : instance.Colors.Renderers)
        renderer->SetSorting(SortingLayer::HighParticle, 9998);
    // The group carries the real size and the instance a tenth of it: a 4 by 2 area gives the
    // picture a total scale of 0.4 by 0.2. That leaves the group's scale free for the pulses
    // below.
    instance.Instance->SetLocalScale(0.1f);
    group.SetPosition(center);
    const Vec2 size{width, height};
    group.SetLocalScale(size);
    group.SetLocalRotation(angle);

    // These two lengths make the flashes fall on each third of the duration. For 3 s, s is 0.12
    // and h is 0.32: two h and a wait of 3s reach 1.0, where the first flash starts, and the
    // second starts at 2.0. All steps together take the duration less one s, here 2.88.
    const float s = 0.04f * duration, h = (duration / 3 - 3 * s) / 2;
    for (std::size_t i = 0; i < instance.Colors.Renderers.size(); ++i) {
        SpriteRenderer& renderer = *instance.Colors.Renderers[i];
        renderer.SetColor(instance.Colors.Colors[i]);
        AlphaSteps(group, instance.Colors, i,
                   {{0.3f, h},
                    {0.5f, h},
                    {Wait, 3 * s},
                    {1, s},
                    {0.5f, s},
                    {0.3f, h},
                    {0.5f, h},
                    {Wait, s},
                    {1, s},
                    {0.5f, s},
                    {0.3f, h},
                    {0.5f, h}})
            .Insert(duration - 2 * s, Tweens::Fade(renderer, 0, s))
            .OnComplete([&renderer] {
                // Reached one s before the closing, so the square stays invisible for that rest.
                // The recorded colours come back only in the closing, just before the instance
                // returns to the pool.
                renderer.SetColor({0, 0, 0, 0});
            });
    }
    // Chosen so that the swelling meets the flashes. For 3 s, third is 0.76: the first swelling
    // starts at 0.24 + 0.76 = 1.0, the second at 2.0, and the sequence ends at exactly 3.0. If s
    // changes, both sequences must still agree.
    const float third = duration / 3 - 2 * s;
    Tweens::Sequence(group)
        .AppendInterval(2 * s + third)
        .Append(Tweens::Scale(group, size * 1.2f, s))
        .Append(Tweens::Scale(group, size, s))
        .AppendInterval(third)
        .Append(Tweens::Scale(group, size * 1.2f, s))
        .Append(Tweens::Scale(group, size, s))
        .AppendInterval(third)
        .OnComplete(Closing(indicator.InstanceID, instance, true));
    return indicator.InstanceID;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateSquareAttackRangeIndicator(const SquareTargetArea& squareArea,
                                                                               float duration) {
    return CreateSquareAttackRangeIndicator(squareArea.Center, squareArea.Size.X, squareArea.Size.Y, squareArea.Angle,
                                            duration);
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateBlinkCircularAttackRangeIndicator(Vec2 position, float radius,
                                                                                      float duration) {
    AreaIndicator& indicator = CreateIndicator();
    Node& group = *indicator.AreaIndicatorGroup;
    const TemplateInstance instance = Instantiate(indicator, _blinkCircularInidicatorPath);
    // The position goes on the instance, while the group stays where it was created.
    instance.Instance->SetLocalPosition(position);
    const RendererColors& colors = instance.Colors;
    for (SpriteRenderer* renderer : colors.Renderers)
        renderer->SetSorting(SortingLayer::HighParticle, 9999);
    if (colors.Renderers.size() < 2)
        throw DataErrorException(std::string(_blinkCircularInidicatorPath) + " needs an outline and a disc.");
    // Renderers are told apart by their recorded order alone: the first is the outline, the second
    // the disc. Reordering them in the template would swap their roles.
    Color outline = colors.Colors[0], disc = colors.Colors[1];
    outline.A = 1;
    disc.A = 0;
    colors.Renderers[0]->SetColor(outline);
    colors.Renderers[1]->SetColor(disc);
    const Tween loops = BlinkingCircleLoops(group, *colors.Renderers[0], *colors.Renderers[1], radius);
    FadeOutAndClose(group, loops, colors, duration, Closing(indicator.InstanceID, instance, true));
    return indicator.InstanceID;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateDirectionalIndicator(Vec2 startPosition, Vec2 direction,
                                                                         float distance, float speed, float scale,
                                                                         float duration) {
    // Checked before anything is built, so that a refused arrow leaves nothing on the stage.
    if (speed == 0) {
        Log::I().Error("speed가 0일수가 없는데.. 확인이 필요합니다.");
        return AreaIndicatorInstanceID::Invalid;
    }
    AreaIndicator& indicator = CreateIndicator();
    Node& group = *indicator.AreaIndicatorGroup;
    const TemplateInstance instance = Instantiate(indicator, _arrowIndicatorPath);
    Node& arrow = *instance.Instance;
    arrow.SetLocalScale(scale);
    arrow.SetRight(direction);
    for (SpriteRenderer* renderer : instance.Colors.Renderers)
        renderer->SetSorting(SortingLayer::HighParticle, 9999);

    // Time of one run along the path. Speed is the divisor, which is why 0 is refused above.
    const float t = distance / speed;
    // The run is shortened at both ends by a tenth of the scale. With a unit direction, a distance
    // of 5 and a scale of 1, the arrow goes from 0.1 to 4.9.
    const Vec2 from = startPosition + direction * (0.1f * scale);
    const Vec2 to = startPosition + direction * (distance - 0.1f * scale);
    // One loop lasts 1.1 t, the run and a short rest. The fades inserted below bring the arrow in
    // during the first quarter of t and have it gone by three quarters, so the jump back to the
    // start is not seen.
    Tween run = Tweens::Sequence(group).Append(Tweens::LocalMove(arrow, to, t).From(from)).AppendInterval(0.1f * t);
    for (SpriteRenderer* renderer : instance.Colors.Renderers)
        run.Insert(0, Tweens::Fade(*renderer, 0.8f, t / 4).From(0.f)).Insert(t / 4, Tweens::Fade(*renderer, 0, t / 2));
    run.SetLoops(Tween::Forever);
    // The run has no end of its own, so this call is what stops it and closes the indicator.
    FadeOutAndClose(group, run, instance.Colors, duration, Closing(indicator.InstanceID, instance, false));
    return indicator.InstanceID;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateDirectionalIndicator(Vec2 startPosition, Vec2 direction,
                                                                         float distance, float scale, float duration) {
    // A speed of twice the distance makes each run half a second at any length. A distance of 0
    // gives a speed of 0, which is refused with the invalid id.
    return CreateDirectionalIndicator(startPosition, direction, distance, 2 * distance, scale, duration);
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateCircularDirectionalAttackRangeIndicator(
    Vec2 position, float radius, Vec2 startDirection, float directionalRotateAmount, float duration) {
    AreaIndicator& indicator = CreateIndicator();
    Node& group = *indicator.AreaIndicatorGroup;
    const TemplateInstance instance = Instantiate(indicator, _circularDirectionInidicatorPath);
    Node& circle = *instance.Instance;
    circle.SetLocalPosition(position);
    // Starts at half its full scale; the first step of the growing sequence below takes it to 0.2
    // times the radius in 0.2 s.
    circle.SetLocalScale(0.1f * radius);
    // Counter-clockwise from the right, so a start direction of straight up gives 90.
    const float startAngle = std::atan2(startDirection.Y, startDirection.X) * Rad2Deg;
    circle.SetLocalRotation(startAngle);

    // As with the square, this puts the flashes on the thirds, but with fixed flash times. For 3
    // s, h is 0.35 and the flashes start at 0.35 + 0.35 + 0.3 = 1.0 and at 2.0. It is above zero
    // only for durations over 0.9 s.
    const float h = (duration / 3 - 0.3f) / 2;
    for (std::size_t i = 0; i < instance.Colors.Renderers.size(); ++i)
        AlphaSteps(group, instance.Colors, i,
                   {{0.6f, h},
                    {0.8f, h},
                    {Wait, 0.3f},
                    {1, 0.1f},
                    {0.8f, 0.1f},
                    {0.6f, h},
                    {0.8f, h},
                    {Wait, 0.1f},
                    {1, 0.1f},
                    {0.8f, 0.1f},
                    {0.6f, h},
                    {0.8f, h}})
            .Insert(duration - 0.2f, Tweens::Fade(*instance.Colors.Renderers[i], 0, 0.1f));
    // Linear, so the turn keeps one speed. It ends 0.2 s before the close, just as the last fade
    // begins.
    Tweens::LocalRotate(circle, startAngle + directionalRotateAmount, duration - 0.2f, Tweens::RotateMode::Full)
        .SetEase(Engine::Ease::Linear);
    // For 3 s, wait is 0.8: growth and wait reach 1.0, where the first swelling meets the first
    // flash, the second comes at 2.0, and the sequence closes at 3.0.
    const float grown = 0.2f * radius, wait = duration / 3 - 0.2f;
    Tweens::Sequence(group)
        .Append(Tweens::Scale(circle, grown, 0.2f))
        .AppendInterval(wait)
        .Append(Tweens::Scale(circle, grown * 1.1f, 0.1f))
        .Append(Tweens::Scale(circle, grown, 0.1f))
        .AppendInterval(wait)
        .Append(Tweens::Scale(circle, grown * 1.1f, 0.1f))
        .Append(Tweens::Scale(circle, grown, 0.1f))
        .AppendInterval(wait)
        .OnComplete(Closing(indicator.InstanceID, instance, true));
    return indicator.InstanceID;
}

// Drawn indicators

AreaIndicatorManager::SectorShape AreaIndicatorManager::MakeSectorShape(Vec2 direction, float angle, float radius) {
    SectorShape shape;
    // A full circle counts as 64 segments, so 90 degrees gives 16. The minimum of 3 keeps narrow
    // sectors drawable and the division by Segments - 2 below away from zero.
    shape.Segments = std::max(3, static_cast<int>(angle / 360 * 64));
    // The angle to straight up does not tell left from right, so the sign of X decides. Straight
    // left gives 90, becomes -90 and ends as 270, clockwise from up.
    float heading = AngleBetween(direction, Vec2::Up);
    if (direction.X < 0)
        heading = -heading;
    if (heading < 0)
        heading += 360;
    shape.Heading = heading;
    // Both edges of the sector are included. For 90 degrees there are 15 points with 14 steps
    // between them, and a heading of 90 puts the first at 45 and the last at 135.
    const int arcPoints = shape.Segments - 1;
    for (int k = 0; k < arcPoints; ++k) {
        const float a =
            (heading - angle / 2 + static_cast<float>(k) * angle / static_cast<float>(shape.Segments - 2)) * Deg2Rad;
        // Sine gives X and cosine gives Y because the angle is measured clockwise from up. The
        // points are relative to the sector's tip.
        shape.ArcPoints.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    shape.TriangleCount = shape.Segments - 2;
    return shape;
}

std::vector<Vec2> AreaIndicatorManager::CircleOutlinePoints(float xRadius, float yRadius) {
    std::vector<Vec2> points;
    // One point more than the 64 steps of 5.625 degrees: the last lies at 380 degrees, the same
    // place as the first at 20, which closes the line.
    for (int k = 0; k < 65; ++k) {
        const float a = (20 + static_cast<float>(k) * 360.f / 64) * Deg2Rad;
        points.push_back({std::sin(a) * xRadius, std::cos(a) * yRadius});
    }
    return points;
}

Engine::LineRenderer& AreaIndicatorManager::AddLineRenderer(Node& setTarget, Color color, float width) {
    auto& line = setTarget.AddComponent<Engine::LineRenderer>();
    line.SetSorting(SortingLayer::HighParticle, 0);
    line.SetColor(color);
    line.Width = width;
    return line;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateCircularSectorAttackRangeIndicator(Vec2 position, Vec2 direction,
                                                                                       float angle, float radius,
                                                                                       float duration) {
    AreaIndicator& indicator = CreateIndicator();
    Node& inner = *indicator.InnerIndicator;
    Node& outline = *indicator.OutlineIndicator;
    outline.SetLocalScale(1);
    // The fill grows from nothing to full scale over the duration, so it reaches the fixed outline
    // just as the time runs out.
    inner.SetLocalScale(0);
    outline.SetPosition(position);
    inner.SetPosition(position);

    const SectorShape shape = MakeSectorShape(direction, angle, radius);
    auto& fill = inner.AddComponent<Engine::FanRenderer>();
    fill.SetSorting(SortingLayer::HighParticle, 0);
    fill.Picture = ResourcePool::Instance().LoadResource<Engine::Sprite>(CircleInnerPath);
    fill.SetColor({1, 1, 1, 0.8f});
    fill.Radius = radius;
    fill.Opening = angle;
    // The heading runs clockwise from up; the fan's direction counter-clockwise from the right.
    fill.Direction = 90 - shape.Heading;

    auto& line = AddLineRenderer(outline, SectorOutlineColor, 0.15f);
    // The line begins and ends at the tip, which draws the two straight edges along with the arc.
    line.Points.push_back({});
    line.Points.insert(line.Points.end(), shape.ArcPoints.begin(), shape.ArcPoints.end());
    line.Points.push_back({});

    // The callback keeps the id and not the record, because the removal erases that record.
    const AreaIndicatorInstanceID id = indicator.InstanceID;
    indicator.TweeningSequence.Append(Tweens::Scale(inner, 1, duration)).OnComplete([this, id] {
        ForceRemoveIndicator(id);
    });
    return id;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateCircularSectorAttackRangeIndicator(
    const CircularSectorTargetArea& targetArea, float duration) {
    return CreateCircularSectorAttackRangeIndicator(targetArea.Center(), targetArea.Direction(), targetArea.Angle(),
                                                    targetArea.Radius(), duration);
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateFillCircularIndicator(Vec2 position, float radius, float duration,
                                                                          Color innerColor, Color lineColor,
                                                                          float lineWidth, Node* parent) {
    AreaIndicator& indicator = CreateIndicator();
    Node& inner = *indicator.InnerIndicator;
    Node& outline = *indicator.OutlineIndicator;
    // Under a foreign parent the two nodes leave the group and follow that parent, and the
    // position below is then local to it. They also no longer end with the group, so the sequence
    // takes care of them.
    if (parent) {
        inner.SetParent(parent, Engine::Keep::Local);
        outline.SetParent(parent, Engine::Keep::Local);
    }
    for (Node* node : {&inner, &outline}) {
        node->SetLocalScale(1);
        node->SetLocalPosition(position);
    }
    SpriteRenderer& fill = AddSpriteRenderer(inner, CircleSpritePath, 2 * radius, 2 * radius, innerColor);
    AddLineRenderer(outline, lineColor, lineWidth).Points = CircleOutlinePoints(radius, radius);

    const AreaIndicatorInstanceID id = indicator.InstanceID;
    // Unlike the sector and the oval, this circle has its full size at once and its fill thins out
    // instead. The cubic ease keeps the fill strong at first and drops it quickly towards the end.
    indicator.TweeningSequence.Append(Tweens::Fade(fill, 0, duration))
        .AppendInterval(0.03f)
        .SetEase(Engine::Ease::InCubic)
        .OnComplete([this, id] { ForceRemoveIndicator(id); });
    // Children of another parent are not taken down with the group.
    if (parent)
        indicator.TweeningSequence.OnKill([innerHandle = Handle<Node>(inner), outlineHandle = Handle<Node>(outline)] {
            // Handles and not pointers, because the parent may have been destroyed first and its
            // children with it; an emptied handle is skipped.
            for (const Handle<Node>& node : {innerHandle, outlineHandle})
                if (node)
                    node->Destroy();
        });
    return id;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateOvalAttackRangeIndicator(Vec2 position, float xRadius,
                                                                             float yRadius, float duration,
                                                                             Color innerColor, Color lineColor,
                                                                             float lineWidth) {
    AreaIndicator& indicator = CreateIndicator();
    Node& inner = *indicator.InnerIndicator;
    Node& outline = *indicator.OutlineIndicator;
    outline.SetLocalScale(1);
    inner.SetLocalScale(0);
    outline.SetPosition(position);
    inner.SetPosition(position);
    SpriteRenderer& fill = AddSpriteRenderer(inner, CircleSpritePath, 2 * xRadius, 2 * yRadius, innerColor);
    AddLineRenderer(outline, lineColor, lineWidth).Points = CircleOutlinePoints(xRadius, yRadius);

    const AreaIndicatorInstanceID id = indicator.InstanceID;
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    // The fill grows during the given duration and then flashes white, black and white. The
    // flashes and pauses add 0.105 s, so the oval outlives its duration by that much.
    indicator.TweeningSequence.Append(Tweens::Scale(inner, 1, duration))
        .Append(Tweens::Tint(fill, white, 0.005f))
        .AppendInterval(0.05f)
        .Append(Tweens::Tint(fill, black, 0.005f))
        .AppendInterval(0.01f)
        .Append(Tweens::Tint(fill, white, 0.005f))
        .AppendInterval(0.03f)
        .OnComplete([this, id] { ForceRemoveIndicator(id); });
    return id;
}

AreaIndicatorInstanceID AreaIndicatorManager::CreateDonutAttackRangeIndicator(Vec2 position, float circleRadius,
                                                                              float holeRadius, float duration) {
    AreaIndicator& indicator = CreateIndicator();
    for (Node* node :
         {indicator.InnerIndicator, indicator.OutlineIndicator, indicator.HoleIndicator, indicator.HoleLineIndicator}) {
        node->SetLocalScale(1);
        node->SetPosition(position);
    }
    // The fill is a ring that stops where the hole's mask would begin.
    auto& fill = indicator.InnerIndicator->AddComponent<Engine::FanRenderer>();
    fill.SetSorting(SortingLayer::HighParticle, 9998);
    fill.Picture = ResourcePool::Instance().LoadResource<Engine::Sprite>(CircleInnerPath);
    fill.SetColor({1, 1, 1, 0.8f});
    fill.Radius = circleRadius;
    // The fill reaches slightly under the hole's line, so a hole of 2 starts the ring at 1.925.
    // The lower bound keeps holes smaller than 0.075 from giving a negative radius.
    fill.InnerRadius = std::max(0.f, holeRadius - 0.075f);
    SpriteRenderer& outline = AddSpriteRenderer(*indicator.OutlineIndicator, CircleOutLinePath, 2 * circleRadius,
                                                2 * circleRadius, {1, 1, 1, 1});
    SpriteRenderer& holeLine = AddSpriteRenderer(*indicator.HoleLineIndicator, CircleOutLinePath, 2 * holeRadius,
                                                 2 * holeRadius, {1, 1, 1, 1});
    // Lifts both outlines from the low shadow layer of AddSpriteRenderer to the layer and order of
    // the fill.
    for (SpriteRenderer* renderer : {&outline, &holeLine})
        renderer->SetSorting(SortingLayer::HighParticle, 9998);

    const AreaIndicatorInstanceID id = indicator.InstanceID;
    const float fillAlpha = fill.Alpha();
    // The outlines appear within 0.1 s while the fill deepens until 0.1 s before the end; then all
    // three fade together. For a duration of 2, the fill is strongest at 1.9 and gone at 2.0.
    Tweens::Sequence(*indicator.AreaIndicatorGroup)
        .Append(Tweens::Fade(fill, 0.8f, duration - 0.1f).From(0.f))
        .Join(Tweens::Fade(outline, 1, 0.1f).From(0.f))
        .Join(Tweens::Fade(holeLine, 1, 0.1f).From(0.f))
        .Append(Tweens::Fade(fill, 0, 0.1f))
        .Join(Tweens::Fade(outline, 0, 0.1f))
        .Join(Tweens::Fade(holeLine, 0, 0.1f))
        .OnComplete([this, id, &fill, &outline, &holeLine, fillAlpha] {
            // The alphas are set before the removal, since the renderers belong to nodes that it
            // destroys.
            fill.SetAlpha(fillAlpha);
            outline.SetAlpha(1);
            holeLine.SetAlpha(1);
            ForceRemoveIndicator(id);
        });
    return id;
}

AreaIndicatorInstanceID AreaIndicatorManager::DEV_SquareAreaIndicator(Vec2 center, float width, float height,
                                                                      float angle, float duration, Node* parentObject) {
    AreaIndicator& indicator = CreateIndicator();
    const TemplateInstance instance = Instantiate(indicator, _squareInidicatorPath);
    Node& square = *instance.Instance;
    // Here the instance carries the whole size, so the group keeps a scale of 1: an area of 4 by 2
    // gives 0.4 by 0.2.
    square.SetLocalScale(Vec2{0.1f * width, 0.1f * height});
    square.SetLocalRotation(angle);
    if (parentObject) {
        // The group moves under the parent before the square is placed. Keeping local values
        // shifts everything below it in the world, so a world position set earlier would be lost.
        indicator.AreaIndicatorGroup->SetParent(parentObject, Engine::Keep::Local);
        square.SetPosition(center);
    } else {
        square.SetLocalPosition(center);
    }
    // On real time, as a developer's marker should stay while the game is paused.
    Tweens::Delay(*indicator.AreaIndicatorGroup, duration, Closing(indicator.InstanceID, instance, false))
        .SetUnscaled();
    return indicator.InstanceID;
}

// Draws the outline alone and holds it unchanged for the duration, so the inner colour is accepted
// but not used.
AreaIndicatorInstanceID AreaIndicatorManager::DEV_CircularAttackRangeIndicator(Vec2 position, float radius,
                                                                               float duration, Color, Color lineColor,
                                                                               float lineWidth) {
    AreaIndicator& indicator = CreateIndicator();
    Node& outline = *indicator.OutlineIndicator;
    outline.SetLocalScale(1);
    outline.SetPosition(position);
    AddLineRenderer(outline, lineColor, lineWidth).Points = CircleOutlinePoints(radius, radius);
    const AreaIndicatorInstanceID id = indicator.InstanceID;
    indicator.TweeningSequence.AppendInterval(duration).OnComplete([this, id] { ForceRemoveIndicator(id); });
    return id;
}

AreaIndicatorInstanceID AreaIndicatorManager::DEV_CircularAttackRangeIndicator(const CircularTargetArea& area,
                                                                               float duration, Color innerColor,
                                                                               Color lineColor, float lineWidth) {
    return DEV_CircularAttackRangeIndicator(area.Center, area.Radius, duration, innerColor, lineColor, lineWidth);
}

}  // namespace Vexel
