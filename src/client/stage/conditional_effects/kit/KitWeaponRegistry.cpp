// The kit weapons by name. The kit effects that only tune a weapon are records of the skill parameters.
#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"

namespace Vexel {

namespace {

// Ties effect names to factories that build the kit weapons from a list of float arguments, then
// calls the registration functions of the other kit effect groups. Arguments are fetched by index
// through a bounds check, so a list that is too short throws when the effect is built, not when it
// is registered.
float Argument(const std::vector<float>& arguments, std::size_t index, const char* className) {
    if (index >= arguments.size())
        throw ArgumentException(Format("{0} takes {1} arguments.", className, index + 1));
    return arguments[index];
}

}  // namespace

void RegisterKitWeaponEffects() {
    // Surplus arguments are ignored. With a single argument, the fetch of index 1 throws
    // "ShoreCrabBomb takes 2 arguments."
    RegisterConditionalEffect("ShoreCrabBomb", [](const std::vector<float>& arguments) {
        return std::make_unique<ShoreCrabBomb>(Argument(arguments, 0, "ShoreCrabBomb"),
                                               Argument(arguments, 1, "ShoreCrabBomb"));
    });
    // This weapon and the drum stick take no settings, so whatever list comes with them is
    // ignored.
    RegisterConditionalEffect("DirerazIgnitionLightning",
                              [](const std::vector<float>&) { return std::make_unique<DirerazIgnitionLightning>(); });
    RegisterConditionalEffect("DrumStick", [](const std::vector<float>&) { return std::make_unique<DrumStick>(); });
    RegisterSkillTuningKitEffects();
    RegisterHitPointThresholdKitEffects();
    RegisterCreateGym();
    RegisterBurstCycleKitEffects();
    RegisterShockWaveAmpAndFenceEffects();
    RegisterZiduvUnluckySeed();
    RegisterRopeDaggerAndKnifeWeapons();
    RegisterGrenadeAndConquestWeapons();
    RegisterSalvoAndLaserWeapons();
    RegisterColdWeapons();
}

}  // namespace Vexel
