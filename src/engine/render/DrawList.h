// One frame's triangles in painting order, merged into as few batches as textures, blending and clipping allow.
// The world and the UI both fill it; a window or `Rasterize` turns it into pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Transform2D.h"

namespace Engine {

enum class BlendMode : std::uint8_t { Normal, Additive };

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };

// Which part of a sprite a fill amount below 1 keeps. The radial ones start at twelve o'clock.
enum class FillMethod : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct SpriteStyle {
    Color Tint{1, 1, 1, 1};
    SpriteDrawMode Mode = SpriteDrawMode::Simple;
    BlendMode Blend = BlendMode::Normal;
    // Multiplies the borders of a sliced sprite and the tiles of a tiled one.
    float DetailScale = 1;
    float FillAmount = 1;
    FillMethod Fill = FillMethod::FromLeft;
    // Paints the sprite's shape over with `FlatColor`, from 0 (not at all) to 1 (a silhouette).
    float FlatAmount = 0;
    Color FlatColor{1, 1, 1, 1};
    // Mirrors the picture inside its rectangle.
    bool FlipX = false;
    bool FlipY = false;
    // For a sprite whose size is passing on its way to or from rest, as a popup's while it scales in or out: how much
    // larger it stands at rest than now. A plain sprite then takes its picture at the size it is drawn at rest, which
    // it is about to need or has just had, drawn down by the texture, rather than a smaller copy made for a size that
    // does not come back; past `MostGrowthToRest` it takes its own size.
    float GrowthToRest = 1;
    static constexpr float MostGrowthToRest = 4;
};

// What a list does with a picture that is not painted yet.
enum class Unpainted : std::uint8_t {
    // Paints it at once, for a frame that is kept or compared.
    PaintNow,
    // Leaves it out and has it painted on another thread, for a window's frame, which would rather show a picture
    // a frame or two late than stutter.
    ShowLater,
};

// `Uv` runs from (0, 0) at the bottom left of the region to (1, 1).
struct MeshVertex {
    Vec2 Position;
    Vec2 Uv{0.5f, 0.5f};
    Color Tint{1, 1, 1, 1};
};

class DrawList {
public:
    // In output pixels and whole-texture coordinates.
    struct Vertex {
        float X, Y;
        Pixel Tint;
        float U, V;
    };
    struct PixelRect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;

        bool operator==(const PixelRect&) const = default;
    };
    // One draw call. Without a texture it is plain colour.
    struct Batch {
        std::shared_ptr<const Texture> Source;
        BlendMode Blend = BlendMode::Normal;
        PixelRect Clip;
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    explicit DrawList(Viewport viewport = {}) { Reset(viewport); }

    // Starts a new frame: empty, untransformed and clipped to the canvas.
    void Reset(Viewport viewport, Unpainted unpainted = Unpainted::PaintNow);
    const Viewport& Output() const { return _viewport; }

    // Maps the coordinates of every later call to the canvas.
    void SetTransform(const Transform2D& toCanvas);
    const Transform2D& Transform() const { return _toCanvas; }
    // Output pixels per unit under the current transform.
    float PixelsPerUnit() const;
    // The nearest point that lies on a pixel corner, which keeps text sharp.
    Vec2 SnapToPixel(Vec2 point) const;

    // Multiplies the alpha of every later call, until set again.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }

    // Narrows the clip to the box around the transformed `rect`, until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();
    // False when nothing inside `rect` can show.
    bool IsVisible(const Rect& rect) const;
    // False when the sprite is to be left out of this frame, as its full picture is not painted yet.
    bool IsReady(const Sprite& sprite);
    // A frame that lacks what the rest stands on, such as the floor of the world: a window goes on showing the frame
    // before until one is whole.
    void MarkUnfinished() { _isUnfinished = true; }
    bool IsUnfinished() const { return _isUnfinished || (_heldFrames > 0 && _hasLeftOut); }
    // Whether a picture was left out of this frame for want of its painting.
    bool HasLeftOut() const { return _hasLeftOut; }
    // For the first frame of a screen that comes in whole behind a loading screen or an effect: this frame and those
    // after it count as unfinished while they leave a picture out, until one is whole or `MostHeldFrames` have
    // passed. Kept across `Reset`.
    void HoldUntilWhole() { _heldFrames = MostHeldFrames; }
    // Some 0.6 s at 50 frames a second, past which a screen that cannot come in whole shows what it has.
    static constexpr int MostHeldFrames = 30;

    void AddRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Normal);
    // Smooth-edged and needing no sprite. A radius past half the shorter side gives a pill or a disc.
    void AddRoundedRect(const Rect& rect, float radius, Color top, Color bottom);
    void AddRoundedOutline(const Rect& rect, float radius, float width, Color color);
    void AddQuad(const TextureRegion& region, const Rect& rect, Color tint, BlendMode blend = BlendMode::Normal);
    // Tinted from the top edge's colour down to the bottom edge's.
    void AddQuad(const TextureRegion& region, const Rect& rect, Color top, Color bottom);
    // Fits the sprite's body to `rect`.
    void AddSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {});
    // Triangles; an empty region draws plain colour.
    void AddMesh(const TextureRegion& region, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 BlendMode blend = BlendMode::Normal);

    struct StrokePoint {
        Vec2 Position;
        float Width = 1;
        Color Tint{1, 1, 1, 1};
    };
    // A smooth-edged band through the points. It is closed when the last point repeats the first.
    void AddStroke(std::span<const StrokePoint> points, BlendMode blend = BlendMode::Normal);

    // Drawing kept to be added again: a widget that stands still adds the same plain-colour triangles every frame.
    // The clip and its depth, and the times the list has left out what it held, which a recording must not span.
    const PixelRect& Clip() const { return _clips.back(); }
    std::size_t ClipDepth() const { return _clips.size(); }
    int Omissions() const { return _omissions; }
    // Plain-colour triangles in output pixels as an earlier call under some transform, opacity and clip added them;
    // `Indices` count from the first of `Vertices`. Never changed once made, so that whoever holds one knows the
    // triangles added from it without reading them.
    struct Recording {
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
    };
    // Where the list holds a recording's triangles as they are: its vertices from `FirstVertex` and its indices,
    // shifted by that, from `FirstIndex`, all in one batch.
    struct Replay {
        std::shared_ptr<const Recording> From;
        int FirstVertex = 0;
        int FirstIndex = 0;
    };
    // Under the same transform, opacity and clip as when it was recorded.
    void AddRecorded(std::shared_ptr<const Recording> recording);
    // In the order they were added; those that the list changed since, by leaving out what a panel hides, are gone.
    std::span<const Replay> Replays() const { return _replays; }

    // A scrolled list's content, drawn moved by whole pixels from where it lies at rest: its batches, the clip it
    // stays inside and how far it is moved, so that a frame kept from the one before can take what only moved from
    // there. `Owner` tells one list from another.
    struct ScrolledPart {
        const void* Owner = nullptr;
        PixelRect Clip;
        int ShiftX = 0, ShiftY = 0;
        int FirstBatch = 0, EndBatch = 0;
    };
    // Everything added until `EndScrolled` is moved by the given whole output pixels, in batches of its own. A list
    // inside another one moves with the outer one alone.
    void BeginScrolled(const void* owner, int shiftX, int shiftY);
    void EndScrolled();
    bool IsInScrolledPart() const { return _scrolledDepth > 0; }

    // Everything added from here on lies over what came before as an overlay, as a popup's dimmer and the popup over
    // the page: a window keeps what lies under it painted apart, and paints that again only where it changes.
    void BeginOverlay();
    // The first batch of the overlay last begun; none where the list has none, or where what came before it was left
    // out under a backdrop that hides all.
    std::optional<int> FirstOverlayBatch() const { return _overlayFrom; }
    // Everything added from here on lies over the overlay's dimmer: a window keeps the page with the dimmer over it
    // painted apart as well, and a popup that grows or shrinks over it then paints only its own pixels.
    void EndOverlayDimmer();
    // The first batch after the overlay's dimmer; none where the overlay has none, or the dimmer drew nothing.
    std::optional<int> FirstOverDimmerBatch() const { return _overDimmerFrom; }
    // The pixels that the overlay's opaque panels paint over whole, where they hide what lies under them: what lies
    // under the overlay does not show there.
    std::span<const PixelRect> OverlayCovers() const { return _overlayCovers; }
    Vec2 PixelShift() const { return _shift; }
    std::span<const ScrolledPart> ScrolledParts() const { return _scrolled; }

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

    // An opaque rounded box over at least this share of the output, under no turn, hides what lies wholly under it:
    // those triangles are left out of the list, and neither painted nor compared with the frame before.
    static constexpr float LeastHidingShare = 0.25f;

    // A window draws its frames into one list, and a popup's panel hides the same page under it frame after frame.
    // Set, the list foresees each frame's hiding boxes from the frame before and leaves out at once what one of them
    // would leave out later, instead of adding it first. It counts only on a box that came in the same place in the
    // last `FramesAlikeCountedOn` frames, as one that came elsewhere, a panel scaling in or out or sliding, will most
    // likely move again. Where the frame then does not hide as foreseen, as when a popup that stood still closes,
    // `NeedsRedrawing` says so, and the frame is drawn again after `StartOver`, which foresees nothing.
    bool ForeseesHiding = false;
    // Three, as a window may show the same moment twice, as a script's tap does before it clicks: a panel that moves
    // only from one moment to the next then comes alike in two frames in a row.
    static constexpr int FramesAlikeCountedOn = 3;
    // The first hidings of a frame, as many as a mask has bits, are foreseen triangle by triangle: what straddles
    // one of their edges is cut as it is added, and the box then need not walk the list. Later ones hide whole
    // shapes only, and walk the list.
    static constexpr std::size_t MostCutHidings = 32;
    bool NeedsRedrawing() const;
    // How many hidings the frame has come to so far.
    std::size_t Hidings() const { return _hidings.size(); }
    // Counts on none of the frame before's hidings from the `first` on in this frame, as what hid there has moved
    // since, as a popup does in the first frame of its scaling out: the frame is then made once, where counting on
    // them would have it made again. One that something was left out for already stays counted on.
    void ForeseeNothingFrom(std::size_t first);
    // Empties the list for the same frame again.
    void StartOver();

private:
    // Where a hiding box or backdrop left out what lay under it: a vertex inside the bounds, a triangle with every
    // corner inside.
    struct Hiding {
        bool IsWhole = false;
        float Left = 0, Top = 0, Right = 0, Bottom = 0;
        // Something was left out before it came, as it was foreseen to come.
        bool IsReliedOn = false;
        // How many frames in a row, up to this one, it came in the same place in the list's order of hidings.
        int FramesAlike = 1;
        // Foreseen to come, as it came alike in the last `FramesAlikeCountedOn` frames.
        bool IsCountedOn = false;

        bool Holds(const Vertex& vertex) const {
            return vertex.X >= Left && vertex.X <= Right && vertex.Y >= Top && vertex.Y <= Bottom;
        }
        bool LeavesOutAll(const Hiding& other) const {
            return IsWhole || (!other.IsWhole && Left <= other.Left && Right >= other.Right && Top <= other.Top &&
                               Bottom >= other.Bottom);
        }
        bool IsSameBox(const Hiding& other) const {
            return !IsWhole && !other.IsWhole && Left == other.Left && Right == other.Right && Top == other.Top &&
                   Bottom == other.Bottom;
        }
        bool HidesAlike(const Hiding& other) const { return IsWhole ? other.IsWhole : IsSameBox(other); }
    };
    // The box round some vertices, in output pixels.
    struct Bounds;

    Batch& BatchFor(const Texture* source, BlendMode blend);
    void Clear();
    // This frame's foreseen hidings, from the frames before.
    void Foresee();
    // Whether a hiding still to come in this frame, as foreseen, will leave out every vertex in `box`; if not, the
    // hidings still to come that may leave out some of its triangles, a bit each.
    bool IsForeseenHidden(const Bounds& box, std::uint32_t& meeting);
    // Leaves out of the vertices added from `firstVertex` the triangles of `indices`, counted from there, that lie
    // wholly inside one of the `meeting` hidings, and the vertices that only they used, as the hidings would when
    // they come. The hidings that left out any, a bit each; the triangles kept are then in `_cutScratch`, counted
    // from `firstVertex`.
    std::uint32_t CutForeseen(std::uint32_t meeting, std::size_t firstVertex, std::span<const int> indices);
    // Notes that the frame left out what the given hidings, a bit each, are foreseen to hide.
    void RelyOn(std::uint32_t hidings);
    void Hid(const Hiding& hiding);
    void LeaveOutUnder(const Rect& solid);
    // After `LeaveOutUnder` moved the kept vertices to `places`: the replays whose triangles it kept whole, moved.
    void KeepWholeReplays(std::span<const int> places, std::span<const std::uint8_t> used,
                          std::span<const int> keptBefore);
    PixelRect OutputBox(const Rect& rect) const;
    Vec2 ToOutput(Vec2 point) const { return _toOutput.Apply(point) + _shift; }

    Viewport _viewport;
    Unpainted _unpainted = Unpainted::PaintNow;
    bool _isUnfinished = false;
    bool _hasLeftOut = false;
    int _heldFrames = 0;
    Transform2D _toCanvas;
    Transform2D _toOutput;
    // Added to every point after `_toOutput`, so that a scrolled part's vertices move by exactly whole pixels.
    Vec2 _shift;
    int _scrolledDepth = 0;
    bool _breaksBatch = false;
    std::vector<ScrolledPart> _scrolled;
    std::optional<int> _overlayFrom;
    std::optional<int> _overDimmerFrom;
    std::vector<PixelRect> _overlayCovers;
    float _opacity = 1;
    std::vector<PixelRect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<Replay> _replays;
    int _omissions = 0;
    std::vector<int> _hiddenScratch;
    std::vector<int> _keptScratch;
    std::vector<Hiding> _hidings;
    // The frame before's, counted on or not, then the frame before that's.
    std::vector<Hiding> _foreseen;
    std::vector<Hiding> _hidingsBefore;
    bool _missedForecast = false;
    bool _hasLeftOutForeseen = false;
    std::vector<std::uint8_t> _usedScratch;
    std::vector<std::uint32_t> _insideScratch;
    std::vector<int> _cutScratch;
    // A recording as the hidings to come cut it: what is left of it kept as a recording of its own, which the frame
    // before's comparison then passes over, made once while it is cut by the same boxes in the same places.
    struct Cut {
        std::shared_ptr<const Recording> From;
        std::uint32_t Meeting = 0;
        std::vector<std::array<float, 4>> Boxes;
        // Which of them left out some of it; none where it is kept whole.
        std::uint32_t ReliedOn = 0;
        // Null where nothing is left.
        std::shared_ptr<const Recording> Left;
    };
    // This frame's cuts and the frame before's, which this one takes over as it meets them.
    std::vector<Cut> _cuts;
    std::vector<Cut> _cutsBefore;
    const Cut& CutOf(const std::shared_ptr<const Recording>& recording, std::uint32_t meeting);
    std::vector<int> _renumberScratch;
};

// Draws the list in software, as a window would show it.
Bitmap Rasterize(const DrawList& list);

}  // namespace Engine
