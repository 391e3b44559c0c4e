/*
 * Runs the page where the player picks a chapter from a sideways strip between two airships.
 * Initialize builds the widgets, notes their resting places and prepares paused tweens;
 * OnPageOpened then starts each showing. `_selectedChapter` follows the chapter in the middle of
 * the strip, and the background, the texts and the special reward follow it in turn. The reward
 * appears as a panel when its chapter is the selected one and as a marker over the strip when it
 * lies elsewhere. Both ways out play the close sequence, and its completion asks the root to close
 * the page.
 */
#include "client/ui/lobby/battle/BattlePage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle/FirstClearSpecialRewardIcon.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

// The order matters: the layout must exist before the strip is set up, the resting places must be
// read before anything moves, and the sequences come last because they are built from those
// values.
void BattlePage::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    _clearedHighestChapterNumber = root.PlayerData().ClearedHighestChapter;
    StretchOverParent();
    BuildLayout();
    // The strip reports through these callbacks: every change of scroll goes to the selection, and
    // the three drag events drive the texts and the airships.
    _battlePageStageScroll->Initialize(_clearedHighestChapterNumber,
                                       [this] { UpdateBattlePageOnChapterScrollChanged(); },
                                       {.OnBeginDrag = [this] { OnBeginDrag(); },
                                        .OnDrag = [this](float deltaX) { OnDrag(deltaX); },
                                        .OnEndDrag = [this] { OnEndDrag(); }});
    _specialRewardText->SetText(Localize("UI_SPECIAL_REWARD"));
    _backButton->onClick().Clear();
    _backButton->onClick().Add([this] { PlayCloseSequence(); });
    _selectButton->onClick().Clear();
    _selectButton->onClick().Add([this] {
        const int chapter = _selectedChapter->ChapterNumber;
        // The chapter right after the highest cleared one is open. With 4 cleared, chapter 5 can
        // be chosen, while chapter 6 brings up the message and leaves the page open.
        if (_clearedHighestChapterNumber + 1 < chapter) {
            _root->AddCommonMessagePopup(Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_TITLE"),
                                         Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_MESSAGE"), Localize("UI_OK"),
                                         [] {});
            return;
        }
        // The choice is handed over before the close animation starts, so the root has it by the
        // time the page is gone.
        _root->SetSelectedChapterNumer(chapter);
        PlayCloseSequence();
    });
    _firstClearSpecialRewardIcon->ButtonRemoveAllListener();
    _firstClearSpecialRewardIcon->ButtonAddListener([this] {
        // A tap on the marker moves the strip to the reward's chapter. Nothing happens when there
        // is no such chapter or it is already in the middle.
        if (_nearestSpecialRewardChapter && _nearestSpecialRewardChapter != _selectedChapter)
            SetSelectedChapterAndTransition(_nearestSpecialRewardChapter->ChapterNumber);
    });
    // Comes after the strip's own Initialize, because the strip supplies the number.
    _selectedChapter = &ChapterOf(_battlePageStageScroll->GetCurrentSelectedChapterNumber());
    UpdateBattlePageInfo();
    // These are the resting values of the layout, read while the widgets still stand there. The
    // sequences move to them or away from them, so reading them from a moved airship would shift
    // every later play.
    _airshipUpLocalPosition = _airshipUp->AnchoredPosition();
    _airshipBottomLocalPosition = _airshipBottom->AnchoredPosition();
    _airshipUpScale = _airshipUp->LocalScale();
    _airshipBottomScale = _airshipBottom->LocalScale();
    _battlePageStageScrollScale = _battlePageStageScroll->LocalScale();
    // The texts and buttons start at no size and grow only when the open sequence has ended.
    for (Widget* element : InformationElements())
        element->SetLocalScale(0);
    _firstClearSpecialRewardIcon->_icon->SetLocalScale(0);
    _firstClearSpecialRewardRectTransform->SetLocalScale(0);
    BuildSequences();
}

// Creates the children and their resting places. The airships frame the strip: its middle is at
// 160, the upper ship 440 above it at 600 and the lower one 370 below it at -210.
void BattlePage::BuildLayout() {
    _backgroundImage = &AddChild<Image>("_backgroundImage");
    _backgroundImage->StretchOverParent();
    _backgroundImage->SetColor({0.55f, 0.55f, 0.6f, 1});
    // The page lies over the main page, whose buttons must not take the taps meant for this one.
    _backgroundImage->BlocksPointer = true;
    _chapterNumberText =
        &Theme::AddText(*this, "_chapterNumberText", "", Theme::TitleText().Tinted(Theme::Colors::Gold));
    _chapterNumberText->SetSize({900, 150});
    _chapterNumberText->PinTo(Anchor::Top, {0, -60});
    _airshipUp = &AddChild<RigView>("_airshipUp", AIRSHIP_UP_PATH);
    _airshipUp->SetSize({460, 200});
    _airshipUp->PinTo(Anchor::Center, {0, 600});
    // The airships idle from the start; OnDrag replaces this clip and OnEndDrag queues it again.
    _airshipUp->Play("ui_u_idle", true);
    _battlePageStageScroll = &AddChild<BattlePageStageScroll>("_battlePageStageScroll");
    _battlePageStageScroll->PinTo(Anchor::Center, {0, 160});
    _firstClearSpecialRewardIcon = &AddChild<FirstClearSpecialRewardIcon>("_firstClearSpecialRewardIcon");
    _firstClearSpecialRewardIcon->PinTo(Anchor::Center, {0, 330});
    _airshipBottom = &AddChild<RigView>("_airshipBottom", AIRSHIP_BOTTOM_PATH);
    _airshipBottom->SetSize({460, 200});
    _airshipBottom->PinTo(Anchor::Center, {0, -210});
    _airshipBottom->Play("ui_d_idle", true);

    _stageInfo = &Theme::AddRow(*this, "_stageInfo");
    _stageInfo->EditChildLayout()->Vertical = Align::Center;
    _stageInfo->PinTo(Anchor::Center, {0, -370});
    _stageElementImage = &_stageInfo->AddChild<Image>("_stageElementImage");
    _stageElementImage->SetSize({90, 90});
    _stageNameText =
        &Theme::AddText(*_stageInfo, "_stageNameText", "", Theme::HeadingText().Aligned(TextAlign::Left).OnOneLine());
    _stageNameText->SetSize({560, 100});
    _stageRecordText = &Theme::AddText(*this, "_stageRecordText", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _stageRecordText->SetSize({900, 80});
    _stageRecordText->PinTo(Anchor::Center, {0, -460});

    // Holds the caption and the reward card as one widget, so that a single scale and a single
    // active flag show or hide both.
    _firstClearSpecialRewardRectTransform = &Theme::AddPanel(*this, "_firstClearSpecialRewardRectTransform");
    _firstClearSpecialRewardRectTransform->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = Theme::Spacing, .Padding = 20, .Vertical = Align::Center});
    _firstClearSpecialRewardRectTransform->PinTo(Anchor::Center, {0, -620});
    _specialRewardText = &Theme::AddText(*_firstClearSpecialRewardRectTransform, "_specialRewardText", "",
                                         Theme::BodyText().Tinted(Theme::Colors::Gold).OnOneLine());
    _specialRewardText->SetSize({340, 80});
    _firstClearSpecialRewardItem =
        &_firstClearSpecialRewardRectTransform->AddChild<RewardItemCard>("_firstClearSpecialRewardItem");
    _firstClearSpecialRewardItem->SetSize({150, 150});

    auto& buttons = Theme::AddRow(*this, "Buttons");
    buttons.PinTo(Anchor::Bottom, {0, 100});
    _backButton = &ScreenKit::SecondaryButton(buttons, "_backButton", Localize("UI_CHAPTERLIST_BACK_BUTTON"));
    _backButton->SetWidth(400);
    _selectButton = &ScreenKit::PrimaryButton(buttons, "_selectButton", Localize("UI_CHAPTERLIST_SELECT_BUTTON"));
    _selectButton->SetWidth(400);
}

// The widgets that shrink and grow together around a drag, at opening and at closing. Both buttons
// are among them, so they are gone during a drag too. A widget added here joins the prepared
// tweens and the resets of scale alike, but it must exist before BuildSequences runs.
std::vector<Widget*> BattlePage::InformationElements() const {
    return {_chapterNumberText, _stageInfo, _stageRecordText, _selectButton, _backButton};
}

// Built once and kept paused; each play restarts one from the start values its caller has just set.
void BattlePage::BuildSequences() {
    // Without automatic killing a finished tween can be restarted. Unscaled time keeps the
    // animation independent of the game's time scale, and the pause stops it from playing as soon
    // as it is built.
    const auto keep = [](Tween tween) { return tween.SetAutoKill(false).SetUnscaled().Pause(); };
    // Joins one tween per element, so that they all start together and take the same time.
    const auto scaleAll = [this](float scale, Ease ease) {
        Tween sequence = Tweens::Sequence(*this);
        for (Widget* element : InformationElements())
            sequence.Join(Tweens::Scale(*element, scale, UISequenceSeconds).SetEase(ease));
        return sequence;
    };
    _uiShowSequence = keep(scaleAll(1, Ease::OutQuad));
    _uiHideSequence = keep(scaleAll(0, Ease::InQuad));
    // The scaling is done on the inner icon, while the outer widget is the one that follows the
    // chapter's place on the strip.
    Widget& marker = *_firstClearSpecialRewardIcon->_icon;
    _specialRewardArrowUIShowSequence =
        keep(Tweens::Sequence(*this).Append(Tweens::Scale(marker, 1, UISequenceSeconds).SetEase(Ease::OutQuad)));
    // The marker is hidden by a callback after the shrinking, so that it does not vanish at the
    // first frame.
    _specialRewardArrowUIHideSequence =
        keep(Tweens::Sequence(*this)
                 .Append(Tweens::Scale(marker, 0, UISequenceSeconds).SetEase(Ease::InQuad))
                 .AppendCallback([this] { _firstClearSpecialRewardIcon->Hide(); }));
    Widget& panel = *_firstClearSpecialRewardRectTransform;
    _specialRewardMainUIShowSequence =
        keep(Tweens::Sequence(*this).Append(Tweens::Scale(panel, 1, UISequenceSeconds).SetEase(Ease::OutQuad)));
    // The panel is switched off only after it has shrunk, and the show method relies on that flag.
    // The capture refers to the widget itself and not to a local object, so it still holds when
    // this method has returned.
    _specialRewardMainUIHideSequence =
        keep(Tweens::Sequence(*this)
                 .Append(Tweens::Scale(panel, 0, UISequenceSeconds).SetEase(Ease::InQuad))
                 .AppendCallback([&panel] { panel.SetActive(false); }));
    const auto pin = [](Widget& widget, Vec2 end) { return Tweens::AnchorMove(widget, end, PageSequenceSeconds); };
    // Everything moves at the same time. The texts and the reward come in the closing callback, so
    // they appear only once the airships have arrived.
    _battlePageOpenSequence =
        keep(Tweens::Sequence(*this)
                 .Append(pin(*_airshipUp, _airshipUpLocalPosition).SetEase(Ease::OutQuad))
                 .Join(pin(*_airshipBottom, _airshipBottomLocalPosition).SetEase(Ease::OutQuad))
                 .Join(Tweens::Scale(*_airshipUp, _airshipUpScale, PageSequenceSeconds).SetEase(Ease::OutQuad))
                 .Join(Tweens::Scale(*_airshipBottom, _airshipBottomScale, PageSequenceSeconds).SetEase(Ease::OutQuad))
                 .Join(Tweens::Scale(*_battlePageStageScroll, _battlePageStageScrollScale, PageSequenceSeconds)
                           .SetEase(Ease::OutQuad))
                 .AppendCallback([this] {
                     PlayShowUISequence();
                     OnPageOpendRewardSetting();
                 }));
    // Added for the upper airship and subtracted for the lower one, so the two leave in opposite
    // directions.
    const Vec2 away{0, AirshipAwayY};
    // The hiding starts in a callback at the very beginning and runs alongside the departure. The
    // root is asked to close the page only on completion, since doing so earlier would cut the
    // animation short.
    _battlePageCloseSequence = keep(
        Tweens::Sequence(*this)
            .AppendCallback([this] {
                PlayHideUISequence();
                PlaySpecialRewardArrowUIHideSequence();
                PlaySpecialRewardMainUIHideSequence();
            })
            .Append(pin(*_airshipUp, _airshipUpLocalPosition + away).SetEase(Ease::InQuad))
            .Join(pin(*_airshipBottom, _airshipBottomLocalPosition - away).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(*_airshipUp, AwayAirshipScale, PageSequenceSeconds).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(*_airshipBottom, AwayAirshipScale, PageSequenceSeconds).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(*_battlePageStageScroll, AwayScrollScale, PageSequenceSeconds).SetEase(Ease::InQuad))
            .OnComplete([this] { _root->CloseBattlePage(); }));
}

void BattlePage::OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) {
    // Read again at each opening, because chapters may have been cleared since Initialize.
    _clearedHighestChapterNumber = root.PlayerData().ClearedHighestChapter;
    UITweenExtension::DOButtonInitialTween(*_selectButton, 0.06f, {0.07f, 0.07f});
    // Set before the strip is moved, so that a scroll report for this number finds the selection
    // already made and stops early. That is why the background is set by hand below.
    _selectedChapter = &ChapterOf(selectedChapter);
    _battlePageStageScroll->SetSelectedChapterNumber(selectedChapter);
    SetBackground(*_selectedChapter);
    PlayOpenSequence();
}

// Gives the open sequence its start values. They are the same places and scales on which the close
// sequence ends, so a change to one belongs in the other too.
void BattlePage::PutAirshipsAway() {
    _airshipUp->SetAnchoredPosition(_airshipUpLocalPosition + Vec2{0, AirshipAwayY});
    _airshipBottom->SetAnchoredPosition(_airshipBottomLocalPosition - Vec2{0, AirshipAwayY});
    _airshipUp->SetLocalScale(AwayAirshipScale);
    _airshipBottom->SetLocalScale(AwayAirshipScale);
    _battlePageStageScroll->SetLocalScale(AwayScrollScale);
}

void BattlePage::PlayOpenSequence() {
    PutAirshipsAway();
    _battlePageOpenSequence.Restart();
}

// The counterpart of PutAirshipsAway: it puts the airships and the strip at rest, the state from
// which the close sequence departs.
void BattlePage::PlayCloseSequence() {
    _airshipUp->SetAnchoredPosition(_airshipUpLocalPosition);
    _airshipBottom->SetAnchoredPosition(_airshipBottomLocalPosition);
    _airshipUp->SetLocalScale(_airshipUpScale);
    _airshipBottom->SetLocalScale(_airshipBottomScale);
    _battlePageStageScroll->SetLocalScale(_battlePageStageScrollScale);
    _battlePageCloseSequence.Restart();
}

// The opposite sequence is paused first, because two tweens would otherwise pull at the same
// scales. Full size is then set as the start, even if the elements were still growing.
void BattlePage::PlayHideUISequence() {
    _uiShowSequence.Pause();
    for (Widget* element : InformationElements())
        element->SetLocalScale(1);
    _uiHideSequence.Restart();
}

void BattlePage::PlayShowUISequence() {
    _uiHideSequence.Pause();
    // The texts are renewed before they grow, so they never come into view with the chapter from
    // before the drag.
    UpdateBattlePageInfo();
    for (Widget* element : InformationElements())
        element->SetLocalScale(0);
    _uiShowSequence.Restart();
}

// Works from the selected chapter and the highest cleared one, so both must be current before the
// call. Null means that there is no reward to point at.
void BattlePage::FindNearestSpecialRewardChapter() {
    _nearestSpecialRewardChapter = Shared::StaticDataRepository::Instance().Chapters().FindNearestSpecialRewardChapter(
        _selectedChapter->ChapterNumber, _clearedHighestChapterNumber);
    // A reward chapter past the strip has no icon to point at.
    if (_nearestSpecialRewardChapter && _nearestSpecialRewardChapter->ChapterNumber > FinalChapterNumber())
        _nearestSpecialRewardChapter = nullptr;
}

// Sets up the reward display afresh for each opening.
void BattlePage::OnPageOpendRewardSetting() {
    FindNearestSpecialRewardChapter();
    // Marker and panel are both put away first, because the show methods do nothing for a widget
    // that is still active.
    _firstClearSpecialRewardIcon->Hide();
    _firstClearSpecialRewardRectTransform->SetActive(false);
    PlaySpecialRewardUISequence();
    if (_nearestSpecialRewardChapter) {
        _nearestChapterIconRectTransform =
            &_battlePageStageScroll->GetChapterIconRectTransform(_nearestSpecialRewardChapter->ChapterNumber);
        // Places the marker at once; later moves come with the scroll reports, and there may be
        // none until the player touches the strip.
        _firstClearSpecialRewardIcon->FollowTargetXAxis(*_nearestChapterIconRectTransform);
    }
}

// Chooses between the two forms of the reward. With the nearest reward at chapter 10, a selection
// of 8 shows the marker, and reaching 10 swaps it for the panel.
void BattlePage::PlaySpecialRewardUISequence() {
    if (!_nearestSpecialRewardChapter)
        return;
    // Compares addresses and not numbers, so both pointers must come from the same chapter data.
    if (_nearestSpecialRewardChapter != _selectedChapter) {
        _firstClearSpecialRewardIcon->SettingSpecialRewardIcon(*_nearestSpecialRewardChapter);
        PlaySpecialRewardMainUIHideSequence();
        PlaySpecialRewardArrowUIShowSequence();
        return;
    }
    // A chapter found as the nearest reward is expected to have one, so a failure here means
    // inconsistent data. It is logged, and the display is not switched.
    if (!InitializeForFirstClearSpecialReward(*_firstClearSpecialRewardItem, *_nearestSpecialRewardChapter)) {
        Log::I().Error(
            "_nearestChapterData 데이터가 Null이 아닌데 스페셜 보상 데이터가 비어있습니다. 코드 확인이 필요합니다.");
        return;
    }
    _firstClearSpecialRewardItem->ChangeIconTouchAction(nullptr);
    PlaySpecialRewardMainUIShowSequence();
    PlaySpecialRewardArrowUIHideSequence();
    _firstClearSpecialRewardItem->SetActive(true);
}

void BattlePage::PlaySpecialRewardMainUIShowSequence() {
    // An active panel counts as shown, so repeated calls while the strip moves do not replay its
    // growth.
    if (_firstClearSpecialRewardRectTransform->IsActive())
        return;
    _firstClearSpecialRewardRectTransform->SetActive(true);
    _specialRewardMainUIHideSequence.Pause();
    _specialRewardMainUIShowSequence.Restart();
}

void BattlePage::PlaySpecialRewardMainUIHideSequence() {
    if (!_firstClearSpecialRewardRectTransform->IsActive())
        return;
    // The panel stays active while it shrinks; the callback at the end of the hide sequence
    // switches it off.
    _specialRewardMainUIShowSequence.Pause();
    _specialRewardMainUIHideSequence.Restart();
}

// The marker uses the same scheme as the panel: its active state guards against a replay, and the
// opposite sequence is paused before its own restarts.
void BattlePage::PlaySpecialRewardArrowUIShowSequence() {
    if (_firstClearSpecialRewardIcon->IsActive())
        return;
    _firstClearSpecialRewardIcon->SetActive(true);
    _specialRewardArrowUIHideSequence.Pause();
    _specialRewardArrowUIShowSequence.Restart();
}

void BattlePage::PlaySpecialRewardArrowUIHideSequence() {
    if (!_firstClearSpecialRewardIcon->IsActive())
        return;
    _specialRewardArrowUIShowSequence.Pause();
    _specialRewardArrowUIHideSequence.Restart();
}

// The texts follow too, so that they name the chapter in the middle however the strip got there: a flick that
// coasts on after the finger has left, a tap on an icon or the reward's marker. While a drag hides them this costs
// nothing.
void BattlePage::UpdateBattlePageOnChapterScrollChanged() {
    // Done before the early return below, because the icons slide with every movement, even while
    // the same chapter stays in the middle.
    if (_nearestChapterIconRectTransform)
        _firstClearSpecialRewardIcon->FollowTargetXAxis(*_nearestChapterIconRectTransform);
    const int number = _battlePageStageScroll->GetCurrentSelectedChapterNumber();
    // The selection can still be null, as this callback is bound before Initialize has chosen a
    // chapter. An unchanged number ends here, so the reward search and the sprite loading run once
    // per chapter passed.
    if (!_selectedChapter || number == _selectedChapter->ChapterNumber)
        return;
    _selectedChapter = &ChapterOf(number);
    // Depends on the selection set just above. A new chapter can have another nearest reward, so
    // the icon that the marker follows is looked up again as well.
    FindNearestSpecialRewardChapter();
    if (_nearestSpecialRewardChapter)
        _nearestChapterIconRectTransform =
            &_battlePageStageScroll->GetChapterIconRectTransform(_nearestSpecialRewardChapter->ChapterNumber);
    PlaySpecialRewardUISequence();
    SetBackground(*_selectedChapter);
    UpdateBattlePageInfo();
}

void BattlePage::SetBackground(const Shared::ChapterStaticData& chapter) {
    _backgroundImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(chapter.ChapterBackgroundPath));
}

// The selection follows the strip as it arrives, so that a move of one icon also brings that chapter's reward.
void BattlePage::SetSelectedChapterAndTransition(int selectedChapter) {
    // With a last chapter of 20, a request for 25 becomes 20 and one for 0 becomes 1. The
    // comparison below uses the limited number, so asking for 25 while on 20 does nothing.
    const int chapter = std::clamp(selectedChapter, 1, FinalChapterNumber());
    if (_selectedChapter && chapter == _selectedChapter->ChapterNumber)
        return;
    _battlePageStageScroll->SetSelectedChapterNumberAndPlayMoveSequence(chapter);
}

void BattlePage::OnBeginDrag() {
    PlayHideUISequence();
}

// Starts the airships' movement clips and the swipe sound when the direction changes, not at every
// report. Steps of -5, -3 and 4 play the left start once and then the right one.
void BattlePage::OnDrag(float deltaX) {
    // A step of zero has no direction and would otherwise count as a move to the right.
    if (deltaX == 0)
        return;
    const auto direction = deltaX < 0 ? BattlePageScrollAnimationState::LEFT : BattlePageScrollAnimationState::RIGHT;
    if (direction == _prevBattlePageScrollAnimationState)
        return;
    const char* side = direction == BattlePageScrollAnimationState::LEFT ? "l" : "r";
    _airshipUp->Play(Format("ui_u_start_{0}", side), false);
    // Queued on the same track, so the moving clip follows when the start clip has ended.
    _airshipUp->GetRig().AddAnimation(0, Format("ui_u_moving_{0}", side), false);
    _airshipBottom->Play(Format("ui_d_start_{0}", side), false);
    _airshipBottom->GetRig().AddAnimation(0, Format("ui_d_moving_{0}", side), false);
    EngineGlobal::Sounds().PlayBySoundTemplate(SWIPE_SOUND_PATH, {});
    _prevBattlePageScrollAnimationState = direction;
}

// Brings the texts back for the chapter now in the middle and lets the airships come to rest.
void BattlePage::OnEndDrag() {
    PlayShowUISequence();
    // A drag without sideways movement never left STOP, so the airships are still idling and need
    // no end clip.
    if (_prevBattlePageScrollAnimationState != BattlePageScrollAnimationState::STOP) {
        // The end clip has to match the last direction, which is why the state is reset only after
        // this block.
        const char* side = _prevBattlePageScrollAnimationState == BattlePageScrollAnimationState::LEFT ? "l" : "r";
        _airshipUp->Play(Format("ui_u_end_{0}", side), false);
        _airshipUp->GetRig().AddAnimation(0, "ui_u_idle", true);
        _airshipBottom->Play(Format("ui_d_end_{0}", side), false);
        _airshipBottom->GetRig().AddAnimation(0, "ui_d_idle", true);
    }
    // Without this reset, a second drag in the same direction would look like a continuation and
    // play neither clip nor sound.
    _prevBattlePageScrollAnimationState = BattlePageScrollAnimationState::STOP;
}

void BattlePage::UpdateBattlePageInfo() {
    // Asks the strip and not `_selectedChapter`, so the texts name whatever is in the middle at
    // the time of the call.
    const int number = _battlePageStageScroll->GetCurrentSelectedChapterNumber();
    const Shared::ChapterStaticData& chapter = ChapterOf(number);
    _chapterNumberText->SetText(Localize("UI_CHAPTER") + " " + std::to_string(number));
    _stageNameText->SetText(chapter.ChapterName);
    _stageElementImage->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(chapter.ElementType)));
    const Shared::UserGameData& data = _root->PlayerData();
    // The best time counts whole seconds in 32 bits, as the record is kept.
    const auto seconds = static_cast<std::int32_t>(data.HighestStageTimeInSeconds);
    // With 4 chapters cleared, numbers up to 4 read as cleared, 5 shows the best time and 6 onward
    // is locked. A best time of 125 seconds is passed to the text as 2 and 5.
    if (number <= data.ClearedHighestChapter)
        _stageRecordText->SetText(Localize("UI_CLEAR"));
    else if (number == data.ClearedHighestChapter + 1)
        _stageRecordText->SetText(Localize("UI_BEST_RECORD", seconds / 60, seconds % 60));
    else
        _stageRecordText->SetText(Localize("UI_LOCKED"));
}

}  // namespace Vexel
