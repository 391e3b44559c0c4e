// The damage viewer's screen: its row of buttons over the stage and the four panels they open, to choose the hero,
// level its skills, place dummies, and read a recording back window by window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

class DPSChecker;
class DPSViewerScene;

class SelectCharacterGroup final : public Widget {
public:
    // A card per hero; a click spawns it at the grade chosen in the list, then asks to close.
    void Initialize(DPSViewerScene& scene, std::function<void()> closeRequester);

private:
    Dropdown* _characterGradeDropDown = nullptr;
    Widget* _cardGrid = nullptr;
};

// One skill: a click raises it a level on the hero, up to its last.
class LearnSkillButton final : public Widget {
public:
    void Initialize(DPSViewerScene& scene, Shared::SkillId skillId);
    int Level() const { return _skillLevel; }
    VexelButton& Button() const { return *_button; }

private:
    void Refresh();
    void LevelUp();

    DPSViewerScene* _scene = nullptr;
    VexelButton* _button = nullptr;
    Image* _skillIcon = nullptr;
    Label* _skillLevelText = nullptr;
    Label* _skilNameText = nullptr;
    Shared::SkillId _skillId{};
    int _skillLevel = 0;
};

class LearnSkillGroup final : public Widget {
public:
    void Initialize(DPSViewerScene& scene, std::function<void()> closeRequester);
    const std::vector<LearnSkillButton*>& Buttons() const { return _learnSkillButtons; }

private:
    void BuildButtons();
    void Reset();

    DPSViewerScene* _scene = nullptr;
    Widget* _activeSkillArea = nullptr;
    Widget* _passiveSkillArea = nullptr;
    VexelButton* _resetButton = nullptr;
    VexelButton* _continueButton = nullptr;
    std::vector<LearnSkillButton*> _learnSkillButtons;
};

class SpawnMonsterGroup final : public Widget {
public:
    // The list offers every monster that walks up and strikes.
    void Initialize(DPSViewerScene& scene, std::function<void()> closeRequester);

private:
    void Spawn();

    DPSViewerScene* _dPSViewerScene = nullptr;
    Dropdown* _monsterTypeDropdown = nullptr;
    InputField* _inputField = nullptr;
    VexelButton* _spawnButton = nullptr;
    VexelButton* _resetButton = nullptr;
    VexelButton* _continueButton = nullptr;
    std::vector<std::string> _spawnMonsterTypes;
};

class ShowDPSDataGroup final : public Widget {
public:
    void Initialize(std::function<void()> closeAction);
    // Shows the first window of the recording.
    void SetDPSCheckerData(DPSChecker& checker);
    void Refresh();

private:
    void Slice();

    VexelButton* _prevButton = nullptr;
    VexelButton* _nextButton = nullptr;
    Label* _dataIndexStateText = nullptr;
    Label* _totalDamageText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _sliceButton = nullptr;
    InputField* _sliceSecondInputField = nullptr;
    int _curretIndex = 0;
    DPSChecker* _dpsChecker = nullptr;
};

class DPSViewerUIRoot final : public Widget {
public:
    DPSViewerUIRoot();

    // Only the hero selection shows.
    void Initialize(DPSViewerScene& scene);
    // Once the hero stands: the skill, monster and record buttons.
    void InitializeForSpawnHero();
    // The recording timer, from the first hit on.
    void UpdateLogic(float now);

    void OnLearnSkillButtonClick();
    void CloseLearnSkillGroup();
    void OnSpawnMonsterButtonClick();
    void CloseSpawnMonsterGroup();
    void CloseSpawnCharacterGroup();
    void OnDPSRecordButtonClick();
    void OnDPSStopRecordButtonClick();
    void OnClickShowRecordButtonClick();
    void CloseShowDPSDataGroup();

private:
    void Show(std::initializer_list<Widget*> shown, std::initializer_list<Widget*> hidden);

    DPSViewerScene* _dpsViewrScene = nullptr;
    LearnSkillGroup* _learnSkillGroup = nullptr;
    VexelButton* _learnSkillButton = nullptr;
    SpawnMonsterGroup* _spawnMonsterGroup = nullptr;
    VexelButton* _spawnMonsterButton = nullptr;
    SelectCharacterGroup* _selectCharacterGroup = nullptr;
    ShowDPSDataGroup* _showDPSDataGroup = nullptr;
    VexelButton* _dpsRecordButton = nullptr;
    VexelButton* _dpsStopRecrodButton = nullptr;
    VexelButton* _showRecordDataButton = nullptr;
    Label* _dpsRecordTimeText = nullptr;
    bool isRecord = false;
};

}  // namespace Vexel
