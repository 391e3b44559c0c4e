// The pictures of rigs and sprite clips. Each sits on the node of the timeline it shows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Pose.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

class Rig;
class SpriteClip;

struct SpriteClipLook {
    // At least one, spread evenly over the clip.
    std::vector<const Sprite*> Frames;
    EffectMotion Motion = EffectMotion::Burst;
    BeamSweep Sweep;
    // Where the frames' pivot sits, in the renderer's units.
    Vec2 Position;
};

// A picture that a rig shows while one clip plays, with its own place and motion.
struct RigClipLook {
    const Sprite* Picture = nullptr;
    // Where its pivot sits in the rig's space.
    Vec2 Position;
    // The rig's own unless set.
    std::optional<EffectMotion> Motion;
    BeamSweep Sweep;
};

struct RigLook {
    // At least one, spread evenly over each clip.
    std::vector<const Sprite*> Frames;
    // Shown instead while that skin is worn.
    std::map<std::string, const Sprite*, std::less<>> Skins;
    // Shown instead while a clip of that name plays on the topmost track that plays one.
    std::map<std::string, RigClipLook, std::less<>> ClipLooks;
    // Some of them are for one owner only, as "attack02_eff@Viking_BossGiantOctopus".
    bool HasOwnersLooks = false;
    // Drawn centred on these bones wherever they are, under the body, as tentacles that hurt where they lie.
    std::vector<std::pair<std::string, const Sprite*>> Limbs;
    // Set for an effect; a rig without it moves like a creature.
    std::optional<EffectMotion> Motion;
    BeamSweep Sweep;
    const Sprite* Shadow = nullptr;
    float SpinSpeed = 0;
    // Set when the rig lists an "aim" bone: the picture turns round the rig's origin by as much as that bone has
    // turned from its set-up place, as a real rig bends its art along such a bone.
    bool TurnsWithAim = false;
    // Shows nothing while no track plays a clip (an empty one plays none).
    bool IsHiddenAtSetup = false;

    // Has its frames, its clips' pictures and its shadow painted ahead (`Sprite::PaintAhead`); skins are worn later.
    void PaintAhead() const;
};

// A sprite renderer that shows its clip from the start.
class SpriteClipRenderer : public SpriteRenderer {
public:
    explicit SpriteClipRenderer(const SpriteClip& clip);
};

// What a sprite renderer that shows a clip draws, and how far that may reach from its node.
void DrawSpriteClip(DrawList& list, const SpriteClip& clip, Vec2 size, const SpriteStyle& style);
Rect ReachOfSpriteClip(const SpriteClip& clip, Vec2 size);

// It follows the rig's definition, facing, colour and fill.
class RigRenderer : public Renderer {
public:
    explicit RigRenderer(const Rig& rig) : _rig(rig) {}

    // The body at rest in the node's units, for placing things above it or fitting it into a box.
    Rect BodyBounds() const;
    // Has the pictures of its look and of the skins it wears painted ahead (`Sprite::PaintAhead`).
    void PaintAhead() const;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const RigLook* Look() const;
    // The look of its own of the clip on the topmost track that plays one, if it has one.
    const RigClipLook* CurrentClipLook() const;
    // The look of its own for that clip: the one for the rig it hangs under ("clip@owner") when there is one.
    const RigClipLook* ClipLookOf(std::string_view clip) const;
    const Sprite& CurrentSprite() const;
    Pose CurrentPose() const;
    void DrawLimbs(DrawList& list, const Pose& pose, const SpriteStyle& style) const;
    Vec2 LimbPlace(std::string_view bone) const;
    Pose PoseOf(const RigClip& clip, float time, bool loops) const;
    // Degrees, in the rig's own space before the facing.
    float AimTurn() const;

    const Rig& _rig;
};

}  // namespace Engine
