// A catalogue line, parsed for one address.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/RigDefinition.h"
#include "engine/assets/art/Picture.h"
#include "engine/audio/Synth.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pose.h"

namespace Engine {

VEXEL_ENUM(AssetKind, Sprite, Clip, Rig, Particle, Trail, Floor, Group, Sound, Music);

inline constexpr float DefaultClipLength = 0.5f;

// A picture shown only at some moments, with its own place and motion.
struct OwnLook {
    Art::Picture Picture;
    // Where its pivot sits in the part.
    Vec2 Position;
    std::optional<EffectMotion> Motion;
    BeamSweep Sweep;
};

// The root of an object or one of its children.
struct RecipePart {
    std::string Name;
    AssetKind Kind = AssetKind::Sprite;
    // Without layers for the kinds that have no picture.
    Art::Picture Picture;

    Vec2 Position;
    std::optional<SortingLayer> Layer;
    int Order = 0;
    bool IsAdditive = false;
    float SpinSpeed = 0;
    std::optional<Color> TrailColor;

    std::optional<float> Length;
    std::optional<float> HitTime;
    bool Loop = false;
    std::optional<EffectMotion> Motion;
    BeamSweep Sweep;

    bool HasGroundShadow = false;
    RigDefinition Rig;
    // A rig that shows nothing while none of its tracks plays a clip, as an effect's set-up pose.
    bool IsHiddenAtSetup = false;
    std::map<std::string, Art::Picture> Skins;
    // Shown instead while a clip of that name plays on the topmost track.
    std::map<std::string, OwnLook> ClipLooks;
    // A sprite's look while the game plays it as a flat clip, instead of the still picture.
    std::optional<OwnLook> Played;
    // A rig's limbs: this look, centred on every bone whose name starts with the key, drawn under the body.
    std::map<std::string, Art::Picture> Limbs;

    ParticleSettings Particles;

    std::vector<Art::Picture> Decorations;
    float DecorationDensity = 0.3f;

    SoundRecipe Sound;
};

// The root comes first. Throws a DataErrorException or a FormatException that says what is wrong.
std::vector<RecipePart> ParseRecipe(std::string_view text, std::string_view address);

}  // namespace Engine
