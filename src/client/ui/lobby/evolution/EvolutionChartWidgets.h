// The widgets of the evolution chart: the research buttons of both columns with their badges, the account level
// labels between them and the hint that points at a special evolution lying off screen.
#pragma once

#include <cstdint>
#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace Vexel {

// Lit while the button's basic evolution can be researched now with the player's gold.
class BasicEvolutionButtonRedDotSensor final : public RedDotSensorBase {
public:
    BasicEvolutionButtonRedDotSensor() : RedDotSensorBase(false) {}
    // Has to run before Check can report anything; both arguments are kept by address.
    void Initialize(const Shared::BasicEvolutionStaticData& data, const LobbySceneUIRoot& root);
    RedDotStatus Check() override;

private:
    // Not owned. Null means that the badge has not been initialized and stays dark.
    const Shared::BasicEvolutionStaticData* _data = nullptr;
    const LobbySceneUIRoot* _root = nullptr;
};

// Lit while the special evolution can be researched now with the player's gold and special DNA.
class SpecialEvolutionButtonRedDotSensor final : public RedDotSensorBase {
public:
    SpecialEvolutionButtonRedDotSensor() : RedDotSensorBase(false) {}
    // Both arguments are kept by address, as in the basic badge.
    void Initialize(const Shared::SpecialEvolutionStaticData& data, const LobbySceneUIRoot& root);
    RedDotStatus Check() override;

private:
    // Not owned, and null until Initialize.
    const Shared::SpecialEvolutionStaticData* _data = nullptr;
    const LobbySceneUIRoot* _root = nullptr;
};

// One step of the basic column. It shows whether its evolution is researched and hands itself to
// the page's callback when tapped, so that the page can read the record and the position from it.
class BasicEvolutionResearchButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/BasicEvolutionButton";
    BasicEvolutionResearchButton();
    // Binds the button to its record and draws it for the first time. It may be called again, as
    // the click handler is replaced and not added to.
    void Initialize(const LobbySceneUIRoot& root, const Shared::BasicEvolutionStaticData& data,
                    int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount,
                    std::function<void(BasicEvolutionResearchButton&)> onClick);
    // Needs a record, so it is valid only after Initialize. It redraws the picture and leaves the
    // callback and the badge's binding alone.
    void UpdateBasicEvolutionResearchButton(int highestBasicEvolutionID, int accountLevel, std::int64_t goldAmount);
    void UpdateButtonImage();
    void OnClickBasicEvolutionButton();
    // Dereferences the stored record, so Initialize must have run.
    const Shared::BasicEvolutionStaticData& ButtonBasicEvolutionStaticData() const { return *_basicEvolutionData; }

    // The child pointers are set in the constructor and point into the widget tree, which holds
    // the children.
    Image* _buttonBackground = nullptr;
    Image* _buttonIcon = nullptr;
    BasicEvolutionButtonRedDotSensor* _redDotSensor = nullptr;
    VexelButton* _button = nullptr;
    const char* _researchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Basic_Evolution_ON01";
    const char* _unResearchedEvolutionImagePath = "Lobbys/UIs/EvolutionPages/Basic_Evolution_OFF01";

private:
    // Points at the static data record, which has to outlive the button.
    const Shared::BasicEvolutionStaticData* _basicEvolutionData = nullptr;
    std::function<void(BasicEvolutionResearchButton&)> _basicEvolutionButtonClickAction;
    // The progress last passed in; compared with the record's own ID to choose the pictures.
    int _highestBasicEvolutionID = 0;
    int _accountLevel = 0;
    std::int64_t _goldAmount = 0;
};

// One step of the special column. It mirrors the basic button, but its research also costs special
// DNA, and its callback opens the popup for a special evolution.
class SpecialEvolutionResearchButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/SpecialEvolutionButton";
    SpecialEvolutionResearchButton();
    // Stores the address of the record and replaces the former callback and click handler.
    void Initialize(const LobbySceneUIRoot& root, const Shared::SpecialEvolutionStaticData& data,
                    int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                    std::int64_t specialDNAAmount,
                    std::function<void(SpecialEvolutionResearchButton&)> researchPopupOpenAction);
    // Valid only after Initialize, because the picture depends on the record's ID.
    void UpdateSpecialEvolutionResearchButton(int highestSpecialEvolutionID, int accountLevel, std::int64_t goldAmount,
                                              std::int64_t specialDNAAmount);
    void UpdateButtonImage();
    void OnClickSpecialEvolutionButton();
    // Requires an earlier Initialize, as the record pointer starts out null.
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
    // Not owned; set by Initialize and read on each redraw.
    const Shared::SpecialEvolutionStaticData* _specialEvolutionData = nullptr;
    std::function<void(SpecialEvolutionResearchButton&)> _researchPopupOpenAction;
    // The only one of these four numbers that the picture depends on.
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
    // Takes the label's own level first and the account's second; swapping them would turn the
    // comparison round and show the wrong number.
    void Initialize(int levelData, int accountLevel);
    void UpdateImage();

    Image* _image = nullptr;
    Label* _levelText = nullptr;
    // "Over" and "below" describe the label's level as seen from the account: over is the picture
    // for a level not yet reached, below the one for a level reached or passed.
    const char* _levelOverImagePath = "Lobbys/UIs/EvolutionPages/Evolution_Level_OFF";
    const char* _levelBelowImagePath = "Lobbys/UIs/EvolutionPages/Evolution_Level_ON";

private:
    // The level printed on the label, compared with the account level by UpdateImage.
    int _level = 0;
    int _accountLevel = 0;
};

// The small hint at the screen's edge that points at the special evolution to research next.
class SpecialEvolutionNavigationPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EvolutionPages/SpecialEvolutionNavigationPopup";
    SpecialEvolutionNavigationPopup();
    // isArrowUp is true when the special evolution lies above the visible part of the chart. The
    // callback takes the place of any earlier one.
    void Initialize(const LobbySceneUIRoot& root, const Shared::SpecialEvolutionStaticData& data, bool isArrowUp,
                    std::function<void()> onClickNavigationButton);

    Label* _text = nullptr;
    Image* _arrowImage = nullptr;
    VexelButton* _navigationButton = nullptr;
    SpecialEvolutionButtonRedDotSensor* _redDot = nullptr;

private:
    bool _isArrowUp = true;
};

}  // namespace Vexel
