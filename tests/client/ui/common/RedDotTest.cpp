/*
 * Checks the pulse, the polling and the switching of the red dots that mark news, and the record
 * of items already seen. CountingSensor replaces the real question with a fixed answer and counts
 * how often it is asked, so the tests can tell a poll from a kept status. Initialize() must come
 * before the sensor asks anything; after that, stepping the frames drives the polling.
 */
#include "client/services/GameService.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/badges/SeenItems.h"
#include "client/ui/support/UITesting.h"
#include "engine/platform/Preferences.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class CountingSensor : public RedDotSensorBase {
public:
    void Initialize() { InitializeBase(); }
    // Set Answer before the frame that asks: a change shows only at the next check.
    RedDotStatus Check() override {
        ++Checks;
        return Answer;
    }

    int Checks = 0;
    RedDotStatus Answer = RedDotStatus::Updated;
};

TEST(RedDotPulse, EveryDotBeatsInThePhaseOfTheGameClock) {
    EXPECT_NEAR(RedDotSensorBase::RED_DOT_SCALE_DATAS_DURATION(), 3.256f, 1e-5f);
    // Scales worked out by hand. At 2.8 s the dot is 0.008 s into a fall of 0.30 that lasts 0.133
    // s, so it stands at 1.25 - 0.018, about 1.232. Seven whole periods later the result must be
    // the same.
    const struct {
        float Now;
        float Scale;
    } cases[] = {
        {0, 1},
        {2.66f, 1},                                        // the first segment still answers
        {2.8f, 1.25f - 0.30f * (2.8f - 2.792f) / 0.133f},  // going down after the first beat
        {3.256f * 7 + 2.8f, 1.25f - 0.30f * (2.8f - 2.792f) / 0.133f},
        {2.759f + 0.01f, 1.25f},
        {3.0f, 0.95f},
        {3.2559f, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RedDotSensorBase::CalculateRedDotScale(c.Now), c.Scale, 2e-3f) << c.Now;
}

class RedDotTest : public UITest {
protected:
    RedDotTest() { SampleData(); }

    CountingSensor& Sensor = Root->AddChild<CountingSensor>("Sensor");
};

TEST_F(RedDotTest, AnUninitialisedDotShowsNothingAndNeverAsks) {
    StepSeconds(1);
    EXPECT_EQ(Sensor.Checks, 0);
    EXPECT_FALSE(Sensor.NewRedDot().IsActive());
    EXPECT_FALSE(Sensor.UpdatedRedDot().IsActive());
}

TEST_F(RedDotTest, AsksAtMostEveryThirdOfASecondOfGameTime) {
    Sensor.Initialize();
    Step();
    EXPECT_EQ(Sensor.Checks, 1);
    EXPECT_TRUE(Sensor.UpdatedRedDot().IsActive());
    // 0.3 s is still short of a third of a second, so no new check; the further 0.06 s makes 0.36
    // s and brings exactly one.
    StepSeconds(0.3f);
    EXPECT_EQ(Sensor.Checks, 1);
    StepSeconds(0.06f);
    EXPECT_EQ(Sensor.Checks, 2);

    EngineGlobal::Scenes().GetCurrentScene()->TimeScale().PauseTimeScale();
    StepSeconds(1);
    EXPECT_EQ(Sensor.Checks, 2) << "a paused clock stops the polling";
}

TEST_F(RedDotTest, SwitchesBetweenItsDotsAndTurnsOffAndOnWithoutSurprises) {
    Sensor.Answer = RedDotStatus::New;
    Sensor.Initialize();
    Step();
    EXPECT_TRUE(Sensor.NewRedDot().IsActive());
    EXPECT_EQ(UIProbe::TextOf(Sensor.NewRedDot()), "N");
    Sensor.Answer = RedDotStatus::Updated;
    Sensor.Initialize();  // asks again at the next update
    Step();
    EXPECT_FALSE(Sensor.NewRedDot().IsActive());
    EXPECT_TRUE(Sensor.UpdatedRedDot().IsActive());

    // The count is kept so that the next lines can tell a TurnOn() that does nothing from one that
    // asks. Being already on, the first leaves it alone; after a TurnOff() it must rise without a
    // frame in between.
    const int checks = Sensor.Checks;
    Sensor.TurnOn();
    EXPECT_EQ(Sensor.Checks, checks) << "already on";
    Sensor.TurnOff();
    EXPECT_EQ(Sensor.CurrentStatus(), RedDotStatus::None);
    EXPECT_FALSE(Sensor.UpdatedRedDot().IsActive());
    // A second TurnOff() in a row must do no harm, and one TurnOn() is enough to undo both.
    Sensor.TurnOff();
    Sensor.TurnOn();
    EXPECT_GT(Sensor.Checks, checks) << "on again, it asks at once";
    EXPECT_TRUE(Sensor.UpdatedRedDot().IsActive());
}

TEST_F(RedDotTest, AScreenConditionLightsThePlainDotWithinAThirdOfASecond) {
    bool waiting = false;
    auto& sensor = Root->AddChild<CustomFuncRedDotSensor>("Custom");
    sensor.Initialize([&] { return waiting; });
    Step();
    EXPECT_EQ(sensor.CurrentStatus(), RedDotStatus::None);
    waiting = true;
    // Just over a third of a second, so the next poll has come whatever the moment at which the
    // condition changed.
    StepSeconds(0.34f);
    EXPECT_EQ(sensor.CurrentStatus(), RedDotStatus::Updated);
}

TEST_F(RedDotTest, AnItemStaysNewUntilTappedAndASeenOneWritesNothing) {
    ClientSettings settings;
    DeviceKey key;
    Random draw;
    // The service is given the addresses of the three locals above, which are declared first and
    // so outlive it.
    GameService startUp({.Settings = &settings, .Key = &key, .Draw = &draw});
    const HeroInstanceId hero = HeroInstanceId::CreateNew();
    const std::string record = std::string(GameService::KEY_LAST_SEEN_HEROES) + "0";
    EXPECT_TRUE(SeenItems::IsNew(hero));
    SeenItems::OnClicked(hero);
    EXPECT_FALSE(SeenItems::IsNew(hero));
    ASSERT_TRUE(Preferences::Current().HasKey(record));
    // With the record deleted, a write by the second click would bring it back, which makes a
    // needless write visible.
    Preferences::Current().DeleteKey(record);
    SeenItems::OnClicked(hero);
    EXPECT_FALSE(Preferences::Current().HasKey(record)) << "the set did not change, so it was not written";
}

}  // namespace
}  // namespace Vexel
