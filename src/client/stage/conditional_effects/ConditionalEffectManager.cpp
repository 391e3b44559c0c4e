/*
 * Makes effects from typed entries or a console name and drives them through a hero's stay in a
 * stage. Every path into the manager ends in Register, which puts the effect in the owning list
 * and a raw pointer to it in the listener list of each instant condition it subscribes to.
 * Entering a stage raises the in-stage flag and initializes the owning list; the flag then lets
 * updates through and allows one round of Destroy on exit. The condition methods at the end bypass
 * the owning list and walk just their own listener list. Effects are expected before entry,
 * because entry is what initializes them.
 */
#include "client/stage/conditional_effects/ConditionalEffectManager.h"

#include "client/foundation/Log.h"

namespace Vexel {

// Needs a non-null effect, as its subscriptions are read right after it is stored. An effect that
// subscribes to two conditions stands once in the owning list and once in each of the two listener
// lists.
void ConditionalEffectManager::Register(ConditionalEffectPtr effect) {
    // Taken before the move, which leaves `effect` empty. Moving the unique pointer does not move
    // the object, so this pointer stays good for as long as the owning list holds the effect.
    ConditionalEffectBase* registered = effect.get();
    _conditionalEffects.push_back(std::move(effect));
    // `at` throws for a condition whose value lies outside the array instead of writing past its
    // end; the effect is already owned by then.
    for (const InstantConditionType condition : registered->SubscribingInstantConditions)
        _instantConditionListeners.at(static_cast<std::size_t>(condition)).push_back(registered);
}

// The effect is registered in either case. Inside a stage nobody calls its Initialize here, yet
// updates, conditions and Destroy reach it from now on, hence the warning.
void ConditionalEffectManager::AddConditionalEffect(ConditionalEffectPtr conditionalEffect) {
    Register(std::move(conditionalEffect));
    if (_isInStage)
        Log::I().Warn(
            "스테이지에 입장한 뒤에 AddConditionalEffect가 호출되었습니다. 추가된 효과가 정상적으로 초기화되지 "
            "않습니다. "
            "코드를 수정해주세요.");
}

void ConditionalEffectManager::AddConditionalEffectByGradeEffect(Shared::GradeEffectType type, float parameter1,
                                                                 float parameter2) {
    // None stands for an entry without an effect. It is dropped here because the factory throws
    // for a value that has none.
    if (type != Shared::GradeEffectType::None)
        AddConditionalEffect(CreateConditionalEffectByGradeEffect(type, parameter1, parameter2));
}

void ConditionalEffectManager::AddConditionalEffectByEvolutionEffect(Shared::EvolutionType type, float parameter1,
                                                                     float parameter2) {
    // No value is filtered out here, unlike the grade and disguise variants. The factory runs
    // before AddConditionalEffect, so if it throws, the manager is left as it was.
    AddConditionalEffect(CreateConditionalEffectByEvolutionEffect(type, parameter1, parameter2));
}

void ConditionalEffectManager::AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType type, float parameter1,
                                                                    float parameter2) {
    // Invalid plays the part that None has for grades and must not reach the factory.
    if (type != Shared::DisguiseEffectType::Invalid)
        AddConditionalEffect(CreateConditionalEffectByDisguiseEffect(type, parameter1, parameter2));
}

void ConditionalEffectManager::AddConditionalEffectByAlchemyEffect(Shared::AlchemyEffectType type, float parameter1,
                                                                   float parameter2) {
    AddConditionalEffect(CreateConditionalEffectByAlchemyEffect(type, parameter1, parameter2));
}

void ConditionalEffectManager::AddConditionalEffectByAlchemyAdditionalEffect(Shared::AlchemyAdditionalEffectType type,
                                                                             float parameter) {
    AddConditionalEffect(CreateConditionalEffectByAlchemyAdditionalEffect(type, parameter));
}

void ConditionalEffectManager::AddConditionalEffectByReputationEffect(Shared::ReputationEffectType type,
                                                                      float parameter) {
    AddConditionalEffect(CreateConditionalEffectByReputationEffect(type, parameter));
}

void ConditionalEffectManager::AddConditionalEffectByGuildRankingEffect(Shared::GuildRankingEffectType type,
                                                                        float parameter) {
    AddConditionalEffect(CreateConditionalEffectByGuildRankingEffect(type, parameter));
}

namespace {

// An empty result means that E has no such name, which lets the caller go on to the next
// enumeration.
template <class E>
std::optional<E> ParseEffectName(std::string_view text) {
    return TryParseEnum<E>(text, true);
}

}  // namespace

// The order of the chain is part of the behaviour: a name found in two enumerations goes to the
// earlier one, so moving a branch changes what that name makes. The last three families take one
// parameter, and parameter2 is ignored for them. False means that no enumeration knew the name; a
// factory can still throw for a name that was found.
bool ConditionalEffectManager::AddConditionalEffectFromCheatCommandConsole(std::string_view effectString,
                                                                           float parameter1, float parameter2,
                                                                           Stage* stage, PlayerCharacter* owner) {
    ConditionalEffectPtr effect;
    if (const auto grade = ParseEffectName<Shared::GradeEffectType>(effectString))
        effect = CreateConditionalEffectByGradeEffect(*grade, parameter1, parameter2);
    else if (const auto evolution = ParseEffectName<Shared::EvolutionType>(effectString))
        effect = CreateConditionalEffectByEvolutionEffect(*evolution, parameter1, parameter2);
    else if (const auto disguise = ParseEffectName<Shared::DisguiseEffectType>(effectString))
        effect = CreateConditionalEffectByDisguiseEffect(*disguise, parameter1, parameter2);
    else if (const auto alchemy = ParseEffectName<Shared::AlchemyEffectType>(effectString))
        effect = CreateConditionalEffectByAlchemyEffect(*alchemy, parameter1, parameter2);
    else if (const auto additional = ParseEffectName<Shared::AlchemyAdditionalEffectType>(effectString))
        effect = CreateConditionalEffectByAlchemyAdditionalEffect(*additional, parameter1);
    else if (const auto reputation = ParseEffectName<Shared::ReputationEffectType>(effectString))
        effect = CreateConditionalEffectByReputationEffect(*reputation, parameter1);
    else if (const auto ranking = ParseEffectName<Shared::GuildRankingEffectType>(effectString))
        effect = CreateConditionalEffectByGuildRankingEffect(*ranking, parameter1);
    else
        return false;
    // Bound while `effect` still owns the object, since the pointer is empty after the next line.
    ConditionalEffectBase& added = *effect;
    // Goes to Register rather than AddConditionalEffect, which would log its warning in a stage
    // although the effect is initialized just below.
    Register(std::move(effect));
    // Outside a stage this is left to EnterredIntoStage. Without a stage or an owner the effect
    // stays registered but uninitialized, and the result is still true.
    if (_isInStage && stage && owner)
        added.Initialize(*stage, *owner);
    return true;
}

// The effects' Destroy is not called, so stat modifiers that they put on the hero are not taken
// off here. ExitingFromStage does that, and can do it only before this call.
void ConditionalEffectManager::Clear() {
    _isInStage = false;
    _conditionalEffects.clear();
    // These lists point at the effects just freed; left filled, the next condition would call
    // through dangling pointers.
    for (auto& listeners : _instantConditionListeners)
        listeners.clear();
}

// There is no guard against a second entry: each call initializes every effect again, so entries
// must alternate with ExitingFromStage.
void ConditionalEffectManager::EnterredIntoStage(PlayerCharacter& owner, Stage& stage) {
    _isInStage = true;
    // The index and the size are read afresh on each pass, so an effect added by an Initialize
    // cannot invalidate the walk and is initialized in its turn.
    for (std::size_t i = 0; i < _conditionalEffects.size(); ++i)
        _conditionalEffects[i]->Initialize(stage, owner);
}

// The time argument is unused, as the effects' Update takes only the stage and the owner.
void ConditionalEffectManager::UpdateConditionalEffects(PlayerCharacter& owner, Stage& stage, float) {
    if (!_isInStage)
        return;
    for (std::size_t i = 0; i < _conditionalEffects.size(); ++i)
        _conditionalEffects[i]->Update(stage, owner);
}

// The guard makes a second exit do nothing, so each entry is matched by one round of Destroy. The
// effects stay registered, and the next entry initializes the same objects again.
void ConditionalEffectManager::ExitingFromStage(PlayerCharacter& owner, Stage& stage) {
    if (!_isInStage)
        return;
    // Lowered before the walk, so a Destroy that leads back into this method or into
    // UpdateConditionalEffects finds the flag off and returns at once.
    _isInStage = false;
    for (std::size_t i = 0; i < _conditionalEffects.size(); ++i)
        _conditionalEffects[i]->Destroy(stage, owner);
}

// Each fan-out walks by index: a handler's hit may kill and raise the next condition while this one is running.
#define VEXEL_FAN_OUT(condition, ...)                                   \
    const auto& listeners = Listeners(InstantConditionType::condition); \
    for (std::size_t i = 0; i < listeners.size(); ++i)                  \
        listeners[i]->condition(__VA_ARGS__);

// The macro uses the condition's name both as the InstantConditionType value and as the handler to
// call, so the two must be spelled alike. Handlers take the stage first and the owner second, the
// reverse of this method. The in-stage flag is not consulted by the fan-outs.
void ConditionalEffectManager::AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) {
    VEXEL_FAN_OUT(AttackedEnemy, stage, owner, enemy, damage)
}
void ConditionalEffectManager::KilledEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) {
    VEXEL_FAN_OUT(KilledEnemy, stage, owner, enemy)
}
// Reaches the KilledBoss listeners alone; those of KilledEnemy hear of a boss only if that method
// is called as well.
void ConditionalEffectManager::KilledBoss(PlayerCharacter& owner, Stage& stage, Character& boss) {
    VEXEL_FAN_OUT(KilledBoss, stage, owner, boss)
}
void ConditionalEffectManager::KilledStunnedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy) {
    VEXEL_FAN_OUT(KilledStunnedEnemy, stage, owner, enemy)
}
void ConditionalEffectManager::EnterredIntoBossStageEvent(PlayerCharacter& owner, Stage& stage,
                                                          const Shared::MonsterStaticData& boss) {
    VEXEL_FAN_OUT(EnterredIntoBossStageEvent, stage, owner, boss)
}
void ConditionalEffectManager::OnBossAppeared(PlayerCharacter& owner, Stage& stage,
                                              const Shared::MonsterStaticData& boss) {
    VEXEL_FAN_OUT(OnBossAppeared, stage, owner, boss)
}
// The attacker is passed on unchecked, so a handler must allow for null, as in a hit that names no
// attacker.
void ConditionalEffectManager::HittedByEnemy(PlayerCharacter& owner, Stage& stage, Character* attacker, float damage) {
    VEXEL_FAN_OUT(HittedByEnemy, stage, owner, attacker, damage)
}
void ConditionalEffectManager::OnShieldDecreased(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(OnShieldDecreased, stage, owner)
}
void ConditionalEffectManager::AcquiredHeart(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(AcquiredHeart, stage, owner)
}
void ConditionalEffectManager::OnLevelUp(Stage& stage, PlayerCharacter& owner) {
    VEXEL_FAN_OUT(OnLevelUp, stage, owner)
}
// The condition and its handler are called Resurrected, without the prefix of this method.
void ConditionalEffectManager::OnResurrected(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(Resurrected, stage, owner)
}
void ConditionalEffectManager::OnSkillSetInitialized(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(OnSkillSetInitialized, stage, owner)
}
void ConditionalEffectManager::OnBasicSkillUsed(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(OnBasicSkillUsed, stage, owner)
}
void ConditionalEffectManager::OnItemBoxBroken(PlayerCharacter& owner, Stage& stage) {
    VEXEL_FAN_OUT(OnItemBoxBroken, stage, owner)
}

#undef VEXEL_FAN_OUT

}  // namespace Vexel
