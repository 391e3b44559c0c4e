// The effect classes by name. Each mechanism registers its records from a plain function, and a factory entry whose
// class nobody registered fails as not implemented; the arguments arrive in the order the class takes them.
#pragma once

#include <functional>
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

// Every mechanism's records.
void RegisterConditionalEffects();
void RegisterConstantStatEffects();

}  // namespace Vexel
