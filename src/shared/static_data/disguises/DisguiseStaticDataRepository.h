// Disguise kits, the costumes of the heroes: the effects they can roll, the kits and each hero's default one, their
// artwork, the pools their slots roll from, what a reroll and a promotion cost, and the sculptures traded for kits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/DisguiseEffectData.h"

namespace Shared {

class HeroStaticDataRepository;
struct StaticDataSource;

struct DisguiseEffectStaticData {
    DisguiseEffectType Type{};
    bool IsCrownDisguiseEffect = false;
    OrderedMap<DisguiseEffectTier, std::pair<float, float>> ParametersByTier;
    // {0} and {1} take the tier's parameters, {2} the tier's colour.
    std::string DescriptionFormat;
};

struct DisguiseKitStaticData {
    DisguiseKitId Id{};
    HeroType TargetHero{};
    bool IsDefault = false;
    // Invalid for a kit without a fixed effect.
    DisguiseEffectType BaseEffectType{};
    DisguiseEffectTier BaseEffectTier{};
    std::string Name;
    // A kit the player lacks is listed until then, in UTC.
    DateTime DisplayForNotOwnedUserUntil;
};

struct DisguiseKitImagePathStaticData {
    Shared::DisguiseKitId DisguiseKitId{};
    std::string SD_AnimationPath;
    std::string SD_WholeBodyImagePath;
    std::string SD_FaceImagePath;
    std::string LD_AnimationPath;
    std::string LD_WholeBodyImagePath;
    std::string LD_FaceImagePath;
    // Empty for a default kit.
    std::string PromotionPointIconPath;
};

struct DisguiseEffectSlotResetStaticData {
    DisguiseGrade Grade{};
    std::int64_t RequiredGold = 0;
    std::int64_t RequiredGem = 0;
    std::int64_t RequiredStarCandy = 0;
};

struct DisguiseKitPromotionStaticData {
    DisguiseGrade Grade{};
    std::int64_t PromotionPointsForNextGrade = 0;
    std::int64_t CompensationPromotionPoint = 0;
};

struct SculptureStaticData {
    SculptureId Id{};
    std::vector<DisguiseKitId> TargetDisguiseKits;
};

// What the slots of one kit roll from: per grade a crown effect and a list of ordinary ones, each with a weight.
struct DisguiseEffectPoolStaticData {
    using WeightedEffect = std::pair<DisguiseEffectType, int>;

    struct Row {
        DisguiseGrade Grade{};
        DisguiseEffectType Type{};
        int Weight = 0;
    };

    DisguiseEffectPoolStaticData(DisguiseKitId id, const std::vector<Row>& rowsInSamePool,
                                 const OrderedMap<DisguiseEffectType, DisguiseEffectStaticData>& disguiseEffects);

    DisguiseKitId Id{};
    OrderedMap<DisguiseGrade, WeightedEffect> CrownDisguiseEffects;
    OrderedMap<DisguiseGrade, std::vector<WeightedEffect>> DisguiseEffectPools;

    int GetTotalWeightForPool(DisguiseGrade poolGrade) const;
    // The crown effect of the slot's grade and the ordinary effects of every grade up to it.
    int GetTotalWeightForSlot(DisguiseGrade slotGrade) const;
};

class DisguiseStaticDataRepository {
public:
    DisguiseStaticDataRepository(const StaticDataSource& source, const HeroStaticDataRepository& heroes);
    DisguiseStaticDataRepository(const DisguiseStaticDataRepository&) = delete;

    const DisguiseKitStaticData* FindDisguiseKit(DisguiseKitId id) const { return _disguiseKits.Find(id); }
    const DisguiseKitStaticData& GetDisguiseKit(DisguiseKitId id) const { return _disguiseKits.At(id); }
    std::optional<DisguiseEffectData> FindBaseEffect(DisguiseKitId id) const;
    DisguiseKitId GetDefaultKitId(HeroType hero) const { return _defaultKits.At(hero); }
    // The hero's kits, the default one among them, by ascending id.
    std::vector<DisguiseKitId> GetAllDisguiseKitIds(HeroType hero) const;
    const DisguiseKitImagePathStaticData& GetDisguiseKitImagePath(DisguiseKitId id) const {
        return _disguiseKitImagePaths.At(id);
    }
    const DisguiseEffectStaticData& GetDisguiseEffect(DisguiseEffectType type) const {
        return _disguiseEffects.At(type);
    }
    const DisguiseEffectPoolStaticData* FindDisguiseEffectPool(DisguiseKitId id) const {
        return _disguiseEffectPools.Find(id);
    }
    const DisguiseEffectSlotResetStaticData* FindDisguiseEffectSlotReset(DisguiseGrade grade) const {
        return _disguiseEffectSlotResets.Find(grade);
    }
    const DisguiseKitPromotionStaticData* FindDisguiseKitPromotion(DisguiseGrade grade) const {
        return _disguiseKitPromotions.Find(grade);
    }
    const SculptureStaticData* FindSculpture(SculptureId id) const { return _sculptures.Find(id); }

    const OrderedMap<DisguiseKitId, DisguiseKitStaticData>& DisguiseKits() const { return _disguiseKits; }

private:
    void LoadEffects(const StaticDataSource& source);
    void LoadKits(const StaticDataSource& source, const HeroStaticDataRepository& heroes);
    void LoadImagePaths(const StaticDataSource& source);
    void LoadPools(const StaticDataSource& source);
    void LoadSlotResetsAndPromotions(const StaticDataSource& source);
    void LoadSculptures(const StaticDataSource& source);

    OrderedMap<DisguiseEffectType, DisguiseEffectStaticData> _disguiseEffects;
    OrderedMap<DisguiseKitId, DisguiseKitStaticData> _disguiseKits;
    OrderedMap<HeroType, DisguiseKitId> _defaultKits;
    OrderedMap<DisguiseKitId, DisguiseKitImagePathStaticData> _disguiseKitImagePaths;
    OrderedMap<DisguiseKitId, DisguiseEffectPoolStaticData> _disguiseEffectPools;
    OrderedMap<DisguiseGrade, DisguiseEffectSlotResetStaticData> _disguiseEffectSlotResets;
    OrderedMap<DisguiseGrade, DisguiseKitPromotionStaticData> _disguiseKitPromotions;
    OrderedMap<SculptureId, SculptureStaticData> _sculptures;
};

}  // namespace Shared
