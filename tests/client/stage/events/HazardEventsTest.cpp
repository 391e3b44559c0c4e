/*
 * Plays hazard stage events by hand, without a schedule: each is made from a row by
 * CreateHazardStageEvent and then taken through RunBegin, RunUpdate with a tick's index, and
 * RunEnd. The tests run frames in between and look at what the stage holds afterwards: the living
 * area effects, the slow on the hero and the picture of the darkness. They fix how amounts are
 * shared out over ticks, what is still owed at the end, and how the darkness keeps its own time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/events/HazardEvents.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::StageEventType;

class HazardEventsTest : public MonsterStageTest {
protected:
    // The window lasts 6 seconds, so a tick period of 1 makes six ticks. The tests pass tick
    // indices themselves, so nobody waits for the begin time of 10.
    static StageEventStaticData Row(StageEventType type, int amount, float tickPeriod) {
        return {
            .EventType = type, .BeginAt = 10, .EndAt = 16, .Amount = amount, .TickPeriod = tickPeriod, .Param1 = 30};
    }

    int Hazards() const {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&count](IStageAreaEffect&) {
            // The visitor answers true each time to keep the walk going to the last effect.
            ++count;
            return true;
        });
        return count;
    }
};

TEST_F(HazardEventsTest, LightningOfThreeOverSixTicksStrikesEveryOtherTickWithSixBoltsATenthApart) {
    SpawnHero({0, 0});
    auto event = CreateHazardStageEvent(Row(StageEventType::LightningSpawn, 3, 1));
    ASSERT_NE(event, nullptr);
    event->RunBegin(*TheStage);
    // Three lightnings over six ticks make half a one per tick. Tick 0 brings the sum to 0.5 and
    // places nothing, tick 1 brings it to 1 and places the first.
    event->RunUpdate(*TheStage, 0);
    Step();
    EXPECT_EQ(Hazards(), 0) << "half a hazard is carried over";
    event->RunUpdate(*TheStage, 1);
    Step();
    EXPECT_EQ(Hazards(), 1);
    // The first bolt is already there, and the other five follow a tenth of a second apart, the
    // last at about 0.5 seconds.
    RunFor(0.55f);
    EXPECT_EQ(Hazards(), 6);
    auto& lightning = dynamic_cast<HazardSpawnStageEvent&>(*event);
    // The remainder counts whole lightnings and not their bolts: 3 - 1 = 2, although six bolts
    // have struck.
    EXPECT_EQ(lightning.RemainingSpawnAmount(), 2);
    event->RunEnd(*TheStage);
    EXPECT_EQ(lightning.RemainingSpawnAmount(), 0) << "what is left comes at the end";
}

TEST_F(HazardEventsTest, HazardsWaitForAHeroAndAMeteorWithoutTicksFallsAtTheEnd) {
    auto sand = CreateHazardStageEvent(Row(StageEventType::SandAreaEffectSpawn, 12, 1));
    sand->RunBegin(*TheStage);
    // Twelve over six ticks makes 2 due on this tick. With no hero to place them around, they must
    // stay owed and not count as spent.
    sand->RunUpdate(*TheStage, 0);
    // A tick that would place nothing finds the hero missing too.
    auto bolts = CreateHazardStageEvent(Row(StageEventType::LightningSpawn, 3, 1));
    bolts->RunBegin(*TheStage);
    bolts->RunUpdate(*TheStage, 0);
    // Two updates give two lines: one from the sand, which had something to place, and one from
    // the bolts, which had only half a hazard saved up.
    EXPECT_EQ(TakeStageErrors(), Lines(2, "PC가 존재하지 않습니다. 로직이 잘못되었습니다. 확인이 필요합니다."));
    SpawnHero({0, 0});
    // A tick period of 0 gives no ticks to share the amount over, so all four wait for the end.
    auto meteors = CreateHazardStageEvent(Row(StageEventType::MeteorSpawn, 4, 0));
    meteors->RunBegin(*TheStage);
    sand->RunEnd(*TheStage);
    meteors->RunEnd(*TheStage);
    Step();
    // All 12 of the sand come, so the tick missed without a hero lost nothing. The bolts are never
    // ended and add nothing to the count.
    EXPECT_EQ(Hazards(), 12 + 4);
}

// On the game's clock: sped up, the slows come as often in game time, so the hero never walks free between them.
TEST_F(HazardEventsTest, TheDarknessSlowsByTheGamesClockAtAnySpeed) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    auto ice = CreateHazardStageEvent(Row(StageEventType::IceAreaEffectSpawn, 0, 0.2f));
    ice->RunBegin(*TheStage);
    ice->RunUpdate(*TheStage, 0);
    // Tick 0 has to have slowed the hero already, since the found effect is read straight away. A
    // later end time is the sign that the slow was renewed.
    const float slowedUntil = hero.StatusEffects().Find("SlowMove")->EndAt();
    GameTime::SetScale(2);
    RunFor(0.3f);  // 0.6 s of the game's time
    // 0.6 s of game time is tick 3 of 0.2 s and lies past the half second between slows. Counted
    // in unscaled time, only 0.3 s would have gone by and no slow would be due.
    ice->RunUpdate(*TheStage, 3);
    // The scale belongs to the shared game clock, so it is put back before the checks.
    GameTime::SetScale(1);
    EXPECT_GT(hero.StatusEffects().Find("SlowMove")->EndAt(), slowedUntil);
    ice->RunEnd(*TheStage);
}

TEST_F(HazardEventsTest, TheDarknessSlowsTheHeroOnItsTicksAndFadesAwayAtItsEnd) {
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, 0});
    // A resumed run may end the darkness without ever having begun it.
    auto unbegun = CreateHazardStageEvent(Row(StageEventType::IceAreaEffectSpawn, 0, 0.2f));
    unbegun->RunEnd(*TheStage);

    auto ice = CreateHazardStageEvent(Row(StageEventType::IceAreaEffectSpawn, 0, 0.2f));
    auto& darkness = dynamic_cast<IceAreaEffectSpawnStageEvent&>(*ice);
    ice->RunBegin(*TheStage);
    EXPECT_TRUE(darkness.IsDark());
    ice->RunUpdate(*TheStage, 0);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));
    // The next slow is due half a second later, on the third tick of 0.2 s.
    const float slowedUntil = hero.StatusEffects().Find("SlowMove")->EndAt();
    RunFor(0.2f);
    ice->RunUpdate(*TheStage, 1);
    RunFor(0.2f);
    ice->RunUpdate(*TheStage, 2);
    // Ticks 1 and 2 come 0.2 and 0.4 s after the first slow, short of the half second, so the end
    // time must not have moved.
    EXPECT_FLOAT_EQ(hero.StatusEffects().Find("SlowMove")->EndAt(), slowedUntil);
    RunFor(0.2f);
    ice->RunUpdate(*TheStage, 3);
    EXPECT_GT(hero.StatusEffects().Find("SlowMove")->EndAt(), slowedUntil);
    ice->RunEnd(*TheStage);
    // The flag falls as soon as the event ends, while the picture still needs time to fade. The
    // frames after it let that fade run out.
    EXPECT_FALSE(darkness.IsDark());
    RunFor(1.1f);
}

// The hero sees 10 around it and no further; the next darkness is the same picture, back from its pool.
TEST_F(HazardEventsTest, TheDarknessLeavesTheHeroTenUnitsOfSightAndGoesBackToItsPool) {
    Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
    // The view has to reach 15 units from the hero, the farthest point measured below.
    camera.OrthographicSize = 16;
    PlayerCharacter& hero = SpawnHero({0, 0});
    // The hero's children are noted before the darkness begins, so that whatever hangs on it later
    // and is not in this list must belong to the darkness.
    std::vector<Node*> own;
    for (const auto& child : hero.GetNode().Children())
        own.push_back(child.get());
    const auto darkNodes = [&] {
        std::vector<Node*> found;
        for (const auto& child : hero.GetNode().Children())
            if (std::ranges::find(own, child.get()) == own.end())
                found.push_back(child.get());
        return found;
    };
    auto first = CreateHazardStageEvent(Row(StageEventType::IceAreaEffectSpawn, 0, 0.2f));
    first->RunBegin(*TheStage);
    RunFor(0.3f);
    ASSERT_EQ(darkNodes().size(), 1u);
    Node* const picture = darkNodes().front();

    const Engine::Bitmap shot = Engine::CaptureWorld({540, 960});
    Engine::KeepPicture(shot, "ice-darkness");
    // Goes from a world position through the camera's canvas to a pixel of the shot and adds up
    // its three colour channels.
    const auto brightness = [&](Vec2 world) {
        const Vec2 pixel = Engine::Viewport{shot.Width(), shot.Height()}.ToOutput(camera.WorldToCanvas(world));
        const Engine::Pixel& p = shot.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
        return p.R + p.G + p.B;
    };
    // A spot 3 units from the hero, well inside its sight, serves as the measure. The checks are
    // shares of it, so they do not depend on how bright the ground is: above three quarters at 8
    // units, below one quarter at 12.5 and 15.
    const int floor = brightness({0, -3});
    EXPECT_GT(brightness({0, 8}), floor * 3 / 4) << "dark inside the sight";
    EXPECT_LT(brightness({0, 12.5f}), floor / 4) << "clear beyond the sight";
    EXPECT_LT(brightness({0, -15}), floor / 4);

    first->RunEnd(*TheStage);
    RunFor(1.1f);
    // By now the fade is over and the picture has left the hero, as it must before it can be
    // handed out again.
    EXPECT_EQ(darkNodes(), std::vector<Node*>{});
    auto second = CreateHazardStageEvent(Row(StageEventType::IceAreaEffectSpawn, 0, 0.2f));
    second->RunBegin(*TheStage);
    // Comparing addresses shows that the very same node came back, not merely one that looks
    // alike.
    EXPECT_EQ(darkNodes(), std::vector<Node*>{picture});
    second->RunEnd(*TheStage);
}

}  // namespace
}  // namespace Vexel
