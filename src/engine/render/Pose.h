// How one picture is moved, leant and squashed so that it seems animated.
#pragma once

#include "base/Enum.h"
#include "engine/animation/RigDefinition.h"
#include "engine/scene/Transform2D.h"

namespace Engine {

struct Pose {
    // In heights of the picture.
    Vec2 Offset;
    float Degrees = 0;
    Vec2 Scale = Vec2::One;
    float Opacity = 1;
    // How far the picture is washed with white.
    float Flash = 0;

    Transform2D ToTransform(float height) const { return Transform2D::From(Offset * height, Degrees, Scale); }
    // Both at once.
    Pose operator*(const Pose& other) const;
    Pose BlendedTo(const Pose& other, float t) const;
};

VEXEL_ENUM(EffectMotion, Still, Burst, Pulse, Spin, Sweep, Strike, Thrust, Rise, Drop, Implode, Grow, Blink, Bob, Run,
           Beam);

// Where a beam points: `From` degrees counter-clockwise from the right, turning by `By` degrees over the first
// `Within` of its clip.
struct BeamSweep {
    float From = 0;
    float By = 0;
    float Within = 1;
};

// `progress` runs from 0 to 1. An effect that plays once ends invisible; one that loops joins up. Only a beam reads
// the sweep.
Pose EffectPose(EffectMotion motion, float progress, bool loops, const BeamSweep& sweep = {});

// What a clip of a rig shows, as told by the words in its name.
enum class ClipKind { None, Idle, Move, WindUp, Strike, Recover, Jump, Hurt, Heal, Appear, Disappear, Die };
ClipKind KindOfClip(std::string_view name);

// A creature that faces left, `time` seconds into the clip.
Pose CreaturePose(const RigClip& clip, float time);

}  // namespace Engine
