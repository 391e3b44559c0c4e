// The dungeon: numbered stages cleared in order, each also behind a main chapter, each entry paid with a hologram
// disc. The group shows one dungeon at a time, its rewards, element and monsters, and enters it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Shared {
struct DungeonStaticData;
}

namespace Vexel {

class RewardItemCard;

class DungeonInformationDisplayer final : public Widget {
public:
    static constexpr const char* APPEARING_MONSTER_IMAGE_PATH = "Lobbys/UIs/ChallengePages/RewardsBackground";
    static constexpr const char* APPEARING_BOSS_IMAGE_PATH = "Lobbys/UIs/DungeonGroups/BossBackground";
    static constexpr const char* DUNGEON_AVAILABLE_REWARDS_BACKGROUND_IMAGE_PATH =
        "Lobbys/UIs/DungeonGroups/DungeonAvailableRewardBackground";
    static constexpr int MonsterSlotsPerRow = 5;

    void Initialize(const Shared::DungeonStaticData& dungeon, bool isDimmed, int clearedHighestDungeonNumber);
    // The monsters' names in the order the stage brings them, each once; the last is the boss.
    static std::vector<std::string> AppearingMonsterNames(const Shared::DungeonStaticData& dungeon);

    Label* _dungeonNumberText = nullptr;
    Widget* _dimmedScreen = nullptr;
    Image* _dungeonAvailableRewardsBackgroundImage = nullptr;
    Widget* _dungeonRewardsBackground = nullptr;
    Label* _dungeonElementText = nullptr;
    Image* _dungeonElementIcon = nullptr;
    // Two rows of monster slots; slot i of the list stands in row i / MonsterSlotsPerRow.
    std::vector<Image*> _appearingMonsterImageObject;
    std::array<Widget*, 2> _appearingMonsterNameRows{};
    std::vector<Label*> _appearingMonsterNames;
    std::vector<Label*> _bossIcons;

private:
    void Build();

    std::vector<RewardItemCard*> _rewardItemCards;
};

class DungeonGroup final : public Widget {
public:
    static constexpr const char* TITLE_BACKGROUND_PATH = "Lobbys/UIs/DungeonGroups/BlueTitleBackground";
    static constexpr int RequiredEntryHologramDiscCount = 1;

    void Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup,
                    Shared::HologramDiscData& hologramDiscData);
    void UpdateDungeonInformation(int dungeonNumber);
    void UpdateEnterButtonValidity();
    void RequestEnterDungeon();
    bool IsDimmed() const { return _isDimmed; }
    // The highest dungeon the player may enter has its chapter cleared, and lies beyond the one in view that way.
    bool PointsTowardsEnterable(bool forward) const;

    Image* _titleImage = nullptr;
    Label* _titleText = nullptr;
    VexelButton* _backButton = nullptr;
    DungeonInformationDisplayer* _dungeonInformationDisplayer = nullptr;
    VexelButton* _previousDungeonButton = nullptr;
    VexelButton* _nextDungeonButton = nullptr;
    VexelButton* _enterButton = nullptr;
    Label* _requiredHologramDiscText = nullptr;
    Label* _hologramDiscsText = nullptr;
    VexelButton* _dungeonRankingButton = nullptr;
    // Only while the shop is registered.
    VexelButton* _dungeonShopButton = nullptr;

private:
    void SetNavigationInteractable(bool interactable);

    LobbySceneUIRoot* _root = nullptr;
    Shared::HologramDiscData* _hologramDiscData = nullptr;
    int _clearedHighestDungeonNumber = 0;
    int _clearedHighestChapter = 0;
    int _maxDungeonNumberToEnter = 1;
    int _currentDungeonNumber = 1;
    bool _isDimmed = false;
    bool _enterBadge = false;
};

// The daily shop of hologram discs, bought with gems a few times a day.
class HologramDiscShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/DungeonGroups/HologramDiscShopPopup";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::HologramDiscShop, .BackKeyWaitsFor = OpensOverIt};

    HologramDiscShopPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, Shared::HologramDiscData& hologramDiscData);
    void InitializeBuyHologramDiscButton(Shared::HologramDiscData& hologramDiscData);
    void RequestBuyHologramDiscShopProduct();

    VexelButton* _buyHologramDiscButton = nullptr;
    Label* _remainingChancesToRefillText = nullptr;
    Label* _gemAmountText = nullptr;
    VexelButton* _closeButton = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
};

}  // namespace Vexel
