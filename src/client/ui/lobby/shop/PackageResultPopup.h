// What opened packages gave: a box robot's cut-scene, then each hero, kit and piece revealed in turn on the
// acquisition display, then all of them as cards that pop in one after another. Skip-all jumps to the cards.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "client/ui/common/popups/AcquireAnimationDisplay.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/Protocol.h"
#include "shared/user_data/EquipmentData.h"

namespace Shared {
struct EquipmentStaticData;
}

namespace Vexel {

// All cards of the result, each popping in on its own sequence; hero and kit cards then turn every few seconds.
class PackageTotalResultDisplayer final : public Widget {
public:
    static constexpr const char* ITEM_PARTICLE_PATH = "Commons/UIEffects/IconEffects/fx_icon_wave";
    static constexpr const char* EQUIPMENT_RARE_PARTICLE_PATH = "Commons/UIEffects/EquipmentCardEffects/fx_icon_start";
    static constexpr float SWITCHING_PERIOD = 3.0f;
    // The next card starts this share of the way through the card before it.
    static constexpr float NextCardStart = 0.8f;

    PackageTotalResultDisplayer();
    // Chips come last, as ordinary cards with their amounts: a box may give nothing else.
    void Initialize(const std::vector<Shared::HeroData>& acquiredHeroes,
                    const std::vector<Shared::DisguiseKitData>& acquiredDisguiseKits,
                    const std::vector<Shared::EquipmentData>& acquiredEquipments,
                    const Shared::SlotAmounts& acquiredEquipmentElements = {});
    void PlayResultDisplaySequence(std::function<void()> onCompleted);
    void Update() override;

    Label* _resultMessageText = nullptr;
    Widget* _resultItemGroup = nullptr;
    std::vector<PackageCharacterCard*> _resultCharacterCards;
    std::vector<PackageDisguiseKitCard*> _resultDisguiseKitCards;
    std::vector<RewardItemCard*> _resultEquipmentCards;
    std::vector<Tween> _itemDisplaySequences;
    float _switchAt = std::numeric_limits<float>::max();
    bool _isForeground = true;

private:
    void ReturnCards();
    void CreateItemDisplaySequence(Widget& card, bool isValuable);
    void SpawnEffect(const Widget& card, bool isValuable);
};

class PackageResultPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/PackageResultPopup";
    static constexpr const char* BOX_ROBOT_PATH = "Lobbys/UIs/ShopPages/BoxRobot";
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH,
        .SkipOpenAnimation = true,
        .PlaySound = false,
        .FollowUp = LobbyPopupFollowUp::ForgetThenCheck,
        .OpenTwiceError = "패키지 결과창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
    };
    static constexpr float RobotMoveSeconds = 0.5f;

    PackageResultPopup();
    void Initialize(std::string packageName, bool isRarePackage, std::vector<Shared::EquipmentData> acquiredEquipments,
                    std::vector<Shared::HeroData> acquiredHeroes,
                    std::vector<Shared::DisguiseKitData> acquiredDisguiseKits,
                    Shared::SlotAmounts acquiredEquipmentElements, CloseRequester closeRequester);
    // Whether a kit, a piece above C or a hero that starts above C is among the items.
    bool HasSpecialItem() const;
    // The next item on the acquisition display, or the total once every item was shown.
    void OpenNextItem();
    void ShowTotalResult();

    PackageTotalResultDisplayer* _totalResultDisplayer = nullptr;
    Label* _titleText = nullptr;
    RigView* _revealCutsceneBoxRobot = nullptr;
    Widget* _revealCutsceneBoxRobotBeginPosition = nullptr;
    Widget* _revealCutsceneBoxRobotEndPosition = nullptr;
    AcquireAnimationDisplay* _characterDisplayer = nullptr;
    VexelButton* _skipAllButton = nullptr;
    Label* _skipAllButtonText = nullptr;
    VexelButton* _nextButton = nullptr;
    Label* _nextButtonText = nullptr;
    int _nextOpeningIndex = 0;
    int _acquiredItemCount = 0;
    std::string _packageName;
    bool _isRarePackage = false;
    std::vector<Shared::HeroData> _acquiredHeroes;
    std::vector<Shared::DisguiseKitData> _acquiredDisguiseKits;
    std::vector<Shared::EquipmentData> _acquiredEquipments;
    // Chips are not revealed one by one; they show among the cards of the total.
    Shared::SlotAmounts _acquiredEquipmentElements;

private:
    void PlayRevealCutscene(bool hasSpecialItem);
    void OnNextButton();
    void OnSkipAllButton();
    void RevealItem(int index);

    Tween _robotMove;
};

// Opens the result of opened packages; while one is open it comes once that one has gone, and null is returned.
// `afterClosing` runs once it has closed.
PackageResultPopup* AddShopPackageResultPopUp(LobbySceneUIRoot& root, std::string packageName, bool isRarePackage,
                                              std::vector<Shared::EquipmentData> acquiredEquipments,
                                              std::vector<Shared::HeroData> acquiredHeroes,
                                              std::vector<Shared::DisguiseKitData> acquiredDisguiseKits,
                                              Shared::SlotAmounts acquiredEquipmentElements = {},
                                              std::function<void()> afterClosing = {});

// Closes the open result; with none open it only warns.
void CloseShopPackageResultPopup(LobbySceneUIRoot& root, bool skipAnimation);

// One item out of a package on a panel of its own: its card, its name and its grade in the grade's colour.
class PackageOpeningDisplayer final : public Widget {
public:
    PackageOpeningDisplayer();
    // `finalHeroData` is the player's record of the hero after the opening.
    void InitializeWithCharacter(const Shared::HeroData& acquiredHero, const Shared::HeroData& finalHeroData);
    void InitializeWithEquipment(const Shared::EquipmentStaticData& staticData, Shared::Grade grade);
    void ClearItemCard();
    // The panel has no opening effect of its own.
    void BoxOpenEffect() {}

    Widget* _itemObjectRegion = nullptr;
    Label* _gradeText = nullptr;
    Label* _itemNameText = nullptr;
    PackageCharacterCard* _characterCard = nullptr;
    RewardItemCard* _equipmentCard = nullptr;
};

// The points a hero or a kit the player owned already is turned into.
std::int64_t CompensationPointsOf(const Shared::HeroData& hero);
std::int64_t CompensationPointsOf(const Shared::DisguiseKitData& kit);

}  // namespace Vexel
