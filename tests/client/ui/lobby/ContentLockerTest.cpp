/*
 * Checks the rules that say when a content opens, first the table against the rows of the static
 * data, then the conditions one by one. The second test loads no data: it builds one row and a
 * player for each case and asks the condition directly.
 */
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::ContentType;

TEST(ContentLockTable, HoldsEveryContentOfTheGameAndEveryRowOfTheData) {
    SampleData();
    EXPECT_EQ(ContentLockTable().size(), 24u);
    for (const auto& [type, row] : Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas())
        EXPECT_EQ(ContentLockRecordOf(type).Type, type);
    // The loop above would pass on no rows at all; this count shows that it walked 24, as many as
    // the table holds.
    EXPECT_EQ(Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas().Count(), 24);
}

// Every condition needs the account level first; kits also open after chapter 3, a guild also opens by membership.
TEST(ContentLockTable, ConditionsReadTheRowAndThePlayer) {
    // The 2 is read by the condition: as a chapter for Chapter and Guild, as a number of kits for
    // Kits.
    const Shared::ContentLockStaticData row{.OpenConditionAccountLevel = 3, .OpenConditionValue = 2};
    const auto player = [](int level, int chapter, int kits, std::int64_t guild) {
        Shared::UserGameData data;
        data.AccountLevel = level;
        data.ClearedHighestChapter = chapter;
        for (int kit = 0; kit < kits; ++kit)
            data.DisguiseKits.Set(static_cast<Shared::DisguiseKitId>(1000 + kit), {});
        // A guild id of 0 is a membership and -1 is none, as the Guild cases below show.
        data.GuildId = guild;
        return data;
    };
    const struct {
        ContentLockCondition Condition;
        Shared::UserGameData Player;
        // Level 2 stays shut even with chapter 10, five kits and a guild. One kit at chapter 2
        // stays shut too, since the chapter that opens kits is 3 and not the row's 2.
        bool Open;
    } cases[] = {
        {ContentLockCondition::None, player(3, -1, 0, -1), true},
        {ContentLockCondition::None, player(2, 10, 5, 1), false},
        {ContentLockCondition::Chapter, player(3, 1, 0, -1), false},
        {ContentLockCondition::Chapter, player(3, 2, 0, -1), true},
        {ContentLockCondition::Kits, player(3, 0, 2, -1), true},
        {ContentLockCondition::Kits, player(3, 2, 1, -1), false},
        {ContentLockCondition::Kits, player(3, 3, 0, -1), true},
        {ContentLockCondition::Guild, player(3, 0, 0, 0), true},
        {ContentLockCondition::Guild, player(3, 1, 0, -1), false},
        {ContentLockCondition::Guild, player(3, 2, 0, -1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsContentLockConditionMet(row, c.Condition, c.Player), c.Open)
            << static_cast<int>(c.Condition) << " level " << c.Player.AccountLevel << " chapter "
            << c.Player.ClearedHighestChapter;
}

}  // namespace
}  // namespace Vexel
