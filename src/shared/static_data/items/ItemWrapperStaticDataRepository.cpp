/*
 * Turns the rows of the ItemWrappers table into validated reward bundles stored by id, then
 * resolves the service-wide settings against them. The repository constructor passes each row to
 * one BundleBuilder, which copies the plain amounts and has a BundleReader parse the text cells.
 * The first fault throws, so a bad row leaves no repository behind. Package boxes, disguises and
 * equipment must be loaded beforehand, because ids are looked up in them during parsing. The
 * settings come last, since their reward is searched among the finished bundles.
 */
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "tables/GameDataTable.GameServices.h"
#include "tables/ShopRewardDataTable.ItemWrappers.h"

namespace Shared {
namespace {

// The comparison with this word is exact: with a blank beside it, a cell is parsed as data.
constexpr std::string_view NoItems = "Invalid";

using Pieces = std::vector<std::string>;

// The parser follows the width of Count, so a text is measured against the range of the type that
// will store it: int uses TryParseInt, std::int64_t uses TryParseLong.
template <class Count>
std::optional<Count> TryParseCount(std::string_view text) {
    if constexpr (sizeof(Count) == 4)
        return TryParseInt(text);
    else
        return TryParseLong(text);
}

// What a pair column's failures are reported with. The first three are completed by the text at fault; the last two
// are patterns of the bundle id, the key and the count.
struct PairMessages {
    // Callers fill the five fields by position, so swapping two of them here would attach the
    // wrong message to a failure without a compile error. This one is shown with the whole cell,
    // the next two with just the piece that did not parse.
    std::string_view Odd;
    std::string_view BadKey;
    std::string_view BadCount;
    std::string_view Repeated;
    std::string_view NotPositive;
};

// Parses the text cells of one bundle and puts that bundle's id into every failure. It stores no
// results: each method returns a fresh list, or throws at the first bad piece.
class BundleReader {
public:
    explicit BundleReader(const std::string& id) : _id(id) {}

    // The text in what follows the id without a space, which is why the fragments passed in begin
    // with the particle "의". Being noreturn, it lets callers dereference an optional right after
    // the check that calls it.
    [[noreturn]] void Fail(std::string_view what, std::string_view text) const {
        throw StaticDataValidationError("아이템 주머니 " + _id + std::string(what) + " [" + std::string(text) + "]");
    }

    // Brackets and commas both separate, so "(A, 1)(B, 2)" and "A,1,B,2" are the same two pairs.
    std::vector<std::pair<std::string, std::string>> SplitPairs(const std::string& cell, std::string_view odd) const {
        std::vector<std::pair<std::string, std::string>> pairs;
        if (cell == NoItems)
            return pairs;
        const Pieces pieces = SplitPairPieces(cell);
        // "A,1,B" gives three pieces. The whole cell is reported, because no single piece can be
        // blamed for the missing partner.
        if (pieces.size() % 2 != 0)
            Fail(odd, cell);
        // The even count checked above guarantees that i + 1 exists.
        for (std::size_t i = 0; i < pieces.size(); i += 2)
            pairs.emplace_back(pieces[i], pieces[i + 1]);
        return pairs;
    }

    // Every piece counts, so an empty cell or a doubled comma fails; only the sentinel stands for none.
    template <class Member>
    std::vector<Member> ReadMembers(const std::string& cell, std::string_view badPiece) const {
        std::vector<Member> members;
        if (cell == NoItems)
            return members;
        // Blanks are removed before the split, so "A, B" gives the pieces "A" and "B". The order
        // of the cell is kept, and so are repeats.
        for (const std::string& piece : Split(RemoveBlanks(cell), ",")) {
            const std::optional<Member> member = TryParseMember<Member>(piece);
            if (!member)
                Fail(badPiece, piece);
            members.push_back(*member);
        }
        return members;
    }

    // Key, then the key's own check, then count, then the count's check, then a repeated key, then a count below 1.
    template <class Key, class Count>
    std::vector<std::pair<Key, Count>> ReadKeyedCounts(const std::string& cell, const PairMessages& messages,
                                                       const std::function<void(Key)>& checkKey = {},
                                                       const std::function<void(Key)>& checkCounted = {}) const {
        std::vector<std::pair<Key, Count>> entries;
        for (const auto& [keyText, countText] : SplitPairs(cell, messages.Odd)) {
            const std::optional<Key> key = TryParseMember<Key>(keyText);
            if (!key)
                Fail(messages.BadKey, keyText);
            // Runs before the count is parsed, so an unusable key is reported even when its count
            // is malformed too. Both checks are optional and reject a key by throwing.
            if (checkKey)
                checkKey(*key);
            const std::optional<Count> count = TryParseCount<Count>(countText);
            if (!count)
                Fail(messages.BadCount, countText);
            if (checkCounted)
                checkCounted(*key);
            // A linear scan over the entries read so far, which keeps them in cell order. For
            // "(A,1)(A,0)" the second pair is reported as a repeat, not for its zero.
            if (std::ranges::any_of(entries, [&](const auto& entry) { return entry.first == *key; }))
                FailValidation(messages.Repeated, _id, *key);
            if (*count <= 0)
                FailValidation(messages.NotPositive, _id, *key, *count);
            entries.emplace_back(*key, *count);
        }
        return entries;
    }

private:
    // A reference, so the string must outlive the reader. In Build it is the Id of the local
    // bundle, declared before the reader.
    const std::string& _id;
};

// The set drops repeats, so T needs an ordering: [A, A, B] gives 2.
template <class T>
int CountDistinct(const std::vector<T>& items) {
    return static_cast<int>(std::set<T>(items.begin(), items.end()).size());
}

// A plain amount adds one when it is positive, whatever its size, while lists add by their
// entries. Golds 500, PaidGems 10, FreeGems 5, heroes [A, A, B] and two dice entries give 1 + 1 +
// 2 + 2 = 6.
int CountDistinctItems(const ItemWrapperStaticData& bundle) {
    int count = 0;
    // Gems enter as their sum, so paid and free gems together add one at most.
    for (const std::int64_t amount :
         {bundle.Golds, bundle.HarvestGoldsHours, bundle.ResurrectionCoins, bundle.StarCandies, bundle.MoonCandies,
          bundle.EnergyCores, bundle.GetTotalGemAmount()})
        count += amount > 0;
    // A separate loop, because a braced list needs a single element type and these amounts are
    // int.
    for (const int amount : {bundle.Stamina, bundle.RocketFuels, bundle.HologramDiscs, bundle.ArmorTickets,
                             bundle.GlovesTickets, bundle.ShoesTickets, bundle.NecklaceTickets, bundle.RingTickets,
                             bundle.WatchTickets, bundle.MainCharacterTickets, bundle.SubCharacterTickets,
                             bundle.TemporarySpaceCoins, bundle.PermanentSpaceCoins})
        count += amount > 0;
    count += CountDistinct(bundle.HeroesToAcquire) + CountDistinct(bundle.DisguiseKitsToAcquire);
    // Entries are counted as they stand. The keyed lists cannot hold a repeat by now, but
    // equipment and dice can: the same piece of equipment listed twice adds two.
    for (const std::size_t entries : {bundle.PackageBoxes.size(), bundle.HeroesToPromote.size(),
                                      bundle.EquipmentsToAcquire.size(), bundle.Dices.size(), bundle.Sculptures.size(),
                                      bundle.PackageBoxKeys.size(), bundle.EventRoulettesTickets.size()})
        count += static_cast<int>(entries);
    return count;
}

// Combines the parsing of BundleReader with the lookups in the other tables. It keeps nothing
// between rows, so one const builder serves the whole table.
class BundleBuilder {
public:
    BundleBuilder(const PackageBoxStaticDataRepository& packageBoxes, const DisguiseStaticDataRepository& disguises,
                  const EquipmentStaticDataRepository& equipments)
        : _packageBoxes(packageBoxes), _disguises(disguises), _equipments(equipments) {}

    ItemWrapperStaticData Build(const ShopRewardDataTable::ItemWrappers& row) const {
        // The lists start empty and DistinctItemsCount at 0; the steps below fill them. Their
        // order decides which fault is reported when a row has several.
        ItemWrapperStaticData bundle{
            .Id = row.id,
            .Golds = row.golds,
            .HarvestGoldsHours = row.harvest_golds_hours,
            .PaidGems = row.paid_gems,
            .FreeGems = row.free_gems,
            .ResurrectionCoins = row.resurrection_coin,
            .StarCandies = row.star_candies,
            .MoonCandies = row.moon_candis,
            .EnergyCores = row.energy_cores,
            .Stamina = row.stamina,
            .RocketFuels = row.rocket_fuels,
            .HologramDiscs = row.hologram_discs,
            .ArmorTickets = row.armor_tickets,
            .GlovesTickets = row.gloves_tickets,
            .ShoesTickets = row.shoes_tickets,
            .NecklaceTickets = row.necklace_tickets,
            .RingTickets = row.ring_tickets,
            .WatchTickets = row.watch_tickets,
            .MainCharacterTickets = row.main_character_tickets,
            .SubCharacterTickets = row.sub_character_tickets,
            .TemporarySpaceCoins = row.temporary_space_coin,
            .PermanentSpaceCoins = row.permanent_space_coin,
        };
        const BundleReader reader(bundle.Id);
        ReadPackageBoxes(reader, row.package_box_ids, bundle);
        bundle.HeroesToAcquire = reader.ReadMembers<HeroType>(row.heroes, "의 획득할 영웅 타입이 잘못되었습니다.");
        bundle.HeroesToPromote = reader.ReadKeyedCounts<HeroType, std::int64_t>(
            row.heroes_and_promotion_points,
            {"의 승급할 영웅 형식이 잘못되었습니다. 승급할 영웅은 (HeroType, int) 쌍으로 입력해야 합니다.",
             "의 승급할 영웅 타입이 잘못되었습니다.", "의 승급 포인트가 잘못되었습니다.",
             "아이템 주머니 {0}의 승급할 영웅 {1}가 중복됩니다.",
             "아이템 주머니 {0}의 승급할 영웅 {1}의 승급 포인트 {2}가 양이 아닙니다."});
        ReadDisguiseKits(reader, row.disguiseKits, bundle);
        ReadEquipments(reader, row.equipments_id_and_grades, bundle);
        ReadDices(reader, row.dices, bundle);
        // The lambda goes in as the first check, so a sculpture missing from the disguise data is
        // reported before its count is looked at.
        bundle.Sculptures = reader.ReadKeyedCounts<SculptureId, std::int64_t>(
            row.sculptures,
            {"의 획득할 조각상 형식이 잘못되었습니다. 획득할 조각상은 (SculptureId, long) 쌍으로 입력해야 합니다.",
             "의 획득할 조각상 식별자가 잘못되었습니다.", "의 획득할 조각상 개수가 잘못되었습니다.",
             "아이템 주머니 {0}의 획득할 조각상 {1}가 중복됩니다.",
             "아이템 주머니 {0}의 획득할 조각상 {1}의 개수 {2}가 양이 아닙니다."},
            [&](SculptureId sculpture) {
                if (!_disguises.FindSculpture(sculpture))
                    FailValidation("아이템 주머니 {0}의 획득할 조각상 {1}가 유효하지 않습니다.", bundle.Id, sculpture);
            });
        bundle.PackageBoxKeys = reader.ReadKeyedCounts<PackageBoxKey, std::int64_t>(
            row.package_box_keys,
            {"의 획득할 패키지 박스 열쇠 형식이 잘못되었습니다. 획득할 패키지 박스 열쇠는 (PackageBoxKey, long) 쌍으로 "
             "입력해야 합니다.",
             "의 획득할 패키지 박스 열쇠가 잘못되었습니다.", "의 획득할 패키지 박스 열쇠 개수가 잘못되었습니다.",
             "아이템 주머니 {0}의 패키지 박스 열쇠 {1}가 중복됩니다.",
             "아이템 주머니 {0}의 패키지 박스 열쇠 {1}의 개수 {2}가 양이 아닙니다."});
        bundle.EventRoulettesTickets = reader.ReadKeyedCounts<EventRouletteId, std::int64_t>(
            row.event_roulette_tickets,
            {"의 획득할 이벤트 룰렛 티켓 형식이 잘못되었습니다. 획득할 이벤트 룰렛 티켓은 (EventRouletteId, long) "
             "쌍으로 "
             "입력해야 합니다.",
             "의 획득할 이벤트 룰렛 티켓이 잘못되었습니다.", "의 획득할 이벤트 룰렛 티켓 개수가 잘못되었습니다.",
             "아이템 주머니 {0}의 이벤트 룰렛 티켓 {1}가 중복됩니다.",
             "아이템 주머니 {0}의 이벤트 룰렛 티켓 {1}의 개수 {2}가 양이 아닙니다."});
        // Any nonzero value counts as set: Golds 100 with HarvestGoldsHours 0 passes, 100 with 2
        // fails.
        if (bundle.Golds != 0 && bundle.HarvestGoldsHours != 0)
            FailValidation(
                "아이템 주머니 {0}에서 상수로 지급할 골드와 수확 시간에 비례해 지급할 골드 둘 중 하나는 "
                "0이어야 합니다. 한 쪽을 0으로 수정해주세요. Golds[{1}] HarvestGoldsHours[{2}]",
                bundle.Id, bundle.Golds, bundle.HarvestGoldsHours);
        // Has to follow every list above; run earlier, it would count the unread ones as empty.
        bundle.DistinctItemsCount = CountDistinctItems(bundle);
        return bundle;
    }

private:
    void ReadPackageBoxes(const BundleReader& reader, const std::string& cell, ItemWrapperStaticData& bundle) const {
        // The empty braces skip the first check, so the box lookup runs once the count has parsed.
        // Get is called for its exception alone, which rejects an id without a box; the record it
        // returns is dropped.
        const auto boxes = reader.ReadKeyedCounts<PackageBoxId, int>(
            cell,
            {"의 패키지 박스 형식이 잘못되었습니다. 패키지 박스는 (PackageBoxId, int) 쌍으로 입력해야 합니다.",
             "의 패키지 박스 식별자가 잘못되었습니다.", "의 패키지 박스 개수가 잘못되었습니다.",
             "아이템 주머니 {0}의 패키지 박스 {1}가 중복됩니다.",
             "아이템 주머니 {0}의 패키지 박스 {1}의 개수 {2}가 양이 아닙니다."},
            {}, [&](PackageBoxId box) { _packageBoxes.Get(box); });
        // ReadKeyedCounts returns pairs, while the bundle stores named Id and Amount fields.
        for (const auto& [box, amount] : boxes)
            bundle.PackageBoxes.push_back({box, amount});
    }

    // The whole cell is parsed before the first lookup, so a malformed id at the end is reported
    // ahead of an unknown kit at the start.
    void ReadDisguiseKits(const BundleReader& reader, const std::string& cell, ItemWrapperStaticData& bundle) const {
        bundle.DisguiseKitsToAcquire =
            reader.ReadMembers<DisguiseKitId>(cell, "의 획득할 변장 키트 식별자가 잘못되었습니다.");
        for (const DisguiseKitId kit : bundle.DisguiseKitsToAcquire) {
            const DisguiseKitStaticData* found = _disguises.FindDisguiseKit(kit);
            if (!found)
                FailValidation("아이템 주머니 {0}의 획득할 변장 키트 {1}가 변장 키트 테이블에 없습니다.", bundle.Id,
                               kit);
            // A default kit exists in the table but may not be granted by a bundle.
            if (found->IsDefault)
                FailValidation("아이템 주머니 {0}의 획득할 변장 키트 {1}가 기본 키트입니다.", bundle.Id, kit);
        }
    }

    // The second half of a pair is a grade and not a count, so ReadKeyedCounts does not fit. There
    // is no check for repeats: "(X,A)(X,A)" appends two entries.
    void ReadEquipments(const BundleReader& reader, const std::string& cell, ItemWrapperStaticData& bundle) const {
        for (const auto& [idText, gradeText] :
             reader.SplitPairs(cell,
                               "의 획득할 장비 형식이 잘못되었습니다. 획득할 장비는 (EquipmentID, Grade) 쌍으로 "
                               "입력해야 합니다.")) {
            const std::optional<EquipmentId> id = TryParseMember<EquipmentId>(idText);
            if (!id)
                reader.Fail("의 획득할 장비 식별자가 잘못되었습니다.", idText);
            const std::optional<Grade> grade = TryParseMember<Grade>(gradeText);
            if (!grade)
                reader.Fail("의 획득할 장비 등급이 잘못되었습니다.", gradeText);
            // Called for its check on the combination of id and grade; the result is not used
            // here.
            _equipments.RequireAcquirableGrade(*id, *grade);
            bundle.EquipmentsToAcquire.emplace_back(*id, *grade);
        }
    }

    // Static because it needs none of the tables: the event name is stored as the text of the
    // cell. One name in two pairs stays as two entries, their counts not added up.
    static void ReadDices(const BundleReader& reader, const std::string& cell, ItemWrapperStaticData& bundle) {
        for (const auto& [eventName, countText] : reader.SplitPairs(
                 cell, "의 획득할 주사위 형식이 잘못되었습니다. (EventName, NumberOfDices) 쌍으로 입력해야 합니다.")) {
            const std::optional<std::int64_t> count = TryParseLong(countText);
            if (!count)
                reader.Fail("의 획득할 코인 수가 잘못되었습니다.", countText);
            // The bound is 1, so a count of 0 fails like a negative one.
            if (*count < 1)
                FailValidation("아이템 주머니 {0}의 획득할 코인 수가 잘못되었습니다. [{1}]", bundle.Id, *count);
            bundle.Dices.emplace_back(eventName, *count);
        }
    }

    // The three repositories are borrowed and must outlive the builder, which exists just for the
    // run of the repository constructor.
    const PackageBoxStaticDataRepository& _packageBoxes;
    const DisguiseStaticDataRepository& _disguises;
    const EquipmentStaticDataRepository& _equipments;
};

}  // namespace

// The other repositories are used during loading and not kept, so the finished bundles refer to
// their records by id alone.
ItemWrapperStaticDataRepository::ItemWrapperStaticDataRepository(const StaticDataSource& source,
                                                                 const PackageBoxStaticDataRepository& packageBoxes,
                                                                 const DisguiseStaticDataRepository& disguises,
                                                                 const EquipmentStaticDataRepository& equipments) {
    const BundleBuilder builder(packageBoxes, disguises, equipments);
    for (const auto& row : source.Rows<ShopRewardDataTable::ItemWrappers>()) {
        ItemWrapperStaticData bundle = builder.Build(row);
        // Checked after the build, so a repeated row with a fault of its own reports that fault
        // first.
        if (_itemWrappers.Contains(bundle.Id))
            throw StaticDataValidationError("ItemWrapper 테이블에 Id[" + bundle.Id + "] 가 중복됨. 수정하세요.");
        // The key needs a string of its own: passing bundle.Id beside std::move(bundle) could read
        // an id that has already been moved out.
        const std::string id = bundle.Id;
        _itemWrappers.Add(id, std::move(bundle));
    }
}

// For callers to whom a missing bundle is an error in the data. Find returns null instead, for
// those with a better message or a fallback.
const ItemWrapperStaticData& ItemWrapperStaticDataRepository::Get(std::string_view id) const {
    if (const ItemWrapperStaticData* bundle = Find(id))
        return *bundle;
    throw InvalidStaticDataException("ItemWrappers테이블 데이터[" + std::string(id) + "]가 없음.");
}

GameServiceStaticData::GameServiceStaticData(const StaticDataSource& source,
                                             const ItemWrapperStaticDataRepository& itemWrappers) {
    const auto& rows = source.Rows<GameDataTable::GameServices>();
    // Must come before front(), which is undefined on an empty container. Rows after the first are
    // not read.
    if (rows.empty())
        FailValidation("GameServices 테이블이 비어 있습니다. 한 줄을 입력하세요.");
    const auto& row = rows.front();
    SpecialRoulettePlatformProductId = row.SpecialRoulettePlatformProductId;
    // Find rather than Get, so that the failure names the GameServices column holding the wrong
    // id.
    const ItemWrapperStaticData* reward = itemWrappers.Find(row.NewRankingSeasonEnterRewardItemWrapperId);
    if (!reward)
        throw StaticDataValidationError(
            "GameServices 테이블의 NewRankingSeasonEnterRewardItemWrapperId가 잘못됨. 올바른 ItemWrapperId를 "
            "입력하세요. [" +
            row.NewRankingSeasonEnterRewardItemWrapperId + "]");
    // A full copy, so the settings do not depend on the repository's lifetime.
    NewRankingSeasonEnterReward = *reward;
    DefaultMaxStamina = row.MaxStamina;
    // The column is in minutes: 1.5 becomes 90000 milliseconds. Rounding to a whole millisecond
    // removes the fraction that the multiplication may leave.
    StaminaRecoveryInterval = TimeSpan::FromMilliseconds(
        static_cast<double>(std::llround(static_cast<double>(row.StaminaRecoveryInterval) * 60000)));
}

}  // namespace Shared
