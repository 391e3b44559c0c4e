#include "engine/render/StillLayer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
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
                       int batchCount, int width, int height, const TileMask& changed, TileMask& repainted) {
    if (!Holds(firstBatch, batchCount, width, height)) {
        // A layer of the size of the last one paints over its pixels: each tile is filled before it is painted, and
        // none is read before. Fresh ones cost a millisecond or two of the frame that starts a layer.
        if (_overBlack.Width() != width || _overBlack.Height() != height) {
            _overBlack = Bitmap(width, height);
            _overWhite = Bitmap(width, height);
        }
        _kinds.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Bare);
        _seenThrough.Reset(width, height);
        _stale.Reset(width, height);
        _painted.Reset(width, height);
        _unnoted.Reset(width, height);
        _belowRuns.assign(static_cast<std::size_t>(_seenThrough.Bands), {});
        _rowRuns.assign(static_cast<std::size_t>(height), {});
        _tiles.assign(_seenThrough.Tiles.size(), {});
        _steps = 0;
        _step = 0;
        _isSampleJudged = false;
        _isWorthKeeping = true;
        _firstBatch = firstBatch;
        _batchCount = batchCount;
    }
    // Painted again: the stale tiles that this frame leaves alone, and the next step's. What changes in a tile
    // painted before makes it stale, as in a whole layer; one that is yet to be painted is painted as it is then.
    const bool isBuilding = !IsWhole();
    repainted.Reset(width, height);
    // A frame of fewer bands than steps has steps with none.
    while (!IsWhole() && repainted.Count() == 0)
        repainted = StepTiles(_step++);
    // A stale tile is painted again in its band's turn, a band in every `PaintingSteps` a frame: a badge that pops
    // in over a list of cards changes some hundreds of tiles every few frames for half a second, and painting them
    // all again each time it pauses costs some three paintings of them on one thread. Until then it is painted with
    // the whole list.
    const auto columns = static_cast<std::size_t>(repainted.Columns);
    _staleTurn = (_staleTurn + 1) % PaintingSteps;
    for (std::size_t tile = 0; tile < repainted.Tiles.size(); ++tile) {
        if (static_cast<int>(tile / columns) % PaintingSteps == _staleTurn)
            repainted.Tiles[tile] |= _stale.Tiles[tile] & static_cast<std::uint8_t>(~changed.Tiles[tile]);
        _stale.Tiles[tile] = (_stale.Tiles[tile] | changed.Tiles[tile]) & _painted.Tiles[tile] &
                             static_cast<std::uint8_t>(~repainted.Tiles[tile]);
        _painted.Tiles[tile] |= repainted.Tiles[tile];
    }
    if (repainted.Count() == 0) {
        // A frame of fewer bands than the sample's is whole before it is judged.
        if (IsWhole())
            NoteUnnoted(still, boxes, repainted);
        return;
    }
    PaintTiles(still, boxes, repainted);
    const bool judges = isBuilding && !_isSampleJudged && _step >= PaintingSteps / SampledBands;
    // Past some share of the sampled tiles that let something through, as a dimmer's do, or of blends noted in
    // them for the whole layer, it is not worth painting the rest.
    const auto share = [&](float part) { return part * static_cast<float>(_painted.Count()); };
    if (judges) {
        _isSampleJudged = true;
        int seen = 0;
        for (std::size_t tile = 0; tile < _painted.Tiles.size(); ++tile)
            seen += _painted.Tiles[tile] & _seenThrough.Tiles[tile];
        _isWorthKeeping = static_cast<float>(seen) <= share(MostSeenThroughTiles);
        if (!_isWorthKeeping)
            return;
    }
    // The blends of the sample are noted once it is found worth it: a layer turned down after it would have noted
    // them for nothing, and under a dimmer that is every pixel of the sample, several milliseconds on one thread.
    if (isBuilding && !_isSampleJudged && !IsWhole()) {
        for (std::size_t tile = 0; tile < repainted.Tiles.size(); ++tile)
            _unnoted.Tiles[tile] |= repainted.Tiles[tile];
        return;
    }
    NoteUnnoted(still, boxes, repainted);
    if (judges && _isWorthKeeping)
        _isWorthKeeping = static_cast<float>(_steps) * static_cast<float>(_painted.Tiles.size()) <=
                          share(MostStepsAPixel * static_cast<float>(_kinds.size()));
}

TileMask StillLayer::StepTiles(int step) const {
    static_assert(PaintingSteps == 16 && SampledBands == 8);
    // The steps' first bands in the order of their bits reversed, 0, 8, 4, 12, 2 and so on, so that the first two
    // steps paint the sampled bands and each step after them falls between those before.
    const int first = (step & 1) << 3 | (step & 2) << 1 | (step & 4) >> 1 | (step & 8) >> 3;
    TileMask tiles;
    tiles.Reset(_overBlack.Width(), _overBlack.Height());
    for (int band = first; band < tiles.Bands; band += PaintingSteps)
        for (int column = 0; column < tiles.Columns; ++column)
            tiles.At(band, column) = 1;
    return tiles;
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
    // Each pixel's steps, by the tile it lies in.
    struct Noted {
        std::uint32_t Index, FirstStep;
        int Steps;
        bool Adds;
        std::size_t Tile;
    };
    std::vector<Noted> noted;
    std::vector<std::uint32_t> tileStarts(_tiles.size() + 1, 0);
    const auto width = static_cast<std::size_t>(_overBlack.Width());
    for (std::size_t i = 0; i < recorder.Steps.size();) {
        const std::size_t pixel = recorder.Steps[i].first;
        const auto column = static_cast<int>(pixel % width) / TileSize,
                   band = static_cast<int>(pixel / width) / TileSize;
        Noted pixelSteps{.Index = static_cast<std::uint32_t>(pixel),
                         .FirstStep = static_cast<std::uint32_t>(i),
                         .Steps = 0,
                         .Adds = false,
                         .Tile = static_cast<std::size_t>(band * _seenThrough.Columns + column)};
        for (; i < recorder.Steps.size() && recorder.Steps[i].first == pixel; ++i, ++pixelSteps.Steps)
            pixelSteps.Adds |= recorder.Steps[i].second.Mode != BlendMode::Normal;
        ++tileStarts[pixelSteps.Tile + 1];
        noted.push_back(pixelSteps);
    }
    for (std::size_t tile = 0; tile < _tiles.size(); ++tile)
        tileStarts[tile + 1] += tileStarts[tile];
    std::vector<Noted> byTile(noted.size());
    {
        std::vector<std::uint32_t> next(tileStarts.begin(), tileStarts.end() - 1);
        for (const Noted& pixelSteps : noted)
            byTile[next[pixelSteps.Tile]++] = pixelSteps;
    }
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        const std::span pixels =
            std::span(byTile).subspan(tileStarts[index], tileStarts[index + 1] - tileStarts[index]);
        if (pixels.empty())
            continue;
        std::ranges::stable_sort(pixels, std::ranges::greater{}, &Noted::Steps);
        Tile& tile = _tiles[index];
        for (std::size_t first = 0; first < pixels.size(); first += 8) {
            SeenEight eight{.FirstStep = static_cast<std::uint32_t>(tile.Steps.size()),
                            .Steps = pixels[first].Steps,
                            .Lanes = static_cast<std::uint8_t>(std::min<std::size_t>(8, pixels.size() - first))};
            tile.Steps.resize(tile.Steps.size() + static_cast<std::size_t>(eight.Steps));
            for (std::size_t lane = 0; lane < eight.Lanes; ++lane) {
                const Noted& pixel = pixels[first + lane];
                eight.Index[lane] = pixel.Index;
                eight.Adds |= pixel.Adds;
                for (int step = 0; step < pixel.Steps; ++step)
                    tile.Steps[eight.FirstStep + static_cast<std::size_t>(step)].Set(
                        lane, recorder.Steps[pixel.FirstStep + static_cast<std::size_t>(step)].second);
                tile.NotedSteps += static_cast<std::size_t>(pixel.Steps);
            }
            tile.Eights.push_back(eight);
        }
    }
    _steps += recorder.Steps.size();
}

void StillLayer::NoteUnnoted(const PaintedList& still, std::span<const DrawList::PixelRect> boxes,
                             const TileMask& repainted) {
    // A tile of the sample that has changed since is stale, and noted when it is painted again.
    TileMask tiles = repainted;
    for (std::size_t tile = 0; tile < tiles.Tiles.size(); ++tile)
        tiles.Tiles[tile] |= _unnoted.Tiles[tile] & static_cast<std::uint8_t>(~_stale.Tiles[tile]);
    _unnoted.Reset(_overBlack.Width(), _overBlack.Height());
    if (tiles.Count() > 0)
        NoteSteps(still, boxes, tiles);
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
            _steps -= tile.NotedSteps;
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
    for (int band = 0; band < changed.Bands; ++band)
        if (std::ranges::any_of(std::span(changed.Tiles)
                                    .subspan(static_cast<std::size_t>(band * changed.Columns),
                                             static_cast<std::size_t>(changed.Columns)),
                                [](std::uint8_t tile) { return tile != 0; }))
            FindBelowRuns(band);
}

void StillLayer::FindBelowRuns(int band) {
    const int width = _overBlack.Width(), height = _overBlack.Height();
    const auto add = [](std::vector<std::pair<int, int>>& runs, int x) {
        if (!runs.empty() && runs.back().second == x)
            ++runs.back().second;
        else
            runs.emplace_back(x, x + 1);
    };
    // Each row's runs end at the tiles' edges, so that each lies in one tile.
    for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height); ++row) {
        auto& runs = _rowRuns[static_cast<std::size_t>(row)];
        runs.clear();
        const std::uint8_t* const kinds = &_kinds[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
        for (int x = 0; x < width; ++x)
            if (kinds[x] != Covered) {
                if (x % TileSize == 0)
                    runs.emplace_back(x, x + 1);
                else
                    add(runs, x);
            }
    }
    auto& runs = _belowRuns[static_cast<std::size_t>(band)];
    runs.clear();
    for (int x = 0; x < width; ++x) {
        bool showsBelow = false;
        for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height) && !showsBelow; ++row)
            showsBelow = _kinds[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x] != Covered;
        if (showsBelow)
            add(runs, x);
    }
}

namespace {

// Adds the runs that lie in the tiles of `band` that `tiles` marks to `into`, each within one tile, merged with the
// last from `from` on.
void AddRunsInTiles(std::span<const std::pair<int, int>> runs, const TileMask& tiles, int band,
                    std::vector<std::pair<int, int>>& into, std::size_t from) {
    const std::uint8_t* const marks = &tiles.Tiles[static_cast<std::size_t>(band * tiles.Columns)];
    for (const auto& [first, end] : runs) {
        if (!marks[first / TileSize])
            continue;
        if (into.size() > from && into.back().second == first)
            into.back().second = end;
        else
            into.emplace_back(first, end);
    }
}

}  // namespace

const FrameDamage& StillLayer::BelowDamage(const TileMask& redone) {
    FrameDamage& damage = _below;
    damage.IsWhole = false;
    damage.Runs.resize(_belowRuns.size());
    damage.DamagedTiles = 0;
    damage.Bounds = {};
    // Each row is painted only where it shows what lies below; the bands' runs, round all of their rows', tell the
    // painters which triangles reach them.
    const int height = _overBlack.Height();
    damage.RowRuns.clear();
    damage.RowStarts.assign(static_cast<std::size_t>(height) + 1, 0);
    bool isEmpty = true;
    for (std::size_t band = 0; band < _belowRuns.size(); ++band) {
        auto& runs = damage.Runs[band];
        runs.clear();
        const int top = static_cast<int>(band) * TileSize, bottom = std::min(top + TileSize, height);
        int lastColumn = -1;
        for (const auto& [first, end] : _belowRuns[band])
            for (int column = first / TileSize; column * TileSize < end; ++column) {
                if (!redone.At(static_cast<int>(band), column))
                    continue;
                damage.DamagedTiles += column != lastColumn;
                lastColumn = column;
                const int from = std::max(first, column * TileSize), to = std::min(end, (column + 1) * TileSize);
                if (!runs.empty() && runs.back().second == from)
                    runs.back().second = to;
                else
                    runs.emplace_back(from, to);
            }
        for (int row = top; row < bottom; ++row) {
            if (!runs.empty())
                AddRunsInTiles(_rowRuns[static_cast<std::size_t>(row)], redone, static_cast<int>(band), damage.RowRuns,
                               damage.RowRuns.size());
            damage.RowStarts[static_cast<std::size_t>(row) + 1] = static_cast<int>(damage.RowRuns.size());
        }
        if (runs.empty())
            continue;
        const DrawList::PixelRect box{runs.front().first, top, runs.back().second, bottom};
        damage.Bounds = isEmpty ? box
                                : DrawList::PixelRect{std::min(box.Left, damage.Bounds.Left), damage.Bounds.Top,
                                                      std::max(box.Right, damage.Bounds.Right), box.Bottom};
        isEmpty = false;
    }
    return damage;
}

void StillLayer::LayOver(Bitmap& frame, const TileMask& refreshed, const TileMask& redone) {
    const int width = frame.Width(), height = frame.Height();
    for (int band = 0; band < refreshed.Bands; ++band)
        for (int column = 0; column < refreshed.Columns; ++column) {
            if (!refreshed.At(band, column))
                continue;
            if (_seenThrough.At(band, column)) {
                for (const CoveredRun& run :
                     _tiles[static_cast<std::size_t>(band * refreshed.Columns + column)].Covered)
                    std::memcpy(&frame.At(run.First, run.Row), &_overBlack.At(run.First, run.Row),
                                sizeof(Pixel) * static_cast<std::size_t>(run.End - run.First));
                continue;
            }
            const int first = column * TileSize, end = std::min(first + TileSize, width);
            for (int row = band * TileSize; row < std::min((band + 1) * TileSize, height); ++row)
                std::memcpy(&frame.At(first, row), &_overBlack.At(first, row),
                            sizeof(Pixel) * static_cast<std::size_t>(end - first));
        }
    const bool inEights = PairsPixels();
    Pixel* const pixels = frame.Pixels().data();
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        if (!_seenThrough.Tiles[index] || _stale.Tiles[index] || !redone.Tiles[index])
            continue;
        Tile& tile = _tiles[index];
        for (SeenEight& eight : tile.Eights) {
            std::array<Pixel, 8> below{};
            for (std::size_t lane = 0; lane < eight.Lanes; ++lane)
                below[lane] = pixels[eight.Index[lane]];
            if (below != eight.LastBelow) {
                eight.LastBelow = below;
                const EightBlends* const steps = tile.Steps.data() + eight.FirstStep;
                if (inEights)
                    BlendInEights(below, steps, eight.Steps, eight.Adds);
                else
                    BlendLanes(below, steps, eight.Steps);
                eight.LastResult = below;
            }
            for (std::size_t lane = 0; lane < eight.Lanes; ++lane)
                pixels[eight.Index[lane]] = eight.LastResult[lane];
        }
    }
}

}  // namespace Engine::Raster
