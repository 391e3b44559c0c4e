/*
 * Turns a moment in an effect or a creature's clip into a pose: offset, turn, scale, opacity and
 * white flash. `EffectPose` picks a formula by motion and `CreaturePose` by the kind that
 * `KindOfClip` reads from the clip's name. Both build on a few easing curves and body shapes that
 * take time as a fraction of the whole. Nothing is kept between calls, so the same input gives the
 * same pose and frames may be asked for in any order.
 */
#include "engine/render/Pose.h"

#include "base/Text.h"

namespace Engine {
namespace {

// Fast at first, then slowing: 0.5 gives 0.875. The clamp lets callers pass `t * 5` to be done
// after a fifth of the time and hold 1 from there.
float Out(float t) {
    const float rest = 1 - Clamp01(t);
    return 1 - rest * rest * rest;
}

// Rises to 1 with a little overshoot.
float Pop(float t) {
    // The sine term vanishes at both ends, so the overshoot leaves the end at 1; at 0.75 the sum
    // is about 1.12.
    return Out(t) + 0.25f * std::sin(Pi * Clamp01(t)) * Clamp01(t);
}

float Arch(float t) {
    return std::sin(Pi * Clamp01(t));
}

// Not clamped, unlike the curves above: it repeats at each whole number, so a loop joins up when
// its factor on time is whole.
float Wave(float t) {
    return std::sin(2 * Pi * t);
}

// Positive is low and wide; the area stays about the same.
Vec2 Squash(float amount) {
    // An amount of 0.14 gives 1.14 by 0.86, an area of 0.98; a negative amount makes the picture
    // tall and narrow.
    return {1 + amount, 1 - amount};
}

// For a creature that faces left, a positive offset is backwards; `Lunging` goes the other way.
Pose Crouched(float amount) {
    return {.Offset = {0.08f * amount, 0}, .Degrees = -13 * amount, .Scale = Squash(0.14f * amount)};
}

Pose Lunging(float amount) {
    return {.Offset = {-0.16f * amount, 0.03f * amount}, .Degrees = 17 * amount, .Scale = Squash(-0.08f * amount)};
}

// Draws back until the clip's hit, snaps forward on it and settles.
Pose StrikePose(const RigClip& clip, float t) {
    const RigEvent* event = clip.FindEvent("hit");
    // The clamp keeps `release` above 0 and `hit` below 1, so none of the three phases has zero
    // length to divide by. A hit 0.5 seconds into a one-second clip gives 0.5 and a release at
    // 0.4; without the event the hit is at 0.3.
    const float hit = Clamp(event ? event->Time / clip.Duration : 0.3f, 0.05f, 0.9f), release = hit * 0.8f;
    if (t < release)
        return Crouched(Out(t / release));
    // Starts from the full crouch and ends in the full lunge, where the phases on either side meet
    // it without a jump.
    if (t < hit)
        return Crouched(1).BlendedTo(Lunging(1), InverseLerp(release, hit, t));
    return Lunging(1 - Out(InverseLerp(hit, 1, t)));
}

Pose WalkPose(const RigClip& clip, float t) {
    // A whole number of strides, at least one, so that the clip's end meets its start: 1.3 seconds
    // gives 3. The lift peaks twice in each.
    const float cycle = t * std::max(1.0f, std::round(clip.Duration * 2));
    const float lift = std::abs(Wave(cycle));
    return {.Offset = {0, 0.07f * lift}, .Degrees = 3 + 5 * Wave(cycle), .Scale = Squash(0.05f - 0.08f * lift)};
}

Pose DeathPose(float t) {
    // The fall is over at 0.4 of the clip, as is the hop; fading begins there, and opacity is 0.5
    // at 0.7.
    const float fall = Out(t * 2.5f);
    return {.Offset = {0.1f * fall, 0.25f * Arch(t * 2.5f) + 0.2f * fall},
            .Degrees = -85 * fall,
            .Scale = Vec2::One * (1 - 0.25f * t),
            .Opacity = InverseLerp(1, 0.4f, t),
            .Flash = InverseLerp(0.2f, 0, t)};
}

// Shines at full strength from its first frame to the end of its sweep, then fades: what it hits is seen to the last.
Pose BeamPose(const BeamSweep& sweep, float t) {
    const float within = sweep.Within > 0 ? sweep.Within : 1;
    // Even a sweep that lasts the whole clip leaves the last tenth for fading, which also keeps
    // the ends of the interpolation apart.
    const float fadeFrom = std::min(within, 0.9f);
    return {.Degrees = sweep.From + sweep.By * Clamp01(t / within),
            .Scale = {1, 0.94f + 0.06f * Wave(t * 9)},
            .Opacity = t <= fadeFrom ? 1 : InverseLerp(1, fadeFrom, t)};
}

Pose MotionPose(EffectMotion motion, float t, bool loops) {
    // A looping effect skips the opening, which would otherwise pop again at every repeat.
    const float opening = loops ? 1 : Pop(t * 5);
    switch (motion) {
        case EffectMotion::Still: return {};
        case EffectMotion::Burst:
            return {.Scale = Vec2::One * (0.3f + 0.7f * Out(t * 2)), .Opacity = InverseLerp(1, 0.4f, t)};
        case EffectMotion::Pulse:
            return {.Scale = Vec2::One * opening * (0.97f + 0.03f * Wave(t)), .Opacity = 0.9f + 0.1f * Wave(t)};
        case EffectMotion::Spin: return {.Degrees = -360 * t, .Scale = Vec2::One * opening};
        case EffectMotion::Sweep:
            return {.Degrees = 50 - 65 * Out(t * 1.5f), .Scale = Vec2::One * (0.75f + 0.25f * Out(t * 3))};
        case EffectMotion::Strike: return {.Scale = {1.3f - 0.9f * t, Out(t * 8)}, .Flash = InverseLerp(0.3f, 0, t)};
        case EffectMotion::Thrust: return {.Scale = {Out(t * 3), 1 - 0.6f * t * t}};
        case EffectMotion::Rise: return {.Offset = {0, 0.6f * Out(t)}, .Scale = Vec2::One * opening};
        case EffectMotion::Drop:
            // Falls from 4 heights up, gathering speed, and lands at 0.3, when the squash begins:
            // at 0.15 it is still 3 heights up.
            return {.Offset = {0, 4 * (1 - Clamp01(t * t / 0.09f))},
                    .Scale = Squash(0.2f * Arch((t - 0.3f) * 4)),
                    .Opacity = Clamp01(t * 8)};
        case EffectMotion::Implode:
            return {.Degrees = 90 * t, .Scale = Vec2::One * (1 - 0.9f * t * t), .Opacity = Clamp01(t * 4)};
        case EffectMotion::Grow: return {.Scale = {0.6f + 0.4f * Out(t * 4), Pop(t * 4)}};
        case EffectMotion::Blink: return {.Opacity = 0.65f + 0.35f * Wave(t * (loops ? 1 : 3))};
        case EffectMotion::Bob: return {.Offset = {0, 0.07f * Wave(t)}, .Scale = Vec2::One * opening};
        // Runs out from its pivot along its height at a steady pace, as a shock wave along the ground.
        case EffectMotion::Run: return {.Scale = {1, t}};
        case EffectMotion::Beam: return BeamPose({}, t);
    }
    throw Unhandled(motion);
}

}  // namespace

// Offsets are added as they stand, neither turned nor scaled by the other pose, so the order of
// the two makes no difference.
Pose Pose::operator*(const Pose& other) const {
    return {Offset + other.Offset, Degrees + other.Degrees, Scale * other.Scale, Opacity * other.Opacity,
            std::max(Flash, other.Flash)};
}

Pose Pose::BlendedTo(const Pose& other, float t) const {
    return {Lerp(Offset, other.Offset, t), Lerp(Degrees, other.Degrees, t), Lerp(Scale, other.Scale, t),
            Lerp(Opacity, other.Opacity, t), Lerp(Flash, other.Flash, t)};
}

Pose EffectPose(EffectMotion motion, float progress, bool loops, const BeamSweep& sweep) {
    if (motion == EffectMotion::Beam)
        return BeamPose(sweep, progress);
    Pose pose = MotionPose(motion, progress, loops);
    // Multiplied onto whatever fade the motion has of its own: at 0.875 it halves the opacity.
    // Beams have returned by now, as they fade by their sweep.
    if (!loops)
        pose.Opacity *= InverseLerp(1, 0.75f, progress);
    return pose;
}

ClipKind KindOfClip(std::string_view name) {
    // The first word found decides, so "attack_ready" winds up and "disappear" does not appear.
    static constexpr std::pair<std::string_view, ClipKind> Words[] = {
        {"idle", ClipKind::Idle},
        {"move", ClipKind::Move},
        {"blink", ClipKind::None},
        {"point", ClipKind::None},
        {"disappear", ClipKind::Disappear},
        {"appear", ClipKind::Appear},
        {"die", ClipKind::Die},
        {"dead", ClipKind::Die},
        {"hitted", ClipKind::Hurt},
        {"heal", ClipKind::Heal},
        {"ready", ClipKind::WindUp},
        {"wait", ClipKind::WindUp},
        {"begin", ClipKind::WindUp},
        {"start", ClipKind::WindUp},
        {"charg", ClipKind::WindUp},
        {"end", ClipKind::Recover},
        {"jump", ClipKind::Jump},
        {"run", ClipKind::Move},
        {"walk", ClipKind::Move},
        {"dash", ClipKind::Move},
        {"targeting", ClipKind::Idle},
    };
    const std::string lower = ToLower(name);
    // The order of the list decides, not the place in the name: "walk_start" winds up. Words match
    // inside longer ones too, so a short new word can catch unrelated names.
    for (const auto& [word, kind] : Words)
        if (Contains(lower, word))
            return kind;
    return ClipKind::Strike;
}

Pose CreaturePose(const RigClip& clip, float time) {
    // Past its end a clip holds its last moment, and a clip without length is taken to be there
    // already.
    const float t = clip.Duration > 0 ? Clamp01(time / clip.Duration) : 1;
    switch (KindOfClip(clip.Name)) {
        case ClipKind::None: break;
        case ClipKind::Idle: return {.Scale = Squash(0.025f * Wave(t))};
        case ClipKind::Move: return WalkPose(clip, t);
        case ClipKind::WindUp:
            // The product adds a quick sideways tremble to the crouch, which is complete a third
            // of the way in.
            return Crouched(Out(t * 3)) * Pose{.Offset = {0.015f * Wave(t * 9), 0}, .Flash = 0.3f * t};
        case ClipKind::Strike: return StrikePose(clip, t);
        // Begins in the full lunge that `StrikePose` reaches at its hit, and eases back to rest.
        case ClipKind::Recover: return Lunging(1 - Out(t));
        case ClipKind::Jump: return {.Offset = {0, 0.5f * Arch(t)}, .Scale = Squash(-0.12f * Arch(t))};
        case ClipKind::Hurt: return Crouched(1 - Out(t * 2.5f));
        case ClipKind::Heal: return {.Scale = Squash(-0.08f * Arch(t)), .Flash = 0.5f * Arch(t)};
        case ClipKind::Appear:
            return {.Scale = {Pop(t * 2.5f), Pop(t * 2)}, .Opacity = Clamp01(t * 5), .Flash = InverseLerp(0.6f, 0, t)};
        case ClipKind::Disappear:
            return {.Offset = {0, 0.3f * t * t}, .Scale = {1 - t * t, 1 + 0.4f * t}, .Opacity = 1 - t * t, .Flash = t};
        case ClipKind::Die: return DeathPose(t);
    }
    return {};
}

}  // namespace Engine
