/*
 * Builds a horizontal strip of chapter icons and turns its scroll offset into a selected chapter.
 * Animate reads drag and speed each frame, forwards drags to the page, runs or starts a move to an
 * icon, and takes the icon nearest to the middle as the selection, so whoever wants another
 * chapter has to move the offset. Steps, bookmark jumps and snaps share one timed move, while
 * SetSelectedChapterNumber places the strip at once. Taps and bookmark jumps also play made-up
 * drag notifications. Initialize has to come first, since the other methods use the icons and
 * buttons it creates.
 */
#include "client/ui/lobby/battle/BattlePage.h"

#include <cmath>
#include <utility>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr float StripWidth = 1080;
// The distance between the middles of two neighbouring icons. OffsetOf and NearestChapterNumber
// both rest on it, so it has to agree with the gap that the list really leaves between icons.
constexpr float IconStride = BattlePageStageScroll::IconWidth + Theme::Spacing;

}  // namespace

ChapterBookmarkButton::ChapterBookmarkButton() {
    SetSize({100, 100});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(std::nullopt);
    _iconImage = &_button->AddChild<Image>("_iconImage");
    _iconImage->StretchOverParent();
    // The image covers the whole button, so it has to let presses through to it.
    _iconImage->ReceivesInput = false;
}

void ChapterBookmarkButton::Initialize(std::function<void()> onClickAction, bool isBookmarked) {
    // Cleared first, so that a second Initialize replaces the handler instead of adding another
    // that would toggle the bookmark twice.
    _button->onClick().Clear();
    _button->onClick().Add(std::move(onClickAction));
    SetIcon(isBookmarked);
}

void ChapterBookmarkButton::SetIcon(bool isBookmarked) {
    _iconImage->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(isBookmarked ? BOOKMARKED_ICON_PATH : UNBOOKMARKED_ICON_PATH));
}

void ChapterBookmarkButton::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable, false);
    _iconImage->SetColor(isInteractable ? Color::White : Color{0.5f, 0.5f, 0.5f, 1});
}

// The selected icon grows and lights up, the one before fades, and only the five nearest are drawn.
void BattlePageStageScroll::UpdateStageIcon() {
    // Before the first call the previous number is empty and equals nothing, so the first
    // selection gets through. With chapter 7 selected, icons 5 to 9 are drawn; at the first
    // chapter only three are left.
    if (_prevSelectedChapterNumber == _selectedChapterNumber)
        return;
    IconOf(_selectedChapterNumber).PlaySelectSequence();
    if (_prevSelectedChapterNumber)
        IconOf(*_prevSelectedChapterNumber).PlayUnselectSequence();
    for (BattlePageStageScrollIcon* icon : _icons)
        icon->ShowChapterIcon(std::abs(icon->ChapterNumber() - _selectedChapterNumber) <= 2);
    _prevSelectedChapterNumber = _selectedChapterNumber;
}

void BattlePageStageScroll::Initialize(int clearedHighestChapter, std::function<void()> onChapterScrollChanged,
                                       DragNotifications dragNotifications) {
    _onChapterScrollChanged = std::move(onChapterScrollChanged);
    _drag = std::move(dragNotifications);
    _clearedHighestChapter = clearedHighestChapter;
    // Before anything is cleared the strip starts at the tutorial's chapter 0.
    _firstChapterNumber = clearedHighestChapter < 0 ? 0 : 1;
    _lastChapterNumber = FinalChapterNumber();
    // The next chapter to clear: 5 cleared selects 6, -1 selects the tutorial's 0, and with the
    // last one cleared the clamp keeps the last. Only the number is set here, not the offset;
    // SetSelectedChapterNumber brings the strip to it, else the next Animate takes the selection
    // from wherever the offset stands.
    _selectedChapterNumber = std::clamp(clearedHighestChapter + 1, _firstChapterNumber, _lastChapterNumber);
    SetSize({StripWidth, IconHeight + 2 * Theme::Spacing});
    _scroll = &Theme::AddList(*this, "_scroll", Axis::X);
    _scroll->SetShape(std::nullopt);
    _scroll->IndicatorColor = Color::Clear;
    _scroll->IsElastic = true;
    // The first and the last icon can stand in the middle too.
    const float side = (StripWidth - IconWidth) / 2;
    // With this padding, offset 0 puts the first icon exactly in the middle, which OffsetOf relies
    // on. An icon 300 wide would get 390 on each side.
    _scroll->Content().EditChildLayout()->Padding = Insets(side, Theme::Spacing, side, Theme::Spacing);
    for (int number = _firstChapterNumber; number <= _lastChapterNumber; ++number) {
        auto& icon = _scroll->Content().AddChild<BattlePageStageScrollIcon>(Format("ChapterIcon{0}", number));
        icon.Initialize(number, false);
        // Taps go to the strip, which steps by the screen's quarters, not to the icon under the finger.
        icon._button->ReceivesInput = false;
        // IconOf finds an icon by its number less the first one, so icons have to be added in
        // ascending order without gaps.
        _icons.push_back(&icon);
    }
    // Arrows that breathe at both sides, where a tap steps one chapter.
    for (const bool left : {true, false}) {
        Label& arrow =
            Theme::AddText(*this, left ? "_leftSide" : "_rightSide", left ? "◀" : "▶", Theme::TitleText().OnOneLine());
        arrow.SetSize({80, 120});
        arrow.ReceivesInput = false;
        arrow.PinTo(left ? Anchor::Left : Anchor::Right, {left ? 10.0f : -10.0f, 0});
        (left ? _leftSide : _rightSide) = &arrow;
        arrow.Opacity = 0.35f;
        arrow.SetLocalScale(0.9f);
        // One breath takes two seconds, a second to fade and grow and a second back, and it goes
        // on while game time is paused.
        Tweens::Sequence(arrow)
            .Append(Tweens::Value(arrow, 0.35f, 0.2f, 1, [&arrow](float alpha) { arrow.Opacity = alpha; }))
            .Join(Tweens::Scale(arrow, 1, 1))
            .Append(Tweens::Value(arrow, 0.2f, 0.35f, 1, [&arrow](float alpha) { arrow.Opacity = alpha; }))
            .Join(Tweens::Scale(arrow, 0.9f, 1))
            .SetLoops(-1)
            .SetUnscaled();
    }
    // Over the top right corner of the icon in the middle.
    _unbookmarkedTransform = &AddChild<Widget>("_unbookmarkedTransform");
    _unbookmarkedTransform->SetSize({100, 100});
    _unbookmarkedTransform->PinTo(Anchor::Top, {IconWidth / 2 - 70, -Theme::Spacing - 20});
    _unbookmarkedTransform->ReceivesInput = true;
    _bookmarkButton = &AddChild<ChapterBookmarkButton>("_bookmarkButton");
    _gotoBookmarkButton = &ScreenKit::SecondaryButton(*this, "_gotoBookmarkButton", Localize("UI_GOTO_BOOKMARK"));
    // Above the strip, clear of the chapter's texts below it.
    _gotoBookmarkButton->SetWidth(440);
    _gotoBookmarkButton->PinTo(Anchor::Top, {0, 100});
    _gotoBookmarkButton->onClick().Clear();
    _gotoBookmarkButton->onClick().Add([this] { GotoBookmarkedChapter(); });

    // A bookmark past the strip, as an older build could leave, counts as none.
    const int stored = GameClient::ReadBookmarkedChapterNumber();
    // The check also protects IconOf, which PlaceBookmarkButton calls next with this number.
    // NoBookmark is the smallest int, so it passes the comparison unchanged.
    _bookmarkedChapterNumber = stored <= _lastChapterNumber ? stored : NoBookmark;
    PlaceBookmarkButton();
    _bookmarkButton->Initialize([this] { OnClickBookmarkButton(); }, IsBookmarked());
    _gotoBookmarkButton->SetLocalScale(IsBookmarked() && _bookmarkedChapterNumber != _selectedChapterNumber ? 0.75f
                                                                                                            : 0.0f);
}

// A bookmarked icon carries the button along as the strip scrolls; without a bookmark the button
// waits in the fixed holder over the middle. Needs the icons and that holder to exist, and
// _bookmarkedChapterNumber to be up to date.
void BattlePageStageScroll::PlaceBookmarkButton() {
    Widget& parent = IsBookmarked() ? IconOf(_bookmarkedChapterNumber).BookmarkButtonPivot() : *_unbookmarkedTransform;
    _bookmarkButton->SetParent(&parent, Keep::Local);
    _bookmarkButton->PinTo(Anchor::Center);
    _bookmarkButton->SetIcon(IsBookmarked());
}

void BattlePageStageScroll::OnClickBookmarkButton() {
    // Set before PlaceBookmarkButton, which reads it to choose the new parent.
    _bookmarkedChapterNumber = IsBookmarked() ? NoBookmark : _selectedChapterNumber;
    PlaceBookmarkButton();
    GameClient::WriteBookmarkedChapterNumber(_bookmarkedChapterNumber);
}

void BattlePageStageScroll::ShowGotoBookmarkButton(bool show) {
    // A scale still running would otherwise compete with the new one. Hiding works by scale alone,
    // so it stays independent of the active flag that ShowBookmarkButtons sets.
    Tweens::Kill(*_gotoBookmarkButton);
    Tweens::Scale(*_gotoBookmarkButton, show ? 0.75f : 0.0f, 0.2f).SetUnscaled();
}

void BattlePageStageScroll::ShowBookmarkButtons(bool show) {
    _showsBookmarkButtons = show;
    _bookmarkButton->SetActive(show);
    _gotoBookmarkButton->SetActive(show);
}

// Starts a drag or a played move; OnEndMove undoes it once the strip rests. Until then the
// bookmark button is off, because the selection can change every frame.
void BattlePageStageScroll::OnBeginMove() {
    _isMoving = true;
    _bookmarkButton->SetInteractable(false);
    if (IsBookmarked() && _selectedChapterNumber != _bookmarkedChapterNumber)
        ShowGotoBookmarkButton(false);
}

// A locked chapter takes no bookmark; another can be bookmarked only while none is.
void BattlePageStageScroll::OnEndMove() {
    _isMoving = false;
    if (IsBookmarked() && _selectedChapterNumber != _bookmarkedChapterNumber)
        ShowGotoBookmarkButton(true);
    Tweens::Kill(*_bookmarkButton);
    const bool locked = _selectedChapterNumber > _clearedHighestChapter + 1;
    Tweens::Scale(*_bookmarkButton, locked ? 0.0f : 1.0f, 0.2f).SetUnscaled();
    _bookmarkButton->SetInteractable(!locked &&
                                     (!IsBookmarked() || _selectedChapterNumber == _bookmarkedChapterNumber));
}

void BattlePageStageScroll::GotoBookmarkedChapter() {
    if (!IsBookmarked())
        return;
    // Signed like a pointer delta: from chapter 9 to a bookmark at 4 it is 5, as for a finger
    // going right, which brings earlier chapters in.
    const float delta = static_cast<float>(_selectedChapterNumber - _bookmarkedChapterNumber);
    SetSelectedChapterNumberAndPlayMoveSequence(_bookmarkedChapterNumber);
    // The airships swing as for a swipe that way.
    PlaySwipe(delta);
    ShowGotoBookmarkButton(false);
}

void BattlePageStageScroll::PlaySwipe(float deltaX) {
    if (_drag.OnBeginDrag)
        _drag.OnBeginDrag();
    if (_drag.OnDrag)
        _drag.OnDrag(deltaX);
    Tweens::Delay(*this, 0.2f, [this] {
        if (_drag.OnEndDrag)
            _drag.OnEndDrag();
    }).SetUnscaled();
}

void BattlePageStageScroll::RestartTouchSwipe(TouchSwipe& swipe, float deltaX) {
    // Killing the delay also drops the end it would have sent, so that end is sent here and each
    // begin keeps its own. Taps at 0 and 0.1 s on one side give begin, drag, then end, begin,
    // drag, and the last end at 0.3 s.
    Tweens::Kill(swipe.Owner);
    if (std::exchange(swipe.IsEndPending, false) && _drag.OnEndDrag)
        _drag.OnEndDrag();
    if (_drag.OnBeginDrag)
        _drag.OnBeginDrag();
    if (_drag.OnDrag)
        _drag.OnDrag(deltaX);
    swipe.IsEndPending = true;
    // The callback keeps a reference to the swipe, so it has to be a member such as the two touch
    // sequences, not a local.
    Tweens::Delay(swipe.Owner, 0.2f, [this, &swipe] {
        swipe.IsEndPending = false;
        if (_drag.OnEndDrag)
            _drag.OnEndDrag();
    }).SetUnscaled();
}

// Quarters of the whole screen, whatever part of it the strip covers. A press counts where it went down.
void BattlePageStageScroll::OnPointerUp(const PointerEvent& event) {
    // Letting go after a drag must not count as a tap and add a step to the scroll.
    if (event.IsDragging || _scroll->IsDragging())
        return;
    // Canvas positions count from the middle, so X = 0 becomes 0.5, and a press 0.3 of the width
    // to its left becomes 0.2 and steps back.
    const float x = (event.PressPosition.X + CanvasWidth / 2) / CanvasWidth;
    const float y = (event.PressPosition.Y + CanvasHeight / 2) / CanvasHeight;
    if (y < 0.25f || y > 0.75f)
        return;
    // At either end the strip stays, but the airships still swing.
    if (x < 0.25f) {
        SetSelectedChapterNumberAndPlayMoveSequence(_selectedChapterNumber - 1);
        RestartTouchSwipe(_touchLeftSequence, 1);
    } else if (x > 0.75f) {
        SetSelectedChapterNumberAndPlayMoveSequence(_selectedChapterNumber + 1);
        RestartTouchSwipe(_touchRightSequence, -1);
    }
}

Widget& BattlePageStageScroll::GetChapterIconRectTransform(int chapterNumber) const {
    // IconOf does no range check of its own, so a number from outside is checked here.
    if (chapterNumber < _firstChapterNumber || chapterNumber > _lastChapterNumber)
        throw ArgumentOutOfRangeException(Format(
            "챕터 넘버에 따른 아이콘 정보가 존재하지 않습니다. 확인이 필요합니다. chapterNumber:{0}", chapterNumber));
    return IconOf(chapterNumber);
}

// A finger that moves the strip left drags the pointer left: the pointer's delta is the offset's, reversed.
void BattlePageStageScroll::NotifyDrags() {
    const bool dragging = _scroll->IsDragging();
    if (dragging && !_wasDragging) {
        // The first frame of a drag only records where it starts and reports no movement. Later,
        // an offset going from 200 to 230 is reported as -30.
        _draggedFromOffset = _scroll->Offset();
        if (_drag.OnBeginDrag)
            _drag.OnBeginDrag();
    }
    if (dragging) {
        const float delta = _draggedFromOffset - _scroll->Offset();
        _draggedFromOffset = _scroll->Offset();
        if (delta != 0 && _drag.OnDrag)
            _drag.OnDrag(delta);
    }
    if (!dragging && _wasDragging && _drag.OnEndDrag)
        _drag.OnEndDrag();
    _wasDragging = dragging;
}

BattlePageStageScrollIcon& BattlePageStageScroll::IconOf(int chapterNumber) const {
    return *_icons[static_cast<std::size_t>(chapterNumber - _firstChapterNumber)];
}

float BattlePageStageScroll::OffsetOf(int chapterNumber) const {
    return static_cast<float>(chapterNumber - _firstChapterNumber) * IconStride;
}

int BattlePageStageScroll::NearestChapterNumber() const {
    // With chapter 1 first, an offset of 1.6 strides rounds to 2 and gives chapter 3. The clamp
    // covers the elastic overshoot, where the offset lies before the first icon or past the last.
    const int nearest = static_cast<int>(std::lround(_scroll->Offset() / IconStride)) + _firstChapterNumber;
    return std::clamp(nearest, _firstChapterNumber, _lastChapterNumber);
}

void BattlePageStageScroll::SetSelectedChapterNumber(int chapterNumber) {
    _selectedChapterNumber = std::clamp(chapterNumber, _firstChapterNumber, _lastChapterNumber);
    // Drops any running move, which would pull the strip away again on the next frame. OnEndMove
    // does not run for it, so the bookmark controls are set below. The page is told even when the
    // number stays the same.
    _moveTarget.reset();
    _isMoving = false;
    _scroll->Velocity = {};
    _scroll->SetOffset(OffsetOf(_selectedChapterNumber));
    UpdateStageIcon();
    const bool here = !IsBookmarked() || _selectedChapterNumber == _bookmarkedChapterNumber;
    _bookmarkButton->SetInteractable(here);
    ShowGotoBookmarkButton(!here);
    Tweens::Kill(*_bookmarkButton);
    _bookmarkButton->SetLocalScale(1);
    if (_onChapterScrollChanged)
        _onChapterScrollChanged();
}

// The selection does not change here but in Animate, as the strip passes the halfway point. A step
// past either end moves to where the strip already is, and its end still switches the bookmark
// controls back on.
void BattlePageStageScroll::SetSelectedChapterNumberAndPlayMoveSequence(int chapterNumber) {
    StartMove(OffsetOf(std::clamp(chapterNumber, _firstChapterNumber, _lastChapterNumber)));
    OnBeginMove();
}

void BattlePageStageScroll::StartMove(float target) {
    _moveTarget = target;
    // Starts from the present offset, so a move can replace another halfway without a jump.
    _moveFrom = _scroll->Offset();
    _moveElapsed = 0;
    _scroll->Velocity = {};
}

void BattlePageStageScroll::Animate() {
    if (!_scroll)
        return;
    // Comes before anything below changes the offset, so that a drag's deltas hold the finger's
    // movement and not a snap.
    NotifyDrags();
    // A flick stops at either end of the strip.
    if (const float offset = _scroll->Offset();
        !_scroll->IsDragging() && _scroll->Velocity.X != 0 && (offset <= 0 || offset >= OffsetOf(_lastChapterNumber)))
        _scroll->Velocity = {};
    if (_scroll->IsDragging()) {
        // A finger on the strip takes over from a running move.
        _moveTarget.reset();
        if (!_isMoving)
            OnBeginMove();
    } else if (_moveTarget) {
        // A move runs its full time, eased, and lands on the icon exactly.
        _scroll->Velocity = {};
        _moveElapsed += GameTime::UnscaledDelta();
        const float progress = std::min(1.0f, _moveElapsed / MoveDuration);
        // The easing is fast at first: halfway through the time, at 0.1 s, a move from 0 to 400
        // already stands at 300.
        _scroll->SetOffset(_moveFrom + (*_moveTarget - _moveFrom) * Evaluate(Ease::OutQuad, progress));
        if (progress >= 1) {
            _moveTarget.reset();
            if (_isMoving) {
                // Selected before OnEndMove, which decides about the bookmark buttons by the
                // chapter the strip landed on.
                SelectNearestChapter();
                OnEndMove();
            }
        }
    } else if (std::abs(_scroll->Velocity.X) < SnapSpeed) {
        // A released strip, or a flick that has slowed down, comes to rest on the icon nearest to the middle.
        const float target = OffsetOf(NearestChapterNumber());
        // Less than half a unit away the strip is simply set on the icon; further off it gets a
        // timed move, which the branch above carries on from the next frame.
        if (std::abs(target - _scroll->Offset()) >= 0.5f) {
            StartMove(target);
        } else {
            _scroll->Velocity = {};
            _scroll->SetOffset(target);
            if (_isMoving) {
                SelectNearestChapter();
                OnEndMove();
            }
        }
    }
    // Runs in every state, so icons and page follow the strip during a drag or flick too, not only
    // once it rests.
    SelectNearestChapter();
}

void BattlePageStageScroll::SelectNearestChapter() {
    const int nearest = NearestChapterNumber();
    // Called each frame, so the page hears only of real changes.
    if (nearest == _selectedChapterNumber)
        return;
    _selectedChapterNumber = nearest;
    UpdateStageIcon();
    if (_onChapterScrollChanged)
        _onChapterScrollChanged();
}

}  // namespace Vexel
