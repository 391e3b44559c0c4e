// The lobby page where the player looks after heroes and what they wear: the hero on show with its portrait, grade,
// grade effects, battle power and level, or the equipment of one slot, under the row of every hero. It keeps no rule
// of its own; it draws from the cached player data and sends one request, the choice of the main or a sub hero.
#pragma once

#include "client/ui/common/CommonWidgets.h"
#include "client/ui/lobby/avatar/AvatarBadges.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Slider.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

class CharacterGradeStarDisplayer;
class CharacterLevelInfoGroup;
class CharacterSelectionBar;
class EquipmentCardButton;
class EquipmentCardTabGroup;
class EquipmentSidePopup;
class EquipmentSlotGroup;
class GradeEffectDescription;
class IdentityButtonRedDotSensor;

VEXEL_ENUM(AvatarPageControlStatus, DisplayingCharacter = 0, DisplayingEquipment = 1);

// The hero's grade stars, the promotion points towards the next grade and the effects of every grade.
class CharacterDetailTabGroup final : public Widget {
public:
    CharacterDetailTabGroup();
    void Initialize(const Shared::HeroData& heroData);
    float TabContentHeight() const { return _tabRect->Size().Y; }

    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Label* _gradeGaugeText = nullptr;
    Slider* _gradeGaugeSlider = nullptr;
    std::vector<GradeEffectDescription*> _gradeEffectDescriptions;
    Image* _tabRect = nullptr;
};

// The displayed kit's name and the hero's element over its own battle power and the whole team's.
class BattlePowerGroup final : public Widget {
public:
    BattlePowerGroup();
    // Without player data both figures read "-".
    void Initialize(const Shared::UserGameData* data, const Shared::HeroData& heroData,
                    Shared::DisguiseKitId disguiseKitId, bool isMain, bool isSelected);

    Label* _characterNameText = nullptr;
    Image* _characterElementImage = nullptr;
    Label* _characterBattlePowerText = nullptr;
    Label* _teamBattlePowerText = nullptr;
};

class AvatarPage final : public LobbyPage {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/AvatarPage";
    static constexpr const char* STAT_CHANGE_ANIMATION_PATH = "Lobbys/UIs/StatChangeAnimation";
    static constexpr const char* SELECT_SOUND_PATH = "Sounds/SoundEffects/UIs/ButtonLobby_SFX";
    // The page's content never gets shorter than this.
    static constexpr float MinContentHeight = 2160;
    // Where the lower part stands from the top of the content: raised over the portrait, or in its laid-out place.
    static constexpr float RaisedBottomY = -825;
    static constexpr float LoweredBottomY = -1370;
    static constexpr float BottomMoveSeconds = 0.33f;
    static constexpr float StatChangeSeconds = 0.5f;

    AvatarPage();
    void Initialize(LobbySceneUIRoot& root);
    void OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) override;
    void UpdateLogic() override;

    void DisplayCharacter(const Shared::HeroData& heroData, Shared::DisguiseKitId disguiseKitId,
                          Shared::EvolutionData evolutionData);
    void DisplayCharacter(const Shared::HeroData& heroData);
    void DisplayCharacter() { DisplayCharacter(Shared::HeroData(DisplayingCharacter)); }
    // `Invalid` stands for every slot.
    void DisplayEquipment(Shared::EquipmentSlot targetSlot, bool isSidePopupOpen);
    void AttachEquipmentSidePopup(Shared::EquipmentSlot targetSlot, EquipmentCardButton& equipmentCardButton);
    void DetachEquipmentSidePopup();
    void UpdateAvatarStats(int attackPower, int maxHp);
    void Refresh(bool displayMainCharacter = false);
    void Refresh(const Shared::HeroData& heroData, Shared::EvolutionData evolutionData);
    void SelectCharacter(const Shared::HeroData& heroToSelect, const Shared::HeroData& heroToDeselect);
    void RequestSelectCharacter(Shared::HeroInstanceId heroToSelect, Shared::HeroInstanceId heroToDeselect,
                                bool inheritEquipments);
    void UpdateContentSizeByOpenedTabContentHeight();
    void OpenIdentityPopup();

    AvatarPageControlStatus ControlStatus() const { return _controlStatus; }
    // An equip or unequip sent from the page's popups and not answered yet. Another sent meanwhile would be built
    // from the copy that does not know of the first, and the server refuses it as a forged request.
    bool IsChangingEquipment() const { return _equipmentChangesOnTheirWay > 0; }
    void BeginEquipmentChange() { ++_equipmentChangesOnTheirWay; }
    void EndEquipmentChange() { --_equipmentChangesOnTheirWay; }
    bool IsDisplayingCharacterControlStatus() const {
        return _controlStatus == AvatarPageControlStatus::DisplayingCharacter;
    }
    const Shared::UserInventory& HeroInventory() const { return *_inventory; }
    const Shared::UserInventory& EquipmentInventory() const { return *_inventory; }
    LobbySceneUIRoot& Root() const { return *_root; }
    // The slot whose cards the equipment panel shows, `Invalid` for all.
    Shared::EquipmentSlot DisplayedSlot() const;
    // Leaving the page counts every piece as seen.
    void OnDisable() override;

    Shared::HeroData DisplayingCharacter;

    ScrollView* _pageScroll = nullptr;
    Widget* _contentSize = nullptr;
    Widget* _fixedRatioTopSizeTracker = nullptr;
    Widget* _dynamicBottomSizeTracker = nullptr;
    Image* _dynamicBottomBackground = nullptr;
    RigView* _characterPortraitSkeletal = nullptr;
    VexelButton* _showCharacterButton = nullptr;
    VexelButton* _selectMainCharacterButton = nullptr;
    SelectMainCharacterButtonRedDotSensor* _selectMainCharacterButtonRedDot = nullptr;
    VexelButton* _selectSubCharacterButton = nullptr;
    SelectSubCharacterButtonRedDotSensor* _selectSubCharacterButtonRedDot = nullptr;
    VexelButton* _displayCharacterPortraitDetailButton = nullptr;
    // The hero's disguise kits, affinity and talks.
    VexelButton* _identityButton = nullptr;
    IdentityButtonRedDotSensor* identityButtonRedDotSensor = nullptr;
    CharacterSelectionBar* _characterSelectionBar = nullptr;
    Image* _equipmentSlotGroupBackgroundLayer = nullptr;
    CharacterDetailTabGroup* _characterDetailTabGroup = nullptr;
    BattlePowerGroup* _battlePowerGroup = nullptr;
    CharacterLevelInfoGroup* _characterLevelInfoGroup = nullptr;
    EquipmentSlotGroup* _equipmentSlotGroup = nullptr;
    EquipmentCardTabGroup* _equipmentCardTabGroup = nullptr;
    EquipmentSidePopup* _equipmentSidePopup = nullptr;
    Widget* _attackPowerChangeAnimationStartPoint = nullptr;
    Widget* _maxHPChangeAnimationStartPoint = nullptr;

private:
    void BuildLayout();
    void SetUpButtons();
    void ShowSelectButtons(const Shared::HeroData& heroData, bool isMain, bool isSelected, bool isOwned);
    void ChooseSubCharacter();
    void OnSelectHeroAnswered(const Shared::SelectHeroRequest& request, Shared::SelectHeroResultCode resultCode);
    void MoveUpDynamicBottom(bool animate);
    void MoveDownDynamicBottom(bool animate);
    void RebuildInventory();
    bool HasMainHero() const;

    LobbySceneUIRoot* _root = nullptr;
    // A view on the cached player data, or on the lobby's copy where there is none.
    std::optional<Shared::UserInventory> _inventory;
    AvatarPageControlStatus _controlStatus = AvatarPageControlStatus::DisplayingCharacter;
    std::string _characterPortraitPath;
    Tween _dynamicBottomTween;
    bool _wasOpened = false;
    int _equipmentChangesOnTheirWay = 0;
    int _currentAttackPower = 0;
    int _currentHP = 0;
};

// The page, its popups and badges, and what the lobby offers as a way to it.
void RegisterAvatarFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
