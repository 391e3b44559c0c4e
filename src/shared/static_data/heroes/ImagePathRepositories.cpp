/*
 * Copies two sheets of image paths into maps, one keyed by hero type and one by character type.
 * Paths are stored as the sheet gives them, except for the particle images, where one cell holds a
 * comma-separated list that is split at load. Get is for keys that must have a row.
 */
#include "shared/static_data/heroes/ImagePathRepositories.h"

#include "base/Text.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.CharacterImagePaths.h"
#include "tables/GameDataTable.MonsterImagePaths.h"

namespace Shared {
namespace {

// One blank after a comma belongs to the separator; any other blank belongs to its path.
std::vector<std::string> SplitPaths(std::string_view cell) {
    std::vector<std::string> paths = Split(cell, ",");
    // Starts at 1 because the first path has no comma before it. "a,  b" yields "a" and " b": just
    // one blank is removed.
    for (std::size_t i = 1; i < paths.size(); ++i)
        if (paths[i].starts_with(' '))
            paths[i].erase(0, 1);
    // Runs after the blanks are removed, so that the end of "a, " also counts as empty and is
    // dropped. "a,,b" gives two paths.
    std::erase(paths, "");
    return paths;
}

}  // namespace

CharacterImagePathStaticDataRepository::CharacterImagePathStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::CharacterImagePaths>())
        _characterImagePathStaticDatas.Add(
            row.heroType, {
                              .HeroType = row.heroType,
                              .DatachipIconPath = row.datachipIconPath,
                              .SkillSelectorTitleStickerGroupPath = row.skillSelectorTitleStickerGroupPath,
                              .SkillSelectorBackParticleImagePaths = SplitPaths(row.skillSelectorBackParticleImagePath),
                              .pauseTitleStickerGroupPath = row.pauseTitleStickerGroupPath,
                              .stageExpHudPath = row.stageExpHudPath,
                          });
}

const CharacterImagePathStaticData& CharacterImagePathStaticDataRepository::Get(HeroType heroType) const {
    return _characterImagePathStaticDatas.At(heroType);
}

MonsterImagePathStaticDataRepository::MonsterImagePathStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::MonsterImagePaths>())
        _monsterImagePathStaticDatas.Add(row.characterType, {row.characterType, row.illustImagePath});
}

const MonsterImagePathStaticData& MonsterImagePathStaticDataRepository::Get(CharacterType characterType) const {
    return _monsterImagePathStaticDatas.At(characterType);
}

}  // namespace Shared
