/*
 * Builds a fixed row of star frames once and afterwards only swaps sprites and switches frames and
 * stars on or off. Two vectors run in parallel: the star at an index is the child of the frame at
 * that index. Filling the row also stores the level from which the twinkle later picks its star,
 * so the row is filled before the twinkle starts.
 */
#include "client/ui/stage/popups/SkillLevelDisplayer.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

using Shared::GameConstants::SKILL_MAX_LEVEL, Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;

// A frame is a dim star that the filled star covers.
constexpr Color EmptyFrame{1, 1, 1, 0.3f};
constexpr float StarWidth = 30;

const Sprite* LoadSprite(const char* address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

SkillLevelDisplayer::SkillLevelDisplayer() {
    // One frame more than the highest ordinary level: the last is the transcendent level's alone.
    const int frames = SKILL_MAX_LEVEL + 1;
    SetSize({StarWidth * static_cast<float>(frames), StarWidth});
    // The cell width of 0 leaves the width to the grid, and MeasureContent replaces the height
    // once the row's width is known.
    SetChildLayout({.Kind = LayoutKind::Grid, .Columns = frames, .CellSize = {0, StarWidth}});
    ReceivesInput = false;
    for (int i = 0; i < frames; ++i) {
        Image& slot = AddChild<Image>(Format("_starSlot{0}", i));
        slot.SetSprite(LoadSprite(NORMAL_STAR_PATH));
        slot.SetColor(EmptyFrame);
        slot.ReceivesInput = false;
        Image& star = slot.AddChild<Image>("_star");
        star.StretchOverParent();
        star.ReceivesInput = false;
        _starSlots.push_back(&slot);
        _stars.push_back(&star);
    }
}

void SkillLevelDisplayer::Initialize(int level, bool displayEmptyStars) {
    _level = level;
    const int n = static_cast<int>(_starSlots.size());
    const auto show = [this](int i, const char* path) {
        _starSlots[static_cast<std::size_t>(i)]->SetActive(true);
        Image& star = *_stars[static_cast<std::size_t>(i)];
        star.SetActive(true);
        star.SetSprite(LoadSprite(path));
    };
    if (level == SKILL_TRANSCENDENT_LEVEL) {
        for (int i = 0; i < n; ++i)
            show(i, TRANSCENDENT_STAR_PATH);
        return;
    }
    // With six frames, level 3 lights stars 0 to 2, the next loop treats 3 and 4 as levels to
    // come, and frame 5 is hidden.
    for (int i = 0; i < level && i < n - 1; ++i)
        show(i, NORMAL_STAR_PATH);
    // A negative level counts as 0 here, which keeps the index from wrapping when it is cast to an
    // unsigned type.
    for (int i = level < 0 ? 0 : level; i <= n - 2; ++i) {
        _starSlots[static_cast<std::size_t>(i)]->SetActive(displayEmptyStars);
        _stars[static_cast<std::size_t>(i)]->SetActive(false);
    }
    _starSlots[static_cast<std::size_t>(n - 1)]->SetActive(false);
}

void SkillLevelDisplayer::PlayLastStarTwinkleAnimation() {
    // Killing first keeps a second call from stacking another endless fade on the same star.
    // OnKill then restores full white, so a star stopped halfway does not stay translucent.
    Tweens::Kill(*this);
    const int index = _level - 1;
    // Level 0 has no last star, so nothing is animated.
    if (index < 0 || index >= static_cast<int>(_stars.size()))
        return;
    Image& star = *_stars[static_cast<std::size_t>(index)];
    const auto setAlpha = [&star](float alpha) { star.SetAlpha(alpha); };
    Tweens::Sequence(*this)
        .Append(Tweens::Value(star, 1, 0, 0.4f, setAlpha))
        .Append(Tweens::Value(star, 0, 1, 0.4f, setAlpha))
        .SetLoops(Tween::Forever)
        .SetUnscaled()
        .OnKill([&star] { star.SetColor(Color::White); });
}

Widget::Extent SkillLevelDisplayer::MeasureContent(Axis axis) {
    // The grid shares the width between its columns; the width is settled before the heights are asked for, and a
    // cell is as high as it is wide.
    if (axis == Axis::Y && !_starSlots.empty())
        EditChildLayout()->CellSize.Y = Size().X / static_cast<float>(_starSlots.size());
    return {};
}

}  // namespace Vexel
