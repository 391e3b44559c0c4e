// The art that stage screens show for each hero and each boss.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/CharacterType.h"
#include "shared/types/HeroTypes.h"

namespace Shared {

struct StaticDataSource;

// One row of hero art. All paths but the particle list are single strings copied unchanged from
// their cells.
struct CharacterImagePathStaticData {
    Shared::HeroType HeroType{};
    std::string DatachipIconPath;
    std::string SkillSelectorTitleStickerGroupPath;
    // In the order of the cell, without empty entries; the list itself may be empty, so check
    // before indexing.
    std::vector<std::string> SkillSelectorBackParticleImagePaths;
    std::string pauseTitleStickerGroupPath;
    std::string stageExpHudPath;
};

class CharacterImagePathStaticDataRepository {
public:
    explicit CharacterImagePathStaticDataRepository(const StaticDataSource& source);

    // The reference points into this repository's map, so it must not outlive the repository.
    const CharacterImagePathStaticData& Get(HeroType heroType) const;
    // Gives read access to the whole map, for callers that walk all rows or want to test for a
    // hero before using Get.
    const OrderedMap<HeroType, CharacterImagePathStaticData>& CharacterImagePathStaticDatas() const {
        return _characterImagePathStaticDatas;
    }

private:
    OrderedMap<HeroType, CharacterImagePathStaticData> _characterImagePathStaticDatas;
};

struct MonsterImagePathStaticData {
    Shared::CharacterType CharacterType{};
    std::string IllustImagePath;
};

class MonsterImagePathStaticDataRepository {
public:
    explicit MonsterImagePathStaticDataRepository(const StaticDataSource& source);

    // Expects a row for the type, and likewise returns a reference owned by the repository.
    const MonsterImagePathStaticData& Get(CharacterType characterType) const;
    const OrderedMap<CharacterType, MonsterImagePathStaticData>& MonsterImagePathStaticDatas() const {
        return _monsterImagePathStaticDatas;
    }

private:
    OrderedMap<CharacterType, MonsterImagePathStaticData> _monsterImagePathStaticDatas;
};

}  // namespace Shared
