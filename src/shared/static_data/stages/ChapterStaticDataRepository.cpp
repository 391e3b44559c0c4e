/*
 * Reads the chapters and their challenges, checks them against the numbering they must follow, and
 * answers lookups by chapter, stage and challenge type. Chapters are loaded first, because
 * challenges and the index by stage number hold pointers to them. Errors within a row or in the
 * numbering come up during construction. Whether chapters and challenges match each other is left
 * to CheckValidity, which logs and returns false and has to be called separately.
 */
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

#include "base/Math.h"
#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.ChapterChallenges.h"
#include "tables/GameDataTable.Chapters.h"

namespace Shared {
namespace {

// Chapters are numbered upwards from here, while challenges begin at chapter 1, so chapters -2, -1
// and 0 have none.
constexpr int FirstChapter = -2;
// LoadChallenges casts the remainder of a division by this to ChapterChallengeType, so the values
// 0 to 2 must be its three types in row order.
constexpr int ChallengesPerChapter = 3;

bool HasFirstClearReward(const GameDataTable::Chapters& row) {
    // Each comparison adds 0 or 1. A row with a hero and a rare supply box gives 2 and is refused,
    // whereas five boxes of one sort still count as one kind.
    const int kinds = (row.firstClearRewardHeroType != HeroType::Invalid) +
                      (row.firstClearRewardEquipmentId != EquipmentId::Invalid) +
                      (row.firstClearRewardNormalSupplyBox > 0) + (row.firstClearRewardRareSupplyBox > 0);
    if (kinds > 1)
        FailValidation(
            "Chapter 테이블의 FirstClearReward 종류는 1개만 존재해야합니다. 2개 이상의 컬럼에 값을 입력하면 에러. 한 "
            "챕터에서 한 종류만 주세요.");
    // False means that no reward is set, which is allowed.
    return kinds == 1;
}

// Besides copying the cells it resolves the name's text key, links the stage and checks the
// first-clear reward. The address of the stage is kept, so the stage repository has to outlive the
// chapters.
ChapterStaticData ReadChapter(const GameDataTable::Chapters& row, const StaticDataSource& source,
                              const StageStaticDataRepository& stages) {
    return {
        .ChapterNumber = row.chapterNumber,
        .ChapterName = source.Text(row.name_key),
        .ElementType = row.stage_element,
        .StageStaticData = &stages.Get(row.stageNumber),
        .RequiredStamina = row.required_stamina,
        .TotalDropGold = row.total_drop_gold,
        .TotalLevelUpBonusGold = row.total_level_up_bonus_gold,
        .TotalDropGem = row.total_drop_gem,
        .TotalRandomEquipmentTicket = row.total_drop_randomEquipmentTicket,
        .TotalRandomCharacterTicket = row.total_drop_randomCharacterTicket,
        .RewardAccountExp = row.reward_account_exp,
        .RewardGold = row.reward_gold,
        .RecommendedHP = row.recommendedHP,
        .RecommendedAttackPower = row.recommendedAttackpower,
        .FirstClearRewardHeroType = row.firstClearRewardHeroType,
        .FirstClearRewardEquipmentId = row.firstClearRewardEquipmentId,
        .FirstClearRewardNormalSupplyBoxAmount = row.firstClearRewardNormalSupplyBox,
        .FirstClearRewardRareSupplyBoxAmount = row.firstClearRewardRareSupplyBox,
        .IsExistFirstClearSpecialReward = HasFirstClearReward(row),
        .ChapterIconSkeletalPath = row.chapterIconSkeletalPath,
        .ChapterBackgroundPath = row.chpaterSelectedBackgroundPath,
        .ChallengeBannerPath = row.challengeBannerPath,
        .SurvivalRewardBackgroundPath = row.survivalRewardPath,
        .ActiveSkillCount = row.activeSkillCount,
        .PassiveSkillCount = row.passiveSkillCount,
    };
}

// Checks the skill against the objective in both directions: AcquireTargetSkill must name one, and
// every other objective must leave it Invalid. Code that reads a challenge can therefore tell from
// either of the two whether a skill is involved.
SkillId ReadTargetSkill(const GameDataTable::ChapterChallenges& row) {
    const auto objective = row.challenge_objective_type;
    const auto skill = row.challenge_objective_target_skill;
    const bool needsSkill = objective == ChallengeObjectiveType::AcquireTargetSkill;
    if (needsSkill && skill == SkillId::Invalid)
        FailValidation("도전 목표 종류가 {0}임에도 불구하고 대상 스킬이 {1}입니다. {2}가 아니도록 수정해주세요.",
                       objective, skill, SkillId::Invalid);
    if (!needsSkill && skill != SkillId::Invalid)
        FailValidation("도전 목표 종류가 {0}임에도 불구하고 대상 스킬이 {1}입니다. {2}이도록 수정해주세요.", objective,
                       skill, SkillId::Invalid);
    return skill;
}

// Reads a list of names parted by commas. Blanks are removed first, so "A, B" and "A,B" give the
// same two names. Order and repeated names are kept as written.
std::vector<DifficultyEffectType> ReadDifficultyEffects(const std::string& cell) {
    std::vector<DifficultyEffectType> effects;
    for (const auto& name : Split(RemoveBlanks(cell), ",")) {
        const auto effect = TryParseDefinedMember<DifficultyEffectType>(name);
        // Quotes the whole cell and not just the name that failed, so that the cell can be found
        // in the table.
        if (!effect)
            throw InvalidStaticDataException("DifficultyEffects 테이블 데이터의 챕터 기믹 효과 [" + cell +
                                             "]이 잘못됨.");
        effects.push_back(*effect);
    }
    return effects;
}

}  // namespace

std::int64_t ChapterStaticData::PossibleMaximumGoldGaining() const {
    // The two amounts are added as whole numbers and then raised by a tenth: 1000 dropped and 500
    // of bonus give 1650.
    return ToLong(static_cast<float>(TotalDropGold + TotalLevelUpBonusGold) * 1.1f);
}

ChapterStaticDataRepository::ChapterStaticDataRepository(const StaticDataSource& source,
                                                         const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::Chapters>()) {
        ChapterStaticData chapter = ReadChapter(row, source, stages);
        // Compares the number with the chapters held so far, so it has to run before this one is
        // added. CheckValidity relies on the unbroken numbering to work out the last chapter from
        // the count.
        ExpectNextNumber(_chapters, row.chapterNumber,
                         "챕터[{0}]가 나와야 하는데 [{1}]가 나왔습니다. 챕터를 1씩 단조증가하도록 설정해주세요",
                         FirstChapter);
        _chapters.Add(row.chapterNumber, std::move(chapter));
    }
    // Needs all chapters in place, since each challenge looks up its chapter and keeps a pointer
    // to it.
    LoadChallenges(source, stages);
    // The index points at the entries of the map itself, so no chapter may be added or removed
    // after this.
    for (const auto& [number, chapter] : _chapters)
        _chaptersByStageNumber.Add(chapter.StageStaticData->StageNumber, &chapter);
}

// Works out from a row's position which chapter and type it must belong to, and refuses the row if
// its own cells say otherwise. The table thus has to list the three types of chapter 1, then those
// of chapter 2, and so on.
void ChapterStaticDataRepository::LoadChallenges(const StaticDataSource& source,
                                                 const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::ChapterChallenges>()) {
        // The map's size serves as the row's position, because every row that passes adds exactly
        // one new key.
        const int position = static_cast<int>(_chapterChallenges.size());
        // The fifth row has position 4: 1 + 4 / 3 gives chapter 2, and 4 % 3 gives type 1, the
        // second of its three.
        const int chapterNumber = 1 + position / ChallengesPerChapter;
        const auto type = static_cast<ChapterChallengeType>(position % ChallengesPerChapter);
        if (row.chapter_number != chapterNumber)
            FailValidation("챕터[{0}] 나와야 하는데 [{1}]가 나왔습니다. 챕터를 1씩 단조증가하도록 설정해주세요",
                           chapterNumber, row.chapter_number);
        if (row.challenge_type != type)
            FailValidation("챕터[{0}]의 난이도로 [{1}] 나와야 하는데 [{2}]가 나왔습니다. 난이도를 차례로 설정해주세요",
                           chapterNumber, type, row.challenge_type);
        const ChapterStaticData* chapter = FindChapter(chapterNumber);
        // Reached when the challenges run on past the last chapter.
        if (!chapter)
            FailValidation("챕터 도전 [{0}]에 대응하는 챕터가 없습니다.", chapterNumber);

        const StageStaticData& stage = stages.Get(row.stage_number);
        // The skill and the effects are checked while the entry is being built, so a bad cell
        // stops the loading before anything is inserted.
        _chapterChallenges.insert({{chapterNumber, type},
                                   {
                                       .TargetChapter = chapter,
                                       .TargetStage = &stage,
                                       .ChallengeType = type,
                                       .StageElement = row.stage_element,
                                       .EntryConditionsHeroType = row.entry_conditions_hero_type,
                                       .RewardGems = row.reward_gems,
                                       .RewardSpecialDNAs = row.reward_special_dnas,
                                       .ChallengeObjectiveType = row.challenge_objective_type,
                                       .ChallengeObjectiveTargetAmount = row.challenge_objective_target_amount,
                                       .ChallengeObjectiveTargetSkill = ReadTargetSkill(row),
                                       .DifficultyEffectTypes = ReadDifficultyEffects(row.difficulty_effect_types),
                                   }});
    }
}

const ChapterStaticData* ChapterStaticDataRepository::FindChapter(int chapterNumber) const {
    return _chapters.Find(chapterNumber);
}

const ChapterStaticData* ChapterStaticDataRepository::FindChapterByStageNumber(int stageNumber) const {
    const auto* chapter = _chaptersByStageNumber.Find(stageNumber);
    // The index stores pointers, so Find yields a pointer to one; the outer pointer is null when
    // no chapter uses the stage.
    return chapter ? *chapter : nullptr;
}

// Null for chapters below 1, which have no challenges, as well as for unknown ones.
const ChapterChallengeStaticData* ChapterStaticDataRepository::FindChapterChallenge(
    int chapterNumber, ChapterChallengeType challengeType) const {
    const auto found = _chapterChallenges.find({chapterNumber, challengeType});
    return found == _chapterChallenges.end() ? nullptr : &found->second;
}

// An unknown chapter counts as one without a reward.
bool ChapterStaticDataRepository::HasSpecialReward(int chapterNumber) const {
    const ChapterStaticData* chapter = FindChapter(chapterNumber);
    return chapter && chapter->IsExistFirstClearSpecialReward;
}

// Looks both ways from chapterNumber but only at chapters above the highest cleared one. With
// chapterNumber 6, chapter 3 cleared and rewards in 2, 4 and 8, chapter 2 is skipped and 4 and 8
// both lie two away, so 4 is returned. Null when no reward is left.
const ChapterStaticData* ChapterStaticDataRepository::FindNearestSpecialRewardChapter(int chapterNumber,
                                                                                      int clearedHighestChapter) const {
    const ChapterStaticData* nearest = nullptr;
    for (const auto& [number, chapter] : _chapters) {
        if (!chapter.IsExistFirstClearSpecialReward || number <= clearedHighestChapter)
            continue;
        // Chapters come in ascending order and only a strictly smaller distance replaces the one
        // found, which is what settles a tie for the lower chapter.
        if (!nearest || std::abs(number - chapterNumber) < std::abs(nearest->ChapterNumber - chapterNumber))
            nearest = &chapter;
    }
    return nearest;
}

bool ChapterStaticDataRepository::CheckValidity(ILogger& logger) const {
    // Follows from the numbering without gaps: 13 chapters starting at -2 end at 10.
    const int lastChapter = FirstChapter + _chapters.Count() - 1;
    // The map sorts by chapter before type, so its last key holds the highest chapter with a
    // challenge.
    const int lastChallenged = _chapterChallenges.empty() ? 0 : _chapterChallenges.rbegin()->first.first;
    if (_chapterChallenges.empty() || lastChapter != lastChallenged) {
        logger.Error(
            Format("구현된 마지막 챕터 번호는 [{0}]이고, 구현된 마지막 챕터 도전 번호는 [{1}]입니다. 챕터와 챕터 "
                   "도전은 항상 쌍으로 구현해주세요.",
                   lastChapter, lastChallenged));
        return false;
    }
    // A chapter or challenge without a stage needs no check here: it fails while it is read.
    for (const auto& [key, challenge] : _chapterChallenges) {
        const int stage = challenge.TargetStage->StageNumber;
        const int chapterStage = challenge.TargetChapter->StageStaticData->StageNumber;
        // A challenge is meant to be a harder run of the chapter's own stage, so the two stage
        // numbers must agree.
        if (stage != chapterStage) {
            logger.Error(
                Format("챕터 도전 [{0}]의 스테이지 번호는 [{1}]인데, 챕터 [{2}]의 스테이지 번호는 [{3}]입니다. 챕터와 "
                       "챕터 도전의 스테이지는 동일하게 설정해주세요.",
                       key.first, stage, key.first, chapterStage));
            return false;
        }
    }
    return true;
}

}  // namespace Shared
