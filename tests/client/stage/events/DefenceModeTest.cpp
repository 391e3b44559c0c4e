/*
 * Plays defence stage 2001 around its rocket: its healing, hit points, charging and star cores,
 * the sectors and elite portals, the guards and the finale. `Start` begins the event schedule and
 * runs until the rocket has landed, after which `RocketLoop` gives access to the strategy that
 * drives it. Tests reach later moments by moving the schedule's clock forward and then running the
 * stage for a short while, since the events happen in its updates. Some rules, such as the sector
 * geometry and a guard's way home, are asked of the code directly without the schedule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/events/DefenceAssignments.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/heroes/DefenceHeroAI.h"
#include "client/stage/heroes/Hologram.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/DefenceStrategies.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/support/Pictures.h"
#include "engine/text/WorldText.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DefenceStageFormType;

class DefenceModeTest : public MonsterStageTest {
protected:
    DefenceModeTest() : MonsterStageTest(2001, StageType::Defence) {}

    // Looks up the same stage id that the constructor loads; the two must be changed together, as
    // the result is dereferenced unchecked.
    const Shared::DefenceStaticData& Defence() const { return *FindDefenceOfStage(TheStage->Data(), 2001); }

    // A guard's loadout at level 1 with the default kit of its hero type. It points into the
    // stage's static data and must not outlive it.
    HeroLoadout Guard() const {
        const auto& row = TheStage->Data().Heroes().Get(Shared::HeroType::Zavod);
        return {.StaticData = &row,
                .HeroData = {.HeroType = Shared::HeroType::Zavod, .Level = 1},
                .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod)};
    }

    // The rocket's loop runs once it has landed.
    StageEventController& Start() {
        StageEventController& schedule = StageEventController::Start(*TheStage);
        RunFor(RocketAppearing);
        return schedule;
    }

    // Slightly over a second, so that the landing is over when `Start` returns.
    static constexpr float RocketAppearing = 1.05f;

    // Needs a rocket on the stage whose current strategy is the idle one, so call it after `Start`
    // and before the rocket leaves. With another strategy the cast to a reference throws.
    DefenceBuildingIdleAIStrategy& RocketLoop() const {
        auto* rocket = dynamic_cast<Monster*>(TheStage->Rocket());
        return dynamic_cast<DefenceBuildingIdleAIStrategy&>(*rocket->Controller()->Current());
    }
};

// The star cores on their way from a hero into the rocket: the bodies at the top of the scene, not those on the floor.
std::vector<Node*> FlyingStarCoreBodies(const Engine::Scene& scene) {
    // Inactive roots are left out, because bodies that have landed go back to the pool and are no
    // longer flying. The scene keeps ownership.
    std::vector<Node*> bodies;
    for (const auto& root : scene.Roots())
        if (root->IsActive() && root->Name().find("StarCoreBody") != std::string::npos)
            bodies.push_back(root.get());
    return bodies;
}

// Degrees from straight down, counter-clockwise positive.
float AngleFromDown(Vec2 p) {
    // With x first and the negated y second, (0, -1) gives 0, (1, 0) gives 90 and (-1, 0) gives
    // -90. Straight up is 180 or -180, depending on the sign of a zero x.
    return std::atan2(p.X, -p.Y) * Rad2Deg;
}

TEST_F(DefenceModeTest, TheRocketIsHealedToItsFullHpWhenTheHeroHasEntered) {
    SpawnHero();
    // Begins the schedule without waiting for the landing, so the rocket can be damaged before the
    // hero has entered.
    StageEventController::Start(*TheStage);
    Character& rocket = *TheStage->Rocket();
    rocket.ForceAdjustCurrentHP(-rocket.MaxHP() / 2);
    RunFor(2);
    EXPECT_FLOAT_EQ(rocket.CurrentHP(), rocket.MaxHP());
}

// A guild's larger rocket comes with the hero's entry, so the rocket is healed after it, to its new maximum.
TEST_F(DefenceModeTest, TheRocketIsHealedToTheMaximumTheHerosEffectsGiveIt) {
    ConditionalEffectManager effects;
    effects.AddConditionalEffectByGuildRankingEffect(Shared::GuildRankingEffectType::IncreaseRocketMaxHp, 50);
    // Must be set before the hero is spawned, since the hero brings these effects along.
    HeroEffects = &effects;
    SpawnHero();
    StageEventController::Start(*TheStage);
    Character& rocket = *TheStage->Rocket();
    // Read before the stage runs, while the hero's effects have not yet raised it. The 50 is a
    // percentage, hence the factor of 1.5 below.
    const float plainMaxHP = rocket.MaxHP();
    RunFor(2);
    EXPECT_FLOAT_EQ(rocket.MaxHP(), plainMaxHP * 1.5f);
    EXPECT_FLOAT_EQ(rocket.CurrentHP(), rocket.MaxHP());
}

TEST_F(DefenceModeTest, SectorsSplitTheCircleAroundTheTopWedgeAndTheVerticalArenaIntoHalves) {
    // A copy, so that the form and the angle can be changed without touching the stage's own data.
    Shared::DefenceStaticData circular = Defence();
    circular.StageFormType = DefenceStageFormType::Circular;
    // A top wedge of 60 degrees takes 30 on either side of straight up, which leaves 150 to each
    // side sector.
    circular.TopSectorAngle = 60;
    const float w = circular.StageStaticData->Width;
    // The sides share the 150 degrees on either side of straight down; their fixed points stand at 75.
    const float s = std::sin(75 * Deg2Rad), c = std::cos(75 * Deg2Rad);
    // The top is measured from straight down either way.
    const struct {
        DefenceSector Sector;
        Vec2 Fixed;
        float MinAngle, MaxAngle;
        bool EitherWay;
    } cases[] = {
        {DefenceSector::Top, {0, 0.4f * w}, 150, 180, true},
        {DefenceSector::Right, {0.4f * w * s, -0.4f * w * c}, 0, 150, false},
        {DefenceSector::Left, {-0.4f * w * s, -0.4f * w * c}, -150, 0, false},
    };
    // A fixed seed makes the 300 points of each sector the same in every run.
    Random random(3);
    for (const auto& sector : cases) {
        // With `true` the sector's one fixed point is returned, at 0.4 of the width from the
        // middle.
        const Vec2 fixed = GetSpawnPositionInDefenceStage(random, circular, sector.Sector, true);
        EXPECT_NEAR(fixed.X, sector.Fixed.X, 1e-3f) << EnumName(sector.Sector);
        EXPECT_NEAR(fixed.Y, sector.Fixed.Y, 1e-3f) << EnumName(sector.Sector);
        for (int i = 0; i < 300; ++i) {
            const Vec2 p = GetSpawnPositionInDefenceStage(random, circular, sector.Sector, false);
            // The top wedge lies across the jump from 180 to -180 degrees, so its points are
            // compared by absolute angle, while the sides need the sign to tell left from right.
            const float angle = sector.EitherWay ? std::fabs(AngleFromDown(p)) : AngleFromDown(p);
            ASSERT_GE(angle, sector.MinAngle - 1e-2f) << EnumName(sector.Sector);
            ASSERT_LE(angle, sector.MaxAngle + 1e-2f) << EnumName(sector.Sector);
            // Random points lie in a ring: for a width of 50 that would be between 12.5 and 20
            // from the middle.
            ASSERT_GE(p.Magnitude(), 0.25f * w - 1e-3f);
            ASSERT_LE(p.Magnitude(), 0.4f * w + 1e-3f);
        }
    }

    Shared::DefenceStaticData vertical = circular;
    vertical.StageFormType = DefenceStageFormType::Vertical;
    const float h = vertical.StageStaticData->Height;
    // In the vertical form the top sector is above the middle and both sides share the lower half,
    // so left and right have the same fixed height.
    EXPECT_FLOAT_EQ(GetSpawnPositionInDefenceStage(random, vertical, DefenceSector::Top, true).Y, 0.45f * h);
    for (DefenceSector side : {DefenceSector::Left, DefenceSector::Right}) {
        EXPECT_FLOAT_EQ(GetSpawnPositionInDefenceStage(random, vertical, side, true).Y, -0.45f * h);
        const Vec2 p = GetSpawnPositionInDefenceStage(random, vertical, side, false);
        EXPECT_TRUE(p.Y <= -0.25f * h && p.Y >= -0.45f * h && std::fabs(p.X) <= w / 2);
    }
    // The leader has no place in the vertical form, and asking for one throws instead of returning
    // some default point.
    EXPECT_THROW(GetSpawnPositionInDefenceStage(random, vertical, DefenceSector::Leader, false),
                 NotImplementedException);
}

// Seconds with the rocket above 80 % of its hit points, shown whole like every assignment's amount.
TEST_F(DefenceModeTest, TheRocketSpecialAssignmentCountsOnlyWhileTheRocketIsHealthyAndShowsWholeSeconds) {
    SpawnHero({5, 0});
    Start();
    const Shared::SpecialDefenceAssignmentStaticData healthy{
        .Id = Shared::SpecialDefenceAssignmentId::MaintainRocketHpHigh, .TargetAmount = 10};
    SpecialDefenceAssignmentChecker checker(*TheStage, healthy);
    // Updates the checker after every step, because it adds up time frame by frame and would miss
    // whatever passes between two calls.
    const auto runWithTheChecker = [&](float seconds) {
        for (const float end = GameTime::Now() + seconds; GameTime::Now() < end;) {
            Step();
            checker.Update(*TheStage);
        }
    };
    runWithTheChecker(2.5f);
    EXPECT_NEAR(checker.AchievedAmount(), 2.5f, 0.05f);
    Character& rocket = *TheStage->Rocket();
    // The border itself does not count as healthy. The amount then stays at 2.5 s: it pauses and
    // does not start over.
    rocket.ForceAdjustCurrentHP(-0.2f * rocket.MaxHP());  // at 80 %, no longer above it
    runWithTheChecker(1);
    EXPECT_NEAR(checker.AchievedAmount(), 2.5f, 0.05f);
    // The recorder also holds lines from the stage's other assignments, so the special ones are
    // picked out first.
    std::vector<std::string> shown;
    for (const std::string& line : Recorder.Objectives)
        if (line.starts_with("special"))
            shown.push_back(line);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "special panel");
    // The 2.5 s are cut down to 2, not rounded up to 3.
    EXPECT_EQ(shown.back(), "special amount: 2/10");
    // Every assignment on the stage, its timed ones as well, shows whole numbers.
    for (const std::string& line : Recorder.Objectives) {
        if (line.find("amount") != std::string::npos) {
            EXPECT_EQ(line.find('.'), std::string::npos) << line;
        }
    }
}

TEST_F(DefenceModeTest, TheRocketStandsInTheMiddleOnTheHeroesSideAndItsFallFailsTheStage) {
    SpawnHero({5, 0});
    Start();
    Character* rocket = TheStage->Rocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Alliance(), AllianceType::Players);
    EXPECT_FLOAT_EQ(rocket->MaxHP(), Defence().SpaceShipMaxHP);
    // Its bar hangs wide below the hull, sorted among the other fighters' bars, and drains with its HP.
    const HPBar* bar = rocket->GetHPBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FillColor(), HPBar::PC_COLOR);
    const Node* barNode = rocket->GetNode().FindChild("HPBar");
    ASSERT_NE(barNode, nullptr);
    EXPECT_EQ(barNode->LocalPosition(), (Vec2{0, -2}));
    EXPECT_EQ(barNode->LocalScale(), (Vec2{2, 2}));
    rocket->ForceAdjustCurrentHP(-0.25f * rocket->MaxHP());
    // The bar follows the hit points in its own update, so a step is needed before it is read.
    Step();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
    // A lower place on the screen gives a higher order: a fighter at y = -2 gets 200 and is drawn
    // over one at y = 1 with -100.
    EXPECT_EQ(bar->SortingOrder(), static_cast<int>(-100 * rocket->Pos().Y));
    Step(5);
    // Losing a quarter of its hit points must not end the stage; the failure below comes from the
    // rocket's fall alone.
    EXPECT_FALSE(TheStage->HasStagePlayResult());
    rocket->ForceKillSelf(*TheStage);
    Step();
    ASSERT_TRUE(TheStage->HasStagePlayResult());
    EXPECT_EQ(*TheStage->Result(), StagePlayResult::Failed);
}

TEST_F(DefenceModeTest, ThePortalsStandWhereTheElitesComeAndCountEachEntryOfTheHeroIntoTheirSector) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Start();
    const auto& portals = TheStage->Extension<DefenceElitePortals>().Portals();
    ASSERT_EQ(portals.size(), 3u);
    // The function wants a random source, but fixed points do not draw from it, so this seed has
    // no effect on the comparison.
    Random fixedPointsOnly(1);
    const Vec2 top = GetSpawnPositionInDefenceStage(fixedPointsOnly, Defence(), DefenceSector::Top, true);
    const Vec2 left = GetSpawnPositionInDefenceStage(fixedPointsOnly, Defence(), DefenceSector::Left, true);
    EXPECT_EQ(portals[0]->GetNode().Position(), top);
    EXPECT_EQ(portals[1]->GetNode().Position(), left);
    const auto count = [&](CustomParameterType type) { return hero.CustomParameters().GetParameterValue(type); };

    // In, out and in again: two explorations of the top; the left is never entered.
    for (const Vec2 at : {top + Vec2{0, 4}, top + Vec2{0, 8}, top + Vec2{1, 1}}) {
        // The hero is set down at each place and the stage given three steps to notice. Of the
        // three places 4 above the portal is inside its sector, 8 above is outside, and (1, 1)
        // away is inside again.
        hero.GetNode().SetPosition(at);
        Step(3);
    }
    EXPECT_EQ(count(CustomParameterType::TopSectorElitePortalExplorationCount), 2);
    EXPECT_EQ(count(CustomParameterType::LeftSectorElitePortalExplorationCount), 0);
    hero.GetNode().SetPosition(left);
    Step(3);
    EXPECT_EQ(count(CustomParameterType::LeftSectorElitePortalExplorationCount), 1);

    // Taken before the stage is cleared, since the list of portals should not be read afterwards.
    // The node itself lives on in the pool and can still be asked.
    Node& first = portals[0]->GetNode();
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    EXPECT_FALSE(first.IsActive()) << "back in the pool with the stage";
}

TEST_F(DefenceModeTest, StarCoresBroughtToTheRocketLandBeforeTheyPayAndEachRewardRaisesTheTarget) {
    // At 20 from the middle the hero is too far away to hand anything in, so cores stay with it
    // until it is moved.
    PlayerCharacter& hero = SpawnHero({20, 0});
    Start();
    // The first core appears on the first update, 13 to 23 from the rocket.
    int cores = 0;
    for (IStageAcquirableItem* item : TheStage->AcquirableItems())
        if (item->ItemType() == DropItemType::StarCore) {
            ++cores;
            const float d = item->Position().Magnitude();
            EXPECT_TRUE(d >= 13 - 1e-3f && d <= 23 + 1e-3f) << d;
        }
    EXPECT_EQ(cores, 1);

    // The counters over the hero and the rocket: hidden until a core is carried, and none of two taken in.
    const StarCoreDisplayer& carried = *hero.GetStarCoreDisplayer();
    const StarCoreDisplayer& takenIn = *RocketLoop().GetStarCoreDisplayer();
    EXPECT_FALSE(carried.GetNode().IsActive());
    EXPECT_EQ(takenIn.AmountText().Text(), "0 / 2");
    // Gives the cores to the hero directly instead of walking it over them.
    for (int i = 0; i < 3; ++i)
        hero.AcquireStarCore();
    EXPECT_TRUE(carried.GetNode().IsActive());
    EXPECT_EQ(carried.AmountText().Text(), "3");
    Step(10);
    EXPECT_EQ(hero.AcquiredStarCores, 3) << "too far from the rocket";
    hero.GetNode().SetPosition({4, 0});
    // A single step takes all three cores from the hero. They count for the rocket only after
    // their flight, so for a while neither side has them.
    Step();
    EXPECT_EQ(hero.AcquiredStarCores, 0);
    EXPECT_FALSE(carried.GetNode().IsActive());
    EXPECT_EQ(RocketLoop().AbsorbedStarCores(), 0) << "still flying";
    // Each flies from within one of the hero's centre, over the other effects, swelling from nothing.
    const std::vector<Node*> flying = FlyingStarCoreBodies(TheStage->RelatedScene());
    ASSERT_EQ(flying.size(), 3u);
    for (Node* body : flying) {
        EXPECT_LE(Distance(body->Position(), hero.CenterPos()), 1.5f);
        EXPECT_LT(body->LocalScale().X, 0.5f);
        const auto* renderer = body->FindComponent<Engine::Renderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->Layer, Engine::SortingLayer::HighParticle);
    }
    RunFor(2.2f);
    EXPECT_TRUE(FlyingStarCoreBodies(TheStage->RelatedScene()).empty()) << "every body lands and goes back";
    // Three landed, two paid for the first reward, and the next one needs three.
    EXPECT_EQ(RocketLoop().AbsorbedStarCores(), 1);
    // The first reward costs 2 and the next one 3, so the single core left over is not enough for
    // another.
    EXPECT_EQ(RocketLoop().TargetStarCores(), 3);
    EXPECT_EQ(takenIn.AmountText().Text(), "1 / 3");
    // Counts every core brought, including the two that were spent on the reward.
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BroughtStarCores), 3);
    // The reward waits for the player to pick the hero it goes to.
    EXPECT_GE(TheStage->PendingBoxRewardCount() + (Recorder.IsCharacterChoiceOpen() ? 1 : 0), 1);
    EXPECT_EQ(Recorder.CharacterChoices, std::vector<CharacterChoice>{CharacterChoice::StarCoreBonus});
    // `std::exchange` empties the slot before the answer runs, so a further choice opened by the
    // answer would not be wiped out. Answering with the hero then opens the skill box.
    std::exchange(Recorder.CharacterChoiceAnswer, nullptr)(hero);
    EXPECT_TRUE(Recorder.SkillBoxOpen);
}

TEST_F(DefenceModeTest, TheRocketChargesThroughNineStagesAndShowsItsArrowForThreeSecondsAfterADamagingHit) {
    SpawnHero({20, 0});
    StageEventController& schedule = Start();
    EXPECT_EQ(RocketLoop().ChargeAnimationIndex(), 0);
    // Nine stages, numbered 0 to 8, have eight steps between them over the whole stage time.
    const float step = schedule.MaxStageTime() / 8;
    // Jumps half a second into the fourth stage, index 3. The animation does not jump along: it
    // goes through 1 and 2 and needs three updates to catch up.
    ASSERT_TRUE(schedule.Test_MoveStageRunningtime_only_use_CheatCommand(3 * step + 0.5f));
    Step();
    EXPECT_EQ(RocketLoop().ChargeAnimationIndex(), 1) << "one step a frame";
    Step(2);
    EXPECT_EQ(RocketLoop().ChargeAnimationIndex(), 3);

    Character& rocket = *TheStage->Rocket();
    EXPECT_FALSE(RocketLoop().IsNavigationArrowShown());
    // No attacker is given, so the arrow depends on the damage of 10 and not on who dealt it.
    rocket.Hitted(*TheStage, nullptr, 10, false, {}, rocket.Pos(), {});
    Step();
    EXPECT_TRUE(RocketLoop().IsNavigationArrowShown());
    // Just over three seconds with no further hit, after which the arrow must be gone again.
    RunFor(3.1f);
    EXPECT_FALSE(RocketLoop().IsNavigationArrowShown());
}

TEST_F(DefenceModeTest, GuardsArriveAtTheirPostsAndAtTheFinaleEveryoneBoardsBeforeTheRocketLeaves) {
    PlayerCharacter& hero = SpawnHero({6, 0});
    StageEventController& schedule = Start();
    // Posting a guard only registers it; when it comes down depends on its sector. The top guard
    // is there within the first seconds, the left one waits for its arrival time.
    PlayerCharacter& top = TheStage->Extension<DefenceGuardPosts>().PostGuard(*TheStage, Guard(), DefenceSector::Top);
    PlayerCharacter& left = TheStage->Extension<DefenceGuardPosts>().PostGuard(*TheStage, Guard(), DefenceSector::Left);
    // Past the landing of the hero and of the first guard.
    RunFor(3);
    const CircularTargetArea post = DefenceGuardPosts::PostOf(*TheStage, DefenceSector::Top);
    EXPECT_TRUE(top.GetNode().IsActive());
    EXPECT_FALSE(top.IsImmuneToHit());
    EXPECT_LT(Distance(top.Pos(), post.Center), 1);
    EXPECT_FALSE(left.GetNode().IsActive()) << "the left guard comes after a minute";

    // Moves the schedule to the arrival time; the run after it carries the clock past that moment
    // and through the landing.
    ASSERT_TRUE(schedule.Test_MoveStageRunningtime_only_use_CheatCommand(Defence().LeftSectorCharacterArrivalTime));
    RunFor(2);
    EXPECT_TRUE(left.GetNode().IsActive());
    // Half a second before the 300 s at which the finale begins, so the one second that follows
    // leads into it.
    ASSERT_TRUE(schedule.Test_MoveStageRunningtime_only_use_CheatCommand(299.5f));
    RunFor(1);
    EXPECT_TRUE(hero.IsImmuneToHit());
    // The hero is already out of reach of hits while the rocket still stands, which shows that
    // boarding comes before the departure.
    EXPECT_NE(TheStage->Rocket(), nullptr) << "the rocket waits for its passengers";
    RunFor(20);
    EXPECT_FALSE(hero.GetNode().IsActive());
    EXPECT_FALSE(top.GetNode().IsActive());
    // The stage has no rocket any more once it has left, so `RocketLoop` must not be used from
    // here on.
    EXPECT_EQ(TheStage->Rocket(), nullptr);
    ASSERT_TRUE(TheStage->HasStagePlayResult());
    EXPECT_EQ(*TheStage->Result(), StagePlayResult::Cleared);
}

// A guard's hologram waits at its post at the hero body's scale and as tall as a hero; the line it says when the hero
// comes near stands 2 units over it at the size of any line over the arena.
TEST_F(DefenceModeTest, AGuardsHologramIsAsLargeAsAHeroAndItsLineKeepsItsSize) {
    PlayerCharacter& hero = SpawnHero({0, -4});
    Start();
    // The left guard is not due yet, so its hologram is still standing at the post. It is the only
    // guard posted, which makes the search below find its hologram.
    PlayerCharacter& left = TheStage->Extension<DefenceGuardPosts>().PostGuard(*TheStage, Guard(), DefenceSector::Left);
    Hologram* hologram = nullptr;
    for (const auto& root : TheStage->RelatedScene().Roots())
        if (auto* found = root->FindComponent<Hologram>(); found && root->IsActive())
            hologram = found;
    ASSERT_NE(hologram, nullptr);
    EXPECT_FLOAT_EQ(hologram->GetNode().LocalScale().X, left.AnimationController().BodyLocalScale());
    // One unit away is near enough for the hologram to speak, which it does in a later update.
    hero.GetNode().SetPosition(hologram->GetNode().Position() + Vec2{1, 0});
    RunFor(0.5f);
    ASSERT_TRUE(hologram->IsSpeaking());
    const Node& bubble = *hologram->GetNode().FindChild("SpeechBubble");
    EXPECT_NEAR(bubble.Position().Y - hologram->GetNode().Position().Y, 2, 1e-4f);
    // The bubble is a child of the scaled hologram, so its own scale has to cancel the parent's to
    // come out at 1 in the world.
    EXPECT_NEAR(bubble.WorldScale().X, 1, 1e-4f);
    // The capture needs a main camera, and none has been set up in this test so far.
    Cameras.SetupMainCamera(TheStage->RelatedScene(), TheStage->WalkableArea(), hero.GetNode());
    RunFor(0.1f);
    KeepPicture(CaptureWorld({270, 480}), "defence_hologram");
}

// A guard sets off once the run has gone past its time of arrival, not at that very moment.
TEST_F(DefenceModeTest, AGuardSetsOffOnlyOnceItsTimeOfArrivalHasPassed) {
    SpawnHero({6, 0});
    Start();
    auto& posts = TheStage->Extension<DefenceGuardPosts>();
    PlayerCharacter& left = posts.PostGuard(*TheStage, Guard(), DefenceSector::Left);
    const float arrivesAt = Defence().LeftSectorCharacterArrivalTime;
    // Calls the posts directly with a chosen time, so the border can be hit exactly: equal to the
    // arrival time is not yet past it.
    posts.Update(*TheStage, arrivesAt);
    EXPECT_EQ(left.GetEntryStatus(), EntryStatus::NotEntered);
    posts.Update(*TheStage, arrivesAt + 0.01f);
    EXPECT_EQ(left.GetEntryStatus(), EntryStatus::Entering);
}

// A guard comes down on its post over a second, out of reach until it lands, and the landing strikes what stands
// around the post.
TEST_F(DefenceModeTest, AGuardFliesInOntoItsPostAndItsLandingStrikesWhatStandsThere) {
    SpawnHero({6, 0});
    StageEventController& schedule = Start();
    PlayerCharacter& left = TheStage->Extension<DefenceGuardPosts>().PostGuard(*TheStage, Guard(), DefenceSector::Left);
    const CircularTargetArea post = DefenceGuardPosts::PostOf(*TheStage, DefenceSector::Left);
    // They stand still, so that only the distance decides.
    const auto standing = [&](Vec2 offset) -> Monster& {
        // Places a monster relative to the post, so that the two below differ only in being 2 and
        // 9 from where the guard lands.
        Monster& monster = CreateMonster(*TheStage, {.Type = CharacterType::Primitive_Caveman,
                                                     .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                                         post.Center + offset, 1000, 1, 0, 0, {})});
        monster.Stats().MoveSpeed.SetBaseValue(0);
        return monster;
    };
    Monster& near = standing({2, 0});
    Monster& far = standing({9, 0});
    // Lets the hero's entry pass before the hit points are noted, so that it cannot be mistaken
    // for the guard's landing.
    RunFor(3);
    const float nearHP = near.CurrentHP(), farHP = far.CurrentHP();
    ASSERT_TRUE(schedule.Test_MoveStageRunningtime_only_use_CheatCommand(Defence().LeftSectorCharacterArrivalTime));
    // Well within the second of flight: the guard is on its way, but hidden, immune, and has not
    // struck anything yet.
    RunFor(0.2f);
    EXPECT_EQ(left.GetEntryStatus(), EntryStatus::Entering);
    EXPECT_FALSE(left.GetNode().IsActive());
    EXPECT_TRUE(left.IsImmuneToHit());
    EXPECT_FLOAT_EQ(near.CurrentHP(), nearHP);
    RunFor(1);
    EXPECT_EQ(left.GetEntryStatus(), EntryStatus::Entered);
    EXPECT_TRUE(left.GetNode().IsActive());
    // Compared with the hit points noted before the arrival: the monster at 2 is hit, and the one
    // at 9 stays beyond the reach of the landing.
    EXPECT_LT(near.CurrentHP(), nearHP);
    EXPECT_FLOAT_EQ(far.CurrentHP(), farHP);
}

// How the player's hero meets the walk into the rocket, and whether it gets there on its own feet.
enum class FinaleHero { OnAutoPlay, SteeredAway, Unable };

// Runs the finale once for each pair of a hero's behaviour and whether it is expected to board on
// foot, so both kinds of ending go through the same checks.
class DefenceFinaleTest : public DefenceModeTest, public testing::WithParamInterface<std::pair<FinaleHero, bool>> {};

TEST_P(DefenceFinaleTest, EndsEvenForAHeroThatDoesNotWalkIntoTheRocket) {
    const auto [kind, boardsByWalking] = GetParam();
    PlayerCharacter& hero = SpawnHero({12, 0});
    StageEventController& schedule = Start();
    // Past the hero's landing.
    RunFor(3);
    if (kind == FinaleHero::OnAutoPlay)
        Controller->SwitchAutoPlay(true);
    // The hero stands at x = 12 and the rocket in the middle, so pushing right leads straight away
    // from it.
    if (kind == FinaleHero::SteeredAway)
        Input.Joystick = {1, 0};
    // With no speed the walk can be ordered but never gets the hero anywhere.
    if (kind == FinaleHero::Unable)
        hero.Stats().MoveSpeed.SetBaseValue(0);
    ASSERT_TRUE(schedule.Test_MoveStageRunningtime_only_use_CheatCommand(299.5f));
    RunFor(1);
    ASSERT_TRUE(hero.IsImmuneToHit()) << "the finale has begun";
    // Noted after the finale has begun, so that a later gain can only come from steering during
    // it.
    const float startX = hero.Pos().X;
    RunFor(4);
    // An inactive hero has boarded. About five seconds into the finale that holds only for the one
    // that walked in by itself.
    EXPECT_EQ(!hero.GetNode().IsActive(), boardsByWalking);
    if (kind == FinaleHero::SteeredAway) {
        EXPECT_GT(hero.Pos().X, startX) << "the player's own steering is left alone";
    }
    // After the time limit a hero still outside is taken aboard anyway; without it the rocket
    // would wait forever for one that cannot or will not come.
    RunFor(DefenceFinishStageEvent::BOARDING_TIME_LIMIT);
    EXPECT_FALSE(hero.GetNode().IsActive());
    EXPECT_EQ(TheStage->Rocket(), nullptr);
    // The result comes some time after the rocket has gone, and is a win for all three heroes.
    RunFor(10);
    ASSERT_TRUE(TheStage->HasStagePlayResult());
    EXPECT_EQ(*TheStage->Result(), StagePlayResult::Cleared);
}

// The pilot's wander heads away from the rocket at first: it must give way to the walk.
INSTANTIATE_TEST_SUITE_P(Heroes, DefenceFinaleTest,
                         testing::Values(std::pair{FinaleHero::OnAutoPlay, true},
                                         std::pair{FinaleHero::SteeredAway, false},
                                         std::pair{FinaleHero::Unable, false}));

TEST_F(DefenceModeTest, AStrayGuardWalksHomeUntilItIsWithinHalfItsCircle) {
    // An ordinary hero stands in for the guard, and the strategy is asked directly rather than
    // through a posted guard's own controller.
    PlayerCharacter& guard = SpawnHero({0, 0});
    // The strategy is given a pointer to it, so the blackboard is declared first and outlives the
    // strategy.
    DefenceStageAIBlackboard board;
    board.DefencingArea = CircularTargetArea{{10, 10}, 4};
    DefenceStageCombatAIStrategy strategy;
    strategy.Initialize(&board, guard);
    const struct {
        Vec2 At;
        bool Returns;
    } path[] = {
        {{14.4f, 10}, true},   // 1.1 R out
        {{12.2f, 10}, true},   // 0.55 R: still on its way
        {{11.6f, 10}, false},  // 0.4 R: home
    };
    // The order of the places matters: the second, 2.2 from the centre, is inside the circle of
    // radius 4 but outside half of it, and comes while the walk home is already under way.
    for (const auto& step : path) {
        guard.GetNode().SetPosition(step.At);
        // Some time passes at each place before the strategy is asked for a new direction.
        RunFor(0.35f);
        const std::optional<Vec2> direction = strategy.DecideMoveDirection(*TheStage, guard, *board.DefencingArea);
        ASSERT_TRUE(direction.has_value());
        // Both outer places lie to the right of the centre, so the way home is exactly (-1, 0). At
        // the last one some direction must still be given, but which one is left open.
        if (step.Returns) {
            EXPECT_NEAR(direction->X, -1, 1e-4f) << step.At.X;
            EXPECT_NEAR(direction->Y, 0, 1e-4f) << step.At.X;
        }
    }
    // A strategy without a blackboard is refused at once, not later when it first has to decide.
    EXPECT_THROW(strategy.Initialize(nullptr, guard), ArgumentException);
}

}  // namespace
}  // namespace Vexel
