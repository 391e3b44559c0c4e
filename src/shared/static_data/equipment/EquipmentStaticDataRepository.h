// Everything fixed about equipment: the pieces, what each slot, rarity and grade gives, what a level costs, how pieces
// combine and come apart, and the effects each piece unlocks by grade.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/GradeEffectType.h"
#include "shared/types/StatType.h"

namespace Shared {

struct EquipmentData;
struct StaticDataSource;

struct EquipmentStaticData {
    EquipmentId Id{};
    EquipmentSlot Slot{};
    Shared::Rarity Rarity{};
    std::string Name;
    std::string Description;
    std::string IconPath;
};

// The stat a piece gives at level L is DefaultValue + IncrementalValue * L.
struct EquipmentStatStaticData {
    Shared::EquipmentSlot EquipmentSlot{};
    Shared::Rarity Rarity{};
    Shared::Grade Grade{};
    Shared::StatType StatType{};
    float DefaultValue = 0;
    float IncrementalValue = 0;
};

// What it costs to bring a piece to this level.
struct EquipmentReinforcementCostStaticData {
    int EquipmentLevel = 0;
    std::int64_t RequiredGoldsForReinforcement = 0;
    int RequiredElementsForReinforcement = 0;
};

// A piece of the target grade rises one grade by consuming that many pieces of its slot and of the source grade.
struct EquipmentCombinationStaticData {
    Grade TargetEquipmentGrade{};
    Grade SourceEquipmentGrade{};
    int RequiredSourceEquipmentsAmount = 0;
    bool NeedsSameEquipments = false;
};

// Taking a piece of the target grade apart brings it back to the disassembled grade, with materials of that grade.
struct EquipmentDisassemblyStaticData {
    Grade TargetEquipmentGrade{};
    Grade DisassembledGrade{};
    int EquipmentMaterialsAmount = 0;
    std::int64_t RequiredGems = 0;
};

struct EquipmentGradeEffectStaticData {
    Shared::EquipmentId EquipmentId{};
    Grade EquipmentGrade{};
    Shared::GradeEffectType GradeEffectType{};
    float Parameter1 = 0;
    float Parameter2 = 0;
};

class EquipmentStaticDataRepository {
public:
    using GradeEffects = OrderedMap<Grade, EquipmentGradeEffectStaticData>;

    EquipmentStaticDataRepository(const StaticDataSource& source);
    EquipmentStaticDataRepository(const EquipmentStaticDataRepository&) = delete;

    int MAX_EQUIPMENT_LEVEL = 0;

    const EquipmentStaticData& Get(EquipmentId id) const;
    const EquipmentStaticData* Find(EquipmentId id) const { return _equipments.Find(id); }
    // Special equipment is never handed out below the grade it is acquired at; the piece must exist.
    const EquipmentStaticData& RequireAcquirableGrade(EquipmentId id, Grade grade) const;
    const EquipmentStatStaticData& GetEquipmentStat(const EquipmentData& equipmentData) const;
    const EquipmentStatStaticData& GetEquipmentStat(EquipmentSlot slot, Rarity rarity, Grade grade) const;
    const EquipmentReinforcementCostStaticData& GetReinforcementCostForTargetLevel(int targetLevel) const;
    const GradeEffects* GetEquipmentGradeEffects(EquipmentId id) const { return _gradeEffects.Find(id); }
    const EquipmentGradeEffectStaticData* GetEquipmentGradeEffect(EquipmentId id, Grade grade) const;
    const EquipmentCombinationStaticData* FindEquipmentCombinationData(Grade targetEquipmentGrade) const {
        return _equipmentCombinationDatas.Find(targetEquipmentGrade);
    }
    const EquipmentDisassemblyStaticData* FindEquipmentDisassemblyData(Grade targetEquipmentGrade) const {
        return _equipmentDisassemblyDatas.Find(targetEquipmentGrade);
    }
    // How many pieces of the source grade one piece of the target grade is worth through combinations.
    int GetRequiredSourceGradesForTargetGrade(Grade targetGrade, Grade sourceGrade) const;

    const OrderedMap<EquipmentId, EquipmentStaticData>& Equipments() const { return _equipments; }

    // Logs the first fault at Error level.
    bool CheckValidity() const;

private:
    void LoadCombinations(const StaticDataSource& source);
    std::string FindFault() const;
    bool CheckDisassemblies() const;

    OrderedMap<EquipmentId, EquipmentStaticData> _equipments;
    OrderedMap<EquipmentSlot, OrderedMap<Rarity, OrderedMap<Grade, EquipmentStatStaticData>>> _equipmentStats;
    std::vector<EquipmentReinforcementCostStaticData> _reinforcementCosts;
    OrderedMap<Grade, EquipmentCombinationStaticData> _equipmentCombinationDatas;
    OrderedMap<Grade, EquipmentDisassemblyStaticData> _equipmentDisassemblyDatas;
    OrderedMap<EquipmentId, GradeEffects> _gradeEffects;
    ILogger& _logger;
};

}  // namespace Shared
