#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/Math.h"

namespace Engine {
namespace {

constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

// Appends `from`'s indices, each moved on by `offset`, four at a time: a still page adds some 150,000 indices a frame
// from its kept shapes, and one at a time that loop's cost swung by half with where the code happened to lie.
void AppendOffset(std::vector<int>& to, std::span<const int> from, int offset) {
    const std::size_t first = to.size();
    to.resize(first + from.size());
    int* const target = to.data() + first;
    std::size_t at = 0;
#ifdef __SSE2__
    const __m128i by = _mm_set1_epi32(offset);
    for (; at + 4 <= from.size(); at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from.data() + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at), _mm_add_epi32(four, by));
    }
#endif
    for (; at < from.size(); ++at)
        target[at] = from[at] + offset;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

Color Faded(Color color, float factor) {
    color.A *= factor;
    return color;
}

std::array<MeshVertex, 4> Corners(const Rect& rect, Color top, Color bottom) {
    const float right = rect.X + rect.Width, upper = rect.Y + rect.Height;
    return {{{{rect.X, rect.Y}, {0, 0}, bottom},
             {{right, rect.Y}, {1, 0}, bottom},
             {{right, upper}, {1, 1}, top},
             {{rect.X, upper}, {0, 1}, top}}};
}

constexpr int MostCornerSteps = 24;

// The directions round a rounded rectangle's four corners, counter-clockwise from the right, for each number of steps
// a corner takes: a lobby draws some thousands of rounded shapes a frame, and their sines would be most of the cost.
const std::vector<Vec2>& CornerDirections(int steps) {
    static const std::array<std::vector<Vec2>, MostCornerSteps + 1> tables = [] {
        std::array<std::vector<Vec2>, MostCornerSteps + 1> made;
        for (int count = 1; count <= MostCornerSteps; ++count)
            for (int quadrant = 0; quadrant < 4; ++quadrant)
                for (int i = 0; i <= count; ++i) {
                    const float angle = (quadrant + static_cast<float>(i) / count) * std::numbers::pi_v<float> / 2;
                    made[static_cast<std::size_t>(count)].push_back({std::cos(angle), std::sin(angle)});
                }
        return made;
    }();
    return tables[static_cast<std::size_t>(std::clamp(steps, 1, MostCornerSteps))];
}

// Counter-clockwise round the rectangle moved inwards by `inset`, appended to `path`; the count depends on `steps`
// alone.
void AppendRoundedPath(std::vector<Vec2>& path, const Rect& rect, float radius, float inset, int steps) {
    const float limit = std::min(rect.Width, rect.Height) / 2;
    inset = std::min(inset, limit);
    const float corner = std::clamp(radius, std::max(inset, 0.0f), std::max(limit, 0.0f));
    const std::vector<Vec2>& directions = CornerDirections(steps);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 centre{quadrant == 0 || quadrant == 3 ? rect.X + rect.Width - corner : rect.X + corner,
                          quadrant < 2 ? rect.Y + rect.Height - corner : rect.Y + corner};
        for (int i = 0; i <= steps; ++i)
            path.push_back(centre +
                           directions[static_cast<std::size_t>(quadrant * (steps + 1) + i)] * (corner - inset));
    }
}

// Kept from one rounded shape to the next on each thread, which spares the heap some thousands of calls a frame.
struct ShapeBuffers {
    std::vector<Vec2> Path;
    std::vector<MeshVertex> Vertices;
    std::vector<int> Indices;

    static ShapeBuffers& Cleared() {
        thread_local ShapeBuffers buffers;
        buffers.Path.clear();
        buffers.Vertices.clear();
        buffers.Indices.clear();
        return buffers;
    }
};

int CornerSteps(const Rect& rect, float radius, float pixelsPerUnit) {
    const float pixels = std::min({radius, rect.Width / 2, rect.Height / 2}) * pixelsPerUnit;
    return std::clamp(static_cast<int>(std::sqrt(std::max(pixels, 0.0f)) * 1.5f), 1, MostCornerSteps);
}

// Whether `rect`, under `toOutput`, reaches over the centre of every pixel of `clip`, where a pixel is painted.
bool Covers(const Transform2D& toOutput, Vec2 shift, const Rect& rect, const DrawList::PixelRect& clip) {
    if (toOutput.AxisX.Y != 0 || toOutput.AxisY.X != 0)
        return false;
    const Vec2 one = toOutput.Apply({rect.X, rect.Y}) + shift,
               other = toOutput.Apply({rect.XMax(), rect.YMax()}) + shift;
    return std::min(one.X, other.X) <= clip.Left + 0.5f && std::max(one.X, other.X) >= clip.Right - 0.5f &&
           std::min(one.Y, other.Y) <= clip.Top + 0.5f && std::max(one.Y, other.Y) >= clip.Bottom - 0.5f;
}

void AppendQuad(std::vector<int>& indices, int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// Joins closed paths of `count` vertices each, which follow one another in the vertex list.
void JoinLoops(std::vector<int>& indices, int loops, int count) {
    for (int loop = 0; loop + 1 < loops; ++loop) {
        for (int i = 0; i < count; ++i) {
            const int here = loop * count + i, next = loop * count + (i + 1) % count;
            AppendQuad(indices, here, next, next + count, here + count);
        }
    }
}

// The sideways offset of a band of half-width 1 at a point, lengthened at corners up to a limit.
Vec2 MiterAt(std::span<const DrawList::StrokePoint> points, std::size_t i, bool isClosed) {
    const std::size_t last = points.size() - 1;
    const Vec2 here = points[i].Position;
    const Vec2 before = i > 0 ? points[i - 1].Position : isClosed ? points[last - 1].Position : here;
    const Vec2 after = i < last ? points[i + 1].Position : isClosed ? points[1].Position : here;
    const Vec2 in = (here - before).Normalized(), out = (after - here).Normalized();
    const Vec2 along = (in + out).Normalized();
    const float cosine = std::max({Dot(along, in), Dot(along, out), 0.5f});
    return Vec2{-along.Y, along.X} / cosine;
}

}  // namespace

struct DrawList::Bounds {
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();

    void Add(const Vertex& vertex) {
        Left = std::min(Left, vertex.X), Right = std::max(Right, vertex.X);
        Top = std::min(Top, vertex.Y), Bottom = std::max(Bottom, vertex.Y);
    }
    bool IsInside(const Hiding& hiding) const {
        return Left >= hiding.Left && Right <= hiding.Right && Top >= hiding.Top && Bottom <= hiding.Bottom;
    }
    bool Meets(const Hiding& hiding) const {
        return Right >= hiding.Left && Left <= hiding.Right && Bottom >= hiding.Top && Top <= hiding.Bottom;
    }
};

void DrawList::Reset(Viewport viewport, Unpainted unpainted) {
    Texture::StartDrawing();
    if (unpainted == Unpainted::ShowLater)
        Sprite::KeepFinishedPaintings();
    const bool isSameOutput =
        viewport.OutputWidth == _viewport.OutputWidth && viewport.OutputHeight == _viewport.OutputHeight;
    _viewport = viewport;
    _unpainted = unpainted;
    if (_heldFrames > 0)
        _heldFrames = _hasLeftOut ? _heldFrames - 1 : 0;
    _foreseen.clear();
    if (ForeseesHiding && isSameOutput)
        Foresee();
    _hidingsBefore.clear();
    if (isSameOutput)
        _hidingsBefore.swap(_hidings);
    _cutsBefore.swap(_cuts);
    _cuts.clear();
    Clear();
}

void DrawList::Foresee() {
    bool isCountedOn = false;
    for (std::size_t at = 0; at < _hidings.size(); ++at) {
        Hiding& last = _hidings[at];
        last.FramesAlike = at < _hidingsBefore.size() && last.HidesAlike(_hidingsBefore[at])
                               ? std::min(_hidingsBefore[at].FramesAlike + 1, FramesAlikeCountedOn)
                               : 1;
        Hiding& hiding = _foreseen.emplace_back(last);
        hiding.IsReliedOn = false;
        hiding.IsCountedOn = last.FramesAlike >= FramesAlikeCountedOn;
        isCountedOn = isCountedOn || hiding.IsCountedOn;
    }
    // Nothing to look for as shapes come.
    if (!isCountedOn)
        _foreseen.clear();
}

void DrawList::ForeseeNothingFrom(std::size_t first) {
    for (std::size_t at = first; at < _foreseen.size(); ++at)
        if (!_foreseen[at].IsReliedOn)
            _foreseen[at].IsCountedOn = false;
}

void DrawList::StartOver() {
    _foreseen.clear();
    Clear();
}

void DrawList::Clear() {
    _hidings.clear();
    _missedForecast = false;
    _hasLeftOutForeseen = false;
    _isUnfinished = false;
    _hasLeftOut = false;
    _opacity = 1;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _replays.clear();
    _shift = {};
    _scrolledDepth = 0;
    _breaksBatch = false;
    _overlayFrom.reset();
    _overDimmerFrom.reset();
    _overlayCovers.clear();
    _scrolled.clear();
    _clips.assign(1, {0, 0, _viewport.OutputWidth, _viewport.OutputHeight});
    SetTransform({});
    PushClip({-CanvasWidth / 2, -CanvasHeight / 2, CanvasWidth, CanvasHeight});
}

bool DrawList::NeedsRedrawing() const {
    return _missedForecast ||
           std::any_of(_foreseen.begin() + static_cast<std::ptrdiff_t>(std::min(_hidings.size(), _foreseen.size())),
                       _foreseen.end(), [](const Hiding& hiding) { return hiding.IsReliedOn; });
}

bool DrawList::IsForeseenHidden(const Bounds& box, std::uint32_t& meeting) {
    meeting = 0;
    for (std::size_t next = _hidings.size(); next < _foreseen.size(); ++next) {
        Hiding& hiding = _foreseen[next];
        if (!hiding.IsCountedOn)
            continue;
        if (hiding.IsWhole || box.IsInside(hiding)) {
            hiding.IsReliedOn = true;
            _hasLeftOutForeseen = true;
            return true;
        }
        if (next < MostCutHidings && box.Meets(hiding))
            meeting |= std::uint32_t{1} << next;
    }
    return false;
}

void DrawList::RelyOn(std::uint32_t hidings) {
    _hasLeftOutForeseen = true;
    for (; hidings != 0; hidings &= hidings - 1)
        _foreseen[static_cast<std::size_t>(std::countr_zero(hidings))].IsReliedOn = true;
}

std::uint32_t DrawList::CutForeseen(std::uint32_t meeting, std::size_t firstVertex, std::span<const int> indices) {
    const auto added = std::span(_vertices).subspan(firstVertex);
    std::vector<std::uint32_t>& inside = _insideScratch;
    inside.assign(added.size(), 0);
    for (std::uint32_t left = meeting; left != 0; left &= left - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(left));
        const Hiding& hiding = _foreseen[bit];
        for (std::size_t vertex = 0; vertex < added.size(); ++vertex)
            if (hiding.Holds(added[vertex]))
                inside[vertex] |= std::uint32_t{1} << bit;
    }
    std::vector<int>& kept = _cutScratch;
    kept.clear();
    std::uint32_t reliedOn = 0;
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t at = 0; at < whole; at += 3) {
        const int a = indices[at], b = indices[at + 1], c = indices[at + 2];
        // Left out by the first of the hidings that holds all three corners, as it comes before the others.
        if (const std::uint32_t under = inside[static_cast<std::size_t>(a)] & inside[static_cast<std::size_t>(b)] &
                                        inside[static_cast<std::size_t>(c)]) {
            reliedOn |= under & (~under + 1);
            continue;
        }
        kept.insert(kept.end(), {a, b, c});
    }
    if (reliedOn == 0)
        return 0;
    kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(whole), indices.end());
    // The vertices that no kept triangle uses go too, each kept one moved down to its place.
    std::vector<int>& places = _renumberScratch;
    places.assign(added.size(), -1);
    for (const int index : kept)
        places[static_cast<std::size_t>(index)] = 0;
    int place = 0;
    for (std::size_t vertex = 0; vertex < added.size(); ++vertex)
        if (places[vertex] == 0) {
            places[vertex] = place;
            added[static_cast<std::size_t>(place++)] = added[vertex];
        }
    _vertices.resize(firstVertex + static_cast<std::size_t>(place));
    for (int& index : kept)
        index = places[static_cast<std::size_t>(index)];
    return reliedOn;
}

void DrawList::Hid(const Hiding& hiding) {
    const std::size_t at = _hidings.size();
    if (at < _foreseen.size() && _foreseen[at].IsReliedOn && !hiding.LeavesOutAll(_foreseen[at]))
        _missedForecast = true;
    _hidings.push_back(hiding);
}

void DrawList::SetTransform(const Transform2D& toCanvas) {
    const float scale = _viewport.Scale();
    _toCanvas = toCanvas;
    _toOutput = Transform2D::From(_viewport.ToOutput({0, 0}), 0, {scale, -scale}) * toCanvas;
}

float DrawList::PixelsPerUnit() const {
    return std::sqrt(std::abs(_toOutput.Determinant()));
}

void DrawList::BeginScrolled(const void* owner, int shiftX, int shiftY) {
    if (_scrolledDepth++ > 0)
        return;
    _shift = {static_cast<float>(shiftX), static_cast<float>(shiftY)};
    _breaksBatch = true;
    const int first = static_cast<int>(_batches.size());
    _scrolled.push_back({.Owner = owner,
                         .Clip = _clips.back(),
                         .ShiftX = shiftX,
                         .ShiftY = shiftY,
                         .FirstBatch = first,
                         .EndBatch = first});
}

void DrawList::BeginOverlay() {
    _breaksBatch = true;
    _overlayFrom = static_cast<int>(_batches.size());
    _overDimmerFrom.reset();
    _overlayCovers.clear();
}

void DrawList::EndOverlayDimmer() {
    if (!_overlayFrom || static_cast<int>(_batches.size()) == *_overlayFrom)
        return;
    _breaksBatch = true;
    _overDimmerFrom = static_cast<int>(_batches.size());
}

void DrawList::EndScrolled() {
    if (_scrolledDepth == 0 || --_scrolledDepth > 0)
        return;
    _shift = {};
    _breaksBatch = true;
    _scrolled.back().EndBatch = static_cast<int>(_batches.size());
}

// The shift stays out of the snapping, which then lands on the same pixel corner wherever the part is moved.
Vec2 DrawList::SnapToPixel(Vec2 point) const {
    const Vec2 output = _toOutput.Apply(point);
    return _toOutput.Inverse().Apply({std::round(output.X), std::round(output.Y)});
}

DrawList::PixelRect DrawList::OutputBox(const Rect& rect) const {
    const Vec2 half{rect.Width / 2, rect.Height / 2};
    const Vec2 centre = ToOutput(Vec2{rect.X, rect.Y} + half);
    const float reachX = std::abs(_toOutput.AxisX.X * half.X) + std::abs(_toOutput.AxisY.X * half.Y);
    const float reachY = std::abs(_toOutput.AxisX.Y * half.X) + std::abs(_toOutput.AxisY.Y * half.Y);
    return {RoundToInt(centre.X - reachX), RoundToInt(centre.Y - reachY), RoundToInt(centre.X + reachX),
            RoundToInt(centre.Y + reachY)};
}

void DrawList::PushClip(const Rect& rect) {
    const PixelRect box = OutputBox(rect), outer = _clips.back();
    _clips.push_back({std::max(box.Left, outer.Left), std::max(box.Top, outer.Top), std::min(box.Right, outer.Right),
                      std::min(box.Bottom, outer.Bottom)});
}

void DrawList::PopClip() {
    if (_clips.size() > 2)
        _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
    const PixelRect box = OutputBox(rect), clip = _clips.back();
    return clip.Left < clip.Right && clip.Top < clip.Bottom && box.Right >= clip.Left && box.Left <= clip.Right &&
           box.Bottom >= clip.Top && box.Top <= clip.Bottom;
}

bool DrawList::IsReady(const Sprite& sprite) {
    const bool isReady = _unpainted == Unpainted::PaintNow || sprite.IsReady(0, false);
    _hasLeftOut = _hasLeftOut || !isReady;
    return isReady;
}

DrawList::Batch& DrawList::BatchFor(const Texture* source, BlendMode blend) {
    if (_batches.empty() || _breaksBatch || _batches.back().Source.get() != source || _batches.back().Blend != blend ||
        _batches.back().Clip != _clips.back()) {
        _breaksBatch = false;
        if (source)
            source->MarkDrawn();
        _batches.push_back(
            {source ? source->shared_from_this() : nullptr, blend, _clips.back(), static_cast<int>(_indices.size())});
    }
    return _batches.back();
}

void DrawList::AddMesh(const TextureRegion& region, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       BlendMode blend) {
    const PixelRect& clip = _clips.back();
    if (indices.empty() || clip.Left >= clip.Right || clip.Top >= clip.Bottom)
        return;
    const int firstVertex = static_cast<int>(_vertices.size());
    const Vec2 texel = region.Source ? Vec2{1.0f / region.Source->Width(), 1.0f / region.Source->Height()} : Vec2{0, 0};
    Bounds box;
    for (const MeshVertex& vertex : vertices) {
        const Vec2 at = ToOutput(vertex.Position);
        if (!std::isfinite(at.X + at.Y)) {
            _vertices.resize(firstVertex);
            return;
        }
        const Color& tint = vertex.Tint;
        box.Add(
            _vertices.emplace_back(Vertex{at.X,
                                          at.Y,
                                          {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A * _opacity)},
                                          Clamp01((region.X + vertex.Uv.X * region.Width) * texel.X),
                                          Clamp01((region.Y + (1 - vertex.Uv.Y) * region.Height) * texel.Y)}));
    }
    std::uint32_t meeting = 0;
    bool isHidden = !_foreseen.empty() && IsForeseenHidden(box, meeting);
    const std::uint32_t cutBy =
        isHidden || meeting == 0 ? 0 : CutForeseen(meeting, static_cast<std::size_t>(firstVertex), indices);
    const bool isCut = cutBy != 0;
    if (isCut)
        RelyOn(cutBy);
    isHidden = isHidden || (isCut && _cutScratch.empty());
    if (isHidden) {
        _vertices.resize(firstVertex);
        // A widget that keeps what it adds must not keep this.
        ++_omissions;
        // The picture counts as drawn, as it would have before its triangles were left out.
        if (region.Source) {
            region.Source->MarkDrawn();
            region.Source->CountDrawn(region);
        }
        return;
    }
    // Nor must it keep what the hidings to come cut.
    if (isCut)
        ++_omissions;
    const std::span<const int> kept = isCut ? std::span<const int>(_cutScratch) : indices;
    BatchFor(region.Source, blend).IndexCount += static_cast<int>(kept.size());
    if (region.Source)
        region.Source->CountDrawn(region);
    AppendOffset(_indices, kept, firstVertex);
}

void DrawList::AddRecorded(std::shared_ptr<const Recording> recording) {
    if (!recording || recording->Indices.empty() || recording->Vertices.empty())
        return;
    if (!_foreseen.empty()) {
        Bounds box;
        for (const Vertex& vertex : recording->Vertices)
            box.Add(vertex);
        std::uint32_t meeting = 0;
        if (IsForeseenHidden(box, meeting))
            return;
        if (meeting != 0) {
            const Cut& cut = CutOf(recording, meeting);
            if (cut.ReliedOn != 0) {
                RelyOn(cut.ReliedOn);
                ++_omissions;
            }
            if (!cut.Left)
                return;
            recording = cut.Left;
        }
    }
    const int firstVertex = static_cast<int>(_vertices.size());
    const int firstIndex = static_cast<int>(_indices.size());
    // Copied as plain bytes, which the vector does not do for a vertex, as its colour has a default.
    _vertices.resize(_vertices.size() + recording->Vertices.size());
    std::memcpy(_vertices.data() + firstVertex, recording->Vertices.data(),
                recording->Vertices.size() * sizeof(Vertex));
    BatchFor(nullptr, BlendMode::Normal).IndexCount += static_cast<int>(recording->Indices.size());
    AppendOffset(_indices, recording->Indices, firstVertex);
    _replays.push_back({std::move(recording), firstVertex, firstIndex});
}

const DrawList::Cut& DrawList::CutOf(const std::shared_ptr<const Recording>& recording, std::uint32_t meeting) {
    const auto isSame = [&](const Cut& cut) {
        if (cut.From != recording || cut.Meeting != meeting)
            return false;
        std::size_t box = 0;
        for (std::uint32_t left = meeting; left != 0; left &= left - 1) {
            const Hiding& hiding = _foreseen[static_cast<std::size_t>(std::countr_zero(left))];
            if (cut.Boxes[box++] != std::array{hiding.Left, hiding.Top, hiding.Right, hiding.Bottom})
                return false;
        }
        return true;
    };
    if (const auto made = std::ranges::find_if(_cuts, isSame); made != _cuts.end())
        return *made;
    if (const auto before = std::ranges::find_if(_cutsBefore, isSame); before != _cutsBefore.end())
        return _cuts.emplace_back(std::move(*before));
    Cut& cut = _cuts.emplace_back(Cut{.From = recording, .Meeting = meeting});
    for (std::uint32_t left = meeting; left != 0; left &= left - 1) {
        const Hiding& hiding = _foreseen[static_cast<std::size_t>(std::countr_zero(left))];
        cut.Boxes.push_back({hiding.Left, hiding.Top, hiding.Right, hiding.Bottom});
    }
    // Cut where the list ends, and taken out again.
    const std::size_t firstVertex = _vertices.size();
    _vertices.insert(_vertices.end(), recording->Vertices.begin(), recording->Vertices.end());
    cut.ReliedOn = CutForeseen(meeting, firstVertex, recording->Indices);
    if (cut.ReliedOn == 0)
        cut.Left = recording;
    else if (!_cutScratch.empty())
        cut.Left = std::make_shared<const Recording>(
            Recording{{_vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), _vertices.end()}, _cutScratch});
    _vertices.resize(firstVertex);
    return cut;
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& rect, Color tint, BlendMode blend) {
    if (tint.A > 0)
        AddMesh(region, Corners(rect, tint, tint), QuadIndices, blend);
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& rect, Color top, Color bottom) {
    if (top.A > 0 || bottom.A > 0)
        AddMesh(region, Corners(rect, top, bottom), QuadIndices, BlendMode::Normal);
}

void DrawList::AddRect(const Rect& rect, Color color, BlendMode blend) {
    AddQuad({}, rect, color, blend);
}

void DrawList::AddRoundedRect(const Rect& rect, float radius, Color top, Color bottom) {
    const float pixelsPerUnit = PixelsPerUnit();
    if (!(rect.Width > 0 && rect.Height > 0 && pixelsPerUnit > 0))
        return;
    const float feather = 0.5f / pixelsPerUnit;
    const int steps = CornerSteps(rect, radius, pixelsPerUnit), count = 4 * (steps + 1);
    ShapeBuffers& buffers = ShapeBuffers::Cleared();
    std::vector<MeshVertex>& vertices = buffers.Vertices;
    for (const auto& [inset, opacity] : {std::pair{feather, 1.0f}, {-feather, 0.0f}}) {
        buffers.Path.clear();
        AppendRoundedPath(buffers.Path, rect, radius, inset, steps);
        for (Vec2 point : buffers.Path)
            vertices.push_back({point, {}, Faded(Lerp(bottom, top, (point.Y - rect.Y) / rect.Height), opacity)});
    }
    std::vector<int>& indices = buffers.Indices;
    for (int i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    JoinLoops(indices, 2, count);
    // A backdrop that a screen or popup lays over the whole canvas hides everything drawn before it, which then need
    // not be painted, nor compared with the frame before: a page that moves under a popup costs nothing. Rounded
    // corners hide nothing until they lie off the canvas.
    if (top.A >= 1 && bottom.A >= 1 && _opacity >= 1) {
        const Rect solid = rect.Expanded(-feather - std::max(radius, 0.0f));
        if (_clips.size() == 2 && Covers(_toOutput, _shift, solid, _clips.back())) {
            Hid({.IsWhole = true});
            ++_omissions;
            _overlayFrom.reset();
            _overDimmerFrom.reset();
            _overlayCovers.clear();
            _vertices.clear();
            _indices.clear();
            _batches.clear();
            _replays.clear();
            _scrolled.clear();
        } else if (_toOutput.AxisX.Y == 0 && _toOutput.AxisY.X == 0 && !solid.IsEmpty()) {
            LeaveOutUnder(solid);
        }
    }
    AddMesh({}, vertices, indices);
}

void DrawList::LeaveOutUnder(const Rect& solid) {
    // A popup's panel lies over most of the page under it. Only a large box is worth the walk over the list; a pixel
    // is kept to spare on each side, so that nothing at the box's edge is lost.
    const PixelRect outer = OutputBox(solid), clip = _clips.back();
    const PixelRect box{std::max(outer.Left, clip.Left) + 1, std::max(outer.Top, clip.Top) + 1,
                        std::min(outer.Right, clip.Right) - 1, std::min(outer.Bottom, clip.Bottom) - 1};
    const std::int64_t width = box.Right - box.Left, height = box.Bottom - box.Top;
    if (width <= 0 || height <= 0 ||
        static_cast<float>(width * height) <
            LeastHidingShare * static_cast<float>(std::int64_t{_viewport.OutputWidth} * _viewport.OutputHeight))
        return;
    // Inside with a pixel to spare: the pixels that a triangle may paint reach a pixel past its corners.
    const float left = static_cast<float>(box.Left + 1), right = static_cast<float>(box.Right - 1);
    const float top = static_cast<float>(box.Top + 1), bottom = static_cast<float>(box.Bottom - 1);
    const Hiding hiding{.Left = left, .Top = top, .Right = right, .Bottom = bottom};
    const std::size_t place = _hidings.size();
    // A box that the frame before had in this place left out, triangle by triangle, what it hides of everything
    // added before it, as it was added.
    const bool isForeseen = place < MostCutHidings && place < _foreseen.size() && _foreseen[place].IsCountedOn &&
                            _foreseen[place].IsSameBox(hiding);
    Hid(hiding);
    // Every pixel whose centre lies inside the hiding box is inside the panel's opaque face.
    if (_overlayFrom)
        _overlayCovers.push_back({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1});
    // Under a popup that was there the frame before, what the box hides was never added, and what is left of the page
    // shows round the box: a triangle is only left out with every corner inside.
    if (isForeseen || std::ranges::none_of(_vertices, [&](const Vertex& at) { return hiding.Holds(at); })) {
        _omissions += _hasLeftOutForeseen ? 1 : 0;
        return;
    }
    // Per vertex: whether it lies inside, and later its place in the list that is kept.
    std::vector<int>& marks = _hiddenScratch;
    marks.resize(_vertices.size());
    // Without a jump for each comparison, which were the loop's cost.
    for (std::size_t vertex = 0; vertex < _vertices.size(); ++vertex) {
        const Vertex& at = _vertices[vertex];
        marks[vertex] = static_cast<int>(at.X >= left) & static_cast<int>(at.X <= right) &
                        static_cast<int>(at.Y >= top) & static_cast<int>(at.Y <= bottom);
    }
    // Triangles whose every corner is inside are left out; the vertices that only they used go with them.
    std::vector<std::uint8_t>& used = _usedScratch;
    used.assign(_vertices.size(), 0);
    // Each replay's first index and end, in order, and then the indices kept before each of them; -1 where no
    // triangle starts there.
    std::vector<int>& ends = _keptScratch;
    ends.clear();
    for (const Replay& replay : _replays)
        ends.insert(ends.end(), {replay.FirstIndex, replay.FirstIndex + static_cast<int>(replay.From->Indices.size())});
    ends.resize(2 * ends.size(), -1);
    const auto replayEnds = std::span(ends).first(ends.size() / 2);
    const auto keptBefore = std::span(ends).subspan(ends.size() / 2);
    std::size_t nextEnd = 0;
    std::size_t keptIndices = 0;
    std::size_t keptBatches = 0;
    // Per batch, the place in the list that is kept of the first kept batch from it on.
    std::vector<int>& renumbered = _renumberScratch;
    renumbered.clear();
    // Through plain pointers: a byte written to `used` may, for all the compiler knows, change the vectors
    // themselves, which it would then read again for every corner, a third of the walk.
    int* const indices = _indices.data();
    const int* const inside = marks.data();
    std::uint8_t* const isUsed = used.data();
    for (Batch& batch : _batches) {
        renumbered.push_back(static_cast<int>(keptBatches));
        const std::size_t first = keptIndices;
        const int end = batch.FirstIndex + batch.IndexCount;
        for (int at = batch.FirstIndex; at + 2 < end; at += 3) {
            for (; nextEnd < replayEnds.size() && replayEnds[nextEnd] <= at; ++nextEnd)
                if (replayEnds[nextEnd] == at)
                    keptBefore[nextEnd] = static_cast<int>(keptIndices);
            const int a = indices[at], b = indices[at + 1], c = indices[at + 2];
            if (inside[a] & inside[b] & inside[c])
                continue;
            isUsed[a] = isUsed[b] = isUsed[c] = 1;
            indices[keptIndices] = a;
            indices[keptIndices + 1] = b;
            indices[keptIndices + 2] = c;
            keptIndices += 3;
        }
        if (keptIndices == first)
            continue;
        batch.FirstIndex = static_cast<int>(first);
        batch.IndexCount = static_cast<int>(keptIndices - first);
        if (&_batches[keptBatches] != &batch)
            _batches[keptBatches] = std::move(batch);
        ++keptBatches;
    }
    // What was foreseen hidden and never added counts as left out, so that the box goes on hiding in every frame.
    if (keptIndices == _indices.size() && !_hasLeftOutForeseen)
        return;
    ++_omissions;
    if (keptIndices == _indices.size())
        return;
    for (; nextEnd < replayEnds.size(); ++nextEnd)
        if (replayEnds[nextEnd] == static_cast<int>(_indices.size()))
            keptBefore[nextEnd] = static_cast<int>(keptIndices);
    _indices.resize(keptIndices);
    renumbered.push_back(static_cast<int>(keptBatches));
    for (ScrolledPart& part : _scrolled) {
        part.FirstBatch = renumbered[static_cast<std::size_t>(part.FirstBatch)];
        part.EndBatch = renumbered[static_cast<std::size_t>(part.EndBatch)];
    }
    if (_overlayFrom)
        _overlayFrom = renumbered[static_cast<std::size_t>(*_overlayFrom)];
    if (_overDimmerFrom)
        _overDimmerFrom = renumbered[static_cast<std::size_t>(*_overDimmerFrom)];
    _batches.resize(keptBatches);
    // Plain pointers again, as a vertex's colour is bytes.
    Vertex* const vertices = _vertices.data();
    int* const places = marks.data();
    const std::size_t vertexCount = _vertices.size();
    std::size_t keptVertices = 0;
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex)
        if (isUsed[vertex]) {
            places[vertex] = static_cast<int>(keptVertices);
            vertices[keptVertices++] = vertices[vertex];
        }
    KeepWholeReplays(marks, used, keptBefore);
    _vertices.resize(keptVertices);
    for (std::size_t at = 0; at < keptIndices; ++at)
        indices[at] = places[indices[at]];
}

void DrawList::KeepWholeReplays(std::span<const int> places, std::span<const std::uint8_t> used,
                                std::span<const int> keptBefore) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < _replays.size(); ++at) {
        Replay& replay = _replays[at];
        const Recording& recording = *replay.From;
        const int indices = static_cast<int>(recording.Indices.size());
        const int first = keptBefore[2 * at], end = keptBefore[2 * at + 1];
        const auto firstVertex = static_cast<std::size_t>(replay.FirstVertex);
        const std::size_t lastVertex = firstVertex + recording.Vertices.size() - 1;
        // Whole where every triangle and every vertex of it stayed, which then follow one another as before.
        const bool isWhole = indices % 3 == 0 && first >= 0 && end >= 0 && end - first == indices &&
                             used[firstVertex] && used[lastVertex] &&
                             places[lastVertex] - places[firstVertex] == static_cast<int>(lastVertex - firstVertex);
        if (!isWhole)
            continue;
        replay.FirstIndex = first;
        replay.FirstVertex = places[firstVertex];
        if (&_replays[kept] != &replay)
            _replays[kept] = std::move(replay);
        ++kept;
    }
    _replays.resize(kept);
}

void DrawList::AddRoundedOutline(const Rect& rect, float radius, float width, Color color) {
    const float pixelsPerUnit = PixelsPerUnit();
    if (!(rect.Width > 0 && rect.Height > 0 && width > 0 && pixelsPerUnit > 0))
        return;
    const float feather = 0.5f / pixelsPerUnit;
    const int steps = CornerSteps(rect, radius, pixelsPerUnit);
    ShapeBuffers& buffers = ShapeBuffers::Cleared();
    std::vector<MeshVertex>& vertices = buffers.Vertices;
    for (const auto& [inset, opacity] : {std::pair{-feather, 0.0f},
                                         {feather, 1.0f},
                                         {std::max(feather, width - feather), 1.0f},
                                         {width + feather, 0.0f}}) {
        buffers.Path.clear();
        AppendRoundedPath(buffers.Path, rect, radius, inset, steps);
        for (Vec2 point : buffers.Path)
            vertices.push_back({point, {}, Faded(color, opacity)});
    }
    std::vector<int>& indices = buffers.Indices;
    JoinLoops(indices, 4, 4 * (steps + 1));
    AddMesh({}, vertices, indices);
}

void DrawList::AddStroke(std::span<const StrokePoint> points, BlendMode blend) {
    const float pixelsPerUnit = PixelsPerUnit();
    if (points.size() < 2 || !(pixelsPerUnit > 0))
        return;
    const float feather = 0.5f / pixelsPerUnit;
    const bool isClosed = points.size() > 3 && Distance(points.front().Position, points.back().Position) < feather;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StrokePoint& point = points[i];
        const Vec2 side = MiterAt(points, i, isClosed);
        const float inner = std::max(0.0f, point.Width / 2 - feather), outer = inner + 2 * feather;
        // A line thinner than a pixel fades instead of breaking up.
        const Color solid = Faded(point.Tint, std::min(1.0f, point.Width * pixelsPerUnit)), clear = Faded(solid, 0);
        for (const auto& [offset, tint] : {std::pair{-outer, clear}, {-inner, solid}, {inner, solid}, {outer, clear}})
            vertices.push_back({point.Position + side * offset, {}, tint});
        for (int lane = 0, first = static_cast<int>(i) * 4; i > 0 && lane < 3; ++lane)
            AppendQuad(indices, first + lane - 4, first + lane - 3, first + lane + 1, first + lane);
    }
    AddMesh({}, vertices, indices, blend);
}

}  // namespace Engine
