// The bars around the lobby's pages: over them the wallet, which redraws the player's amounts every frame from the
// cached data, and the user info, which shows what the screens last told it; below them the navigation bar.
#pragma once

#include <array>

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// Which counters show depends on the page or group in view: gems, gold and stamina by default, what pays for and
// what comes of space defence on its group, and the dungeon's discs and cores on the dungeon's.
class LobbyWalletBarGroup final : public Widget {
public:
    static constexpr TimeSpan ONE_DAY = TimeSpan::FromDays(1);
    // From the top of the screen.
    static constexpr float DefaultY = -190;
    static constexpr float AvatarPageY = -40;

    LobbyWalletBarGroup();
    // Applies the hologram discs' refill when it has come due, to the player's data itself.
    void UpdateLogic(Shared::UserGameData& data, DateTime utcNow);
    void SetDefaultMode();
    void SetSpaceDefenceGroupMode();
    void SetDungeonGroupMode();
    // The evolution page: gems, gold and the special DNA that special evolutions cost.
    void SetEvolutionPageMode();
    // The avatar page's hero panel: gold and the element that levels the hero on show.
    void SetAvatarPageCharacterMode(bool showMainHeroElement);
    // Its equipment panel: gold, the element last chosen and the scrolls of the slot; for all slots no scroll.
    void SetAvatarPageEquipmentMode(Shared::EquipmentSlot targetSlot);
    // The gem and gold counters take the player to the shop's group of that currency.
    void BindShopButtons(const std::function<void(GoToContentType)>& goTo);

    Label* _goldAmountText = nullptr;
    Label* _gemAmountText = nullptr;
    Button* _gemShopButton = nullptr;
    Button* _goldShopButton = nullptr;
    Button* _staminaShopButton = nullptr;
    Button* _rocketFuelShopButton = nullptr;
    Button* _hologramDiscShopButton = nullptr;
    Label* _staminaAmountText = nullptr;
    Label* _staminaRecoveryTime = nullptr;
    Image* _staminaFillImage = nullptr;
    Label* _rocketFuelAmountText = nullptr;
    Label* _temporarySpaceCoinAmountText = nullptr;
    Label* _temporarySpaceCoinRemainingTimeText = nullptr;
    Label* _permanentSpaceCoinAmountText = nullptr;
    Label* _hologramDiscAmountText = nullptr;
    Label* _energyCoreAmountText = nullptr;
    Label* _heroElementAmountText = nullptr;
    Label* _subHeroElementAmountText = nullptr;
    Label* _specialDNAAmountText = nullptr;
    // By slot, Armor first.
    std::array<Label*, 6> _equipmentElementAmountTexts{};

private:
    void ShowGroups(std::initializer_list<const Label*> shown);
    void PlaceAt(float anchoredY);

    bool _showsMainHeroElement = true;
};

class LobbyUserInfoGroup final : public Widget {
public:
    LobbyUserInfoGroup();
    void Initialize(const std::string& nickname, int accountLevel, std::int64_t accountExp);
    void UpdateNickname(const std::string& nickname);
    void UpdateAccountLevel(int accountLevel, std::int64_t currentExp);
    // The face of the hero's kit as it is seen, and the hero's element.
    void UpdateProfileImage(HeroType selectedHero, const Shared::UserGameData& data);

    Image* _profileImage = nullptr;
    Image* _elementIcon = nullptr;
    Label* _nickname = nullptr;
    Label* _level = nullptr;
    Image* _expInImage = nullptr;
    // Where a stat gain rises from: under the wallet bar, beside the profile picture's column.
    Widget* _statUpStartTransform = nullptr;
};

// How much of the screen's foot the navigation bar takes.
inline constexpr float NavigationBarHeight = 190;

// The badge on a page's button of the navigation bar, asking what the page's feature registered.
class NavigationButtonRedDotSensor final : public NavigationButtonRedDotSensorBase {
public:
    void Initialize(std::function<RedDotStatus()> check);
    RedDotStatus Check() override { return _check ? _check() : RedDotStatus::None; }

private:
    std::function<RedDotStatus()> _check;
};

// One page's button on the navigation bar. While its page shows, the button is grown and its icon lifted and moving;
// the unlock popup flies an opened content's icon to where the hidden icon target stands.
struct NavigationButton {
    LobbyPageType Page{};
    VexelButton* _button = nullptr;
    // Plays "move" in a loop while the page shows, "idle" once when it is left.
    RigView* _iconAnimation = nullptr;
    // Never drawn: its picture, size and place are the unlock popup's target for the page.
    Image* _buttonIconTarget = nullptr;
    NavigationButtonRedDotSensor* _redDotSensor = nullptr;
    // Built once and replayed from their beginning.
    Tween _buttonSelectAnimation;
    Tween _buttonUnselectAnimation;
};

// The row of page buttons at the bottom. Only the main page and the pages that a feature registered have a button.
class NavigationBarGroup final : public Widget {
public:
    // The current page's button grows and its icon rises, and the one it leaves shrinks and lowers its icon back, over
    // `SelectSeconds`.
    static constexpr float SelectedScale = 1.1f;
    static constexpr float UnselectedScale = 0.925f;
    static constexpr float SelectSeconds = 0.2f;
    static constexpr Vec2 SelectedIconOffset{-5, 14};

    // The icon of each page's button.
    static const char* IconAnimationPath(LobbyPageType page);

    void Initialize(LobbySceneUIRoot& root);
    // The page now shown: the button left plays its unselect visuals, the page's its select visuals.
    void SelectButton(LobbyPageType page);
    VexelButton* ButtonOf(LobbyPageType page) const;
    const NavigationButton* NavigationButtonOf(LobbyPageType page) const;
    // Where the unlock popup flies a page's icon, and those of space defence and the dungeon, which the challenge
    // page holds.
    Image* IconTargetOf(LobbyPageType page) const;
    Image* SpaceDefenceIconTarget() const { return _spaceDefenceIconTarget; }
    Image* DungeonIconTarget() const { return _dungeonIconTarget; }
    LobbyPageType CurrentNavigation() const { return _currentNavigation; }

private:
    NavigationButton& AddNavigationButton(LobbySceneUIRoot& root, LobbyPageType page, float width);
    static void SelectButton(NavigationButton& button);
    static void UnSelectButton(NavigationButton& button);

    std::vector<NavigationButton> _buttons;
    Image* _spaceDefenceIconTarget = nullptr;
    Image* _dungeonIconTarget = nullptr;
    LobbyPageType _currentNavigation = LobbyPageType::MainLobbyPage;
};

// "25/30", and the time to the next point as minutes and two-digit seconds; no time while stamina is full.
struct StaminaDisplay {
    std::string Amount;
    std::string RecoveryTime;
    float Fill = 0;
};
StaminaDisplay DescribeStamina(const Shared::UserGameData& data, DateTime utcNow);
// Gems, space coins and energy cores are written in full up to the threshold and in the short form above it.
std::string GemAmountText(std::int64_t gems);
// The time left to spend temporary space coins, in days and hours above a day; 0 hours 0 minutes when no exchange
// period runs or the player's coins wait for its reset.
std::string TemporarySpaceCoinRemainingTimeText(const Shared::UserGameData& data, DateTime utcNow);

}  // namespace Vexel
