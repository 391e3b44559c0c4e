// A small card of one hero, owned or not: rarity background and frame, face, element, level and grade stars, with a
// lock over a hero not owned and an optional tap. The challenge screens, the sub-hero change and the viewers show it.
#pragma once

#include <functional>
#include <optional>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/types/ElementType.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
struct HeroStaticData;
}  // namespace Shared

namespace Vexel {

// A hero the player does not own, shown at its initial grade and level 1.
Shared::HeroData PlaceholderHero(HeroType heroType, DateTime now);

class CharacterCardButton : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/CharacterCardButton";
    static constexpr const char* NORMAL_BACKGROUND = "Commons/CardIcons/CharacterCardBackground_Normal";
    static constexpr const char* SPECIAL_BACKGROUND = "Commons/CardIcons/CharacterCardBackground_Special";
    static constexpr const char* NORMAL_FRAME = "Commons/CardIcons/CharacterCardFrame_Normal";
    static constexpr const char* SPECIAL_FRAME = "Commons/CardIcons/CharacterCardFrame_Special";
    static constexpr float CardSize = 220;

    CharacterCardButton();
    // Without an action the card takes no tap.
    void Initialize(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& heroData,
                    bool isSelectedCharacter, bool displayGradeStar, bool displayLevel,
                    std::function<void(const Shared::HeroStaticData&)> buttonAction);
    // A card of the hero bar: stars on, no level, and a tap shows its hero on the avatar page through
    // displayCharacter. A hero not owned comes as nothing and is shown as its placeholder.
    void InitializeForCharacterSelectBar(const Shared::HeroStaticData& heroStaticData,
                                         const std::optional<Shared::HeroData>& heroData, bool isSelected,
                                         std::function<void(const Shared::HeroData&)> displayCharacter);
    void InitializeForDPSViewer(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& heroData,
                                std::function<void(const Shared::HeroStaticData&)> buttonAction);
    void ChangeIconByHero(HeroType heroType);
    void ChangeElementIcon(Shared::ElementType element);
    void UpdateGradeStars(Grade grade);
    void TurnOffGradeStars();
    void SwitchSlotSelectedDisplayer(bool show);

    bool IsSelected = false;
    Image& BackGround() const { return *_background; }
    const Shared::HeroStaticData* CharacterStaticData() const { return _characterStaticData; }
    const Shared::HeroData& CharacterData() const { return _characterData; }
    Vec2 ContentSize() const { return Size(); }
    bool IsOwned() const { return _characterData.InstanceId != Shared::HeroInstanceId::Invalid; }

    Image* _background = nullptr;
    Image* _frame = nullptr;
    Image* _icon = nullptr;
    Image* _elementIcon = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Label* _selectStatusIcon = nullptr;
    Label* _levelText = nullptr;
    Image* _lockScreen = nullptr;
    VexelButton* _button = nullptr;
    Image* _cardSlotSelectedDisplayer = nullptr;

private:
    std::function<void(const Shared::HeroStaticData&)> _buttonAction;
    const Shared::HeroStaticData* _characterStaticData = nullptr;
    Shared::HeroData _characterData;
    bool _displayGradeStar = true;
};

}  // namespace Vexel
