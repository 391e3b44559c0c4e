// Sheets of the stand-in art, to look at: VEXEL_PICTURES=<folder> engine_assets_tests. Without it only the creature
// sheet is drawn, and checked.
#include "base/Files.h"
#include "base/Text.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/art/Picture.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/Pictures.h"
#include "engine/support/WorldTest.h"
#include "engine/text/WorldText.h"

namespace Engine {
namespace {

// Things in a grid of cells, each with its caption, seen by a camera that takes in all rows.
class Sheet {
public:
    // World units along each side of a square cell; every offset in this class is in the same
    // units.
    static constexpr float Cell = 2.4f;

    // Cell 0 has its top left corner at the world's origin and rows go down into negative y.
    // OrthographicSize is half the visible height, so the camera takes the larger of the height of
    // the rows and the height at which all columns fit across. With 8 columns and 4 rows that is
    // the larger of 9.6 and 19.2 / Aspect, halved.
    Sheet(std::string name, int columns, int rows) : _name(std::move(name)), _columns(columns), _rows(rows) {
        Node& eye = Node::Create("Camera");
        _camera = &eye.AddComponent<Camera>();
        _camera->OrthographicSize = std::max(rows * Cell, columns * Cell / Camera::Aspect) / 2;
        _camera->Background = Color::FromHex(0x2b2f3a);
        eye.SetPosition({columns * Cell / 2, -rows * Cell / 2});
    }

    // Both operands are integers, so the division gives a whole row before the half is added. With
    // 8 columns, index 9 is column 1 of row 1, centred at (3.6, -3.6).
    Vec2 CentreOf(int index) const { return {(index % _columns + 0.5f) * Cell, -(index / _columns + 0.5f) * Cell}; }

    // A new node in the next cell, with the caption under it.
    Node& Add(const std::string& caption) {
        // Cells are handed out in the order of the calls, so a caller that looks a cell up by
        // index later must count its calls to `Add` and `Skip`.
        const Vec2 centre = CentreOf(_count++);
        Node& node = Node::Create(caption);
        // The thing sits a little above the centre and the caption near the floor of the cell,
        // which is 1.2 below the centre.
        node.SetPosition(centre + Vec2{0, 0.15f});
        Node& text = Node::Create("Caption");
        text.SetPosition(centre + Vec2{0, -1.0f});
        auto& words = text.AddComponent<WorldText>(caption, 0.22f);
        // Width grows with the font size, so one division is enough to fit the caption into 95% of
        // the cell. A caption 4.56 wide is twice the 2.28 allowed and gets half the size, 0.11.
        if (const float width = words.TextSize().X; width > Cell * 0.95f)
            words.SetFontSize(0.22f * Cell * 0.95f / width);
        return node;
    }
    // Leaves a cell empty, so that the things after it keep their columns and indices.
    void Skip() { ++_count; }

    // Cut to the cells, as the view keeps the canvas's shape.
    Bitmap Draw() const {
        const Bitmap whole = CaptureWorld({1080, 1920});
        // Rows of pixels run downwards while world y runs upwards: `low` is the bottom left corner
        // of the grid and has the larger pixel y, `high` is the top right one.
        const Vec2 low = PixelOf(whole, {0, -_rows * Cell}), high = PixelOf(whole, {_columns * Cell, 0});
        // Both ends are clamped to the capture, because rounding at the edge of the grid may
        // otherwise read a pixel outside it.
        const int left = std::max(0, static_cast<int>(low.X)), top = std::max(0, static_cast<int>(high.Y));
        Bitmap cut(std::min(whole.Width(), static_cast<int>(high.X)) - left,
                   std::min(whole.Height(), static_cast<int>(low.Y)) - top);
        for (int y = 0; y < cut.Height(); ++y)
            for (int x = 0; x < cut.Width(); ++x)
                cut.At(x, y) = whole.At(left + x, top + y);
        return cut;
    }

    // The share of the pixels around the cell's thing that differ from the background, in a picture from `Draw`.
    float CoverageOf(const Bitmap& picture, int index) const {
        const Vec2 centre = CentreOf(index);
        // The cut picture starts at the world's origin, so a scale and a flipped y are all it
        // takes. A picture 1080 pixels wide over 8 columns has 1080 / 19.2 = 56.25 pixels to the
        // unit.
        const auto toPixel = [&](Vec2 world) {
            return Vec2{world.X, -world.Y} * (picture.Width() / (_columns * Cell));
        };
        // The window is 1 wide and 1.7 high and ends 0.8 below the centre, above the middle of the
        // caption at 1.0, so that the words are not counted as the thing.
        const Vec2 low = toPixel(centre + Vec2{-0.5f, -0.8f}), high = toPixel(centre + Vec2{0.5f, 0.9f});
        const Color background = _camera->Background;
        int differing = 0, total = 0;
        for (int y = static_cast<int>(high.Y); y < static_cast<int>(low.Y); ++y)
            for (int x = static_cast<int>(low.X); x < static_cast<int>(high.X); ++x, ++total) {
                const Pixel p = picture.At(x, y);
                // The differences of the three channels are added up, so the limit of 0.12 is
                // about 31 steps of 255 in total. Slight deviations from the background stay below
                // it.
                const float distance = std::abs(p.R / 255.0f - background.R) + std::abs(p.G / 255.0f - background.G) +
                                       std::abs(p.B / 255.0f - background.B);
                differing += distance > 0.12f;
            }
        // A window without a pixel counts as empty instead of dividing by zero.
        return total ? static_cast<float>(differing) / total : 0;
    }

    const std::string& Name() const { return _name; }

private:
    // Builds the viewport from the size of the picture given, so it holds for the whole capture
    // and not for the cut one, whose edges are no longer those of the view.
    Vec2 PixelOf(const Bitmap& picture, Vec2 world) const {
        return Viewport{picture.Width(), picture.Height()}.ToOutput(_camera->WorldToCanvas(world));
    }

    std::string _name;
    int _columns, _rows;
    // Cells used so far, the skipped ones included; it is also the index of the next cell.
    int _count = 0;
    // Belongs to the node made in the constructor, so a sheet can be drawn or measured only while
    // that node lives.
    Camera* _camera = nullptr;
};

// The helpers fill a cell's node with one kind of thing each: a posed creature, a fitted picture
// or the wave of a sound.
class ArtSheetTest : public WorldTest {
protected:
    void Keep(const Sheet& sheet) { KeepPicture(sheet.Draw(), sheet.Name()); }

    // Shows a creature `time` seconds into a clip.
    Rig& AddPose(Sheet& sheet, AssetLibrary& library, const std::string& address, const std::string& clip, float time) {
        // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole address
        // becomes the caption.
        Node& node =
            sheet.Add(std::string(address.substr(address.rfind('/') + 1)) + " " + clip + " " + FormatNumber(time));
        // Creatures stand on their feet, so the cell's floor is lower.
        node.Translate({0, -0.95f});
        Rig& rig = library.AddRigTo(node, address);
        // Everything but dying loops. The Wolf's death lasts 0.5 seconds and is looked at after
        // 1.0, where a looping clip would have started over instead of holding its end.
        rig.SetAnimation(0, clip, !Base::Contains(clip, "die"));
        rig.Advance(time);
        // Creatures are only ever shrunk: a picture 2 units high is scaled by 0.85, one of 1.6
        // keeps its size and can be compared with its neighbours.
        node.SetLocalScale(std::min(1.0f, 1.7f / library.GetSprite(address).Size().Y));
        return rig;
    }

    // Fitted into the cell and centred, whatever its pivot. Tails and glows count, so that neighbours keep apart.
    static SpriteRenderer& Show(Node& node, const Sprite& sprite) {
        auto& renderer = node.AddComponent<SpriteRenderer>(&sprite);
        // The overhang is added on both sides. A 2x2 picture with an overhang of 0.6 reaches 3.2,
        // so it is scaled by 1.6 / 3.2 and shown as 1x1.
        const Vec2 reach = sprite.Size() + sprite.Layout().Overhang * 2;
        const Vec2 size = sprite.Size() * std::min(1.0f, 1.6f / std::max(reach.X, reach.Y));
        renderer.SetSize(size);
        // Moves the node by the distance between pivot and middle. A 1x1 picture with its pivot at
        // (0.5, 0) goes down by 0.5, which brings its middle to where the node was.
        node.Translate((sprite.Layout().Pivot - Vec2{0.5f, 0.5f}) * size);
        return renderer;
    }

    // The loudness of a sound over its first two seconds, as a line.
    static void ShowWaveOf(Node& node, const SoundClip& sound) {
        // A clip that cannot be synthesized leaves its cell with the caption alone.
        if (!sound.Synthesize)
            return;
        const std::vector<std::int16_t> samples = sound.Synthesize();
        // One point stands for a fiftieth of a second, so the line has at most 100 points.
        const std::size_t shown = std::min<std::size_t>(samples.size(), 2 * SampleRate), step = SampleRate / 50;
        auto& line = node.AddComponent<LineRenderer>();
        line.Width = 0.05f;
        line.SetColor(Color::FromHex(0x7fd8ff));
        // Only full steps are drawn. A shorter remainder at the end is dropped, and a sound
        // shorter than one step gives no points at all.
        for (std::size_t at = 0; at + step <= shown; at += step) {
            int loudest = 0;
            for (std::size_t i = at; i < at + step; ++i)
                loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
            // The line always spans the same width, from -0.9 towards 0.9, however short the
            // sound. Silence lies at -0.4, full loudness at 0.4, and a peak of 16384 at 0.
            line.Points.push_back({-0.9f + 1.8f * static_cast<float>(at) / static_cast<float>(shown),
                                   0.8f * static_cast<float>(loudest) / 32768 - 0.4f});
        }
    }

    // `std::to_string` writes six decimals: "0.300000" is cut to "0.3", and "1.000000" to "1." and
    // then to "1". The point stops the search, so zeros before it stay.
    static std::string FormatNumber(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }
};

TEST_F(ArtSheetTest, CreaturesBreatheWalkWindUpStrikeFlinchAndDie) {
    TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "catalog/sheet.catalog",
                        "Hero       rig 🧑‍🚀 size=1.6 feet shadow\n"
                        "Wolf       rig 🐺 size=1.6 feet shadow clip.attack=0.8@0.4 clip.die=0.5\n"
                        "Golem      rig 🗿 tint=ice glow=cyan size=2 feet shadow\n"
                        "Dragon     rig 🐉 glow=orange size=2 feet shadow absent=hitted\n");
    AssetLibrary library(folder.Path());
    // Eight poses for the eight columns, so each creature fills one row. The Wolf's entry puts its
    // hit at 0.4, so the two moments of its attack lie before and at the strike.
    const std::pair<std::string, float> poses[] = {{"idle", 0.3f},    {"move", 0.2f},   {"move", 0.7f},
                                                   {"attack", 0.15f}, {"attack", 0.4f}, {"hitted", 0.05f},
                                                   {"die", 0.2f},     {"die", 1.0f}};
    Sheet sheet("creatures", 8, 4);
    for (const std::string address : {"Hero", "Wolf", "Golem", "Dragon"})
        for (const auto& [clip, time] : poses) {
            // The entry says absent=hitted, so there is no such clip to pose. The skipped cell
            // keeps the two dying poses in the last columns, where the checks below expect them.
            if (address == "Dragon" && clip == "hitted")
                sheet.Skip();
            else if (clip == "hitted")
                AddPose(sheet, library, address, clip, time).FillPhase = 0.75f;  // as a hit tints the body
            else
                AddPose(sheet, library, address, clip, time);
        }
    // Drawn once and used for both keeping and checking, which is why `Keep` is not called here.
    const Bitmap picture = sheet.Draw();
    KeepPicture(picture, sheet.Name());

    for (int row = 0; row < 4; ++row) {
        // Index row * 8 is the first pose, "idle", and row * 8 + 7 the last, "die" after 1.0
        // second. The first check also shows that the second does not pass merely because nothing
        // is drawn.
        EXPECT_GT(sheet.CoverageOf(picture, row * 8), 0.1f) << "row " << row << " stands";
        EXPECT_LT(sheet.CoverageOf(picture, row * 8 + 7), 0.02f) << "row " << row << " is gone at the end of dying";
    }
}

// A moment of a fight, to see that it reads at a glance: what hurts the hero is warm, what the hero throws is cool.
TEST_F(ArtSheetTest, AFightReadsAtAGlance) {
    if (!IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "catalog/fight.catalog",
                        "Floor         floor  grass color=#55803f color2=#4a7338 decor=🌿,🌱,🪨\n"
                        "Hero          rig    🧑‍🚀 size=1.6 feet shadow\n"
                        "Wolf          rig    🐺 size=1.4 feet shadow\n"
                        "Boss          rig    🐉 glow=orange size=3.5 feet shadow absent=hitted\n"
                        "HeroShot      sprite bolt color=cool size=0.8x0.3\n"
                        "HeroBlade     sprite shuriken color=cyan size=0.6\n"
                        "EnemyShot     sprite fireball color=warm size=0.7\n"
                        "EnemyOrb      sprite orb color=magenta size=0.5\n"
                        "Warning       sprite target color=red size=3\n"
                        "Lane          sprite lane color=orange size=6x1.2\n"
                        "Sector        sprite sector color=red angle=70 size=5\n"
                        "Heal          sprite plus color=green size=0.5\n"
                        "Coin          sprite coin size=0.5\n");
    AssetLibrary library(folder.Path());
    Node::Create("Camera").AddComponent<Camera>();
    library.Instantiate("Floor");
    // Returns a pointer, so that callers can go on to the rig of what was placed or ignore it.
    const auto place = [&](const char* address, Vec2 position, float degrees = 0) {
        Node& node = library.Instantiate(address);
        node.SetPosition(position);
        node.SetRotation(degrees);
        return &node;
    };
    place("Warning", {-2.5f, 5});
    place("Lane", {2, -1}, -20);
    place("Sector", {0, 6.5f}, -90);
    place("Coin", {-4, -6});
    place("Coin", {-3.4f, -6.4f});
    place("Heal", {4, -7});
    const auto rigOf = [](Node* node) -> Rig& { return node->GetComponent<Rig>(); };
    // Starts the hero 0.4 seconds into its attack, as the picture shows a single moment.
    rigOf(place("Hero", {0, -4})).SetAnimation(0, "attack", true).TrackTime = 0.4f;
    for (const Vec2 at : {Vec2{-3, 1}, {3.5f, 2}, {-4.5f, -2}, {4, -3}, {1.5f, 3}})
        rigOf(place("Wolf", at)).SetAnimation(0, "move", true);
    rigOf(place("Boss", {0, 6})).SetAnimation(0, "attack_ready", true);
    // The first element names its type, from which the list's type is deduced; the others can then
    // be bare braces.
    for (const auto& [at, degrees] : {std::pair{Vec2{-1, -1}, 100.f}, {Vec2{1.2f, 0.5f}, 70}, {Vec2{2.8f, 1.5f}, 40}})
        place("HeroShot", at, degrees);
    place("HeroBlade", {-2.2f, -0.5f});
    for (const auto& [at, degrees] : {std::pair{Vec2{-1.5f, 2.5f}, -110.f}, {Vec2{0.6f, 2}, -80}, {Vec2{2.5f, 4}, -60}})
        place("EnemyShot", at, degrees);
    for (const Vec2 at : {Vec2{-0.5f, 4}, {1.5f, 4.5f}, {-3, 3.5f}})
        place("EnemyOrb", at);
    Frame.Step();
    KeepPicture(CaptureWorld({1080, 1920}), "fight");
}

TEST_F(ArtSheetTest, EveryShapeOfTheVocabulary) {
    if (!IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    const TemporaryFolder folder;
    // An empty catalogue is enough here, since each sprite is made from a recipe that is just the
    // name of its shape.
    std::filesystem::create_directory(folder.Path() / "catalog");
    AssetLibrary library(folder.Path());
    const auto shapes = Art::AllShapes();
    // Adding 9 rounds up: 23 shapes need 32 / 10 = 3 rows.
    Sheet sheet("vocabulary", 10, static_cast<int>(shapes.size() + 9) / 10);
    for (const Art::Shape* shape : shapes) {
        Node& node = sheet.Add(std::string(shape->Name));
        const Sprite& sprite = library.GetSpriteFromRecipe(std::string(shape->Name));
        auto& renderer = Show(node, sprite);
        // A panel is drawn sliced, so that its border is not stretched with its middle when it is
        // fitted to the cell.
        if (shape->Fit == Art::ShapeFit::Panel)
            renderer.DrawMode = SpriteDrawMode::Sliced;
    }
    Keep(sheet);
}

TEST_F(ArtSheetTest, EveryEntryOfEachCatalogueFile) {
    if (!IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    AssetLibrary library;
    // Holds pointers into the library's catalogue, so the library must outlive the map.
    std::map<std::string, std::vector<const CatalogEntry*>> byFile;
    // An origin reads like "items.catalog:1"; the part before the colon is the file.
    for (const CatalogEntry& entry : library.GetCatalog().Entries())
        byFile[entry.Origin.substr(0, entry.Origin.find(':'))].push_back(&entry);
    for (const auto& [file, entries] : byFile) {
        // Each sheet starts at the world's origin with a camera of its own, so the previous one
        // has to go before the next is built.
        Frame.Clear();
        Sheet sheet("catalog-" + file.substr(0, file.find('.')), 10, static_cast<int>(entries.size() + 9) / 10);
        for (const CatalogEntry* entry : entries) {
            std::string address = entry->Pattern;
            // A pattern such as "Fire*" is asked for as plain "Fire".
            std::erase(address, '*');
            const std::string caption = address.substr(address.rfind('/') + 1);
            try {
                // The sprite is fetched before a cell is taken. If this throws, no cell has been
                // used, and the handler below takes exactly one.
                const Sprite& sprite = library.GetSprite(address);
                Node& node = sheet.Add(caption);
                Show(node, sprite);
            } catch (const DataErrorException&) {
                // Not a picture: sounds are drawn as their wave, anything else (groups, trails) is built.
                const std::size_t start = entry->Recipe.find_first_not_of(" \t");
                // The first word of the recipe is the kind of the entry.
                const std::string kind = entry->Recipe.substr(start, entry->Recipe.find_first_of(" \t", start) - start);
                if (kind == "sound" || kind == "music")
                    ShowWaveOf(sheet.Add(caption + " (" + kind + ")"), library.GetSound(address));
                else
                    library.Instantiate(address, &sheet.Add(caption + " (" + kind + ")"));
            }
        }
        Keep(sheet);
    }
}

}  // namespace
}  // namespace Engine
