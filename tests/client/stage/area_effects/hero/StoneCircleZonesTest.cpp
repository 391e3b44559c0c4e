/*
 * Checks the zones and strikes that heroes place on the ground or carry about: stone circles,
 * totems, gyms, lightning bolts, conquest spheres and auras, fences and healing tomatoes. Each
 * test spawns its targets, creates an effect and runs the stage to moments on either side of an
 * arrival, tick or ending, then reads positions, hit points, statuses or the alpha of sprites. One
 * fixture runs with hero effects at full strength, the other with the option that draws them
 * fainter; the expected opacities differ between them. A few tests only produce pictures, and are
 * skipped unless pictures are being kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/Format.h"
#include "client/foundation/CameraController.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/attacks/HealingTomatoAreaObject.h"
#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/GymAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/IgnitionLightningAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/StoneCircleZones.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/StageWorldEffects.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

class StoneCircleZonesTest : public HeroAreaEffectsKit, public StageTest {};

// The alphas of the gym's power-up halves a hero carries, in the order they were put on.
std::vector<float> CarriedPowerUpAlphas(const RecordingVisuals& visuals) {
    // Pairs each attached effect with its alpha by id, keeping only the addresses with the
    // power-up prefix. An effect that was attached without a recorded alpha makes the lookup fail
    // rather than pass as 0.
    std::vector<float> alphas;
    for (const auto& [id, address] : visuals.Attached)
        if (address.starts_with("Stages/GradeEffects/PowerUp_"))
            alphas.push_back(visuals.AttachedAlpha.at(id));
    return alphas;
}

TEST_F(StoneCircleZonesTest, ATotemPullsOnlyOnceItsStoneIsDownAndNeverPullsABoss) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // The monster stands straight above the totem and the boss straight below, both within its
    // reach of 4, so a pull shows in Y alone and would move the two in opposite directions.
    TestMonster& monster = SpawnMonster({4, 3}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    TestMonster& boss = SpawnMonster({4, -3}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, true);
    RunFor(1);
    // Taken after a second of settling, so that movement from spawning is not mistaken for a pull.
    const Vec2 start = monster.Pos();
    CreateEnemyAttractingTotem(*TheStage, hero, {4, 0}, 4, 3);
    // The totem's stone needs 0.2 s to come down, so 0.15 s is just short of it.
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(monster.Pos().Y, start.Y) << "the stone is still falling";
    RunFor(1);
    EXPECT_LT(monster.Pos().Y, start.Y - 0.5f);
    EXPECT_FLOAT_EQ(boss.Pos().Y, -3);
}

TEST_F(StoneCircleZonesTest, AZoneTooShortForAPulseHoldsItsLightAndEndsWithItsLife) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // The first two lives are too short for any pulse and the last holds two, so both ways of
    // running the light are covered.
    for (float duration : {0.3f, 1.0f, 3.2f}) {
        auto& zone = CreateProjectileRemovalAreaEffect(*TheStage, hero, {0, 5}, 4, duration);
        EXPECT_EQ(zone.Body().WholePulses(), duration >= 1.4f ? 2 : 0) << duration;
        // The arrival of 0.6 s, the life itself, then 0.4 s of closing and a small margin. For a
        // life of 0.3 s that makes 1.32 s.
        RunFor(0.6f + duration + 0.42f);
        EXPECT_FALSE(zone.IsAlive()) << duration;
        RunFor(0.1f);
        // The node is asked about after the zone has ended: a tween left running would go on
        // changing it when the zone is no longer there to stop it.
        EXPECT_FALSE(Engine::Tweens::IsTweening(zone.Body().GetNode())) << "its animation ended with it";
    }
}

TEST_F(StoneCircleZonesTest, TheLightsComeOnAsTheCircleArrivesAndAreOutAsTheZoneEnds) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    RunFor(1);
    struct Case {
        const char* Name;
        // The lambdas spell out their return type because they must hand back the stage's own zone
        // by reference; a plain lambda would deduce a value and try to copy it.
        std::function<StoneCircleZone&()> Create;
        float Arrive;
    };
    const float duration = 3;
    for (const Case& c : {Case{"stones",
                               [&]() -> StoneCircleZone& {
                                   return CreateProjectileRemovalAreaEffect(*TheStage, hero, {0, 5}, 4, duration);
                               },
                               0.6f},
                          Case{"totem",
                               [&]() -> StoneCircleZone& {
                                   return CreateEnemyAttractingTotem(*TheStage, hero, {0, -5}, 4, duration);
                               },
                               0.2f}}) {
        StoneCircleZone& zone = c.Create();
        // Looks up the sprite's alpha anew at each call, so the same lambda serves for the lit and
        // the fading checks.
        const auto area = [&] {
            return zone.Body().GetNode().FindChild("Area")->GetComponent<Engine::SpriteRenderer>().Alpha();
        };
        RunFor(c.Arrive + 0.42f);
        EXPECT_NEAR(area(), 1, 0.01f) << c.Name << ": fully lit 0.4 s after the circle arrived";
        // Brings the time since arrival to 0.42 + 2.95 = 3.37 s, just short of the end at 3 s of
        // life plus 0.4 s of closing.
        RunFor(duration - 0.05f);
        // Must hold before the alpha is read: once the zone has ended, a dark sprite would say
        // nothing about how it faded.
        ASSERT_TRUE(zone.IsAlive()) << c.Name;
        EXPECT_LT(area(), 0.02f) << c.Name << ": nearly out just before the zone ends";
        // Lets this zone finish before the next case creates its own.
        RunFor(1);
    }
}

TEST_F(StoneCircleZonesTest, AGymGivesItsStatusOnlyToDiceHeroesOfItsSideAndItLastsATickAndABit) {
    PlayerCharacter& dice = SpawnHero({}, Shared::HeroType::Dice);
    TestMonster& monster = SpawnMonster({1, 0}, {.MaxHP = 100, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    // One gym for each side, both large enough to cover the hero and the monster. The monster is
    // therefore inside a gym of its own side and is still refused, since it is no Dice hero.
    CreateGymAreaEffectObject(
        *TheStage,
        {.Position = {0, 0}, .Side = AllianceType::Players, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    CreateGymAreaEffectObject(
        *TheStage,
        {.Position = {1, 0}, .Side = AllianceType::Monsters, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    Step();
    EXPECT_TRUE(dice.StatusEffects().HasStatusEffect(StatusEffectType::EnhancedInGym));
    EXPECT_FALSE(monster.StatusEffects().HasStatusEffect(StatusEffectType::EnhancedInGym));
    EXPECT_EQ(CarriedPowerUpAlphas(Visuals), (std::vector<float>{1, 1})) << "both halves of the glow, at full strength";
    // Eight units out is beyond both circles of radius 2.8, so no later tick can renew the status.
    dice.ForceRelocate({8, 0});
    // The status from the last tick outlives the 0.25 s period by about 0.1 s, so that standing in
    // the gym never leaves a gap between ticks. At 0.4 s it has run out, and the glow must go with
    // it.
    RunFor(0.4f);
    EXPECT_FALSE(dice.StatusEffects().HasStatusEffect(StatusEffectType::EnhancedInGym)) << "gone 0.1 s after a tick";
    EXPECT_TRUE(CarriedPowerUpAlphas(Visuals).empty());
}

TEST_F(StoneCircleZonesTest, OnlyADiceHeroGlowsInAGym) {
    PlayerCharacter& alpha = SpawnHero({}, Shared::HeroType::Alpha);
    RunFor(1);
    CreateGymAreaEffectObject(*TheStage,
                              {.Position = {0, 0}, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    // A gym gives nothing to a hero of another type, so the status is put on by hand. The glow
    // must then depend on the hero's type and not on the status alone.
    alpha.StatusEffects().AddOrUpdateStatusEffect(*TheStage, alpha, StatusEffectType::EnhancedInGym, 1,
                                                  TheStage->Now());
    RunFor(0.3f);
    EXPECT_TRUE(CarriedPowerUpAlphas(Visuals).empty());
}

TEST_F(StoneCircleZonesTest, ALightningBoltStrikesAtItsHitEventWithAShareOfEachEnemysMaximum) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // With no chance of a critical hit the damage is the same on each run and can be compared
    // exactly.
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    TestMonster& boss = SpawnMonster({5, 0}, {.MaxHP = 1000, .AttackPower = 0, .MoveSpeed = 0});
    boss.Initialize({.MaxHP = 1000, .AttackPower = 0, .MoveSpeed = 0}, true);
    RunFor(1);
    auto& bolt = CreateIgnitionLightningAreaEffectObject(
        *TheStage, hero,
        {.CreatePosition = {5, 0}, .AttackRadius = 1.7f, .Damage = 10, .AdditionalDamagePerMaxHp = 0.01f});
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000) << "not before the hit event";
    RunFor(0.2f);
    // The flat 10 plus 0.01 * 1000 = 10 for the share of the boss's maximum.
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000 - 20) << "bosses included";
    RunFor(0.5f);
    EXPECT_FALSE(bolt.IsAlive());
}

TEST_F(StoneCircleZonesTest, TheConquestSphereHitsWithTheBasicSkillsDamageAndTheAuraWithAShareOfMaximumHitPoints) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    // The sphere starts at 90 degrees on an orbit of 5.1 and does not turn, which places it right
    // on this monster. The other stands 3 from the hero, inside the aura's 3.5 and well away from
    // the sphere, so each monster is hurt by one effect only.
    TestMonster& onOrbit = SpawnMonster({0, 5.1f}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    TestMonster& inAura = SpawnMonster({-3, 0}, {.MaxHP = 1000, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    auto& sphere = CreateSphereOfConquestAreaEffectObject(*TheStage, hero,
                                                          {.DamageCoefficient = 0.8f,
                                                           .AttackPeriod = 1,
                                                           .OrbitRadius = 5.1f,
                                                           .AttackRadius = 1.15f,
                                                           .AngleSpeed = 0,
                                                           .StartingAngleDegree = 90});
    auto& aura = CreateAuraOfConquestAreaEffectObject(*TheStage, hero, 0.0025f, 0.33f, 0, 3.5f);
    // Half the sphere's period of 1 s, so it hits once, while the aura with its 0.33 s has time
    // for two hits.
    RunFor(0.5f);
    // This hero holds no skills: the first level's rate, with an error each time.
    const float rate =
        Shared::StaticDataRepository::Instance().Skills().Get({Shared::SkillId::BloodRapier, 1}).Parameter1;
    const Lines errors = TakeStageErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("조도베보 기본 스킬 레벨이 0입니다."), std::string::npos);
    // Just below a million, neighbouring floats are 0.0625 apart, so the loss cannot be read back
    // exactly; hence the tolerance of 0.1.
    EXPECT_NEAR(1e6f - onOrbit.CurrentHP(),
                0.8f * CombatSystem::CalculateCharacterBasicAttackDamage(hero.HeroStats(), rate), 0.1f);
    // 2.5 a hit, at once and at 0.33 s.
    EXPECT_FLOAT_EQ(inAura.CurrentHP(), 1000 - 5);
    sphere.DisappearSelf();
    aura.DisappearSelf();
    Step(2);
    EXPECT_FALSE(sphere.IsAlive());
    // The aura hangs under the hero's node while it works. If it stayed there after its end, it
    // would keep moving with the hero.
    EXPECT_NE(aura.GetNode().Parent(), &hero.GetNode()) << "let go of the hero";
    // Clears the errors the sphere has logged since the last call.
    TakeStageErrors();
}

TEST_F(StoneCircleZonesTest, AFenceHitsWhatTouchesItsLinesOnceATickAfterItsPillarsHaveAppeared) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    std::vector<TestMonster*> field;
    // A grid of 9 by 9 monsters, one unit apart, stands in for knowing where the pillars will be:
    // wherever the lines run, some monster should touch them. It reaches further up than down
    // because the lightning runs between the pillars' tops.
    for (int x = -4; x <= 4; ++x)
        for (int y = -1; y <= 7; ++y)
            field.push_back(&SpawnMonster({static_cast<float>(x) + 10, static_cast<float>(y)},
                                          {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}));
    // A monster that was pushed by a hit could leave a line or land on another, which would upset
    // the count of hits.
    for (TestMonster* monster : field)
        monster->SetImmuneToKnockBack();
    RunFor(1);
    auto& fence = CreateElectricFenceAreaEffectObject(*TheStage, hero,
                                                      {.CenterPosition = {10, 0},
                                                       .PillarMinCreateDistance = 2,
                                                       .PillarMaxCreateDistance = 3,
                                                       .PillarCreateAngleSpreadRatio = 0.5f,
                                                       .LifeTime = 1,
                                                       .TickDamage = 10,
                                                       .DamagePeriod = 0.25f});
    // Sums the loss over the whole grid, since it is not known in advance which monsters the lines
    // cross.
    const auto hurt = [&field] {
        float total = 0;
        for (TestMonster* monster : field)
            total += 1e6f - monster->CurrentHP();
        return total;
    };
    // The pillars take 0.4 s to appear.
    RunFor(0.38f);
    EXPECT_FLOAT_EQ(hurt(), 0) << "the pillars are still appearing";
    RunFor(2);
    EXPECT_GT(hurt(), 0);
    // A life of 1 s holds four ticks of 10 at 0.25 s apart. A monster where two lines meet would
    // lose up to 80 if each line hit it separately.
    for (TestMonster* monster : field)
        EXPECT_LE(1e6f - monster->CurrentHP(), 40) << "once a tick for 1 s, where lines meet too";
    EXPECT_FALSE(fence.IsAlive());
}

TEST_F(StoneCircleZonesTest, ATomatoHealsItsSideInItAtOnceAndEachPeriodUntilItsLifeEnds) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    TestMonster& monster = SpawnMonster({1, 0}, {.MaxHP = 100, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    // One heal is 10 % of the maximum, scaled by the hero's own recovery rate.
    const float step = hero.MaxHP() * 0.1f * hero.HeroStats().HPRecoveryRate.Value();
    // Starting at a fifth of the maximum leaves room for the heals, which a nearly full hero would
    // cut short at his limit.
    const float low = hero.MaxHP() * 0.2f;
    // The call takes a change and not a target, so the current value is subtracted to land on low.
    hero.ForceAdjustCurrentHP(low - hero.CurrentHP());
    monster.ForceAdjustCurrentHP(-50);
    auto& tomato = CreateHealingTomatoAreaObject(*TheStage, AllianceType::Players, {0, 0}, 2.5f, 2, 10, 0.66f);
    Step();
    EXPECT_NEAR(hero.CurrentHP(), low + step, 1e-3f) << "the first heal comes at once";
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 50) << "not the other side";
    // Just past the 0.66 s period, so exactly one more heal has come.
    RunFor(0.7f);
    EXPECT_NEAR(hero.CurrentHP(), low + 2 * step, 1e-3f);
    // Brings the total to a little over 2.1 s, past the tomato's life of 2 s. The following second
    // would show a heal that still came after its end.
    RunFor(1.4f);
    EXPECT_FALSE(tomato.IsAlive());
    const float healed = hero.CurrentHP();
    RunFor(1);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), healed);
}

// Takes StageFixture directly instead of StageTest, because the weak-effects option has to be set
// through the constructor's arguments before the stage exists.
class WeakEffectsTest : public HeroAreaEffectsKit, public testing::Test, public StageFixture {
protected:
    WeakEffectsTest() : StageFixture(4, StageType::Chapter, 1, false, true) {}
};

TEST_F(WeakEffectsTest, HeroEffectsDrawFainterUnderTheOptionTheGroundZonesLessSoAndOnlyOnce) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    // An effect without an Opacity component counts as 1, that is, drawn in full.
    const auto opacityOf = [](AreaEffectObjectBase& effect) {
        const auto* opacity = effect.GetNode().FindComponent<Engine::Opacity>();
        return opacity ? opacity->Value : 1;
    };
    auto& gym = CreateGymAreaEffectObject(*TheStage, {.Position = {0, 2}, .ObjectRadius = 2, .LifeTime = 1});
    auto& bolt = CreateIgnitionLightningAreaEffectObject(*TheStage, hero, {.CreatePosition = {3, 0}});
    EXPECT_FLOAT_EQ(opacityOf(gym), 0.7f);
    EXPECT_FLOAT_EQ(opacityOf(bolt), 0.35f);
    RunFor(2);
    auto& again = CreateGymAreaEffectObject(*TheStage, {.Position = {0, 2}, .ObjectRadius = 2, .LifeTime = 1});
    // The reuse has to be certain for the next check to mean anything: a new object would start
    // unfaded and show 0.7 in any case.
    ASSERT_EQ(&again, &gym) << "the pooled one";
    // Multiplying the fade in again on reuse would give 0.7 * 0.7 = 0.49.
    EXPECT_FLOAT_EQ(opacityOf(again), 0.7f) << "not faded a second time";
}

// The ground circle first glows to a fifth either way; the stones and lights never come brighter than 0.7.
TEST_F(WeakEffectsTest, AStoneCircleDimsItsStonesAndLightsButNotItsFirstGlow) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
    auto& zone = CreateProjectileRemovalAreaEffect(*TheStage, hero, {0, 5}, 4, 3);
    // What reaches the screen is the sprite's own alpha times the value of each Opacity on the way
    // up from its node to the root, so fading is found whether it sits on the part, the body or
    // the zone. A full sprite under a single 0.7 gives 0.7.
    const auto drawnAlphaOf = [&zone](const char* part) {
        Node* node = zone.Body().GetNode().FindDescendant(part);
        float alpha = node->GetComponent<Engine::SpriteRenderer>().Alpha();
        for (Node* at = node; at; at = at->Parent())
            if (const auto* opacity = at->FindComponent<Engine::Opacity>())
                alpha *= opacity->Value;
        return alpha;
    };
    RunFor(0.6f);
    // The circle has just arrived. If the option dimmed this first glow as well, it would read 0.2
    // * 0.7 = 0.14, outside the tolerance.
    EXPECT_NEAR(drawnAlphaOf("Area"), 0.2f, 0.02f);
    std::map<std::string, float> brightest;
    // Samples each part in each frame until the zone ends and keeps the peak. A part's entry in
    // the map starts at 0, so the first sample always counts.
    while (zone.IsAlive()) {
        for (const char* part : {"Area", "Stone1", "Stone3", "Light1", "Light3"})
            brightest[part] = std::max(brightest[part], drawnAlphaOf(part));
        Step();
    }
    for (const auto& [part, alpha] : brightest)
        EXPECT_NEAR(alpha, 0.7f, 0.01f) << part;
}

TEST_F(WeakEffectsTest, ADiceHeroInAGymGlowsFainterUnderTheOption) {
    SpawnHero({}, Shared::HeroType::Dice);
    RunFor(1);
    CreateGymAreaEffectObject(*TheStage,
                              {.Position = {0, 0}, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    RunFor(1);
    // Several ticks have passed after 1 s, each renewing the status. Dimming the glow again at
    // each renewal would have driven it below 0.7.
    EXPECT_EQ(CarriedPowerUpAlphas(Visuals), (std::vector<float>{0.7f, 0.7f})) << "renewed each tick, never dimmer";
}

TEST_F(WeakEffectsTest, ADiceHeroGlowsFaintlyInAFaintGym) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    StageWorldEffects::Install(*TheStage);
    // The hero is about 1.4 from the gym's centre, well inside its 2.8, so he glows in the
    // picture.
    SpawnHero({0, -4}, Shared::HeroType::Dice);
    CreateGymAreaEffectObject(*TheStage,
                              {.Position = {-1, -5}, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    RunFor(1.2f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "gym-glow-weak");
}

TEST_F(StoneCircleZonesTest, WithoutTheWeakEffectsOptionHeroEffectsDrawAtFullStrength) {
    auto& gym = CreateGymAreaEffectObject(*TheStage, {.Position = {0, 2}, .ObjectRadius = 2, .LifeTime = 1});
    // Expects no component at all, rather than one set to 1: without the option the effect's node
    // is left untouched.
    EXPECT_EQ(gym.GetNode().FindComponent<Engine::Opacity>(), nullptr);
}

TEST_F(StoneCircleZonesTest, StoneCirclesAGymAndABoltAreDrawnAtTheirRadius) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    StageWorldEffects::Install(*TheStage);
    // A Dice hero, which glows while it stands in the gym.
    PlayerCharacter& hero = SpawnHero({0, -4}, Shared::HeroType::Dice);
    CreateProjectileRemovalAreaEffect(*TheStage, hero, {-2, 3}, 2.5f, 4);
    CreateEnemyAttractingTotem(*TheStage, hero, {2.5f, -1}, 2, 4);
    CreateGymAreaEffectObject(*TheStage,
                              {.Position = {-1, -5}, .ObjectRadius = 2.8f, .LifeTime = 9, .TickPeriod = 0.25f});
    CreateIgnitionLightningAreaEffectObject(*TheStage, hero, {.CreatePosition = {3, 4}, .AttackRadius = 1.7f});
    CreateElectricFenceAreaEffectObject(*TheStage, hero,
                                        {.CenterPosition = {-2, -8},
                                         .PillarMinCreateDistance = 2,
                                         .PillarMaxCreateDistance = 3,
                                         .PillarCreateAngleSpreadRatio = 0.5f,
                                         .LifeTime = 5,
                                         .TickDamage = 1,
                                         .DamagePeriod = 0.25f});
    // The runs add up, so the second picture is taken at 1.45 s although its name carries 1.2. The
    // first shows the totem down but the stones and the fence's pillars still arriving; by the
    // second they are all in place.
    for (float at : {0.25f, 1.2f}) {
        RunFor(at);
        Engine::KeepPicture(Engine::CaptureWorld({540, 960}), Format("stone-circles-{0}", at));
    }
}

}  // namespace
}  // namespace Vexel
