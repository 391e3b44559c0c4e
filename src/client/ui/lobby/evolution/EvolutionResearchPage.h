// The evolution research page: the account's basic evolutions on the left, its special evolutions on the right and
// the account levels between them, on one tall chart that a wave and a progress line climb as research goes on. A
// research button opens the research popup beside it; a hint points at a special evolution that can be researched
// while it lies off screen.
#pragma once

#include <map>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/user_data/EvolutionData.h"

namespace Vexel {

class EvolutionResearchPopup;

// Lit while the button's basic evolution can be researched now with the player's gold.
class BasicEvolutionButtonRedDotSensor final : public RedDotSensorBase {
public:
    BasicEvolutionButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::BasicEvolutionStaticData& data, const LobbySceneUIRoot& root);
    RedDotStatus Check() override;

private:
    const Shared::BasicEvolutionStaticData* _data = nullptr;
    const LobbySceneUIRoot* _root = nullptr;
};

// Lit while the special evolution can be researched now with the player's gold and special DNA.
class SpecialEvolutionButtonRedDotSensor final : public RedDotSensorBase {
public:
    SpecialEvolutionButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::SpecialEvolutionStaticData& data, const LobbySceneUIRoot& root);
    RedDotStatus Check() override;

private:
    const Shared::SpecialEvolutionStaticData* _data = nullptr;
    const LobbySceneUIRoot* _root = nullptr;
};

class BasicEvolutionResearchButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/BasicEvolutionButton";
    BasicEvolutionResearchButton();
    void Initialize(const LobbySceneUIRoot& root, const Shared::BasicEvolutionStaticData& data,
                    int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount,
                    std::function<void(BasicEvolutionResearchButton&)> onClick);
    void UpdateBasicEvolutionResearchButton(int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount);
    void UpdateButtonImage();
    void OnClickBasicEvolutionButton();
    const Shared::BasicEvolutionStaticData& ButtonBasicEvolutionStaticData() const { return *_basicEvolutionData; }

    Image* _buttonBackground = nullptr;
    Image* _buttonIcon = nullptr;
    BasicEvolutionButtonRedDotSensor* _redDotSensor = nullptr;
    VexelButton* _button = nullptr;
    const char* _researchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Basic_Evolution_ON01";
    const char* _unResearchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Basic_Evolution_OFF01";

private:
    const Shared::BasicEvolutionStaticData* _basicEvolutionData = nullptr;
    std::function<void(BasicEvolutionResearchButton&)> _basicEvolutionButtonClickAction;
    int _highestBasicEvolutionID = 0;
    int _accountLevel = 0;
    std::int64_t _goldAmount = 0;
};

class SpecialEvolutionResearchButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/SpecialEvolutionButton";
    SpecialEvolutionResearchButton();
    void Initialize(const LobbySceneUIRoot& root, const Shared::SpecialEvolutionStaticData& data,
                    int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                    std::int64_t specialDNAAmount,
                    std::function<void(SpecialEvolutionResearchButton&)> researchPopupOpenAction);
    void UpdateSpecialEvolutionResearchButton(int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                                              std::int64_t specialDNAAmount);
    void UpdateButtonImage();
    void OnClickSpecialEvolutionButton();
    const Shared::SpecialEvolutionStaticData& ButtonSpecialEvolutionStaticData() const {
        return *_specialEvolutionData;
    }

    Image* _buttonBackground = nullptr;
    Image* _buttonIcon = nullptr;
    Image* _image = nullptr;
    SpecialEvolutionButtonRedDotSensor* _redDotSensor = nullptr;
    VexelButton* _button = nullptr;
    const char* _researchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Special_Evolution_ON01";
    const char* _unResearchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Special_Evolution_OFF01";

private:
    const Shared::SpecialEvolutionStaticData* _specialEvolutionData = nullptr;
    std::function<void(SpecialEvolutionResearchButton&)> _researchPopupOpenAction;
    int _highestSpecialEvolutionID = 0;
    int _accountLevel = 0;
    std::int64_t _goldAmount = 0;
    std::int64_t _specialDNAAmount = 0;
};

// The account level beside the last basic button of that level: dark while the account is below it.
class ResearchLevelLabel final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/LevelLabel";
    ResearchLevelLabel();
    void Initialize(int levelData, int accountLevel);
    void UpdateImage();

    Image* _image = nullptr;
    Label* _levelText = nullptr;
    const char* _levelOverImagePath = "Lobbys/UIs/EvolutionPages/Evolution_Level_OFF";
    const char* _levelBelowImagePath = "Lobbys/UIs/EvolutionPages/Evolution_Level_ON";

private:
    int _level = 0;
    int _accountLevel = 0;
};

// The small hint at the screen's edge that points at the special evolution to research next.
class SpecialEvolutionNavigationPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/SpecialEvolutionNavigationPopup";
    SpecialEvolutionNavigationPopup();
    void Initialize(const LobbySceneUIRoot& root, const Shared::SpecialEvolutionStaticData& data, bool isArrowUp,
                    std::function<void()> onClickNavigationButton);

    Label* _text = nullptr;
    Image* _arrowImage = nullptr;
    VexelButton* _navigationButton = nullptr;
    SpecialEvolutionButtonRedDotSensor* _redDot = nullptr;

private:
    bool _isArrowUp = true;
};

class EvolutionResearchPage final : public LobbyPage {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/EvolutionPage";
    static constexpr float BasicEvolutionButtonHeight = 400;

    EvolutionResearchPage();
    void Initialize(LobbySceneUIRoot& root, Shared::EvolutionData evolutionData, int accountLevel,
                    std::int64_t goldAmount, std::int64_t specialDNAAmount);
    void OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) override;
    void RefreshEvolutionResearchPage(Shared::EvolutionData evolutionData, int accountLevel, std::int64_t goldAmount);
    void UpdateLogic() override;
    void UpdateBasicEvolutionResearchPage(int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount);
    void UpdateSpecialEvolutionResearchPage(int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                                            std::int64_t specialDNAAmount);
    void OnBasicEvolutionButtonClick(BasicEvolutionResearchButton& button);
    void OpenSpecialEvolutionResearchPopup(SpecialEvolutionResearchButton& button);
    void CloseEvolutionResearchPopup();
    void OpenSpecialEvolutionNavigationPopup(const Shared::SpecialEvolutionStaticData& data, bool isArrowUp);
    void CloseSpecialEvolutionNavigationPopup();
    void ScrollMoveResearchEvolutionButton(const Widget* rect);

    // For the mission guide: the button of an evolution, or null.
    Widget* FindBasicEvolutionButton(int basicEvolutionID) const;
    Widget* FindSpecialEvolutionButton(int specialEvolutionID) const;
    EvolutionResearchPopup& ResearchPopup() const { return *_evolutionResearchPopup; }
    bool IsEvolutionResearchPopupOpen() const;
    // Where a level's label stands on the chart; a level without a label takes the nearest lower one's place.
    const ResearchLevelLabel* LabelForLevel(int level) const;
    LobbySceneUIRoot& Root() const { return *_root; }

    ScrollView* _scrollRect = nullptr;
    Widget* _contentTransform = nullptr;
    Widget* _backgroundTransform = nullptr;
    Widget* _basicButtonTransform = nullptr;
    Widget* _specialButtonTransform = nullptr;
    Widget* _levelLabelTransform = nullptr;
    Widget* _lineTransform = nullptr;
    Image* _evolutionWave = nullptr;
    Image* _evolutionWaveBubble = nullptr;
    Image* _canResearchLine = nullptr;
    Slider* _basicEvolutionLineSlider = nullptr;
    std::vector<BasicEvolutionResearchButton*> _basicEvolutionButtons;
    std::vector<SpecialEvolutionResearchButton*> _specialEvolutionButtons;
    std::map<int, ResearchLevelLabel*> _researchLevelLabelsByLevel;
    std::vector<Image*> _specialEvolutionResearchLines;
    SpecialEvolutionNavigationPopup* _specialEvolutionNavigationPopup = nullptr;
    bool _isOpenSpecialEvolutionNavigationPopup = false;
    SpecialEvolutionResearchButton* _canResearchSpecialEvolutionButton = nullptr;
    Widget* _bottomNotResearchSpecialEvolutionButtonRectTransform = nullptr;

private:
    void BuildLevelLabels();
    void BuildBasicButtons();
    void BuildSpecialButtons();
    void FindResearchableSpecialButton();
    void PlaceWave(float height);
    void PlaceCanResearchLine();
    void OnPageTapped();
    void RaiseResearchPopup();

    LobbySceneUIRoot* _root = nullptr;
    Widget* _pageTapArea = nullptr;
    EvolutionResearchPopup* _evolutionResearchPopup = nullptr;
    int _highestBasicEvolutionID = 0;
    int _highestSpecialEvolutionID = 0;
    int _accountLevel = 0;
    std::int64_t _goldAmount = 0;
    std::int64_t _specialDNAAmount = 0;
    float _width = 1080;
    Tween _popupTween;
    Tween _hintTween;
    Tween _scrollTween;
    Tween _waveTween;
    Tween _lineTween;
    Tween _bubbleDelay;
};

// The badge of the page's button on the navigation bar: lit while the next basic or special evolution can be
// researched.
RedDotStatus CheckEvolutionNavigation(const LobbySceneUIRoot& root);

// The page, its popup and its badges.
void RegisterEvolutionFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
