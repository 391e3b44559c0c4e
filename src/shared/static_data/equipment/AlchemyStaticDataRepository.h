// Alchemy raises top-grade equipment further: each alchemy grade grants an effect and an additional stat whose value
// is rolled by tier, with better tiers the more material points are put in.
#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"

namespace Shared {

// Keeps the alchemy tables in memory and answers lookups on them. A piece and an alchemy grade
// lead to a row that names two types: one is the key to the effect, the other, together with a
// grade, the key to the parameters of the additional effect. How well such a parameter rolls
// depends on a factor from 0 to 1, which is turned into chances by tier. The equipment repository
// is held by reference, so it must be built first and must outlive this object.
class EquipmentStaticDataRepository;
struct EquipmentData;
struct StaticDataSource;

struct AlchemyEffectStaticData {
    AlchemyEffectType Type{};
    float Parameter1 = 0;
    float Parameter2 = 0;
    // {0} and {1} take the parameters.
    std::string DescriptionFormat;

    std::string GetDescription() const;
};

// The field types are written with Shared:: because each field has the same name as its type and
// would hide it inside the struct.
struct EquipmentAlchemyEffectStaticData {
    Shared::EquipmentId EquipmentId{};
    Shared::AlchemyGrade AlchemyGrade{};
    Shared::AlchemyEffectType AlchemyEffectType{};
    Shared::AlchemyAdditionalEffectType AlchemyAdditionalEffectType{};
};

struct AlchemyAdditionalEffectParameterStaticData {
    AlchemyAdditionalEffectType Type{};
    AlchemyGrade Grade{};
    // The values a parameter of each tier can take, rising.
    OrderedMap<AlchemyAdditionalEffectTier, std::vector<float>> ParametersByTier;
    // {0} takes the parameter or a range, {1} a colour.
    std::string DescriptionFormat;

    std::string GetDescription(float parameter) const;
    std::string GetDescriptionWithMinMaxRange(AlchemyAdditionalEffectTier tier) const;
};

struct AlchemyAdditionalEffectProbabilityStaticData {
    // The factor, from 0 to 1, at which these chances hold exactly.
    float ProbabilityDeterminantFactor = 0;
    OrderedMap<AlchemyAdditionalEffectTier, float> ProbabilitiesByTier;
};

class AlchemyStaticDataRepository {
public:
    AlchemyStaticDataRepository(const StaticDataSource& source, const EquipmentStaticDataRepository& equipments);
    // Declaring the copy constructor, even as deleted, also suppresses the implicit move. The
    // object stays where it was built, so the references its getters hand out keep pointing into
    // live maps.
    AlchemyStaticDataRepository(const AlchemyStaticDataRepository&) = delete;

    const AlchemyEffectStaticData& GetAlchemyEffect(AlchemyEffectType type) const { return _alchemyEffects.At(type); }
    // Both keys must be present: the piece needs rows at all, and one of them for this alchemy
    // grade.
    const EquipmentAlchemyEffectStaticData& GetEquipmentAlchemyEffect(EquipmentId equipmentId,
                                                                      AlchemyGrade alchemyGrade) const {
        return _equipmentAlchemyEffects.At(equipmentId).At(alchemyGrade);
    }
    const AlchemyAdditionalEffectParameterStaticData& GetAlchemyAdditionalEffectParameters(
        AlchemyAdditionalEffectType type, AlchemyGrade grade) const {
        return _alchemyAdditionalEffectParameters.At(type).At(grade);
    }
    // Between two rows of the table the chances are interpolated.
    OrderedMap<AlchemyAdditionalEffectTier, float> CalculateAlchemyAdditionalEffectProbabilitiesByTier(
        float probabilityDeterminantFactor) const;
    // The caller owns the generator and its state advances with the draw; the repository keeps no
    // random state, which lets the method be const.
    float GetRandomAlchemyAdditionalEffectParameter(AlchemyAdditionalEffectType type, AlchemyGrade grade,
                                                    float probabilityDeterminantFactor, Random& random) const;
    int GetGuaranteedSuccessAlchemyPoint(AlchemyGrade grade) const { return _guaranteedSuccessAlchemyPoints.At(grade); }
    int GetGuaranteedTopTierAlchemyPoint(AlchemyGrade grade) const { return _guaranteedTopTierAlchemyPoints.At(grade); }
    int GetMaterialAlchemyPoint(const EquipmentData& equipment) const;
    // Having a row in the effect table is what makes a piece a target; there is no separate list
    // to keep in step. It says nothing about which alchemy grades have a row.
    bool IsAlchemyTargetEquipment(EquipmentId equipmentId) const {
        return _equipmentAlchemyEffects.Contains(equipmentId);
    }
    // SS and above.
    static bool IsAlchemyTargetGrade(Grade grade) { return static_cast<int>(grade) > 9; }
    bool CanAlchemizeEquipment(const EquipmentData& equipment) const;
    bool CanChangeAlchemyAdditionalEffectParameter(const EquipmentData& equipment, AlchemyGrade grade) const;

private:
    void LoadEffects(const StaticDataSource& source);
    void LoadParameters(const StaticDataSource& source);
    void LoadProbabilities(const StaticDataSource& source);
    void LoadPoints(const StaticDataSource& source);

    const EquipmentStaticDataRepository& _equipments;
    OrderedMap<AlchemyEffectType, AlchemyEffectStaticData> _alchemyEffects;
    OrderedMap<EquipmentId, OrderedMap<AlchemyGrade, EquipmentAlchemyEffectStaticData>> _equipmentAlchemyEffects;
    OrderedMap<AlchemyAdditionalEffectType, OrderedMap<AlchemyGrade, AlchemyAdditionalEffectParameterStaticData>>
        _alchemyAdditionalEffectParameters;
    std::vector<AlchemyAdditionalEffectProbabilityStaticData> _alchemyAdditionalEffectProbabilities;
    OrderedMap<AlchemyGrade, int> _guaranteedSuccessAlchemyPoints;
    OrderedMap<AlchemyGrade, int> _guaranteedTopTierAlchemyPoints;
    // Keyed by rarity first, then grade. The rarity belongs to the piece's static data, not to the
    // grade a player's piece has reached.
    OrderedMap<Rarity, OrderedMap<Grade, int>> _materialAlchemyPoints;
};

}  // namespace Shared
