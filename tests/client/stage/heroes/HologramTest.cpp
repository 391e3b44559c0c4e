/*
 * Drives holograms and elite portals through a simulated stage and checks what a player would
 * notice: speech, draw order, looping animation, visit counts and fading. Both objects poll the
 * player's position through a callback, so a test moves the player by assigning a field and then
 * advances time with Step or RunFor. The fixture's Make covers the usual hologram, while the clip
 * fallback test builds nodes by hand to control which clips the rig lacks.
 */
#include "client/stage/support/StageTest.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/Hologram.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

class HologramTest : public StageTest {
protected:
    // The lambdas capture the fixture, not the values, so changing Player or RunningTime after
    // this call still reaches the hologram.
    Hologram& Make(Vec2 at, float arriveAt, Shared::StageType type = Shared::StageType::Defence) {
        auto& hologram = Resources.InstantiateFromResource<Hologram>(Hologram::TEMPLATE_PATH);
        hologram.Initialize({.DisguiseKitId = Shared::DisguiseKitId::Zavod_Default,
                             .Position = at,
                             .GetUserPlayerCharacterPosition = [this] { return Player; },
                             .GetStageRunningTime = [this] { return RunningTime; },
                             .ArriveInDefenceSectorAt = arriveAt,
                             .StageType = type});
        return hologram;
    }
    // About 14 units from the origin, so a hologram placed there starts with nobody near.
    Vec2 Player{10, 10};
    float RunningTime = 12.6f;
};

TEST_F(HologramTest, SpeaksForThreeSecondsThenRestsOneWhenTheHeroIsNear) {
    Hologram& hologram = Make({0, 0.4f}, 30);
    // 30 - 12.6 leaves 17.4 seconds, and the text must show 17, so the fraction is dropped, not
    // rounded up.
    EXPECT_NE(hologram.GetRandomSpeech().find("17"), std::string::npos) << hologram.GetRandomSpeech();
    RunningTime = 40;
    EXPECT_NE(hologram.GetRandomSpeech().find("0"), std::string::npos);
    Step();
    EXPECT_FALSE(hologram.IsSpeaking()) << "nobody near";
    Player = {1, 0};
    Step();
    EXPECT_TRUE(hologram.IsSpeaking());
    // Speech began in the step above. 3.05 passes the three second mark, 3.95 is still inside the
    // rest, and 4.15 is past it, so speech starts again with the player still near.
    RunFor(3.05f);
    EXPECT_FALSE(hologram.IsSpeaking());
    RunFor(0.9f);
    EXPECT_FALSE(hologram.IsSpeaking()) << "a second's rest";
    RunFor(0.2f);
    EXPECT_TRUE(hologram.IsSpeaking());
}

TEST_F(HologramTest, StandsInTheDrawOrderOfItsHeight) {
    Hologram& hologram = Make({0, 1.4f}, 30);
    // (1.4 - 0.4) * -100 = -100, so a hologram standing higher gets a lower order.
    EXPECT_EQ(hologram.GetNode().GetComponent<RigRenderer>().Order, -100) << "1.4 less the offset of 0.4";
    EXPECT_EQ(hologram.GetNode().GetComponent<RigRenderer>().Layer, SortingLayer::Object);
}

TEST_F(HologramTest, AKitWithoutItsClipLoopsItsHerosDefaultKitElseTheRigsFirstClip) {
    // Each line defines a rig and names the clips it lacks: the first misses only the requested
    // kit, the second also misses the hero's default.
    AddAssets(
        "Test/HologramOfDefault rig 👤 absent=Zavod_Tavick\n"
        "Test/HologramOfNone rig 👤 absent=Zavod_Tavick,Zavod_Default");
    const auto loop = [&](const char* address) {
        Node& node = TheStage->RelatedScene().CreateNode("Hologram");
        // The rig goes on the node before Initialize, which picks the clip to loop.
        Rig& rig = Assets.AddRigTo(node, address);
        node.AddComponent<Hologram>().Initialize({.DisguiseKitId = Shared::DisguiseKitId::Zavod_Tavick,
                                                  .GetUserPlayerCharacterPosition = [this] { return Player; },
                                                  .StageType = Shared::StageType::Dungeon});
        EXPECT_TRUE(rig.GetCurrent(0) && rig.GetCurrent(0)->Loop);
        return rig.CurrentAnimation(0) ? rig.CurrentAnimation(0)->Name : std::string();
    };
    EXPECT_EQ(loop("Test/HologramOfDefault"), "Zavod_Default");
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              Lines{"홀로그램에서 Zavod_Tavick 이름을 가진 애니메이션이 없습니다. 일단 해당 캐릭터의 기본 키트 "
                    "애니메이션으로 대체합니다."});
    // Drops the first case's warning before the second case runs.
    Logger.Clear();
    const std::string any = loop("Test/HologramOfNone");
    // Which clip gets picked is left open; it only has to exist and be neither of the absent ones.
    EXPECT_NE(any, "");
    EXPECT_NE(any, "Zavod_Default");
    EXPECT_NE(any, "Zavod_Tavick");
    EXPECT_EQ(TakeStageErrors(),
              Lines{"홀로그램에서 Zavod_Default 이름을 가진 애니메이션이 없습니다. 일단 아무거나로 대체합니다."});
}

TEST_F(HologramTest, OnlyDefenceAndDungeonStagesHaveHolograms) {
    EXPECT_THROW(Make({}, 0, Shared::StageType::Chapter), NotImplementedException);
}

TEST_F(HologramTest, APortalCountsEachVisitOnce) {
    int visits = 0;
    auto& portal = TheStage->RelatedScene().CreateNode("Portal").AddComponent<ElitePortal>();
    portal.Initialize(
        {0, 0}, [this] { return Player; }, [&] { ++visits; });
    // Distances are 10, 3, 1, 8 and 2. Moving from 3 to 1 adds no second visit, and only leaving
    // to 8 lets the approach to 2 count again.
    for (const Vec2 at : {Vec2{10, 0}, Vec2{3, 0}, Vec2{1, 0}, Vec2{8, 0}, Vec2{2, 0}}) {
        Player = at;
        Step();
    }
    EXPECT_EQ(visits, 2);
}

TEST_F(HologramTest, APortalPulsesHalfFadedAndBackEverySecond) {
    auto& portal = Resources.InstantiateFromResource<ElitePortal>(ElitePortal::TEMPLATE_PATH);
    portal.Initialize(
        {0, 0}, [this] { return Player; }, [] {});
    const SpriteRenderer& sprite = portal.GetNode().GetComponent<SpriteRenderer>();
    const float start = GameTime::Now();
    const auto alphaAt = [&](float seconds) {
        // Runs only the time left until the given offset from start, so frame overshoot does not
        // build up between samples. Offsets must therefore be passed in rising order.
        RunFor(start + seconds - GameTime::Now());
        return sprite.Alpha();
    };
    EXPECT_NEAR(alphaAt(0.5f), 0.5f, 0.03f);
    EXPECT_NEAR(alphaAt(1.0f), 1.0f, 0.03f);
    EXPECT_NEAR(alphaAt(2.5f), 0.5f, 0.03f) << "again and again";
}

}  // namespace
}  // namespace Vexel
