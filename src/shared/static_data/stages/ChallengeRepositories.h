// What a chapter challenge asks of the player and the handicaps it adds.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"

namespace Shared {

struct StaticDataSource;

// The wording of one kind of objective, without the amount or skill of any one challenge.
struct ChallengeObjectiveStaticData {
    ChallengeObjectiveType Type{};
    // Takes the amount as its first argument and the skill's name as its second.
    std::string DescriptionFormat;

    // The skill is Invalid for an objective that names none.
    std::string GetDescription(float challengeObjectiveTargetAmount, SkillId challengeObjectiveSkillId) const;
};

class ChallengeObjectiveStaticDataRepository {
public:
    explicit ChallengeObjectiveStaticDataRepository(const StaticDataSource& source);

    const ChallengeObjectiveStaticData& Get(ChallengeObjectiveType type) const;

private:
    // Filled in the constructor and only read afterwards.
    OrderedMap<ChallengeObjectiveType, ChallengeObjectiveStaticData> _challengeObjectives;
};

struct DifficultyEffectStaticData {
    // The type is written with its namespace because the member bears the same name.
    Shared::DifficultyEffectType DifficultyEffectType{};
    std::string DescriptionFormat;
    // First argument of the format; Parameter2 is the second.
    float Parameter1 = 0;
    float Parameter2 = 0;

    std::string MakeDescription() const;
};

// Holds one entry for each type of effect, so challenges store just the type and share the wording
// and parameters.
class DifficultyEffectStaticDataRepository {
public:
    explicit DifficultyEffectStaticDataRepository(const StaticDataSource& source);

    // The reference leads into this repository and is good only as long as it lives.
    const DifficultyEffectStaticData& Get(DifficultyEffectType difficultyEffectType) const;
    std::string MakeDifficultyEffectDescription(DifficultyEffectType difficultyEffectType) const;

private:
    OrderedMap<DifficultyEffectType, DifficultyEffectStaticData> _difficultyEffectStaticDatas;
};

}  // namespace Shared
