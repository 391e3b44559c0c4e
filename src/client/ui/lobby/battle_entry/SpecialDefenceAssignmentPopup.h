// Once a day the highest cleared defence can be replayed with a special assignment, an extra goal that pays temporary
// space coins. The popup offers the day's candidates, starts one of them or rerolls them, free first, then for gems.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct SpecialDefenceAssignmentStaticData;
struct SpecialDefenceAssignmentStatusData;
}  // namespace Shared

namespace Vexel {

// A forward declaration is enough here because the class below holds pointers to cards and no card
// by value.
class RewardItemCard;

// One assignment on offer, with its requirement, its default and additional rewards and its own
// start button. The id handed to OnStart tells the receiver which candidate was chosen.
class SpecialDefenceAssignmentCandidate final : public Widget {
public:
    static constexpr const char* NAME_BACKGROUND_RED =
        "Lobbys/UIs/SelectSpecialDefenceAssignmentPopups/SpecialDefenceAssignmentNameBackgroundRed";
    static constexpr const char* NAME_BACKGROUND_GRAY =
        "Lobbys/UIs/SelectSpecialDefenceAssignmentPopups/SpecialDefenceAssignmentNameBackgroundGray";
    using OnStart = std::function<void(Shared::SpecialDefenceAssignmentId)>;

    void Build();
    // Besides its own row, a candidate receives the list of candidates, so its start button can
    // act on its siblings as well as on itself.
    void Initialize(const Shared::SpecialDefenceAssignmentStaticData& specialDefenceAssignment,
                    const OnStart& onStartButtonClick,
                    const std::vector<SpecialDefenceAssignmentCandidate*>& specialDefenceAssignmentCandidates);

    // The widget pointers start null, so the parts have to exist before Initialize can write into
    // them.
    Image* _nameBackground = nullptr;
    Label* _nameText = nullptr;
    Label* _difficultyText = nullptr;
    Label* _successRequirementsText = nullptr;
    Label* _successRequirementsDescriptionText = nullptr;
    Label* _defaultRewardText = nullptr;
    RewardItemCard* _defaultRewardItemCard = nullptr;
    Label* _plusIcon = nullptr;
    Widget* _additionalRewardBackground = nullptr;
    Label* _additionalRewardText = nullptr;
    RewardItemCard* _additionalRewardItemCard = nullptr;
    VexelButton* _startButton = nullptr;
    Widget* _startButtonRedDot = nullptr;
};

class SelectSpecialDefenceAssignmentPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Lobbys/UIs/SelectSpecialDefenceAssignmentPopups/SelectSpecialDefenceAssignmentPopup";
    static constexpr const char* REROLL_BUTTON_YELLOW = "Commons/Buttons/YellowButton";
    static constexpr const char* REROLL_BUTTON_PINK = "Commons/Buttons/PinkButton2";
    static constexpr const char* GEM_ICON_PATH = "Commons/Icon/Gem_Icon";
    // Built from TEMPLATE_PATH itself, so the kind and the template path cannot drift apart.
    static constexpr LobbySceneUIRoot::PopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    using OnStart = SpecialDefenceAssignmentCandidate::OnStart;

    SelectSpecialDefenceAssignmentPopup();
    // The status data comes as a mutable reference, here and in the two methods below, so a change
    // made through it is seen by the owner of the data.
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                    Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData,
                    OnStart onStartButtonClick);
    void Refresh(Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData,
                 const OnStart& onStartButtonClick);
    // The callback is taken by value, unlike in Refresh, which gives the method a copy of its own
    // that does not depend on how long the caller's lives.
    void RequestRerollSpecialDefenceAssignmentCandidates(
        Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData, OnStart onStartButtonClick);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _rerollButton = nullptr;
    std::string _rerollButtonImage;
    Label* _remainingChancesText = nullptr;
    Widget* _requiredGemBackground = nullptr;
    Label* _requiredGemAmountText = nullptr;
    Label* _gemAmountText = nullptr;
    // Plain pointers: clearing the vector destroys no widget.
    std::vector<SpecialDefenceAssignmentCandidate*> _specialDefenceAssignmentCandidates;

private:
    // Null until a root is stored. Initialize is the one method here that is handed a root, so it
    // has to come before whatever needs this.
    LobbySceneUIRoot* _root = nullptr;
};

}  // namespace Vexel
