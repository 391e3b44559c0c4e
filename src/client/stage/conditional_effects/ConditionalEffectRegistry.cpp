/*
 * Keeps one map from class name to builder, which registration fills and creation looks up.
 * RegisterConditionalEffects has to run before the first effect is created, or the lookup finds
 * nothing and throws. The builders receive the arguments unchecked and verify their number
 * themselves.
 */
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"

#include <map>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"

namespace Vexel {

namespace {

// Built on first use, so it exists however early a registration comes. The transparent std::less<>
// lets `find` take a string_view without making a string.
std::map<std::string, ConditionalEffectBuilder, std::less<>>& Builders() {
    static std::map<std::string, ConditionalEffectBuilder, std::less<>> builders;
    return builders;
}

}  // namespace

// A name registered again replaces its earlier builder.
void RegisterConditionalEffect(std::string_view className, ConditionalEffectBuilder builder) {
    Builders()[std::string(className)] = std::move(builder);
}

bool IsConditionalEffectRegistered(std::string_view className) {
    return Builders().find(className) != Builders().end();
}

// `valueName` serves only the error message; the lookup goes by `className`.
std::unique_ptr<ConditionalEffectBase> CreateRegisteredConditionalEffect(std::string_view className,
                                                                         const std::vector<float>& arguments,
                                                                         std::string_view valueName) {
    const auto found = Builders().find(className);
    if (found == Builders().end())
        throw NotImplementedException(Format("{0} 구현 안 됨.", valueName));
    return found->second(arguments);
}

void ExpectConditionalEffectArguments(std::string_view className, const std::vector<float>& arguments,
                                      std::size_t count) {
    if (arguments.size() != count)
        throw ArgumentException(Format("{0} takes {1} arguments.", className, count));
}

// Order matters only where two mechanisms share a class name: the later one wins. A new mechanism
// must be called here to become creatable.
void RegisterConditionalEffects() {
    RegisterConstantStatEffects();
    RegisterToggledStatEffects();
    RegisterEventStatEffects();
    RegisterSkillParameterEffects();
    RegisterStackStatEffects();
    RegisterRecoveryEffects();
    RegisterKitWeaponEffects();
    RegisterGrowingStatEffects();
    RegisterProtectionEffects();
    RegisterEnemyStrikeEffects();
    RegisterSkillDeckEffects();
    RegisterAreaSpawningEffects();
    RegisterEvolutionEffects();
    RegisterShieldAndLostHpEffects();
    RegisterCollaborationKitEffects();
    RegisterAreaAndBuffEffects();
    RegisterAlchemyStageEffects();
}

}  // namespace Vexel
