#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "client/ui/stage/hud/AutoPlayHUDGroup.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/support/Pictures.h"
#include "engine/tween/Tweens.h"

#include "client/ui/stage/StageSceneUIRootFixture.h"

namespace Vexel {
namespace {

constexpr Viewport Picture{540, 960};

// The HUD drawn over a field of one colour, as the world pass leaves it before the UI draws.
Bitmap HUDOver(UISystem& ui, Color field) {
    ui.UpdateLayout();
    DrawList list(Picture);
    list.AddRect(Rect::FromCenter({}, {CanvasWidth, CanvasHeight}), field);
    ui.Draw(list);
    return Rasterize(list);
}

// The pixels well inside a widget's rounded box, away from its corners and its smoothed edge.
DrawList::PixelRect Inside(const Widget& widget) {
    const Rect box = widget.LocalRect();
    const float radius = std::min(box.Width, box.Height) / 2;
    const float inset = radius * (1 - 1 / std::sqrt(2.0f)) + 4;
    const Vec2 low = Picture.ToOutput(widget.TransformPoint({box.XMin() + inset, box.YMin() + inset}));
    const Vec2 high =
        Picture.ToOutput(widget.TransformPoint({box.XMin() + box.Width - inset, box.YMin() + box.Height - inset}));
    return {static_cast<int>(std::ceil(std::min(low.X, high.X))), static_cast<int>(std::ceil(std::min(low.Y, high.Y))),
            static_cast<int>(std::floor(std::max(low.X, high.X))),
            static_cast<int>(std::floor(std::max(low.Y, high.Y)))};
}

// `A/B` is a `B` below the first `A`.
const Widget* Find(const Node& root, std::string_view path) {
    const Node* node = &root;
    for (std::size_t from = 0; node && from <= path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        node = node->FindDescendant(path.substr(from, slash - from));
        from = slash + 1;
    }
    return dynamic_cast<const Widget*>(node);
}

int PixelsThatDiffer(const Bitmap& a, const Bitmap& b, const DrawList::PixelRect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) > 3)
                ++count;
        }
    return count;
}

// Monsters, their shadows and the damage numbers above them pass under the counters all the time; a counter that lets
// them through reads as if they were drawn over it.
TEST_F(StageSceneUIRootTest, NothingOfTheFieldReadsThroughTheCountersAndPanels) {
    StageRoot->ShowHUDForPreview(9, 0.35f, 214);
    StageRoot->AutoPlayPanel().Initialize(true, {{Shared::SkillId::SpinBlade, 3}});
    StageRoot->UpdateDPS(1234.56f, 2048.9f);
    StageRoot->InitializeChallengeObjectiveDisplayer(Shared::ChallengeObjectiveType::EliminateMonsters, 600,
                                                     Shared::SkillId::Invalid);
    StageRoot->SetChallengeObjectiveAmountText(12, 600);
    StageRoot->ShowBossTimeAttackTimer();
    StageRoot->UpdateBossTimeAttackTimer(8.4f, false);
    // Shown once a hero stands in the stage.
    StageRoot->FindDescendant("_stagePCStatGroup")->SetActive(true);
    Tweens::Complete(StageRoot->AutoPlayPanel());
    StepSeconds(4);  // the objective fades in
    Tweens::Complete(StageRoot->Acceleration());
    Step();

    const Bitmap overLight = HUDOver(Input, Color::White);
    const Bitmap overDark = HUDOver(Input, Color::FromHex(0xff00ff));
    KeepPicture(overLight, "hud_over_a_white_field");
    for (const char* name : {"_killCount", "_stageTimer", "_bossTimeAttackTimer", "_gold", "_gem", "_stagePCStatGroup",
                             "_dps", "_maxDps", "_accelerationButton", "_challengeObjectiveDisplayer/_background"}) {
        const Widget* widget = Find(*StageRoot, name);
        ASSERT_NE(widget, nullptr) << name;
        ASSERT_TRUE(widget->IsActiveInHierarchy()) << name;
        const DrawList::PixelRect area = Inside(*widget);
        ASSERT_GT(area.Right - area.Left, 4) << name;
        ASSERT_GT(area.Bottom - area.Top, 4) << name;
        EXPECT_EQ(PixelsThatDiffer(overLight, overDark, area), 0) << name;
    }
}

}  // namespace
}  // namespace Vexel
