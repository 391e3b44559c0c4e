/*
 * Decides when the rewards for getting a certain way through a chapter's stage are earned. A
 * reward waits either for a share of the stage's time or for the appearance of its first to fourth
 * boss. The constructor links each row to its chapter, items and stage events and sets the boss
 * spawns apart. IsConditionClear and GetConditionClearTime then work from those links and use the
 * same thresholds, so a change to one of them belongs in the other too.
 */
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "tables/GameDataTable.ConquestReward.h"

namespace Shared {
namespace {

// Just below a third and two thirds of the stage.
constexpr float OneThird = 0.333333f;
constexpr float TwoThirds = 0.6666666f;

// Which boss meeting a type waits for, from 1; 0 for the types of time.
int BossOrdinal(ConquestRewardOpenType type) {
    using enum Shared::ConquestRewardOpenType;
    // Callers subtract 1 to get an index, so they may use the result only for the boss types; from
    // 0 the unsigned subtraction would wrap round.
    switch (type) {
        case ChapterFirstBossMeet: return 1;
        case ChapterSecondBossMeet: return 2;
        case ChapterThirdBossMeet: return 3;
        case ChapterFourthBossMeet: return 4;
        default: return 0;
    }
}

}  // namespace

int ConquestRewardStaticData::ChapterNumber() const {
    return ChapterStaticData->ChapterNumber;
}

// Takes the time as that of the chapter right after the highest cleared one. With chapter 4
// cleared, rewards up to chapter 4 are met, those of chapter 5 depend on the time, and those of
// chapter 6 are still out of reach.
bool ConquestRewardStaticData::IsConditionClear(int accountClearedHighestChapter,
                                                std::int64_t accountHighestChapterTime) const {
    const int chapter = ChapterNumber();
    if (accountClearedHighestChapter + 1 < chapter)
        return false;
    // Comes before the look at the type, so a cleared chapter needs neither time nor boss data.
    if (accountClearedHighestChapter >= chapter)
        return true;
    const auto time = static_cast<float>(accountHighestChapterTime);
    const float stageTime = ChapterStaticData->StageStaticData->TotalStageTimeSec;
    using enum Shared::ConquestRewardOpenType;
    switch (ConquestRewardOpenType) {
        case Invalid: return false;
        // In a stage of 300 seconds the threshold lies just under 100, so a time of 100 meets it
        // and 99 does not.
        case ChapterOneThird: return time >= stageTime * OneThird;
        case ChapterTwoThird: return time >= stageTime * TwoThirds;
        case ChapterThreeThird: return time >= stageTime;
        case ChapterFirstBossMeet:
        case ChapterSecondBossMeet:
        case ChapterThirdBossMeet:
        case ChapterFourthBossMeet: {
            const auto ordinal = static_cast<std::size_t>(BossOrdinal(ConquestRewardOpenType));
            // The size is tested first to keep the index in range: a second-boss reward on a stage
            // with one boss spawn is simply not met.
            return BossSpawnSageEventStaticDatas.size() >= ordinal &&
                   time >= BossSpawnSageEventStaticDatas[ordinal - 1]->BeginAt;
        }
    }
    // Reached only by a value that none of the cases names.
    throw NotImplementedException(Format("{0} 잘못됨.", ConquestRewardOpenType));
}

// True while the reward is earned but not yet collected, so the caller has to add the id to the
// set once it is handed out.
bool ConquestRewardStaticData::IsAcquirableOnConditionClear(
    int accountClearedHighestChapter, std::int64_t accountHighestChapterTime,
    const std::set<ConquestRewardId>& acquiredConquestRewardIds) const {
    return !acquiredConquestRewardIds.contains(ConquestRewardID) &&
           IsConditionClear(accountClearedHighestChapter, accountHighestChapterTime);
}

// The second of the stage from which IsConditionClear holds for the chapter being played. Where
// that method answers false, for an Invalid type or a missing boss, there is no time to give and
// this one throws.
float ConquestRewardStaticData::GetConditionClearTime() const {
    const float stageTime = ChapterStaticData->StageStaticData->TotalStageTimeSec;
    using enum Shared::ConquestRewardOpenType;
    switch (ConquestRewardOpenType) {
        case ChapterOneThird: return stageTime * OneThird;
        case ChapterTwoThird: return stageTime * TwoThirds;
        case ChapterThreeThird: return stageTime;
        case ChapterFirstBossMeet:
        case ChapterSecondBossMeet:
        case ChapterThirdBossMeet:
        case ChapterFourthBossMeet: {
            const auto ordinal = static_cast<std::size_t>(BossOrdinal(ConquestRewardOpenType));
            if (BossSpawnSageEventStaticDatas.size() < ordinal)
                throw NotImplementedException(
                    Format("{0} 데이터가 존재하지 않습니다. 확인이 필요합니다.", ConquestRewardOpenType));
            // The ordinal counts from 1, the list from 0.
            return BossSpawnSageEventStaticDatas[ordinal - 1]->BeginAt;
        }
        // Leaves the switch for the exception below, which also catches values without a case.
        case Invalid: break;
    }
    throw NotImplementedException(
        Format("{0}의 타입이 잘못 되었거나 아직 구현되지 않아 GetConditionClearTime 반환이 "
               "어렵습니다. 확인이 필요합니다.",
               ConquestRewardOpenType));
}

ConquestRewardStaticDataRepository::ConquestRewardStaticDataRepository(
    const StaticDataSource& source, const ChapterStaticDataRepository& chapters,
    const StageStaticDataRepository& stages, const ItemWrapperStaticDataRepository& itemWrappers) {
    int previousChapter = 1;
    for (const auto& row : source.Rows<GameDataTable::ConquestReward>()) {
        // Each row stays in the chapter of the row before or moves on by one: 1, 1, 1, 2 passes,
        // while 1, 1, 3 fails.
        if (row.chapterNumber != previousChapter && row.chapterNumber != previousChapter + 1)
            FailValidation("챕터[{0}]가 나와야 하는데 [{1}]가 나왔습니다. 챕터를 1씩 증가하도록 설정해주세요",
                           previousChapter + 1, row.chapterNumber);
        const auto id = row.conquestRewardID;
        ConquestRewardStaticData reward{.ConquestRewardID = id, .ConquestRewardOpenType = row.conquestRewardOpenType};
        // The links are filled in one by one and each is checked for null, since the methods above
        // use them without asking.
        reward.ChapterStaticData = chapters.FindChapter(row.chapterNumber);
        if (!reward.ChapterStaticData)
            FailValidation("[{0}]에 입력된 chapterNumber[{1}]의 챕터 데이터가 존재하지 않습니다.", id,
                           row.chapterNumber);
        reward.ConquestRewardItems = itemWrappers.Find(row.conquestRewardItemWrapperId);
        if (!reward.ConquestRewardItems)
            FailValidation("[{0}]에 입력된 conquestRewardItem[{1}]의 보상 데이터의 아이템 정보가 존재하지 않습니다.",
                           id, row.conquestRewardItemWrapperId);
        // Goes by the chapter's stage number, so the chapter must have been found first.
        reward.StageEventStaticDatas = stages.FindStageEvents(reward.ChapterStaticData->StageStaticData->StageNumber);
        if (!reward.StageEventStaticDatas)
            FailValidation("[{0}]에 입력된 chapterNumber[{1}]의 스테이지 이벤트 정보를 불러오지 못했습니다.", id,
                           row.chapterNumber);
        // The events keep their order, so the nth pointer is the nth boss spawn in the stage's
        // list, as the ordinals expect. The pointers lead into the stage repository, which has to
        // outlive the rewards.
        for (const StageEventStaticData& event : *reward.StageEventStaticDatas)
            if (event.EventType == StageEventType::BossSpawn)
                reward.BossSpawnSageEventStaticDatas.push_back(&event);
        _conquestRewardStaticDatas.Add(id, std::move(reward));
        previousChapter = row.chapterNumber;
    }
    // Starting from 0 leaves the chapters below 1 out of the count.
    int lastChapter = 0;
    for (const auto& [number, chapter] : chapters.ImplementedChapters())
        lastChapter = std::max(lastChapter, number);
    // Three rewards for each chapter from 1 on: with 10 as the last chapter there must be 30. A
    // new chapter therefore cannot be loaded without its rewards.
    if (_conquestRewardStaticDatas.Count() != lastChapter * 3)
        FailValidation(
            "생존 보상 개수가 [{0}]개여야 하는데 [{1}]개입니다. 생존 보상 데이터 확인이 필요합니다. 챕터가 "
            "추가되었는데 생존 보상이 추가되지 않은 것으로 추정됩니다. 구현된 마지막 챕터[{2}]",
            lastChapter * 3, _conquestRewardStaticDatas.Count(), lastChapter);
}

// Goes through all rewards and returns those of the chapter in the map's order, or an empty list
// if it has none. The pointers lead into this repository and must not outlive it.
std::vector<const ConquestRewardStaticData*> ConquestRewardStaticDataRepository::FindChapterConquestRewardData(
    int chapterNumber) const {
    std::vector<const ConquestRewardStaticData*> rewards;
    for (const auto& [id, reward] : _conquestRewardStaticDatas)
        if (reward.ChapterNumber() == chapterNumber)
            rewards.push_back(&reward);
    return rewards;
}

}  // namespace Shared
