// What a package box can give, item by item: a row of small cards for its heroes, pieces of equipment and disguise
// kits, and the selected one in detail (its level-1 values and growth, or a kit's target hero and effects). It shows
// no chances; those are on the product's probability page.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

class BaseEffectDisplayer;
class CharacterGradeStarDisplayer;
class DisguiseEffectDisplayer;
class DisguiseGradeDisplayer;
class GradeEffectDescription;

class PreviewItemCard final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/PreviewItemCard";
    static constexpr float Size = 160;

    PreviewItemCard();
    // Without a callback the card cannot be pressed, though it is not greyed.
    void InitializeForCharacter(Shared::HeroType character, std::function<void(Shared::HeroType)> onButtonClicked);
    void InitializeForEquipment(Shared::EquipmentId equipment, Shared::Grade grade,
                                std::function<void(Shared::EquipmentId, Grade)> onButtonClicked);
    void InitializeForDisguiseKit(Shared::DisguiseKitId disguiseKit,
                                  std::function<void(Shared::DisguiseKitId)> onButtonClicked);
    void ShowSelectedDisplayer(bool show);

    Image* _background = nullptr;
    Image* _icon = nullptr;
    VexelButton* _button = nullptr;
    Widget* _selectedDisplayer = nullptr;

private:
    void SetUp(const std::string& backgroundPath, const std::string& iconPath, std::function<void()> onClicked);
};

// The detail half shared by the package preview and the laboratory's entry confirmation.
struct ItemPreviewDetail {
    PreviewItemCard* _previewedItemcard = nullptr;
    Image* _titleBackground = nullptr;
    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Widget* _levelSection = nullptr;
    Widget* _maxHpSection = nullptr;
    Widget* _attackPowerSection = nullptr;
    Widget* _targetCharacterSection = nullptr;
    Label* _levelText = nullptr;
    Label* _maxHpText = nullptr;
    Label* _attackPowerText = nullptr;
    Label* _targetCharacterText = nullptr;
    PreviewItemCard* _targetCharacterCard = nullptr;
    Label* _targetCharacterNameText = nullptr;
    Image* _gradeBackground = nullptr;
    Label* _gradeLabel = nullptr;
    Label* _equipmentGradeText = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    std::vector<GradeEffectDescription*> _gradeEffectDescriptions;
    Label* _baseEffectText = nullptr;
    BaseEffectDisplayer* _baseEffectDisplayer = nullptr;
    Label* _disguiseEffectsText = nullptr;
    std::vector<DisguiseEffectDisplayer*> _disguiseEffectDisplayers;

    // Builds the title, the large card, the sections and the grade box into `column`; the effect lists follow
    // where the caller wants them.
    void Build(Widget& column, Widget& header);
    void BuildEffects(Widget& column, bool withBaseEffect);
    // The grade-effect rows for a hero or a piece, else the kit's captions and effect rows.
    void ShowEffectLists(bool gradeEffects);
    void ShowCharacter(Shared::HeroType character);
    void ShowEquipment(Shared::EquipmentId equipment, Shared::Grade grade);
    // `title` is the kit's name as the caller words it.
    void ShowDisguiseKit(Shared::DisguiseKitId disguiseKit, const std::string& title);
};

class PreviewPopup final : public BasePopup, public ItemPreviewDetail {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/PreviewPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr const char* EMPTY_PREVIEW_ERROR = "미리보기를 보여줄 캐릭터, 장비, 변장 키트가 하나도 없습니다.";

    PreviewPopup();
    // Throws an argument error when the three lists are all empty.
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const std::vector<Shared::HeroType>& heroesToDisplayPreview,
                    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipmentsToDisplayPreview,
                    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview);
    void DisplayCharacterPreview(Shared::HeroType character);
    void DisplayEquipmentPreview(Shared::EquipmentId equipment, Shared::Grade grade);
    void DisplayDisguiseKitPreview(Shared::DisguiseKitId disguiseKitId);

    Widget* _previewItemCardsBackground = nullptr;
    std::vector<PreviewItemCard*> _previewItemCrads;
    VexelButton* _closeButton = nullptr;

private:
    void ClearSelection();
};

// Gives the row's cards back to the pool and empties it.
void PutBackPreviewItemCards(std::vector<PreviewItemCard*>& cards);

// At most one; a tap outside closes it.
PreviewPopup* AddPreviewPopup(
    LobbySceneUIRoot& root, const std::vector<Shared::HeroType>& heroesToDisplayPreview,
    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipmentsToDisplayPreview,
    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview);
void RegisterPreviewPopups(ResourcePool& pool);

}  // namespace Vexel
