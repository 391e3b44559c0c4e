/*
 * Checks a CustomParameterManager on its own, without a stage. Each test sends the log to its own
 * RecordingLogger through a Log::Scope, then changes values and reads them back. Errors are
 * counted at the end, so a test covers both the values and which calls complained.
 */
#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "client/foundation/Log.h"
#include "client/stage/heroes/CustomParameterManager.h"

namespace Vexel {
namespace {

TEST(CustomParameterManager, StartsAtItsDefaultsAndReturnsToThem) {
    RecordingLogger logger;
    Log::Scope scope(logger);
    CustomParameterManager parameters;
    const struct {
        CustomParameterType Type;
        float Default;
    } cases[] = {
        {CustomParameterType::WaterElementBonusMultiplier, 1},
        {CustomParameterType::ZiduvFlame_BurnDamagePercent, 0.2f},
        {CustomParameterType::DrumStickStackableStunMaxStack, -1},
        {CustomParameterType::LetsBringThisToo, 0},
        {CustomParameterType::ShockWaveAmpAmount, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(parameters.GetParameterValue(c.Type), c.Default) << EnumName(c.Type);
        // 42 is none of the defaults above, so a value that Clear left behind would show in the
        // second loop.
        parameters.ChangeParameterValue(c.Type, 42);
    }
    parameters.Clear();
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(parameters.GetParameterValue(c.Type), c.Default) << EnumName(c.Type);
    EXPECT_EQ(logger.Lines(LogLevel::Error).size(), 0u);
}

TEST(CustomParameterManager, AddsSharesUpAndRefusesNegativeAmounts) {
    RecordingLogger logger;
    Log::Scope scope(logger);
    CustomParameterManager parameters;
    const auto type = CustomParameterType::IncreaseBattleYoYoDamagePercent;
    EXPECT_TRUE(parameters.IncreaseParameterValue(type, 0.2f));
    EXPECT_TRUE(parameters.IncreaseParameterValue(type, 0.3f));
    // Shares add up and come off singly: 0.2 + 0.3 - 0.2 leaves the 0.3 of the other giver.
    EXPECT_TRUE(parameters.DecreaseParameterValue(type, 0.2f));
    EXPECT_FLOAT_EQ(parameters.GetParameterValue(type), 0.3f);
    EXPECT_FALSE(parameters.IncreaseParameterValue(type, -1));
    EXPECT_FALSE(parameters.DecreaseParameterValue(type, -1));
    EXPECT_FLOAT_EQ(parameters.GetParameterValue(type), 0.3f);
    EXPECT_TRUE(parameters.DecreaseParameterValue(CustomParameterType::BrokenItemBoxes, 2));
    EXPECT_FLOAT_EQ(parameters.GetParameterValue(CustomParameterType::BrokenItemBoxes), -2) << "no lower bound";
    EXPECT_FLOAT_EQ(parameters.GetParameterValue(static_cast<CustomParameterType>(400)), 0);
    // The two refused negative amounts and the read of type 400 account for the three; going down
    // to -2 is accepted silently.
    EXPECT_EQ(logger.Lines(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace Vexel
