// The popups inside a run: the skills offered at a level-up, the pause menu, and the result of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "client/stage/runtime/StageHost.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
class StaticDataRepository;
}

namespace Vexel {

using namespace Engine;

// How long auto-play lets the next offer stand: 15 s, halved after each automatic choice down to 5 s, and 15 s again
// once the player chooses.
struct AutoSelectPace {
    static constexpr float AUTO_SELECT_WAIT_DURATION_MAX = 15;
    static constexpr float AUTO_SELECT_WAIT_DURATION_MIN = 5;

    float AutoSelectWaitDuration = AUTO_SELECT_WAIT_DURATION_MAX;
    bool DidAutoSelectedPreviousTime = false;
};

class SkillSelectorPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/SkillSelectorPopup/SkillSelectorPopup";
    static constexpr float REFRESH_BUTTON_DELAY = 0.6f;
    static constexpr int MaxCards = 3;

    SkillSelectorPopup();

    // One candidate set per refresh the hero has left; the first is shown. A tap on a card levels that skill and
    // closes the popup.
    void InitializeForSkills(const Shared::StaticDataRepository& data, Handle<PlayerCharacter> owner,
                             std::vector<std::vector<Shared::SkillKey>> skillCandidates, bool isAutoPlay,
                             AutoSelectPace& pace, CloseRequester closeRequester);
    void Select(int index);
    void Refresh();
    // On unscaled time: the refresh button's delay and auto-play's countdown.
    void UpdateLogic(Random& random);
    const std::vector<Shared::SkillKey>& Candidates() const { return _skillCandidates[_currentRefreshCount]; }
    float AutoSelectWait() const { return _autoSelectWait; }

private:
    void InitializeSkillButtons();
    void UpdateRefreshButton();

    Label* _titleText;
    Label* _autoPlayMessageText;
    Widget* _cards;
    std::vector<VexelButton*> _cardButtons;
    VexelButton* _skillRefreshButton;
    const Shared::StaticDataRepository* _data = nullptr;
    std::vector<std::vector<Shared::SkillKey>> _skillCandidates;
    int _currentRefreshCount = 0;
    Handle<PlayerCharacter> _owner;
    AutoSelectPace* _pace = nullptr;
    bool _isAutoPlay = false;
    bool _isSelected = false;
    float _createdAt = 0;
    float _autoSelectWait = 0;
    float _refreshButtonInteractableActivateAt = 0;
};

class PauseMenuPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/PauseMenuPopup/PauseMenuPopup";

    PauseMenuPopup();

    // `onGiveUp` runs once the player has confirmed that the run ends here.
    void Initialize(CloseRequester closeRequester, std::function<void()> onGiveUp);

private:
    Label* _titleText;
    VexelButton* _continueButton;
    VexelButton* _giveUpButton;
    std::function<void()> _onGiveUp;
};

class StageResultPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageResultPopup/StageResultPopup";

    StageResultPopup();

    // The button stays grey until `OnSaved` says the server has kept the result.
    void InitializeForMainChapterResult(const std::string& stageName, const StageReport& report,
                                        std::function<void()> onOk, CloseRequester closeRequester);
    void OnSaved(std::int64_t gainedGold);
    bool IsSaved() const { return _isSaved; }

private:
    Label* _titleText;
    Label* _chapterNameText;
    Label* _survivalTimeText;
    Label* _killCountText;
    Label* _goldResultText;
    VexelButton* _okButton;
    std::function<void()> _onOk;
    bool _isSaved = false;
};

}  // namespace Vexel
