// A main chapter's picture, as the battle page's strip and the main page's chapter card show it.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RigView.h"

namespace Shared {
struct ChapterStaticData;
}  // namespace Shared

namespace Vexel {

// The static record of a main chapter; there must be one.
const Shared::ChapterStaticData& ChapterOf(int chapterNumber);

// One chapter's picture: large and lit while it is the selected one, small and dark otherwise. The battle page's strip
// is a row of them, and the main page's chapter card shows the selected one.
class BattlePageStageScrollIcon final : public Widget {
public:
    static constexpr Vec2 Size{380, 460};
    static constexpr Vec2 SELECTED_SCALE{0.75f, 0.75f};
    static constexpr Vec2 UNSELECTED_SCALE{0.5f, 0.5f};
    static constexpr Color SELECTED_COLOR{1, 1, 1, 1};
    static constexpr Color UNSELECTED_COLOR{0.2f, 0.2f, 0.2f, 1};
    static constexpr float DURATION = 0.2f;

    BattlePageStageScrollIcon();
    void Initialize(int chapterNumber, bool selected);
    void ShowChapterIcon(bool show);
    void PlaySelectSequence();
    void PlayUnselectSequence();
    int ChapterNumber() const { return _chapterNumber; }
    Widget& BookmarkButtonPivot() const { return *_bookmarkButtonPivot; }

    Button* _button = nullptr;
    Widget* _chapterIcon = nullptr;
    Image* _chapterIconFallbackImage = nullptr;
    RigView* _chapterIconAnimation = nullptr;
    Widget* _bookmarkButtonPivot = nullptr;

private:
    void PlayLook(Vec2 scale, Color color);

    int _chapterNumber = 0;
    std::string _skeletalPath;
    bool _isAnimationLoaded = false;
};

}  // namespace Vexel
