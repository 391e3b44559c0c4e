// Evolution research: two lines of permanent upgrades, each researched one step after another.
#pragma once

#include <cstdint>
#include <string>

#include "base/OrderedMap.h"
#include "shared/types/EvolutionType.h"
#include "shared/types/ResearchResultCodes.h"

namespace Shared {

class AccountLevelStaticDataRepository;
struct StaticDataSource;

struct BasicEvolutionStaticData {
    int basicEvolutionID = 0;
    // The account level it needs.
    int learnLevel = 0;
    EvolutionType basicEvolutionType{};
    float param1 = 0;
    int requiredGold = 0;
    std::string BasicEvolutionName;
    std::string BasicEvolutionDescription;
    std::string EnableIconResourcePath;
    std::string DisableIconResourcePath;

    // Success, or the first thing that stands in the way.
    ResearchBasicEvolutionResultCode CheckResearch(int currentHighestBasicEvolutionID, int accountLevel,
                                                   std::int64_t userGold) const;
    bool IsResearchable(int currentHighestBasicEvolutionID, int accountLevel, std::int64_t userGold) const;
};

struct SpecialEvolutionStaticData {
    int specialEvolutionID = 0;
    int learnLevel = 0;
    EvolutionType specialEvolutionType{};
    float param1 = 0;
    float param2 = 0;
    int requiredGold = 0;
    int requiredSpecialDNA = 0;
    std::string SpecialEvolutionName;
    // Still a format: {0} takes param1 and {1} param2.
    std::string SpecialEvolutionDescription;
    std::string EnableIconResourcePath;
    std::string DisableIconResourcePath;

    // Success, or the first thing that stands in the way.
    ResearchSpecialEvolutionResultCode CheckResearch(int currentHighestSpecialEvolutionID, int accountLevel,
                                                     std::int64_t userGold, std::int64_t userSpecialDNA) const;
    bool IsResearchable(int currentHighestSpecialEvolutionID, int accountLevel, std::int64_t userGold,
                        std::int64_t userSpecialDNA) const;
};

class BasicEvolutionStaticDataRepository {
public:
    BasicEvolutionStaticDataRepository(const StaticDataSource& source,
                                       const AccountLevelStaticDataRepository& accountLevels);

    const OrderedMap<int, BasicEvolutionStaticData>& BasicEvolutionStaticDatas() const {
        return _basicEvolutionStaticDatas;
    }
    const BasicEvolutionStaticData* FindBasicEvolutionStaticData(int basicEvolutionID) const;

private:
    OrderedMap<int, BasicEvolutionStaticData> _basicEvolutionStaticDatas;
};

class SpecialEvolutionStaticDataRepository {
public:
    explicit SpecialEvolutionStaticDataRepository(const StaticDataSource& source);

    const OrderedMap<int, SpecialEvolutionStaticData>& SpecialEvolutionStaticDatas() const {
        return _specialEvolutionStaticDatas;
    }
    const SpecialEvolutionStaticData* FindSpecialEvolutionStaticData(int specialEvolutionID) const;

private:
    OrderedMap<int, SpecialEvolutionStaticData> _specialEvolutionStaticDatas;
};

}  // namespace Shared
