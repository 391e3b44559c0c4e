// The effect classes by name. Each mechanism registers its records from a plain function, and a factory entry whose
// class nobody registered fails as not implemented; the arguments arrive in the order the class takes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/stage/conditional_effects/ConditionalEffectBase.h"

namespace Vexel {

using ConditionalEffectBuilder =
    std::function<std::unique_ptr<ConditionalEffectBase>(const std::vector<float>& arguments)>;

void RegisterConditionalEffect(std::string_view className, ConditionalEffectBuilder builder);
bool IsConditionalEffectRegistered(std::string_view className);
// Throws not implemented, naming `valueName`, for a class that nobody registered.
std::unique_ptr<ConditionalEffectBase> CreateRegisteredConditionalEffect(std::string_view className,
                                                                         const std::vector<float>& arguments,
                                                                         std::string_view valueName);

// A mark given as a percentage of hit points, as the share it is compared with. Divided rather than multiplied by
// 0.01: 30 x 0.01 falls just below the float 0.3, and a hero at exactly 30 % would miss a mark of 30.
constexpr float HitPointShare(float percent) {
    return percent / 100;
}

// Throws an argument error when a class is given other than `count` arguments.
void ExpectConditionalEffectArguments(std::string_view className, const std::vector<float>& arguments,
                                      std::size_t count);

// A class of its own, made as `Effect(arguments)`.
template <class Effect>
void RegisterConditionalEffectClass(const char* className) {
    RegisterConditionalEffect(className,
                              [](const std::vector<float>& arguments) { return std::make_unique<Effect>(arguments); });
}

// One class per record of a mechanism, made as `Effect(record, arguments)`; the records outlive the registry.
template <class Effect, class Record>
void RegisterConditionalEffectRecords(const std::vector<Record>& records) {
    for (const Record& record : records)
        RegisterConditionalEffect(record.ClassName, [&record](const std::vector<float>& arguments) {
            return std::make_unique<Effect>(record, arguments);
        });
}

// Every mechanism's records.
void RegisterConditionalEffects();
void RegisterConstantStatEffects();
void RegisterToggledStatEffects();
void RegisterEventStatEffects();
void RegisterSkillParameterEffects();
void RegisterStackStatEffects();
void RegisterRecoveryEffects();
void RegisterGrowingStatEffects();
void RegisterProtectionEffects();
void RegisterEnemyStrikeEffects();
void RegisterSkillDeckEffects();
void RegisterAreaSpawningEffects();
void RegisterEvolutionEffects();
void RegisterShieldAndLostHpEffects();
void RegisterCollaborationKitEffects();
void RegisterAreaAndBuffEffects();
void RegisterAlchemyStageEffects();

}  // namespace Vexel
