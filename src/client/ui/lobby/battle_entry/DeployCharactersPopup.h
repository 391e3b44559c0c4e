// The deployment before a space defence: the player places the three sub heroes in the rocket's sectors and enters
// the defence for a rocket fuel.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/types/DisguiseTypes.h"

namespace Shared {
struct DefenceStaticData;
}  // namespace Shared

namespace Vexel {

// One place on the rocket's floor: the leader's or a sector's, with the hero standing there, or an arrow while it is
// the sector to fill next.
class DeployedCharacterDisplayer final : public Widget {
public:
    DeployedCharacterDisplayer();
    // Names the place and empties it.
    void Initialize(const std::string& sectorText);
    void ShowCharacter(Shared::DisguiseKitId disguiseKitId);
    void Empty();
    void ShowArrow(bool show);

    Label* _sectorText = nullptr;
    Label* _arrow = nullptr;
    Image* _characterImage = nullptr;
};

// Three sectors for the three sub heroes, the main hero leading, and the entry that burns a rocket fuel.
class DeployCharactersPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/DeployCharactersPopups/DeployCharactersPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{.TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true};
    static constexpr int SectorCount = 3;
    static constexpr const char* REQUIRED_FUEL_ICON_PATH = "Commons/Icon/RocketFuelIcon";

    DeployCharactersPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, const Shared::DefenceStaticData& defence,
                    bool withSpecialDefenceAssignment);
    void WithdrawOrDeployCharacter(int subHeroIndex);
    void ResetDeployment();
    void AutoDeploy();
    void EnterDefenceStage(Shared::SpecialDefenceAssignmentId specialDefenceAssignmentId);
    void Animate() override;
    // The sub hero in each sector, top, left and right, or none.
    const std::array<std::optional<int>, SectorCount>& Sectors() const { return _sectors; }

    Label* _descriptionText = nullptr;
    Label* _requiredFuelText = nullptr;
    VexelButton* _enterDefenceStageButton = nullptr;
    VexelButton* _autoDeployButton = nullptr;
    VexelButton* _resetButton = nullptr;
    VexelButton* _subCharacterInformationButton = nullptr;
    Label* _specialDefenceAssignment = nullptr;
    VexelButton* _closeButton = nullptr;
    std::vector<VexelButton*> _subHeroButtons;
    VexelButton* _deployMainCharacterButton = nullptr;
    Label* _recommendedElementText = nullptr;
    Image* _recommendedElementIcon = nullptr;
    Image* _floorBackground = nullptr;
    Image* _floorGradation = nullptr;
    DeployedCharacterDisplayer* _deployedMainCharacterDisplayer = nullptr;
    // Top, left and right.
    std::vector<DeployedCharacterDisplayer*> _deployedSubCharacterDisplayers;

private:
    void UpdateCharacterDeploymentStatus();
    // Stands the leader and the sectors where the defence's kind of stage puts them.
    void LayOutFloor(const Shared::DefenceStaticData& defence);
    void ShowSector(int sector);
    // Where sub heroes are chosen: the avatar page, by way of a popup that explains them.
    void GoToAvatarPage();
    // Darkens the button of a hero deployed in `sector`, with the sector's name, or lightens it again.
    void ToggleDimmedScreen(int subHeroIndex, std::optional<int> sector);

    LobbySceneUIRoot* _root = nullptr;
    const Shared::DefenceStaticData* _defence = nullptr;
    std::vector<Shared::HeroData> _subHeroes;
    std::array<std::optional<int>, SectorCount> _sectors;
    bool _withSpecialDefenceAssignment = false;
};

}  // namespace Vexel
