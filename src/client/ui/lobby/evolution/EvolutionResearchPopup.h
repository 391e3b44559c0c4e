// The speech bubble beside a research button: what the evolution does, what it costs and the level it needs (red where
// the player falls short), and the research button when it is the next one and its level is reached. It lives in the
// page's chart and is opened, closed and filled again by the page.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Vexel {

class EvolutionResearchPage;

class EvolutionResearchPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/ResearchPopup";
    static constexpr const char* RESEARCH_BACKGROUND_PATH = "Lobbys/UIs/EvolutionPages/ResearchPopup";
    static constexpr const char* RESEARCHED_BACKGROUND_PATH = "Lobbys/UIs/EvolutionPages/ResearchedPopup";
    static constexpr const char* STAT_CHANGE_ANIMATION_PATH = "Lobbys/UIs/StatChangeAnimation";
    static constexpr float ResearchWidth = 630;
    static constexpr float SpecialNavigationWidth = 930;
    // The bubble's margin round its spacing, both sides together: the widest bubble, over a special evolution at the
    // right of the chart, still ends within the canvas.
    static constexpr float SidePadding = 40;

    EvolutionResearchPopup();
    void SetPage(EvolutionResearchPage& page) { _page = &page; }
    void InitializeFromBasicEvolution(const Shared::BasicEvolutionStaticData& basicEvolutionData,
                                      int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount,
                                      std::function<void()> closeEvolutionResearchPopup);
    void InitializeFromSpecialEvolution(const Shared::SpecialEvolutionStaticData& specialEvolutionData,
                                        int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                                        std::int64_t specialDNAAmount, std::function<void()> onClickNavigationButton,
                                        std::function<void()> closeEvolutionResearchPopup);
    void ResearchBasicEvolutionRequest(const Shared::BasicEvolutionStaticData& data, int accountLevel,
                                       std::function<void()> closeEvolutionResearchPopup);
    void ResearchSpecialEvolutionRequest(const Shared::SpecialEvolutionStaticData& data, int accountLevel,
                                         std::function<void()> closeEvolutionResearchPopup);

    const Shared::BasicEvolutionStaticData* BasicEvolutionStaticData = nullptr;
    const Shared::SpecialEvolutionStaticData* SpecialEvolutionStaticData = nullptr;
    VexelButton& ResearchButton() const { return *_researchButton; }

    Image* _backgroundImage = nullptr;
    Label* _titleText = nullptr;
    Label* _messageText = nullptr;
    Widget* _researchIngredientGroup = nullptr;
    Widget* _researchLevelInfo = nullptr;
    Label* _researchLevelInfoText = nullptr;
    Widget* _researchGoldInfo = nullptr;
    Label* _researchGoldInfoText = nullptr;
    Widget* _researchSpecialDNAInfo = nullptr;
    Label* _researchSpecialDNAInfoText = nullptr;
    Widget* _researchButtonParent = nullptr;
    VexelButton* _researchButton = nullptr;
    Widget* _basicEvolutionPopupTailObject = nullptr;
    Widget* _specialEvolutionPopupTailObject = nullptr;
    Widget* _specialEvolutionNavigationGroup = nullptr;
    VexelButton* _specialEvolutionNavigationButton = nullptr;
    Label* _specialEvolutionNavigationText = nullptr;
    Widget* _spacingLayoutElement = nullptr;

private:
    void SetBackground(const char* path);
    void ShowResearchButton(std::function<void()> research);
    void ShowSpacing(bool show, float width);
    void FitHeight();

    EvolutionResearchPage* _page = nullptr;
};

// White when `have` suffices for `need`, red when it does not.
Color CostColor(std::int64_t have, std::int64_t need);

}  // namespace Vexel
