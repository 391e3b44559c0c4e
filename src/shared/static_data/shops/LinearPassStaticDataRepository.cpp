/*
 * Loads the linear passes and their reward tracks from two sheets, giving up at the first bad row,
 * and then answers lookups. Each reward row becomes a record in the track of its pass, keyed by
 * its order, and the rewards sold through the store get a second index by product id. That index
 * points into the tracks, so it is built after the last reward is in place, and the tables do not
 * change from then on.
 */
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/ShopRewardDataTable.LinearPassRewards.h"
#include "tables/ShopRewardDataTable.LinearPasses.h"

namespace Shared {
namespace {

using RewardRow = ShopRewardDataTable::LinearPassRewards;

// The column name is joined into the pattern first, which leaves {0} and {1} for the id and the
// cell. FailValidation must not return: the last step reads the optional without another test.
DateTime ReadDate(LinearPassId id, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}] 데이터가 잘못됨."), id, cell);
    return *time;
}

LinearPassRewardStaticData ReadReward(const RewardRow& row, const ItemWrapperStaticDataRepository& itemWrappers) {
    LinearPassRewardStaticData reward{
        .TargetLinearPassId = row.TargetLinearPassId,
        .RequiredChapterNumber = row.RequiredChapterNumber,
        .Order = row.Order,
        .RewardItemWrapper = &itemWrappers.Get(row.RewardItemWrapperId),
    };
    // Blanks around the flag are dropped. A cell that still cannot be read ends in a
    // FormatException instead of going through FailValidation.
    const std::optional<bool> superDeal = TryParseFlag(Trim(row.IsSuperDeal));
    if (!superDeal)
        throw FormatException("String '" + row.IsSuperDeal + "' was not recognized as a valid Boolean.");
    reward.IsSuperDeal = *superDeal;
    reward.IapProductId = row.IapProductId;
    reward.GemPrice = row.GemPrice;
    reward.ContributionPoint = row.ContributionPoint;
    const auto id = row.TargetLinearPassId;
    // The product id decides how the reward is sold, and the other columns must agree with it. For
    // gems the price may be 0 but not negative, and no contribution points are given: a price of
    // 300 with 0 points passes, 300 with 1 point fails.
    if (reward.IapProductId == "Invalid") {
        if (reward.GemPrice < 0)
            FailValidation("{0}의 {1}번째 상품이 보석 구매 보상인데 {2}가 0보다 작습니다.", id, row.Order, "GemPrice");
        if (reward.ContributionPoint >= 1)
            FailValidation("{0}의 {1}번째 상품이 보석 구매 보상인데 {2}가 0보다 큽니다.", id, row.Order,
                           "ContributionPoint");
        reward.ProductSaleType = ProductSaleType::ByGem;
    } else {
        // A store product must carry a negative gem price, so a row cannot name both ways to pay,
        // and it must give contribution points.
        if (reward.GemPrice >= 0)
            FailValidation("{0}의 {1}번째 상품이 인앱 결제 상품인데 {2}가 Invalid입니다.", id, row.Order,
                           "IapProductId");
        if (reward.ContributionPoint <= 0)
            FailValidation("{0}의 {1}번째 상품이 인앱 결제 상품인데 {2}가 0 이하입니다.", id, row.Order,
                           "ContributionPoint");
        reward.ProductSaleType = ProductSaleType::ByIAP;
    }
    return reward;
}

}  // namespace

LinearPassStaticDataRepository::LinearPassStaticDataRepository(const StaticDataSource& source,
                                                               const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::LinearPasses>()) {
        const LinearPassStaticData pass{row.Id,
                                        ReadDate(row.Id, "BeginAt", row.StartAt),
                                        ReadDate(row.Id, "EndAt", row.EndAt),
                                        row.AvailableChapterRangeStart,
                                        row.AvailableChapterRangeEnd,
                                        row.RepeatDays};
        if (pass.EndAt < pass.StartAt)
            FailValidation("{0}의 시작 시각[{1}]이 종료 시각[{2}]보다 뒤입니다.", row.Id, pass.StartAt, pass.EndAt);
        if (pass.RepeatDays < 0)
            FailValidation("{0}의 반복 주기[{1}일]가 0보다 작습니다.", row.Id, pass.RepeatDays);
        if (pass.AvailableChapterRangeEnd < pass.AvailableChapterRangeStart)
            FailValidation("{0}의 이용 가능한 챕터 범위의 시작[{1}]이 끝[{2}]보다 큽니다.", row.Id,
                           pass.AvailableChapterRangeStart, pass.AvailableChapterRangeEnd);
        _linearPasses.Add(row.Id, pass);
    }
    for (auto& [id, rows] : GroupBy(source.Rows<RewardRow>(), &RewardRow::TargetLinearPassId)) {
        // Sorting first lets the sheet list the rewards in any order; the checks below compare
        // neighbours and need it.
        SortBy(rows, &RewardRow::Order);
        auto& track = _linearPassRewards.GetOrAdd(id);
        int previousOrder = 0;
        int previousChapter = 0;
        for (const RewardRow& row : rows) {
            LinearPassRewardStaticData reward = ReadReward(row, itemWrappers);
            // Orders 1, 2, 3 pass. After the sort a repeated order 1, 1 fails at the second row,
            // where 2 is expected, and 1, 3 fails at the 3.
            if (reward.Order != previousOrder + 1)
                FailValidation(
                    "한줄패스 {0}의 {1}번째 보상의 순서가 잘못되었습니다. 보상 순서는 1부터 시작해서 1씩 "
                    "증가해야 합니다.",
                    id, row.Order);
            // Equal chapters are allowed. Since previousChapter starts at 0, a negative chapter
            // fails on the first reward.
            if (reward.RequiredChapterNumber < previousChapter)
                FailValidation(
                    "한줄패스 {0}의 {1}번째 보상의 요구 챕터 번호가 잘못되었습니다. 요구 챕터 번호는 이전 "
                    "보상의 요구 챕터 번호보다 크거나 같아야 합니다 {2}",
                    id, row.Order, row.RequiredChapterNumber);
            previousOrder = reward.Order;
            previousChapter = reward.RequiredChapterNumber;
            track.Add(reward.Order, std::move(reward));
        }
    }
    for (const auto& [id, track] : _linearPassRewards)
        for (const auto& [order, reward] : track)
            if (reward.IapProductId != "Invalid")
                _linearPassRewardsByPlatformProductIds.Add(reward.IapProductId, &reward);
}

std::vector<std::string> LinearPassStaticDataRepository::IapProductIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, reward] : _linearPassRewardsByPlatformProductIds)
        ids.push_back(id);
    return ids;
}

const LinearPassRewardStaticData* LinearPassStaticDataRepository::FindLinearPassReward(LinearPassId id,
                                                                                       int order) const {
    // Null both for a pass without a track and for an order outside it.
    const auto* track = FindAllLinearPassRewards(id);
    return track ? track->Find(order) : nullptr;
}

const LinearPassRewardStaticData* LinearPassStaticDataRepository::FindLinearPassRewardByPlatformProductId(
    std::string_view id) const {
    // The index stores pointers, so Find yields a pointer to a pointer, which is null for an
    // unknown id and is otherwise unwrapped once.
    const auto* found = _linearPassRewardsByPlatformProductIds.Find(std::string(id));
    return found ? *found : nullptr;
}

}  // namespace Shared
