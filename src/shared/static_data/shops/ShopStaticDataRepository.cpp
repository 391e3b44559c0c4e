/*
 * Loads the shop's product sheets into tables and answers lookups by id, store product id, weekday
 * and time. The constructor runs one loader for each group of sheets, and rows are checked as they
 * are read, so a faulty one stops the load. Many records hold pointers to item wrappers and
 * package boxes owned by other repositories, or to records in this one's own tables, so those must
 * stay in place while this one is in use. The checks of package products against the contents of
 * their boxes are left to CheckValidity, which has to be called separately.
 */
#include "shared/static_data/shops/ShopStaticDataRepository.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/Seasons.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "tables/ShopRewardDataTable.DailyShopProducts.h"
#include "tables/ShopRewardDataTable.DailyShopSchedules.h"
#include "tables/ShopRewardDataTable.GemIAPProducts.h"
#include "tables/ShopRewardDataTable.GoldShopProducts.h"
#include "tables/ShopRewardDataTable.LimitedTimeIAPProducts.h"
#include "tables/ShopRewardDataTable.PackageShopProducts.h"
#include "tables/ShopRewardDataTable.PeriodicProducts.h"
#include "tables/ShopRewardDataTable.SpecialOfferIAPProducts.h"
#include "tables/ShopRewardDataTable.StaminaShopProducts.h"
#include "tables/ShopRewardDataTable.WatchDailyShopProducts.h"

namespace Shared {
namespace {

template <class Id>
DateTime ReadDate(Id id, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}] 데이터가 잘못됨."), id, cell);
    return *time;
}

// The sheet gives days as fractions, so 0.5 becomes 43,200,000 ms. A float holds 0.1 as slightly
// more than 0.1, which comes to about 8,640,000.13 ms; the rounding brings it back to 8,640,000.
// Widening to double first keeps the product from being cut to float precision.
TimeSpan ReadDays(float days) {
    return TimeSpan::FromMilliseconds(std::round(static_cast<double>(days) * 86'400'000.0));
}

// "Invalid" means no targets and gives an empty list. Otherwise blanks are taken out before the
// split, so names may be spaced after the commas, and one unknown name fails the whole cell.
std::vector<EquipmentId> ReadTargetEquipments(const std::string& cell) {
    std::vector<EquipmentId> equipments;
    if (cell == "Invalid")
        return equipments;
    for (const std::string& piece : Split(RemoveBlanks(cell), ",")) {
        const std::optional<EquipmentId> id = TryParseMember<EquipmentId>(piece);
        if (!id)
            throw StaticDataValidationError(piece + "을 EquipmentId로 Parse할 수 없습니다.");
        equipments.push_back(*id);
    }
    return equipments;
}

// Shared by the Get methods, which promise a record or an exception. The pattern takes the sheet
// name as {0} and the id as {1}. The reference points into the map, so it is good only as long as
// the repository.
template <class Record>
const Record& GetOrThrow(const auto& map, const auto& id, std::string_view pattern, std::string_view sheet) {
    if (const Record* record = map.Find(id))
        return *record;
    throw InvalidStaticDataException(Format(pattern, sheet, id));
}

constexpr std::string_view Missing = "{0}테이블 데이터[{1}]가 없음.";
constexpr std::string_view MissingSpaced = "{0} 테이블 데이터 [{1}]가 없음.";

// Store ids are not the keys of these tables, so the search walks the records and returns the
// first match, or null. It works for any map whose records have a PlatformProductId; the return
// type is worked out from the map's own record type.
template <class Records>
auto FindByProductId(const Records& records, std::string_view productId) -> decltype(&records.begin()->second) {
    for (const auto& [id, record] : records)
        if (record.PlatformProductId == productId)
            return &record;
    return nullptr;
}

// Compares a package product with the box it points to and with its own prices. It fails at the
// first mismatch, so later ones show only once the earlier are corrected.
void CheckPackageProduct(const PackageShopProductStaticData& product) {
    const PackageBoxStaticData& box = *product.PackageBox;
    const auto id = product.Id;
    // A limit of 1 or more counts as set, and a set limit needs at least one item of its kind in
    // the box. At 0 or below the box is not looked at.
    if (product.EpicEquipmentFailureLimit >= 1 && box.EpicEquipments.empty())
        FailValidation(
            "{0}에 영웅 장비 천장 횟수가 설정되었는데 PackageBox에 영웅 장비가 없습니다. 데이터 유효성 확인해주세요.",
            id);
    if (product.SpecialEquipmentFailureLimit >= 1 && box.SpecialEquipments.empty())
        FailValidation(
            "{0}에 특급 장비 천장 횟수가 설정되었는데 PackageBox에 특급 장비가 없습니다. 데이터 유효성 확인해주세요.",
            id);
    if (product.SpecialCharacterFailureLimit >= 1 && box.SpecialHeroes.empty())
        FailValidation(
            "{0}에 특급 캐릭터 천장 횟수가 설정되었는데 PackageBox에 특급 캐릭터가 없습니다. 데이터 유효성 "
            "확인해주세요.",
            id);
    if (product.DisguiseKitFailureLimit >= 1 && box.DisguiseKits.empty())
        FailValidation(
            "{0}에 변장 키트 천장 횟수가 설정되었는데 PackageBox에 변장 키트 없습니다. 데이터 유효성 확인해주세요.",
            id);
    // With no targets the loop does nothing. Each target must be among the box's special
    // equipment; being among its epic equipment is not enough.
    for (const EquipmentId target : product.TargetEquipments)
        if (std::ranges::none_of(box.SpecialEquipments, [target](const auto& chance) { return chance.Id == target; }))
            FailValidation(
                "패키지 상품 {0}의 지정 장비가 패키지 박스의 특급 장비 목록에 포함되어 있지 않습니다. 패키지 박스 "
                "구성을 확인해주세요.",
                id);
    if (product.HasTargetCharacter() && std::ranges::none_of(box.SpecialHeroes, [&](const auto& chance) {
            return chance.HeroType == product.TargetCharacter;
        }))
        FailValidation(
            "패키지 상품 {0}에 지정 캐릭터 {1}이(가) 패키지 박스의 특급 캐릭터 목록에 포함되어 있지 않습니다. "
            "패키지 박스 구성을 확인해주세요.",
            id, product.TargetCharacter);
    if (product.HasTargetDisguiseKit() && std::ranges::none_of(box.DisguiseKits, [&](const auto& chance) {
            return chance.DisguiseKitId == product.TargetDisguiseKit;
        }))
        FailValidation(
            "패키지 상품 {0}에 지정 변장 키트 {1}이(가) 패키지 박스의 변장 키트 목록에 포함되어 있지 않습니다. "
            "패키지 박스 구성을 확인해주세요.",
            id, product.TargetDisguiseKit);
    // Ten at once may cost less than ten single purchases but not more: at 300 gems each, 2,700
    // and 3,000 pass and 3,001 fails.
    if (product.CanBuyWithGem()) {
        if (product.RequiredGemFor10Bulk > product.RequiredGem * 10)
            FailValidation(
                "보석으로 구매할 수 있는 패키지 상품 {0}의 10회 구매 비용 [{1}]이 1회 구매 비용 [{2}]의 10배보다 "
                "큽니다.",
                id, product.RequiredGemFor10Bulk, product.RequiredGem);
    } else if (product.RequiredGem >= 0 || product.RequiredGemFor10Bulk >= 0) {
        // A product not sold for gems must have both gem prices negative; 0 counts as a price here
        // and fails too.
        FailValidation(
            "보석으로 구매할 수 없는 패키지 상품 {0}의 보석 비용이 음이 아닙니다. 1회 구매 비용[{1}], 10회 구매 "
            "비용[{2}]",
            id, product.RequiredGem, product.RequiredGemFor10Bulk);
    }
    // With a key the count must be 1 or more; without one it must be below 0, so 0 is refused in
    // both cases.
    if (product.CanBuyWithKey()) {
        if (product.RequiredKey <= 0)
            FailValidation("열쇠로 구매할 수 있는 패키지 상품 {0}의 열쇠 개수가 양이 아닙니다. 필요한 열쇠 개수[{1}]",
                           id, product.RequiredKey);
    } else {
        if (product.RequiredKey >= 0)
            FailValidation("열쇠로 구매할 수 없는 패키지 상품 {0}의 열쇠 개수가 음이 아닙니다. 필요한 열쇠 개수[{1}]",
                           id, product.RequiredKey);
        if (!product.CanBuyWithGem())
            FailValidation("패키지 상품 {0}가 보석으로도, 열쇠로도 구매할 수 없습니다.", id);
    }
}

}  // namespace

// Slots count from 1. A star candy slot does not always give the product on the schedule: which of
// the four stages is sold depends on the chances left, while other products are returned as
// scheduled.
const DailyShopProductStaticData& DailyShopScheduleStaticData::GetProductOnSlot(int slotNumber, int leftChances) const {
    if (slotNumber < 1 || slotNumber > GameConstants::DAILY_SHOP_MAX_SLOTS)
        throw ArgumentOutOfRangeException(Format("SlotNumber must be in range of 1 to {0} (slotNumber: {1})",
                                                 GameConstants::DAILY_SHOP_MAX_SLOTS, slotNumber));
    const DailyShopProductStaticData& product = *_slots.at(slotNumber - 1);
    using enum DailyShopProductId;
    const bool isStarCandy = product.Id == FirstStarCandy || product.Id == SecondStarCandy ||
                             product.Id == ThirdStarCandy || product.Id == FourthStarCandy;
    // With no chances left, or more than there are stages, the product on the schedule is
    // returned, so the array below is never read out of bounds.
    if (!isStarCandy || leftChances < 1 || leftChances > 4)
        return product;
    // Indexed by chances left less one: 4 left gives index 3, the first stage, and 1 left gives
    // index 0, the fourth. The stages so come up in order as the chances run down, whichever of
    // them the schedule names.
    static constexpr DailyShopProductId ByChancesLeft[] = {FourthStarCandy, ThirdStarCandy, SecondStarCandy,
                                                           FirstStarCandy};
    // The schedule holds only its own slots, so the stage is fetched from the shared instance's
    // product table, which must be loaded by then.
    return StaticDataRepository::Instance().Shops().GetDailyShopProduct(ByChancesLeft[leftChances - 1]);
}

std::pair<std::int64_t, std::int64_t> WatchDailyShopProductStaticData::GetPrices(int leftPurchaseChance) const {
    // 0 is refused as well: with nothing left to buy there is no price, and the position would
    // fall one past the end of the lists.
    if (leftPurchaseChance <= 0 || leftPurchaseChance > PurchaseCount)
        throw ArgumentOutOfRangeException(Format(
            "leftPurchaseChance가 {0}입니다. 시계 일일 상점 상품 {1}의 일일 구매 가능 횟수는 {2}이기 때문에 남은 구매 "
            "기회는 {3} 이하 0 초과여야 합니다. (leftPurchaseChance)",
            leftPurchaseChance, Id, PurchaseCount, PurchaseCount));
    // The price lists run from the first purchase to the last. With PurchaseCount 3, 3 chances
    // left reads position 0 and 1 left reads position 2. The energy core price comes first in the
    // pair, the gem price second, and the loader sees to it that at least one of them is 0.
    const std::size_t position = PurchaseCount - leftPurchaseChance;
    return {EnergyCorePrices.at(position), GemPrices.at(position)};
}

// The loaders fill separate tables and none reads what another has filled, so their order only
// decides which fault is told first.
ShopStaticDataRepository::ShopStaticDataRepository(const StaticDataSource& source,
                                                   const ItemWrapperStaticDataRepository& itemWrappers,
                                                   const PackageBoxStaticDataRepository& packageBoxes) {
    LoadPackageProducts(source, packageBoxes);
    LoadOffers(source, itemWrappers);
    LoadDailyShop(source, itemWrappers);
    LoadLimitedTimeProducts(source, itemWrappers);
    LoadStaminaAndGold(source);
    LoadPeriodicProducts(source, itemWrappers);
    LoadWatchDailyShop(source, itemWrappers);
}

void ShopStaticDataRepository::LoadPackageProducts(const StaticDataSource& source,
                                                   const PackageBoxStaticDataRepository& packageBoxes) {
    for (const auto& row : source.Rows<ShopRewardDataTable::PackageShopProducts>()) {
        PackageShopProductStaticData product{.Id = row.id, .PackageBox = &packageBoxes.Get(row.packageBoxId)};
        product.BeginAt = ReadDate(row.id, "BeginAt", row.beginAt);
        product.EndAt = ReadDate(row.id, "EndAt", row.endAt);
        product.RepeatDays = row.repeat_days;
        // A repeating window may fill its period but not exceed it, or it would run into its own
        // next round: 7 days repeated every 7 pass, 8 days fail. With RepeatDays 0 the length is
        // not limited.
        if (product.RepeatDays < 0 ||
            (product.RepeatDays > 0 && product.EndAt - product.BeginAt > TimeSpan::FromDays(product.RepeatDays)))
            FailValidation("{0}의 판매 기간이 반복 주기[{1}일]보다 깁니다.", row.id, product.RepeatDays);
        product.RequiredGem = row.required_gem;
        product.RequiredGemFor10Bulk = row.required_gem_10_bulk;
        product.PackageBoxKey = row.package_box_key;
        product.RequiredKey = row.required_key;
        product.EpicEquipmentFailureLimit = row.epic_equipment_failure_limit;
        product.SpecialEquipmentFailureLimit = row.special_equipment_failure_limit;
        product.SpecialCharacterFailureLimit = row.special_character_failure_limit;
        product.DisguiseKitFailureLimit = row.disguise_kit_failure_limit;
        product.TargetEquipments = ReadTargetEquipments(row.target_equipments);
        product.RateUpPackagePrefabPath = row.rate_up_package_prefab_path;
        product.TargetCharacter = row.target_character;
        product.TargetDisguiseKit = row.target_disguise_kit;
        product.ProductName = source.Text(row.name_key);
        product.ProductDescription = source.Text(row.description_key);
        product.OpenConditionChapter = row.OpenConditionChapter;
        _packageShopProducts.Add(row.id, std::move(product));
    }
}

void ShopStaticDataRepository::LoadOffers(const StaticDataSource& source,
                                          const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::GemIAPProducts>())
        _gemIAPProducts.Add(row.id, {row.id, source.Text(row.name_key), row.platform_product_id, row.paid_gem_amount,
                                     row.free_gem_amount, row.contribution_point});
    for (const auto& row : source.Rows<ShopRewardDataTable::SpecialOfferIAPProducts>()) {
        const ItemWrapperStaticData* items = itemWrappers.Find(row.item_wrapper_id);
        if (!items)
            FailValidation("SpecialOfferIAPProduct has invalid itemwrapperid. Index[{0}] [{1}]", row.index,
                           row.item_wrapper_id);
        SpecialOfferIAPProductStaticData offer{
            row.id, source.Text(row.name_key), row.platform_product_id,       row.required_chapter,
            items,  row.product_image_path,    row.original_price_multiplier, row.contribution_point};
        if (items->DistinctItemsCount > SpecialOfferIAPProductStaticData::MAX_DISTINCT_ITEMS_COUNT)
            FailValidation("레벨 업 패키지 {0}의 아이템의 종류가 {1}가지 이하여야 하는데 {2}가지입니다.", offer.Name,
                           SpecialOfferIAPProductStaticData::MAX_DISTINCT_ITEMS_COUNT, items->DistinctItemsCount);
        _specialOfferIAPProducts.Add(row.id, std::move(offer));
    }
    // The pointers are taken only after the last offer is filed, so no later insert can move the
    // offers they point to. A negative RequiredChapter keeps an offer out of the list.
    for (const auto& [id, offer] : _specialOfferIAPProducts)
        if (offer.RequiredChapter >= 0)
            _levelUpPackages.push_back(&offer);
    // FindNextLevelUpPackage takes the first match and depends on this order. Offers of the same
    // chapter keep the order of the table.
    std::ranges::stable_sort(_levelUpPackages, {}, &SpecialOfferIAPProductStaticData::RequiredChapter);
}

void ShopStaticDataRepository::LoadLimitedTimeProducts(const StaticDataSource& source,
                                                       const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::LimitedTimeIAPProducts>()) {
        LimitedTimeIAPProductStaticData product{.Id = row.Id};
        const std::optional<DateTime> opening = TryParseDateTimeCell(row.OpeningDay);
        if (!opening)
            FailValidation("{0}의 [{1}: {2}] 데이터가 잘못되었습니다.", row.Id, "OpeningDay", row.OpeningDay);
        product.OpeningDay = *opening;
        product.SalePeriod = ReadDays(row.SalePeriod);
        product.SaleDuration = ReadDays(row.SaleDuration);
        product.DesiredSaleDuration = ReadDays(row.DesiredSaleDuration);
        const std::optional<bool> repurchasable = TryParseFlag(row.IsRepurchasable);
        if (!repurchasable)
            throw NotImplementedException(
                Format("{0}의 [{1}: {2}] 데이터가 잘못되었습니다. 대소문자 무관 true 혹은 false만 가능합니다.", row.Id,
                       "IsRepurchasable", row.IsRepurchasable));
        product.IsRepurchasable = *repurchasable;
        product.Priority = row.Priority;
        // The three spans must nest: desired duration within duration, duration within period.
        // Equal values pass, so 7, 7 and 7 days are accepted, while a duration of 8 in a period of
        // 7 fails.
        if (product.SalePeriod < product.SaleDuration)
            FailValidation("판매 주기[{0}]는 판매 기간[{1}]보다 길거나 같아야 합니다.", product.SalePeriod,
                           product.SaleDuration);
        if (product.DesiredSaleDuration > product.SaleDuration)
            FailValidation("희망 판매 기간[{0}]은 판매 기간[{1}]보다 짧거나 같아야 합니다.",
                           product.DesiredSaleDuration, product.SaleDuration);
        product.Name = source.Text(row.NameKey);
        const bool hasProductId = !row.PlatformProductId.empty();
        // Exactly one way to pay must be set. A price below 1 without a store id offers none, a
        // price of 1 or more with one offers both, and each is refused.
        if (row.GemPrice < 1 && !hasProductId)
            FailValidation(
                "시간제한 상품은 보석에 판매하거나 IAP상품으로 판매하거나 둘 중 하나만 입력되어야 함. Id[{0}] "
                "GemPrice[{1}] PlatformProductID[{2}]",
                row.Id, row.GemPrice, row.PlatformProductId);
        if (row.GemPrice >= 1 && hasProductId)
            FailValidation(
                "시간제한 상품은 보석에 판매하거나 IAP상품으로 판매하거나 둘 중 하나만 해야 함. Id[{0}] "
                "GemPrice[{1}] PlatformProductID[{2}]",
                row.Id, row.GemPrice, row.PlatformProductId);
        // After the two checks the store id alone tells the kind. The field of the other kind is
        // cleared, so a store product reads GemPrice 0 even if its cell holds -1.
        product.ProductSaleType = hasProductId ? ProductSaleType::ByIAP : ProductSaleType::ByGem;
        product.PlatformProductId = hasProductId ? row.PlatformProductId : "";
        product.GemPrice = hasProductId ? 0 : row.GemPrice;
        product.Items = itemWrappers.Find(row.ProductItemWrapperId);
        if (!product.Items)
            FailValidation("LimitedTimeIAPProduct has invalid itemwrapperId. Index[{0}] [{1}]", row.Index,
                           row.ProductItemWrapperId);
        product.IconAnimationPath = row.IconAnimationPath;
        product.PopupPrefabPath = row.PopupPrefabPath;
        product.ContributionPoint = row.ContributionPoint;
        _limitedTimeIAPProducts.Add(row.Id, std::move(product));
    }
}

void ShopStaticDataRepository::LoadStaminaAndGold(const StaticDataSource& source) {
    for (const auto& row : source.Rows<ShopRewardDataTable::StaminaShopProducts>()) {
        if (row.Id == StaminaShopProductId::ByWatchingAd && row.RequiredGems > 0)
            FailValidation(
                "광고를 보고 스태미나를 얻을 수 있는 스태미나 상점 상품 {0}는 필요한 보석이 반드시 0개여야 하는데 "
                "{1}개로 설정되어 있습니다. ShopRewardDataTable의 StaminaShopProducts 시트를 확인해주세요.",
                "ByWatchingAd", row.RequiredGems);
        _staminaShopProducts.Add(row.Id, {row.Id, row.Stamina, row.RequiredGems});
    }
    for (const auto& row : source.Rows<ShopRewardDataTable::GoldShopProducts>()) {
        // Each purchase has its own price, so the list must be exactly as long as the number of
        // chances: 3 chances need 3 prices.
        if (row.PurchaseChances != static_cast<int>(row.RequiredGemsForEachPurchase.size()))
            FailValidation(
                "골드 상점 상품 {0}의 구매 가능 횟수는 {1}번인데 {2} 항목의 데이터 개수는 {3}개입니다. 서로 같도록 "
                "수정해주세요.",
                row.Id, row.PurchaseChances, "RequiredGemsForEachPurchase", row.RequiredGemsForEachPurchase.size());
        // The whole list is tested, not only its first price, as this gold must stay free at each
        // purchase.
        if (row.Id == GoldShopProductId::FreeGold)
            for (const std::int64_t price : row.RequiredGemsForEachPurchase)
                if (price >= 1)
                    FailValidation(
                        "무료로 골드를 얻을 수 있는 골드 상점 상품 {0}는 필요한 보석이 반드시 0개여야 하는데 "
                        "{1}개로 설정되어 있습니다. ShopRewardDataTable의 GoldShopProducts 시트를 확인해주세요.",
                        "FreeGold", price);
        _goldShopProducts.Add(row.Id,
                              {row.Id, row.HarvestGoldsHours, row.PurchaseChances, row.RequiredGemsForEachPurchase});
    }
}

void ShopStaticDataRepository::LoadPeriodicProducts(const StaticDataSource& source,
                                                    const ItemWrapperStaticDataRepository& itemWrappers) {
    // Every row is read and checked before the first is filed, so a faulty row is told before a repeated id.
    std::vector<PeriodicProductStaticData> products;
    for (const auto& row : source.Rows<ShopRewardDataTable::PeriodicProducts>()) {
        PeriodicProductStaticData product{.Id = row.Id};
        product.StartAt = ReadDate(row.Id, "StartAt", row.StartAt);
        product.EndAt = ReadDate(row.Id, "EndAt", row.EndAt);
        product.ResetPeriod = row.ResetPeriod;
        product.PurchaseChances = row.PurchaseChances;
        product.IapProductId = row.IapProductId;
        product.GemPrice = row.GemPrice;
        product.RewardItemWrapper = &itemWrappers.Get(row.RewardItemWrapperId);
        product.ContributionPoint = row.ContributionPoint;
        if (product.EndAt < product.StartAt)
            FailValidation("EndAt[{0}]이 StartAt[{1}]보다 작습니다.", product.EndAt, product.StartAt);
        // Here "Invalid" marks a product sold for gems, which needs a price of 0 or more; a store
        // product must have a negative one. "Invalid" with 100 passes, a store id with 0 fails.
        const bool soldForGems = product.IapProductId == "Invalid";
        if (soldForGems ? product.GemPrice < 0 : product.GemPrice >= 0)
            FailValidation("Id[{0}] IapProductId[{1}] GemPrice[{2}]", row.Id, product.IapProductId, product.GemPrice);
        product.ProductSaleType = soldForGems ? ProductSaleType::ByGem : ProductSaleType::ByIAP;
        // A negative number of chances is accepted only together with the Lifetime period.
        if (product.PurchaseChances < 0 && product.ResetPeriod != PeriodicContentType::Lifetime)
            FailValidation("Id[{0}] PurchaseChances[{1}] ResetPeriod[{2}]", row.Id, product.PurchaseChances,
                           product.ResetPeriod);
        products.push_back(std::move(product));
    }
    FileAll(_periodicProducts, std::move(products), &PeriodicProductStaticData::Id);
}

// Products are loaded before the schedules because each slot is turned into a pointer to a product
// that must already be filed. Nothing is added to the product table afterwards, so the pointers
// hold.
void ShopStaticDataRepository::LoadDailyShop(const StaticDataSource& source,
                                             const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::DailyShopProducts>()) {
        const ItemWrapperStaticData& items = itemWrappers.Get(row.product_item_wrapper_id);
        if (row.required_gem != 0 && row.required_gold != 0)
            FailValidation(
                "일일 상점 상품은 보석 또는 골드 중 하나만 지불해야 합니다. {0} 상품이 {1}보석과 {2}골드를 "
                "지불하도록 설정되어 있습니다. 둘 중 하나를 0으로 수정해주세요.",
                row.id, row.required_gem, row.required_gold);
        if (items.DistinctItemsCount != 1)
            FailValidation(
                "일일 상점 상품의 아이템 주머니는 한 종류의 아이템만을 허용합니다. {0}의 아이템 주머니 {1}의 "
                "아이템 종류가 {2}개입니다.",
                row.id, items.Id, items.DistinctItemsCount);
        _dailyShopProducts.Add(row.id,
                               {row.id, source.Text(row.name_key), row.required_gem, row.required_gold, &items});
    }
    for (const auto& row : source.Rows<ShopRewardDataTable::DailyShopSchedules>()) {
        DailyShopScheduleStaticData schedule{.DayNumber = row.day_number};
        // The slots are pushed in column order, which makes slot n the element n - 1 that
        // GetProductOnSlot reads.
        for (const DailyShopProductId slot : {row.slot1, row.slot2, row.slot3, row.slot4, row.slot5, row.slot6}) {
            const DailyShopProductStaticData* product = _dailyShopProducts.Find(slot);
            if (!product)
                FailValidation(
                    "DailyShopSchedules 테이블 [{0}]의 [{1}]이 DailyShopProducts 테이블에 존재하지 않습니다.",
                    row.day_number, slot);
            schedule._slots.push_back(product);
        }
        // The number of schedules filed so far is the day the next row must carry: the first row
        // needs 0, the second 1. GetDailyShopSchedule indexes the list by day and relies on this.
        const int expected = static_cast<int>(_dailyShopSchedules.size());
        if (schedule.DayNumber != expected)
            FailValidation("DailyShopSchedule 테이블의 순서가 잘못됨. CurrentDayNumber[{0}] DataDayNumber[{1}]",
                           expected, schedule.DayNumber);
        _dailyShopSchedules.push_back(std::move(schedule));
    }
    // The order check cannot notice days missing at the end or rows beyond the week; the count
    // does.
    if (_dailyShopSchedules.size() != DAYNUMBER_MAX + 1)
        FailValidation("DailyShopSchedule Table must have [{0}] rows.", DAYNUMBER_MAX + 1);
}

void ShopStaticDataRepository::LoadWatchDailyShop(const StaticDataSource& source,
                                                  const ItemWrapperStaticDataRepository& itemWrappers) {
    // Every row is read and checked before any is filed, as with the periodic products.
    std::vector<WatchDailyShopProductStaticData> products;
    for (const auto& row : source.Rows<ShopRewardDataTable::WatchDailyShopProducts>()) {
        WatchDailyShopProductStaticData product{row.SlotNumber,          row.Id,
                                                row.PurchaseCount,       row.EnergyCorePrices,
                                                row.GemPrices,           &itemWrappers.Get(row.RewardItemWrapperId),
                                                source.Text(row.NameKey)};
        // Both lists need one price for each purchase. This has to come before the loop below,
        // which indexes them up to PurchaseCount, and GetPrices counts on it later.
        if (product.PurchaseCount != static_cast<int>(product.EnergyCorePrices.size()))
            FailValidation("시계 일일 상점 상품 {0}의 구매 가능 횟수는 {1}인데 에너지 코어 가격의 개수는 {2}입니다.",
                           row.Id, product.PurchaseCount, product.EnergyCorePrices.size());
        if (product.PurchaseCount != static_cast<int>(product.GemPrices.size()))
            FailValidation("시계 일일 상점 상품 {0}의 구매 가능 횟수는 {1}인데 보석 가격의 개수는 {2}입니다.", row.Id,
                           product.PurchaseCount, product.GemPrices.size());
        // Each purchase is paid in one currency at most: prices of 5 and 0 pass, as do 0 and 0,
        // while 5 and 10 fail. The currency may change from one purchase to the next.
        for (int position = 0; position < product.PurchaseCount; ++position)
            if (product.EnergyCorePrices[position] != 0 && product.GemPrices[position] != 0)
                FailValidation(
                    "시계 일일 상점 상품 {0}의 {1}번째 에너지 에너지 코어 가격과 보석 가격이 둘 다 0이 "
                    "아닙니다. 둘 중에 하나는 0이 되도록 설정하세요. EnergyCorePrice[{2}] GemPrice[{3}]",
                    row.Id, position, product.EnergyCorePrices[position], product.GemPrices[position]);
        products.push_back(std::move(product));
    }
    FileAll(_watchDailyShopProducts, std::move(products), &WatchDailyShopProductStaticData::SlotNumber);
}

const PackageShopProductStaticData& ShopStaticDataRepository::GetPackageShopProduct(PackageShopProductId id) const {
    return GetOrThrow<PackageShopProductStaticData>(_packageShopProducts, id, Missing, "PackageShopProducts");
}

const GemIAPProductStaticData& ShopStaticDataRepository::GetGemIAPProduct(GemIAPProductId id) const {
    return GetOrThrow<GemIAPProductStaticData>(_gemIAPProducts, id, Missing, "GemIAPProducts");
}

const SpecialOfferIAPProductStaticData& ShopStaticDataRepository::GetSpecialOfferIAPProduct(
    SpecialOfferIAPProductId id) const {
    return GetOrThrow<SpecialOfferIAPProductStaticData>(_specialOfferIAPProducts, id, Missing,
                                                        "SpecialOfferIAPProducts");
}

const LimitedTimeIAPProductStaticData& ShopStaticDataRepository::GetLimitedTimeIAPProduct(
    LimitedTimeIAPProductId id) const {
    return GetOrThrow<LimitedTimeIAPProductStaticData>(_limitedTimeIAPProducts, id, MissingSpaced,
                                                       "LimitedTimeIAPProducts");
}

const StaminaShopProductStaticData& ShopStaticDataRepository::GetStaminaShopProduct(StaminaShopProductId id) const {
    return GetOrThrow<StaminaShopProductStaticData>(_staminaShopProducts, id, MissingSpaced, "StaminaShopProducts");
}

const GoldShopProductStaticData& ShopStaticDataRepository::GetGoldShopProduct(GoldShopProductId id) const {
    return GetOrThrow<GoldShopProductStaticData>(_goldShopProducts, id, MissingSpaced, "GoldShopProductStaticData");
}

const DailyShopProductStaticData& ShopStaticDataRepository::GetDailyShopProduct(DailyShopProductId id) const {
    return GetOrThrow<DailyShopProductStaticData>(_dailyShopProducts, id, Missing, "DailyShopProducts");
}

// Works because the list is sorted by chapter. With packages for chapters 5, 10 and 20, a last
// purchase at 10 gives 20 and one at 20 gives null; a negative number gives the first package, as
// listed chapters are never negative.
const SpecialOfferIAPProductStaticData* ShopStaticDataRepository::FindNextLevelUpPackage(
    int lastPurchasedLevelUpPackageChapterNumber) const {
    for (const SpecialOfferIAPProductStaticData* package : _levelUpPackages)
        if (package->RequiredChapter > lastPurchasedLevelUpPackageChapterNumber)
            return package;
    return nullptr;
}

const GemIAPProductStaticData* ShopStaticDataRepository::FindGemIAPProductByProductId(
    std::string_view productId) const {
    return FindByProductId(_gemIAPProducts, productId);
}

const SpecialOfferIAPProductStaticData* ShopStaticDataRepository::FindSpecialOfferIAPProductByProductId(
    std::string_view productId) const {
    return FindByProductId(_specialOfferIAPProducts, productId);
}

const LimitedTimeIAPProductStaticData* ShopStaticDataRepository::FindLimitedTimeIAPProductByProductId(
    std::string_view productId) const {
    return FindByProductId(_limitedTimeIAPProducts, productId);
}

// Has its own loop because these records name the field IapProductId, which FindByProductId does
// not look at.
const PeriodicProductStaticData* ShopStaticDataRepository::FindPeriodicProductByIapProductId(
    std::string_view iapProductId) const {
    for (const auto& [id, product] : _periodicProducts)
        if (product.IapProductId == iapProductId)
            return &product;
    return nullptr;
}

// Moves EndAt by as much as the round's start has moved from BeginAt, so the length stays the
// same. With a window from day 1 to day 4 and a round that starts on day 8, the shift is 7 days
// and the end is day 11.
DateTime PackageShopProductStaticData::WindowEndAt(DateTime utcNow) const {
    return EndAt + (RepeatStartAt(BeginAt, RepeatDays, utcNow) - BeginAt);
}

std::vector<PackageShopProductId> ShopStaticDataRepository::GetRateUpPackagesInProgress(DateTime utcNow) const {
    std::vector<PackageShopProductId> packages;
    // A package without a rate-up prefab path is passed over. BeginAt keeps out packages that have
    // yet to open, and the moved end keeps out the gaps between rounds; both ends count.
    for (const auto& [id, product] : _packageShopProducts)
        if (!product.RateUpPackagePrefabPath.empty() && product.BeginAt <= utcNow &&
            utcNow <= product.WindowEndAt(utcNow))
            packages.push_back(id);
    return packages;
}

// Never returns false: a bad product leaves through FailValidation. The loaders do not run it, so
// a product that does not fit its box shows only when this is called.
bool ShopStaticDataRepository::CheckValidity() const {
    for (const auto& [id, product] : _packageShopProducts)
        CheckPackageProduct(product);
    return true;
}

// The day runs from 0 for Monday to 6 for Sunday. The loader has made each schedule's place in the
// list equal to its day number, so the day serves as the index.
const DailyShopScheduleStaticData& ShopStaticDataRepository::GetDailyShopSchedule(int dayNumber) const {
    if (dayNumber < DAYNUMBER_MON || dayNumber > DAYNUMBER_SUN)
        throw ArgumentException("dayNumber는 월(0)~일(6)사이의 값만 허용합니다. (dayNumber)");
    return _dailyShopSchedules.at(dayNumber);
}

const DailyShopScheduleStaticData& ShopStaticDataRepository::GetDailyShopScheduleForToday(const IClock& clock) const {
    // The week of the calendar starts on Sunday, that of the shop on Monday.
    const int sundayFirst = static_cast<int>(clock.UtcNow().DayOfWeek());
    // Sunday, 0 in the calendar, becomes 6, and Monday, 1, becomes 0. The clock is read in UTC, so
    // the schedule changes at midnight UTC.
    return GetDailyShopSchedule((sundayFirst + 6) % 7);
}

}  // namespace Shared
