// Where the player flicks through the main chapters and picks the one that the main page's start button enters, and
// the start button itself.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/ScrollView.h"

#include <limits>

namespace Vexel {

// The flag that marks one chapter of the strip as the player's bookmark.
class ChapterBookmarkButton final : public Widget {
public:
    static constexpr const char* BOOKMARKED_ICON_PATH = "Lobbys/UIs/BattlePages/Bookmarked";
    static constexpr const char* UNBOOKMARKED_ICON_PATH = "Lobbys/UIs/BattlePages/Unbookmarked";

    ChapterBookmarkButton();
    void Initialize(std::function<void()> onClickAction, bool isBookmarked);
    void SetIcon(bool isBookmarked);
    void SetInteractable(bool isInteractable);

    VexelButton* _button = nullptr;
    Image* _iconImage = nullptr;
};

// A horizontal strip of chapter icons that comes to rest with one icon in the middle, the selected one. One chapter
// may be bookmarked, per account on the device, with a button that brings the strip back to it.
class BattlePageStageScroll final : public Widget {
public:
    // What the device keeps for no bookmark.
    static constexpr int NoBookmark = std::numeric_limits<int>::min();

    static constexpr float IconWidth = 380;
    static constexpr float IconHeight = 460;
    // Below this speed a released strip is pulled to its nearest icon, in canvas units a second.
    static constexpr float SnapSpeed = 400;

    void Initialize(int clearedHighestChapter, std::function<void()> onChapterScrollChanged);
    // Jumps without animation; a number outside the strip is brought into it.
    void SetSelectedChapterNumber(int chapterNumber);
    void SetSelectedChapterNumberAndPlayMoveSequence(int chapterNumber);
    int GetCurrentSelectedChapterNumber() const { return _selectedChapterNumber; }
    ScrollView& Scroll() const { return *_scroll; }
    void Animate() override;
    void GotoBookmarkedChapter();
    // Below 1 when none is.
    int BookmarkedChapterNumber() const { return _bookmarkedChapterNumber; }
    // While the chapter bookmark is locked, neither button shows.
    void ShowBookmarkButtons(bool show);

    ChapterBookmarkButton* _bookmarkButton = nullptr;
    VexelButton* _gotoBookmarkButton = nullptr;

private:
    float OffsetOf(int chapterNumber) const;
    int NearestChapterNumber() const;
    void SelectNearestChapter();
    bool IsBookmarked() const { return _bookmarkedChapterNumber > 0; }
    void PlaceBookmarkButton();
    void OnClickBookmarkButton();
    void OnBeginMove();
    void OnEndMove();
    void ShowGotoBookmarkButton(bool show);

    ScrollView* _scroll = nullptr;
    Widget* _unbookmarkedTransform = nullptr;
    std::vector<Widget*> _bookmarkButtonPivots;
    std::function<void()> _onChapterScrollChanged;
    int _chapterCount = 1;
    int _clearedHighestChapter = 0;
    int _selectedChapterNumber = 1;
    int _bookmarkedChapterNumber = NoBookmark;
    std::optional<float> _moveTarget;
    bool _isMoving = false;
    bool _showsBookmarkButtons = true;
};

class BattlePage final : public LobbyPage {
public:
    void Initialize(LobbySceneUIRoot& root);
    void OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) override;
    void SetSelectedChapterAndTransition(int selectedChapter) override;
    void UpdateBattlePageInfo();

    BattlePageStageScroll* _battlePageStageScroll = nullptr;
    VexelButton* _selectButton = nullptr;
    VexelButton* _backButton = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _stageNameText = nullptr;
    Label* _stageRecordText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    int _clearedHighestChapterNumber = 0;
};

// A main chapter's start button: it shows the stamina cost at its reward multiplier, runs the checks that come before
// a chapter and enters it. The main page's follows the lobby's selected chapter at the plain reward and offers the time
// accelerator for a cleared chapter; the time accelerator's own enters its chapter at the chosen multiplier.
class BattleStartButton final : public Widget {
public:
    // Without a chapter it follows the lobby's selected one.
    void Initialize(LobbySceneUIRoot& root, std::optional<int> selectedChapter = std::nullopt,
                    int mainChapterRewardMultiplier = 1, bool showTimeAccelerator = true);
    void Animate() override;
    void OnBattleStartButtonClickEvent();
    void EnterChapter(int chapterNumber);
    int SelectedChapter() const;
    // Both clamp into 1 up to the guild's maximum.
    int MainChapterRewardMultiplier() const { return _mainChapterRewardMultiplier; }
    void SetMainChapterRewardMultiplier(int multiplier);
    // The multiplier's cost; an unlimited-stamina event waives one chapter's cost of it.
    int RequiredStamina() const;

    VexelButton* _button = nullptr;
    Label* _staminaText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    std::optional<int> _selectedChapter;
    int _mainChapterRewardMultiplier = 1;
    bool _showTimeAccelerator = true;
    bool _hasEntered = false;
};

// The highest reward multiplier that the player's guild allows.
int MaxMainChapterRewardMultiplier();

// The battle page and the start button of the main page.
void RegisterBattleEntry(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
