// Three pictures that explain combining, one for each grade a piece combines into; the higher ones stay locked until
// the player owns a piece of the grade below.
#pragma once

#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// Opened from the question mark button of CombinePopup, through AddCombinationGuidePopup, and
// stands over that popup.
class CombinationGuidePopup final : public BasePopup {
public:
    // CombinePopup lists this path among the popups that open over it, so a change here reaches
    // its back key setup too. Kind below reads it as well, so the path has to be declared first.
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/CombinationGuidePopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::CombinationGuide};
    static constexpr const char* COMBINATION_GUIDE_EPIC_PATH = "Lobbys/UIs/AvatarPages/Sprites/CombinationGuideEpic";
    static constexpr const char* COMBINATION_GUIDE_LEGENDARY_PATH =
        "Lobbys/UIs/AvatarPages/Sprites/CombinationGuideLegendary";
    static constexpr const char* COMBINATION_GUIDE_UNIQUE_PATH =
        "Lobbys/UIs/AvatarPages/Sprites/CombinationGuideUnique";
    static constexpr float LockedToastY = -800;

    CombinationGuidePopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void DisplayGuideLockedToastMessage(Grade openConditionGrade);

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    Image* _combinationGuideImage = nullptr;
    ScreenKit::ThemedToggle* _epicToggle = nullptr;
    ScreenKit::ThemedToggle* _legendaryToggle = nullptr;
    ScreenKit::ThemedToggle* _uniqueToggle = nullptr;
    // Only the legendary and unique toggles have a lock icon. The epic one has none, which is why
    // Show takes the icon as a pointer while the toggle is a reference.
    Label* _legendaryLockIcon = nullptr;
    Label* _uniqueLockIcon = nullptr;

private:
    void Show(ScreenKit::ThemedToggle& toggle, const char* picture, const Label* lockIcon, Grade openCondition);

    LobbySceneUIRoot* _root = nullptr;
    ScreenKit::ThemedToggle* _currentToggle = nullptr;
};

// CombinePopup calls this with the root of the page it was opened from.
void AddCombinationGuidePopup(LobbySceneUIRoot& root);

}  // namespace Vexel
