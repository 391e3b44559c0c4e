/*
 * Draws a stage and checks a few pixels of the picture, then creates the effects that characters
 * carry to see that their art can be loaded. The picture is also kept under a name, so it can be
 * looked at by eye.
 */
#include "client/stage/support/StageTest.h"

#include "client/foundation/SoundManager.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/HPBar.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

class StagePictureTest : public StageTest {};

TEST_F(StagePictureTest, DrawsTheArenaFloorAndTheHeroAtItsCentre) {
    PlayerCharacter& hero = SpawnHero();
    SpawnMonster({3, 2});
    Cameras.SetupMainCamera(TheStage->RelatedScene(), TheStage->WalkableArea(), hero.GetNode());
    hero.ShowHPBar({0, -0.4f}, {1, 1}, HPBar::PC_COLOR);
    RunFor(1.5f);
    const Bitmap picture = CaptureWorld({270, 480});
    KeepPicture(picture, "stage_arena");
    // The floor is green grass; the hero's glyph in the middle is not.
    const auto corner = picture.At(10, 10);
    // Half of 270 by 480, the middle of the picture, where the camera that was set up on the hero
    // should show it.
    const auto centre = picture.At(135, 240);
    EXPECT_GT(corner.G, corner.B);
    EXPECT_NE(centre, corner);
}

TEST_F(StagePictureTest, EveryMarkACharacterCarriesHasItsArt) {
    for (const char* address :
         {"Stages/StatusEffects/StatusEffect_Fire.prefab", "Stages/StatusEffects/StatusEffect_Stun.prefab",
          "Stages/StatusEffects/StatusEffect_Slow.prefab", "Stages/StatusEffects/Bleeding/Bleeding.prefab",
          "Stages/AreaEffects/fx_heal.prefab", "Stages/AreaEffects/fx_drainHP.prefab",
          "Stages/ETCEffects/fx_ServantAura.prefab"}) {
        Node& instance = Resources.InstantiateFromResource(address);
        EXPECT_TRUE(instance.IsActive()) << address;
        // The instance goes back under the address it was made from.
        Resources.PutBackInstance(address, instance);
    }
    // No check follows: the sound prefab only has to be found and played without an error.
    EngineGlobal::Sounds().PlayBySoundPrefab("Sounds/SoundEffects/CommonSkills/1-Appear_SFX.prefab");
}

}  // namespace
}  // namespace Vexel
