// The page the lobby opens on: the chapter to play next, the menu and the mail, and the buttons that the features
// placed on it.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/UnlimitedStaminaEventButton.h"

namespace Vexel {

// The lobby's own page: the account, the chapter to play next and the buttons that the features placed on it.
class MainLobbyPage final : public LobbyPage {
public:
    void Initialize(LobbySceneUIRoot& root);
    void ShowChapter(int chapterNumber);

    Label* _chapterNumberText = nullptr;
    Label* _chapterNameText = nullptr;
    Label* _chapterRecordText = nullptr;
    VexelButton* _chapterButton = nullptr;
    VexelButton* _prevChapterButton = nullptr;
    VexelButton* _nextChapterButton = nullptr;
    VexelButton* _menuButton = nullptr;
    VexelButton* _mailBoxButton = nullptr;
    Widget* _buttonRow = nullptr;
    UnlimitedStaminaEventButton* _unlimitedStaminaEventButton = nullptr;
};

// The chapter card's record: cleared, or the best time with its caption up to the colon in white.
std::string ChapterRecordText(int chapterNumber, int clearedHighestChapter, std::int64_t highestStageTimeInSeconds);

}  // namespace Vexel
