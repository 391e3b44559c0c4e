// The two popups between a main chapter's start button and the chapter: the growth guide lists what a new player
// should do first, with a shortcut to each; the chapter guide warns a hero weaker than the chapter asks for.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

struct GrowthGuideData {
    const Sprite* Icon = nullptr;
    std::string Guide;
    std::function<void()> OnShortCutButtonClicked;
};

// The first tips of a new player. A tip whose page the lobby does not have is not given, as its shortcut would lead
// nowhere.
namespace FirstGrowthGuide {

bool IsEquipmentInstallationGuideNeeded(const Shared::UserGameData* data);
bool IsEvolutionResearchGuideNeeded(const Shared::UserGameData* data);
std::vector<GrowthGuideData> GetGrowthGuideDatas(LobbySceneUIRoot& lobbySceneUIRoot);

}  // namespace FirstGrowthGuide

class GrowthGuideDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/GrowthGuidePopups/GrowthGuideDisplayer";

    GrowthGuideDisplayer();
    void Initialize(const GrowthGuideData& growthGuideData);

    Image* _icon = nullptr;
    Label* _guideText = nullptr;
    VexelButton* _shortCutButton = nullptr;
};

class GrowthGuidePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/GrowthGuidePopups/GrowthGuidePopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr std::size_t MaxDisplayers = 3;

    GrowthGuidePopup();
    void Initialize(CloseRequester closeRequester, std::function<void()> onIgnoreButtonClicked,
                    const std::vector<GrowthGuideData>& growthGuideDatas);
    void AddGrowthGuideDisplayers(const std::vector<GrowthGuideData>& growthGuideDatas);

    Label* _becomeStrongerText = nullptr;
    VexelButton* _closeButton = nullptr;
    Widget* _growthGuideDisplayersBackground = nullptr;
    VexelButton* _ignoreButton = nullptr;

private:
    std::vector<Handle<GrowthGuideDisplayer>> _growthGuideDisplayers;
};

class ChapterGuidePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ChapterGuidPopup/ChapterGuidePopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    ChapterGuidePopup();
    void Initialize(std::function<void(int chapterNumber)> enterChapter, int selectedChapterNumber,
                    CloseRequester closeRequester, bool isCloseOnOutsideClick);

    Label* _chapterGuideTitleText = nullptr;
    Label* _chapterGuideMessageText = nullptr;
    VexelButton* _prevChapterButton = nullptr;
    VexelButton* _continueButton = nullptr;
    Widget* _prevChapterButtonVVIPEffectGroup = nullptr;
    Widget* _vvipGroup = nullptr;
    VexelButton* _closeButton = nullptr;
};

// The templates of the start button's popups.
void RegisterChapterStartTemplates(ResourcePool& pool);

}  // namespace Vexel
