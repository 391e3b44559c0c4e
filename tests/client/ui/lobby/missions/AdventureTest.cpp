/*
 * Checks the adventure's claims, list layout and badges on plain values, then measures the bubbles
 * in an opened lobby. A claim covers the rows from the track's claimed mark, left out, to the
 * pressed row's target, taken in; the badge sets the claimed marks against the account level. The
 * screen test depends on order: the missions feature is registered, the lobby opened, the tweens
 * ended and the layout updated before a rectangle is read.
 */
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/missions/AdventurePopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::AdventureType;

// Fills the normal track alone, so these rows hold nothing for the advanced one. A zero amount
// yields no reward item, which lets a row pay either gold or gems.
Shared::AdventureRewardStaticData Row(std::int64_t target, std::int64_t golds, std::int64_t gems) {
    Shared::AdventureRewardStaticData row{.TargetAmount = target};
    row.Rewards.Set(AdventureType::Normal, {golds, 0, gems});
    return row;
}

// Claiming row 4 after row 1 pays rows 2, 3 and 4 at once, each with its own kind of reward.
TEST(AdventureClaim, PaysEveryRowAboveTheClaimedMarkUpToThePressedOne) {
    const std::vector rows{Row(1, 100, 0), Row(3, 0, 20), Row(5, 300, 0), Row(7, 0, 40), Row(9, 500, 0)};
    const auto rewards = AdventureRewardsUpTo(rows, AdventureType::Normal, 1, 7);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0], Shared::RewardItemData::Create(Shared::RewardItemType::Gem, 20));
    EXPECT_EQ(rewards[1], Shared::RewardItemData::Create(Shared::RewardItemType::Gold, 300));
    EXPECT_EQ(rewards[2], Shared::RewardItemData::Create(Shared::RewardItemType::Gem, 40));
    // With the mark already at the pressed target 7, no row is left to pay. The advanced track
    // stays empty although all five targets lie above 0 and up to 9.
    EXPECT_TRUE(AdventureRewardsUpTo(rows, AdventureType::Normal, 7, 7).empty());
    EXPECT_TRUE(AdventureRewardsUpTo(rows, AdventureType::Advanced, 0, 9).empty());
}

TEST(AdventureList, LocksBelowTheReachedRowsAndOpensThreeRowsAboveTheFirstLockedOne) {
    // Rows of 100 with 10 between and 20 above.
    const AdventureListLayout five = LayOutAdventureList(100, 20, 10, 5, 12);
    // Five rows are reached, so the locked part starts 20 - 10 + 5 * 110 = 560 below the top,
    // hence -560. The list opens scrolled by 5 - 3 = 2 rows, at 10 + 220 = 230.
    EXPECT_FLOAT_EQ(five.LockedBackgroundTop, -(20 - 10 + 110 * 5));
    EXPECT_TRUE(five.ShowsLockedBackground);
    EXPECT_FLOAT_EQ(five.ContentY, 20 - 10 + 110 * 2);
    EXPECT_FALSE(LayOutAdventureList(100, 20, 10, 12, 12).ShowsLockedBackground);
}

class AdventureBadges : public LobbyFixture {};

// The walk stops at the first row not reached; a claimed track, or one not bought, lights nothing.
TEST_F(AdventureBadges, LightForAReachedRowUnclaimedOnANormalOrBoughtTrack) {
    const auto& adventure =
        *Shared::StaticDataRepository::Instance().Adventures().FindAdventure(Shared::AdventureId::LevelAdventure_01);
    Shared::UserGameData data = Player(1);
    data.AccountLevel = 4;
    EXPECT_TRUE(HasAcquirableAdventureReward(data, adventure));
    Shared::AdventureStatusData status = Shared::AdventureStatusData::CreateNew(adventure.Id);
    status.AcquiredNormalRewardsHighestTargetAmount = 3;
    data.AdventureStatusesData.Set(adventure.Id, status);
    EXPECT_FALSE(HasAcquirableAdventureReward(data, adventure)) << "rows 1 and 3 claimed, row 5 not reached";
    // The mark at 3 belongs to the normal track; the premium one has claimed nothing yet, so rows
    // 1 and 3 light the badge again once it is bought.
    status.HasBoughtPremiumAdventure = true;
    data.AdventureStatusesData.Set(adventure.Id, status);
    EXPECT_TRUE(HasAcquirableAdventureReward(data, adventure));
    // Level 0 is below the first row's target of 1, so even the bought track has nothing to give.
    data.AccountLevel = 0;
    EXPECT_FALSE(HasAcquirableAdventureReward(data, Shared::AdventureGoal::AccountLevel));
}

// The "Extra bonus" bubbles stand above the first page's columns with a gap, clear of their "Advanced" and
// "Premium" headings: the advanced one sat right on its heading.
class AdventureScreens : public LobbyFixture {
protected:
    AdventureScreens() { RegisterMissionsFeature(Features, Resources); }
};

TEST_F(AdventureScreens, TheBonusBubblesStandClearOfTheColumnHeadings) {
    OpenLobby(Player(1));
    AdventurePopup* popup = AddAdventurePopup(*Lobby);
    ASSERT_TRUE(popup);
    Tweens::Complete(*popup, true);
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    ASSERT_TRUE(popup->_firstPageGroups->IsActiveInHierarchy());
    const Rect advancedHeading = UIProbe::Get("_advancedFirstPageGroup/_titleText").CanvasRect();
    const Rect premiumHeading = UIProbe::Get("_premiumFirstPageGroup/_titleText").CanvasRect();
    for (Widget* bubble : {popup->_advancedBubble, popup->_premiumBubble}) {
        SCOPED_TRACE(bubble->Name());
        // Full size is forced whatever scale the bubble's animation has reached, and the layout
        // updated again, so that the rectangle measured is the one at rest.
        bubble->SetLocalScale(1);
        UISystem::Current().UpdateLayout();
        const Rect rect = bubble->CanvasRect();
        EXPECT_GE(rect.YMin() - advancedHeading.YMax(), 8);
        EXPECT_GE(rect.YMin() - premiumHeading.YMax(), 8);
    }
}

}  // namespace
}  // namespace Vexel
