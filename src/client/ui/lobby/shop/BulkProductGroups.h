// The gem-priced packages of the shop page: the legendary supply box and the rate-up packages on sale. Each opens
// once or ten times and counts down to its guaranteed prizes.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "client/ui/lobby/shop/PackageShopGroups.h"
#include "shared/types/EventTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/user_data/DisguiseEffectData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EvolutionData.h"

namespace Vexel {

class PackageShopBulkProductButton final : public Widget {
public:
    static constexpr TimeSpan ONE_DAY = TimeSpan::FromDays(1);

    // The hero a laboratory stage lends the player: its kit, effects, deck and the laboratory it plays in.
    struct LaboratoryData {
        std::string Name;
        Shared::HeroType HeroType{};
        Shared::Grade Grade = Shared::Grade::D;
        std::optional<Shared::DisguiseKitId> DisguiseKitId;
        std::vector<Shared::DisguiseEffectData> DisguiseEffects;
        int Level = 0;
        std::vector<Shared::SkillId> SkillDeck;
        std::vector<Shared::EquipmentData> EquippedEquipments;
        Shared::EvolutionData EvolutionData;
        std::set<Shared::CollectionId> CompletedCollections;
        int GuildReputationLevel = 0;
        std::int64_t GuildRank = std::numeric_limits<std::int64_t>::max();
        int LaboratoryNumber = 0;
    };
    static LaboratoryData GetGumSpyLaboratoryData();
    static LaboratoryData GetDancerZiduvLaboratoryData();
    // The confirmation of a laboratory entry, previewing the kit (else the hero); entering lends the hero, spends one
    // of the day's entries and starts the laboratory stage.
    static void OfferLaboratoryEntry(LobbySceneUIRoot& root, const LaboratoryData& laboratoryData,
                                     std::function<void()> closeAction);

    // The look of a rate-up package shows its banner; the legendary box has none.
    PackageShopBulkProductButton(LobbySceneUIRoot& root, std::string bannerPath);
    void Initialize(Shared::PackageShopProductId productId, const Shared::PackageFailureStatus* failureStatus);
    void Update() override;
    VexelButton& Buy10Button() const { return *_buy10Button; }
    // What stays of a guaranteed prize: never below one.
    static std::int64_t RemainingUntilGuaranteed(int limit, std::int64_t failures);
    // Days and hours past a day, else hours and minutes; zero once the sale has ended.
    static std::string RemainingTimeText(DateTime endAt, DateTime utcNow);

    VexelButton* _buyButton = nullptr;
    Label* _buyText = nullptr;
    Label* _buyButtonPriceText = nullptr;
    PackageShopProductRedDotSensor* _buyButtonRedDotSensor = nullptr;
    VexelButton* _buy10Button = nullptr;
    Label* _buy10Text = nullptr;
    Label* _buy10ButtonPriceText = nullptr;
    PackageShopProductRedDotSensor* _buy10ButtonRedDotSensor = nullptr;
    Label* _packageShopProeuctTitleText = nullptr;
    Label* _packageShopProductDescriptionText = nullptr;
    Label* _remainingTimeText = nullptr;
    Label* _epicEquipmentFailureLimiterDescriptionText = nullptr;
    Label* _specialEquipmentFailureLimiterDescriptionText = nullptr;
    Label* _specialCharacterFailureLimiterDescriptionText = nullptr;
    Label* _disguiseKitFailureLimiterDescriptionText = nullptr;
    VexelButton* _previewButton = nullptr;
    VexelButton* _probabilityInformationButton = nullptr;
    VexelButton* _enterLaboratoryButton = nullptr;
    VexelButton* _crownEffectPreviewButton = nullptr;
    const Shared::PackageShopProductStaticData* _productStaticData = nullptr;

private:
    void ShowFailureLimiters(const Shared::PackageFailureStatus* failureStatus);
    void InitializeBuySide(VexelButton& button, Label& caption, Label& price, PackageShopProductRedDotSensor& badge,
                           bool isTenPack);
    void RequestBuy(VexelButton& button, bool isTenPack);
    void OnEnterLaboratoryButtonClickEvent(const Shared::PackageShopProductStaticData& product);
    static void EnterLaboratoryChapter(LobbySceneUIRoot& root, const LaboratoryData& laboratoryData);
    void ShowShortOfGems();

    LobbySceneUIRoot& _root;
};

// The legendary supply box's group, with the lock of its content over it.
class PackageShopBulkProductGroup final : public Widget {
public:
    explicit PackageShopBulkProductGroup(LobbySceneUIRoot& root);
    void Initialize(const std::vector<Shared::PackageFailureStatus>& failureStatuses);
    void LockLegendaryPackages();
    void UnlockLegendaryPackages();
    PackageShopBulkProductButton& LegendarySupplyBox() const { return *_legendarySupplyBox; }

    Label* _titleText = nullptr;
    PackageShopBulkProductButton* _legendarySupplyBox = nullptr;
    Image* _lockedImage = nullptr;
    Label* _lockedText = nullptr;
};

// The rate-up packages whose sale runs, each with its own banner.
class RateUpPackageShopBulkProductGroup final : public Widget {
public:
    explicit RateUpPackageShopBulkProductGroup(LobbySceneUIRoot& root);
    void Initialize(const std::vector<Shared::PackageFailureStatus>& failureStatuses, int clearedHighestChapterNumber);
    void HideRateUpPackages();
    void LockRateUpPackages();
    void UnlockRateUpPackages();

    Label* _titleText = nullptr;
    Widget* _productList = nullptr;
    std::vector<PackageShopBulkProductButton*> _products;
    Image* _lockedImage = nullptr;
    Label* _lockedText = nullptr;

private:
    bool HasActiveProduct() const;

    LobbySceneUIRoot& _root;
};

const Shared::PackageFailureStatus* FindFailureStatus(const std::vector<Shared::PackageFailureStatus>& statuses,
                                                      Shared::PackageShopProductId productId);

}  // namespace Vexel
