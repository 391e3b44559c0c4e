// The small screens around the avatar page: the hero's portrait alone, the floater that shows a stat going up or
// down, and the choice of the sub hero that the hero on show replaces.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

class AvatarPage;
class CharacterCardButton;
class EquipmentCardButton;

// The portrait fades in over the screen and out again on the close button.
class CharacterPortraitDetailPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/CharacterPortraitDetailPopup/CharacterPortraitDetailPopup";
    // Its own backdrop covers the screen, so it goes without the shared blocking layer.
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH, .UseUIBlocker = false};
    static constexpr float FadeInSeconds = 0.4f;
    static constexpr float FadeOutSeconds = 0.3f;

    CharacterPortraitDetailPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& portraitPath);
    void DisplayCharacterPortraitDetail();
    void HideCharacterPortraitDetailGroup();

    Widget* _characterPortraitDetailGroup = nullptr;
    RigView* _characterPortraitDetailSkeletal = nullptr;
    Image* _characterPortraitDetailFadeImage = nullptr;
    std::vector<Image*> _characterPortraitDetailBackgroundImages;
    VexelButton* _closeButton = nullptr;

private:
    void ShowPortrait(bool show);
};

// A pooled floater: an arrow with the difference, rising for a gain and sinking for a loss while it fades. Stats are
// whole numbers; a rate that rises by a fraction of a percent shows its fraction.
class StatChangeAnimationPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/StatChangeAnimation";
    static constexpr float Travel = 30;

    StatChangeAnimationPopup();
    void InitializeAndPlay(const std::string& iconPath, double currentStat, double changeStat, Widget& parentTransform,
                           Vec2 offsetStartPosition, float playTime);
    void Putback();

    Image* _background = nullptr;
    Image* _statIcon = nullptr;
    Label* _changeAmountStatText = nullptr;

private:
    Color _saveBackgroundImageColor;
    Color _saveStatIconColor;
    Color _saveTextColor;
};

// One sub hero of the change popup: its card and what it wears.
class ChangeSubCharacterButton final : public Widget {
public:
    ChangeSubCharacterButton();
    void Initialize(std::function<void(const Shared::HeroData&)> buttonAction, const Shared::HeroData& heroData,
                    const Shared::EquippedEquipments& equippedEquipments);

    VexelButton* _button = nullptr;
    CharacterCardButton* _characterCardButton = nullptr;
    Label* _equippedEquipmentsText = nullptr;
    Widget* _equipmentCardButtonsBackground = nullptr;
    std::vector<EquipmentCardButton*> _equipmentCardButtons;
};

// With every sub-hero place taken, the player picks the sub hero that the hero on show replaces.
class ChangeSubCharacterPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ChangeSubCharacterPopups/ChangeSubCharacterPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::ChangeSubCharacter};

    ChangeSubCharacterPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    std::function<void(const Shared::HeroData&)> selectSubCharacter,
                    const std::vector<Shared::HeroData>& subCharacters,
                    const Shared::UserInventory& equipmentInventory);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _closeButton = nullptr;
    std::vector<ChangeSubCharacterButton*> _changeSubCharacterButtons;
};

class GoToContentDisplayer;

// Shown once the first sub hero joins, and from the deployment: what sub heroes do, with the way to this page.
class SubCharacterInformationPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Lobbys/UIs/SubCharacterInformationPopups/SubCharacterInformationPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::SubCharacterInformation};

    SubCharacterInformationPopup();
    // `closeDeployCharacterPopup` closes the screen it was opened from before the way to the page is taken.
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& lobbySceneUIRoot,
                    std::function<void(bool skipAnimation)> closeDeployCharacterPopup);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _selectSubCharacterText = nullptr;
    GoToContentDisplayer* _goToContentDisplayer = nullptr;
};

void AddSubCharacterInformationPopup(
    LobbySceneUIRoot& root, std::function<void(bool skipAnimation)> closeDeployCharacterPopup = [](bool) {});

struct StatChange {
    const char* IconPath;
    double From = 0;
    double To = 0;
    Vec2 Offset;
    float PlayTime = 0.5f;
};
void PlayStatChangeAnimation(Widget& parent, const StatChange& change);

void AddCharacterPortraitDetailPopup(LobbySceneUIRoot& root, const std::string& portraitPath);

void AddChangeSubCharacterPopup(AvatarPage& page, const std::vector<Shared::HeroData>& subCharacters,
                                std::function<void(const Shared::HeroData&)> selectSubCharacter);

void RegisterCharacterPopupTemplates(ResourcePool& pool);

}  // namespace Vexel
