#include "shared/static_data/account/EvolutionRepositories.h"

#include <set>

#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "tables/GameDataTable.BasicEvolutions.h"
#include "tables/GameDataTable.SpecialEvolutions.h"

namespace Shared {

ResearchBasicEvolutionResultCode BasicEvolutionStaticData::CheckResearch(int currentHighestBasicEvolutionID,
                                                                         int accountLevel,
                                                                         std::int64_t userGold) const {
    using enum ResearchBasicEvolutionResultCode;
    if (basicEvolutionID != currentHighestBasicEvolutionID + 1)
        return InvalidEvolution;
    if (accountLevel < learnLevel)
        return InsufficientAccountLevel;
    return userGold < requiredGold ? InsufficientGold : Success;
}

bool BasicEvolutionStaticData::IsResearchable(int currentHighestBasicEvolutionID, int accountLevel,
                                              std::int64_t userGold) const {
    return CheckResearch(currentHighestBasicEvolutionID, accountLevel, userGold) ==
           ResearchBasicEvolutionResultCode::Success;
}

ResearchSpecialEvolutionResultCode SpecialEvolutionStaticData::CheckResearch(int currentHighestSpecialEvolutionID,
                                                                             int accountLevel, std::int64_t userGold,
                                                                             std::int64_t userSpecialDNA) const {
    using enum ResearchSpecialEvolutionResultCode;
    if (specialEvolutionID != currentHighestSpecialEvolutionID + 1)
        return InvalidEvolution;
    if (accountLevel < learnLevel)
        return InsufficientAccountLevel;
    if (userGold < requiredGold)
        return InsufficientGold;
    return userSpecialDNA < requiredSpecialDNA ? InsufficientSpecialDNA : Success;
}

bool SpecialEvolutionStaticData::IsResearchable(int currentHighestSpecialEvolutionID, int accountLevel,
                                                std::int64_t userGold, std::int64_t userSpecialDNA) const {
    return CheckResearch(currentHighestSpecialEvolutionID, accountLevel, userGold, userSpecialDNA) ==
           ResearchSpecialEvolutionResultCode::Success;
}

BasicEvolutionStaticDataRepository::BasicEvolutionStaticDataRepository(
    const StaticDataSource& source, const AccountLevelStaticDataRepository& accountLevels) {
    std::set<int> learnLevels;
    for (const auto& row : source.Rows<GameDataTable::BasicEvolutions>()) {
        _basicEvolutionStaticDatas.Add(
            row.basicEvolutionID, {
                                      .basicEvolutionID = row.basicEvolutionID,
                                      .learnLevel = row.learnLevel,
                                      .basicEvolutionType = row.basicEvolutionType,
                                      .param1 = row.param1,
                                      .requiredGold = row.required_gold,
                                      .BasicEvolutionName = source.Text(row.name_key),
                                      .BasicEvolutionDescription = Format(source.Text(row.description_key), row.param1),
                                      .EnableIconResourcePath = row.enableIconPath,
                                      .DisableIconResourcePath = row.disableIconPath,
                                  });
        learnLevels.insert(row.learnLevel);
    }

    for (int level = 1; level < accountLevels.MaxLevel(); ++level) {
        if (level == 1 && learnLevels.contains(level))
            FailValidation("1레벨 진화는 없어야 한다.");
        if (level > 1 && !learnLevels.contains(level))
            FailValidation("{0}레벨 일반 진화 정보가 없음.", level);
    }
}

const BasicEvolutionStaticData* BasicEvolutionStaticDataRepository::FindBasicEvolutionStaticData(
    int basicEvolutionID) const {
    return _basicEvolutionStaticDatas.Find(basicEvolutionID);
}

SpecialEvolutionStaticDataRepository::SpecialEvolutionStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::SpecialEvolutions>())
        _specialEvolutionStaticDatas.Add(row.specialEvolutionID,
                                         {
                                             .specialEvolutionID = row.specialEvolutionID,
                                             .learnLevel = row.learnLevel,
                                             .specialEvolutionType = row.specialEvolutionType,
                                             .param1 = row.param1,
                                             .param2 = row.param2,
                                             .requiredGold = row.requiredGold,
                                             .requiredSpecialDNA = row.requiredSpecialGold,
                                             .SpecialEvolutionName = source.Text(row.name_key),
                                             .SpecialEvolutionDescription = source.Text(row.description_key),
                                             .EnableIconResourcePath = row.enableIconPath,
                                             .DisableIconResourcePath = row.disableIconPath,
                                         });
}

const SpecialEvolutionStaticData* SpecialEvolutionStaticDataRepository::FindSpecialEvolutionStaticData(
    int specialEvolutionID) const {
    return _specialEvolutionStaticDatas.Find(specialEvolutionID);
}

}  // namespace Shared
