#include "client/stage/events/ChallengeObjectiveChecker.h"

#include <algorithm>

#include "base/Math.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

void ChallengeObjectiveChecker::Start(Stage& stage, const ChallengeObjective& objective) {
    _objective = objective;
    _isStarted = true;
    _achievedAmount = 0;
    _killsAtStart = stage.EliminatedMonsters();
    _stillSeconds = 0;
    _unhurtSeconds = 0;
    PlayerCharacter* hero = stage.PC();
    _brokenBoxesAtStart = hero ? hero->CustomParameters().GetParameterValue(CustomParameterType::BrokenItemBoxes) : 0;
    _lastHP = hero ? hero->CurrentHP() : 0;
    stage.Host().View.InitializeChallengeObjectiveDisplayer(objective.Type, objective.TargetAmount,
                                                            objective.TargetSkill);
}

void ChallengeObjectiveChecker::Update(Stage& stage) {
    PlayerCharacter* hero = stage.PC();
    if (!_isStarted || !hero)
        return;
    const float achieved = Measure(stage, *hero);
    if (achieved == _achievedAmount)
        return;
    _achievedAmount = achieved;
    stage.Host().View.SetChallengeObjectiveAmountText(ToInt(_achievedAmount), ToInt(_objective.TargetAmount));
}

float ChallengeObjectiveChecker::Measure(Stage& stage, PlayerCharacter& hero) {
    const float delta = GameTime::Delta();
    const IHeroSkillSet* skills = hero.Skills();
    switch (_objective.Type) {
        case ChallengeObjectiveType::AcquireBasicSkill:
            return skills ? static_cast<float>(skills->GetSkillLevel(hero.StaticData().BasicSkill)) : 0;
        case ChallengeObjectiveType::AcquireTargetSkill:
            return skills ? static_cast<float>(skills->GetSkillLevel(_objective.TargetSkill)) : 0;
        case ChallengeObjectiveType::EliminateMonsters:
            return static_cast<float>(stage.EliminatedMonsters() - _killsAtStart);
        case ChallengeObjectiveType::BreakItemBoxes:
            return hero.CustomParameters().GetParameterValue(CustomParameterType::BrokenItemBoxes) -
                   _brokenBoxesAtStart;
        case ChallengeObjectiveType::AccumulateStillness:
            if (hero.MoveDir.SqrMagnitude() < 1e-10f && !hero.IsDead())
                _stillSeconds += delta;
            return _stillSeconds;
        case ChallengeObjectiveType::ClearGameWithHighHp:
            return hero.MaxHP() > 0 ? 100 * hero.CurrentHP() / hero.MaxHP() : 0;
        case ChallengeObjectiveType::TranscendSkills: {
            const auto* set = dynamic_cast<const SkillSet*>(skills);
            return set ? static_cast<float>(set->NumberOfTranscendentSkills()) : 0;
        }
        case ChallengeObjectiveType::AvoidDamage: {
            // The longest stretch so far without a hit that cost hit points.
            const float hp = hero.CurrentHP();
            _unhurtSeconds = hp < _lastHP ? 0 : _unhurtSeconds + delta;
            _lastHP = hp;
            return std::max(_achievedAmount, _unhurtSeconds);
        }
    }
    return 0;
}

}  // namespace Vexel
