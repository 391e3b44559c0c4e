#include "client/ui/lobby/battle/BattlePage.h"

#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr float StripWidth = 1080;
constexpr float IconStride = BattlePageStageScroll::IconWidth + Theme::Spacing;

const Shared::ChapterStaticData& ChapterOf(int chapterNumber) {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapterNumber);
    if (!chapter)
        throw LogicErrorException(Format("There is no chapter {0}.", chapterNumber));
    return *chapter;
}

}  // namespace

void BattlePageStageScroll::Initialize(int clearedHighestChapter, std::function<void()> onChapterScrollChanged) {
    _onChapterScrollChanged = std::move(onChapterScrollChanged);
    _chapterCount = FinalChapterNumber();
    SetSize({StripWidth, IconHeight + 2 * Theme::Spacing});
    _scroll = &Theme::AddList(*this, "_scroll", Axis::X);
    _scroll->SetShape(std::nullopt);
    _scroll->IndicatorColor = Color::Clear;
    _scroll->IsElastic = true;
    // The first and the last icon can stand in the middle too.
    const float side = (StripWidth - IconWidth) / 2;
    _scroll->Content().ChildLayout.Padding = Insets(side, Theme::Spacing, side, Theme::Spacing);
    for (int number = 1; number <= _chapterCount; ++number) {
        const Shared::ChapterStaticData& chapter = ChapterOf(number);
        const bool isOpen = number <= clearedHighestChapter + 1;
        Button& icon = Theme::AddCard(_scroll->Content(), Format("ChapterIcon{0}", number),
                                      isOpen ? Theme::GradeColor(std::min(number, 6)) : Theme::Colors::Disabled);
        icon.SetSize({IconWidth, IconHeight});
        Theme::AddText(icon, "Number", Format("{0}", number), Theme::TitleText().Sized(150));
        Theme::AddText(icon, "Name", chapter.ChapterName, Theme::BodyText());
        if (number <= clearedHighestChapter)
            Theme::AddText(icon, "Cleared", Localize("UI_CHAPTER_CLEARED"),
                           Theme::CaptionText().Tinted(Theme::Colors::Positive));
        icon.SetOnClick([this, number] { SetSelectedChapterNumberAndPlayMoveSequence(number); });
    }
}

float BattlePageStageScroll::OffsetOf(int chapterNumber) const {
    return static_cast<float>(chapterNumber - 1) * IconStride;
}

int BattlePageStageScroll::NearestChapterNumber() const {
    const int nearest = static_cast<int>(std::lround(_scroll->Offset() / IconStride)) + 1;
    return std::clamp(nearest, 1, _chapterCount);
}

void BattlePageStageScroll::SetSelectedChapterNumber(int chapterNumber) {
    _selectedChapterNumber = std::clamp(chapterNumber, 1, _chapterCount);
    _moveTarget.reset();
    _scroll->Velocity = {};
    _scroll->SetOffset(OffsetOf(_selectedChapterNumber));
    if (_onChapterScrollChanged)
        _onChapterScrollChanged();
}

void BattlePageStageScroll::SetSelectedChapterNumberAndPlayMoveSequence(int chapterNumber) {
    _moveTarget = OffsetOf(std::clamp(chapterNumber, 1, _chapterCount));
    _scroll->Velocity = {};
}

void BattlePageStageScroll::Animate() {
    if (!_scroll)
        return;
    if (_scroll->IsDragging()) {
        _moveTarget.reset();
    } else if (std::abs(_scroll->Velocity.X) < SnapSpeed) {
        // A released strip comes to rest on the icon nearest to the middle.
        const float target = _moveTarget.value_or(OffsetOf(NearestChapterNumber()));
        const float offset = _scroll->Offset();
        _scroll->Velocity = {};
        if (std::abs(target - offset) < 1) {
            _scroll->SetOffset(target);
            _moveTarget.reset();
        } else {
            _scroll->SetOffset(offset + (target - offset) * std::min(1.0f, GameTime::UnscaledDelta() * 12));
        }
    }
    const int nearest = NearestChapterNumber();
    if (nearest != _selectedChapterNumber) {
        _selectedChapterNumber = nearest;
        if (_onChapterScrollChanged)
            _onChapterScrollChanged();
    }
}

void BattlePage::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    _clearedHighestChapterNumber = root.PlayerData().ClearedHighestChapter;
    StretchOverParent();
    Theme::AddBackdrop(*this, "_backgroundImage");
    _chapterNumberText =
        &Theme::AddText(*this, "_chapterNumberText", "", Theme::TitleText().Tinted(Theme::Colors::Gold));
    _chapterNumberText->SetSize({900, 150});
    _chapterNumberText->PinTo(Anchor::Top, {0, -260});
    _battlePageStageScroll = &AddChild<BattlePageStageScroll>("_battlePageStageScroll");
    _battlePageStageScroll->PinTo(Anchor::Center, {0, 140});
    _battlePageStageScroll->Initialize(_clearedHighestChapterNumber, [this] { UpdateBattlePageInfo(); });
    _stageNameText = &Theme::AddText(*this, "_stageNameText", "", Theme::HeadingText());
    _stageNameText->SetSize({900, 100});
    _stageNameText->PinTo(Anchor::Center, {0, -200});
    _stageRecordText = &Theme::AddText(*this, "_stageRecordText", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _stageRecordText->SetSize({900, 80});
    _stageRecordText->PinTo(Anchor::Center, {0, -290});

    auto& buttons = Theme::AddRow(*this, "Buttons");
    buttons.PinTo(Anchor::Bottom, {0, 200});
    _backButton = &ScreenKit::SecondaryButton(buttons, "_backButton", Localize("UI_CHAPTERLIST_BACK_BUTTON"));
    _backButton->SetWidth(400);
    _selectButton = &ScreenKit::PrimaryButton(buttons, "_selectButton", Localize("UI_CHAPTERLIST_SELECT_BUTTON"));
    _selectButton->SetWidth(400);
    _backButton->onClick().Clear();
    _backButton->onClick().Add([this] { _root->CloseBattlePage(); });
    _selectButton->onClick().Clear();
    _selectButton->onClick().Add([this] {
        const int chapter = _battlePageStageScroll->GetCurrentSelectedChapterNumber();
        if (_clearedHighestChapterNumber + 1 < chapter) {
            _root->AddCommonMessagePopup(Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_TITLE"),
                                         Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_MESSAGE"), Localize("UI_OK"),
                                         [] {});
            return;
        }
        _root->SetSelectedChapterNumer(chapter);
        _root->CloseBattlePage();
    });
}

void BattlePage::OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) {
    _clearedHighestChapterNumber = root.PlayerData().ClearedHighestChapter;
    _battlePageStageScroll->SetSelectedChapterNumber(selectedChapter);
}

void BattlePage::SetSelectedChapterAndTransition(int selectedChapter) {
    const int chapter = std::clamp(selectedChapter, 1, FinalChapterNumber());
    if (chapter == _battlePageStageScroll->GetCurrentSelectedChapterNumber())
        return;
    _battlePageStageScroll->SetSelectedChapterNumberAndPlayMoveSequence(chapter);
}

void BattlePage::UpdateBattlePageInfo() {
    const int number = _battlePageStageScroll->GetCurrentSelectedChapterNumber();
    const Shared::ChapterStaticData& chapter = ChapterOf(number);
    _chapterNumberText->SetText(Localize("UI_CHAPTER_NUMBER", number));
    _stageNameText->SetText(chapter.ChapterName);
    const Shared::UserGameData& data = _root->PlayerData();
    if (number <= data.ClearedHighestChapter)
        _stageRecordText->SetText(Localize("UI_CHAPTER_CLEARED"));
    else if (number == data.ClearedHighestChapter + 1)
        _stageRecordText->SetText(
            Localize("UI_CHAPTER_BEST_TIME", data.HighestStageTimeInSeconds / 60, data.HighestStageTimeInSeconds % 60));
    else
        _stageRecordText->SetText(Localize("UI_CHAPTER_LOCKED"));
}

}  // namespace Vexel
