// The conditional effects of one hero: it turns the static data's effect entries into effects, brackets their stay
// in a stage, updates them each frame and hands each in-stage condition only to the effects that listen to it.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "client/stage/conditional_effects/ConditionalEffectBase.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EvolutionType.h"
#include "shared/types/GradeEffectType.h"
#include "shared/types/GuildTypes.h"

namespace Vexel {

using ConditionalEffectPtr = std::unique_ptr<ConditionalEffectBase>;

// The vector of unique pointers makes the manager non-copyable. The listener lists rely on that,
// since copied lists would point at the effects of another manager.
class ConditionalEffectManager final : public IHeroConditionalEffects {
public:
    ConditionalEffectManager() = default;

    // Takes ownership of a non-null effect. Call it before EnterredIntoStage, which is what
    // initializes the effect.
    void AddConditionalEffect(ConditionalEffectPtr conditionalEffect);
    // Does nothing for GradeEffectType::None; otherwise both parameters go to the factory
    // unchanged.
    void AddConditionalEffectByGradeEffect(Shared::GradeEffectType type, float parameter1, float parameter2);
    // Has no value that it skips, so a type without an effect ends in the factory's exception.
    void AddConditionalEffectByEvolutionEffect(Shared::EvolutionType type, float parameter1, float parameter2);
    // Does nothing for DisguiseEffectType::Invalid.
    void AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType type, float parameter1, float parameter2);
    void AddConditionalEffectByAlchemyEffect(Shared::AlchemyEffectType type, float parameter1, float parameter2);
    void AddConditionalEffectByAlchemyAdditionalEffect(Shared::AlchemyAdditionalEffectType type, float parameter);
    void AddConditionalEffectByReputationEffect(Shared::ReputationEffectType type, float parameter);
    void AddConditionalEffectByGuildRankingEffect(Shared::GuildRankingEffectType type, float parameter);
    // The developer console's effect command: the first enumeration that knows the name, ignoring case, decides.
    // Applied at once when the hero is already in a stage.
    bool AddConditionalEffectFromCheatCommandConsole(std::string_view effectString, float parameter1, float parameter2,
                                                     Stage* stage, PlayerCharacter* owner);

    // Drops every effect without destroying it, before the hero is prepared again or pooled.
    void Clear();
    // In order of registration. The effects stay owned by the manager, and a later add or Clear
    // invalidates iterators into the list.
    const std::vector<ConditionalEffectPtr>& ConditionalEffects() const { return _conditionalEffects; }

    // Runs Initialize in order of registration. Neither the hero nor the stage is kept, so the
    // caller passes them again with each later call.
    void EnterredIntoStage(PlayerCharacter& owner, Stage& stage) override;
    // Does nothing outside a stage. `now` is not handed on; an effect that needs the time has to
    // read the clock itself.
    void UpdateConditionalEffects(PlayerCharacter& owner, Stage& stage, float now) override;
    // Runs Destroy but keeps the effects for another entry; Clear is what frees them.
    void ExitingFromStage(PlayerCharacter& owner, Stage& stage) override;

    // This and the condition calls below run their listeners before they return, in order of
    // registration, so a handler sees what earlier handlers have done to the enemy.
    void AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) override;
    void KilledEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) override;
    void KilledBoss(PlayerCharacter& owner, Stage& stage, Character& boss) override;
    void KilledStunnedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) override;
    void EnterredIntoBossStageEvent(PlayerCharacter& owner, Stage& stage,
                                    const Shared::MonsterStaticData& boss) override;
    void OnBossAppeared(PlayerCharacter& owner, Stage& stage, const Shared::MonsterStaticData& boss) override;
    // `attacker` may be null, and listeners receive it as it is.
    void HittedByEnemy(PlayerCharacter& owner, Stage& stage, Character* attacker, float damage) override;
    void OnShieldDecreased(PlayerCharacter& owner, Stage& stage) override;
    void AcquiredHeart(PlayerCharacter& owner, Stage& stage) override;
    // Takes the stage first, unlike the other conditions.
    void OnLevelUp(Stage& stage, PlayerCharacter& owner) override;
    void OnResurrected(PlayerCharacter& owner, Stage& stage) override;
    void OnSkillSetInitialized(PlayerCharacter& owner, Stage& stage) override;
    void OnBasicSkillUsed(PlayerCharacter& owner, Stage& stage) override;
    void OnItemBoxBroken(PlayerCharacter& owner, Stage& stage) override;

    // The factories: they pick the class and pass the parameters, and throw for a value without an effect.
    static ConditionalEffectPtr CreateConditionalEffectByGradeEffect(Shared::GradeEffectType type, float parameter1,
                                                                     float parameter2);
    // Static like the other factories: it touches no manager, and the caller owns the result,
    // which has no effect on a hero until it is added.
    static ConditionalEffectPtr CreateConditionalEffectByEvolutionEffect(Shared::EvolutionType type, float parameter1,
                                                                         float parameter2);
    static ConditionalEffectPtr CreateConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType type,
                                                                        float parameter1, float parameter2);
    static ConditionalEffectPtr CreateConditionalEffectByAlchemyEffect(Shared::AlchemyEffectType type, float parameter1,
                                                                       float parameter2);
    static ConditionalEffectPtr CreateConditionalEffectByAlchemyAdditionalEffect(
        Shared::AlchemyAdditionalEffectType type, float parameter);
    static ConditionalEffectPtr CreateConditionalEffectByReputationEffect(Shared::ReputationEffectType type,
                                                                          float parameter);
    static ConditionalEffectPtr CreateConditionalEffectByGuildRankingEffect(Shared::GuildRankingEffectType type,
                                                                            float parameter);

private:
    // Shared by the ordinary and the console path. It neither warns nor initializes, which is left
    // to the caller.
    void Register(ConditionalEffectPtr effect);
    // The index is unchecked, so the condition's value must be below the array's size. The result
    // refers to the live list, so a walk that reads its size again sees listeners added meanwhile.
    const std::vector<ConditionalEffectBase*>& Listeners(InstantConditionType condition) const {
        return _instantConditionListeners[static_cast<std::size_t>(condition)];
    }

    // The sole owner of the effects. Its order is the order of Initialize, Update and Destroy.
    std::vector<ConditionalEffectPtr> _conditionalEffects;
    // Indexed by the numeric value of InstantConditionType, so a condition of value 3 uses the
    // fourth list. The size must stay above the largest value when a condition is added. The
    // pointers own nothing and are good only while _conditionalEffects holds their effects.
    std::array<std::vector<ConditionalEffectBase*>, 14> _instantConditionListeners;
    // True from the start of EnterredIntoStage until ExitingFromStage or Clear. It also decides
    // whether a late add is warned about or, from the console, initialized at once.
    bool _isInStage = false;
};

}  // namespace Vexel
