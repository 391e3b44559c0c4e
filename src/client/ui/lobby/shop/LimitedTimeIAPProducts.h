// Limited-time offers: packages that one player may buy for a while once they meet the offer's terms. The lobby asks
// the server to start a sale when the terms hold, the main page shows the running ones as buttons, and each offer has
// a popup of its own that sells it in the store or for gems.
#pragma once

#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/BasePopup.h"
#include "engine/ui/RigView.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
struct PurchaseLimitedTimeIAPProductByGemResponse;
}

namespace Vexel {

class EquipmentCardButton;
class CharacterGradeStarDisplayer;
class LobbyFeatures;
class LobbySceneUIRoot;
class ResourcePool;

// When a sale may start and whether a player meets an offer's terms.
namespace LimitedTimeIAPProductIdExtension {
// The device keeps two things the terms read: whether the "don't give up" terms were met once, and how often a
// chapter was started.
std::string DoNotGiveUpSaleDisplayKey(const std::string& accountKey);
bool CanStartSale(Shared::LimitedTimeIAPProductId id, const Shared::UserGameData* data, DateTime utcNow);
bool CheckTermsAndConditionsOfSale(Shared::LimitedTimeIAPProductId id, const Shared::UserGameData& data,
                                   DateTime utcNow);
}  // namespace LimitedTimeIAPProductIdExtension

// "05:07:09", hours growing past two digits; empty once the sale is over.
std::string LimitedTimeLeftText(DateTime endOfSaleAt, DateTime utcNow);

// Lit while the offer's sale runs, by the record its screen was opened with.
class LimitedTimeIAPProductRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(const Shared::LimitedTimeIAPProductStatusData& limitedTimeIAPProductStatusData);
    RedDotStatus Check() override;
    static RedDotStatus Check(const Shared::LimitedTimeIAPProductStatusData& status, DateTime utcNow);

private:
    Shared::LimitedTimeIAPProductStatusData _limitedTimeIAPProductStatusData;
};

// An offer's button on the main page; it opens the offer's popup while the sale runs and dies for good after it.
class LimitedTimeIAPProductButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/LimitedTimeIAPProducts/LimitedTimeIAPProductButton";
    // As wide as the main page's side buttons, and taller, for the icon over the time left. A wider button would
    // reach into the chapter card, which the side columns are kept clear of.
    static constexpr Vec2 Size{200, 160};

    explicit LimitedTimeIAPProductButton(LobbySceneUIRoot& root);
    void Initialize(const Shared::LimitedTimeIAPProductStatusData& status);
    void UpdateLeftTimeTextAndButton();
    void UpdateCanStartSaleState();
    void UpdateLogic() {
        UpdateLeftTimeTextAndButton();
        UpdateCanStartSaleState();
    }
    bool IsActive() const;
    Shared::LimitedTimeIAPProductId Product() const { return _status.TargetLimitedTimeIAPProduct; }

    VexelButton* _button = nullptr;
    Label* _leftTimeText = nullptr;
    RigView* _iconAnimation = nullptr;
    LimitedTimeIAPProductRedDotSensor* _redDotSensor = nullptr;

private:
    bool IsButtonActive() const;
    void Disable();
    // The player's current record of the offer, as the last answer left it.
    const Shared::LimitedTimeIAPProductStatusData& Status() const;

    LobbySceneUIRoot& _root;
    Shared::LimitedTimeIAPProductStatusData _status;
};

// The main page's two places for offer buttons: the running, unbought offers by priority, rebuilt whenever one of
// its buttons has died.
class LimitedTimeIAPProductButtons final : public Widget {
public:
    static constexpr int MaxButtons = 2;

    explicit LimitedTimeIAPProductButtons(LobbySceneUIRoot& root);
    void Rebuild(const Shared::LimitedTimeIAPProductStatusMap& statuses);
    const std::vector<LimitedTimeIAPProductButton*>& Buttons() const { return _buttons; }
    void Update() override;

private:
    LobbySceneUIRoot& _root;
    std::vector<LimitedTimeIAPProductButton*> _buttons;
};

// What every offer's popup has: its name, the time left, the price and the button that buys it. Each offer's
// template derives from it and fills its own contents.
class LimitedTimeIAPProductPopup : public BasePopup {
public:
    // Where each offer's popup is kept; the offer's row names the same address.
    static std::string TemplatePathOf(Shared::LimitedTimeIAPProductId id);

    LimitedTimeIAPProductPopup();
    virtual void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                            const Shared::LimitedTimeIAPProductStatusData& status);
    void UpdateLogic();
    // Only now does the buy button take taps: one that came while the popup grew under a pointer on its way to
    // something else would buy the offer.
    void OnPopupOpenAnimationFinished() override;
    void Update() override;
    void RequestPurchaseLimitedTimeIAPProduct();
    const Shared::LimitedTimeIAPProductStaticData* StaticData() const { return _staticData; }

    std::vector<Label*> _titleTexts;
    VexelButton* _closeButton = nullptr;
    VexelButton* _buyButton = nullptr;
    Label* _leftTimeText = nullptr;
    Label* _originalPriceText = nullptr;
    float originalPriceMultiplier = 2;
    Label* _storePriceText = nullptr;
    Label* _gemPriceText = nullptr;
    Image* _gemIcon = nullptr;
    LimitedTimeIAPProductRedDotSensor* _redDotSensor = nullptr;

protected:
    // Where a derived popup lays out its contents, between the title and the price.
    Widget& Contents() const { return *_contents; }
    // A sticker over the panel's corner and the line over the buy button, for the templates that have them.
    Label& AddSticker();
    Label& AddBuyNowText();
    Image& Panel() const { return *_panel; }

    Shared::LimitedTimeIAPProductStatusData _status;
    const Shared::LimitedTimeIAPProductStaticData* _staticData = nullptr;

private:
    void ShowPrice();
    bool IsBuyButtonActive() const;
    void DisableBuyButton();
    void OnPurchaseFailed(const std::string& message);
    void OnPurchasedByGem(Shared::PurchaseLimitedTimeIAPProductByGemResponse& response, std::int64_t previousGems,
                          std::int64_t previousGold);

    Image* _panel = nullptr;
    Widget* _contents = nullptr;
    CloseRequester _close;
    bool _isPriceShown = false;
    bool _isOpened = false;
};

// A hero's face and grade stars, as the special-hero offers show them.
class CharacterProductCard final : public Widget {
public:
    CharacterProductCard();
    void Initialize(Shared::HeroType heroType, Shared::Grade grade);

    Image* _characterImage = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
};

class SpecialEquipmentWeekendPackagePopup final : public LimitedTimeIAPProductPopup {
public:
    SpecialEquipmentWeekendPackagePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    EquipmentCardButton* _equipmentCard = nullptr;
    Label* equipmemtNameText = nullptr;
    std::vector<GradeEffectDescription*> _gradeEffectDescriptions;
    std::vector<Label*> _twinkleEffects;
    Label* _buyNowText = nullptr;
    Label* _stickerText = nullptr;
};

class AlphaPowerUpPopup final : public LimitedTimeIAPProductPopup {
public:
    AlphaPowerUpPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    Label* _componentItemsText = nullptr;
    Widget* _componentItemsGroup = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    Image* _piecesIconImage = nullptr;
    Label* _piecesAmountText = nullptr;
    Label* _stickerText = nullptr;
    GradeEffectDescription* _gradeEffectDescription1 = nullptr;
    GradeEffectDescription* _gradeEffectDescription2 = nullptr;
};

class DoNotGiveUpPopup final : public LimitedTimeIAPProductPopup {
public:
    DoNotGiveUpPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    Label* _componentItemsTitleText = nullptr;
    Label* _componentItemsDescriptionText = nullptr;
    Label* _stickerText = nullptr;
    Widget* _firstRow = nullptr;
    Widget* _secondRow = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    VexelButton* _previewButton = nullptr;
};

class DungeonJumpingPackagePopup final : public LimitedTimeIAPProductPopup {
public:
    DungeonJumpingPackagePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    Label* _oneTimeOnlyText = nullptr;
    Label* _priceValueText = nullptr;
    RewardItemCard* _rewardWatchTicketCard = nullptr;
    RewardItemCard* _rewardHologramDiscCard = nullptr;
    RewardItemCard* _watchTicketCard = nullptr;
    Label* _watchTicketDescriptionText = nullptr;
    RewardItemCard* _hologramDiscCard = nullptr;
    Label* _hologramDiscDescriptionText = nullptr;
};

class DungeonStarterPackagePopup final : public LimitedTimeIAPProductPopup {
public:
    static constexpr int Cards = 3;

    DungeonStarterPackagePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    VexelButton* _previewButton = nullptr;
    Label* _oneTimeOnlyText = nullptr;
    Label* _priceValueText = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    Label* _gradeEffectDescriptionText = nullptr;
    Label* _energyCoreValueText = nullptr;
    Label* _descriptionText = nullptr;
};

class GemWeekendPackagePopup final : public LimitedTimeIAPProductPopup {
public:
    GemWeekendPackagePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    Label* _originalAmountText1 = nullptr;
    Label* _originalAmountText2 = nullptr;
    Label* _bonusText = nullptr;
    Label* _resultAmountText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _buyNowText = nullptr;
    Label* _stickerText = nullptr;
};

class SpecialCharacterAtoA1Popup final : public LimitedTimeIAPProductPopup {
public:
    explicit SpecialCharacterAtoA1Popup(Shared::HeroType targetCharacter);
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;
    // How much a special hero gains, in per cent, from grade A at its top level to grade A1 at its own.
    static std::pair<float, float> AttackAndMaxHpGains();

    Shared::HeroType targetCharacter{};
    Label* _instantRewardText = nullptr;
    CharacterProductCard* _rewardCharacterCard = nullptr;
    Label* _rewardGemsAmountText = nullptr;
    std::vector<CharacterProductCard*> _promotionExampleCards;
    Label* _maxLevelText = nullptr;
    Label* _attackPowerText = nullptr;
    Label* _maxHpText = nullptr;
    Label* _buyNowText = nullptr;
    Label* _stickerText = nullptr;
};

class VVIPTrialProductPopup final : public LimitedTimeIAPProductPopup {
public:
    VVIPTrialProductPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::LimitedTimeIAPProductStatusData& status) override;

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _trialTitleText = nullptr;
    std::vector<Label*> _benefitTexts;
    Label* _rightNowText = nullptr;
    Label* _rightNowGemAmountText = nullptr;
    Widget* _rightNowLayout = nullptr;
    Label* _dailyText = nullptr;
    Label* _dailyGemAmountText = nullptr;
    Widget* _dailyLayout = nullptr;
    Label* _noAdsText = nullptr;
    Label* _speedUpText = nullptr;
    Label* _subscribeButtonText = nullptr;
};

// Opens the offer's own popup for a running sale; null while another offer's popup is open.
LimitedTimeIAPProductPopup* AddLimitedTimeIAPProductPopup(LobbySceneUIRoot& root,
                                                          const Shared::LimitedTimeIAPProductStatusData& status);
// The open offer popup, if any.
LimitedTimeIAPProductPopup* OpenLimitedTimeIAPProductPopup(const LobbySceneUIRoot& root);
// The main page's offer buttons, rebuilt from the player's records.
void UpdateLimitedTimeIAPProductButtons(LobbySceneUIRoot& root);
// What the lobby does once the server has started a sale that the lobby's entry asked for: the offer's buttons, and
// its popup while the main page is still shown.
void OnLimitedTimeIAPProductSaleStarted(LobbySceneUIRoot& root, const Shared::LimitedTimeIAPProductStatusData& status);
void RegisterLimitedTimeIAPProducts(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
