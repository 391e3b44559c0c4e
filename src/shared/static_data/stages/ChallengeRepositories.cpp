/*
 * Loads the texts for challenge objectives and difficulty effects, keyed by type, and turns them
 * into finished descriptions on request. The texts are kept as formats because an objective's
 * amount and skill come from the single challenge and are known only when the caller passes them
 * in. A difficulty effect has its two parameters in its own row and needs nothing more.
 */
#include "shared/static_data/stages/ChallengeRepositories.h"

#include "base/Format.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "tables/GameDataTable.ChallengeObjectives.h"
#include "tables/GameDataTable.DifficultyEffects.h"

namespace Shared {

std::string ChallengeObjectiveStaticData::GetDescription(float challengeObjectiveTargetAmount,
                                                         SkillId challengeObjectiveSkillId) const {
    std::string skillName;
    // Goes through the global repository at the time of the call, so the skills must be loaded by
    // then. The name is that of the first entry, which means the list may not be empty.
    if (challengeObjectiveSkillId != SkillId::Invalid)
        skillName = StaticDataRepository::Instance().Skills().GetSkills(challengeObjectiveSkillId).front().Name;
    // Without a skill the name is passed as an empty text, so the arguments keep their positions.
    return Format(DescriptionFormat, challengeObjectiveTargetAmount, skillName);
}

ChallengeObjectiveStaticDataRepository::ChallengeObjectiveStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::ChallengeObjectives>())
        _challengeObjectives.Add(row.Type, {row.Type, source.Text(row.DescriptionKey)});
}

// Gives a reference and not a pointer, so the type should be one that the table has a row for.
const ChallengeObjectiveStaticData& ChallengeObjectiveStaticDataRepository::Get(ChallengeObjectiveType type) const {
    return _challengeObjectives.At(type);
}

std::string DifficultyEffectStaticData::MakeDescription() const {
    return Format(DescriptionFormat, Parameter1, Parameter2);
}

DifficultyEffectStaticDataRepository::DifficultyEffectStaticDataRepository(const StaticDataSource& source) {
    // The text key is resolved once, here; later calls only fill in the format.
    for (const auto& row : source.Rows<GameDataTable::DifficultyEffects>())
        _difficultyEffectStaticDatas.Add(
            row.difficultyEffectType,
            {row.difficultyEffectType, source.Text(row.description_key), row.param1, row.param2});
}

const DifficultyEffectStaticData& DifficultyEffectStaticDataRepository::Get(
    DifficultyEffectType difficultyEffectType) const {
    return _difficultyEffectStaticDatas.At(difficultyEffectType);
}

// Spares the caller the lookup; the same condition on the type holds as for Get.
std::string DifficultyEffectStaticDataRepository::MakeDifficultyEffectDescription(
    DifficultyEffectType difficultyEffectType) const {
    return Get(difficultyEffectType).MakeDescription();
}

}  // namespace Shared
