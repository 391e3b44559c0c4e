/*
 * Loads battle passes, the exps for each level and the rewards of each reward group, then answers
 * which passes are running and what a level pays. Passes that share a store product are also
 * grouped by that product and sorted by start, which both the overlap check and the product lookup
 * build on. Validation comes last, since it compares passes with reward groups and with each
 * other. Queries take the current time as an argument and change nothing.
 */
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"

#include <algorithm>
#include <limits>

#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/Seasons.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"
#include "tables/GameDataTable.BattlePassExps.h"
#include "tables/ShopRewardDataTable.BattlePassRewards.h"
#include "tables/ShopRewardDataTable.BattlePasses.h"

namespace Shared {
namespace {

using RewardRow = ShopRewardDataTable::BattlePassRewards;
// Shared by the exp table and the reward levels, which are both numbered in sequence.
constexpr std::string_view ExpsOutOfOrder = "{0}데이터 없이 {1}데이터가 나옴. 데이터 확인해주세요.";

// Dates arrive as text. The column name is joined into the format string itself, while the id and
// the cell fill {0} and {1}. FailValidation must not return, because the last line dereferences
// time.
DateTime ReadDate(BattlePassId id, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}] 데이터가 잘못됨."), id, cell);
    return *time;
}

// Gathers up to two free and two premium wrappers for one level. They are pointers into
// itemWrappers, which has to outlive the result.
BattlePassRewardStaticData ReadReward(const RewardRow& row, const ItemWrapperStaticDataRepository& itemWrappers) {
    BattlePassRewardStaticData reward{row.RewardGroup, row.BattlePassLevel, {}, {}};
    // Each entry ties a cell to its column name, for the error text, and to the list it fills.
    // Rewards is a reference, so pushing to it changes reward directly, and two cells of a kind
    // end up in one list in column order.
    const struct {
        const std::string& Cell;
        std::string_view Column;
        std::vector<const ItemWrapperStaticData*>& Rewards;
    } cells[] = {
        {row.FreeReward1ItemWrapperId, "FreeReward1ItemWrapperId", reward.FreeRewards},
        {row.FreeReward2ItemWrapperId, "FreeReward2ItemWrapperId", reward.FreeRewards},
        {row.PremiumReward1ItemWrapperId, "PremiumReward1ItemWrapperId", reward.PremiumRewards},
        {row.PremiumReward2ItemWrapperId, "PremiumReward2ItemWrapperId", reward.PremiumRewards},
    };
    for (const auto& cell : cells) {
        // Invalid marks a cell without a reward. It is skipped, so a list can hold fewer than two
        // entries or be empty.
        if (cell.Cell == ItemWrapperId::Invalid)
            continue;
        const ItemWrapperStaticData* wrapper = itemWrappers.Find(cell.Cell);
        if (!wrapper)
            FailValidation(std::string("BattlePassReward has invalid itemwrapperId. index[{0}] ")
                               .append(cell.Column)
                               .append("[{1}]"),
                           row.Index, cell.Cell);
        cell.Rewards.push_back(wrapper);
    }
    // Rewards of both kinds must hold one kind of item each; the amount of that item does not
    // matter here.
    for (const auto& [rewards, kind] : {std::pair{&reward.FreeRewards, "무료"}, {&reward.PremiumRewards, "프리미엄"}})
        for (const ItemWrapperStaticData* wrapper : *rewards)
            if (wrapper->DistinctItemsCount != 1)
                FailValidation(std::string("배틀 패스 보상의 아이템 주머니는 한 종류의 아이템만을 허용합니다. {0}의 "
                                           "{1}레벨 ")
                                   .append(kind)
                                   .append(" 보상 아이템 주머니 {2}의 아이템 종류가 {3}개입니다."),
                               row.RewardGroup, row.BattlePassLevel, wrapper->Id, wrapper->DistinctItemsCount);
    return reward;
}

}  // namespace

BattlePassStaticDataRepository::BattlePassStaticDataRepository(const StaticDataSource& source,
                                                               const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::BattlePasses>()) {
        BattlePassStaticData pass{
            .Id = row.Id, .MissionGroup = row.MissionGroup, .RewardGroup = row.RewardGroup, .MaxLevel = row.MaxLevel};
        pass.Name = source.Text(row.NameKey);
        pass.RewardsDescription = source.Text(row.RewardsDescriptionKey);
        pass.BeginAt = ReadDate(row.Id, "BeginAt", row.BeginAt);
        pass.EndAt = ReadDate(row.Id, "EndAt", row.EndAt);
        pass.PremiumPassIAPProductId = row.PremiumPassIAPProductId;
        pass.BannerAnimationPath = row.BannerAnimationPath;
        pass.IconImagePath = row.IconImagePath;
        pass.IconPriority = row.IconPriority;
        pass.IconRequiredAccountLevel = row.IconRequiredAccountLevel;
        pass.ContributionPoint = row.ContributionPoint;
        pass.RepeatDays = row.RepeatDays;
        // 0 days means no repetition and skips the length check. A repeating season has to be
        // strictly shorter than its period: with 7 days, a season of 6 days passes and one of
        // exactly 7 fails, so there is a pause between two seasons.
        if (pass.RepeatDays < 0 ||
            (pass.RepeatDays > 0 && pass.EndAt - pass.BeginAt >= TimeSpan::FromDays(pass.RepeatDays)))
            FailValidation("배틀 패스 {0}의 시즌 기간이 반복 주기[{1}일]보다 깁니다.", row.Id, pass.RepeatDays);
        _battlePasses.Add(row.Id, std::move(pass));
    }
    for (const auto& row : source.Rows<GameDataTable::BattlePassExps>()) {
        ExpectNextNumber(_battlePassExps, row.Level, ExpsOutOfOrder);
        _battlePassExps.Add(row.Level, row.ExpsForLevelUp);
    }
    for (const auto& [group, rows] : GroupBy(source.Rows<RewardRow>(), &RewardRow::RewardGroup)) {
        auto& levels = _battlePassRewards.GetOrAdd(group);
        for (const RewardRow& row : rows) {
            // The numbering is checked against this group's own map, so it starts afresh in each
            // group.
            ExpectNextNumber(levels, row.BattlePassLevel, ExpsOutOfOrder);
            levels.Add(row.BattlePassLevel, ReadReward(row, itemWrappers));
        }
    }
    // Done after the last pass is added, since the lists hold pointers into _battlePasses that a
    // later Add could move.
    for (const auto& [id, pass] : _battlePasses)
        _battlePassesByProductId.GetOrAdd(pass.PremiumPassIAPProductId).push_back(&pass);
    // Validate compares neighbours only, which is enough just because of this order.
    for (auto& [productId, passes] : _battlePassesByProductId)
        SortBy(passes, [](const BattlePassStaticData* pass) { return pass->BeginAt; });
    Validate();
}

void BattlePassStaticDataRepository::Validate() const {
    for (const auto& [id, pass] : _battlePasses) {
        // Reward levels have no gaps, so their count can be compared with the highest level: a
        // pass with MaxLevel 30 needs a group of 30 levels.
        const int levels = _battlePassRewards.At(pass.RewardGroup).Count();
        if (pass.MaxLevel != levels)
            FailValidation(
                "배틀 패스 {0}의 최대 레벨은 {1}인데 보상 그룹 {2}의 보상 개수는 {3}개입니다. 데이터 "
                "확인해주세요.",
                id, pass.MaxLevel, pass.RewardGroup, levels);
    }
    // If a pass reached beyond any later start, it would also reach beyond the next one, so
    // checking neighbours finds it. A repeating pass comes back after its end and may therefore
    // only be the last of its product. An end equal to the next start is accepted.
    for (const auto& [productId, passes] : _battlePassesByProductId)
        for (std::size_t i = 0; i + 1 < passes.size(); ++i)
            if (passes[i]->RepeatDays > 0 || passes[i]->EndAt > passes[i + 1]->BeginAt)
                FailValidation(
                    "IAP 상품 아이디가 같은 배틀 패스의 기간이 겹칩니다. IAP 상품 아이디가 같은 배틀 패스의 "
                    "기간이 겹치지 않도록 수정해주세요. 배틀 패스: [{0}], [{1}], IAP 상품 아이디: [{2}]",
                    passes[i]->Id, passes[i + 1]->Id, productId);
}

DateTime BattlePassStaticData::SeasonBeginAt(DateTime utcNow) const {
    return RepeatStartAt(BeginAt, RepeatDays, utcNow);
}

std::vector<BattlePassId> BattlePassStaticDataRepository::FindBattlePassesInProgress(DateTime utcNow) const {
    std::vector<BattlePassId> ids;
    for (const auto& [id, pass] : _battlePasses)
        if (pass.IsInProgress(utcNow))
            ids.push_back(id);
    return ids;
}

// Pairs each running pass with the start of its season, so that two seasons of one repeating pass
// can be told apart. Both calls use the same utcNow.
std::vector<BattlePassSeason> BattlePassStaticDataRepository::FindBattlePassSeasonsInProgress(DateTime utcNow) const {
    std::vector<BattlePassSeason> seasons;
    for (const auto& [id, pass] : _battlePasses)
        if (pass.IsInProgress(utcNow))
            seasons.push_back({.Id = id, .BeginAt = pass.SeasonBeginAt(utcNow)});
    return seasons;
}

// Lower IconPriority values come first. The sort is stable, so passes of equal priority keep the
// order in which FindBattlePassesInProgress lists them.
std::vector<BattlePassId> BattlePassStaticDataRepository::FindBattlePassesInProgressOrderedByPriority(
    DateTime utcNow) const {
    std::vector<BattlePassId> ids = FindBattlePassesInProgress(utcNow);
    std::ranges::stable_sort(ids, {}, [this](BattlePassId id) { return _battlePasses.At(id).IconPriority; });
    return ids;
}

// A level missing from the table, such as one past its end, gets the largest int as its
// requirement in place of an error.
int BattlePassStaticDataRepository::GetExpsForLevelUp(int currentLevel) const {
    return _battlePassExps.GetOr(currentLevel, std::numeric_limits<int>::max());
}

// An unknown level gives an empty list, but the group is looked up with At and is expected to
// exist. The list is a copy; the wrappers in it are not.
std::vector<const ItemWrapperStaticData*> BattlePassStaticDataRepository::FindBattlePassRewards(
    BattlePassRewardGroup battlePassRewardGroup, int battlePassLevel, BattlePassRewardType battlePassRewardType) const {
    const auto& levels = _battlePassRewards.At(battlePassRewardGroup);
    const BattlePassRewardStaticData* reward = levels.Find(battlePassLevel);
    switch (battlePassRewardType) {
        case BattlePassRewardType::Free:
            return reward ? reward->FreeRewards : std::vector<const ItemWrapperStaticData*>{};
        case BattlePassRewardType::Premium:
            return reward ? reward->PremiumRewards : std::vector<const ItemWrapperStaticData*>{};
    }
    // Reached only for a value that is neither Free nor Premium. With no default case in the
    // switch, compilers can warn when the enum gains a value.
    throw NotImplementedException(Format("배틀 패스 보상 종류 {0}이 구현되지 않았습니다.", battlePassRewardType));
}

// One product can belong to several passes over time, so utcNow decides between them. The passes
// are tried by rising start and the first one running is returned; null means an unknown product
// or none running now.
const BattlePassStaticData* BattlePassStaticDataRepository::FindByIAPProductId(std::string_view iapProductId,
                                                                               DateTime utcNow) const {
    if (const auto* passes = _battlePassesByProductId.Find(std::string(iapProductId)))
        for (const BattlePassStaticData* pass : *passes)
            if (pass->IsInProgress(utcNow))
                return pass;
    return nullptr;
}

}  // namespace Shared
