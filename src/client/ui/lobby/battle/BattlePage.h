// Where the player flicks through the main chapters and picks the one that the main page's start button enters, and
// the start button itself.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

// A horizontal strip of chapter icons that comes to rest with one icon in the middle, the selected one.
class BattlePageStageScroll final : public Widget {
public:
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

private:
    float OffsetOf(int chapterNumber) const;
    int NearestChapterNumber() const;

    ScrollView* _scroll = nullptr;
    std::function<void()> _onChapterScrollChanged;
    int _chapterCount = 1;
    int _selectedChapterNumber = 1;
    std::optional<float> _moveTarget;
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

// The main page's start button: it shows the stamina cost, checks it, and enters the lobby's selected chapter.
class BattleStartButton final : public Widget {
public:
    void Initialize(LobbySceneUIRoot& root);
    void Animate() override;
    void OnBattleStartButtonClickEvent();
    void EnterChapter(int chapterNumber);
    int RequiredStamina() const;

    VexelButton* _button = nullptr;
    Label* _staminaText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    bool _hasEntered = false;
};

// The battle page and the start button of the main page.
void RegisterBattleEntry(LobbyFeatures& features);

}  // namespace Vexel
