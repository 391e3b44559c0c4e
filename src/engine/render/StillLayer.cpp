#include "engine/render/StillLayer.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/render/RasterizerShares.h"

namespace Engine::Raster {
namespace {

constexpr int TileSize = FrameDamage::TileSize;

// Calls `visit(row, first, end)` for each row of each tile that `tiles` marks, its columns from `first` to `end`.
template <class Visit>
void ForEachTileRow(const TileMask& tiles, int width, int height, Visit visit) {
    for (int band = 0; band < tiles.Bands; ++band)
        for (int column = 0; column < tiles.Columns; ++column) {
            if (!tiles.At(band, column))
                continue;
            const int first = column * TileSize, end = std::min(first + TileSize, width);
            for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height); ++row)
                visit(row, first, end);
        }
}

void Fill(Bitmap& bitmap, const TileMask& tiles, Pixel color) {
    ForEachTileRow(tiles, bitmap.Width(), bitmap.Height(), [&](int row, int first, int end) {
        std::fill(&bitmap.At(first, row), &bitmap.At(first, row) + (end - first), color);
    });
}

}  // namespace

void StillLayer::Paint(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, int firstBatch,
                       int batchCount, int width, int height, TileMask& changed) {
    if (Holds(firstBatch, batchCount, width, height)) {
        PaintTiles(still, boxes, changed);
        NoteSteps(still, boxes, changed);
        return;
    }
    _overBlack = Bitmap(width, height);
    _overWhite = Bitmap(width, height);
    _kinds.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Bare);
    _seenThrough.Reset(width, height);
    _tiles.assign(_seenThrough.Tiles.size(), {});
    _steps = 0;
    _firstBatch = firstBatch;
    _batchCount = batchCount;
    // A sample of the bands first, so that a layer that lets most of the frame through, as a dimmer does, costs
    // little to turn down.
    TileMask sample;
    sample.Reset(width, height);
    for (int band = 0; band < sample.Bands; band += SampledBands)
        for (int column = 0; column < sample.Columns; ++column)
            sample.At(band, column) = 1;
    PaintTiles(still, boxes, sample);
    int seen = 0;
    for (std::size_t tile = 0; tile < sample.Tiles.size(); ++tile)
        seen += sample.Tiles[tile] & _seenThrough.Tiles[tile];
    _isWorthKeeping = static_cast<float>(seen) <= MostSeenThroughTiles * static_cast<float>(sample.Count());
    changed.Reset(width, height, true);
    if (!_isWorthKeeping)
        return;
    TileMask rest = changed;
    for (std::size_t tile = 0; tile < rest.Tiles.size(); ++tile)
        rest.Tiles[tile] &= static_cast<std::uint8_t>(~sample.Tiles[tile]);
    PaintTiles(still, boxes, rest);
    NoteSteps(still, boxes, changed);
}

namespace {

// The tiles to paint as damage, and the batches that reach them, which are few where a timer ticks over a page of
// cards.
struct Reach {
    FrameDamage Damage;
    std::vector<PaintBatch> Batches;
    PaintedList List;

    Reach(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, const TileMask& tiles, int width,
          int height)
        : List(still) {
        tiles.ToDamage(width, height, Damage);
        for (std::size_t batch = 0; batch < still.Batches.size(); ++batch)
            if (!Damage.Misses(boxes[batch]))
                Batches.push_back(still.Batches[batch]);
        List.Batches = Batches;
    }
    Reach(const Reach&) = delete;
    Reach& operator=(const Reach&) = delete;
};

}  // namespace

void StillLayer::PaintTiles(const PaintedList& still, std::span<const DrawList::PixelRect> boxes,
                            const TileMask& tiles) {
    const Reach reach(still, boxes, tiles, _overBlack.Width(), _overBlack.Height());
    PaintCount count;
    Fill(_overBlack, tiles, {0, 0, 0, 0});
    Fill(_overWhite, tiles, {255, 255, 255, 0});
    DrawShare(reach.List, _overBlack, {}, reach.Damage, count, std::nullopt, PairsPixels());
    DrawShare(reach.List, _overWhite, {}, reach.Damage, count, std::nullopt, PairsPixels());
    Classify(tiles);
}

void StillLayer::NoteSteps(const PaintedList& still, std::span<const DrawList::PixelRect> boxes,
                           const TileMask& tiles) {
    const Reach reach(still, boxes, tiles, _overBlack.Width(), _overBlack.Height());
    // Painted once more over anything, the blends into the pixels seen through are noted as they come, until there
    // are more of them in all than the layer is worth.
    const auto most = static_cast<std::size_t>(MostStepsAPixel * static_cast<float>(_kinds.size()));
    BlendRecorder recorder{
        .First = _overWhite.Pixels().data(), .Marks = _kinds, .Most = most > _steps ? most - _steps : 0};
    PaintCount count;
    Recording = &recorder;
    DrawShare(reach.List, _overWhite, {}, reach.Damage, count, std::nullopt, false);
    Recording = nullptr;
    _isWorthKeeping = !recorder.Overflows;
    if (!_isWorthKeeping)
        return;
    std::ranges::stable_sort(recorder.Steps, {}, [](const auto& step) { return step.first; });
    const auto width = static_cast<std::size_t>(_overBlack.Width());
    for (std::size_t i = 0; i < recorder.Steps.size();) {
        const std::size_t pixel = recorder.Steps[i].first;
        const auto column = static_cast<int>(pixel % width) / TileSize,
                   band = static_cast<int>(pixel / width) / TileSize;
        Tile& tile = _tiles[static_cast<std::size_t>(band * _seenThrough.Columns + column)];
        SeenPixel seen{.Index = pixel, .Steps = 0, .IsOneMode = true, .Mode = recorder.Steps[i].second.Mode};
        const std::size_t firstMode = tile.Modes.size();
        for (; i < recorder.Steps.size() && recorder.Steps[i].first == pixel; ++i, ++seen.Steps) {
            const BlendStep& step = recorder.Steps[i].second;
            tile.Sources.push_back(step.Source);
            tile.Modes.push_back(step.Mode);
            seen.IsOneMode &= step.Mode == seen.Mode;
        }
        if (seen.IsOneMode)
            tile.Modes.resize(firstMode);
        tile.Pixels.push_back(seen);
    }
    _steps += recorder.Steps.size();
}

bool StillLayer::IsWorthKeeping() const {
    return _isWorthKeeping && static_cast<float>(_seenThrough.Count()) <=
                                  MostSeenThroughTiles * static_cast<float>(_seenThrough.Tiles.size());
}

void StillLayer::Classify(const TileMask& changed) {
    const int width = _overBlack.Width(), height = _overBlack.Height();
    for (int band = 0; band < changed.Bands; ++band)
        for (int column = 0; column < changed.Columns; ++column) {
            if (!changed.At(band, column))
                continue;
            Tile& tile = _tiles[static_cast<std::size_t>(band * changed.Columns + column)];
            _steps -= tile.Sources.size();
            tile = {};
            bool isSeenThrough = false;
            const int first = column * TileSize, end = std::min(first + TileSize, width);
            for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height); ++row)
                for (int x = first; x < end; ++x) {
                    const Pixel black = _overBlack.At(x, row), white = _overWhite.At(x, row);
                    // Every blend is monotonic in what lies below, so a pixel that comes out the same over black
                    // and over white comes out the same over anything.
                    const Kind kind = black.A == 0 ? Bare
                                      : black.R == white.R && black.G == white.G && black.B == white.B
                                          ? Covered
                                          : SeenThroughPixel;
                    _kinds[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x] = kind;
                    isSeenThrough |= kind != Covered;
                    if (kind != Covered)
                        continue;
                    if (!tile.Covered.empty() && tile.Covered.back().Row == row && tile.Covered.back().End == x)
                        ++tile.Covered.back().End;
                    else
                        tile.Covered.push_back({row, x, x + 1});
                }
            _seenThrough.At(band, column) = isSeenThrough ? 1 : 0;
        }
}

void StillLayer::LayOver(Bitmap& frame, const TileMask& tiles) const {
    const int width = frame.Width(), height = frame.Height();
    for (int band = 0; band < tiles.Bands; ++band)
        for (int column = 0; column < tiles.Columns; ++column) {
            if (!tiles.At(band, column))
                continue;
            if (!_seenThrough.At(band, column)) {
                const int first = column * TileSize, end = std::min(first + TileSize, width);
                for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height); ++row)
                    std::memcpy(&frame.At(first, row), &_overBlack.At(first, row),
                                sizeof(Pixel) * static_cast<std::size_t>(end - first));
                continue;
            }
            const Tile& tile = _tiles[static_cast<std::size_t>(band * tiles.Columns + column)];
            for (const CoveredRun& run : tile.Covered)
                std::memcpy(&frame.At(run.First, run.Row), &_overBlack.At(run.First, run.Row),
                            sizeof(Pixel) * static_cast<std::size_t>(run.End - run.First));
            const Channels* source = tile.Sources.data();
            const BlendMode* mode = tile.Modes.data();
            for (const SeenPixel& seen : tile.Pixels) {
                Pixel& target = frame.Pixels()[seen.Index];
                const Channels* const last = source + seen.Steps;
                if (seen.IsOneMode) {
                    for (; source < last; ++source)
                        Blend(target, *source, seen.Mode);
                    continue;
                }
                for (; source < last; ++source, ++mode)
                    Blend(target, *source, *mode);
            }
        }
}

}  // namespace Engine::Raster
