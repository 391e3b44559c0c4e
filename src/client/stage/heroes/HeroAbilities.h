// What a hero tells the skills it has learnt and the conditional effects it was granted, and asks of them. The skill
// set and the conditional-effect manager implement these; a hero without them fights with its body alone.
#pragma once

#include "shared/game_logic/SkillDeck.h"

namespace Shared {
struct MonsterStaticData;
}

namespace Vexel {

class Character;
class PlayerCharacter;
class Stage;

class IHeroSkillSet : public Shared::ISkillSet {
public:
    virtual void Initialize(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void Update(PlayerCharacter& owner, Stage& stage, float now) = 0;
    virtual void AcquireOrUpgradeSkill(Shared::SkillId skillId, PlayerCharacter& owner, Stage& stage) = 0;
    virtual void ForceAcquireSkill(Shared::SkillId skillId, int level, PlayerCharacter& owner, Stage& stage) = 0;
    virtual void AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) = 0;
    virtual void OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) = 0;
    virtual void OnPlayerCharacterResurrected(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) {}
    // Leaving the stage: everything held is switched off and dropped.
    virtual void DeactivateAndClearAllSkills(PlayerCharacter& /*owner*/, Stage& /*stage*/) {}
    // Back to the pool: dropped without switching anything off.
    virtual void Clear(PlayerCharacter& /*owner*/) {}
};

class IHeroConditionalEffects {
public:
    virtual ~IHeroConditionalEffects() = default;
    virtual void EnterredIntoStage(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void OnSkillSetInitialized(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void UpdateConditionalEffects(PlayerCharacter& owner, Stage& stage, float now) = 0;
    virtual void ExitingFromStage(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) = 0;
    virtual void KilledEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) = 0;
    virtual void KilledBoss(PlayerCharacter& owner, Stage& stage, Character& boss) = 0;
    virtual void KilledStunnedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) = 0;
    virtual void HittedByEnemy(PlayerCharacter& owner, Stage& stage, Character* attacker, float damage) = 0;
    virtual void OnShieldDecreased(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void AcquiredHeart(PlayerCharacter& owner, Stage& stage) = 0;
    virtual void OnLevelUp(Stage& stage, PlayerCharacter& owner) = 0;
    virtual void OnResurrected(PlayerCharacter& owner, Stage& stage) = 0;
    // The hero's basic attack struck once.
    virtual void OnBasicSkillUsed(PlayerCharacter& /*owner*/, Stage& /*stage*/) {}
    // The hero's attack broke an item box.
    virtual void OnItemBoxBroken(PlayerCharacter& owner, Stage& stage) = 0;
    // The boss event began, 1.2 s before its boss comes; then the boss is there.
    virtual void EnterredIntoBossStageEvent(PlayerCharacter& owner, Stage& stage,
                                            const Shared::MonsterStaticData& boss) = 0;
    virtual void OnBossAppeared(PlayerCharacter& owner, Stage& stage, const Shared::MonsterStaticData& boss) = 0;
};

}  // namespace Vexel
