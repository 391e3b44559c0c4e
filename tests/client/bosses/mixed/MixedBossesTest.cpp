// The mixed-era bosses: the horse's two series of turning rings, Heiyun's fireballs that leave explosions behind
// them, the druid's puddles on the stage's clock, the hard Voltmar's smoke over his pikemen's circles, and the shapes
// that the era shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

class MixedBossesTest : public testing::Test, public BossRowArena {};

TEST_F(MixedBossesTest, TheHorsesRingsComeInTwoSeriesOfNineTurningThreeDegreesEachAcrossBoth) {
    Monster& horse = Spawn(MonsterAIType::EraMix_BossTrojanHorseAI);
    // Far out of the fireballs' reach, so that none is spent on him.
    Hero->GetNode().SetPosition({-45, -45});
    const Vec2 centre = horse.CenterPos();
    Start(horse, "EraMix_BossTrojanHorseMultiCircleProjectileAction");
    // "attack1" lasts 3 s: rings every (3 − 1) / 16 = 0.125 s from 0 to 1 s, then from 2 s. At 1.5 s the first
    // series is whole and nothing more has come.
    Seconds(1.5f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 9 * 5);
    // The second series' first ring is the tenth, turned 27 degrees; fireballs fly 14 a second, so it is the one
    // still within a unit of the horse at 2.04 s.
    Seconds(0.54f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 10 * 5);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, centre, ShotsWithin(centre, 1));
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_NEAR(angles[2], 27, 0.5f);
    // At 3.1 s the seventeenth ring, from 2.875 s, is some 3.2 units out; the eighteenth is due at the very end and
    // comes only with a frame after it, so it is either by the horse or not at all.
    Seconds(1.06f);
    const std::size_t near = ShotsWithin(centre, 3.6f).size();
    EXPECT_TRUE(near == 5 || near == 10) << near;
    EXPECT_TRUE(horse.Action().IsIdle());
}

TEST_F(MixedBossesTest, TheHorsesArrowRainLoopsItsClipStretchedOverTwoSeconds) {
    Monster& horse = Spawn(MonsterAIType::EraMix_BossTrojanHorseAI);
    BossSkill& skill = Start(horse, "EraMix_BossTrojanHorseDiagonalMultipleProjectileAction");
    EXPECT_NEAR(skill.Duration(), 2, 1e-4f);
    Frames(1);
    const Engine::TrackEntry& entry = *BodyTrack(horse);
    ASSERT_EQ(entry.Clip->Name, "attack1");
    EXPECT_TRUE(entry.Loop);
    EXPECT_FLOAT_EQ(entry.TimeScale, entry.Clip->Duration / 2);
}

// A whole call brings one phalanx and ten soldiers; the phalanx then calls up two Greek soldiers of its own each time
// its attack period (1 / 0.25 s) comes round, and nothing more, so the field grows only while nobody thins it.
TEST_F(MixedBossesTest, TheHorsesPhalanxCallsTwoSoldiersEveryFourSeconds) {
    RegisterGenericMonsterAIs();
    // The soldiers would otherwise bring him down, and the phalanx turns from a hero who lies immune.
    Hero->SetInvincible(true);
    Monster& horse = Spawn(MonsterAIType::EraMix_BossTrojanHorseAI);
    Start(horse, "EraMix_BossTrojanHorseSummonAction");
    const auto count = [this](CharacterType type) {
        return std::ranges::count_if(TheStage->CharactersOf(AllianceType::Monsters),
                                     [type](const Character* monster) { return monster->Type == type; });
    };
    while (!horse.Action().IsIdle())
        Frames(1);
    Frames(1);  // the stage takes in the newcomers at its next update
    EXPECT_EQ(count(CharacterType::EraMix_ElitePhalanx), 1);
    EXPECT_EQ(count(CharacterType::Summon_TrojanAssaultSoldier), 5);
    EXPECT_EQ(count(CharacterType::Summon_GreekSoldier), 5);
    // The moments the Greek soldiers grow in number, and by how many: its first call comes a period after it starts
    // to fight and brings them 1.5 s later; then one call each period.
    std::vector<std::pair<float, long>> jumps;
    long before = count(CharacterType::Summon_GreekSoldier);
    for (int frame = 0; frame < 19 * 50; ++frame) {
        Frames(1);
        const long now = count(CharacterType::Summon_GreekSoldier);
        if (now != before)
            jumps.emplace_back(GameTime::Now(), now - before);
        before = now;
    }
    ASSERT_EQ(jumps.size(), 4u);
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_EQ(jumps[i].second, 2) << i;
        if (i > 0) {
            EXPECT_NEAR(jumps[i].first - jumps[i - 1].first, 4, 0.05f) << i;
        }
    }
    EXPECT_EQ(count(CharacterType::EraMix_ElitePhalanx), 1);
    EXPECT_EQ(count(CharacterType::Summon_TrojanAssaultSoldier), 5);
}

TEST_F(MixedBossesTest, HeiyunsDashClipPlaysOnceAndTheSkillLastsItsWholeLength) {
    Monster& heiyun = Spawn(MonsterAIType::EraMix_Boss_HeiyunAI, {0, 10});
    BossSkill& skill = Start(heiyun, "EraMixHeiyunDashAreaEffectAction");
    const float ready = skill.Measure("attack02_ready"), dash = skill.Measure("attack02");
    EXPECT_NEAR(skill.Duration(), ready + dash, 1e-4f);
    Seconds(ready + 0.1f);
    const Engine::TrackEntry& entry = *BodyTrack(heiyun);
    ASSERT_EQ(entry.Clip->Name, "attack02");
    EXPECT_FALSE(entry.Loop);
}

TEST_F(MixedBossesTest, HeiyunsFireballsDropAnExplosionEveryFifthOfASecondUntilTheyAreSpent) {
    Monster& heiyun = Spawn(MonsterAIType::EraMix_Boss_HeiyunAI, {0, 20});
    Hero->GetNode().SetPosition({0, -20});
    Start(heiyun, "EraMixHeiyunFollowUpAttackProjectileAction");
    // The swing's hit comes 1.3 s in; six fireballs, then an explosion from each at once and every 0.2 s.
    Seconds(1.3f + 0.5f);
    const int explosions = TheStage->AliveAreaEffectCount();
    EXPECT_GE(explosions, 6 * 2);
    EXPECT_LE(explosions, 6 * 3);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 6);
}

// Kazemon's thrown slashes: the attack clip goes on through all three of its loops, and only then does he stand at
// ease, as the skill ends. "idle" used to take over after the first loop.
TEST_F(MixedBossesTest, KazemonThrowsThroughAllThreeLoopsOfHisAttackBeforeHeStandsAtEase) {
    Monster& kazemon = Spawn(MonsterAIType::EraMix_BossKazemonAI);
    Hero->GetNode().SetPosition({12, -12});
    BossSkill& skill = Start(kazemon, "EraMix_BossKazemonSplitObjectAction");
    const float ready = skill.Measure("attack01_ready"), loop = skill.Measure("attack01_at1");
    EXPECT_FLOAT_EQ(skill.Duration(), ready + 3 * loop);
    for (const float loops : {0.5f, 1.5f, 2.5f}) {
        Seconds(ready + loops * loop - TheStage->Now() + skill.Start());
        SCOPED_TRACE(loops);
        EXPECT_EQ(BodyClip(kazemon), "attack01_at1");
        EXPECT_FALSE(kazemon.Action().IsIdle());
    }
    Seconds(loop);
    EXPECT_TRUE(kazemon.Action().IsIdle());
}

// Kazemon's throws fall on the hit of each loop and once more a loop after the third. With the hit inside the clip
// that one lies past the skill's end and is lost; with the hit at the clip's start it lies on the end, and the last
// frame, which passes the end, throws it.
TEST_F(MixedBossesTest, KazemonThrowsAFourthSlashOnlyWhenHisClipsHitLiesOnTheSkillsEnd) {
    const struct {
        std::vector<Engine::RigEvent> Events;
        std::size_t Throws;
    } cases[] = {
        {{{.Name = "hit", .Time = 0.2f}}, 3},
        {{}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Throws);
        Monster& kazemon = Spawn(MonsterAIType::EraMix_BossKazemonAI);
        Hero->GetNode().SetPosition({12, -12});
        ReplaceClip(kazemon, {.Name = "attack01_ready", .Duration = 0.5f});
        ReplaceClip(kazemon, {.Name = "attack01_at1", .Duration = 0.507f, .Events = c.Events});
        Start(kazemon, "EraMix_BossKazemonSplitObjectAction");
        EXPECT_EQ(CountUntilIdle(kazemon).AreaEffects, c.Throws);
        kazemon.ForceKillSelf(*TheStage);
        Seconds(12);
    }
}

// The giant's opening plays his held clip once, the end clip straight after it, while the skill counts one second
// for the hold: a short hold is not looped to fill the second, and a long one is not cut off at it.
TEST_F(MixedBossesTest, TheGiantsOpeningPlaysItsHeldClipOnceWhateverItsLength) {
    const struct {
        float Hold;
        float Into;
        const char* Playing;
    } cases[] = {
        {0.4f, 0.6f, "SummonExecutionEnd"},
        {1.6f, 1.2f, "SummonExecutionRepeat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hold);
        Monster& giant = Spawn(MonsterAIType::EraMix_Boss_WeightliftingGiantAI);
        ReplaceClip(giant, {.Name = "SummonExecutionRepeat", .Duration = c.Hold});
        BossSkill& skill = Start(giant, "EraMix_WeightliftingGiantSpinBladeAction");
        const float ready = skill.Measure("SummonExecutionBegin"), end = skill.Measure("SummonExecutionEnd");
        EXPECT_FLOAT_EQ(skill.Duration(), ready + 1 + end);
        Seconds(ready + c.Into);
        EXPECT_EQ(BodyClip(giant), c.Playing);
        giant.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The druid's puddles keep real time: with the game stopped they still come 3 s after their warnings. The call is
// the stage's, so a stage that has ended never gets them.
TEST_F(MixedBossesTest, TheDruidsPuddlesComeThreeRealSecondsAfterTheirWarningsEvenWithTheGameStopped) {
    Monster& druid = Spawn(MonsterAIType::EraMix_SnakeDruidAI);
    Start(druid, "EraMixSnakeDruidMultipleRandomAreaEffectAction");
    const auto puddles = [this] { return AreaEffectsOf<PoisonousAreaEffectObject>().size(); };
    // The warnings come at the closing clip's hit, 2.3 s in.
    Seconds(2.4f);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 1);
    EXPECT_EQ(puddles(), 0u);
    GameTime::SetScale(0);
    Seconds(2.8f);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 1);
    Seconds(0.3f);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);
    GameTime::SetScale(1);
    Frames(1);  // a stopped stage takes in what was made only once it runs again
    EXPECT_EQ(puddles(), 16u);
}

TEST_F(MixedBossesTest, TheDruidsPuddlesNeverComeToAStageThatHasEnded) {
    Monster& druid = Spawn(MonsterAIType::EraMix_SnakeDruidAI);
    Start(druid, "EraMixSnakeDruidMultipleRandomAreaEffectAction");
    Seconds(2.4f);
    ASSERT_EQ(TheStage->UnscaledDelays().PendingCount(), 1);
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);
}

// Cut short while it is out of the arena, the dash used to leave Susanoo stranded outside: it comes back in now,
// with its collider on.
TEST_F(MixedBossesTest, SusanooCutShortOutsideTheArenaComesBackInsideWithItsColliderOn) {
    Monster& susanoo = Spawn(MonsterAIType::EraMix_BossSusanooAI);
    Start(susanoo, "EraMix_BossSusanooOutsideDashAction");
    const Rect arena = TheStage->FenceRect().value_or(TheStage->WalkableArea());
    for (int frame = 0; frame < 500 && arena.Contains(susanoo.Pos()); ++frame)
        Frames(1);
    ASSERT_FALSE(arena.Contains(susanoo.Pos()));
    susanoo.Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(susanoo.AnimationController()));
    EXPECT_TRUE(arena.Contains(susanoo.Pos()));
    EXPECT_TRUE(susanoo.GetNode().FindComponent<Engine::CircleCollider>()->IsEnabled());
}

// Kadirun's call, which no strategy of his draws: circles from the skill's first frame for the wind-up and the
// second of the held pose, then fifteen crossbowmen on them at his own weights, rising as the close plays.
TEST_F(MixedBossesTest, KadirunCallsFifteenCrossbowmenAsHisHeldPoseEnds) {
    Hero->SetImmuneToHit();
    Monster& kadirun = Spawn(MonsterAIType::EraMix_KadirunAI);
    const auto crossbowmen = [this] {
        std::vector<const Character*> found;
        for (const Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
            if (monster->Type == CharacterType::EraMix_CrusadesCrossbow)
                found.push_back(monster);
        return found;
    };
    BossSkill& skill = Start(kadirun, "EraMixKadirunSummonAction");
    const float ready = skill.Measure("attack03_ready"), close = skill.Measure("attack03_finish");
    EXPECT_FLOAT_EQ(skill.Duration(), ready + 1 + close);
    Frames(1);
    EXPECT_EQ(LaidCircles(), 15);
    Seconds(ready + 1 - 0.1f);
    EXPECT_TRUE(crossbowmen().empty());
    Seconds(0.2f);
    const std::vector<const Character*> called = crossbowmen();
    ASSERT_EQ(called.size(), 15u);
    const float baseHp = TheStage->Data().Monsters().Get(CharacterType::EraMix_CrusadesCrossbow).MaxHP;
    EXPECT_FLOAT_EQ(called.front()->MaxHP(), baseHp * 1830);
    EXPECT_EQ(BodyClip(kadirun), "attack03_finish");
}

// The bodies that turn on the hero off the walls: Zeus's great ball, the trick warrior's boomerangs, Edmarr's shield
// and the three-leaps bug's poison ball. Thrown while he lies fallen, they keep him as their target and turn on him
// once he is back up, rather than stopping dead at the first wall they reach.
TEST_F(MixedBossesTest, BodiesThatTurnOffTheWallsAtAFallenHeroTurnOnHimOnceHeIsUp) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        bool (*Is)(const IStageAreaEffect&);
        float Seconds;
    } cases[] = {
        {MonsterAIType::EraMix_ZeusAI, "EraMixZeusSpeicalReflectionHomingObjectAction",
         &IsAreaEffect<EraMixZeusSpecialReflectionHomingObject>, 9},
        {MonsterAIType::EraMix_Boss_TrickWarriorAI, "EraMixTrickWarriorSectorReflectionHomingBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 4},
        {MonsterAIType::EraMix_EdmarrAI, "EraMixEdmarrReflectionHomingObjectAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 5},
        {MonsterAIType::EraMix_ThreeLeapsBugAI, "ThreeLeapsBugPoisonHomingObjectAction",
         &IsAreaEffect<ThreeLeapsBugPoisonHomingObject>, 7},
    };
    const Rect arena = TheStage->WalkableArea();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        auto thrown = ThrowAtFallenHero(c.Boss, c.Skill, c.Is, {0, -8});
        std::optional<Vec2> now = thrown.At;
        ASSERT_TRUE(now);
        // Up again off to the right, while the body still flies down to the bottom wall.
        RaiseHero({8, 0});
        float lowest = now->Y;
        for (int frame = 0; frame < static_cast<int>(c.Seconds * 50) && now; ++frame) {
            if (lowest < arena.YMin() + 0.5f && now->Y > lowest + 3)
                break;
            Frames(1);
            if ((now = thrown.Where()))
                lowest = std::min(lowest, now->Y);
        }
        ASSERT_TRUE(now) << "still flying";
        EXPECT_LT(lowest, arena.YMin() + 0.5f) << "reached the bottom wall";
        EXPECT_GT(now->Y, lowest + 3) << "and came off it towards the hero";
        KillAndTakeAway(*thrown.Boss);
        Seconds(15);
    }
}

// Raizen's great shuriken rings homing shurikens long after the throw. Those of a ring loosed while the hero lies
// fallen still home on him, and bend after him once he is up, rather than fly straight on for good.
TEST_F(MixedBossesTest, TheHomingShurikensOfTheGreatOneChaseAHeroWhoFellBeforeTheyCame) {
    Hero->GetNode().SetPosition({0, -8});
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    Monster& raizen = Spawn(MonsterAIType::EraMix_BossRaizenAI);
    Start(raizen, "EraMix_BossRaizenCreateHomingObjectReflectionObjectAction");
    std::vector<Vec2> ring;
    for (int frame = 0; frame < 5 * 50 && ring.empty(); ++frame) {
        Frames(1);
        ring = AreaEffectsOf<HomingProjectileAreaEffectObject>();
    }
    ASSERT_EQ(ring.size(), 6u);
    // The one loosed straight up: with nobody to chase it would keep to its line above Raizen.
    const auto highest = [this] {
        std::optional<Vec2> top;
        for (const Vec2 at : AreaEffectsOf<HomingProjectileAreaEffectObject>())
            if (!top || at.Y > top->Y)
                top = at;
        return top;
    };
    const float x = highest()->X;
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    Hero->GetNode().SetPosition({12, 4});
    Seconds(0.8f);
    ASSERT_TRUE(highest());
    EXPECT_GT(highest()->X, x + 1);
    KillAndTakeAway(raizen);
    Seconds(10);
}

TEST_F(MixedBossesTest, SusanooWarnsOfEachDashFromOutsideAtAFallenHeroToo) {
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    Monster& susanoo = Spawn(MonsterAIType::EraMix_BossSusanooAI);
    Start(susanoo, "EraMix_BossSusanooOutsideDashAction");
    int lanes = 0, before = 0;
    for (int frame = 0; frame < 30 * 50 && !susanoo.Action().IsIdle(); ++frame) {
        Frames(1);
        const int now = Laid({IndicatorType::DashAttackRange});
        lanes += std::max(now - before, 0);
        before = now;
    }
    ASSERT_TRUE(susanoo.Action().IsIdle());
    EXPECT_EQ(lanes, 3);
}

// Each pikeman's circle comes before his smoke, so that the smoke is drawn over it.
TEST_F(MixedBossesTest, TheHardVoltmarsSmokeRisesOverEachPikemansCircle) {
    Monster& voltmar = Spawn(MonsterAIType::EraMix_Boss_VoltmarHardAI);
    Start(voltmar, "EraMix_Boss_VoltmarHardSummonAction");
    const auto pikemen = [&] {
        return std::ranges::count_if(TheStage->CharactersOf(AllianceType::Monsters), [](const Character* character) {
            return character->Type == CharacterType::EraMix_ElitePingzu;
        });
    };
    for (int frame = 0; frame < 200 && pikemen() == 0; ++frame)
        Frames(1);
    ASSERT_EQ(pikemen(), 2);
    // Pictures of one layer and order are drawn in the order they stand in the scene.
    std::string order;
    for (const auto& node : TheStage->RelatedScene().Roots()) {
        if (node->Name() == "SummonChapter4Circle")
            order += 'C';
        if (node->Name() == "SummonSmokeChapter3")
            order += 'S';
    }
    EXPECT_EQ(order, "CSCS");
}

TEST(MixedShapes, LanesAcrossASideAreItsLengthOverTwoRadiiCutDown) {
    const struct {
        float Side, Radius;
        int Lanes;
    } cases[] = {{44, 2, 11}, {30, 2, 7}, {30, 1.5f, 10}, {3.9f, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LaneCount(c.Side, c.Radius), c.Lanes) << c.Side << " " << c.Radius;
}

}  // namespace
}  // namespace Vexel
