// In the defence mode a reward goes to one of several heroes: this popup shows a card per hero, with its portrait,
// health, skills and whether it has arrived or fallen, and hands the tapped one to the caller. The same card shows
// the party, read-only, elsewhere.
#pragma once

#include <functional>
#include <vector>

#include "base/Enum.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
struct SkillStaticData;
}

namespace Vexel {

using namespace Engine;

class SkillLevelDisplayer;
class HudBar;
class PlayerCharacter;

// The card's background.
VEXEL_ENUM(CharacterSelectorButtonColor, Gray = 0, Yellow, Mint);

// What a card shows of one hero: read from the hero of a run, or made up for a preview of the popup.
struct CharacterSelectorCard {
    // Handed to the caller on a tap; a made-up card has none and takes no tap.
    PlayerCharacter* Character = nullptr;
    std::string Name;
    Shared::DisguiseKitId DisguiseKitId{};
    int Level = 0;
    float CurrentHP = 0;
    float MaxHP = 0;
    bool IsAIPC = false;
    EntryStatus Entry = EntryStatus::Entered;
    float ArriveInDefenceSectorAt = 0;
    bool IsDead = false;
    std::vector<Shared::SkillKey> AcquiredSkills;

    static CharacterSelectorCard Of(const PlayerCharacter& playerCharacter);
};

class CharacterSelectorButton : public VexelButton {
public:
    static constexpr const char* ACQUIRED_TRANSCENDENT_SKILL_BACKGROUND_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/AcquiredTranscendentSkillBackground.png";
    static constexpr const char* ACQUIRED_ACTIVE_SKILL_BACKGROUND_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/AcquiredActiveSkillBackground.png";
    static constexpr const char* ACQUIRED_PASSIVE_SKILL_BACKGROUND_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/AcquiredPassiveSkillBackground.png";
    static constexpr const char* ACQUIRED_WATCH_TRANSCENDENT_SKILL_BACKGROUND_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/AcquiredWatchTranscendentSkillBackground.png";
    static constexpr const char* ACQUIRED_WATCH_SKILL_BACKGROUND_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/AcquiredWatchSkillBackground.png";
    static constexpr const char* BUTTON_BACKGROUND_GRAY_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/CharacterSelectorButtonBackground_Gray.png";
    static constexpr const char* BUTTON_BACKGROUND_YELLOW_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/CharacterSelectorButtonBackground_Yellow.png";
    static constexpr const char* BUTTON_BACKGROUND_MINT_PATH =
        "Stages/UIs/Popups/CharacterSelectorPopup/CharacterSelectorButtonBackground_Mint.png";

    CharacterSelectorButton();

    // Without a callback the card only shows the hero.
    void Initialize(CharacterSelectorButtonColor color, float stageRunningTime, const PlayerCharacter& playerCharacter,
                    std::function<void(PlayerCharacter&)> onClicked);
    void Initialize(CharacterSelectorButtonColor color, float stageRunningTime, const CharacterSelectorCard& card,
                    std::function<void(PlayerCharacter&)> onClicked);
    bool IsDimmed() const { return _dimmedScreen->IsActive(); }
    const Label& ArrivalTimeDescriptionText() const { return *_arrivalTimeDescriptionText; }

private:
    struct SkillSlot {
        Image* Background;
        Image* Icon;
        SkillLevelDisplayer* Stars;
    };
    void SetSkillDisplayer(Shared::SkillType type, const Shared::SkillStaticData* row, const SkillSlot& slot);

    Image* _background;
    Label* _characterNameText;
    Image* _characterImage;
    HudBar* _hpBar;
    Widget* _acquiredSkillsBackground;
    Image* _dimmedScreen;
    Label* _arrivalTimeDescriptionText;
    Label* _deadIcon;
    std::vector<SkillSlot> _activeSkills;
    SkillSlot _watchSkill{};
    std::vector<SkillSlot> _passiveSkills;
};

class CharacterSelectorPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/CharacterSelectorPopup/CharacterSelectorPopup";
    static constexpr float TWEEN_DELAYS[] = {0.21f, 0.24f, 0.24f, 0.27f};
    static constexpr int Cards = 4;

    CharacterSelectorPopup();

    // One card per hero of the list, which holds at least as many heroes as there are cards shown.
    void Initialize(const std::string& title, const std::string& description, const std::string& stickerTemplatePath,
                    CharacterSelectorButtonColor color, float stageRunningTime,
                    const std::vector<PlayerCharacter*>& playerCharacters,
                    std::function<void(PlayerCharacter&)> onClicked, CloseRequester closeRequester);
    void Initialize(const std::string& title, const std::string& description, const std::string& stickerTemplatePath,
                    CharacterSelectorButtonColor color, float stageRunningTime,
                    const std::vector<CharacterSelectorCard>& cards, std::function<void(PlayerCharacter&)> onClicked,
                    CloseRequester closeRequester);
    const std::vector<CharacterSelectorButton*>& Buttons() const { return _buttons; }

private:
    static constexpr float HERO_STICKER_SIZE = 90;
    // Left of the question, whose centre the sticker stands on.
    static constexpr float HERO_STICKER_OFFSET = -330;

    // Beside the question; the last one shown goes first, so a reused popup carries one.
    void ShowSticker(const std::string& path);

    Label* _levelShadowText;
    Label* _levelText;
    Label* _titleText;
    Label* _descriptionText;
    std::vector<CharacterSelectorButton*> _buttons;
    Widget* _sticker = nullptr;
    std::string _stickerPath;
    Image* _heroSticker = nullptr;
};

}  // namespace Vexel
