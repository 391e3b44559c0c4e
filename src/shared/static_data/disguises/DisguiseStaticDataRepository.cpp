/*
 * Loads the disguise tables into ordered maps while the repository is constructed and rejects
 * inconsistent data there, so that later lookups need few checks of their own. The effects come
 * first because kits and pools refer to them, and the kits come before artwork, pools and
 * sculptures, which are checked against the kit map. Default and other kits follow opposite rules:
 * a default kit has no fixed effect, promotion icon, pool or place in a sculpture, while any other
 * kit needs an icon and a pool. The pool type keeps crown effects apart from ordinary ones and
 * sums the weights for a grade or a slot.
 */
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "tables/GameDataTable.DisguiseEffectPools.h"
#include "tables/GameDataTable.DisguiseEffectSlotResets.h"
#include "tables/GameDataTable.DisguiseEffects.h"
#include "tables/GameDataTable.DisguiseKitImagePaths.h"
#include "tables/GameDataTable.DisguiseKitPromotions.h"
#include "tables/GameDataTable.DisguiseKits.h"
#include "tables/GameDataTable.Sculptures.h"

namespace Shared {
namespace {

// Throws with the owner, column and cell text when the cell is not a flag. The owner's type is a
// template parameter because effects are reported by type and kits by id.
template <class Key>
bool ReadFlag(Key owner, std::string_view column, const std::string& cell) {
    const std::optional<bool> flag = TryParseFlag(cell);
    if (!flag)
        throw NotImplementedException(
            Format("{0}의 [{1}: {2}] 데이터가 잘못되었습니다. 대소문자 무관 true 혹은 false만 가능합니다.", owner,
                   column, cell));
    return *flag;
}

}  // namespace

// Expects rows already grouped by kit id. Once built, the pool has exactly one crown effect and at
// least one ordinary effect for each grade with effects, and no effect type occurs in it twice.
DisguiseEffectPoolStaticData::DisguiseEffectPoolStaticData(
    DisguiseKitId id, const std::vector<Row>& rowsInSamePool,
    const OrderedMap<DisguiseEffectType, DisguiseEffectStaticData>& disguiseEffects)
    : Id(id) {
    // The grouping ignores the grade, so a type listed once under each of two grades counts as 2
    // and is rejected. A slot's total spans several grades, and such a type would otherwise weigh
    // in twice for one slot.
    for (const auto& [type, rows] : GroupBy(rowsInSamePool, &Row::Type))
        if (rows.size() > 1)
            FailValidation("변장 효과 풀 {0}에 중복된 변장 효과 {1}가 {2}개 있습니다.", id, type, rows.size());

    const auto& grades = GameConstants::DISGUISE_GRADES_WITH_EFFECT;
    // Each grade gets an empty list up front, so that At finds one for every valid row and the
    // emptiness check at the end also covers grades that had no row.
    for (const DisguiseGrade grade : grades)
        DisguiseEffectPools.Add(grade, {});
    for (const Row& row : rowsInSamePool) {
        if (std::ranges::find(grades, row.Grade) == grades.end())
            FailValidation("변장 효과 풀 {0}의 등급 {1}가 유효하지 않습니다.", id, row.Grade);
        // The row does not say whether its effect is a crown effect; only the effect table does,
        // so that table has to be loaded before any pool is built.
        const DisguiseEffectStaticData* effect = disguiseEffects.Find(row.Type);
        if (!effect)
            FailValidation("변장 효과 풀 {0}의 변장 효과 {1}가 변장 효과 테이블에 없습니다.", id, row.Type);
        if (effect->IsCrownDisguiseEffect) {
            // TryAdd refuses a second crown effect for a grade, which is how a surplus one is
            // noticed.
            if (!CrownDisguiseEffects.TryAdd(row.Grade, {row.Type, row.Weight}))
                FailValidation(
                    "변장 효과 풀 {0}의 변장 등급 {1}에 왕관 변장 효과가 2개 이상 있습니다. 왕관 변장 효과는 "
                    "각 등급마다 오직 하나만 존재해야 합니다.",
                    id, row.Grade);
        } else {
            DisguiseEffectPools.At(row.Grade).push_back({row.Type, row.Weight});
        }
    }
    // Missing entries can only be told once all rows are in. GetTotalWeightForSlot reads the crown
    // entry with At and counts on this check.
    for (const DisguiseGrade grade : grades) {
        if (!CrownDisguiseEffects.Contains(grade))
            FailValidation(
                "변장 효과 풀 {0}의 변장 등급 {1}에 왕관 변장 효과가 하나도 없습니다. 왕관 변장 효과는 각 "
                "등급마다 오직 하나만 존재해야 합니다.",
                id, grade);
        if (DisguiseEffectPools.At(grade).empty())
            FailValidation("변장 효과 풀 {0}의 변장 등급 {1}에 속한 변장 효과가 하나도 없습니다.", id, grade);
    }
}

// Leaves out the crown effect of the grade. The grade must be one of DISGUISE_GRADES_WITH_EFFECT,
// as the constructor makes lists for no others.
int DisguiseEffectPoolStaticData::GetTotalWeightForPool(DisguiseGrade poolGrade) const {
    int total = 0;
    for (const auto& [type, weight] : DisguiseEffectPools.At(poolGrade))
        total += weight;
    return total;
}

// Crown weights of lower grades are not counted. With ordinary totals of 10, 20 and 40 for three
// ascending grades and a crown weight of 5 on the second, a slot of the second grade gives 5 + 10
// + 20 = 35.
int DisguiseEffectPoolStaticData::GetTotalWeightForSlot(DisguiseGrade slotGrade) const {
    int total = CrownDisguiseEffects.At(slotGrade).second;
    for (const DisguiseGrade grade : GameConstants::DISGUISE_GRADES_WITH_EFFECT) {
        // Stopping here depends on DISGUISE_GRADES_WITH_EFFECT being in ascending order; a lower
        // grade listed after a higher one would be left out of the sum.
        if (grade > slotGrade)
            break;
        total += GetTotalWeightForPool(grade);
    }
    return total;
}

DisguiseStaticDataRepository::DisguiseStaticDataRepository(const StaticDataSource& source,
                                                           const HeroStaticDataRepository& heroes) {
    LoadEffects(source);
    LoadKits(source, heroes);
    // LoadKits has by now checked that each hero in the hero repository has exactly one default
    // kit, so GetDefaultKitId finds an entry for each of them.
    for (const auto& [id, kit] : _disguiseKits)
        if (kit.IsDefault)
            _defaultKits.Add(kit.TargetHero, id);
    LoadImagePaths(source);
    LoadPools(source);
    LoadSlotResetsAndPromotions(source);
    LoadSculptures(source);
}

void DisguiseStaticDataRepository::LoadEffects(const StaticDataSource& source) {
    // Every row is read and checked before any is filed, so a faulty row is told before a repeated type.
    std::vector<DisguiseEffectStaticData> effects;
    for (const auto& row : source.Rows<GameDataTable::DisguiseEffects>()) {
        // A kit uses Invalid to say that it has no fixed effect, so the value cannot also name a
        // real effect.
        if (row.Type == DisguiseEffectType::Invalid)
            FailValidation("변장 효과 타입은 Invalid일 수 없습니다.");
        effects.push_back({
            .Type = row.Type,
            .IsCrownDisguiseEffect = ReadFlag(row.Type, "IsCrownDisguiseEffect", row.IsCrownDisguiseEffect),
            .ParametersByTier = {{DisguiseEffectTier::Low, {row.LowTierParameter1, row.LowTierParameter2}},
                                 {DisguiseEffectTier::Medium, {row.MediumTierParameter1, row.MediumTierParameter2}},
                                 {DisguiseEffectTier::High, {row.HighTierParameter1, row.HighTierParameter2}}},
            .DescriptionFormat = source.Text(row.DescriptionKey),
        });
    }
    FileAll(_disguiseEffects, std::move(effects), &DisguiseEffectStaticData::Type);
}

void DisguiseStaticDataRepository::LoadKits(const StaticDataSource& source, const HeroStaticDataRepository& heroes) {
    // As with the effects, a faulty row is told before a repeated id.
    std::vector<DisguiseKitStaticData> kits;
    for (const auto& row : source.Rows<GameDataTable::DisguiseKits>()) {
        // The date is parsed before the flag but tested after it, so a row with both cells wrong
        // is reported for its flag.
        const std::optional<DateTime> until = TryParseDateTimeCell(row.DisplayForNotOwnedUserUntil);
        const bool isDefault = ReadFlag(row.Id, "IsDefault", row.IsDefault);
        if (!until)
            FailValidation("{0}의 BeginAt[{1}] 데이터가 잘못됨.", row.Id, row.DisplayForNotOwnedUserUntil);
        kits.push_back({
            .Id = row.Id,
            .TargetHero = row.TargetHero,
            .IsDefault = isDefault,
            .BaseEffectType = row.BaseEffectType,
            .BaseEffectTier = row.BaseEffectTier,
            .Name = source.Text(row.NameKey),
            .DisplayForNotOwnedUserUntil = *until,
        });
    }
    FileAll(_disguiseKits, std::move(kits), &DisguiseKitStaticData::Id);
    for (const auto& [id, kit] : _disguiseKits) {
        if (kit.TargetHero == HeroType::Invalid)
            FailValidation("{0} 변장 키트의 대상 캐릭터가 Invalid입니다.", id);
        if (kit.IsDefault && kit.BaseEffectType != DisguiseEffectType::Invalid)
            FailValidation("{0} 기본 키트의 기본 효과 종류가 Invalid가 아닌 {1}입니다.", id, kit.BaseEffectType);
        // Another kit may leave its base effect at Invalid or name a type from the effect table.
        // Invalid is exempt from the lookup because LoadEffects never files it.
        if (!kit.IsDefault && kit.BaseEffectType != DisguiseEffectType::Invalid &&
            !_disguiseEffects.Contains(kit.BaseEffectType))
            FailValidation("{0} 변장 키트의 기본 효과 {1}가 변장 효과 테이블에 없습니다.", id, kit.BaseEffectType);
    }
    // Starting from the heroes also finds a hero without any kit, which a walk over the kits would
    // miss. Both 0 and 2 default kits fail.
    for (const auto& [hero, data] : heroes.HeroStaticDatas()) {
        const auto defaults = std::ranges::count_if(_disguiseKits, [hero](const auto& entry) {
            return entry.second.TargetHero == hero && entry.second.IsDefault;
        });
        if (defaults != 1)
            FailValidation("{0} 캐릭터의 기본 키트는 반드시 1개여야 합니다.", hero);
    }
}

void DisguiseStaticDataRepository::LoadImagePaths(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::DisguiseKitImagePaths>())
        _disguiseKitImagePaths.Add(
            row.DisguiseKitId,
            {row.DisguiseKitId, row.SD_AnimationPath, row.SD_WholeBodyImagePath, row.SD_FaceImagePath,
             row.LD_AnimationPath, row.LD_WholeBodyImagePath, row.LD_FaceImagePath, row.PromotionPointIconPath});
    // Walks the kits rather than the paths, since a kit without artwork leaves no trace in the
    // path map.
    for (const auto& [id, kit] : _disguiseKits)
        if (!_disguiseKitImagePaths.Contains(id))
            FailValidation("{0} 변장 키트의 이미지 경로가 없습니다.", id);
    // The icon path must be filled in exactly when the kit is not a default one, so the two checks
    // cover both directions.
    for (const auto& [id, paths] : _disguiseKitImagePaths) {
        const bool hasIcon = !paths.PromotionPointIconPath.empty();
        if (GetDisguiseKit(id).IsDefault && hasIcon)
            FailValidation(
                "{0}가 기본 키트인데도 승급 포인트 아이콘 경로가 입력되어 있습니다. 기본 키트는 승급 포인트 "
                "아이콘을 가질 수 없습니다.",
                id);
        if (!GetDisguiseKit(id).IsDefault && !hasIcon)
            FailValidation(
                "{0}가 기본 키트가 아닌데도 승급 포인트 아이콘 경로가 입력되어 있지 않습니다. 기본 키트가 "
                "아니면 승급 포인트 아이콘을 가져야 합니다.",
                id);
    }
}

void DisguiseStaticDataRepository::LoadPools(const StaticDataSource& source) {
    for (const auto& [id, group] :
         GroupBy(source.Rows<GameDataTable::DisguiseEffectPools>(), &GameDataTable::DisguiseEffectPools::Id)) {
        std::vector<DisguiseEffectPoolStaticData::Row> rows;
        for (const auto& row : group)
            rows.push_back({row.Grade, row.Type, row.Weight});
        _disguiseEffectPools.Add(id, DisguiseEffectPoolStaticData(id, rows, _disguiseEffects));
    }

    // A kit without pool rows never appears in the grouping above, so the need for a pool is
    // checked from the kit map. FindBaseEffect and the pool lookup thus both come up empty for a
    // default kit.
    for (const auto& [id, kit] : _disguiseKits) {
        if (kit.IsDefault && _disguiseEffectPools.Contains(id))
            FailValidation("기본 키트 {0}는 변장 효과 풀을 가질 수 없습니다.", id);
        if (!kit.IsDefault && !_disguiseEffectPools.Contains(id))
            FailValidation("변장 키트 {0}의 변장 효과 풀이 없습니다.", id);
    }
}

void DisguiseStaticDataRepository::LoadSlotResetsAndPromotions(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::DisguiseEffectSlotResets>())
        _disguiseEffectSlotResets.Add(row.Grade, {row.Grade, row.RequiredGold, row.RequiredGem, row.RequiredStarCandy});
    const auto& grades = GameConstants::DISGUISE_GRADES_WITH_EFFECT;
    // An equal count and the presence of every grade together mean that the map holds the grades
    // with effects and no others. With three such grades, four rows fail here, while three rows of
    // which one has a foreign grade fail in the loop below.
    if (_disguiseEffectSlotResets.size() != grades.size())
        FailValidation(
            "변장 효과 슬롯 재설정 테이블의 행 개수({0}개)가 효과를 가진 변장 등급의 개수({1}개)와 다릅니다.",
            _disguiseEffectSlotResets.size(), grades.size());
    for (const DisguiseGrade grade : grades)
        if (!_disguiseEffectSlotResets.Contains(grade))
            FailValidation("변장 효과 슬롯 재설정 테이블에 {0} 등급에 대한 정보가 없습니다.", grade);

    // Unlike the slot resets, promotions are not checked for completeness, so callers of
    // FindDisguiseKitPromotion have to allow for a grade without a row.
    for (const auto& row : source.Rows<GameDataTable::DisguiseKitPromotions>())
        _disguiseKitPromotions.Add(row.Grade,
                                   {row.Grade, row.PromotionPointsForNextGrade, row.CompensationPromotionPoint});
}

void DisguiseStaticDataRepository::LoadSculptures(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Sculptures>()) {
        SculptureStaticData sculpture{row.SculptureId, {}};
        // The targets share one comma-separated cell. Blanks are removed before the split, so "A,
        // B" yields the pieces A and B.
        for (const std::string& piece : Split(RemoveBlanks(row.TargetDisguiseKits), ",")) {
            const std::optional<DisguiseKitId> kit = TryParseMember<DisguiseKitId>(piece);
            if (!kit)
                FailValidation("조각상 {0}의 대상 변장 키트 식별자가 잘못되었습니다. [{1}]", row.SculptureId, piece);
            // A piece can be a proper member of DisguiseKitId and still have no row in the kit
            // table, so parsing it is not enough.
            const DisguiseKitStaticData* found = FindDisguiseKit(*kit);
            if (!found)
                FailValidation("조각상 {0}의 대상 변장 키트 식별자가 유효하지 않습니다. [{1}]", row.SculptureId, piece);
            if (found->IsDefault)
                FailValidation("조각상 {0}의 대상 변장 키트 변장 키트 {1}가 기본 키트입니다.", row.SculptureId, *kit);
            if (std::ranges::find(sculpture.TargetDisguiseKits, *kit) != sculpture.TargetDisguiseKits.end())
                FailValidation("조각상 {0}의 대상 변장 키트 변장 키트 {1}가 중복됩니다.", row.SculptureId, *kit);
            sculpture.TargetDisguiseKits.push_back(*kit);
        }
        _sculptures.Add(row.SculptureId, std::move(sculpture));
    }
}

// An unknown kit and a kit without a fixed effect give the same empty result, so callers cannot
// tell them apart here.
std::optional<DisguiseEffectData> DisguiseStaticDataRepository::FindBaseEffect(DisguiseKitId id) const {
    const DisguiseKitStaticData* kit = FindDisguiseKit(id);
    if (!kit || kit->BaseEffectType == DisguiseEffectType::Invalid)
        return std::nullopt;
    return DisguiseEffectData(kit->BaseEffectType, kit->BaseEffectTier);
}

std::vector<DisguiseKitId> DisguiseStaticDataRepository::GetAllDisguiseKitIds(HeroType hero) const {
    std::vector<DisguiseKitId> ids;
    for (const auto& [id, kit] : _disguiseKits)
        if (kit.TargetHero == hero)
            ids.push_back(id);
    // Sorting keeps the result independent of the order in which the kit map is walked. A hero
    // without kits yields an empty list.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace Shared
