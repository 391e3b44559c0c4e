// The avatar page's level panel: the hero's level against its grade's cap, attack power and hit points with what the
// next level adds, and the level-up and reset buttons. The main hero levels with gold and the main-hero element, a sub
// hero with gold and the sub-hero element; any other hero shows its cost greyed, and one not owned leads to the shop.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/avatar/AvatarBadges.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"

namespace Vexel {

class AvatarPage;

class CharacterLevelInfoGroup final : public Widget {
public:
    static constexpr const char* MAIN_HERO_ELEMENT_ICON_PATH = "Commons/Icon/CharacterTicketIcon";
    static constexpr const char* SUB_HERO_ELEMENT_ICON_PATH = "Commons/Icon/SubCharacterTicketIcon";
    static constexpr const char* GOLD_ICON_PATH = "Commons/Icon/Gold_Icon";
    static constexpr const char* LEVEL_UP_SOUND_PATH = "Sounds/SoundEffects/UIs/LevelUp_SFX";
    // The burst over the level of a level-up or reset: the reward popup's sparkle, played once.
    static constexpr const char* LEVEL_UP_PARTICLE_PATH = "Commons/UIEffects/IconEffects/fx_icon_wave";
    static constexpr const char* LEVEL_UP_PARTICLE_CLIP = "Gem_fx";
    static constexpr Color ShortColor{1, 0, 0, 1};
    static constexpr Color AffordableColor{1, 1, 1, 1};

    CharacterLevelInfoGroup();
    // The kit is not used.
    void Initialize(AvatarPage& page, const Shared::HeroData& heroData, Shared::DisguiseKitId disguiseKitId,
                    int attackPower, int maxHP, bool isMain, bool isSelected, bool isOwned);
    void RefreshLevelInfo(const Shared::HeroData& heroData);
    void PlayChangeAttackPowerStat(int attackPower, float delay);
    void PlayChangeMaxHpPowerStat(int maxHP, float delay);
    void PlayLevelUpEffects();
    void RequestReinforceHero(const Shared::HeroData& targetHero);
    void RequestResetHeroLevel(const Shared::HeroData& targetHero);
    void SetLevelUpButtonAndResetLevelButton(const Shared::HeroData& heroData, bool showMainHeroElement);
    void SetGoToShopButton();
    VexelButton& LevelUpButton() const { return *_levelUpButton; }

    Label* _levelText = nullptr;
    Label* _attackPowerText = nullptr;
    Label* _attackPowerLevelUpText = nullptr;
    Label* _attackPowerUpDownArrow = nullptr;
    Image* _attackPowerBlink = nullptr;
    Label* _maxHPText = nullptr;
    Label* _maxHPLevelUpText = nullptr;
    Label* _maxHPUpDownArrow = nullptr;
    Image* _maxHPBlink = nullptr;
    Image* _levelUpButtonGlowImage = nullptr;
    Image* _levelTextGlowImage = nullptr;
    // Hidden while stopped.
    RigView* _levelUpEffectParticle = nullptr;
    VexelButton* _resetLevelButton = nullptr;
    VexelButton* _levelUpButton = nullptr;
    Widget* _levelUpCostBar = nullptr;
    Image* _levelUpCostIcon = nullptr;
    Label* _levelUpCostText = nullptr;
    Label* _levelUpButtonText = nullptr;
    Label* _goToShopText = nullptr;
    CharacterLevelUpButtonRedDotSensor* _leveUpButtonRedDotSensor = nullptr;

private:
    struct StatParts {
        Label* Text;
        Label* Arrow;
        Image* Blink;
        int* Value;
        Tween* Animation;
    };
    void PlayChangeStat(const StatParts& parts, int value, float delay);
    void SetCost(const char* iconPath, std::int64_t amount, Color color);
    void StopLevelUpEffectParticle();

    AvatarPage* _page = nullptr;
    int _attackPower = 0;
    int _maxHP = 0;
    bool _isMain = false;
    bool _isSelected = false;
    bool _isOwned = false;
    Tween _attackPowerBlinkAnimation;
    Tween _maxHPBlinkAnimation;
    Tween _levelUpEffectAnimation;
    Tween _goToShopTextAnimation;
};

}  // namespace Vexel
