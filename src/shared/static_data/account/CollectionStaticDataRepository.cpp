/*
 * Turns the collection rows into target lists and tells which collections a player's heroes and
 * disguise kits complete. The constructor parses each item cell and throws on the first faulty
 * one, so later queries work on checked data. A query passes from the repository to the collection
 * and on to its items. Nothing about a player is stored, so each answer is worked out from the
 * arguments.
 */
#include "shared/static_data/account/CollectionStaticDataRepository.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"
#include "tables/GameDataTable.Collections.h"

namespace Shared {
namespace {

// Marks an unused item column, just as an empty cell does. The cell is compared as written, so one
// with a blank between the brackets is parsed, and rejected.
constexpr std::string_view EMPTY_ITEM = "()";

// The two names serve only the message. No return follows the failure, because FailValidation
// never returns.
template <class Enum>
Enum ReadPart(const std::string& part, std::string_view partName, std::string_view typeName) {
    if (const auto member = TryParseMember<Enum>(part))
        return *member;
    FailValidation("{0}[{1}] has invalid format. Enter valid format of {2}", partName, part, typeName);
}

// A cell such as "(Hero, key, A)" loses its brackets and blanks and is split at the commas into
// "Hero", "key" and "A". The first part decides which enum the second is read as.
CollectionTargetItem ReadTargetItem(const std::string& cell) {
    std::vector<std::string> parts;
    // Both brackets are required, so the cell has at least two characters and size() - 2 cannot
    // wrap.
    if (cell.starts_with('(') && cell.ends_with(')'))
        parts = Split(RemoveBlanks(cell.substr(1, cell.size() - 2)), ",");
    // Also catches a cell without brackets, which leaves the list empty. The at() calls below rely
    // on three parts.
    if (parts.size() != 3)
        FailValidation(
            "TargetItemString[{0}] has invalid format. Enter valid format of \"(TargetType, ItemKey, Grade)\"", cell);

    const auto type = ReadPart<CollectionTargetType>(parts.at(0), "CollectionTargetType", "CollectionTargetType");
    const auto grade = ReadPart<Grade>(parts.at(2), "TargetGrade", "Grade");
    switch (type) {
        case CollectionTargetType::Hero:
            return CollectionTargetItem::CreateHeroTargetItem(ReadPart<HeroType>(parts.at(1), "HeroType", "HeroType"),
                                                              grade);
        case CollectionTargetType::DisguiseKit:
            return CollectionTargetItem::CreateDisguiseKit(
                ReadPart<DisguiseKitId>(parts.at(1), "DisguiseKitId", "DisguiseKitId"), grade);
    }
    // Reached when the type has a member without a case above.
    FailValidation("TargetType[{0}] has invalid.", type);
}

// Brings a kit's grade onto the scale that targets use, by name and not by a cast, so the two
// enums need not share their numbers. A new DisguiseGrade throws until it gets a case.
Grade GradeOfSameName(DisguiseGrade grade) {
    switch (grade) {
        case DisguiseGrade::D: return Grade::D;
        case DisguiseGrade::C: return Grade::C;
        case DisguiseGrade::B: return Grade::B;
        case DisguiseGrade::A: return Grade::A;
    }
    throw NotImplementedException(Format("DisguiseGrade[{0}] is not implemented.", grade));
}

}  // namespace

// Sets the one key that belongs to TargetType. IsCompleted reads that key with value(), so type
// and key must match.
CollectionTargetItem CollectionTargetItem::CreateHeroTargetItem(HeroType targetHero, Grade targetGrade) {
    return {.TargetType = CollectionTargetType::Hero, .TargetGrade = targetGrade, .Hero = targetHero};
}

CollectionTargetItem CollectionTargetItem::CreateDisguiseKit(DisguiseKitId targetDisguiseKit, Grade targetGrade) {
    return {
        .TargetType = CollectionTargetType::DisguiseKit, .TargetGrade = targetGrade, .DisguiseKit = targetDisguiseKit};
}

// A hero or kit that the player does not own counts as not completed. One above the target grade
// completes the item too, so the members of Grade must be declared in rising order.
bool CollectionTargetItem::IsCompleted(const OwnedHeroes& heroes, const OwnedDisguiseKits& disguiseKits) const {
    switch (TargetType) {
        case CollectionTargetType::Hero: {
            const HeroData* hero = heroes.Find(Hero.value());
            return hero && hero->Grade >= TargetGrade;
        }
        case CollectionTargetType::DisguiseKit: {
            const DisguiseKitData* kit = disguiseKits.Find(DisguiseKit.value());
            return kit && GradeOfSameName(kit->Grade) >= TargetGrade;
        }
    }
    throw NotImplementedException(Format("CollectionTargetType[{0}] is not implemented.", TargetType));
}

// An empty list would count as completed, which is why the repository's constructor refuses a
// collection without targets.
bool CollectionStaticData::IsCompleted(const OwnedHeroes& heroes, const OwnedDisguiseKits& disguiseKits) const {
    return std::ranges::all_of(TargetItems, [&](const auto& item) { return item.IsCompleted(heroes, disguiseKits); });
}

// CompletionEffect points into the grade effects given to the repository, so those must still be
// alive.
std::string CollectionStaticData::MakeCompletionEffectDescription() const {
    return CompletionEffect->MakeDescription(CompletionEffectParameter1, CompletionEffectParameter2);
}

CollectionStaticDataRepository::CollectionStaticDataRepository(const StaticDataSource& source,
                                                               const GradeEffectStaticDataRepository& gradeEffects) {
    // Every row is read and checked before any is filed, so a faulty row is told before a repeated id.
    std::vector<CollectionStaticData> collections;
    for (const auto& row : source.Rows<GameDataTable::Collections>()) {
        CollectionStaticData collection{
            .CollectionId = row.Id,
            .Name = source.Text(row.NameKey),
            .CompletionEffect = &gradeEffects.Get(row.CompletionEffect),
            .CompletionEffectParameter1 = row.CompletionEffectParameter1,
            .CompletionEffectParameter2 = row.CompletionEffectParameter2,
            .CompletionRewardGems = row.CompletionRewardGems,
        };
        // Unused columns are skipped and need not be the last: a row with only Item1 and Item4
        // filled gets two targets.
        for (const auto& cell : {row.Item1, row.Item2, row.Item3, row.Item4, row.Item5, row.Item6})
            if (!cell.empty() && cell != EMPTY_ITEM)
                collection.TargetItems.push_back(ReadTargetItem(cell));
        if (collection.TargetItems.empty())
            FailValidation("Collection TargetItem이 하나도 없으면 말이 안됩니다. Index[{0}] CollecitonId[{1}]",
                           row.Index, row.Id);
        collections.push_back(std::move(collection));
    }
    FileAll(_collections, std::move(collections), &CollectionStaticData::CollectionId);
}

// Throws for an unknown id, and so do the completion queries that go through it.
const CollectionStaticData& CollectionStaticDataRepository::Get(CollectionId collectionId) const {
    if (const auto* collection = _collections.Find(collectionId))
        return *collection;
    throw InvalidStaticDataException(Format("[{0}] Not Found", collectionId));
}

std::set<CollectionId> CollectionStaticDataRepository::GetAllCollectionIds() const {
    std::set<CollectionId> ids;
    for (const auto& [id, collection] : _collections)
        ids.insert(id);
    return ids;
}

bool CollectionStaticDataRepository::IsCompleted(CollectionId collectionId, const OwnedHeroes& heroesByHeroType,
                                                 const OwnedDisguiseKits& disguiseKits) const {
    return Get(collectionId).IsCompleted(heroesByHeroType, disguiseKits);
}

// One unknown id ends the whole call with an exception, without a partial result. An empty set of
// targets gives an empty set.
std::set<CollectionId> CollectionStaticDataRepository::CheckAndGetCompletedCollections(
    const std::set<CollectionId>& targetCollectionIds, const OwnedHeroes& heroesByHeroType,
    const OwnedDisguiseKits& disguiseKits) const {
    std::set<CollectionId> completed;
    for (const CollectionId id : targetCollectionIds)
        if (IsCompleted(id, heroesByHeroType, disguiseKits))
            completed.insert(id);
    return completed;
}

}  // namespace Shared
