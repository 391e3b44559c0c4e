// A popup scales in and out over a few frames, at other scales each time it opens. Its texts are drawn from their size
// at rest meanwhile, so that an opening rasterises them once and a later one not at all, and at rest from their own
// size as ever; a scale that comes round again, as a pulse's, keeps its texts at their own sizes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

// Whether each glyph is copied texel for texel, as a text drawn from its own size is.
bool CopiesEveryGlyphTexelForTexel(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.Source)
            continue;
        for (int quad = batch.FirstIndex; quad < batch.FirstIndex + batch.IndexCount; quad += 6) {
            float left = std::numeric_limits<float>::max(), right = -left, leftU = left, rightU = -left;
            for (int corner = quad; corner < quad + 6; ++corner) {
                const DrawList::Vertex& vertex = list.Vertices()[list.Indices()[corner]];
                left = std::min(left, vertex.X);
                right = std::max(right, vertex.X);
                leftU = std::min(leftU, vertex.U);
                rightU = std::max(rightU, vertex.U);
            }
            if (std::abs((right - left) - (rightU - leftU) * batch.Source->Width()) > 0.01f)
                return false;
        }
    }
    return true;
}

class ScalingLabel : public UIFixture {
protected:
    // A frame in which the popup stands at `scale` on its way in or out, or stays as it was.
    const DrawList& Draw(std::optional<float> scale = std::nullopt) {
        Frame.Step();
        if (scale) {
            _popup.SetLocalScale(*scale);
            Frame.NoteScalePassing(_popup);
        }
        _list.Reset(Viewport{540, 960});
        _ui.Draw(_list);
        return _list;
    }

    void AddTexts(Widget& parent, float size) {
        TextStyle style;
        style.Size = size;
        style.Outline = {.Width = 0.1f, .Drop = 0.05f};
        for (const char* text : {"Daily Attendance", "출석 보상", "Claim 1,200"})
            AddBox<Label>(parent, text, {1000, 2 * size}).SetStyle(style);
        for (const auto& label : parent.Children())
            static_cast<Label&>(*label).SetText(label->Name());
    }

    Widget& _popup = AddBox(_canvas, "Popup", {1080, 1920});
    DrawList _list;
};

TEST_F(ScalingLabel, ALaterOpeningAtOtherScalesRasterisesNoGlyph) {
    AddTexts(_popup, 36);
    // The scales of an opening's frames, and then of its closing's, as the frames' timing gives them.
    const std::vector<std::vector<float>> openings{
        {0.3f, 0.33f, 0.52f, 0.93f, 1.05f, 1.03f, 1, 0.7f, 0.2f, 0},
        {0.3f, 0.31f, 0.47f, 0.89f, 1.049f, 1.02f, 1, 0.66f, 0.17f, 0},
        {0.3f, 0.36f, 0.61f, 0.99f, 1.04f, 1.01f, 1, 0.74f, 0.25f, 0},
    };
    for (const float scale : openings[0])
        Draw(scale);
    const std::size_t rasterized = RasterizedGlyphCount();
    for (std::size_t opening = 1; opening < openings.size(); ++opening)
        for (const float scale : openings[opening])
            Draw(scale);
    EXPECT_EQ(RasterizedGlyphCount(), rasterized);
}

TEST_F(ScalingLabel, AtRestATextIsDrawnFromItsOwnSizeAndWhileScalingFromItsSizeAtRest) {
    AddTexts(_popup, 96);
    for (const float passing : {0.3f, 0.7f, 1.05f}) {
        SCOPED_TRACE(passing);
        EXPECT_FALSE(CopiesEveryGlyphTexelForTexel(Draw(passing)));
        EXPECT_TRUE(CopiesEveryGlyphTexelForTexel(Draw(1.0f)));
        EXPECT_TRUE(CopiesEveryGlyphTexelForTexel(Draw()));
    }
}

// Each new size of the way in would otherwise be rasterised, outlines and all, in the frame that first shows it.
TEST_F(ScalingLabel, AnOpeningRasterisesItsTextsOnlyAtTheirSizeAtRest) {
    // Sizes at rest (35 and 31 pixels) that no other test and no frame of this opening draws at, so that in a fresh
    // process none of their glyphs is made already; the glyphs are kept for the process, so a repeat finds both made.
    Widget& still = AddBox(_canvas, "Still", {1080, 1920});
    AddTexts(still, 70);
    std::size_t before = RasterizedGlyphCount();
    Draw();
    const std::size_t atRest = RasterizedGlyphCount() - before;

    still.SetActive(false);
    AddTexts(_popup, 62);
    before = RasterizedGlyphCount();
    for (const float scale : {0.3f, 0.33f, 0.52f, 0.93f, 1.05f, 1.03f, 1.0f})
        Draw(scale);
    Draw();
    EXPECT_EQ(RasterizedGlyphCount() - before, atRest);
}

TEST_F(ScalingLabel, APulsingTextIsDrawnFromItsOwnSizes) {
    Widget& pulsing = AddBox(_popup, "Pulsing", {1080, 1920});
    // Glyphs stay made from one test to the next: a size of its own, so that its pulse's sizes are none that the
    // other tests expect still to be unmade.
    AddTexts(pulsing, 90);
    for (int frame = 0; frame < 6; ++frame) {
        Frame.Step();
        pulsing.SetLocalScale(frame % 2 == 0 ? 0.9f : 0.7f);
        _list.Reset(Viewport{540, 960});
        _ui.Draw(_list);
        EXPECT_TRUE(CopiesEveryGlyphTexelForTexel(_list)) << frame;
    }
}

}  // namespace
}  // namespace Engine
