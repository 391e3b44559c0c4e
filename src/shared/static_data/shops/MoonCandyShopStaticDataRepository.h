// The moon-candy shop, which sells disguise kits from one of several presets of purchase limits, and the pieces
// shop, which sells hero pieces by the weekday and equipment boxes for star candies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Time.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

class DisguiseStaticDataRepository;
struct StaticDataSource;

struct MoonCandyShopCatalogueStaticData {
    int PresetId = 0;
    // In the order of the cell.
    OrderedMap<DisguiseKitId, int> MaxPurchases;
};

class MoonCandyShopStaticDataRepository {
public:
    MoonCandyShopStaticDataRepository(const StaticDataSource& source, const DisguiseStaticDataRepository& disguises);

    const std::vector<MoonCandyShopCatalogueStaticData>& GetAllCatalogues() const { return _catalogues; }
    const MoonCandyShopCatalogueStaticData& PickRandom(Random& random) const {
        return _catalogues[random.Index(_catalogues.size())];
    }

private:
    std::vector<MoonCandyShopCatalogueStaticData> _catalogues;
};

struct CharacterPieceStaticData {
    Shared::Rarity Rarity{};
    std::int64_t MaxPiecesPerDay = 0;
    std::int64_t StarCandiesPerPiece = 0;
};

struct PiecesShopEquipmentBoxStaticData {
    PiecesShopEquipmentBoxType Type{};
    std::int64_t MaxBoxesPerDay = 0;
    std::int64_t StarCandiesPerBox = 0;
    PackageBoxId TargetPackageBoxId{};
};

class PiecesShopStaticDataRepository {
public:
    explicit PiecesShopStaticDataRepository(const StaticDataSource& source);

    const CharacterPieceStaticData* FindCharacterPieceByRarity(Rarity rarity) const {
        return _characterPiecesByRarity.Find(rarity);
    }
    // The day changes at midnight UTC.
    const std::vector<HeroType>& GetTodayPiecesShopHeroes(DateTime utcNow) const;
    const PiecesShopEquipmentBoxStaticData& GetPiecesShopEquipmentBox(PiecesShopEquipmentBoxType type) const {
        return _piecesShopEquipmentBoxesByType.At(type);
    }
    // Heroes of the highest grade a player needs before the boxes are offered.
    static int RequiredUniqueGradeHeroesCountForPurchaseEquipmentBox() { return 8; }

private:
    OrderedMap<Rarity, CharacterPieceStaticData> _characterPiecesByRarity;
    // Monday first.
    std::array<std::vector<HeroType>, 7> _piecesShopSchedules;
    OrderedMap<PiecesShopEquipmentBoxType, PiecesShopEquipmentBoxStaticData> _piecesShopEquipmentBoxesByType;
};

}  // namespace Shared
