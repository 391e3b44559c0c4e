/*
 * Checks the seeds that lie on the stage until something sets them off: their fade-in, blinking
 * and fade-out, their burst, and the kit that scatters them. `Plant` puts down one seed with fixed
 * numbers, and the tests then move the clock across the moments where its state changes. Bursts
 * come either from `Explode` on the seed or from `SetOffUnluckySeeds`, which works on an area.
 * `Seeds` asks the stage anew for those still alive.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/UnluckySeedAreaEffectObject.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class UnluckySeedTest : public KitWeaponTest {
protected:
    // The picture test makes no camera of its own and relies on this one.
    UnluckySeedTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // The default life of 12 s is far longer than the fade-in, so a test about bursting needn't
    // care about the seed running out.
    UnluckySeedAreaEffectObject& Plant(PlayerCharacter& hero, Vec2 at, float duration = 12) {
        UnluckySeedAreaEffectObject& seed = CreateUnluckySeedAreaEffectObject(*TheStage, hero,
                                                                              {.Position = at,
                                                                               .Duration = duration,
                                                                               .BodyRadius = 0.65f,
                                                                               .ExplosionDamage = 50,
                                                                               .ExplosionRadius = 3,
                                                                               .AdditionalDamagePerMaxHp = 0.1f,
                                                                               .StunDuration = 0.3f,
                                                                               .BurningGroundRadius = 2.5f,
                                                                               .BurningGroundLifeTime = 3,
                                                                               .BurningGroundTickPeriod = 0.5f,
                                                                               .BurningGroundTickDamage = 1});
        // One step lets the stage update the new seed before a test looks at it, so its age is
        // already slightly above zero when it is returned.
        Step();
        return seed;
    }
    // The stage keeps ownership. Use the pointers before the next step and ask again afterwards,
    // since a seed may be gone by then.
    std::vector<UnluckySeedAreaEffectObject*> Seeds() const {
        std::vector<UnluckySeedAreaEffectObject*> seeds;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* seed = dynamic_cast<UnluckySeedAreaEffectObject*>(&effect))
                seeds.push_back(seed);
            return true;
        });
        return seeds;
    }
};

TEST_F(UnluckySeedTest, ASeedGoesOffOnlyAfterItsFadeInAndOnlyOnceAndHurtsBossesByTheirMaxHp) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& boss = SpawnMonster({4, 1}, {.MaxHP = 1000});
    // The `true` makes the monster a boss, and its maximum of 1000 makes the tenth taken by the
    // burst exactly 100.
    boss.Initialize({.MaxHP = 1000}, true);
    Step(2);
    UnluckySeedAreaEffectObject& seed = Plant(hero, {4, 0});
    RunFor(0.15f);
    // Setting it off during the fade-in must change nothing: the seed stays alive and can still
    // burst later.
    seed.Explode(*TheStage);
    EXPECT_TRUE(seed.IsAlive()) << "still fading in";
    RunFor(0.2f);
    // Called twice without a step in between, so the second call meets a seed that has just burst.
    // A second burst would leave the boss at 700 rather than 850.
    SetOffUnluckySeeds(*TheStage, CircularTargetArea({4, 0}, 1));
    SetOffUnluckySeeds(*TheStage, CircularTargetArea({4, 0}, 1));
    EXPECT_FALSE(seed.IsAlive());
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000 - 50 - 100) << "one burst, with a tenth of its max HP";
    EXPECT_TRUE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
}

TEST_F(UnluckySeedTest, ASeedBlinksInItsLastSecondsAndFadesAway) {
    PlayerCharacter& hero = SpawnHero();
    UnluckySeedAreaEffectObject& shortOne = Plant(hero, {2, 0}, 2);
    EXPECT_TRUE(shortOne.IsBlinking()) << "at once for a life of three seconds or less";
    UnluckySeedAreaEffectObject& seed = Plant(hero, {-2, 0}, 12);
    // Blinking begins three seconds before the end of life, at 9 s for a life of 12. The checks at
    // about 8.9 and 9.1 s enclose that moment.
    RunFor(8.9f);
    EXPECT_FALSE(seed.IsBlinking());
    RunFor(0.2f);
    EXPECT_TRUE(seed.IsBlinking());
    // About 12.15 s have passed now, which is beyond the life of 12 but still within the fade-out.
    RunFor(3.05f);
    EXPECT_TRUE(seed.IsAlive()) << "fading out, and still to be set off";
    RunFor(0.3f);
    // An empty list covers both seeds, the short-lived one as well. It is asked of the stage,
    // because the references may no longer point to live seeds.
    EXPECT_TRUE(Seeds().empty());
}

TEST_F(UnluckySeedTest, TheKitScattersThreeSeedsEverySevenSecondsInsideTheArenaAndItsTuningAddsMore) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZiduvUnluckySeed, 0, 0);
    // Adds 2 to the usual three, hence five seeds in a round.
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZiduvIncreaseUnluckySeedAmount, 2, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::ZiduvUnluckySeedHpPercentDamage, 5, 0);
    // One unit from the corner, much of the scattering circle lies outside the arena, so seeds
    // that were not brought back inside would show up below.
    PlayerCharacter& hero = SpawnHero(TheStage->WalkableArea().Max() - Vec2{1, 1}, Shared::HeroType::Ziduv);
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::ZiduvUnluckySeedStunDuration), 0.3f);
    EXPECT_EQ(Seeds().size(), 5u) << "in the first frame";
    // The window of 7.05 s holds exactly one further round, as the one after it would come at
    // about 14 s.
    EXPECT_EQ(CountMade<UnluckySeedAreaEffectObject>(7.05f), 5) << "and five more seven seconds later";
    const Rect area = TheStage->WalkableArea();
    for (UnluckySeedAreaEffectObject* seed : Seeds()) {
        EXPECT_TRUE(area.Contains(seed->Center()));
        EXPECT_LE(Distance(seed->Center(), hero.Pos()), 11 + 1e-3f) << "mirrored, so never farther";
    }
}

TEST_F(UnluckySeedTest, SeedsAreDrawnLyingAndBursting) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    for (Vec2 at : {Vec2{-3, 3}, Vec2{3, 4}, Vec2{0, -4}, Vec2{3, -2}})
        Plant(hero, at);
    RunFor(0.5f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "unlucky-seeds-lying");
    // Of the four seeds only the one at (3, 4) lies within 2 of this centre, so the picture shows
    // one burst beside seeds that still lie there.
    SetOffUnluckySeeds(*TheStage, CircularTargetArea({3, 3}, 2));
    // A short wait lets the burst get under way before it is drawn.
    RunFor(0.1f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "unlucky-seeds-bursting");
}

}  // namespace
}  // namespace Vexel
