// How hard a stage is: the extra weights on its monsters (more hit points, harder hits, faster feet, more monsters per
// wave, less experience), and the difficulty effects of a chapter challenge that move them, make monsters immune to
// crowd control, narrow the hero's sight or put every boss on a clock. All weights are 0 until an effect moves them.
#pragma once

#include <vector>

#include "client/stage/characters/Character.h"
#include "client/stage/events/BossTimeAttackTimer.h"
#include "client/stage/runtime/Stage.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

using Shared::DifficultyEffectType;

class StageDifficulty final : public StageExtension {
public:
    static constexpr float BossTimeAttackHurryTime = 10.0f;

    // A raid's monsters start out tougher by the raid's own rates.
    explicit StageDifficulty(Stage& stage);

    float AdditionalMaxHPWeight = 0;
    float AdditionalAttackPowerWeight = 0;
    float AdditionalEliteAndBossMoveSpeedWeight = 0;
    float AdditionalBasicMonsterMoveSpeedWeight = 0;
    float AdditionalMonsterSpawnWeight = 0;
    float AdditionalExpDropWeight = 0;
    float AdditionalItemBoxDropPercentage = 0;
    // The player's longest run of the tutorial stage; a first try below a second gets the first-play crowd.
    float HighestStageTimeInSeconds = 0;

    // Throws for a type that has no effect; `None` adds nothing.
    void AddDifficultyEffect(DifficultyEffectType type);
    void InitializeDifficultyEffects();
    void UpdateDifficultyEffects();
    void DestroyDifficultyEffects();
    void OnPlayerEnterredIntoStage(Character& player);
    void OnBossEnterredIntoStage(Character& boss);
    void OnPlayerResurrected(Character& player, bool isAIPC);

    void ClearBeforeChangingScene(Engine::Scene&) override { DestroyDifficultyEffects(); }

private:
    struct Effect {
        DifficultyEffectType Type;
        float Parameter1;
        float Parameter2;
    };
    void Apply(const Effect& effect, float sign);
    void Blind(Character& player, const Effect& effect);
    void OnTimeOut();

    Stage& _stage;
    std::vector<Effect> _difficultyEffects;
    bool _isApplied = false;
    BossTimeAttackTimer _bossTimeAttackTimer;
};

}  // namespace Vexel
