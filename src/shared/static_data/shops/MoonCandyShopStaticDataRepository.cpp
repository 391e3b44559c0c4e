/*
 * Loads the presets of the moon-candy shop and the tables of the pieces shop, and finds the heroes
 * on sale on a given day. Preset cells are text lists of kit and limit pairs, which are parsed,
 * checked against the known disguise kits and kept as one map for each row. The pieces shop files
 * its weekday lists by position with Monday at 0, and the day lookup converts the calendar's
 * weekday to that same index.
 */
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "tables/GameDataTable.CharacterPieces.h"
#include "tables/GameDataTable.MoonCandyShopCatalogues.h"
#include "tables/GameDataTable.PiecesShopEquipmentBoxes.h"
#include "tables/GameDataTable.PiecesShopSchedules.h"

namespace Shared {
namespace {

OrderedMap<DisguiseKitId, int> ReadPurchaseLimits(int preset, const std::string& cell,
                                                  const DisguiseStaticDataRepository& disguises) {
    // Only a cell left empty or marked "Invalid" has no offer; one of blanks or "()" offers no kit at all.
    if (cell.empty() || cell == "Invalid")
        FailValidation("달사탕 상점 카탈로그 {0}의 구매 가능 수량이 비어 있습니다.", preset);
    // The pieces come back as one flat list with kits at even places and limits at odd ones: two
    // pairs give four pieces, read at i = 0 and i = 2. The check for an odd number comes before
    // the loop because the loop reads pieces[i + 1] without a test.
    const std::vector<std::string> pieces = SplitPairPieces(cell);
    if (pieces.size() % 2 != 0)
        FailValidation(
            "달사탕 상점 카탈로그 {0}의 구매 가능 수량 형식이 잘못되었습니다. (DisguiseKitId, int) 쌍으로 "
            "입력해야 합니다. [{1}]",
            preset, cell);
    OrderedMap<DisguiseKitId, int> limits;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const std::optional<DisguiseKitId> kit = TryParseMember<DisguiseKitId>(pieces[i]);
        if (!kit)
            FailValidation("달사탕 상점 카탈로그 {0}의 변장 키트 식별자가 잘못되었습니다. [{1}]", preset, pieces[i]);
        const DisguiseKitStaticData* found = disguises.FindDisguiseKit(*kit);
        if (!found)
            FailValidation("달사탕 상점 카탈로그 {0}의 변장 키트 {1}는 정의되지 않았습니다.", preset, *kit);
        if (found->IsDefault)
            FailValidation("달사탕 상점 카탈로그 {0}에 기본 키트 {1}는 포함될 수 없습니다.", preset, *kit);
        const std::optional<int> count = TryParseInt(pieces[i + 1]);
        if (!count)
            FailValidation("달사탕 상점 카탈로그 {0}의 구매 가능 수량 값이 잘못되었습니다. [{1}]", preset,
                           pieces[i + 1]);
        if (*count <= 0)
            FailValidation("달사탕 상점 카탈로그 {0}의 {1} 구매 가능 수량이 양수가 아닙니다. [{2}]", preset, *kit,
                           *count);
        // TryAdd refuses a kit already in the map, so a kit listed twice fails the load instead of
        // one of its limits being dropped.
        if (!limits.TryAdd(*kit, *count))
            FailValidation("달사탕 상점 카탈로그 {0}에 변장 키트 {1}가 중복됩니다.", preset, *kit);
    }
    return limits;
}

}  // namespace

MoonCandyShopStaticDataRepository::MoonCandyShopStaticDataRepository(const StaticDataSource& source,
                                                                     const DisguiseStaticDataRepository& disguises) {
    for (const auto& row : source.Rows<GameDataTable::MoonCandyShopCatalogues>())
        _catalogues.push_back(
            {row.index, ReadPurchaseLimits(row.index, row.PurchaseLimitAmountsByDisguiseKitId, disguises)});
    // PickRandom draws an index below the number of presets, so there must be at least one to
    // draw.
    if (_catalogues.empty())
        FailValidation("달사탕 상점 카탈로그 프리셋이 1개 이상 존재해야 합니다.");
}

PiecesShopStaticDataRepository::PiecesShopStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::CharacterPieces>())
        if (!_characterPiecesByRarity.TryAdd(row.Rarity, {row.Rarity, row.MaxPiecesPerDay, row.StarCandiesPerPiece}))
            throw InvalidStaticDataException(
                Format("[{0}]에 대한 캐릭터 조각 데이터가 중복되어 있습니다.", row.Rarity));

    constexpr std::string_view schedules = "PiecesShopSchedules";
    const auto& rows = source.Rows<GameDataTable::PiecesShopSchedules>();
    // The rows go into a fixed array by their place in the sheet, so any other row count would
    // leave a day empty or write past the end. DayNumber serves only the message: the sheet itself
    // has to list Monday first.
    if (rows.size() != _piecesShopSchedules.size())
        throw InvalidStaticDataException(
            Format("{0} 테이블의 데이터는 요일별로 하나씩 총 7개가 등록되어 있어야 합니다. "
                   "지금은 [{1}]개가 등록되어 있습니다.",
                   schedules, rows.size()));
    for (std::size_t day = 0; day < rows.size(); ++day)
        for (const std::string& piece : Split(RemoveBlanks(rows[day].Heroes), ",")) {
            const std::optional<HeroType> hero = TryParseMember<HeroType>(piece);
            if (!hero)
                throw InvalidStaticDataException(
                    Format("{0} 테이블 데이터의 요일 번호 [{1}]번이 잘못됨. [{2}]은 잘못된 영웅 "
                           "타입임.",
                           schedules, rows[day].DayNumber, piece));
            _piecesShopSchedules[day].push_back(*hero);
        }

    std::vector<PiecesShopEquipmentBoxStaticData> boxes;
    for (const auto& row : source.Rows<GameDataTable::PiecesShopEquipmentBoxes>())
        boxes.push_back({row.EquipmentBoxType, row.MaxBoxesPerDay, row.StarCandiesPerBox, row.TargetPackageBoxId});
    FileAll(_piecesShopEquipmentBoxesByType, std::move(boxes), &PiecesShopEquipmentBoxStaticData::Type);
}

// Sunday is 0 in the calendar and gives (0 + 6) % 7 = 6, the last list; Monday gives 7 % 7 = 0 and
// Saturday 12 % 7 = 5. The reference points into the repository and is good only as long as it
// lives.
const std::vector<HeroType>& PiecesShopStaticDataRepository::GetTodayPiecesShopHeroes(DateTime utcNow) const {
    // The calendar's week starts on Sunday, the shop's on Monday.
    return _piecesShopSchedules[(static_cast<int>(utcNow.DayOfWeek()) + 6) % 7];
}

}  // namespace Shared
