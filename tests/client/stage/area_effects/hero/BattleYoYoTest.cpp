/*
 * Throws yo-yos on a test stage and checks what they leave behind, what they hit, which enemy
 * shots they sweep away and how their string is drawn. A shared set of throw values feeds the
 * creation call, the stage is run for a set time, and the result is read from monsters, from the
 * stage's live effects and projectiles, or from the yo-yo's own node. The times matter: each check
 * falls between two moments of the yo-yo's flight, so changing a speed, a distance or a wait in
 * the shared values can move a check to the wrong side of an event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoTranscendentObject.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

class BattleYoYoTest : public HeroAreaEffectsKit, public StageTest {
protected:
    // The thrown yo-yo deals 1 and the deployed one 10, so a loss of 10 or more points to the
    // deployed one. Both knockbacks are 0 to leave targets where they were put. A deployDuration
    // of 0 means that nothing is left hanging.
    BattleYoYoThrow Throw(float deployDuration) const {
        return {.MoveDirection = {1, 0},
                .MoveDistance = 4,
                .WaitingDuration = 0.3f,
                .Acceleration = 10,
                .MoveSpeed = 20,
                .AttackRadius = 0.8f,
                .KnockbackPower = 0,
                .Damage = 1,
                .DeployYoyoDuration = deployDuration,
                .DeployYoyoKnockbackPower = 0,
                .DeployYoyoDamage = 10};
    }
    // Counts by concrete class, adding the cast's true or false as 1 or 0. The callback returns
    // true for each effect so that the walk goes on to the next.
    int DeployedCount() const {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&count](IStageAreaEffect& effect) {
            count += dynamic_cast<DeployYoyoAreaEffectObject*>(&effect) != nullptr;
            return true;
        });
        return count;
    }
};

TEST_F(BattleYoYoTest, AYoYoLeavesADeployedOneWhereItHungThatKeepsHittingForItsDuration) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    // Four units ahead is the MoveDistance of the throw, so the monster stands where the yo-yo
    // stops and hangs. With no speed and a huge store of hit points it neither walks off nor dies
    // during the test.
    TestMonster& far =
        SpawnMonster({hero.CenterPos().X + 4, hero.CenterPos().Y}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    CreateBattleYoYoAreaEffectObject(*TheStage, hero, Throw(0));
    RunFor(1.5f);
    EXPECT_EQ(DeployedCount(), 0) << "none without a duration";

    // The second throw differs from the first in its duration alone, so the deployed yo-yo counted
    // below comes from that value.
    CreateBattleYoYoAreaEffectObject(*TheStage, hero, Throw(2));
    // By 0.9 s the yo-yo has been out and has left the other one behind. The later checks fall at
    // 1.9 s, within its 2 s, and at 2.9 s, when it must be gone.
    RunFor(0.9f);
    ASSERT_EQ(DeployedCount(), 1);
    const float before = far.CurrentHP();
    RunFor(1);
    EXPECT_LE(far.CurrentHP(), before - 10) << "it keeps hitting after the thrown one went home";
    RunFor(1);
    EXPECT_EQ(DeployedCount(), 0);
}

// A shot that stands still two units right of the hero's centre, in the path of either yo-yo.
TEST_F(BattleYoYoTest, AYoYoSweepsAwayOnlyTheEnemyShotsThatMayBeSweptAndOnlyWhenItIsToldTo) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    RunFor(1);
    const auto thrown = [&](bool removes) {
        // A deploy duration of 0 keeps a second, hanging yo-yo out of the picture, so only the
        // thrown one can sweep a shot.
        BattleYoYoThrow use = Throw(0);
        use.IsRemoveMinorHazardProjectile = removes;
        CreateBattleYoYoAreaEffectObject(*TheStage, hero, use);
    };
    // With no sideways reach the loop runs straight out to three quarters of 1.33 times its forward range and back.
    const auto transcendent = [&](bool removes) {
        // The loop's far end is 0.75 * 1.33 * 2 = 1.995 units out, which brings the yo-yo, with
        // its radius of 0.8, right onto the shots at 2.
        CreateBattleYoYoTranscendentObject(*TheStage, hero,
                                           {.Damage = 1,
                                            .AttackRadius = 0.8f,
                                            .FirePosition = hero.CenterPos(),
                                            .FireDirection = {1, 0},
                                            .Duration = 1,
                                            .ForwardAttackRange = 2,
                                            .IsRemoveMinorHazardProjectile = removes});
    };
    // Each kind runs with the flag on and off. The run with it off shows that a shot goes because
    // of the flag and not through mere contact.
    const struct {
        const char* Yoyo;
        std::function<void(bool)> Throw;
        bool Removes;
    } cases[] = {
        {"thrown", thrown, true},
        {"thrown", thrown, false},
        {"transcendent", transcendent, true},
        {"transcendent", transcendent, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} yo-yo, removing {1}", c.Yoyo, c.Removes));
        // No speed is set, so the shot stays where it spawns. It belongs to the monsters' side,
        // the side the search below asks for.
        const auto standingShot = [&](bool removable) -> ProjectileObject& {
            return CreateProjectile(*TheStage, {.BodyResourcePath = "Stages/Projectiles/TestProjectileRadius0_5",
                                                .SpawnPosition = hero.CenterPos() + Vec2{2, 0},
                                                .Setup = {.Alliance = AllianceType::Monsters,
                                                          .AliveDistance = 20,
                                                          .IsRemovableBySpinBladeObject = removable}});
        };
        // Both shots share one spot and differ only in the removable flag. The references serve as
        // addresses to look for afterwards; a shot that was swept away is never read through them.
        const ProjectileObject& sweepable = standingShot(true);
        const ProjectileObject& lasting = standingShot(false);
        c.Throw(c.Removes);
        // Long enough for the transcendent yo-yo's whole Duration of 1 s, out and back.
        RunFor(1.5f);
        std::vector<IStageProjectile*> left;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(hero.CenterPos(), 10), left);
        EXPECT_EQ(std::ranges::count(left, &sweepable), c.Removes ? 0 : 1);
        EXPECT_EQ(std::ranges::count(left, &lasting), 1);
        // Clears what survived, so the next case starts with its own pair only. The step after the
        // loop gives the stage a frame to act on the reservations.
        for (IStageProjectile* shot : left)
            TheStage->ReserveToRemoveProjectile(*shot);
        Step();
    }
}

TEST_F(BattleYoYoTest, TheStringRunsFromTheHeroToTheYoYo) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    RunFor(1);
    auto& yoyo = CreateBattleYoYoAreaEffectObject(*TheStage, hero, Throw(0));
    // The yo-yo must still be out at this moment; the last distance check below relies on it being
    // more than one unit from the hero.
    RunFor(0.2f);
    const auto* string = yoyo.GetNode().FindChild("String")->FindComponent<Engine::LineRenderer>();
    ASSERT_NE(string, nullptr);
    EXPECT_LT(Distance(string->Points.front(), hero.CenterPos()), 1e-3f);
    EXPECT_LT(Distance(string->Points.back(), yoyo.GetNode().Position()), 1e-3f);
    // Without this, a yo-yo still sitting on the hero would satisfy both end checks with a string
    // of no length.
    EXPECT_GT(Distance(string->Points.front(), string->Points.back()), 1);

    if (!Engine::IsKeepingPictures())
        return;
    GetOrCreateMainCamera(TheStage->RelatedScene());
    // This yo-yo waits 1 s at its far end instead of 0.3 s, to be still out when the picture is
    // taken half a second later. It flies up and to the left, which shows the string at a slant.
    CreateBattleYoYoAreaEffectObject(*TheStage, hero,
                                     {.MoveDirection = Vec2{-1, 1}.Normalized(),
                                      .MoveDistance = 3,
                                      .WaitingDuration = 1,
                                      .Acceleration = 10,
                                      .MoveSpeed = 20,
                                      .AttackRadius = 0.8f,
                                      .DeployYoyoDuration = 2});
    RunFor(0.5f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "battle-yoyo-string");
}

}  // namespace
}  // namespace Vexel
