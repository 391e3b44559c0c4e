/*
 * Creates a ring of drum sticks round the hero once, on the first Update, and then only keeps
 * handles to them until Destroy ends those still alive. The created flag is not reset by Destroy,
 * so one effect object makes its sticks a single time.
 */
#include "client/stage/area_effects/hero/kit/DrumStickObjects.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

void DrumStick::Update(Stage& stage, PlayerCharacter& owner) {
    if (_isDrumStickCreated)
        return;
    // Read only at creation; a later change of the parameter adds no sticks.
    const int count =
        DRUM_STICK_AMOUNT +
        static_cast<int>(owner.CustomParameters().GetParameterValue(CustomParameterType::IncreaseDrumStickAmount));
    const Vec2 baseDirection = stage.GetRandom().InsideUnitCircle().Normalized();
    for (int i = 0; i < count; ++i) {
        // Spreads the sticks evenly from a random start: three sit at 0, 120 and 240 degrees from
        // it.
        const Vec2 direction = baseDirection.Rotated(360.0f / static_cast<float>(count) * static_cast<float>(i));
        _drumStickObjects.emplace_back(CreateDrumStickObject(stage, owner, DRUM_STICK_RADIUS, direction,
                                                             DRUM_STICK_MOVE_SPEED, DRUM_STICK_ATTACK_PERIOD));
    }
    _isDrumStickCreated = true;
}

void DrumStick::Destroy(Stage& /*stage*/, PlayerCharacter& /*owner*/) {
    // A stick the stage has already taken back is no longer this effect's to kill.
    for (const Handle<DrumStickObject>& stick : _drumStickObjects)
        if (DrumStickObject* alive = stick.Get())
            alive->KillDrumStick();
    _drumStickObjects.clear();
}

}  // namespace Vexel
