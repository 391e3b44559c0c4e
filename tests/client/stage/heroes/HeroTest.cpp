/*
 * Drives heroes through a test stage and checks what comes of it: life, gold, levels, skills,
 * animation and the warnings logged. Some tests take a ready hero from SpawnHero; those about
 * setup build one from a HeroLoadout, and that hero stays inactive until its node is switched on
 * and OnEnterredIntoStage is called. Step and RunFor move the stage on, while Recorder, Visuals
 * and Logger gather what the hero reported on the way. These gather over a whole test, so a count
 * includes what earlier lines of the same test caused unless it is cleared in between.
 */
#include "client/stage/support/StageTest.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/SpeechBubble.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "client/stage/runtime/StageCallbacks.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/ExpTable.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class HeroTest : public StageTest {};

// Hitted returns the damage that reached the hero's own life, so 0 means something before it took
// the hit. The protections are used up one after the other, so that each later hit meets the next
// one.
TEST_F(HeroTest, AHitMeetsTheShieldThenTheBufferThenTheDodge) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({2, 0});
    Step();
    hero.CreateShield().IncreaseShieldAmount(1);
    hero.CreateHPBuffer(0.5f, 100);  // holds 50
    EXPECT_FLOAT_EQ(hero.Hitted(*TheStage, &monster, 500, false, {}, {}, {}), 0) << "the shield takes a whole hit";
    EXPECT_FALSE(hero.IsShieldActive());
    // The hit of 500 is far more than the buffer's 50, so a shield that let the excess through
    // would have emptied it.
    EXPECT_FLOAT_EQ(hero.GetHPBuffer()->CurrentHP(), 50);

    EXPECT_FLOAT_EQ(hero.Hitted(*TheStage, &monster, 30, false, {}, {}, {}), 0);
    EXPECT_FLOAT_EQ(hero.GetHPBuffer()->CurrentHP(), 20);
    // The edge case: 50 - 30 leaves 20, and a hit of 20 empties the buffer with nothing spilling
    // over into the hero's 200.
    EXPECT_FLOAT_EQ(hero.Hitted(*TheStage, &monster, 20, false, {}, {}, {}), 0) << "exactly the buffer's content";
    EXPECT_FALSE(hero.IsHPBufferActive());
    EXPECT_FALSE(hero.GetHPBuffer()->IsBarShown());
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 200);

    // A rate of 1 makes the dodge certain and 0 rules it out, so the outcome hangs on no random
    // draw. The buffer is empty by now, and the avoid shown tells this 0 from one returned by a
    // protection.
    hero.HeroStats().DodgeRate.SetBaseValue(1);
    EXPECT_FLOAT_EQ(hero.Hitted(*TheStage, &monster, 30, false, {}, {}, {}), 0);
    EXPECT_EQ(Visuals.Avoids, 1);
    hero.HeroStats().DodgeRate.SetBaseValue(0);
    EXPECT_FLOAT_EQ(hero.Hitted(*TheStage, &monster, 30, false, {}, {}, {}), 30);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 170);

    // A charge stops at the capacity the buffer was made with, 50 here, and an emptied buffer
    // comes back into use together with its bar.
    hero.GetHPBuffer()->ChargeHP(1000);
    EXPECT_FLOAT_EQ(hero.GetHPBuffer()->CurrentHP(), 50);
    EXPECT_TRUE(hero.GetHPBuffer()->IsBarShown());
}

// CreateShield already builds the bubble and starts its looping animation, but the bubble stays
// hidden while the shield has no amount. Making a shield and raising it are therefore two steps.
TEST_F(HeroTest, AHeroShieldIsABubbleDrawnJustInFrontOfTheHeroWhileItHolds) {
    PlayerCharacter& hero = SpawnHero({0, 2.5f});
    auto& shield = dynamic_cast<PlayerShield&>(hero.CreateShield());
    Node* bubble = hero.GetNode().FindChild("Shield")->FindChild("PlayerShiledObject");
    ASSERT_NE(bubble, nullptr);
    const Rig* rig = bubble->FindComponent<Rig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->CurrentAnimation(0), nullptr);
    EXPECT_EQ(rig->CurrentAnimation(0)->Name, "shield");
    EXPECT_TRUE(rig->GetCurrent(0)->Loop);
    EXPECT_FLOAT_EQ(bubble->LocalScale().X, 0.5f);
    EXPECT_FALSE(shield.IsShown());

    shield.IncreaseShieldAmount(1);
    Step();
    EXPECT_TRUE(shield.IsShown());
    EXPECT_EQ(shield.SortingOrder(), -249);
    EXPECT_EQ(bubble->GetComponent<RigRenderer>().Layer, SortingLayer::Object);
    // One hit uses up the single amount, whatever its damage, and the bubble goes within the call
    // itself, with no Step in between. The hit has no attacker, which Hitted accepts.
    hero.Hitted(*TheStage, nullptr, 10, false, {}, {}, {});
    EXPECT_FALSE(shield.IsShown()) << "gone with the hit it took";
}

TEST_F(HeroTest, AHitThatReachesTheHeroIsFeltWhenVibrationIsOn) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({2, 0});
    // Counts over the whole log, which is not cleared in this test, so an unchanged count means
    // that the latest hit added no pulse.
    const auto pulses = [&] {
        int count = 0;
        for (const std::string& line : Logger.Lines(LogLevel::Debug))
            count += line.find("Haptic: light impact") != std::string::npos;
        return count;
    };
    EngineGlobal::Sounds().ActivateVibration(true);
    hero.Hitted(*TheStage, &monster, 10, false, {}, {}, {});
    EXPECT_EQ(pulses(), 1);
    hero.HeroStats().DodgeRate.SetBaseValue(1);
    hero.Hitted(*TheStage, &monster, 10, false, {}, {}, {});
    EXPECT_EQ(pulses(), 1) << "a dodged hit is not felt";
    hero.HeroStats().DodgeRate.SetBaseValue(0);
    EngineGlobal::Sounds().ActivateVibration(false);
    hero.Hitted(*TheStage, &monster, 10, false, {}, {}, {});
    EXPECT_EQ(pulses(), 1);
    // 200 - 10 - 10: the first and the third hit landed and the dodged one did not. The third was
    // thus silent because vibration was off, not because it missed.
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 180);
}

// A missing kit and another hero's kit both fall back to the default one, each with a warning of
// its own, while a kit of the hero's own is worn as asked and without a word.
TEST_F(HeroTest, AHeroBuiltWithoutAKitOrWithAnotherHerosWearsItsOwnDefaultKit) {
    using Shared::DisguiseKitId;
    const struct {
        DisguiseKitId Kit;
        const char* Body;
        Lines Warnings;
    } cases[] = {
        {DisguiseKitId::Invalid,
         "Heroes/Zavod_Default/SD_Animation",
         {"Zavod의 변장 키트가 지정되어 있지 않았습니다. 기본 키트를 사용합니다."}},
        {DisguiseKitId::Direraz_Default,
         "Heroes/Zavod_Default/SD_Animation",
         {"Zavod의 변장 키트가 Direraz_Default로 잘못 지정되어 있었습니다. 기본 키트를 사용합니다."}},
        {DisguiseKitId::Zavod_Tavick, "Heroes/Zavod_Tavick/SD_Animation", {}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since the warnings are compared as a whole list and those of the
        // case before would count too.
        Logger.Clear();
        // Each is built anew, as the one before is still out of the pool.
        PlayerCharacter& hero = TheStage->Characters().TakeOnePlayerCharacterFromPool(Shared::HeroType::Zavod, c.Kit);
        EXPECT_EQ(Logger.Lines(LogLevel::Warn), c.Warnings) << EnumName(c.Kit);
        const Rig* body = hero.Body().FindComponent<Rig>();
        ASSERT_NE(body, nullptr);
        // The skins are the same in all three cases, so the address of the body's animation is
        // what tells which kit is worn.
        EXPECT_EQ(body->Definition().Address, c.Body) << EnumName(c.Kit);
        EXPECT_EQ(body->Skins(), (std::vector<std::string>{"BasicBody", "BasicHead"})) << EnumName(c.Kit);
    }
}

TEST_F(HeroTest, AResumedRunTakesBackItsLevelAndLifeWithItsHPBufferSpent) {
    PlayerCharacter& hero = SpawnHero();
    // The buffer is full with 50 before the progress is set, so finding it inactive afterwards
    // shows that setting the progress emptied it.
    hero.CreateHPBuffer(0.5f, 100);
    ASSERT_TRUE(hero.IsHPBufferActive());
    hero.SetPlayerStatusByArchivedStageProgress({.Level = 4, .Exp = 7, .CurrentHP = 120});
    EXPECT_EQ(hero.Level().Level(), 4);
    EXPECT_EQ(hero.Level().CurrentExp(), 7);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 120);
    EXPECT_FALSE(hero.IsHPBufferActive());
    EXPECT_FALSE(hero.GetHPBuffer()->IsBarShown());
    // Only the content went: the buffer object is still there, so a charge of 10 is enough to make
    // it active again.
    hero.GetHPBuffer()->ChargeHP(10);
    EXPECT_TRUE(hero.IsHPBufferActive()) << "it fills again as the run goes on";
}

TEST_F(HeroTest, AnAttackRunsIntoTheNextInAFewMillisecondsAndTheArmsGlideBackAfterAnAim) {
    PlayerCharacter& hero = SpawnHero();
    auto& animator = static_cast<PCAnimationController&>(hero.AnimationController());
    Rig& body = *hero.Body().FindComponent<Rig>();
    animator.PlayAttackForce(1);
    // The second attack is the one measured: its track entry holds the time it takes to blend over
    // from the first, 0.005 s.
    animator.PlayAttackForce(1);
    const TrackEntry* again = body.GetCurrent(static_cast<int>(BodyAnimationTrack::AttackAction));
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->MixDuration, 0.005f);

    RigBone* aim = body.FindBone("aim");
    ASSERT_NE(aim, nullptr);
    const Vec2 idle = aim->SetupPosition();
    animator.BeginAiming(hero.Pos() + Vec2{-6, 3});
    const Vec2 aimed = aim->LocalPosition;
    // The arms must have moved clearly away from rest, as this distance is the divisor for the
    // share of the way back below.
    ASSERT_GT(Distance(aimed, idle), 1);
    animator.EndAiming();
    const float ended = GameTime::Now();
    // Runs on to a moment counted from the end of the aim, not from the last call, so the moments
    // must be asked for in rising order: 0.25, 0.575 and 0.95 s.
    const auto at = [&](float seconds) {
        RunFor(ended + seconds - GameTime::Now());
        return aim->LocalPosition;
    };
    EXPECT_NEAR(Distance(at(0.25f), aimed), 0, 1e-4f) << "held for 0.3 s";
    // The share of the way still to go, 1 at the aim and 0 at rest. It is read 0.275 s after the
    // hold of 0.3 s, when about half is left; by 0.95 s the arms are back at rest.
    const float halfway = Distance(at(0.3f + 0.275f), idle) / Distance(aimed, idle);
    EXPECT_NEAR(halfway, 0.5f, 0.1f);
    EXPECT_NEAR(Distance(at(0.95f), idle), 0, 1e-4f);
}

// A character aimed at is followed by the arms every frame while the legs go their own way; a point or an object is
// aimed at once. Once the aim ends the arms no longer follow and glide back.
TEST_F(HeroTest, TheArmsFollowACharacterAimedAtUntilTheAimEnds) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({-6, 3}, {.MaxHP = 100000});
    auto& animator = static_cast<PCAnimationController&>(hero.AnimationController());
    Rig& body = *hero.Body().FindComponent<Rig>();
    RigBone& aim = *body.FindBone("aim");
    // Compares in the world, not in the bone's own space, because the body can turn under the arms
    // while the point aimed at stays where it is.
    const auto aimedAt = [&aim](Vec2 point) { return Distance(aim.WorldPosition(), point) < 1e-3f; };

    hero.BeginAiming(monster);
    EXPECT_EQ(hero.AimTarget(), &monster);
    EXPECT_TRUE(animator.IsAiming());
    EXPECT_TRUE(aimedAt(monster.Pos()));
    EXPECT_FLOAT_EQ(body.ScaleX, 1) << "turned to the aim on the left";
    // Nobody calls BeginAiming again: the one Step has to move the arms to the monster's new
    // place.
    monster.GetNode().SetPosition({-4, -5});
    Step();
    EXPECT_TRUE(aimedAt(monster.Pos())) << "followed as it moves";

    // Turning to an aim on the other side keeps the arms on it.
    hero.ForceSetAimPosition({7, 1});
    EXPECT_TRUE(aimedAt({7, 1}));
    // The legs are sent left while the aim is on the right. The aim wins, so the body faces right,
    // which is a scale of -1, as 1 was the aim on the left. The turn mirrors the bones, so the
    // arms have to be set anew to stay on the same point.
    animator.UpdateBodyDirectionByMoveDirection({-1, 0});
    EXPECT_FLOAT_EQ(body.ScaleX, -1);
    EXPECT_TRUE(aimedAt({7, 1}));

    hero.EndAiming();
    EXPECT_EQ(hero.AimTarget(), nullptr);
    EXPECT_FALSE(animator.IsAiming());
    // Read in the bone's own space right after the aim ended. The monster then moves and a frame
    // passes, which would shift the bone if it still followed; the glide back has not begun
    // either, as the arms are held for a moment first.
    const Vec2 lastAim = aim.LocalPosition;
    monster.GetNode().SetPosition({-8, 0});
    Step();
    EXPECT_EQ(aim.LocalPosition, lastAim);
    // One second is longer than the hold and the glide together, so the bone is back at its setup
    // position exactly.
    RunFor(1);
    EXPECT_EQ(aim.LocalPosition, aim.SetupPosition());
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{}) << "no aim update outside an aim";
}

TEST_F(HeroTest, DamagePerSecondIsWhatTheHeroDealtOverFiveSecondsWithTheBestKept) {
    PlayerCharacter& hero = SpawnHero();
    // With 100000 life the monster outlasts the 85 damage dealt here.
    TestMonster& monster = SpawnMonster({2, 0}, {.MaxHP = 100000});
    Step();
    ASSERT_EQ(Recorder.DamagePerSecond.size(), 1u);  // at once, with nothing dealt yet
    hero.AttackedEnemy(*TheStage, monster, 50);
    hero.AttackedEnemy(*TheStage, monster, 25);
    RunFor(4.9f);
    EXPECT_EQ(Recorder.DamagePerSecond.size(), 1u);
    RunFor(0.2f);
    // Dealt about 5.1 s in, after the first five seconds were reported, so it belongs to the
    // second report.
    hero.AttackedEnemy(*TheStage, monster, 10);
    RunFor(5);
    // Each pair is the latest rate and the best so far: nothing at the start, then (50 + 25) / 5 =
    // 15, then 10 / 5 = 2 with the 15 kept as the best.
    const std::vector<std::pair<float, float>> expected = {{0, 0}, {15, 15}, {2, 15}};
    EXPECT_EQ(Recorder.DamagePerSecond, expected);
}

TEST_F(HeroTest, TheStatueRaisesTheShieldEachVisitAndMakesItOnce) {
    PlayerCharacter& hero = SpawnHero();
    OnPlayerCharacterNearUserStatue(hero);
    Shield* first = hero.GetShield();
    OnPlayerCharacterNearUserStatue(hero);
    EXPECT_EQ(hero.GetShield(), first);
    // Two visits give an amount of 2, so each adds one, and both go to the same Shield object,
    // which the pointers compared above show.
    EXPECT_EQ(first->Amount(), 2);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn).size(), 0u);
}

TEST(LevelCalculator, MovesTheReserveIntoTheBarBitByBit) {
    const Shared::ExpTable& table = Shared::SampleData().ExpTable();
    // The limits below are worked out from the table's own figure for level 1, so the cases hold
    // when the table's numbers change.
    const std::int64_t requirement = table.GetExpForLevelUp(1);
    // What a single call moves. A tiny reserve such as 4 goes over whole. A larger one gives a
    // tenth in whole numbers, so 7 gives 0 and 30 gives 3, but no more than a twentieth of what
    // the level needs: 1000 gives 100 only if that limit allows it.
    const struct {
        std::int64_t Reserve;
        std::int64_t Moved;
    } cases[] = {
        {4, 4},
        {7, 0},  // a tenth of it is nothing: it waits for more
        {1000, std::min<std::int64_t>(requirement / 20, 100)},
        {30, std::min<std::int64_t>(requirement / 20, 3)},
    };
    for (const auto& c : cases) {
        LevelCalculator level(table);
        level.ReserveToGainExp(c.Reserve);
        level.CalculateAndConveyExp();
        EXPECT_EQ(level.CurrentExp(), c.Moved) << c.Reserve;
        EXPECT_EQ(level.ReservedExp(), c.Reserve - c.Moved) << c.Reserve;
    }
    // Nine stay in the reserve however long it waits; one more lets a tenth of ten through, and nine stay again.
    // Nothing is lost on the way: the bar and the reserve always add up to what was gathered.
    LevelCalculator trickle(table);
    // Reserved in one go, since a reserve as small as 4 would pass into the bar whole.
    trickle.ReserveToGainExp(9);
    for (int frame = 0; frame < 9; ++frame)
        trickle.CalculateAndConveyExp();
    EXPECT_EQ(trickle.CurrentExp(), 0);
    EXPECT_EQ(trickle.ReservedExp(), 9);
    trickle.ReserveToGainExp(1);
    for (int frame = 0; frame < 3; ++frame)
        trickle.CalculateAndConveyExp();
    EXPECT_EQ(trickle.CurrentExp(), 1);
    EXPECT_EQ(trickle.ReservedExp(), 9);

    LevelCalculator level(table);
    // The bar holds twice what the first level needs, yet one call climbs one level and leaves the
    // rest to the next call.
    level.SetExp(requirement * 2);
    EXPECT_TRUE(level.CheckAndIncreaseOneLevel());
    EXPECT_EQ(level.Level(), 2) << "one level per call";
    // A level above the table is not refused but brought down to the highest, as the checks below
    // find MaxLevel. At that level even a huge bar gives no further level.
    level.TEST_ForceSetLevel(table.MaxLevel() + 5);
    level.SetExp(1'000'000'000);
    EXPECT_FALSE(level.CheckAndIncreaseOneLevel());

    // A level below the first is refused before anything of the hero's changes.
    for (int wrong : {0, -3}) {
        // The refusal throws before it writes, so level and experience are both as they were. That
        // is why the experience is checked along with the level.
        EXPECT_ANY_THROW(level.TEST_ForceSetLevel(wrong)) << wrong;
        EXPECT_EQ(level.Level(), table.MaxLevel()) << wrong;
        EXPECT_EQ(level.CurrentExp(), 1'000'000'000) << wrong;
    }
}

TEST_F(HeroTest, ALevelUpOffersOneSetPerRerollWithTheMixOfItsLevel) {
    // The levels stand on both sides of each change: 1 to 5 ask for three active skills, 6 to 10
    // for two and a passive one, 11 to 13 for one and two passive ones, and 14 and 30 for no fixed
    // mix.
    const struct {
        int Level;
        int Active, Passive;
    } mixes[] = {{1, 3, 0}, {5, 3, 0}, {6, 2, 1}, {10, 2, 1}, {11, 1, 2}, {13, 1, 2}, {14, 0, 0}, {30, 0, 0}};
    for (const auto& mix : mixes)
        EXPECT_EQ(PlayerCharacter::RequiredActiveAndPassiveSkills(mix.Level), std::make_pair(mix.Active, mix.Passive))
            << mix.Level;

    PlayerCharacter& hero = SpawnHero();
    hero.IncreaseSkillRefreshChances(2);
    hero.ReserveToGainExp(Level->ExpToNextLevel() * 3);
    // What is gained goes into the reserve and reaches the bar bit by bit over the frames, so one
    // Step would not be enough for a level.
    RunFor(3);
    ASSERT_EQ(Recorder.SkillOffers.size(), 1u) << "the open offer holds the next level back";
    EXPECT_EQ(Recorder.SkillOffers[0].size(), 3u);
    EXPECT_EQ(Level->Level(), 2);
    // Stands for the player having chosen. The experience for the next level is already in the
    // bar, so a single Step brings the second offer and level 3.
    Recorder.SkillChoiceOpen = false;
    Step();
    EXPECT_EQ(Recorder.SkillOffers.size(), 2u);
    EXPECT_EQ(Level->Level(), 3);
}

class DefenceHeroTest : public testing::Test, public StageFixture {
protected:
    // Gives the fixture a stage of the defence type, where a level-up first asks which hero is to
    // learn and offers skills only after the answer.
    DefenceHeroTest() : StageFixture(2001, StageType::Defence) {}
};

TEST_F(DefenceHeroTest, ALevelUpAsksWhichHeroLearnsAndOnlyAnArrivedOneIsOffered) {
    PlayerCharacter& hero = SpawnHero();
    hero.ReserveToGainExp(Level->ExpToNextLevel() * 2);
    RunFor(3);
    ASSERT_EQ(Recorder.CharacterChoices, std::vector<CharacterChoice>{CharacterChoice::LevelUp})
        << "the open choice holds the next level back";
    EXPECT_TRUE(Recorder.SkillOffers.empty());
    // The recorder keeps the callback that came with the question; calling it with a hero answers
    // in the player's place, and the offer follows within the call.
    Recorder.CharacterChoiceAnswer(hero);
    EXPECT_EQ(Recorder.SkillOffers.size(), 1u);
}

TEST_F(HeroTest, GoldCountsItsBonusAndRefusesNothing) {
    PlayerCharacter& hero = SpawnHero();
    // A rate of 0.5 is added on top of the whole: 10 * 1.5 = 15. The gain of 0 leaves the gold
    // alone, reports no new amount and logs the one warning.
    hero.HeroStats().GoldIncreaseRate.SetBaseValue(0.5f);
    hero.GainGold(10);
    hero.GainGold(0);
    EXPECT_EQ(hero.Gold(), 15);
    EXPECT_EQ(Recorder.Golds, std::vector<std::int64_t>{15});
    EXPECT_EQ(Logger.Lines(LogLevel::Warn).size(), 1u);
}

TEST_F(HeroTest, TheBasicAttackTargetIsKeptForUnderASecondThenSoughtAgain) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& first = SpawnMonster({3, 0});
    Step(2);  // the zone grid sees it from its second frame on
    EXPECT_EQ(hero.FindBasicAttackTarget(*TheStage, 3), &first);
    TestMonster& closer = SpawnMonster({1, 0});
    Step(2);
    // The monster at distance 1 is nearer by now, but the target chosen a moment ago is kept. Once
    // a second has passed, the search starts afresh and finds the nearer one.
    EXPECT_EQ(hero.FindBasicAttackTarget(*TheStage, 3), &first);
    RunFor(1);
    EXPECT_EQ(hero.FindBasicAttackTarget(*TheStage, 3), &closer);
    // Asked in the same frame in which the nearer monster was chosen, so this also shows that a
    // target still being kept is given up when the reach no longer covers it: 0.1 against a
    // distance of 1.
    EXPECT_EQ(hero.FindBasicAttackTarget(*TheStage, 0.1f), nullptr) << "out of reach, edge included";
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

float RoundedStat(float value) {
    // Rounds to four decimals, so that a hand-worked expectation can be compared with a stat:
    // 12.34567 becomes 123456.7, then 123457, then 12.3457. The steps are done in double to keep
    // float error out of the scaling.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000) / 10000);
}

class HeroSetupTest : public StageTest {
protected:
    // Builds a new loadout on each call, so a test can change or hand over its copy freely. The
    // static data is only pointed to and belongs to the shared sample data. The attack bonus of
    // 0.5 is what the tests see as a factor of 1.5.
    HeroLoadout Loadout() {
        const auto& data = Shared::SampleData();
        HeroLoadout loadout;
        loadout.StaticData = &data.Heroes().Get(Shared::HeroType::Zavod);
        loadout.HeroData = {.HeroType = Shared::HeroType::Zavod, .Grade = Shared::Grade::D, .Level = 1};
        loadout.DisguiseKitId = Shared::DisguiseKitId::Zavod_Default;
        loadout.SkillCounts = std::pair{3, 2};
        // The table has a row for each level of a skill, so taking the rows of level 1 puts each
        // skill into the deck once. That is far more than the 3 + 2 the deck is drawn down to,
        // which leaves some skills out.
        for (const auto& [key, skill] : data.Skills().Skills())
            if (key.Level == 1)
                loadout.UserSkillDeck.push_back(key.Id);
        loadout.ElementBonusRate = 0.5f;
        return loadout;
    }
    // The left-out skills flying off the hero.
    std::size_t LostSkillsShown() const {
        std::size_t shown = 0;
        for (const auto& root : TheStage->RelatedScene().Roots())
            if (root->IsActive() && root->FindComponent<LostSkillObject>())
                ++shown;
        return shown;
    }
};

TEST_F(HeroSetupTest, TheHeroComesFromThePlayersDataWithItsElementBonus) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    EXPECT_EQ(TheStage->PC(), &hero);
    EXPECT_FALSE(hero.GetNode().IsActive()) << "it waits for its entry";
    const Shared::HeroData data = Loadout().HeroData;
    EXPECT_FLOAT_EQ(hero.MaxHP(), Shared::AvatarLogic::CalculateHeroBasicMaxHp(data));
    // The element bonus raises the attack power, 1 + 0.5 times the basic value, while the maximum
    // life above is the basic value without it.
    EXPECT_FLOAT_EQ(hero.Stats().AttackPower.Value(),
                    RoundedStat(Shared::AvatarLogic::CalculateHeroBasicAttackPower(data) * 1.5f));
    EXPECT_TRUE(hero.IsImmuneToKnockBack());
    EXPECT_EQ(hero.LeftSkillRefreshChances(), 1);
    EXPECT_TRUE(hero.SkillDeck().ContainsSkill(hero.StaticData().BasicSkill));
    // Without a second argument the share is taken of the hero's own maximum life, and a share
    // above 1 is allowed, so this buffer holds more than the hero does.
    hero.CreateHPBuffer(1.5f);
    EXPECT_FLOAT_EQ(hero.GetHPBuffer()->CurrentHP(),
                    RoundedStat(Shared::AvatarLogic::CalculateMaxHp(data, {}, {}) * 1.5f))
        << "a buffer holds its share of the whole maximum";

    PlayerCharacter& companion =
        TheStage->CreateAIPC(PCAIType::FollowLeader, Loadout(), false, {2, 0}, DefenceSector::None, 0);
    // Compares addresses: both use one and the same LevelCalculator, so experience gained through
    // either counts for both.
    EXPECT_EQ(&companion.Level(), &hero.Level()) << "companions share the player hero's level";
    EXPECT_TRUE(companion.IsAIPC());
    // A companion is a hero too: its bar, in its own colour, stays above the monsters' bars.
    ASSERT_NE(companion.GetHPBar(), nullptr);
    companion.GetHPBar()->UpdateLogic(50, 100);
    EXPECT_EQ(companion.GetHPBar()->SortingOrder(), HPBar::HERO_BAR_ORDER);
    EXPECT_EQ(companion.GetHPBar()->FillColor(), HPBar::AIPC_COLOR);
}

// A hero that flies in (a defence guard) gets its panel on the screen as it sets off; a companion that joins on the
// spot, as a rescued hero does, shows none.
TEST_F(HeroSetupTest, AHeroFlyingInGetsAnAllyPanelAsItSetsOffAndACompanionJoiningOnTheSpotNone) {
    const auto panels = [this] {
        return std::ranges::count_if(Recorder.Objectives,
                                     [](const std::string& line) { return line.starts_with("ally: "); });
    };
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    hero.GetNode().SetActive(true);
    // The arrival itself, with no flight before it, so the hero is in the stage at once.
    hero.OnEnterredIntoStage(*TheStage);
    TheStage->CreateAIPC(PCAIType::FollowLeader, Loadout(), false, {2, 0}, DefenceSector::None, 0);
    EXPECT_EQ(panels(), 0);

    PlayerCharacter& guard =
        TheStage->CreateAIPC(PCAIType::FollowLeader, Loadout(), false, {-2, 0}, DefenceSector::None, 0);
    // This starts the flight, so the guard is still Entering when its panel appears. After 1.2 s
    // it has landed, and the count must not have grown.
    guard.EnterIntoStage(*TheStage);
    EXPECT_EQ(guard.GetEntryStatus(), EntryStatus::Entering);
    EXPECT_EQ(panels(), 1);
    RunFor(1.2f);
    EXPECT_EQ(guard.GetEntryStatus(), EntryStatus::Entered);
    EXPECT_EQ(panels(), 1) << "landing adds no second panel";
}

// How many draws lie between two points of one random sequence, up to a bound.
int DrawsBetween(Random from, const Random& to) {
    // Steps a copy of the earlier point forward until its next bits equal those of the later one,
    // so a source that was drawn from three times gives 3. The order of the arguments matters: a
    // later point passed first is not found and ends in -1.
    for (int draws = 0; draws < 10000; ++draws) {
        // Both are copied for the comparison because NextBits moves its source on; otherwise the
        // comparing would itself count as draws.
        Random ahead = from, target = to;
        if (ahead.NextBits() == target.NextBits())
            return draws;
        from.NextBits();
    }
    return -1;
}

TEST_F(HeroSetupTest, OnEnteringThePlayersHeroThrowsOffTheSkillsItsDeckLeftOutAndACompanionDoesNot) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    // Taken before the entry, as the number of skills the hero is to throw off when it comes in.
    const std::size_t banned = hero.SkillDeck().GetBannedSkills().size();
    ASSERT_GE(banned, 2u) << "a deck of every skill drawn down to five leaves some out";
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    EXPECT_EQ(LostSkillsShown(), banned);

    TheStage->CreateAIPC(PCAIType::FollowLeader, Loadout(), false, {2, 0}, DefenceSector::None, 0);
    // No time passes between the two counts, so the hero's own fan is still up and a second one
    // from the companion would add to it.
    EXPECT_EQ(LostSkillsShown(), banned) << "only the player's own hero shows its deck";
}

// The fan is only for show: the hero's entry takes as many draws from the stage's source with it as a companion's
// takes without it, so a seeded run plays the same whether the deck leaves skills out or not.
TEST_F(HeroSetupTest, TheLostSkillFanDrawsNothingFromTheStagesRandomSource) {
    // A copy of the source marks this point in its sequence, so that the draws made after it can
    // be counted later.
    const Random beforeFan = Rng;
    // Derives a separate source from the stage's present point without drawing from it, which the
    // next line checks as 0 draws.
    const Random cosmetic = CosmeticRandomOf(Rng);
    EXPECT_EQ(DrawsBetween(beforeFan, Rng), 0);
    Random again = CosmeticRandomOf(Rng), first = cosmetic;
    EXPECT_EQ(again.NextBits(), first.NextBits()) << "the same point of the stage's source shows the same fan";

    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    ASSERT_FALSE(hero.SkillDeck().GetBannedSkills().empty());
    // Both characters are created before counting starts, so what their creation draws stays out
    // of both numbers.
    PlayerCharacter& companion =
        TheStage->CreateAIPC(PCAIType::FollowLeader, Loadout(), false, {2, 0}, DefenceSector::None, 0);
    hero.GetNode().SetActive(true);
    companion.GetNode().SetActive(true);

    const Random beforeHero = Rng;
    hero.OnEnterredIntoStage(*TheStage);
    const int heroDraws = DrawsBetween(beforeHero, Rng);
    const Random beforeCompanion = Rng;
    companion.OnEnterredIntoStage(*TheStage);
    const int companionDraws = DrawsBetween(beforeCompanion, Rng);
    // DrawsBetween gives -1 when it finds no match, and two failed counts would be equal as well,
    // so that is ruled out first.
    ASSERT_GE(heroDraws, 0);
    EXPECT_EQ(heroDraws, companionDraws);
}

// The heroes' skills at work, with the area effects they make.
class HeroSkillsTest : public HeroAreaEffectsKit, public HeroSetupTest {};

// A resumed run draws its deck afresh: what the hero held stays on offer and goes on levelling, whether the new deck
// drew it or not. The extra choice of the start and the fan of left-out skills came when the run began, and a
// resumed run that already holds skills gets neither again; one that held none yet is still owed its choice.
TEST_F(HeroSkillsTest, AResumedRunKeepsItsSkillsOnOfferAndGetsTheStartsChoiceOnlyIfItHeldNone) {
    for (const bool heldSkills : {true, false}) {
        SCOPED_TRACE(heldSkills ? "with skills" : "with none");
        // Both rounds run on the same stage, so the offers of the first must be gone before the
        // second is counted.
        Recorder.SkillOffers.clear();
        PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
        const Shared::SkillId basic = hero.StaticData().BasicSkill;
        const auto& banned = hero.SkillDeck().GetBannedSkills();
        const auto left = std::ranges::find_if(banned, [](Shared::SkillId id) {
            return Shared::SampleData().Skills().GetSkillType(id) == Shared::SkillType::Active;
        });
        ASSERT_NE(left, banned.end()) << "a deck of every skill drawn down to five leaves some weapon out";
        // Copied out of the deck's list of left-out skills, because the resumed entry below
        // changes the deck and takes this very skill in.
        const Shared::SkillId leftOut = *left;
        // Switches on the start's extra choice, which is 0 by default, so that a missing offer in
        // the round with skills shows that it was held back.
        hero.CustomParameters().ChangeParameterValue(CustomParameterType::LetsBringThisToo, 1);
        ResumedHeroProgress progress{
            .Level = 5, .Exp = 3, .CurrentHP = 90, .LeftSkillRefreshChances = 2, .LeftResurrectCount = 0};
        if (heldSkills)
            progress.AcquiredSkills = {{basic, 2}, {leftOut, 2}};
        // Hands over the progress before the entry; the checks come after OnEnterredIntoStage.
        hero.ResumeOnEntry(progress);
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*TheStage);

        EXPECT_EQ(hero.GetEntryStatus(), EntryStatus::Entered);
        EXPECT_EQ(hero.Level().Level(), 5);
        EXPECT_EQ(hero.Level().CurrentExp(), 3);
        EXPECT_FLOAT_EQ(hero.CurrentHP(), 90);
        EXPECT_EQ(hero.LeftSkillRefreshChances(), 2);
        // None in either round, although the deck did leave skills out, as the search above
        // required.
        EXPECT_EQ(LostSkillsShown(), 0u);
        RunFor(1);
        EXPECT_EQ(Recorder.SkillOffers.size(), heldSkills ? 0u : 1u) << "the start's extra choice, 0.7 s in";
        if (heldSkills) {
            EXPECT_EQ(hero.Skills()->GetSkillLevel(basic), 2);
            EXPECT_EQ(hero.Skills()->GetSkillLevel(leftOut), 2);
            EXPECT_TRUE(hero.SkillDeck().ContainsSkill(leftOut));
            const auto offers = hero.SkillDeck().GetCandidateSkillsToLearnBySkillBox(*hero.Skills());
            // The skill is held at level 2, so what the deck may offer of it is its row for level
            // 3.
            EXPECT_NE(std::ranges::find(offers, Shared::SkillKey{leftOut, 3}), offers.end());
            hero.AcquireOrUpgradeSkill(leftOut, *TheStage);
            EXPECT_EQ(hero.Skills()->GetSkillLevel(leftOut), 3);
        } else {
            // A resumed run without any skill gets its basic skill at level 1 from the entry.
            EXPECT_EQ(hero.Skills()->GetSkillLevel(basic), 1) << "as at any entry";
        }
        // The hero leaves the stage so that the next round starts without it.
        hero.OnExitingFromStage(*TheStage);
    }
}

// A kept run that claims more revivals than the hero can have names its account in the report and plays on with none.
TEST_F(HeroSetupTest, AResumedRunClaimingTooManyRevivalsIsReportedWithItsAccountAndKeepsNone) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    // Half a revival more counts for nothing, but the report names the stat as it stands.
    hero.HeroStats().MaxResurrectCount.AddModifier(MakeModifier(0.5f, StatModType::Flat));
    // The limit compared against is a whole number: a stat of 1.5, for example, allows 1 revival.
    // The saved count is then set two above it, so the claim is too high whatever the base value
    // is.
    const float stat = hero.HeroStats().MaxResurrectCount.Value();
    const int maximum = static_cast<int>(stat);
    hero.ResumeOnEntry({.Level = 3,
                        .CurrentHP = 50,
                        .LeftResurrectCount = maximum + 2,
                        .AccountId = 4821,
                        .AccountName = "Starfarer#4821"});
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    // A claim that is too high is not cut down to the maximum but loses everything.
    EXPECT_EQ(hero.LeftResurrectCount(), 0);
    // The report names the saved count and the stat with its fraction, not the whole number used
    // as the limit, so both must be kept apart here.
    EXPECT_EQ(TakeStageErrors(),
              Lines{Format("어뷰징 유저. AccountId[4821][Starfarer#4821] 저장된 최대부활횟수[{0}]가 플레이어 "
                           "최대부활가능횟수[{1}]를 넘음.",
                           maximum + 2, stat)});
    hero.OnExitingFromStage(*TheStage);
}

// A run resumed past its opening show has no landing, so its hero stands in at once as the landing leaves a hero: open
// to hits, and under the run's difficulty, here a narrowed sight.
TEST_F(HeroSetupTest, AHeroResumedPastTheOpeningStandsInHittableAndUnderTheRunsDifficulty) {
    StageDifficulty& difficulty = TheStage->Extension<StageDifficulty>();
    difficulty.AddDifficultyEffect(DifficultyEffectType::PlayerBlind);
    // The difficulty is in force before the hero exists, so standing in is what has to put the
    // hero under it.
    difficulty.InitializeDifficultyEffects();
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    hero.ResumeOnEntry({.Level = 3, .CurrentHP = 50});
    // Takes the place of activating the node and calling OnEnterredIntoStage, as the next two
    // checks show.
    StandResumedHeroIn(*TheStage, hero);
    EXPECT_EQ(hero.GetEntryStatus(), EntryStatus::Entered);
    EXPECT_TRUE(hero.GetNode().IsActive());
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    // Untouchable while it appears, like any hero coming in, and no longer after.
    RunFor(2);
    EXPECT_FALSE(hero.Action().IsAppearing());
    EXPECT_FALSE(hero.IsImmuneToHit());
    const float hp = hero.CurrentHP();
    // Required to be exactly the resumed life, so that the drop after the hit can come from
    // nothing else.
    ASSERT_FLOAT_EQ(hp, 50);
    hero.Hitted(*TheStage, nullptr, 10, false, {1, 0}, hero.Pos(), "");
    EXPECT_LT(hero.CurrentHP(), hp);
    hero.OnExitingFromStage(*TheStage);
}

// The kit's watch puts its skill into the deck as the run starts, also when the resumed run already holds the watch.
TEST_F(HeroSkillsTest, AResumedRunHoldingTheKitsWatchTakesItBackWithoutARefusal) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    // The deck tells its refusals to the shared layer's log, where drawing from every skill has left some.
    Shared::SampleDataLog().Clear();
    auto& effects = dynamic_cast<ConditionalEffectManager&>(*hero.ConditionalEffects());
    // Added before the entry, since the effect works when the run starts. The skill then reaches
    // the deck from two sides, this effect and the resumed skills.
    effects.AddConditionalEffectByGradeEffect(Shared::GradeEffectType::AddLaserDroneSkillToSkillDeck, 0, 0);
    hero.ResumeOnEntry({.Level = 3, .CurrentHP = 50, .AcquiredSkills = {{Shared::SkillId::LaserDrone, 1}}});
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    // Still the level that was resumed: the effect puts the skill into the deck and does not raise
    // it.
    EXPECT_EQ(hero.Skills()->GetSkillLevel(Shared::SkillId::LaserDrone), 1);
    EXPECT_TRUE(hero.SkillDeck().ContainsSkill(Shared::SkillId::LaserDrone));
    EXPECT_EQ(Shared::SampleDataLog().Errors(), Lines{});
    hero.OnExitingFromStage(*TheStage);
}

// The hero says its line when its own basic skill transcends, however the level came; another skill's does not.
TEST_F(HeroSkillsTest, TheHeroSpeaksWhenItsBasicSkillTranscendsAndNotForAnotherSkill) {
    namespace GameConstants = Shared::GameConstants;
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    const Shared::StaticDataRepository& data = Shared::SampleData();
    const Shared::SkillId basic = hero.StaticData().BasicSkill;
    // The row of the highest ordinary level names the other skill that must be held before this
    // one can transcend.
    const Shared::SkillId partner = data.Skills().Get({basic, GameConstants::SKILL_MAX_LEVEL}).TranscendCondition;
    const auto lines =
        data.Heroes().GetHeroSpeechStaticData(hero.DisguiseKitId(), Shared::HeroSpeechEventType::SkillTranscend);
    // With exactly one line for the event, the text compared below does not depend on which line
    // would be picked.
    ASSERT_EQ(lines.size(), 1u);
    Shared::SkillId other = Shared::SkillId::Invalid;
    for (const auto& [key, row] : data.Skills().Skills())
        if (key.Id != basic && key.Level == GameConstants::SKILL_TRANSCENDENT_LEVEL &&
            data.Skills().GetSkillType(key.Id) == Shared::SkillType::Active && !row.HeroBasicSkillOwner) {
            other = key.Id;
            break;
        }
    ASSERT_NE(other, Shared::SkillId::Invalid);
    ASSERT_NE(partner, Shared::SkillId::Invalid);

    const auto saysAfter = [&](const std::function<void()>& act) {
        // Puts another text up first, so that the line left over from an earlier call cannot pass
        // for a new one.
        hero.DisplaySpeechBubble(std::string("..."));
        act();
        RunFor(0.6f);  // typed out
        return hero.GetSpeechBubble()->SpeechText() == lines.front().SpeechText;
    };
    // The highest ordinary level is not yet transcendence, so the hero says nothing, and the basic
    // skill is now one step below it.
    EXPECT_FALSE(saysAfter([&] { hero.ForceAcquireSkill(basic, GameConstants::SKILL_MAX_LEVEL, *TheStage); }));
    EXPECT_FALSE(saysAfter([&] { hero.ForceAcquireSkill(other, GameConstants::SKILL_TRANSCENDENT_LEVEL, *TheStage); }));
    EXPECT_TRUE(saysAfter([&] {
        // Holding the partner, even at level 1, fulfils the condition, so the ordinary upgrade
        // that follows leads to transcendence.
        hero.ForceAcquireSkill(partner, 1, *TheStage);
        hero.AcquireOrUpgradeSkill(basic, *TheStage);
    }));
    // Makes sure that the line came from a real transcendence by way of the partner before the
    // forced route is tried.
    ASSERT_EQ(hero.Skills()->GetSkillLevel(basic), GameConstants::SKILL_TRANSCENDENT_LEVEL);
    // Set back and then straight to the top, as a resumed run takes it back.
    EXPECT_FALSE(saysAfter([&] { hero.ForceAcquireSkill(basic, GameConstants::SKILL_MAX_LEVEL, *TheStage); }));
    EXPECT_TRUE(saysAfter([&] { hero.ForceAcquireSkill(basic, GameConstants::SKILL_TRANSCENDENT_LEVEL, *TheStage); }));
    hero.OnExitingFromStage(*TheStage);
}

// A pooled hero's next use starts with no aim.
TEST_F(HeroSetupTest, AHerosNextUseStartsWithNoAim) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    TestMonster& monster = SpawnMonster({3, 0});
    hero.BeginAiming(monster);
    auto& animator = static_cast<PCAnimationController&>(hero.AnimationController());
    ASSERT_TRUE(animator.IsAiming());
    // The hero leaves while still aiming and EndAiming is not called, so leaving and being
    // initialized again must clear both the target and the arms' aim.
    hero.OnExitingFromStage(*TheStage);
    hero.InitializePlayerCharacter(*TheStage, Loadout());
    EXPECT_EQ(hero.AimTarget(), nullptr);
    EXPECT_FALSE(animator.IsAiming());
}

// The stage measures the hero's element against its own; raids and laboratories count elements for nothing.
TEST(HeroElementBonusTest, TheStageGivesTheBonusOfTheHerosElementAgainstItsOwn) {
    using enum Shared::ElementType;
    const Shared::HeroStaticData& zavod = Shared::SampleData().Heroes().Get(Shared::HeroType::Zavod);
    const Shared::ElementType hero = zavod.ElementType;
    // The element that the hero's own one dominates: Water over Fire, Wind over Water, Fire over
    // Earth, and otherwise Wind. It is worked out from the hero's data, so the cases hold
    // whichever element the hero has.
    const Shared::ElementType dominated = hero == Water ? Fire : hero == Wind ? Water : hero == Fire ? Earth : Wind;
    const struct {
        StageType Type;
        std::optional<Shared::ElementType> Element;
        float Bonus;
    } cases[] = {
        {StageType::Chapter, dominated, Shared::AvatarLogic::DOMINANT_BONUS_RATE},
        {StageType::Chapter, hero, Shared::AvatarLogic::EQUAL_BONUS_RATE},
        {StageType::Raid, dominated, 0},
        {StageType::Laboratory, dominated, 0},
        {StageType::Chapter, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // A stage gets its type and element when it is built, so each case needs its own.
        StageFixture fixture(4, c.Type, 1, false, false, c.Element);
        HeroLoadout loadout{.StaticData = &zavod, .DisguiseKitId = Shared::DisguiseKitId::Zavod_Default};
        loadout.HeroData = {.HeroType = Shared::HeroType::Zavod, .Grade = Shared::Grade::D, .Level = 1};
        loadout.SkillCounts = std::pair{3, 2};
        for (const auto& [key, skill] : Shared::SampleData().Skills().Skills())
            if (key.Level == 1)
                loadout.UserSkillDeck.push_back(key.Id);
        PlayerCharacter& pc = fixture.TheStage->CreatePlayerCharacter(loadout);
        // The loadout above sets no bonus; what the hero holds after its creation was given by the
        // stage.
        EXPECT_FLOAT_EQ(pc.Loadout().ElementBonusRate, c.Bonus) << EnumName(c.Type);
        EXPECT_FLOAT_EQ(
            pc.Stats().AttackPower.Value(),
            RoundedStat(Shared::AvatarLogic::CalculateHeroBasicAttackPower(loadout.HeroData) * (1 + c.Bonus)))
            << EnumName(c.Type);
    }
}

// Remembers the levels it was told to learn.
class RecordingSkills final : public IHeroSkillSet {
public:
    // The answers describe a hero that holds nothing and has room for everything, so callers are
    // not kept from teaching it skills.
    std::vector<Shared::SkillId> GetAcquiredSkillIds() const override { return {}; }
    std::vector<Shared::SkillKey> GetAcquiredSkillKeys() const override { return {}; }
    bool IsAbleToTranscend(Shared::SkillId) const override { return false; }
    int GetSkillLevel(Shared::SkillId) const override { return 0; }
    bool HasSkill(Shared::SkillId) const override { return false; }
    bool IsAcquirableSkill(Shared::SkillId) const override { return true; }
    bool IsSlotFull() const override { return false; }
    void Initialize(PlayerCharacter&, Stage&) override {}
    void Update(PlayerCharacter&, Stage&, float) override {}
    void AcquireOrUpgradeSkill(Shared::SkillId, PlayerCharacter&, Stage&) override {}
    // Keeps the level only, in the order of the calls; which skill was meant is not recorded.
    void ForceAcquireSkill(Shared::SkillId, int level, PlayerCharacter&, Stage&) override { Levels.push_back(level); }
    void AttackedEnemy(PlayerCharacter&, Stage&, Character&, float) override {}
    void OnPlayerCharacterDead(PlayerCharacter&, Stage&, float) override {}
    void OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage&, float) override {
        // The hero's state has to be read during the call, as it has changed by the time a test
        // could look.
        FallenWhenRevived.push_back(owner.IsFakeDead());
    }

    std::vector<int> Levels;
    std::vector<bool> FallenWhenRevived;
};

// The skills learn of a revival while the hero still counts as fallen; the effects hear of it once it stands.
TEST_F(HeroSetupTest, ARevivedHerosSkillsHearOfItBeforeItStandsAgain) {
    RecordingSkills skills;
    HeroSkills = &skills;
    RecordingEffects effects;
    HeroEffects = &effects;
    PlayerCharacter& hero = SpawnHero();
    // OnResurrected ends this state, so the recorded true shows that the skills were told before
    // it was cleared.
    hero.SetFakeDead(true);
    hero.OnResurrected(*TheStage);
    EXPECT_EQ(skills.FallenWhenRevived, std::vector<bool>{true});
    EXPECT_FALSE(hero.IsFakeDead());
    EXPECT_EQ(effects.Calls, std::vector<std::string>{"OnResurrected"});
}

TEST_F(HeroSetupTest, ACompanionWaitsForAnEnemyThenTrailsItsLeaderAndGrowsItsBasicSkill) {
    PlayerCharacter& leader = SpawnHero();
    RecordingSkills skills;
    // Set between the two spawns, after the leader's and before the companion's, whose skill
    // levels are to be recorded.
    HeroSkills = &skills;
    PlayerCharacter& companion = SpawnHero({4, 0});
    TheStage->PCAI().AttachPCAI(*TheStage, &companion, PCAIType::FollowLeader);
    RunFor(3);
    EXPECT_TRUE(dynamic_cast<FollowLeaderIdleAIStrategy*>(TheStage->PCAI().CurrentStrategy(companion)))
        << "no enemy within 20";
    // The companion was spawned at x = 4, so this monster is about 11 away, inside the 20 in which
    // an enemy wakes it.
    SpawnMonster({15, 0});
    RunFor(0.2f);
    ASSERT_TRUE(dynamic_cast<FollowLeaderCombatAIStrategy*>(TheStage->PCAI().CurrentStrategy(companion)));
    EXPECT_EQ(skills.Levels, std::vector<int>{3});
    RunFor(4);
    // Even with an enemy to fight, the companion stays near its leader: 3.3 plus a margin of 0.8.
    EXPECT_LE(Distance(companion.Pos(), leader.Pos()), 3.3f + 0.8f);
    RunFor(6);
    // The whole list is compared, so this also shows that the skill grew just once more in the ten
    // seconds since the fight began.
    EXPECT_EQ(skills.Levels, (std::vector<int>{3, 6}));

    TheStage->PCAI().DetachPCAI(*TheStage, companion);
    // The first detach is silent; the second finds the companion no longer attached and is refused
    // with one error.
    TheStage->PCAI().DetachPCAI(*TheStage, companion);
    EXPECT_EQ(TakeStageErrors().size(), 1u);
}

}  // namespace
}  // namespace Vexel
