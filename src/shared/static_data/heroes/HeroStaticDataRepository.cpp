/*
 * Turns the hero sheets into lookup maps, plus a list of reinforcement costs that is indexed by
 * level. The constructor fills them all, and the getters afterwards only read. Grade effects and
 * speeches are optional, so their lookups cope with a missing entry; the other getters expect the
 * row to exist. CheckValidity is a separate step that the constructor does not run, and it proves
 * the level order on which the cost lookup relies.
 */
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/user_data/HeroData.h"
#include "tables/GameDataTable.HeroGradeEffects.h"
#include "tables/GameDataTable.HeroPromotions.h"
#include "tables/GameDataTable.HeroReinforcementCosts.h"
#include "tables/GameDataTable.HeroStats.h"
#include "tables/GameDataTable.Heroes.h"
#include "tables/GameDataTable.HeroesSpeech.h"

namespace Shared {

HeroStaticDataRepository::HeroStaticDataRepository(const StaticDataSource& source) {
    LoadHeroes(source);
    LoadGrowth(source);
    for (const auto& row : source.Rows<GameDataTable::HeroesSpeech>())
        _heroSpeechs.GetOrAdd(row.disguiseKitId)
            .push_back({row.disguiseKitId, row.heroSpeechEventType, source.Text(row.speechKey)});
    // MAX_HERO_LEVEL() calls back() on this list, which is undefined on an empty vector, so an
    // empty sheet has to be stopped here.
    if (_reinforcementCosts.empty())
        FailValidation("HeroReinforcementCosts has no rows.");
}

void HeroStaticDataRepository::LoadHeroes(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Heroes>()) {
        const HitBoxCells hitBox = ReadHitBoxCells(row.index, row.hitBoxOffset, row.hitBoxSize);
        _heroes.Add(row.heroType, {
                                      .HeroType = row.heroType,
                                      .Rarity = row.rarity,
                                      .ElementType = row.elementType,
                                      .BasicSkill = row.basicSkill,
                                      .BasicAttackType = row.basicAttackType,
                                      .SpecialAttackType = row.specialAttackType,
                                      .ColliderRadius = row.colliderRadius,
                                      .MaxHP = row.maxHP,
                                      .AttackPower = row.attackPower,
                                      .MoveSpeed = row.moveSpeed,
                                      .BasicAttackCount = row.basicAttackCount,
                                      .HeroName = source.Text(row.heroName_key),
                                      .HeroDescription = source.Text(row.description_key),
                                      .HitBoxSize = hitBox.Size,
                                      .HitBoxOffset = hitBox.Offset,
                                  });
    }
}

// The maps nested by rarity or hero type are created on demand with GetOrAdd. The costs stay in
// sheet order, because GetReinforcementCostForTargetLevel uses the position in the list as the
// level.
void HeroStaticDataRepository::LoadGrowth(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::HeroStats>()) {
        auto& statsByGrade = _heroStats.GetOrAdd(row.Rarity);
        // The first row of a rarity and grade wins and later ones are skipped. One row is enough,
        // since it holds the base and the step from which the stat at any level is computed.
        if (!statsByGrade.Contains(row.Grade))
            statsByGrade.Add(row.Grade,
                             {row.Rarity, row.Grade, row.AttackPowerDefaultValue, row.AttackPowerIncrementalValue,
                              row.MaxHpDefaultValue, row.MaxHpIncrementalValue});
    }
    for (const auto& row : source.Rows<GameDataTable::HeroReinforcementCosts>())
        _reinforcementCosts.push_back({row.level, row.requiredGolds, row.requiredElements});
    for (const auto& row : source.Rows<GameDataTable::HeroGradeEffects>())
        _heroGradeEffects.GetOrAdd(row.heroType)
            .Add(row.grade, {row.heroType, row.grade, row.gradeEffectType, row.parameter1, row.parameter2});
    for (const auto& row : source.Rows<GameDataTable::HeroPromotions>())
        _heroPromotion.Add(row.grade, {row.grade, row.promotionPointsForNextGrade, row.compensationPromotionPoint});
}

const HeroStaticData& HeroStaticDataRepository::Get(HeroType heroType) const {
    return _heroes.At(heroType);
}

// Needs a row for this exact pair; there is no fallback to another grade.
const HeroStatStaticData& HeroStaticDataRepository::GetHeroStat(Rarity rarity, Grade grade) const {
    return _heroStats.At(rarity).At(grade);
}

// The rarity comes from the hero's static record and the grade from the player's own data, so a
// promotion changes the result without touching the hero sheet.
const HeroStatStaticData& HeroStaticDataRepository::GetHeroStat(const HeroData& heroData) const {
    return GetHeroStat(Get(heroData.HeroType).Rarity, heroData.Grade);
}

// Takes the level to be reached, not the current one: going from level 4 to 5 asks for 5 and reads
// index 4.
const HeroReinforcementCostStaticData& HeroStaticDataRepository::GetReinforcementCostForTargetLevel(
    int targetLevel) const {
    if (targetLevel < 1 || targetLevel > MAX_HERO_LEVEL())
        throw ArgumentOutOfRangeException("targetLevel");
    // Correct only while the rows run 1, 2, 3 and so on without a gap, which FindFault checks.
    return _reinforcementCosts.at(targetLevel - 1);
}

const HeroPromotionStaticData& HeroStaticDataRepository::GetHeroPromotionData(Grade grade) const {
    return _heroPromotion.At(grade);
}

const HeroStaticDataRepository::GradeEffects* HeroStaticDataRepository::GetHeroGradeEffects(HeroType heroType) const {
    return _heroGradeEffects.Find(heroType);
}

// Null covers two cases: the hero has no effects at all, or has some but none at this grade.
const HeroGradeEffectStaticData* HeroStaticDataRepository::GetHeroGradeEffect(HeroType heroType, Grade grade) const {
    const GradeEffects* effects = GetHeroGradeEffects(heroType);
    return effects ? effects->Find(grade) : nullptr;
}

// Returns copies in sheet order, and an empty list when the kit has no speeches or none for this
// event. One event may have several lines.
std::vector<HeroSpeechStaticData> HeroStaticDataRepository::GetHeroSpeechStaticData(
    DisguiseKitId disguiseKitId, HeroSpeechEventType heroSpeechEventType) const {
    std::vector<HeroSpeechStaticData> matching;
    if (const auto* speeches = _heroSpeechs.Find(disguiseKitId))
        for (const auto& speech : *speeches)
            if (speech.HeroSpeechEventType == heroSpeechEventType)
                matching.push_back(speech);
    return matching;
}

// An empty string from FindFault means that the data passed. Only the first fault is logged, so
// fixing one may reveal another on the next run.
bool HeroStaticDataRepository::CheckValidity(ILogger& logger) const {
    const std::string fault = FindFault();
    if (!fault.empty())
        logger.Error(fault);
    return fault.empty();
}

// Checks run in a fixed order, levels, then grade effects, then promotions, and the first failure
// returns.
std::string HeroStaticDataRepository::FindFault() const {
    int expectedLevel = 1;
    for (const auto& cost : _reinforcementCosts) {
        // Levels 1, 2, 4 fail at the third row, with 3 expected and 4 found. A repeated level
        // fails in the same way.
        if (cost.HeroLevel != expectedLevel)
            return Format(
                "HeroReinforcementCosts 테이블에 기록된 레벨의 순서가 잘못되었습니다. 기대값 Level[{0}] 실제값 "
                "Level[{1}]",
                expectedLevel, cost.HeroLevel);
        ++expectedLevel;
    }

    const auto& gradesWithEffect = GameConstants::GRADES_WITH_EFFECT;
    for (const auto& [heroType, effects] : _heroGradeEffects) {
        // The equal count together with the Contains loop below means that a hero has exactly the
        // listed grades, with none extra. Heroes without effect rows are not in this map and so
        // are not visited.
        if (effects.size() != gradesWithEffect.size())
            return Format("HeroType[{0}] 캐릭터의 등급 효과가 {1}개입니다. 캐릭터의 등급 효과는{2}개여야 합니다.",
                          heroType, effects.size(), gradesWithEffect.size());
        for (const Grade grade : gradesWithEffect)
            if (!effects.Contains(grade))
                return Format("HeroGradeEffects 테이블의 값이 누락되거나 순서가 잘못 됨. HeroType[{0}] Grade[{1}]",
                              heroType, grade);
    }

    // Every value of Grade needs a row, because GetHeroPromotionData looks grades up without a
    // fallback.
    for (const Grade grade : EnumValues<Grade>())
        if (!_heroPromotion.Contains(grade))
            return Format("HeroPromotions 테이블에 {0}등급이 누락되었습니다. 채워주세요.", grade);
    return {};
}

}  // namespace Shared
