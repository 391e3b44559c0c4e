/*
 * Builds a record for each skill and level, joining the skill sheet with the heroes, and refuses
 * data that breaks the rules the getters rely on. Records live in two places: a map by id and
 * level, and a list per id sorted by level that holds copies. Each loading step uses what earlier
 * ones left behind, so their order matters. Locks are kept apart and decide which skills of a
 * season's deck a player gets.
 */
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

#include <algorithm>

#include "base/Text.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "tables/GameDataTable.SkillLocks.h"
#include "tables/GameDataTable.Skills.h"

namespace Shared {
namespace {

// The least duration a passive skill may have; CheckSkill accepts larger values as well.
constexpr float PassiveDuration = 99999;

bool IsInDeck(std::span<const SkillId> deck, SkillId id) {
    return std::ranges::find(deck, id) != deck.end();
}

// Ownership is not a column of the skill sheet; it is found by scanning the heroes for one whose
// basic skill this is. The hero repository must therefore be loaded first. Most skills may have no
// owner, which gives nullopt.
std::optional<HeroType> FindBasicSkillOwner(const HeroStaticDataRepository& heroes, SkillId id) {
    for (const auto& [heroType, hero] : heroes.HeroStaticDatas())
        if (hero.BasicSkill == id)
            return heroType;
    return std::nullopt;
}

void CheckSkill(const SkillStaticData& skill) {
    if (skill.IsHeroBasicSkill() && !skill.IsHeroDesignatedSkill())
        FailValidation("히어로 기본스킬은 해당 히어로의 전용스킬이어야 합니다. SkillId[{0}] HeroBasicSkillOwner[{1}]",
                       skill.Id, *skill.HeroBasicSkillOwner);
    // Must follow the check above, since the message dereferences DesignatedHero.
    if (skill.IsHeroBasicSkill() && skill.DesignatedHero != skill.HeroBasicSkillOwner)
        FailValidation(
            "히어로 기본스킬은 해당 히어로의 전용스킬이어야 합니다. SkillId[{0}] HeroBasicSkillOwner[{1}] "
            "DesignatedHero[{2}]",
            skill.Id, *skill.HeroBasicSkillOwner, *skill.DesignatedHero);
    if (skill.IconResourcePath.empty())
        FailValidation("Skill 아이콘 경로가 없습니다. 확인해주세요. SkillId[{0}]", skill.Id);
    // The remaining rules concern passives alone, so any other check for all skills belongs above
    // this return.
    if (skill.skillType != SkillType::Passive)
        return;
    if (skill.Duration < PassiveDuration)
        FailValidation("패시브스킬의 Duration은 99999여야 합니다. [{0}] 입력된 값 [{1}]", skill.Id, skill.Duration);
    if (skill.Cooltime > 0)
        FailValidation("패시브스킬의 Cooltime은 0이여야 합니다. [{0}] 입력된 값 [{1}]", skill.Id, skill.Cooltime);
}

// The sheet marks "no designated hero" with HeroType::Invalid, which becomes nullopt here so that
// IsHeroDesignatedSkill can test for a value. The icon path is trimmed before CheckSkill looks at
// it, so a cell of blanks counts as missing.
SkillStaticData ReadSkill(const GameDataTable::Skills& row, const StaticDataSource& source,
                          const HeroStaticDataRepository& heroes) {
    SkillStaticData skill{
        .Id = row.id,
        .skillType = row.SkillType,
        .Level = row.level,
        .Name = source.Text(row.name_key),
        .Description = source.Text(row.description_key),
        .HeroBasicSkillOwner = FindBasicSkillOwner(heroes, row.id),
        .DesignatedHero = row.designatedHero == HeroType::Invalid ? std::nullopt : std::optional(row.designatedHero),
        .Duration = row.duration,
        .Cooltime = row.cooltime,
        .TranscendCondition = row.transcendCondition,
        .Parameter1 = row.param1,
        .Parameter2 = row.param2,
        .Parameter3 = row.param3,
        .Parameter4 = row.param4,
        .Parameter5 = row.param5,
        .Parameter6 = row.param6,
        .CharacterType = row.CharacterType,
        .IconResourcePath = std::string(Trim(row.iconPath)),
        .SkillSFXPath = row.skillSFXPath,
        .SpawnedObjectSFXPath = row.spawnedObjectSFXPath,
        .SkillHitSFXPath = row.skillHitSFXPath,
    };
    CheckSkill(skill);
    return skill;
}

}  // namespace

SkillStaticDataRepository::SkillStaticDataRepository(const StaticDataSource& source,
                                                     const HeroStaticDataRepository& heroes) {
    for (const auto& row : source.Rows<GameDataTable::Skills>())
        _skills.Add({row.id, row.level}, ReadSkill(row, source, heroes));
    // Has to come before BuildLevelLists, which copies the records; links added later would be
    // absent from the lists that GetSkills returns.
    LinkTranscendTargets();
    BuildLevelLists();
    LoadLocks(source);
    CheckLevelCounts();
    CheckTutorialLocks();
}

// Reverses the condition links in two passes. If the max-level record of skill A names B as its
// condition, every level of B lists A among its targets.
void SkillStaticDataRepository::LinkTranscendTargets() {
    OrderedMap<SkillId, std::vector<SkillId>> targetsByCondition;
    // Looking at one level only keeps a skill from being listed again for each of its levels.
    for (const auto& [key, skill] : _skills)
        if (skill.Level == GameConstants::SKILL_MAX_LEVEL && skill.HasTranscendCondition())
            targetsByCondition.GetOrAdd(skill.TranscendCondition).push_back(skill.Id);
    for (auto& [key, skill] : _skills)
        if (const auto* targets = targetsByCondition.Find(skill.Id))
            skill.TranscendTargets = *targets;
}

void SkillStaticDataRepository::BuildLevelLists() {
    for (const auto& [key, skill] : _skills)
        _skillsById.GetOrAdd(skill.Id).push_back(skill);
    for (auto& [id, levels] : _skillsById) {
        // The check below and GetSkillType need ascending levels, whatever the order in the map.
        SortBy(levels, &SkillStaticData::Level);
        int expectedLevel = 1;
        for (const auto& skill : levels) {
            // Levels 1, 2, 4 fail because 3 is expected, and 1, 1 fails because 2 is. Past this
            // loop, the record of level n sits at index n - 1.
            if (skill.Level != expectedLevel)
                FailValidation("{0}의 {1}데이터가 있는데, {2}레벨 데이터가 없습니다. 데이터 확인해주세요.", id,
                               skill.Level, expectedLevel);
            ++expectedLevel;
        }
    }
}

// A lock is accepted only for a skill of the default season deck, and only once per skill.
void SkillStaticDataRepository::LoadLocks(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::SkillLocks>()) {
        if (!IsInDeck(GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK, row.SkillId))
            FailValidation("{0} 스킬이 기본 스킬 덱에 없습니다.", row.SkillId);
        if (_skillLocks.Contains(row.SkillId))
            FailValidation("{0} 스킬이 SkillLocks 테이블에 중복되어 있습니다.", row.SkillId);
        _skillLocks.Add(row.SkillId, {row.SkillId, row.RequiredChapter});
    }
}

// Levels are known to run from 1 without gaps after BuildLevelLists, so the count equals the
// highest level. It must lie between SKILL_MAX_LEVEL and SKILL_TRANSCENDENT_LEVEL, both included.
void SkillStaticDataRepository::CheckLevelCounts() const {
    using GameConstants::SKILL_MAX_LEVEL, GameConstants::SKILL_TRANSCENDENT_LEVEL;
    for (const auto& [id, levels] : _skillsById) {
        const int count = static_cast<int>(levels.size());
        if (count < SKILL_MAX_LEVEL)
            FailValidation("{0}의 MaxLevel이 {1} 까지 있습니다. MaxLevel {2}가 되도록 데이터를 추가해주세요", id, count,
                           SKILL_MAX_LEVEL);
        if (count > SKILL_TRANSCENDENT_LEVEL)
            throw StaticDataValidationError(
                Format("{0}의 MaxLevel이 초월 레벨({1}) 초과하는 레벨{2}까지 있습니다. ", id, SKILL_TRANSCENDENT_LEVEL,
                       count) +
                Format("초월 레벨 {0}까지 데이터를 조정해주세요", SKILL_TRANSCENDENT_LEVEL));
    }
}

// Keeps the tutorial deck and the negative chapters in step: a tutorial skill with chapter 0
// fails, and so does any other skill with -1. Only locks that exist are checked.
void SkillStaticDataRepository::CheckTutorialLocks() const {
    for (const auto& [id, lock] : _skillLocks) {
        const bool isTutorialSkill = IsInDeck(TUTORIAL_SKILL_DECK, id);
        if (isTutorialSkill && lock.RequiredChapter >= 0)
            FailValidation("튜토리얼 스킬로 지정된 스킬 {0}의 요구 챕터는 반드시 -1이어야 합니다.", id);
        if (!isTutorialSkill && lock.RequiredChapter < 0)
            FailValidation("스킬 {0}의 요구 챕터가 -1인데 튜토리얼 스킬로 지정되어 있지 않습니다.", id);
    }
}

// Both parts of the key must match; a known skill at a level it lacks throws too.
const SkillStaticData& SkillStaticDataRepository::Get(SkillKey key) const {
    if (const auto* skill = _skills.Find(key))
        return *skill;
    throw LogicErrorException(Format(
        "[{0}] [{1}] 데이터가 SkillStaticDataRepository에 없음. 이런 상황 나오면 안됨. 초기화데이터 검증이 끝났다면.",
        key.Id, key.Level));
}

const std::vector<SkillStaticData>& SkillStaticDataRepository::GetSkills(SkillId id) const {
    if (const auto* levels = _skillsById.Find(id))
        return *levels;
    throw LogicErrorException(Format(
        "[{0}] 데이터가 SkillStaticDataRepository에 없음. 이런 상황 나오면 안됨. 초기화데이터 검증이 끝났다면.", id));
}

SkillType SkillStaticDataRepository::GetSkillType(SkillId id) const {
    // The lists are never empty, as each is created together with its first record. The type is
    // read from level 1 and stands for all levels.
    return _skillsById.At(id).front().skillType;
}

std::vector<SkillId> SkillStaticDataRepository::GetUserSkillDeck(std::span<const SkillId> seasonSkillDeck,
                                                                 int clearedHighestChapter) const {
    std::vector<SkillId> deck;
    // Each id in the deck needs a lock row. With required chapters -1, 3 and 1 and a highest
    // cleared chapter of 1, the first and third skills are returned.
    for (const SkillId id : seasonSkillDeck)
        if (_skillLocks.At(id).IsUnlocked(clearedHighestChapter))
            deck.push_back(id);
    return deck;
}

}  // namespace Shared
