// The row of every hero of the game, owned or not, strongest owned first, that marks the main hero, the sub heroes
// and the one on show; a tap asks for that hero to be shown.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
class UserInventory;
}  // namespace Shared

namespace Vexel {

class CharacterCardRedDotSensor;

using DisplayCharacterAction = std::function<void(const Shared::HeroData&)>;

class CharacterSelectionButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/CharacterSelectionButton";
    static constexpr Color MAIN_CHARACTER_BACKGROUND_COLOR = Color::FromBytes(120, 220, 255, 255);
    static constexpr Color SUB_CHARACTER_BACKGROUND_COLOR = Color::FromBytes(250, 180, 255, 255);
    static constexpr Color NOT_SELECTED_CHARACTER_BACKGROUND_COLOR = Color::FromBytes(230, 230, 200, 255);
    static constexpr Color MAIN_CHARACTER_INDICATOR_COLOR = Color::FromBytes(0, 180, 255, 255);
    static constexpr Color SUB_CHARACTER_INDICATOR_COLOR = Color::FromBytes(160, 80, 210, 255);
    static constexpr const char* SPECIAL_BORDER_PATH = "Commons/CardIcons/CharacterCardSpecialBorder";
    static constexpr const char* NORMAL_BORDER_PATH = "Commons/CardIcons/CharacterCardNormalBorder";
    static constexpr const char* SPECIAL_ELEMENT_BACKGROUND_PATH =
        "Commons/CardIcons/CharacterCardElementSpecialBackground";
    static constexpr const char* NORMAL_ELEMENT_BACKGROUND_PATH =
        "Commons/CardIcons/CharacterCardElementNormalBackground";
    static constexpr float SelectedWidth = 210;
    static constexpr float Width = 190;
    static constexpr float Height = 260;
    static constexpr float NotDisplayedScale = 0.8f;
    static constexpr float IndicatorSeconds = 0.3f;

    CharacterSelectionButton();
    void Initialize(const Shared::HeroData& heroData, Shared::DisguiseKitId disguiseKitId, bool isMain, bool isSelected,
                    DisplayCharacterAction displayCharacter);
    // The hero on show takes no tap and stands at full size; so does the main hero always.
    void ToggleDisplayedIndicator(bool isDisplayed);

    Shared::HeroData HeroData;
    bool IsMain = false;
    // The main hero or a sub hero.
    bool IsSelected = false;
    bool IsOwned() const { return HeroData.InstanceId != Shared::HeroInstanceId::Invalid; }

    VexelButton* _button = nullptr;
    Image* _characterImage = nullptr;
    Image* _border = nullptr;
    Image* _elementBackground = nullptr;
    Image* _background = nullptr;
    Image* _elementIcon = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Image* _selectedIndicator = nullptr;
    Widget* _notOwnedIndicator = nullptr;
    CharacterCardRedDotSensor* _redDotSensor = nullptr;
};

class CharacterSelectionBar final : public Widget {
public:
    CharacterSelectionBar();
    // `displayCharacter` is what a tap on a hero asks of the page that holds the bar.
    void Initialize(const Shared::UserInventory& heroInventory,
                    const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                    const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits, DisplayCharacterAction displayCharacter);
    // Keeps the buttons and their order, which breaks the ties of the next sort.
    void Refresh(const Shared::UserInventory& heroInventory, const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                 const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits);
    void TurnOffAllDisplayedIndicators(HeroType displayingHero);
    void TurnOnDisplayedIndicators(HeroType displayingHero);
    std::vector<Shared::HeroData> OrderedHeroes() const;
    // Where the mission guide points: the main hero's button and a hero's button throw when there is none; a hero who
    // could join the team is nothing when every owned hero is in it. The Find forms are nothing where the Get forms
    // throw, for a guide step that must answer that it has no target.
    CharacterSelectionButton* FindMainCharacterCard() const;
    CharacterSelectionButton* FindCharacterCard(HeroType character) const;
    Widget& GetMainCharacterCardTransform() const;
    Widget& GetCharacterCardTransform(HeroType character) const;
    Widget* GetUnselectedCharacterCardTransform() const;

    // Owned heroes all come before the others; then rarity, grade and level.
    static int GetCharacterScore(const Shared::HeroData& heroData, bool isOwned);
    void SortCharacterCardsByCharacterScore();

    std::vector<CharacterSelectionButton*> _characterCards;
    Widget* _horizontalContent = nullptr;

private:
    void ClearCharacterCards();
    void InitializeButton(CharacterSelectionButton& button, const Shared::HeroData& hero,
                          const Shared::UserInventory& heroInventory,
                          const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                          const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits);

    DisplayCharacterAction _displayCharacter;
};

void RegisterCharacterSelectionTemplates(class ResourcePool& pool);

}  // namespace Vexel
