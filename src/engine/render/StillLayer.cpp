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

static_assert(RowShare::BandRows == TileSize, "a share of the painters' rows holds whole tiles");

// Paints a layer's steps on the calling thread alone.
const StillLayer::Painters& OneThread() {
    static const StillLayer::Painters painters = &StillLayer::PaintAlone;
    return painters;
}

}  // namespace

void StillLayer::PaintAlone(const PaintedList& list, std::span<const DrawList::PixelRect> boxes,
                            const FrameDamage& damage, std::span<const Pass> passes) {
    for (const Pass& pass : passes) {
        PaintCount count;
        Recording = pass.Notes ? &pass.Notes->front() : nullptr;
        DrawShare(list, *pass.Target, {}, pass.Damage ? *pass.Damage : damage, count,
                  Keeping{.Boxes = boxes, .Start = {.Pixels = pass.From}}, !pass.Notes && PairsPixels());
        Recording = nullptr;
        if (pass.Then)
            pass.Then({});
    }
}

void StillLayer::Paint(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, int firstBatch,
                       int batchCount, int width, int height, const TileMask& changed, TileMask& repainted,
                       const Painters& painters) {
    const Painters& paint = painters ? painters : OneThread();
    if (!Holds(firstBatch, batchCount, width, height)) {
        // A layer of the size of the last one paints over its pixels: each tile is filled before it is painted, and
        // none is read before. Fresh ones cost a millisecond or two of the frame that starts a layer.
        if (_overBlack.Width() != width || _overBlack.Height() != height) {
            _overBlack = Bitmap(width, height);
            _overWhite = Bitmap(width, height);
            _clearBlack = Bitmap(width, height);
            _clearWhite = Bitmap(width, height, {255, 255, 255, 0});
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
        _isSampleNoted = false;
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
    // Past some share of the blends noted for the whole layer, judged on those of the sample once they are all
    // noted, it is not worth painting the rest.
    const auto judgeNoted = [&] {
        if (_isSampleNoted || !_isSampleJudged || _unnoted.Count() > 0)
            return;
        _isSampleNoted = true;
        if (_isWorthKeeping)
            _isWorthKeeping =
                static_cast<float>(_steps) * static_cast<float>(_painted.Tiles.size()) <=
                MostStepsAPixel * static_cast<float>(_kinds.size()) * static_cast<float>(_painted.Count());
    };
    const auto noteUnnoted = [&] {
        const TileMask tiles = Unnoted(repainted);
        _unnoted.Reset(width, height);
        if (tiles.Count() > 0)
            NoteSteps(still, boxes, tiles, paint);
        judgeNoted();
    };
    if (repainted.Count() == 0) {
        // A frame of fewer bands than the sample's is whole before it is judged.
        if (IsWhole())
            noteUnnoted();
        return;
    }
    const bool judges = isBuilding && !_isSampleJudged && _step >= PaintingSteps / SampledBands;
    const bool samples = isBuilding && !_isSampleJudged && (judges || !IsWhole());
    if (!samples) {
        // Past the sample a step's blends are noted as it is painted, in the same handing out, and with them a part
        // of the sample's.
        const TileMask sample = SampleToNote(repainted);
        PaintTiles(still, boxes, repainted, paint, &sample);
        judgeNoted();
        return;
    }
    // The blends of the sample are noted once it is found worth it: a layer turned down after it would have noted
    // them for nothing, and under a dimmer that is every pixel of the sample.
    PaintTiles(still, boxes, repainted, paint, nullptr);
    for (std::size_t tile = 0; tile < repainted.Tiles.size(); ++tile)
        _unnoted.Tiles[tile] |= repainted.Tiles[tile];
    if (!judges)
        return;
    // Past some share of the sampled tiles that let something through, as a dimmer's do, it is not worth painting
    // the rest.
    _isSampleJudged = true;
    int seen = 0;
    for (std::size_t tile = 0; tile < _painted.Tiles.size(); ++tile)
        seen += _painted.Tiles[tile] & _seenThrough.Tiles[tile];
    _isWorthKeeping = static_cast<float>(seen) <= MostSeenThroughTiles * static_cast<float>(_painted.Count());
    // A frame of as few bands as the sample's is whole with it.
    if (_isWorthKeeping && IsWhole())
        noteUnnoted();
}

void StillLayer::Forget() {
    _firstBatch = -1;
    _tiles = std::vector<Tile>();
}

TileMask StillLayer::StepTiles(int step) const {
    static_assert(PaintingSteps == 16 && SampledBands == 8);
    TileMask tiles;
    tiles.Reset(_overBlack.Width(), _overBlack.Height());
    // The sample's two steps paint a band in every eight, the first and the ninth of every sixteen, which the
    // calling thread paints in whole rows.
    if (step < PaintingSteps / SampledBands) {
        for (int band = step * SampledBands; band < tiles.Bands; band += PaintingSteps)
            for (int column = 0; column < tiles.Columns; ++column)
                tiles.At(band, column) = 1;
        return tiles;
    }
    // Each of the other steps, which the painters paint, takes of every other band a run of a fourteenth of its
    // tiles, further along in the next band, so that each share of their rows has its part: steps of whole bands
    // gave the twenty-one shares of seven painters a band each or none, and four of them painted all of a step.
    // Runs, not tiles spread along the band, as each share walks every triangle that reaches its part.
    constexpr int Steps = PaintingSteps - PaintingSteps / SampledBands;
    const int order = step - PaintingSteps / SampledBands;
    for (int band = 0; band < tiles.Bands; ++band) {
        if (band % SampledBands == 0)
            continue;
        const int run = (order + band) % Steps;
        for (int column = run * tiles.Columns / Steps; column < (run + 1) * tiles.Columns / Steps; ++column)
            tiles.At(band, column) = 1;
    }
    return tiles;
}

TileMask StillLayer::SampleToNote(const TileMask& repainted) {
    TileMask tiles;
    tiles.Reset(_overBlack.Width(), _overBlack.Height());
    // This step's place past the sample; the stale tiles painted again once the layer is whole come after the last.
    const int order = _step - 1 - PaintingSteps / SampledBands;
    const bool takesAll = IsWhole() || order + 1 >= SampleNotingSteps;
    // A run of each band, as each band is one share's: whole bands gave the step that noted them a share of some
    // 3 ms alone.
    const int first = order * tiles.Columns / SampleNotingSteps, end = (order + 1) * tiles.Columns / SampleNotingSteps;
    for (int band = 0; band < tiles.Bands; ++band)
        for (int column = 0; column < tiles.Columns; ++column) {
            const auto tile = static_cast<std::size_t>(band * tiles.Columns + column);
            _unnoted.Tiles[tile] &= static_cast<std::uint8_t>(~(_stale.Tiles[tile] | repainted.Tiles[tile]));
            if (!_unnoted.Tiles[tile] || !(takesAll || (column >= first && column < end)))
                continue;
            tiles.Tiles[tile] = 1;
            _unnoted.Tiles[tile] = 0;
        }
    return tiles;
}

void StillLayer::PaintTiles(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, const TileMask& tiles,
                            const Painters& painters, const TileMask* noted) {
    FrameDamage damage, notedDamage;
    tiles.ToDamage(_overBlack.Width(), _overBlack.Height(), damage);
    if (noted) {
        TileMask both = tiles;
        for (std::size_t tile = 0; tile < both.Tiles.size(); ++tile)
            both.Tiles[tile] |= noted->Tiles[tile];
        both.ToDamage(_overBlack.Width(), _overBlack.Height(), notedDamage);
    }
    // Sorted afresh, the tiles let go of the steps noted in them.
    for (std::size_t tile = 0; tile < tiles.Tiles.size(); ++tile)
        if (tiles.Tiles[tile]) {
            _steps -= _tiles[tile].NotedSteps;
            _tiles[tile] = {};
        }
    // Painted once more over anything, the blends into the pixels seen through are noted as they come, until there
    // are more of them in all than the layer is worth. Each share sorts its own tiles' pixels before it notes them.
    std::atomic<std::int64_t> left = StepsLeft();
    std::vector<BlendRecorder> recorders{Recorder(left)};
    std::atomic<std::size_t> kept = 0;
    const std::array<Pass, 3> passes{
        Pass{.From = &_clearBlack, .Target = &_overBlack, .Damage = &damage},
        Pass{.From = &_clearWhite,
             .Target = &_overWhite,
             .Damage = &damage,
             .Then = [&](const RowShare& rows) { Classify(tiles, rows); }},
        Pass{.From = &_clearWhite, .Target = &_overWhite, .Notes = &recorders, .Then = Keeper(recorders, kept)}};
    painters(still, boxes, noted ? notedDamage : damage, std::span(passes).first(noted ? 3 : 2));
    if (noted)
        TakeNotes(recorders, kept);
}

std::int64_t StillLayer::StepsLeft() const {
    const auto most = static_cast<std::size_t>(MostStepsAPixel * static_cast<float>(_kinds.size()));
    return most > _steps ? static_cast<std::int64_t>(most - _steps) : 0;
}

BlendRecorder StillLayer::Recorder(std::atomic<std::int64_t>& left) const {
    return {.First = _overWhite.Pixels().data(), .Marks = _kinds, .Shared = &left};
}

void StillLayer::NoteSteps(const PaintedList& still, std::span<const DrawList::PixelRect> boxes, const TileMask& tiles,
                           const Painters& painters) {
    FrameDamage damage;
    tiles.ToDamage(_overBlack.Width(), _overBlack.Height(), damage);
    std::atomic<std::int64_t> left = StepsLeft();
    std::vector<BlendRecorder> recorders{Recorder(left)};
    std::atomic<std::size_t> kept = 0;
    const Pass pass{.From = &_clearWhite, .Target = &_overWhite, .Notes = &recorders, .Then = Keeper(recorders, kept)};
    painters(still, boxes, damage, std::span(&pass, 1));
    TakeNotes(recorders, kept);
}

std::function<void(const RowShare&)> StillLayer::Keeper(std::vector<BlendRecorder>& notes,
                                                        std::atomic<std::size_t>& kept) {
    // A share's steps all lie in its own rows' tiles, which no other share keeps steps in. The painters make a
    // recorder a share before they start.
    return [this, &notes, &kept](const RowShare& rows) {
        BlendRecorder& recorder = notes[static_cast<std::size_t>(rows.Share)];
        recorder.GiveBack();
        kept += KeepSteps(std::span(&recorder, 1));
    };
}

void StillLayer::TakeNotes(std::span<const BlendRecorder> notes, std::size_t kept) {
    _isWorthKeeping = std::ranges::none_of(notes, &BlendRecorder::Overflows);
    _steps += kept;
}

std::size_t StillLayer::KeepSteps(std::span<const BlendRecorder> notes) {
    // The steps by the tile they blend in, then in each tile by pixel, each pixel's in the order they came: a pixel's
    // steps all come from one recorder, as a share paints whole rows.
    using Step = std::pair<std::size_t, BlendStep>;
    const auto width = static_cast<std::size_t>(_overBlack.Width());
    const auto tileOf = [&](std::size_t pixel) {
        return static_cast<std::size_t>(static_cast<int>(pixel / width) / TileSize * _seenThrough.Columns +
                                        static_cast<int>(pixel % width) / TileSize);
    };
    std::vector<std::uint32_t> tileStarts(_tiles.size() + 1, 0);
    std::size_t count = 0;
    for (const BlendRecorder& recorder : notes) {
        for (const Step& step : recorder.Steps)
            ++tileStarts[tileOf(step.first) + 1];
        count += recorder.Steps.size();
    }
    for (std::size_t tile = 0; tile < _tiles.size(); ++tile)
        tileStarts[tile + 1] += tileStarts[tile];
    std::vector<const Step*> byTile(count);
    {
        std::vector<std::uint32_t> next(tileStarts.begin(), tileStarts.end() - 1);
        for (const BlendRecorder& recorder : notes)
            for (const Step& step : recorder.Steps)
                byTile[next[tileOf(step.first)]++] = &step;
    }
    struct Noted {
        std::uint32_t Index, First;
        int Steps;
        bool Adds;
    };
    constexpr std::size_t TilePixels = TileSize * TileSize;
    const auto inTile = [&](std::size_t pixel) {
        return pixel / width % TileSize * TileSize + pixel % width % TileSize;
    };
    std::vector<const Step*> byPixel;
    std::vector<Noted> pixels;
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        const std::span tileSteps =
            std::span(byTile).subspan(tileStarts[index], tileStarts[index + 1] - tileStarts[index]);
        if (tileSteps.empty())
            continue;
        std::array<std::uint32_t, TilePixels + 1> starts{};
        for (const Step* step : tileSteps)
            ++starts[inTile(step->first) + 1];
        for (std::size_t pixel = 0; pixel < TilePixels; ++pixel)
            starts[pixel + 1] += starts[pixel];
        byPixel.resize(tileSteps.size());
        {
            std::array<std::uint32_t, TilePixels + 1> next = starts;
            for (const Step* step : tileSteps)
                byPixel[next[inTile(step->first)]++] = step;
        }
        pixels.clear();
        for (std::size_t pixel = 0; pixel < TilePixels; ++pixel) {
            if (starts[pixel] == starts[pixel + 1])
                continue;
            Noted noted{.Index = static_cast<std::uint32_t>(byPixel[starts[pixel]]->first),
                        .First = starts[pixel],
                        .Steps = static_cast<int>(starts[pixel + 1] - starts[pixel]),
                        .Adds = false};
            for (std::uint32_t step = starts[pixel]; step < starts[pixel + 1]; ++step)
                noted.Adds |= byPixel[step]->second.Mode != BlendMode::Normal;
            pixels.push_back(noted);
        }
        std::ranges::stable_sort(pixels, std::ranges::greater{}, &Noted::Steps);
        Tile& tile = _tiles[index];
        for (std::size_t from = 0; from < pixels.size(); from += 8) {
            SeenEight eight{.FirstStep = static_cast<std::uint32_t>(tile.Steps.size()),
                            .Steps = pixels[from].Steps,
                            .Lanes = static_cast<std::uint8_t>(std::min<std::size_t>(8, pixels.size() - from))};
            tile.Steps.resize(tile.Steps.size() + static_cast<std::size_t>(eight.Steps));
            for (std::size_t lane = 0; lane < eight.Lanes; ++lane) {
                const Noted& pixel = pixels[from + lane];
                eight.Index[lane] = pixel.Index;
                eight.Adds |= pixel.Adds;
                for (int step = 0; step < pixel.Steps; ++step)
                    tile.Steps[eight.FirstStep + static_cast<std::size_t>(step)].Set(
                        lane, byPixel[pixel.First + static_cast<std::size_t>(step)]->second);
                tile.NotedSteps += static_cast<std::size_t>(pixel.Steps);
            }
            tile.Eights.push_back(eight);
        }
    }
    return count;
}

TileMask StillLayer::Unnoted(const TileMask& repainted) const {
    TileMask tiles = repainted;
    for (std::size_t tile = 0; tile < tiles.Tiles.size(); ++tile)
        tiles.Tiles[tile] |= _unnoted.Tiles[tile] & static_cast<std::uint8_t>(~_stale.Tiles[tile]);
    return tiles;
}

bool StillLayer::IsWorthKeeping() const {
    return _isWorthKeeping && static_cast<float>(_seenThrough.Count()) <=
                                  MostSeenThroughTiles * static_cast<float>(_seenThrough.Tiles.size());
}

void StillLayer::Classify(const TileMask& changed, const RowShare& rows) {
    const int width = _overBlack.Width(), height = _overBlack.Height();
    const auto isOwn = [&](int band) { return rows.Shares == 1 || band % rows.Shares == rows.Share; };
    for (int band = 0; band < changed.Bands; ++band)
        for (int column = 0; column < changed.Columns && isOwn(band); ++column) {
            if (!changed.At(band, column))
                continue;
            Tile& tile = _tiles[static_cast<std::size_t>(band * changed.Columns + column)];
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
        if (isOwn(band) && std::ranges::any_of(std::span(changed.Tiles)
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
