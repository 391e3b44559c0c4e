/*
 * Makes tweens out of a getter, a setter, an end value and, for anything but a straight change, a
 * route that turns progress into a value. `Drive` packs these into a `ValueTimeline` and adds it
 * to the tweener of the current world. Punches and shakes prepare a list of offsets and leave the
 * motion to `Swing`; `TypeText` runs on `Counter`, and `Counter` on `Value`. Node tweens capture
 * the node by reference and name it as owner, so they end with it.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace Engine::Tweens {

namespace {

using Route = ValueTimeline::Route;

// A value of a node, as a tween reads and writes it.
struct Channel {
    ValueTimeline::Getter Get;
    ValueTimeline::Setter Set;
};

Tweener& CurrentTweener() {
    return World::Current().GetTweener();
}

Tween Drive(const TweenOwner& owner, Channel channel, TweenValue end, float duration, Route route = {}) {
    return CurrentTweener().Add(std::make_shared<ValueTimeline>(owner, std::move(channel.Get), std::move(channel.Set),
                                                                end, duration, std::move(route)));
}

template <class T, T (Node::*Get)() const, void (Node::*Set)(T)>
struct NodeValue {
    static Channel Of(Node& node) {
        return {[&node] { return TweenValue((node.*Get)()); },
                [&node](TweenValue value) { (node.*Set)(static_cast<T>(value)); }};
    }
    static Channel Of(Node& node, float Vec2::*axis) {
        return {[&node, axis] { return TweenValue((node.*Get)().*axis); },
                [&node, axis](TweenValue value) {
                    // The vector is read afresh and only one axis changed, so tweens of X and Y
                    // can run side by side without undoing each other.
                    Vec2 vector = (node.*Get)();
                    vector.*axis = static_cast<float>(value);
                    (node.*Set)(vector);
                }};
    }
};

using Position = NodeValue<Vec2, &Node::Position, &Node::SetPosition>;
using LocalPosition = NodeValue<Vec2, &Node::LocalPosition, &Node::SetLocalPosition>;
using LocalScale = NodeValue<Vec2, &Node::LocalScale, &Node::SetLocalScale>;
using Rotation = NodeValue<float, &Node::Rotation, &Node::SetRotation>;
using LocalRotation = NodeValue<float, &Node::LocalRotation, &Node::SetLocalRotation>;

Route Turn(RotateMode mode) {
    if (mode == RotateMode::Full)
        return {};
    // The result is the start plus a share of the difference, so it need not end on the number
    // given: from 350 with a difference of 20 it passes 360 and ends at 370.
    return [](TweenValue start, TweenValue end, float progress) {
        const auto from = static_cast<float>(start);
        return from + DeltaAngle(from, static_cast<float>(end)) * progress;
    };
}

Route Arcs(float height, int jumps) {
    return [height, jumps](TweenValue start, TweenValue end, float progress) {
        // Each jump adds 4h x p x (1 - p), which is 0 at both ends and h in the middle. With two
        // jumps, progress 0.25 gives phase 0.5 and so the full height. Fewer than one jump counts
        // as one.
        const float phase = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        return static_cast<Vec2>(Mix(start, end, progress)) + Vec2::Up * (4 * height * phase * (1 - phase));
    };
}

Vec2 PointOn(Vec2 start, const PathSegment& segment, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + segment.StartControl * (3 * u * u * t) + segment.EndControl * (3 * u * t * t) +
           segment.End * (t * t * t);
}

// The path is cut into short straight pieces once its start is known.
Route Along(std::vector<PathSegment> segments) {
    constexpr int PiecesPerSegment = 32;
    std::vector<Vec2> points;
    std::vector<float> distances;
    return [=](TweenValue start, TweenValue, float progress) mutable {
        // Built on the first call and kept in the route, so a start passed later has no effect.
        // Two segments give 1 + 2 x 32 = 65 points, each with its distance along the path.
        if (points.empty()) {
            points = {static_cast<Vec2>(start)};
            distances = {0};
            for (const PathSegment& segment : segments) {
                const Vec2 from = points.back();
                for (int i = 1; i <= PiecesPerSegment; ++i) {
                    const Vec2 point = PointOn(from, segment, static_cast<float>(i) / PiecesPerSegment);
                    distances.push_back(distances.back() + Distance(points.back(), point));
                    points.push_back(point);
                }
            }
        }
        // Progress counts length, not the curve's own parameter, which keeps the speed even. An
        // ease that overshoots is held at the ends of the path.
        const float distance = Clamp01(progress) * distances.back();
        // The first distance is 0, so `next` is at least 1. Pieces of no length are passed over,
        // so the two distances used below differ. Nothing is found at the end of the path, or when
        // there are no segments and the start is the only point.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size())
            return points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    };
}

int SwingCount(int vibrato, float duration) {
    return std::max(2, ToInt(static_cast<float>(vibrato) * duration));
}

// Visits each offset from the start in turn and returns to the start. Slowing swings take longer one after another.
Tween Swing(Node& node, Channel channel, std::vector<Vec2> offsets, bool isSlowing, float duration) {
    offsets.insert(offsets.begin(), Vec2::Zero);
    offsets.push_back(Vec2::Zero);
    const auto route = [offsets = std::move(offsets), isSlowing](TweenValue start, TweenValue, float progress) {
        // Swing n takes 2n when slowing, as n(n + 1) runs 2, 6, 12. Of three swings lasting 12 in
        // all, progress 0.5 gives time 6, the end of the second.
        const auto timeOf = [&](std::size_t swings) {
            const auto count = static_cast<float>(swings);
            return isSlowing ? count * (count + 1) : count;
        };
        const float time = progress * timeOf(offsets.size() - 1);
        std::size_t next = 1;
        while (next + 1 < offsets.size() && timeOf(next) < time)
            ++next;
        const float eased = Evaluate(Ease::OutQuad, InverseLerp(timeOf(next - 1), timeOf(next), time));
        return static_cast<Vec2>(start) + Lerp(offsets[next - 1], offsets[next], eased);
    };
    // The route eases each swing by itself and ignores the end value; the default ease on top
    // would distort the timing of the swings.
    return Drive(node, std::move(channel), {}, duration, route).SetEase(Ease::Linear);
}

Tween PunchChannel(Node& node, Channel channel, Vec2 offset, float duration, Punch punch) {
    const int count = SwingCount(punch.Vibrato, duration);
    std::vector<Vec2> offsets;
    for (int i = 0; i < count - 1; ++i) {
        // With 5 swings and an elasticity of 0.5 the offsets are 1, -0.4, 0.6 and -0.2 times
        // `offset`. At elasticity 0 every second swing only returns to the start value.
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(offset * (i % 2 == 0 ? strength : -strength * Clamp01(punch.Elasticity)));
    }
    return Swing(node, std::move(channel), std::move(offsets), true, duration);
}

Tween ShakeChannel(Node& node, Channel channel, float duration, Shake shake) {
    // The offsets are drawn when the tween is made, so a loop or restart repeats the same shake.
    Random& random = CurrentTweener().ShakeRandom();
    const int count = SwingCount(shake.Vibrato, duration);
    std::vector<Vec2> offsets;
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        const float fade = shake.FadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(Vec2::FromAngle(angle) * (shake.Strength * fade));
        // Turns to the opposite side, give or take the randomness; with 0 the shake stays on one
        // line.
        angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
    }
    return Swing(node, std::move(channel), std::move(offsets), shake.FadeOut, duration);
}

// For each number of visible characters, how many bytes of the text show it.
std::vector<std::size_t> RevealLengths(const std::string& text) {
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::vector<std::size_t> lengths{0};
    for (std::size_t i = 0; i < text.size();) {
        // An opening bracket starts a tag only if the next angle bracket closes it; otherwise it
        // is an ordinary character. Tags add no step and appear with the character after them: a
        // tag of 3 bytes, two letters and a tag of 4 bytes give 0, 4, 5.
        if (const std::size_t tagEnd = text[i] == '<' ? text.find_first_of("<>", i + 1) : std::string::npos;
            tagEnd != std::string::npos && text[tagEnd] == '>') {
            i = tagEnd + 1;
            continue;
        }
        do
            ++i;
        while (i < text.size() && continuesCharacter(text[i]));
        lengths.push_back(i);
    }
    // The last step takes in closing tags too, so the 5 above becomes 9. A text with no visible
    // characters has just this one entry and appears whole at once.
    lengths.back() = text.size();
    return lengths;
}

}  // namespace

Tween Sequence(const TweenOwner& owner) {
    return CurrentTweener().Add(std::make_shared<SequenceTimeline>(owner));
}

Tween Delay(const TweenOwner& owner, float seconds, Tween::Callback callback) {
    return CurrentTweener().Add(std::make_shared<Timeline>(owner, seconds)).OnComplete(std::move(callback));
}

void Kill(const Tracked& owner, bool complete) {
    // Goes through a copy of the list: a callback fired here may kill another of these timelines,
    // whose handle then does nothing.
    for (const auto& timeline : CurrentTweener().TimelinesOf(owner))
        Tween(timeline).Kill(complete);
}

void Complete(const Tracked& owner, bool withCallbacks) {
    for (const auto& timeline : CurrentTweener().TimelinesOf(owner))
        Tween(timeline).Complete(withCallbacks);
}

bool IsTweening(const Tracked& owner) {
    return std::ranges::any_of(CurrentTweener().TimelinesOf(owner), [](const auto& t) { return t->IsPlaying; });
}

Tween Property(const TweenOwner& owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
               TweenValue end, float duration) {
    return Drive(owner, {std::move(get), std::move(set)}, end, duration);
}

Tween Value(const TweenOwner& owner, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Counter(const TweenOwner& owner, std::int64_t from, std::int64_t to, float duration,
              std::function<void(std::int64_t)> set) {
    // The tween runs from 0 to 1 and the count is worked out in double, since a float cannot hold
    // every integer above 2^24. From 0 to 10, progress 0.24 gives round(2.4) = 2. At exactly 1,
    // `to` is used as it is, free of rounding.
    return Value(owner, 0, 1, duration, [from, to, set = std::move(set)](float progress) {
        set(progress == 1 ? to : from + ToLong(std::round(static_cast<double>(to - from) * progress)));
    });
}

Tween TypeText(const TweenOwner& owner, std::string text, float duration, std::function<void(const std::string&)> set) {
    const auto lengths = RevealLengths(text);
    const std::int64_t count = std::ssize(lengths) - 1;
    // Clamped because an ease that overshoots would ask for more characters than there are, or
    // fewer than none.
    return Counter(owner, 0, count, duration, [=](std::int64_t shown) {
        set(text.substr(0, lengths[static_cast<std::size_t>(Clamp(shown, 0, count))]));
    });
}

Tween Move(Node& node, Vec2 end, float duration) {
    return Drive(node, Position::Of(node), end, duration);
}

Tween LocalMove(Node& node, Vec2 end, float duration) {
    return Drive(node, LocalPosition::Of(node), end, duration);
}

Tween LocalMoveX(Node& node, float end, float duration) {
    return Drive(node, LocalPosition::Of(node, &Vec2::X), end, duration);
}

Tween LocalMoveY(Node& node, float end, float duration) {
    return Drive(node, LocalPosition::Of(node, &Vec2::Y), end, duration);
}

Tween Scale(Node& node, Vec2 end, float duration) {
    return Drive(node, LocalScale::Of(node), end, duration);
}

Tween Scale(Node& node, float end, float duration) {
    return Scale(node, {end, end}, duration);
}

Tween ScaleX(Node& node, float end, float duration) {
    return Drive(node, LocalScale::Of(node, &Vec2::X), end, duration);
}

Tween ScaleY(Node& node, float end, float duration) {
    return Drive(node, LocalScale::Of(node, &Vec2::Y), end, duration);
}

Tween Rotate(Node& node, float degrees, float duration, RotateMode mode) {
    return Drive(node, Rotation::Of(node), degrees, duration, Turn(mode));
}

Tween LocalRotate(Node& node, float degrees, float duration, RotateMode mode) {
    return Drive(node, LocalRotation::Of(node), degrees, duration, Turn(mode));
}

Tween Jump(Node& node, Vec2 end, float height, int jumps, float duration) {
    // Linear, so that all jumps take the same time; a later `SetEase` still replaces it.
    return Drive(node, Position::Of(node), end, duration, Arcs(height, jumps)).SetEase(Ease::Linear);
}

Tween LocalJump(Node& node, Vec2 end, float height, int jumps, float duration) {
    return Drive(node, LocalPosition::Of(node), end, duration, Arcs(height, jumps)).SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<PathSegment> segments, float duration) {
    return Drive(node, Position::Of(node), {}, duration, Along(std::move(segments)));
}

Tween LocalPath(Node& node, std::vector<PathSegment> segments, float duration) {
    return Drive(node, LocalPosition::Of(node), {}, duration, Along(std::move(segments)));
}

Tween PunchScale(Node& node, Vec2 offset, float duration, Punch punch) {
    return PunchChannel(node, LocalScale::Of(node), offset, duration, punch);
}

Tween ShakePosition(Node& node, float duration, Shake shake) {
    return ShakeChannel(node, LocalPosition::Of(node), duration, shake);
}

Tween ShakeRotation(Node& node, float duration, Shake shake) {
    // The offsets are vectors, but a rotation takes the first channel only, so just their X part
    // turns the node.
    return ShakeChannel(node, LocalRotation::Of(node), duration, shake);
}

}  // namespace Engine::Tweens
