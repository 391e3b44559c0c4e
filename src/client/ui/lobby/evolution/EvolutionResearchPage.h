// The evolution research page: the account's basic evolutions on the left, its special evolutions on the right and
// the account levels between them, on one tall chart that a wave and a progress line climb as research goes on. A
// research button opens the research popup beside it; a hint points at a special evolution that can be researched
// while it lies off screen.
#pragma once

#include <map>

#include "client/ui/lobby/evolution/EvolutionChartWidgets.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "shared/user_data/EvolutionData.h"

namespace Vexel {

class EvolutionResearchPopup;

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
    void MakeRoomUpTo(float chartY);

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
