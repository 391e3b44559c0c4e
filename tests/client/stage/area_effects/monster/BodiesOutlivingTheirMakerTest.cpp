// Bodies and hazards that go on after the monster who made them has left the stage. His pooled body may by then be
// another monster: what they lay and the hits they deal must not be that monster's, nor take its power.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"

namespace Vexel {
namespace {

// The two powers lie far apart so that the size of a hit tells whose power it took. The test's
// bound is NextPower / 10 = 50: a hit that grew somewhat from 3 stays under it, while one dealt
// with the newcomer's 500 is ten times over.
constexpr float MakerPower = 3, NextPower = 500;

// One case of the parameterised test. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores, and no two cases may share one.
struct Thrown {
    std::string Name;
    Vec2 HeroAt;
    // Called once, while the maker is still alive and the hero already stands at HeroAt, so a
    // throw may read hero.Pos() for its landing spot.
    std::function<void(Stage&, Character& maker, Character& hero)> Throw;
};

// A ball or a bottle that waits a second and then lands where the hero stood as it left.
template <auto Create>
Thrown ThrownOntoTheHero(std::string name) {
    // Create is a template argument, so the lambda captures nothing, and the braces take the type
    // of that factory's own parameters. A new factory fits here only if its parameters have these
    // fields in this order. The wait of 1 s puts the landing after the maker has been replaced.
    return {std::move(name), {0, 0}, [](Stage& stage, Character& maker, Character& hero) {
                Create(stage, {.Owner = &maker,
                               .StartPosition = {-5, 0},
                               .EndPosition = hero.Pos(),
                               .WaitTime = 1,
                               .AttackRadius = 2,
                               .Damage = MakerPower,
                               .AttackDuration = 3});
            }};
}

// The numbers of each case are picked so that its body is still under way when the maker goes and
// hurts the hero within the four seconds that follow. A case that breaks this fails for want of
// hits.
const Thrown Cases[] = {
    // Its sand beside the path, laid after he has gone, lies where the hero stands.
    {"QollansStone",
     {3, 3},
     [](Stage& stage, Character& maker, Character&) {
         // The stone runs along y = 0 and lays its sand 3 units to either side, so a hero at (3,
         // 3) stands on the upper row while the stone passes below him.
         CreateQollanSandMakeObject(stage, {.Owner = &maker,
                                            .StartPosition = {-12, 0},
                                            .Direction = {1, 0},
                                            .ProjectileDamage = MakerPower,
                                            .AreaEffectDamage = MakerPower});
     }},
    // The stone's sand takes its damage from the maker's power at each laying.
    {"TheGeniesBouncingStone",
     {0, -6},
     [](Stage& stage, Character& maker, Character&) {
         // The stone starts 10 units to the hero's left on his own row, y = -6. The rectangle is a
         // corner and a size, so it reaches from -20 to 20 both ways. No damage is passed.
         CreateEraMixGenieReflectionFollowUpObject(
             stage,
             {.Owner = &maker, .StartPosition = {-10, -6}, .MovingDirection = {1, 0}, .MoveRect = {-20, -20, 40, 40}});
     }},
    {"TheGeniesHomingStone",
     {0, 0},
     [](Stage& stage, Character& maker, Character& hero) {
         // At 4 units a second the 8 units to the hero take about 2 s, well inside both the
         // stone's 6 s of life and the time the test watches. Stone and sand are both given the
         // maker's power.
         CreateGenieSandHomingObject(stage, {.Owner = &maker,
                                             .Target = &hero,
                                             .StartPosition = {-8, 0},
                                             .MoveSpeed = 4,
                                             .Lifetime = 6,
                                             .HomingPower = 5,
                                             .HomingObjectDamage = MakerPower,
                                             .HomingObjectRadius = 1,
                                             .Sand = {.CreationPeriod = 0.5f,
                                                      .Lifetime = 3,
                                                      .TickPeriod = 0.25f,
                                                      .DamagePerTick = MakerPower,
                                                      .Radius = 1},
                                             .LastAreaEffectRadius = 2});
     }},
    {"TheIceBugsPuddle",
     {0, 0},
     [](Stage& stage, Character& maker, Character& hero) {
         // The half second of fall outlasts the maker, so the puddle's landing and its later ticks
         // come when another monster has his body.
         CreateIceThreeLeapsBugPoisonAreaEffect(stage, {.Owner = &maker,
                                                        .Position = hero.Pos(),
                                                        .LifeTime = 3,
                                                        .DropTime = 0.5f,
                                                        .Damage = MakerPower,
                                                        .Radius = 2});
     }},
    // Thrown or slid onto the hero's spot, they land once he has gone.
    ThrownOntoTheHero<CreatePoisonBall>("ThePoisonBall"),
    ThrownOntoTheHero<CreatePoisonPotion>("ThePoisonPotion"),
    {"TheSlidingBlob",
     {0, 0},
     [](Stage& stage, Character& maker, Character& hero) {
         // It slides 6 units in 1 s and then lies on the hero's spot for longer than the test
         // needs to see several ticks.
         CreatePoisonMachinePoisonousAreaEffect(stage, {.Owner = &maker,
                                                        .StartPosition = {-6, 0},
                                                        .EndPosition = hero.Pos(),
                                                        .MovingTime = 1,
                                                        .Lifetime = 3,
                                                        .TickPeriod = 0.25f,
                                                        .DamagePerTick = MakerPower,
                                                        .Radius = 2});
     }},
    // A plain shot on its way as he goes, and the shards that a straight splitter bursts into after he has gone.
    {"AStraightShot",
     {0, 0},
     [](Stage& stage, Character& maker, Character&) {
         // At 2 units a second the shot needs at most 3 s for the 6 units to the hero, and its 20
         // units of range do not end it before that. Its side is read from the maker here, while
         // he is alive.
         CreateProjectile(stage, {.BodyResourcePath = "Stages/Projectiles/Stone_Radius0_4",
                                  .SpawnPosition = {-6, 0},
                                  .Setup = {.Alliance = maker.Alliance(),
                                            .Owner = &maker,
                                            .BaseDamage = MakerPower,
                                            .Speed = 2,
                                            .CollidingRadius = 0.4f,
                                            .AliveDistance = 20}});
     }},
    {"TheSplittersShards",
     {0, 0},
     [](Stage& stage, Character& maker, Character&) {
         // The splitter covers its 3 units in 1.5 s and bursts near x = -5, so it does not touch
         // the hero itself. A shard then needs at most 5 / 4 = 1.25 s to reach him, about 2.75 s
         // in all.
         CreateSplitAreaEffectObject(stage, {.Body = {.Owner = &maker,
                                                      .ObjectRadius = 0.4f,
                                                      .StartPosition = {-8, 0},
                                                      .MovingSpeed = 2,
                                                      .Damage = MakerPower,
                                                      .MoveRect = {-20, -20, 40, 40},
                                                      .BodyImagePath = "Stages/Projectiles/Stone_Radius0_4"},
                                             .AliveDistance = 3,
                                             .Projectiles = {.BodyPath = "Stages/Projectiles/Stone_Radius0_4",
                                                             .Amount = 4,
                                                             .Radius = 0.4f,
                                                             .Speed = 4,
                                                             .Damage = MakerPower,
                                                             .AliveDistance = 20}});
     }},
    // The ball's touch, and the spinners it bursts into, which take the maker's power as they are made.
    {"TheHardLightningMachinesBall",
     {0, 0},
     [](Stage& stage, Character& maker, Character& hero) {
         CreateLightningMachineHardHomingSplitSpinMoveObject(
             stage, {.Owner = &maker, .Target = &hero, .StartPosition = {-6, 0}, .StartDirection = {1, 0}});
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Thrown. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Thrown& thrown, std::ostream* out) {
    *out << thrown.Name;
}

// Hits are noted as they happen and judged after the run, so this keeps what can be asked only
// while the hit is being dealt.
struct Hit {
    Character* Attacker = nullptr;
    float Damage = 0;
    // An empty value compares unequal to every type, so a nameless hit that cannot tell its maker
    // fails the check as well.
    std::optional<CharacterType> Maker;
};

class BodiesOutlivingTheirMakerTest : public MonsterBodiesFixture, public testing::WithParamInterface<Thrown> {};

TEST_P(BodiesOutlivingTheirMakerTest, WhatTheyLayAndHitIsNeitherInTheNameNorOfThePowerOfWhoeverTookHisBody) {
    PlayerCharacter& hero = SpawnHero(GetParam().HeroAt);
    TestMonster& maker = SpawnMonster({-15, 15}, {.MaxHP = 100, .AttackPower = MakerPower});
    // Copied before the kill, because the reference to the maker will later name the monster that
    // took over his body.
    const CharacterType makerType = maker.Type;
    std::vector<Hit> hits;
    // The maker is asked for inside the handler, since the question is about the hit in progress
    // and by the time the list is checked there is none.
    hero.EventHandlers().AddOnHittedHandler([&](Stage& stage, Character&, Character* attacker, float damage, Vec2) {
        hits.push_back({attacker, damage, MakerOfHitInProgress(stage)});
    });
    GetParam().Throw(*TheStage, maker, hero);
    Step();
    // The order matters from here on. The body gets one frame with its maker alive, then he dies,
    // and a removal time of now cuts his death clip short, so that the next step takes him off the
    // stage and frees his pooled body for the spawn below.
    Kill(maker);
    maker.WillBeRemovedFromStageAt = GameTime::Now();
    Step();
    TestMonster& next = SpawnMonster({15, 15}, {.MaxHP = 1e9f, .AttackPower = NextPower});
    // An assertion that ends the test: with a different body handed out, the checks below would
    // pass without having tried anything. From here on maker and next are two names for one
    // object.
    ASSERT_EQ(&next, &maker) << "the pool hands out the same body again";
    // Hits from before the takeover may rightly carry the maker's pointer, which is now the
    // newcomer's too, so they must not be judged.
    hits.clear();
    // Long enough for the slowest cases, the straight shot and the splitter's shards, which need
    // close to 3 s.
    RunFor(4);

    // Without this, a body that vanished with its maker would leave the loop nothing to check and
    // the test would pass.
    ASSERT_FALSE(hits.empty());
    for (const Hit& hit : hits) {
        // The newcomer lives at the maker's old address, so an owner pointer that was held on to
        // shows up here as the newcomer.
        EXPECT_NE(hit.Attacker, &next);
        EXPECT_LT(hit.Damage, NextPower / 10);
        // A hit in nobody's name still tells what made it.
        if (!hit.Attacker) {
            EXPECT_EQ(hit.Maker, makerType);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodiesOutlivingTheirMakerTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Thrown>& info) { return info.param.Name; });

class SplitsOfAGoneBossTest : public MonsterBodiesFixture {};

// A boss's puddles cannot be dispelled. What splits off his body after he has left the stage, and what that leaves,
// is still his in that, though nobody is its owner any more.
TEST_F(SplitsOfAGoneBossTest, WhatSplitsOffHisBodyAfterHeHasGoneStillLeavesPuddlesThatCannotBeDispelled) {
    TestMonster& boss = SpawnMonster({-15, 15});
    // Set up a second time as a boss; the splits are expected to report this through MadeByBoss
    // further down.
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    MonsterBodyParameters splitter = Shot(boss, {0, -10}, {1, 0}, 1);
    splitter.BodyImagePath = "Stages/Projectiles/Fire_Radius1";
    // The splitter's range of 1 unit runs out inside the 1.1 s below, and the three bouncers live
    // for 5 s, so they are still there to be looked at.
    CreateSplitReflectionObject(*TheStage, {.Body = splitter,
                                            .AliveDistance = 1,
                                            .Bouncers = {.Type = AreaEffectType::ReflectionObject,
                                                         .BodyPath = "Stages/Projectiles/Fire_Radius1",
                                                         .Amount = 3,
                                                         .Radius = 0.2f,
                                                         .Speed = 1,
                                                         .LifeTime = 5}});
    Step();
    Kill(boss);
    // Removed at once, as in the test above, so he is off the stage about a second before the
    // splitter bursts.
    boss.WillBeRemovedFromStageAt = GameTime::Now();
    RunFor(1.1f);
    const std::vector<AreaEffectObjectBase*> bouncers = AliveOf(AreaEffectType::ReflectionObject);
    ASSERT_EQ(bouncers.size(), 3u);
    for (AreaEffectObjectBase* bouncer : bouncers) {
        // A cast to a reference throws when the object is of another kind, which fails the test
        // instead of reading a wrong type.
        const auto& split = dynamic_cast<const MovingMonsterBody&>(*bouncer);
        EXPECT_EQ(split.Owner(), nullptr);
        // With no owner left to ask, the answer has to have been handed down by value from the
        // splitter to each split.
        EXPECT_TRUE(split.MadeByBoss());
    }

    // No split in the game leaves a puddle yet: a bottle made as a split is made shows what one would leave.
    for (const bool byBoss : {true, false}) {
        SCOPED_TRACE(byBoss);
        PoisonBottleParameters bottle = Bottle(boss, {5, 5}, 0, 0.001f);
        // The bottle is filled in from the boss first, then made ownerless with the flag set by
        // hand, so the two passes differ in nothing but ByBoss.
        bottle.Body.Owner = nullptr;
        bottle.Body.ByBoss = byBoss;
        CreateBeggarKingReflectionPoisonousAreaEffectObject(*TheStage, bottle);
        Step(2);
        const std::vector<AreaEffectObjectBase*> puddles = AliveOf(AreaEffectType::PoisonousArea);
        ASSERT_EQ(puddles.size(), 1u);
        auto& puddle = dynamic_cast<PoisonousAreaEffectObject&>(*puddles[0]);
        RunFor(1);
        // Dispelling is tried only on a puddle that has fully appeared, so that the outcome hangs
        // on ByBoss and not on its fade-in.
        ASSERT_FALSE(puddle.IsAppearing());
        puddle.TryDisappear();
        RunFor(0.3f);
        // The 0.3 s gives a dispelled puddle time to go: the ordinary one is gone by now, the
        // boss's is still there.
        EXPECT_EQ(puddle.IsAlive(), byBoss);
        // Lets the boss's puddle, which refused to go, reach its own end. Otherwise the second
        // pass would count two puddles where it asserts one.
        RunFor(2);
    }
}

}  // namespace
}  // namespace Vexel
