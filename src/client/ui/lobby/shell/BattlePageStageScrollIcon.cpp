/*
 * Builds and animates one chapter's picture from two layers, a still image and a looping rig, both
 * inside a widget that carries the scale. Initialize chooses the chapter and sets the look at
 * once; the select and unselect sequences move to the same looks over time. The rig is loaded when
 * the picture is first shown, and a flag tied to the current path prevents loading it twice.
 */
#include "client/ui/lobby/shell/BattlePageStageScrollIcon.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

const Shared::ChapterStaticData& ChapterOf(int chapterNumber) {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapterNumber);
    if (!chapter)
        throw LogicErrorException(Format("존재하지 않는 챕터에 접근하려 함. 요청된 챕터[{0}]", chapterNumber));
    return *chapter;
}

BattlePageStageScrollIcon::BattlePageStageScrollIcon() {
    SetSize(Size);
    _button = &AddChild<Button>("_button");
    _button->StretchOverParent();
    _chapterIcon = &_button->AddChild<Widget>("_chapterIcon");
    _chapterIcon->StretchOverParent();
    // This widget covers the whole button, so it must let input through for the button to be
    // pressed.
    _chapterIcon->ReceivesInput = false;
    _chapterIconFallbackImage = &_chapterIcon->AddChild<Image>("_chapterIconFallbackImage");
    _chapterIconFallbackImage->StretchOverParent();
    _chapterIconAnimation = &_chapterIcon->AddChild<RigView>("_chapterIconAnimation");
    _chapterIconAnimation->StretchOverParent();
    // A child of the icon itself and not of _chapterIcon, so the bookmark neither shrinks nor
    // disappears with the picture.
    _bookmarkButtonPivot = &AddChild<Widget>("_bookmarkButtonPivot");
    _bookmarkButtonPivot->SetSize({100, 100});
    _bookmarkButtonPivot->PinTo(Anchor::TopRight, {-20, -20});
}

void BattlePageStageScrollIcon::Initialize(int chapterNumber, bool selected) {
    // An unknown number throws here, before any member has changed.
    const Shared::ChapterStaticData& chapter = ChapterOf(chapterNumber);
    _chapterNumber = chapter.ChapterNumber;
    // The main page's card shows one chapter after another in the same icon.
    if (_skeletalPath != chapter.ChapterIconSkeletalPath)
        _isAnimationLoaded = false;
    _skeletalPath = chapter.ChapterIconSkeletalPath;
    _chapterIcon->SetLocalScale(selected ? SELECTED_SCALE : UNSELECTED_SCALE);
    _chapterIconFallbackImage->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    _chapterIconAnimation->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    // An icon that starts unselected is therefore hidden and loads nothing until ShowChapterIcon
    // is called with true.
    ShowChapterIcon(selected);
}

// The still picture stands in until the animation is there, and for good when it cannot be had.
void BattlePageStageScrollIcon::ShowChapterIcon(bool show) {
    _chapterIcon->SetActive(show);
    if (!show || _isAnimationLoaded)
        return;
    ResourcePool& pool = ResourcePool::Instance();
    _chapterIconFallbackImage->SetActive(true);
    _chapterIconAnimation->SetActive(false);
    // The flag stays false on this path, so the next show looks in the pool again.
    if (!pool.Contains(_skeletalPath))
        return;
    _chapterIconFallbackImage->SetSprite(pool.LoadResource<Sprite>(_skeletalPath));
    _chapterIconAnimation->Load(_skeletalPath);
    // A rig without clips is still shown, but nothing is played on it.
    if (const auto clips = _chapterIconAnimation->GetRig().Definition().ClipNames(); !clips.empty())
        _chapterIconAnimation->Play(clips.front(), true);
    _chapterIconFallbackImage->SetActive(false);
    _chapterIconAnimation->SetActive(true);
    _isAnimationLoaded = true;
}

void BattlePageStageScrollIcon::PlayLook(Vec2 scale, Color color) {
    // Without this, a quick change of selection would leave two sequences pulling at the same
    // scale and colours.
    Tweens::Kill(*_chapterIcon);
    // Scale and both tints run together. Both layers are tinted because either may be the visible
    // one.
    Tweens::Sequence(*_chapterIcon)
        .Append(Tweens::Scale(*_chapterIcon, scale, DURATION))
        .Join(Tweens::Tint(*_chapterIconFallbackImage, color, DURATION))
        .Join(Tweens::Tint(*_chapterIconAnimation, color, DURATION))
        .SetUnscaled();
}

void BattlePageStageScrollIcon::PlaySelectSequence() {
    PlayLook(SELECTED_SCALE, SELECTED_COLOR);
}

void BattlePageStageScrollIcon::PlayUnselectSequence() {
    PlayLook(UNSELECTED_SCALE, UNSELECTED_COLOR);
}

}  // namespace Vexel
