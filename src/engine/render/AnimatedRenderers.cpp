/*
 * Draws animated sprites from two sources: a lone sprite clip, drawn by a free function, and a
 * rig, whose playing tracks decide both picture and pose. For a rig, a picture is chosen from worn
 * skins, then per-clip looks, then frames picked by clip progress, while the poses of the tracks
 * are combined into one. Drawing layers these as successive transforms on the draw list, so the
 * order of scale, shadow, limbs, aim turn and offset matters. The bounds functions work separately
 * from the drawing and leave a margin for movement, so a change to how something is placed or
 * posed must be matched there.
 */
#include "engine/render/AnimatedRenderers.h"

#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

const Sprite& FrameAt(const std::vector<const Sprite*>& frames, float progress) {
    const int count = static_cast<int>(frames.size());
    // The clamp keeps the end of a clip on its last frame: with 4 frames, progress 0.5 picks index
    // 2, and progress 1 gives 4, which is held to 3. The list must not be empty, or at() throws.
    return *frames.at(Clamp(ToInt(progress * count), 0, count - 1));
}

float ProgressOf(const RigClip& clip, float time) {
    // A clip without length counts as finished, which avoids dividing by zero and shows the last
    // frame.
    return clip.Duration > 0 ? Clamp01(time / clip.Duration) : 1;
}

// A dropping picture starts this many of its heights up; other poses stay within one.
float PoseReach(std::optional<EffectMotion> motion) {
    return motion == EffectMotion::Drop ? 4 : 1;
}

// A picture placed with its pivot at `position` reaches no farther than this, however it is posed.
Rect OwnReach(const Sprite& sprite, Vec2 size, Vec2 position, std::optional<EffectMotion> motion) {
    // The margin is measured in picture heights: a picture 2 high gets 2 on each side, or 8 if its
    // motion is Drop.
    return ReachOf(sprite, size).Expanded(size.Y * PoseReach(motion)).Moved(position);
}

Rect Encompassing(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin())},
                             {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
}

SpriteStyle Posed(SpriteStyle style, const Pose& pose) {
    style.Tint.A *= pose.Opacity;
    // A flat colour the caller has already set wins over the white flash of the pose, so a filled
    // rig does not flash. Opacity multiplies in either case: alpha 0.8 at opacity 0.5 gives 0.4.
    if (style.FlatAmount <= 0) {
        style.FlatAmount = pose.Flash;
        style.FlatColor = Color::White;
    }
    return style;
}

void DrawPosed(DrawList& list, const Sprite& sprite, Vec2 size, const Pose& pose, SpriteStyle style) {
    style = Posed(style, pose);
    // The changed transform stays on the list, so callers do this last or restore it themselves.
    list.SetTransform(list.Transform() * pose.ToTransform(size.Y));
    list.AddSprite(sprite, sprite.BoundsAt(size), style);
}

}  // namespace

// Skin pictures are not painted here, as which ones are needed depends on the rig;
// RigRenderer::PaintAhead adds those that are worn.
void RigLook::PaintAhead() const {
    for (const Sprite* frame : Frames)
        frame->PaintAhead();
    for (const auto& [clip, look] : ClipLooks)
        look.Picture->PaintAhead();
    for (const auto& [bone, limb] : Limbs)
        limb->PaintAhead();
    if (Shadow)
        Shadow->PaintAhead();
}

SpriteClipRenderer::SpriteClipRenderer(const SpriteClip& clip)
    : SpriteRenderer(clip.Definition().Look->Frames.at(0), SortingLayer::HighParticle) {
    ShowClip(clip);
}

Rect ReachOfSpriteClip(const SpriteClip& clip, Vec2 size) {
    const SpriteClipLook& look = *clip.Definition().Look;
    return OwnReach(*look.Frames.at(0), size, look.Position, look.Motion);
}

void DrawSpriteClip(DrawList& list, const SpriteClip& clip, Vec2 size, const SpriteStyle& style) {
    const SpriteClipLook& look = *clip.Definition().Look;
    // The offset goes on before the pose, so scaling or turning in the pose happens around the
    // moved pivot.
    if (look.Position != Vec2::Zero)
        list.SetTransform(list.Transform() * Transform2D::From(look.Position));
    DrawPosed(list, FrameAt(look.Frames, clip.Progress()), size,
              EffectPose(look.Motion, clip.Progress(), clip.Definition().Loop, look.Sweep), style);
}

const RigLook* RigRenderer::Look() const {
    return _rig.Definition().Look.get();
}

void RigRenderer::PaintAhead() const {
    const RigLook* look = Look();
    if (!look)
        return;
    for (const std::string& skin : _rig.Skins())
        if (const auto found = look->Skins.find(skin); found != look->Skins.end())
            found->second->PaintAhead();
    look->PaintAhead();
}

Rect RigRenderer::BodyBounds() const {
    return Look() ? CurrentSprite().Bounds() : Rect{};
}

// Joins the first frame, each clip look at its offset and each limb at its bone's present place,
// whichever clip is playing. Bounds therefore need no change when a clip look takes over, but they
// do follow limb bones.
Rect RigRenderer::LocalBounds() const {
    if (!Look())
        return {};
    const Sprite& sprite = *Look()->Frames.at(0);
    // Absolute values are taken because a negative scale mirrors the picture: scales of -2 and 1
    // give 2.
    const Vec2 size = sprite.Size() * std::max(std::abs(_rig.ScaleX), std::abs(_rig.ScaleY));
    Rect reach = ReachOf(sprite, size);
    if (Look()->TurnsWithAim) {
        // Any turn stays within the circle through the corner farthest from the origin.
        const Vec2 corner{std::max(std::abs(reach.XMin()), std::abs(reach.XMax())),
                          std::max(std::abs(reach.YMin()), std::abs(reach.YMax()))};
        // A farthest corner of (3, 4) gives radius 5, hence a square of side 10.
        const float radius = corner.Magnitude();
        reach = Rect::FromCenter({}, {2 * radius, 2 * radius});
    }
    reach = reach.Expanded(size.Y * PoseReach(Look()->Motion));
    const float scale = std::max(std::abs(_rig.ScaleX), std::abs(_rig.ScaleY));
    for (const auto& [clip, own] : Look()->ClipLooks) {
        const Vec2 at{own.Position.X * _rig.ScaleX, own.Position.Y * _rig.ScaleY};
        reach = Encompassing(
            reach, OwnReach(*own.Picture, own.Picture->Size() * scale, at, own.Motion ? own.Motion : Look()->Motion));
    }
    for (const auto& [name, limb] : Look()->Limbs) {
        const Vec2 place = LimbPlace(name);
        reach = Encompassing(
            reach, ReachOf(*limb, limb->Size() * scale).Moved({place.X * _rig.ScaleX, place.Y * _rig.ScaleY}));
    }
    return reach;
}

float RigRenderer::AimTurn() const {
    if (!Look()->TurnsWithAim)
        return 0;
    const auto aim = _rig.Bones().find("aim");
    // A bone practically at the origin has no usable direction, so it causes no turn.
    if (aim == _rig.Bones().end() || aim->second.LocalPosition.SqrMagnitude() < 1e-10f)
        return 0;
    // Only the change from the set-up direction counts: set up at 10 and now at 55, the picture
    // turns by 45.
    return aim->second.LocalPosition.Angle() - aim->second.SetupPosition().Angle();
}

namespace {

// Higher tracks win, and an entry without a clip is passed over in favour of the track below.
const TrackEntry* TopmostClip(const Rig& rig) {
    for (int track = Rig::TrackCount - 1; track >= 0; --track)
        if (const TrackEntry* entry = rig.GetCurrent(track); entry && entry->Clip)
            return entry;
    return nullptr;
}

}  // namespace

const RigClipLook* RigRenderer::CurrentClipLook() const {
    // A worn skin replaces the clip's picture in CurrentSprite, so the clip's offset must not move
    // it either.
    for (const std::string& skin : _rig.Skins())
        if (Look()->Skins.contains(skin))
            return nullptr;
    const TrackEntry* entry = TopmostClip(_rig);
    return entry ? ClipLookOf(entry->Clip->Name) : nullptr;
}

namespace {

// The rig that the node hangs under: the parent's own or the first of its other children's, as a creature's body.
const Rig* OwnerRig(const Node& node) {
    Node* parent = node.Parent();
    if (!parent)
        return nullptr;
    if (const Rig* rig = parent->FindComponent<Rig>())
        return rig;
    for (const auto& child : parent->Children())
        if (child.get() != &node)
            if (const Rig* rig = child->FindComponent<Rig>())
                return rig;
    return nullptr;
}

}  // namespace

// A look keyed "clip@owner" is preferred to the plain clip name. For a clip "attack" under a rig
// at "creatures/wolf", "attack@wolf" is tried first, then "attack".
const RigClipLook* RigRenderer::ClipLookOf(std::string_view clip) const {
    const auto& looks = Look()->ClipLooks;
    if (Look()->HasOwnersLooks)
        if (const Rig* owner = OwnerRig(GetNode()); owner) {
            const std::string_view address = owner->Definition().Address;
            // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole
            // address is the name.
            const std::string_view name = address.substr(address.find_last_of('/') + 1);
            if (const auto own = looks.find(std::string(clip) + "@" + std::string(name)); own != looks.end())
                return &own->second;
        }
    const auto own = looks.find(clip);
    return own != looks.end() ? &own->second : nullptr;
}

// The first worn skin with a picture wins, then the look of the topmost clip, then a frame by that
// clip's progress. With no clip playing, the middle frame is shown.
const Sprite& RigRenderer::CurrentSprite() const {
    for (const std::string& skin : _rig.Skins())
        if (const auto found = Look()->Skins.find(skin); found != Look()->Skins.end())
            return *found->second;
    if (const RigClipLook* own = CurrentClipLook())
        return *own->Picture;
    if (const TrackEntry* entry = TopmostClip(_rig))
        return FrameAt(Look()->Frames, ProgressOf(*entry->Clip, entry->ClipTime()));
    return FrameAt(Look()->Frames, 0.5f);
}

Pose RigRenderer::PoseOf(const RigClip& clip, float time, bool loops) const {
    std::optional<EffectMotion> motion = Look()->Motion;
    const BeamSweep* sweep = &Look()->Sweep;
    // The look is found for the clip passed in, not the topmost one, so each track and each
    // outgoing clip keeps its own motion. The sweep is replaced only along with the motion, so the
    // two stay a pair.
    if (const RigClipLook* own = ClipLookOf(clip.Name); own && own->Motion) {
        motion = own->Motion;
        sweep = &own->Sweep;
    }
    if (!motion)
        return CreaturePose(clip, time);
    // An effect in three clips fades in, holds and fades out instead of playing its whole motion three times.
    const float progress = ProgressOf(clip, time);
    const ClipKind kind = KindOfClip(clip.Name);
    // Opacity is full after a third of the clip.
    if (!loops && (kind == ClipKind::WindUp || kind == ClipKind::Appear))
        return {.Scale = Vec2::One * Lerp(0.3f, 1.0f, progress * 2), .Opacity = Clamp01(progress * 3)};
    // Halfway through, the scale is 0.85 and the opacity 0.5.
    if (!loops && (kind == ClipKind::Recover || kind == ClipKind::Disappear || kind == ClipKind::Die))
        return {.Scale = Vec2::One * (1 - 0.3f * progress), .Opacity = 1 - progress};
    return EffectPose(*motion, progress, loops, *sweep);
}

Pose RigRenderer::CurrentPose() const {
    Pose pose;
    for (int track = 0; track < Rig::TrackCount; ++track) {
        const TrackEntry* entry = _rig.GetCurrent(track);
        if (!entry)
            continue;
        // An entry without a clip gives a neutral pose, which lets the clip it mixes from fade
        // back to rest.
        Pose layer = entry->Clip ? PoseOf(*entry->Clip, entry->ClipTime(), entry->Loop) : Pose{};
        // The comparison also keeps the division below from meeting a zero duration. At 0.1 into a
        // mix of 0.4, the new pose has a weight of 0.25.
        if (entry->MixingFrom && entry->MixTime < entry->MixDuration)
            layer = PoseOf(*entry->MixingFrom, entry->MixingFromTime, false)
                        .BlendedTo(layer, entry->MixTime / entry->MixDuration);
        pose = pose * layer;
    }
    // Spin follows game time, not clip time, so changing clips does not restart it.
    pose.Degrees += Repeat(Look()->SpinSpeed * GameTime::Now(), 360);
    return pose;
}

void RigRenderer::Draw(DrawList& list) const {
    if (!Look() || (Look()->IsHiddenAtSetup && !TopmostClip(_rig)))
        return;
    const Pose pose = CurrentPose();
    const Color tint = _rig.GetColor() * GetColor();
    list.SetTransform(list.Transform() * Transform2D::From({}, 0, {_rig.ScaleX, _rig.ScaleY}));
    // The shadow is added before the pose and the aim turn, so it takes on the fading but neither
    // the movement nor the rig's colour.
    if (const Sprite* shadow = Look()->Shadow)
        list.AddSprite(*shadow, shadow->Bounds(), {.Tint = Color::White.WithAlpha(tint.A * pose.Opacity)});
    const SpriteStyle style{.Tint = tint, .Blend = Blend, .FlatAmount = _rig.FillPhase, .FlatColor = _rig.FillColor};
    // Limbs come before the aim turn so that it does not turn them. The style is passed unposed,
    // since DrawLimbs and DrawPosed each apply the pose's opacity once.
    DrawLimbs(list, pose, style);
    list.SetTransform(list.Transform() * Transform2D::From({}, AimTurn(), Vec2::One));
    // Coming after the aim turn, the offset is turned with it.
    if (const RigClipLook* own = CurrentClipLook(); own && own->Position != Vec2::Zero)
        list.SetTransform(list.Transform() * Transform2D::From(own->Position));
    const Sprite& sprite = CurrentSprite();
    DrawPosed(list, sprite, sprite.Size(), pose, style);
}

// The limbs stay where their bones are, as what follows the bones does: the body's breathing and lunging do not move
// them, but they fade and flash with it.
void RigRenderer::DrawLimbs(DrawList& list, const Pose& pose, const SpriteStyle& style) const {
    if (Look()->Limbs.empty())
        return;
    const SpriteStyle posed = Posed(style, pose);
    const Transform2D body = list.Transform();
    for (const auto& [name, limb] : Look()->Limbs) {
        // Each limb starts from the saved transform, or the places of the earlier limbs would add
        // up.
        list.SetTransform(body * Transform2D::From(LimbPlace(name)));
        list.AddSprite(*limb, limb->Bounds(), posed);
    }
    // Draw goes on from this transform to place the body, so the last limb's place must not remain
    // in it.
    list.SetTransform(body);
}

// A bone that nothing has asked for yet is still in its set-up place.
Vec2 RigRenderer::LimbPlace(std::string_view bone) const {
    if (const auto found = _rig.Bones().find(bone); found != _rig.Bones().end())
        return found->second.LocalPosition;
    const auto& setup = _rig.Definition().Bones;
    const auto found = setup.find(bone);
    // A limb whose bone is unknown to the rig sits at the origin.
    return found != setup.end() ? found->second : Vec2::Zero;
}

}  // namespace Engine
