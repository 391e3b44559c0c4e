// The level-up packages of the shop page: one store product per chapter reached and not yet bought, shown as pages
// that the player flips through, starting on the highest chapter's.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {

class LevelUpPackageIAPProduct final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/LevelUpPackageIAPProduct";
    static constexpr float Width = 900;

    LevelUpPackageIAPProduct();
    // `onDelivered` runs once the store's purchase has been delivered.
    void Initialize(const Shared::SpecialOfferIAPProductStaticData& product, std::function<void()> onDelivered);
    void Update() override;
    void BuyLevelUpPackage();

    // The press buys the package; the picture stands beside it, as the button's own image is the price plate.
    VexelButton* _button = nullptr;
    Image* _picture = nullptr;
    Label* _originalPriceText = nullptr;
    Label* _sellingPriceText = nullptr;
    Label* _titleText = nullptr;
    Label* _onlyOnceText = nullptr;
    Label* _stickerText = nullptr;
    Widget* _rewardItemCardsBackground = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    const Shared::SpecialOfferIAPProductStaticData* _product = nullptr;
    bool _isPriceInitialized = false;

private:
    void ShowPrices();

    std::function<void()> _onDelivered;
};

class LevelUpPackageIAPProductGroup final : public Widget {
public:
    static constexpr float PageSeconds = 0.3f;

    LevelUpPackageIAPProductGroup();
    // `onDelivered` runs after a package of the group has been bought and delivered.
    void Initialize(const std::set<int>& purchasedLevelUpPackageChapterNumbers, int clearedHighestChapter,
                    std::function<void()> onDelivered);
    // Never shows an empty group.
    void Show(bool show);
    // An index off the pages changes nothing.
    void DisplayProduct(int productIndex);

    // The chapters whose packages are offered, in page order.
    static std::vector<const Shared::SpecialOfferIAPProductStaticData*> AvailablePackages(
        const std::set<int>& purchased, int clearedHighestChapter, int serviceFinalChapterNumber);

    std::vector<LevelUpPackageIAPProduct*> _products;
    Label* _titleText = nullptr;
    Widget* _productsBackground = nullptr;
    VexelButton* _previousButton = nullptr;
    VexelButton* _nextButton = nullptr;
    float _groupWidth = 0;
    int _currentProductIndex = 0;
};

void RegisterLevelUpPackages(ResourcePool& pool);

}  // namespace Vexel
