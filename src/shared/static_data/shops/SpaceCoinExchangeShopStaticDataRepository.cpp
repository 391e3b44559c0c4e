/*
 * Turns three data tables into coin packages, exchange products and schedule windows while the
 * constructor runs, and afterwards only answers lookups. Rows become structs that land in two maps
 * keyed by id and one vector kept in table order, and a row that breaks a rule ends construction
 * with an exception. Packages and products hold plain pointers into the item wrapper repository,
 * so that repository has to outlive this one. The finders hand out pointers into the containers
 * held here, or null when nothing matches.
 */
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/ShopRewardDataTable.SpaceCoinExchangeShopProducts.h"
#include "tables/ShopRewardDataTable.SpaceCoinExchangeShopSchedules.h"
#include "tables/ShopRewardDataTable.SpaceCoinPackageIAPProducts.h"

namespace Shared {
namespace {

// The column name is joined into the message before formatting, which leaves {0} for the row index
// and {1} for the offending cell. FailValidation does not return, so the optional holds a value
// when it is dereferenced.
DateTime ReadDate(int index, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}] 데이터가 잘못됨."), index, cell);
    return *time;
}

// Parses one comma-separated cell into product ids and keeps their order. Blanks go first, so a
// space after a comma does not spoil the id that follows it.
std::vector<SpaceCoinExchangeShopProductId> ReadRow(int index, int rowNumber, const std::string& cell) {
    std::vector<SpaceCoinExchangeShopProductId> products;
    for (const std::string& piece : Split(RemoveBlanks(cell), ",")) {
        const auto id = TryParseMember<SpaceCoinExchangeShopProductId>(piece);
        if (!id)
            FailValidation("{0}번째 우주 코인 교환소의 {1}행에 진열할 상품 {2}이 잘못되었습니다.", index, rowNumber,
                           piece);
        products.push_back(*id);
    }
    using Schedule = SpaceCoinExchangeShopScheduleStaticData;
    const auto count = static_cast<int>(products.size());
    // Both limits are inclusive: a cell with one to three ids passes, and one with four is refused
    // with the schedule index and row number in the message.
    if (count < Schedule::MIN_IN_ROW || count > Schedule::MAX_IN_ROW)
        FailValidation(
            "{0}번째 우주 코인 교환소의 {1}행에 진열할 상품의 개수가 {2}개입니다. {3}개 이상 {4}개 이하여야 "
            "합니다.",
            index, rowNumber, count, Schedule::MIN_IN_ROW, Schedule::MAX_IN_ROW);
    return products;
}

}  // namespace

SpaceCoinExchangeShopStaticDataRepository::SpaceCoinExchangeShopStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    // Each catalogue is read and checked whole before it is filed, so a faulty row is told before a repeated id.
    std::vector<SpaceCoinPackageIAPProductStaticData> packages;
    // The reward is stored as the address of the wrapper that Get returns by reference, not as a
    // copy.
    for (const auto& row : source.Rows<ShopRewardDataTable::SpaceCoinPackageIAPProducts>())
        packages.push_back({row.Id, source.Text(row.NameKey), row.PlatformProductId,
                            &itemWrappers.Get(row.RewardItemWrapperId), row.BackgroundPath, row.ContributionPoint});
    FileAll(_spaceCoinPackageIAPProducts, std::move(packages), &SpaceCoinPackageIAPProductStaticData::Id);
    std::vector<SpaceCoinExchangeShopProductStaticData> products;
    for (const auto& row : source.Rows<ShopRewardDataTable::SpaceCoinExchangeShopProducts>()) {
        const ItemWrapperStaticData& reward = itemWrappers.Get(row.RewardItemWrapperId);
        // Counts distinct kinds, not pieces: a wrapper holding 50 of one item passes, while one
        // holding a single piece each of two items fails.
        if (reward.DistinctItemsCount != 1)
            FailValidation(
                "우주 코인 교환소 상품의 아이템 주머니는 한 종류의 아이템만을 허용합니다. {0}의 아이템 주머니 "
                "{1}의 아이템 종류가 {2}개입니다.",
                row.Id, reward.Id, reward.DistinctItemsCount);
        products.push_back({row.Id, source.Text(row.NameKey), &reward, row.RequiredSpaceCoins, row.PurchasableCount});
    }
    FileAll(_spaceCoinExchangeShopProducts, std::move(products), &SpaceCoinExchangeShopProductStaticData::Id);
    LoadSchedules(source);
}

// Appends the windows in table order, then checks how neighbours join, then how far ahead the
// schedule reaches. The join check needs the complete vector, so it cannot move into the reading
// loop.
void SpaceCoinExchangeShopStaticDataRepository::LoadSchedules(const StaticDataSource& source) {
    for (const auto& row : source.Rows<ShopRewardDataTable::SpaceCoinExchangeShopSchedules>()) {
        SpaceCoinExchangeShopScheduleStaticData schedule;
        schedule.BeginAt = ReadDate(row.Index, "BeginAt", row.BeginAt);
        schedule.EndAt = ReadDate(row.Index, "EndAt", row.EndAt);
        // Gathers the four separate columns so that one loop can read them. Row numbers run from 1
        // for the messages, hence the minus one for both the cell and the array slot.
        const std::string* cells[] = {&row.ProductsInRow1, &row.ProductsInRow2, &row.ProductsInRow3,
                                      &row.ProductsInRow4};
        for (int rowNumber = 1; rowNumber <= 4; ++rowNumber)
            schedule.ProductsInRows[rowNumber - 1] = ReadRow(row.Index, rowNumber, *cells[rowNumber - 1]);
        _spaceCoinExchangeShopSchedules.push_back(std::move(schedule));
    }
    const auto& schedules = _spaceCoinExchangeShopSchedules;
    // Each window has to end at the exact instant the next begins, so neither gaps nor overlaps
    // between neighbours load. Writing i + 1 < size() rather than i < size() - 1 matters because
    // the size is unsigned and would wrap around for an empty table, which is only refused below.
    for (std::size_t i = 0; i + 1 < schedules.size(); ++i)
        if (schedules[i].EndAt != schedules[i + 1].BeginAt)
            FailValidation(
                "{0}번째 우주 코인 교환소 종료 시각 {1}과 {2}번째 우주 코인 교환소 시작 시각 {3}이 서로 "
                "다릅니다.",
                i, schedules[i].EndAt, i + 1, schedules[i + 1].BeginAt);
    if (schedules.empty())
        throw ArgumentOutOfRangeException("SpaceCoinExchangeShopSchedules has no rows.");
    // Only warns, and loading still succeeds. A last window ending 29 days from now triggers it,
    // one ending 31 days from now does not. The vector must be known to be non-empty before back()
    // is called.
    if (schedules.back().EndAt < SystemClock().UtcNow() + TimeSpan::FromDays(30))
        source.Logger.Warn(
            "마지막 우주 코인 교환소의 종료 시각까지 남은 시간이 한 달 이하입니다. 우주 코인 교환소 일정 "
            "테이블에 항목을 추가해주세요.");
}

const SpaceCoinPackageIAPProductStaticData*
SpaceCoinExchangeShopStaticDataRepository::FindSpaceCoinPackageIAPProductByProductId(std::string_view productId) const {
    // The map is keyed by package id, so a search by store product id walks the entries and
    // returns the first match.
    for (const auto& [id, package] : _spaceCoinPackageIAPProducts)
        if (package.PlatformProductId == productId)
            return &package;
    return nullptr;
}

const SpaceCoinExchangeShopScheduleStaticData*
SpaceCoinExchangeShopStaticDataRepository::FindSpaceCoinExchangeShopScheduleInProgress(DateTime utcNow) const {
    // Returns null before the first window opens and after the last one closes, so callers have to
    // handle having no schedule.
    for (const auto& schedule : _spaceCoinExchangeShopSchedules)
        if (schedule.BeginAt < utcNow && utcNow < schedule.EndAt)
            return &schedule;
    return nullptr;
}

}  // namespace Shared
