// Opened instead of entering a main chapter that is already cleared: the player picks the reward multiplier, which
// multiplies the stamina cost too, and enters from here. The choice is remembered per account on the device.
#pragma once

#include "client/ui/lobby/battle/BattlePage.h"

namespace Vexel {

class TimeAcceleratorPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/TimeAccelerators/TimeAcceleratorPopup";
    static constexpr const char* MAIN_CHAPTER_REWARD_MULTIPLIER_KEY = ".MainChapterRewardMultiplier";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::TimeAccelerator};

    TimeAcceleratorPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    int selectedChapter);
    void SetMainChapterRewardMultiplier(int value);

    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _minusButton = nullptr;
    VexelButton* _plusButton = nullptr;
    Label* _rewardMultiplierText = nullptr;
    MainChapterStartButton* _mainChapterStartButton = nullptr;
};

}  // namespace Vexel
