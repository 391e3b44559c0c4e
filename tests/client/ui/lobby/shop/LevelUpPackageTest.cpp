/*
 * Checks which chapter packages the shop's level-up group offers, how its pages slide and when the
 * group stays hidden. The selection is tested directly through a static function; the other tests
 * open a lobby for given player data, go to the shop page, turn the group on by hand and read its
 * state. Purchases are set before the lobby opens, and a slide gets its full time in steps before
 * a position is read.
 */
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

using namespace Shared;

class LevelUpPackageTest : public LobbyFixture {
protected:
    LevelUpPackageTest() { RegisterShopFeature(Features, Resources); }

    // Shown as the content locker shows it once the account level has opened it.
    LevelUpPackageIAPProductGroup& Group(const UserGameData& data) {
        OpenLobby(data).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        auto& page = *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
        EXPECT_FALSE(page._levelUpPackageProducts->IsActive()) << "locked until the locker has checked the level";
        page.ShowLevelUpPackageProducts(true);
        return *page._levelUpPackageProducts;
    }

    static std::vector<int> Chapters(const std::vector<const SpecialOfferIAPProductStaticData*>& packages) {
        std::vector<int> chapters;
        for (const auto* package : packages)
            chapters.push_back(package->RequiredChapter);
        return chapters;
    }
};

TEST_F(LevelUpPackageTest, OffersEachReachedChapterNotYetBoughtAndStopsAtTheServicesLastChapter) {
    // The last chapter on offer is the lower of cleared + 1 and the service's last: 4 cleared of 8
    // gives 5, and without the bought 2 that leaves 1, 3, 4, 5; 10 cleared of 3 gives 3.
    const struct {
        std::set<int> Purchased;
        int Cleared, Final;
        std::vector<int> Offered;
    } cases[] = {
        {{2}, 4, 8, {1, 3, 4, 5}},  // the chapter after the highest cleared one is offered too
        {{2}, 3, 8, {1, 3, 4}},
        {{}, 10, 3, {1, 2, 3}},  // the service ends at chapter 3
        {{1, 2, 3}, 2, 12, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chapters(LevelUpPackageIAPProductGroup::AvailablePackages(c.Purchased, c.Cleared, c.Final)),
                  c.Offered)
            << c.Cleared << " cleared, " << c.Final << " last";
}

TEST_F(LevelUpPackageTest, StartsOnTheHighestChapterAndPagesByTheGroupsWidth) {
    UserGameData data = Player(2);
    data.PurchasedLevelUpPackageChapterNumbers = {2};
    LevelUpPackageIAPProductGroup& group = Group(data);
    ASSERT_EQ(group._products.size(), 2u) << "chapters 1 and 3";
    EXPECT_TRUE(group.IsActive());
    EXPECT_EQ(group._currentProductIndex, 1);
    EXPECT_TRUE(group._previousButton->IsActive());
    EXPECT_FALSE(group._nextButton->IsActive());
    EXPECT_EQ(group._products[1]->_titleText->Text(), "Chapter 3 Package");
    EXPECT_EQ(group._products[1]->_stickerText->Text(), "450% value");
    EXPECT_EQ(group._products[1]->_sellingPriceText->Text(), "$2.99");
    EXPECT_TRUE(group._products[1]->_button->IsActive()) << "the store has named its prices";
    // Each view stands in the middle of a page as wide as the group.
    const float spacing = group._groupWidth - LevelUpPackageIAPProduct::Width;
    // One view plus this spacing is exactly one group width, so turning a page moves the row by a
    // whole group width.
    EXPECT_FLOAT_EQ(group._productsBackground->ChildLayout().Spacing, spacing);
    // The padding is a whole number, so half the spacing loses its fraction: 101 would give 50.
    EXPECT_FLOAT_EQ(group._productsBackground->ChildLayout().Padding.Left,
                    static_cast<float>(static_cast<int>(spacing) / 2));
    // A little more than the slide takes, so the row is at rest: page 1 at minus one group width,
    // page 0 at zero.
    StepSeconds(LevelUpPackageIAPProductGroup::PageSeconds + 0.1f);
    EXPECT_FLOAT_EQ(group._productsBackground->AnchoredPosition().X, -group._groupWidth);

    group._previousButton->onClick().Invoke();
    StepSeconds(LevelUpPackageIAPProductGroup::PageSeconds + 0.1f);
    EXPECT_FLOAT_EQ(group._productsBackground->AnchoredPosition().X, 0);
    EXPECT_FALSE(group._previousButton->IsActive());
    EXPECT_TRUE(group._nextButton->IsActive());
    // The indexes just outside the two pages 0 and 1; either one leaves the current page as it is.
    for (const int offPage : {-1, 2}) {
        group.DisplayProduct(offPage);
        EXPECT_EQ(group._currentProductIndex, 0) << offPage;
    }
}

TEST_F(LevelUpPackageTest, AGroupWithNothingToSellStaysHidden) {
    UserGameData data = Player(1);
    // With chapter 1 cleared only chapters 1 and 2 can be offered, and both are bought.
    data.PurchasedLevelUpPackageChapterNumbers = {1, 2};
    LevelUpPackageIAPProductGroup& group = Group(data);
    EXPECT_TRUE(group._products.empty());
    // Even an outright request to show must not bring up an empty group.
    group.Show(true);
    EXPECT_FALSE(group.IsActive());
}

}  // namespace
}  // namespace Vexel
