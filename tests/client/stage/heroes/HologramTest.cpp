#include "client/stage/support/StageTest.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/Hologram.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

class HologramTest : public StageTest {
protected:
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
    Vec2 Player{10, 10};
    float RunningTime = 12.6f;
};

TEST_F(HologramTest, SpeaksForThreeSecondsThenRestsOneWhenTheHeroIsNear) {
    Hologram& hologram = Make({0, 0.4f}, 30);
    EXPECT_NE(hologram.GetRandomSpeech().find("17"), std::string::npos) << hologram.GetRandomSpeech();
    RunningTime = 40;
    EXPECT_NE(hologram.GetRandomSpeech().find("0"), std::string::npos);
    Step();
    EXPECT_FALSE(hologram.IsSpeaking()) << "nobody near";
    Player = {1, 0};
    Step();
    EXPECT_TRUE(hologram.IsSpeaking());
    RunFor(3.05f);
    EXPECT_FALSE(hologram.IsSpeaking());
    RunFor(0.9f);
    EXPECT_FALSE(hologram.IsSpeaking()) << "a second's rest";
    RunFor(0.2f);
    EXPECT_TRUE(hologram.IsSpeaking());
}

TEST_F(HologramTest, OnlyDefenceAndDungeonStagesHaveHolograms) {
    EXPECT_THROW(Make({}, 0, Shared::StageType::Chapter), NotImplementedException);
}

TEST_F(HologramTest, APortalCountsEachVisitOnce) {
    int visits = 0;
    auto& portal = TheStage->RelatedScene().CreateNode("Portal").AddComponent<ElitePortal>();
    portal.Initialize(
        {0, 0}, [this] { return Player; }, [&] { ++visits; });
    for (const Vec2 at : {Vec2{10, 0}, Vec2{3, 0}, Vec2{1, 0}, Vec2{8, 0}, Vec2{2, 0}}) {
        Player = at;
        Step();
    }
    EXPECT_EQ(visits, 2);
}

}  // namespace
}  // namespace Vexel
