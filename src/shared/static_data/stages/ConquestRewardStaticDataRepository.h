// The three conquest rewards along each main chapter, opened by surviving long enough in it or by meeting its bosses.
#pragma once

#include <set>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/ConquestTypes.h"

namespace Shared {

// Declared without their definitions, which is enough for the pointers and references used here.
// Code that reads their members must include their own headers.
class ChapterStaticDataRepository;
struct ChapterStaticData;
struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;

// The raw pointers own nothing and start as null, so the chapter, items and events they refer to
// must outlive this struct and stay in place.
struct ConquestRewardStaticData {
    ConquestRewardId ConquestRewardID{};
    // Qualified because the member takes its type's own name, which would otherwise change meaning
    // inside the struct.
    Shared::ConquestRewardOpenType ConquestRewardOpenType{};
    const Shared::ChapterStaticData* ChapterStaticData = nullptr;
    const ItemWrapperStaticData* ConquestRewardItems = nullptr;
    const std::vector<StageEventStaticData>* StageEventStaticDatas = nullptr;
    // Points at single events instead of copying them, so a vector that holds them must not grow
    // or be destroyed while these pointers are in use.
    std::vector<const StageEventStaticData*> BossSpawnSageEventStaticDatas;

    int ChapterNumber() const;
    // The best time counts only in the chapter being played; cleared chapters open everything.
    bool IsConditionClear(int accountClearedHighestChapter, std::int64_t accountHighestChapterTime) const;
    // Player progress comes in through the arguments, as the struct stores none; one shared
    // instance can therefore answer for different accounts.
    bool IsAcquirableOnConditionClear(int accountClearedHighestChapter, std::int64_t accountHighestChapterTime,
                                      const std::set<ConquestRewardId>& acquiredConquestRewardIds) const;
    // Seconds into the chapter.
    float GetConditionClearTime() const;
};

class ConquestRewardStaticDataRepository {
public:
    ConquestRewardStaticDataRepository(const StaticDataSource& source, const ChapterStaticDataRepository& chapters,
                                       const StageStaticDataRepository& stages,
                                       const ItemWrapperStaticDataRepository& itemWrappers);
    // Declaring this also suppresses the implicit move constructor, so a repository is handed
    // around by reference or pointer.
    ConquestRewardStaticDataRepository(const ConquestRewardStaticDataRepository&) = delete;

    const OrderedMap<ConquestRewardId, ConquestRewardStaticData>& ConquestRewardStaticDatas() const {
        return _conquestRewardStaticDatas;
    }
    const ConquestRewardStaticData* FindConquestRewardData(ConquestRewardId conquestRewardId) const {
        return _conquestRewardStaticDatas.Find(conquestRewardId);
    }
    std::vector<const ConquestRewardStaticData*> FindChapterConquestRewardData(int chapterNumber) const;

private:
    OrderedMap<ConquestRewardId, ConquestRewardStaticData> _conquestRewardStaticDatas;
};

}  // namespace Shared
