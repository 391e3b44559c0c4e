/*
 * Folds the rows of the PackageBoxes sheet into one record per box id, with a pool and weights for
 * each kind of prize. The repository constructor groups the rows by id and gives each group to its
 * own BoxBuilder, whose Add checks a row and files its prize, and whose Take hands over the
 * result. Heroes, disguises and equipment must be loaded first, because prizes are looked up in
 * them to validate them or learn their rarity. A faulty row throws and ends the loading.
 */
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "tables/ShopRewardDataTable.PackageBoxes.h"

namespace Shared {
namespace {

constexpr std::string_view Sheet = "PackageBoxes";
// Marks the two text cells as empty; the hero and kit columns use the Invalid member of their own
// enum.
constexpr std::string_view None = "Invalid";

using Row = ShopRewardDataTable::PackageBoxes;

// The prefix uses {0} for the sheet and {1} for the box id, so the placeholders of a caller's
// pattern start at {2}.
template <class... Arguments>
[[noreturn]] void FailBox(PackageBoxId id, std::string_view pattern, const Arguments&... arguments) {
    throw InvalidStaticDataException(
        Format(std::string("{0}테이블 데이터[{1}]가 잘못됨. ").append(pattern), Sheet, id, arguments...));
}

// Gathers the rows of a single box. Pools and totals grow with each Add, so a builder must not be
// reused for another id.
class BoxBuilder {
public:
    BoxBuilder(PackageBoxId id, const HeroStaticDataRepository& heroes, const DisguiseStaticDataRepository& disguises,
               const EquipmentStaticDataRepository& equipments)
        : _heroes(heroes), _disguises(disguises), _equipments(equipments) {
        _box.Id = id;
    }

    void Add(const Row& row) {
        // Parsed for each row, so a bad flag fails even where there is no prize to preview.
        const std::optional<bool> preview = TryParseFlag(row.displayPreview);
        if (!preview)
            throw NotImplementedException(Format("{0} 상품의 {1} 값은 true 혹은 false가 되어야합니다.(대소문자 무관)",
                                                 _box.Id, "displayPreview"));
        // Each comparison adds 0 or 1. A row with a hero and an equipment gives 2 and fails; a row
        // with none gives 0 and is allowed.
        const int prizes = (row.hero != HeroType::Invalid) + (row.disguiseKit != DisguiseKitId::Invalid) +
                           (row.equipment_id_and_grade != None) + (row.equipment_element_and_amount != None);
        if (prizes > 1)
            FailBox(_box.Id, "row에 아이템 하나만 존재해야 함. [{2}] [{3}] [{4}] [{5}]", row.equipment_id_and_grade,
                    row.hero, row.disguiseKit, row.equipment_element_and_amount);

        // After the check above, at most one of these four branches runs.
        if (row.hero != HeroType::Invalid)
            AddHero(row, *preview);
        if (row.disguiseKit != DisguiseKitId::Invalid)
            AddDisguiseKit(row, *preview);
        if (row.equipment_id_and_grade != None)
            AddEquipment(row, *preview);
        // Takes no preview flag, because the box has no preview list for elements.
        if (row.equipment_element_and_amount != None)
            AddEquipmentElement(row);
        // Outside the branches on purpose: a hero row of weight 70 and a row without a prize of
        // weight 30 make 100, which leaves 30 in 100 for no prize.
        _box.TotalChanceWeight += row.weight;
    }

    // Moves the record out, so call it once, after the last Add.
    PackageBoxStaticData Take() { return std::move(_box); }

private:
    void AddHero(const Row& row, bool preview) {
        const HeroChanceInfo chance{row.hero, row.weight};
        _box.Heroes.push_back(chance);
        // A special hero is in both lists. With a special hero of weight 5 and another of 15,
        // Heroes holds both and the special total is 5.
        if (_heroes.Get(row.hero).Rarity == Rarity::Special) {
            _box.SpecialHeroes.push_back(chance);
            _box.SpecialHeroesTotalChanceWeight += row.weight;
        }
        if (preview)
            _box.HeroesToDisplayPreview.push_back(row.hero);
    }

    void AddDisguiseKit(const Row& row, bool preview) {
        const DisguiseKitStaticData* kit = _disguises.FindDisguiseKit(row.disguiseKit);
        // Must precede the test of IsDefault, which reads through the pointer.
        if (!kit)
            FailBox(_box.Id, "없는 변장 키트 [{2}]", row.disguiseKit);
        if (kit->IsDefault)
            FailBox(_box.Id, "변장 키트 [{2}]가 기본 키트임.", row.disguiseKit);
        _box.DisguiseKits.push_back({row.disguiseKit, row.weight});
        _box.DisguiseKitsTotalChanceWeight += row.weight;
        if (preview)
            _box.DisguiseKitsToDisplayPreview.push_back(row.disguiseKit);
    }

    void AddEquipment(const Row& row, bool preview) {
        // The comma is the sole separator here; brackets would stay part of the pieces.
        const std::vector<std::string> pieces = Split(RemoveBlanks(row.equipment_id_and_grade), ",");
        if (pieces.size() != 2)
            FailBox(_box.Id, "장비는 EquipmentID, Grade 형식으로 입력해야 함. [{2}]", row.equipment_id_and_grade);
        const std::optional<EquipmentId> id = TryParseMember<EquipmentId>(pieces[0]);
        if (!id)
            FailBox(_box.Id, "잘못된 장비 식별자 [{2}]", pieces[0]);
        const std::optional<Grade> grade = TryParseMember<Grade>(pieces[1]);
        if (!grade)
            FailBox(_box.Id, "잘못된 장비 등급 [{2}]", pieces[1]);

        // Runs before the pools are touched and supplies the record whose rarity decides on the
        // special pool.
        const bool special = _equipments.RequireAcquirableGrade(*id, *grade).Rarity == Rarity::Special;
        const EquipmentChanceInfo chance{*id, *grade, row.weight};
        _box.Equipments.push_back(chance);
        // Epic goes by grade and special by rarity, so one prize can be in both. A special
        // equipment of grade A and weight 10 adds 10 to each total, and the two must not be
        // summed.
        if (*grade == Grade::A) {
            _box.EpicEquipments.push_back(chance);
            _box.EpicEquipmentsTotalChanceWeight += row.weight;
        }
        if (special) {
            _box.SpecialEquipments.push_back(chance);
            _box.SpecialEquipmentsTotalChanceWeight += row.weight;
        }
        if (preview)
            _box.EquipmentsToDisplayPreview.emplace_back(*id, *grade);
    }

    void AddEquipmentElement(const Row& row) {
        const std::vector<std::string> pieces = Split(RemoveBlanks(row.equipment_element_and_amount), ",");
        if (pieces.size() != 2)
            FailBox(_box.Id, "장비강화티켓은 EquipemntSlotType, int 형식으로 입력해야 함. [{2}]",
                    row.equipment_element_and_amount);
        const std::optional<EquipmentSlot> slot = TryParseMember<EquipmentSlot>(pieces[0]);
        if (!slot)
            FailBox(_box.Id, "잘못된 장비티켓 슬롯 [{2}]", pieces[0]);
        const std::optional<std::int64_t> amount = TryParseLong(pieces[1]);
        // The first half guards the dereference in the second; 0 and negative amounts are refused.
        if (!amount || *amount <= 0)
            FailBox(_box.Id, "잘못된 갯수 [{2}]", pieces[1]);
        _box.EquipmentElements.push_back({*slot, *amount, row.weight});
    }

    const HeroStaticDataRepository& _heroes;
    const DisguiseStaticDataRepository& _disguises;
    const EquipmentStaticDataRepository& _equipments;
    // Filled row by row, and left moved-from after Take.
    PackageBoxStaticData _box;
};

}  // namespace

// Checks its argument, unlike the other three factories, so a result holding an element has a real
// slot and an amount of at least 1.
PackageBoxPickResult PackageBoxPickResult::PickedEquipmentElement(
    std::pair<EquipmentSlot, std::int64_t> equipmentElement) {
    if (equipmentElement.first == EquipmentSlot::Invalid)
        throw ArgumentException(
            Format("장비강화티켓 장비슬롯은 Invalid면 안됨 [{0}] (equipmentElement)", equipmentElement.first));
    if (equipmentElement.second <= 0)
        throw ArgumentException(
            Format("장비강화티켓 갯수는 0보다 커야 함 [{0}] (equipmentElement)", equipmentElement.second));
    return {.EquipmentElement = equipmentElement};
}

PackageBoxStaticDataRepository::PackageBoxStaticDataRepository(const StaticDataSource& source,
                                                               const HeroStaticDataRepository& heroes,
                                                               const DisguiseStaticDataRepository& disguises,
                                                               const EquipmentStaticDataRepository& equipments) {
    for (const auto& [id, rows] : GroupBy(source.Rows<Row>(), &Row::id)) {
        // A fresh builder for each group keeps one box's totals out of the next.
        BoxBuilder builder(id, heroes, disguises, equipments);
        for (const Row& row : rows)
            builder.Add(row);
        _packageBoxes.Add(id, builder.Take());
    }
}

// The throw is also how item wrappers reject the id of a box that does not exist.
const PackageBoxStaticData& PackageBoxStaticDataRepository::Get(PackageBoxId id) const {
    if (const PackageBoxStaticData* box = _packageBoxes.Find(id))
        return *box;
    throw InvalidStaticDataException(Format("{0}테이블 데이터[{1}]가 없음.", Sheet, id));
}

}  // namespace Shared
