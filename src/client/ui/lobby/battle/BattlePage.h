// Where the player flicks through the main chapters and picks the one that the main page's start button enters, and
// the start button itself.
#pragma once

#include "client/ui/lobby/shell/BattlePageStageScrollIcon.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"

#include <limits>

namespace Shared {
struct ChapterStaticData;
}  // namespace Shared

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

    static constexpr float IconWidth = BattlePageStageScrollIcon::Size.X;
    static constexpr float IconHeight = BattlePageStageScrollIcon::Size.Y;
    // Below this speed a released strip is pulled to its nearest icon, in canvas units a second.
    static constexpr float SnapSpeed = 100;
    // How long a move to an icon takes, a snap as well as a step or a jump.
    static constexpr float MoveDuration = 0.2f;

    // What the page hears of a drag, real or played for a jump: its start, each move's horizontal pointer delta,
    // its end.
    struct DragNotifications {
        std::function<void()> OnBeginDrag;
        std::function<void(float deltaX)> OnDrag;
        std::function<void()> OnEndDrag;
    };

    void Initialize(int clearedHighestChapter, std::function<void()> onChapterScrollChanged,
                    DragNotifications dragNotifications = {});
    // Jumps without animation; a number outside the strip is brought into it.
    void SetSelectedChapterNumber(int chapterNumber);
    void SetSelectedChapterNumberAndPlayMoveSequence(int chapterNumber);
    int GetCurrentSelectedChapterNumber() const { return _selectedChapterNumber; }
    // The chapter of the strip's first icon: 0 before anything is cleared, else 1.
    int FirstChapterNumber() const { return _firstChapterNumber; }
    ScrollView& Scroll() const { return *_scroll; }
    // The arrows at the strip's two ends, which the mission guide points at.
    Widget& LeftSide() const { return *_leftSide; }
    Widget& RightSide() const { return *_rightSide; }
    Widget& GetChapterIconRectTransform(int chapterNumber) const;
    void Animate() override;
    // A tap in the left or right quarter of the screen, in its middle half from top to bottom, steps one chapter.
    bool TakesPresses() const override { return true; }
    void OnPointerUp(const PointerEvent& event) override;
    void GotoBookmarkedChapter();
    // Below 1 when none is.
    int BookmarkedChapterNumber() const { return _bookmarkedChapterNumber; }
    // While the chapter bookmark is locked, neither button shows.
    void ShowBookmarkButtons(bool show);

    ChapterBookmarkButton* _bookmarkButton = nullptr;
    VexelButton* _gotoBookmarkButton = nullptr;

private:
    // The swing that a tap plays as if the strip had been swiped: its end comes 0.2 s later, or at once when the next
    // tap to the same side starts it again.
    struct TouchSwipe {
        Tracked Owner;
        bool IsEndPending = false;
    };

    BattlePageStageScrollIcon& IconOf(int chapterNumber) const;
    float OffsetOf(int chapterNumber) const;
    int NearestChapterNumber() const;
    void SelectNearestChapter();
    void StartMove(float target);
    bool IsBookmarked() const { return _bookmarkedChapterNumber > 0; }
    void PlaceBookmarkButton();
    void OnClickBookmarkButton();
    void OnBeginMove();
    void OnEndMove();
    void ShowGotoBookmarkButton(bool show);
    void NotifyDrags();
    void PlaySwipe(float deltaX);
    void RestartTouchSwipe(TouchSwipe& swipe, float deltaX);

    void UpdateStageIcon();

    ScrollView* _scroll = nullptr;
    Widget* _leftSide = nullptr;
    Widget* _rightSide = nullptr;
    std::vector<BattlePageStageScrollIcon*> _icons;
    std::optional<int> _prevSelectedChapterNumber;
    DragNotifications _drag;
    bool _wasDragging = false;
    float _draggedFromOffset = 0;
    Widget* _unbookmarkedTransform = nullptr;
    std::function<void()> _onChapterScrollChanged;
    int _firstChapterNumber = 1;
    int _lastChapterNumber = 1;
    int _clearedHighestChapter = 0;
    int _selectedChapterNumber = 1;
    int _bookmarkedChapterNumber = NoBookmark;
    std::optional<float> _moveTarget;
    float _moveFrom = 0;
    float _moveElapsed = 0;
    bool _isMoving = false;
    bool _showsBookmarkButtons = true;
    TouchSwipe _touchLeftSequence, _touchRightSequence;
};

class FirstClearSpecialRewardIcon;
class RewardItemCard;

// The chapter strip between two airships that fly in when the page opens and swing as the strip is dragged, the
// chapter's texts, which hide while it moves, and the first-clear reward of the nearest chapter that has one: on a
// panel when that chapter is the selected one, else on a marker that points along the strip towards it.
class BattlePage final : public LobbyPage {
public:
    static constexpr const char* AIRSHIP_UP_PATH = "Lobbys/UIs/BattlePages/AirshipUp";
    static constexpr const char* AIRSHIP_BOTTOM_PATH = "Lobbys/UIs/BattlePages/AirshipBottom";
    static constexpr const char* SWIPE_SOUND_PATH = "Sounds/SoundEffects/UIs/UISwipe_SFX";
    static constexpr float UISequenceSeconds = 0.2f;
    static constexpr float PageSequenceSeconds = 0.5f;
    // Where the airships wait off their places while the page is closed.
    static constexpr float AirshipAwayY = 400;
    static constexpr float AwayAirshipScale = 1.5f;
    static constexpr float AwayScrollScale = 0.65f;

    // The way the last drag went.
    enum class BattlePageScrollAnimationState { STOP = 0, LEFT = 1, RIGHT = 2 };

    void Initialize(LobbySceneUIRoot& root);
    void OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) override;
    void SetSelectedChapterAndTransition(int selectedChapter) override;
    void UpdateBattlePageInfo();
    void UpdateBattlePageOnChapterScrollChanged();
    void OnBeginDrag();
    void OnDrag(float deltaX);
    void OnEndDrag();
    const Shared::ChapterStaticData* NearestSpecialRewardChapter() const { return _nearestSpecialRewardChapter; }
    BattlePageScrollAnimationState ScrollAnimationState() const { return _prevBattlePageScrollAnimationState; }

    BattlePageStageScroll* _battlePageStageScroll = nullptr;
    VexelButton* _selectButton = nullptr;
    VexelButton* _backButton = nullptr;
    FirstClearSpecialRewardIcon* _firstClearSpecialRewardIcon = nullptr;
    RewardItemCard* _firstClearSpecialRewardItem = nullptr;
    Widget* _firstClearSpecialRewardRectTransform = nullptr;
    Image* _backgroundImage = nullptr;
    RigView* _airshipUp = nullptr;
    RigView* _airshipBottom = nullptr;
    Widget* _stageInfo = nullptr;
    Label* _stageNameText = nullptr;
    Image* _stageElementImage = nullptr;
    Label* _stageRecordText = nullptr;
    Label* _chapterNumberText = nullptr;
    Label* _specialRewardText = nullptr;

private:
    void BuildLayout();
    void BuildSequences();
    void PlayOpenSequence();
    void PlayCloseSequence();
    void PlayHideUISequence();
    void PlayShowUISequence();
    void PlaySpecialRewardUISequence();
    void PlaySpecialRewardMainUIShowSequence();
    void PlaySpecialRewardMainUIHideSequence();
    void PlaySpecialRewardArrowUIShowSequence();
    void PlaySpecialRewardArrowUIHideSequence();
    void OnPageOpendRewardSetting();
    void SetBackground(const Shared::ChapterStaticData& chapter);
    void FindNearestSpecialRewardChapter();
    void PutAirshipsAway();
    std::vector<Widget*> InformationElements() const;

    LobbySceneUIRoot* _root = nullptr;
    const Shared::ChapterStaticData* _selectedChapter = nullptr;
    const Shared::ChapterStaticData* _nearestSpecialRewardChapter = nullptr;
    Widget* _nearestChapterIconRectTransform = nullptr;
    int _clearedHighestChapterNumber = 0;
    Tween _battlePageOpenSequence, _battlePageCloseSequence;
    Tween _specialRewardArrowUIShowSequence, _specialRewardArrowUIHideSequence;
    Tween _specialRewardMainUIShowSequence, _specialRewardMainUIHideSequence;
    Tween _uiHideSequence, _uiShowSequence;
    Vec2 _airshipUpLocalPosition, _airshipBottomLocalPosition;
    Vec2 _airshipUpScale{1, 1}, _airshipBottomScale{1, 1}, _battlePageStageScrollScale{1, 1};
    BattlePageScrollAnimationState _prevBattlePageScrollAnimationState = BattlePageScrollAnimationState::STOP;
};

// A main chapter's start button: it shows the stamina cost at its reward multiplier, runs the checks that come before
// a chapter and enters it. The main page's follows the lobby's selected chapter at the plain reward and offers the time
// accelerator for a cleared chapter; the time accelerator's own enters its chapter at the chosen multiplier.
class MainChapterStartButton final : public Widget {
public:
    // Without a chapter it follows the lobby's selected one.
    void Initialize(LobbySceneUIRoot& root, std::optional<int> selectedChapter = std::nullopt,
                    int mainChapterRewardMultiplier = 1, bool showTimeAccelerator = true);
    void Animate() override;
    void OnBattleStartButtonClickEvent();
    void EnterChapter(int chapterNumber);
    int SelectedChapter() const;
    // Both clamp into 1 up to the guild's maximum.
    int MainChapterRewardMultiplier() const;
    void SetMainChapterRewardMultiplier(int multiplier);
    // The multiplier's cost; an unlimited-stamina event waives one chapter's cost of it.
    int RequiredStamina() const;

    VexelButton* _button = nullptr;
    // The cost and its mark, which sink with the caption while the button is held.
    Widget* _staminaGroup = nullptr;
    Label* _staminaText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    std::optional<int> _selectedChapter;
    int _mainChapterRewardMultiplier = 1;
    bool _showTimeAccelerator = true;
    bool _hasEntered = false;
};

// Lit while the stored stamina pays for the next chapter and nothing waits on the avatar, shop and evolution pages.
RedDotStatus CheckChapterStartButtonRedDotStatus(LobbySceneUIRoot& root, const Shared::UserGameData* data);

// The highest reward multiplier that the player's guild allows.
int MaxMainChapterRewardMultiplier();

// The battle page and the start button of the main page.
void RegisterBattleEntry(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
