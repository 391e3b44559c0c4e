// A lasting bonus that the hero carries into a stage: grades, equipment, alchemy, kits, evolutions, collections, the
// guild and affinity. The manager brackets its stay with Initialize and Destroy and hands it only the in-stage
// conditions it listed when it was made.
#pragma once

#include <vector>

#include "base/Enum.h"

namespace Shared {
struct MonsterStaticData;
}

namespace Vexel {

class Character;
class PlayerCharacter;
class Stage;

VEXEL_ENUM(InstantConditionType, AttackedEnemy = 0, KilledEnemy, KilledBoss, EnterredIntoBossStageEvent, OnBossAppeared,
           HittedByEnemy, Resurrected, OnLevelUp, AcquiredHeart, OnSkillSetInitialized, OnBasicSkillUsed,
           KilledStunnedEnemy, OnItemBoxBroken, OnShieldDecreased);

class ConditionalEffectBase {
public:
    static const std::vector<InstantConditionType> EMPTY_INSTANT_CONDITIONS;

    ConditionalEffectBase() : SubscribingInstantConditions(EMPTY_INSTANT_CONDITIONS) {}
    explicit ConditionalEffectBase(std::vector<InstantConditionType> conditions)
        : SubscribingInstantConditions(std::move(conditions)) {}
    virtual ~ConditionalEffectBase() = default;

    const std::vector<InstantConditionType> SubscribingInstantConditions;

    virtual void Initialize(Stage&, PlayerCharacter&) {}
    virtual void Update(Stage&, PlayerCharacter&) {}
    // Undoes everything Initialize and the handlers did to the hero.
    virtual void Destroy(Stage&, PlayerCharacter&) {}

    // A handler that an effect listens to but does not override only warns.
    virtual void AttackedEnemy(Stage&, PlayerCharacter&, Character& enemy, float damage);
    virtual void KilledStunnedEnemy(Stage&, PlayerCharacter&, Character& enemy);
    virtual void KilledEnemy(Stage&, PlayerCharacter&, Character& enemy);
    virtual void KilledBoss(Stage&, PlayerCharacter&, Character& boss);
    virtual void EnterredIntoBossStageEvent(Stage&, PlayerCharacter&, const Shared::MonsterStaticData& boss);
    virtual void OnBossAppeared(Stage&, PlayerCharacter&, const Shared::MonsterStaticData& boss);
    // The attacker may be gone already, as for a hazard's shot.
    virtual void HittedByEnemy(Stage&, PlayerCharacter&, Character* enemy, float damage);
    virtual void Resurrected(Stage&, PlayerCharacter&);
    virtual void OnLevelUp(Stage&, PlayerCharacter&);
    virtual void AcquiredHeart(Stage&, PlayerCharacter&);
    virtual void OnSkillSetInitialized(Stage&, PlayerCharacter&);
    virtual void OnBasicSkillUsed(Stage&, PlayerCharacter&);
    virtual void OnItemBoxBroken(Stage&, PlayerCharacter&);
    virtual void OnShieldDecreased(Stage&, PlayerCharacter&);

private:
    static void MarkNotInterestedEvent(const char* methodName);
};

// How far the screen reaches about its centre, for the effects that strike every enemy on it: the camera's target
// size × 20 / 18, or its first size while there is no camera.
float ViewRadius();

}  // namespace Vexel
