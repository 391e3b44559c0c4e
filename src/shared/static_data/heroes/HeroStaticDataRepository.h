// The playable heroes: what each one is, how it grows with level and grade, and what it says in a stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "base/Vec2.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/ElementType.h"
#include "shared/types/Grade.h"
#include "shared/types/GradeEffectType.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {

struct HeroData;
struct StaticDataSource;

struct HeroStaticData {
    Shared::HeroType HeroType{};
    Shared::Rarity Rarity{};
    Shared::ElementType ElementType{};
    SkillId BasicSkill{};
    HeroAttackActionType BasicAttackType{};
    HeroAttackActionType SpecialAttackType{};
    float ColliderRadius = 0;
    // Stages take a hero's hit points and attack power from HeroStatStaticData, not from these two.
    float MaxHP = 0;
    float AttackPower = 0;
    float MoveSpeed = 0;
    int BasicAttackCount = 0;
    std::string HeroName;
    std::string HeroDescription;
    // Zero stands for a square around the collider.
    Vec2 HitBoxSize;
    Vec2 HitBoxOffset;
};

// A stat is its default value plus its incremental value times the hero's level.
struct HeroStatStaticData {
    Shared::Rarity Rarity{};
    Shared::Grade Grade{};
    float AttackPowerDefaultValue = 0;
    float AttackPowerIncrementalValue = 0;
    float MaxHpDefaultValue = 0;
    float MaxHpIncrementalValue = 0;
};

// The cost of reaching HeroLevel from the level below.
struct HeroReinforcementCostStaticData {
    int HeroLevel = 0;
    std::int64_t RequiredGoldsForReinforcement = 0;
    int RequiredElementsForReinforcement = 0;
};

struct HeroGradeEffectStaticData {
    Shared::HeroType HeroType{};
    Shared::Grade Grade{};
    Shared::GradeEffectType GradeEffectType{};
    float Parameter1 = 0;
    float Parameter2 = 0;
};

struct HeroPromotionStaticData {
    Shared::Grade Grade{};
    std::int64_t PromotionPointsForNextGrade = 0;
    // Paid for acquiring a hero again, by the hero's initial grade.
    std::int64_t CompensationPromotionPoint = 0;
};

struct HeroSpeechStaticData {
    Shared::DisguiseKitId DisguiseKitId{};
    Shared::HeroSpeechEventType HeroSpeechEventType{};
    std::string SpeechText;
};

class HeroStaticDataRepository {
public:
    using GradeEffects = OrderedMap<Grade, HeroGradeEffectStaticData>;

    explicit HeroStaticDataRepository(const StaticDataSource& source);

    const OrderedMap<HeroType, HeroStaticData>& HeroStaticDatas() const { return _heroes; }
    const HeroStaticData& Get(HeroType heroType) const;
    const HeroStatStaticData& GetHeroStat(Rarity rarity, Grade grade) const;
    const HeroStatStaticData& GetHeroStat(const HeroData& heroData) const;

    int MAX_HERO_LEVEL() const { return _reinforcementCosts.back().HeroLevel; }
    const HeroReinforcementCostStaticData& GetReinforcementCostForTargetLevel(int targetLevel) const;
    const HeroPromotionStaticData& GetHeroPromotionData(Grade grade) const;

    // Both are null when there is no such row.
    const GradeEffects* GetHeroGradeEffects(HeroType heroType) const;
    const HeroGradeEffectStaticData* GetHeroGradeEffect(HeroType heroType, Grade grade) const;

    std::vector<HeroSpeechStaticData> GetHeroSpeechStaticData(DisguiseKitId disguiseKitId,
                                                              HeroSpeechEventType heroSpeechEventType) const;

    // Logs the first gap in the levels, grade effects or promotions.
    bool CheckValidity(ILogger& logger) const;

private:
    void LoadHeroes(const StaticDataSource& source);
    void LoadGrowth(const StaticDataSource& source);
    std::string FindFault() const;

    OrderedMap<HeroType, HeroStaticData> _heroes;
    OrderedMap<Rarity, OrderedMap<Grade, HeroStatStaticData>> _heroStats;
    std::vector<HeroReinforcementCostStaticData> _reinforcementCosts;
    OrderedMap<Grade, HeroPromotionStaticData> _heroPromotion;
    OrderedMap<HeroType, GradeEffects> _heroGradeEffects;
    OrderedMap<DisguiseKitId, std::vector<HeroSpeechStaticData>> _heroSpeechs;
};

}  // namespace Shared
