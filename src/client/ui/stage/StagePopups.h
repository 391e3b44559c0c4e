// The popups inside a run: the skills offered at a level-up, the pause menu, and the result of the run.
#pragma once

#include <cstdint>
#include <vector>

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

class SkillSelectorPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/SkillSelectorPopup/SkillSelectorPopup";
    // How long auto-play lets the offer stand before it takes the first card.
    static constexpr float AutoSelectSeconds = 0.8f;
    static constexpr int MaxCards = 3;

    SkillSelectorPopup();

    // The first offer set is shown; a tap on a card levels that skill and closes the popup.
    void InitializeForSkills(const Shared::StaticDataRepository& data, Handle<PlayerCharacter> owner,
                             const std::vector<Shared::SkillKey>& candidates, bool isAutoPlayActivated,
                             CloseRequester closeRequester);
    void Select(int index);
    const std::vector<Shared::SkillKey>& Candidates() const { return _candidates; }

private:
    Label* _titleText;
    Label* _autoSelectText;
    Widget* _cards;
    std::vector<VexelButton*> _cardButtons;
    std::vector<Shared::SkillKey> _candidates;
    Handle<PlayerCharacter> _owner;
    bool _isAutoPlay = false;
    bool _isSelected = false;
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
