// The campaign: a stage per chapter with its price and rewards, and the three harder challenges of each.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/ElementType.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {

// One chapter as read from its row, with the stage linked and the name already turned into text.
struct ChapterStaticData {
    int ChapterNumber = 0;
    std::string ChapterName;
    Shared::ElementType ElementType{};
    // Owned by the stage repository; set for every loaded chapter.
    const Shared::StageStaticData* StageStaticData = nullptr;
    int RequiredStamina = 0;
    // Together with the level-up bonus the base from which PossibleMaximumGoldGaining is worked
    // out.
    std::int64_t TotalDropGold = 0;
    std::int64_t TotalLevelUpBonusGold = 0;
    std::int64_t TotalDropGem = 0;
    std::int64_t TotalRandomEquipmentTicket = 0;
    std::int64_t TotalRandomCharacterTicket = 0;
    std::int64_t RewardAccountExp = 0;
    std::int64_t RewardGold = 0;
    float RecommendedHP = 0;
    float RecommendedAttackPower = 0;
    // At most one of these four is set.
    HeroType FirstClearRewardHeroType = HeroType::Invalid;
    EquipmentId FirstClearRewardEquipmentId = EquipmentId::Invalid;
    // An amount above 0 is what marks a supply box as the reward.
    int FirstClearRewardNormalSupplyBoxAmount = 0;
    int FirstClearRewardRareSupplyBoxAmount = 0;
    // Worked out at loading from the four fields above, so that searches need not look at each of
    // them.
    bool IsExistFirstClearSpecialReward = false;
    std::string ChapterIconSkeletalPath;
    std::string ChapterBackgroundPath;
    std::string ChallengeBannerPath;
    std::string SurvivalRewardBackgroundPath;
    int ActiveSkillCount = 0;
    int PassiveSkillCount = 0;

    // The gold of drops and level-ups with a tenth on top; RewardGold is not part of it.
    std::int64_t PossibleMaximumGoldGaining() const;
    // Unlike gold, gems get no extra tenth.
    std::int64_t PossibleMaximumGemGaining() const { return TotalDropGem; }
};

// One of the three challenges of a chapter, with its entry condition, goal, handicaps and rewards.
struct ChapterChallengeStaticData {
    // Points into the chapter map of the same repository; never null once loaded.
    const ChapterStaticData* TargetChapter = nullptr;
    // CheckValidity wants this to be the stage of the chapter itself.
    const StageStaticData* TargetStage = nullptr;
    ChapterChallengeType ChallengeType{};
    ElementType StageElement{};
    // Invalid admits any hero.
    HeroType EntryConditionsHeroType = HeroType::Invalid;
    std::int64_t RewardGems = 0;
    std::int64_t RewardSpecialDNAs = 0;
    Shared::ChallengeObjectiveType ChallengeObjectiveType{};
    float ChallengeObjectiveTargetAmount = 0;
    // Set exactly when the objective is AcquireTargetSkill, and Invalid otherwise.
    SkillId ChallengeObjectiveTargetSkill = SkillId::Invalid;
    // In the order in which the table's cell names them.
    std::vector<DifficultyEffectType> DifficultyEffectTypes;
};

class ChapterStaticDataRepository {
public:
    ChapterStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages);
    // The challenges and the index by stage point into this object's own chapters, so a copy would
    // refer back to the original.
    ChapterStaticDataRepository(const ChapterStaticDataRepository&) = delete;

    // In ascending order, starting with the chapters below 1; code that counts chapters from 1 has
    // to allow for those.
    const OrderedMap<int, ChapterStaticData>& ImplementedChapters() const { return _chapters; }
    const ChapterStaticData* FindChapter(int chapterNumber) const;
    const ChapterStaticData* FindChapterByStageNumber(int stageNumber) const;
    // Null if the chapter has no such challenge.
    const ChapterChallengeStaticData* FindChapterChallenge(int chapterNumber, ChapterChallengeType challengeType) const;

    bool HasSpecialReward(int chapterNumber) const;
    // The uncleared chapter with a first-clear reward that lies closest; the lower of two equally close.
    const ChapterStaticData* FindNearestSpecialRewardChapter(int chapterNumber, int clearedHighestChapter) const;

    // Logs the first chapter whose challenges are missing or are played on another stage.
    bool CheckValidity(ILogger& logger) const;

private:
    // Called by the constructor once the chapters are complete.
    void LoadChallenges(const StaticDataSource& source, const StageStaticDataRepository& stages);

    OrderedMap<int, ChapterStaticData> _chapters;
    // The order of the key matters: CheckValidity takes the highest challenged chapter from the
    // last entry.
    std::map<std::pair<int, ChapterChallengeType>, ChapterChallengeStaticData> _chapterChallenges;
    // Not owning; the entries lead into the map of chapters.
    OrderedMap<int, const ChapterStaticData*> _chaptersByStageNumber;
};

}  // namespace Shared
